// The Cursor Mode and Locator items: inputs made with the mouse are drawn
// where the mouse went.
#include "DemoRun.h"

#include <gtest/gtest.h>

namespace {

// These are colours that colourAt is compared against, written as 0xRRGGBB with no alpha bits.
// Grey is what a pixel untouched by any drawing reads.
constexpr QRgb kGrey = 0x808080, kGreen = 0x00FF00, kMagenta = 0xFF00FF;

// The Cursor Mode and Locator pulldowns exist only in the graphics menu set, so every script here
// first picks the swap item.
DemoRun runGraphics(const std::string& lines, const TempDir& dir)
{
    return runDemo("menu \"Menus/Swap to graphics menus\"\n" + lines, dir);
}

TEST(DemoCursor, ContinuousBoxesAreDrawnWhereTheyWereDragged)
{
    TempDir dir;
    // The second drag runs from (400,300) to (300,250). Its corners come in reverse order on both
    // axes, so the box must still be drawn between them.
    const DemoRun r = runGraphics("menu \"Cursor Mode/Box cursor\"\ndrag 100 100 200 180\ndrag 400 300 300 250\n"
                                  "snapshot \""
                                      + dir.path("boxes.png") + "\"\n",
                                  dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    // One EKCURSOR line is expected per drag. Its last number, 702, is the menu value of the Box
    // cursor item.
    EXPECT_EQ(r.linesStartingWith("call EKCURSOR"),
              (std::vector<std::string> { "call EKCURSOR 2 2 702", "call EKCURSOR 2 2 702" }));
    // The probe points are the centres of the two dragged rectangles. For example, (100+200)/2 =
    // 150 and (100+180)/2 = 140, while (400+300)/2 = 350 and (300+250)/2 = 275. The point (250,
    // 220) lies outside both rectangles.
    const QImage boxes = loadImage(dir.path("boxes.png"));
    ASSERT_FALSE(boxes.isNull());
    EXPECT_EQ(colourAt(boxes, 150, 140), kGreen);
    EXPECT_EQ(colourAt(boxes, 350, 275), kGreen) << "corners dragged right to left and upwards";
    EXPECT_EQ(colourAt(boxes, 250, 220), kGrey) << "nothing between the boxes";
}

TEST(DemoCursor, FixedSizeBoxesAreOneThousandByFiveHundred)
{
    TempDir dir;
    const DemoRun r = runGraphics("menu \"Cursor Mode/Fixed size box\"\ndrag 100 300 200 300\n"
                                  "snapshot \""
                                      + dir.path("fixed.png") + "\"\n",
                                  dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    // This is an ASSERT rather than an EXPECT, because the pixel checks below assume exactly one
    // fixed-size box. 705 is the value of the Fixed size box item.
    ASSERT_EQ(r.linesStartingWith("call EKCURSOR"), std::vector<std::string> { "call EKCURSOR 5 2 705" });
    // 1000 by 500 world units are 64 by 32 pixels.
    const QImage fixed = loadImage(dir.path("fixed.png"));
    // The bounding rectangle of every magenta pixel is built by uniting 1×1 rectangles. A default
    // QRect is null, and uniting with a null rectangle yields the other one, so the first hit
    // starts the box.
    QRect magenta;
    for (int y = 0; y < fixed.height(); ++y)
        for (int x = 0; x < fixed.width(); ++x)
            if (colourAt(fixed, x, y) == kMagenta)
                magenta |= QRect(x, y, 1, 1);
    EXPECT_NEAR(magenta.width(), 64, 1);
    EXPECT_NEAR(magenta.height(), 32, 1);
    // Placed with its lower left corner where the button came up.
    EXPECT_NEAR(magenta.left(), 200, 1);
    // The bottom edge is allowed two pixels of tolerance, while the other edges are allowed one.
    EXPECT_NEAR(magenta.bottom(), 300, 2);
}

TEST(DemoLocator, ResultsAreDrawnWhereTheMouseWentAndCollect)
{
    TempDir dir;
    // Each locator pick takes exactly one drag. The two drags cover the same rectangles as the
    // box-cursor test, so the same probe points apply.
    const DemoRun r = runGraphics("menu \"Locator/One box cursor\"\ndrag 100 100 200 180\n"
                                  "menu \"Locator/One box cursor\"\ndrag 300 250 400 300\n"
                                  "snapshot \""
                                      + dir.path("located.png") + "\"\n",
                                  dir);
    ASSERT_EQ(r.child.exitStatus, 0) << r.text() << r.child.err;
    EXPECT_TRUE(r.linesStartingWith("call EKCURSOR").empty()) << "a locator's input goes to its caller";
    const QImage located = loadImage(dir.path("located.png"));
    ASSERT_FALSE(located.isNull());
    EXPECT_EQ(colourAt(located, 150, 140), kGreen) << "the first result stays";
    EXPECT_EQ(colourAt(located, 350, 275), kGreen);
    EXPECT_EQ(colourAt(located, 250, 220), kGrey);
}

} // namespace
