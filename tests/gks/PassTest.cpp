/*
 * Checks the drawing pass that turns recorded segments into pixels on the view. Each test records
 * primitives through the kernel calls, repaints, and then probes exact pixels at device positions
 * worked out from the mapping. The tests cover the background, the palette lookup at paint time,
 * hatching and transparent mode, and clipping. They also cover window objects per segment,
 * mirroring, the user mapping after a pass, glyphs, degenerate coordinates and a print pass to
 * PDF.
 */
#include "KernelFixture.h"

#include <QPdfWriter>
#include <QTemporaryDir>

#include <limits>

using platform::gdi::DeviceContext;

namespace {

// These are compared for equality with view.pixel, so they carry no alpha byte.
constexpr QRgb kWhite = 0xFFFFFF, kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00;

// A 640 x 480 view: drawing area 641 x 481, and with the 10000 x 7500 window
// world x maps to device x * 0.064, world y to 480 - y * 0.064.
class PassTest : public KernelTest {
protected:
    // Entries 0, 5, 6 and 7 become white, red, blue and green. The paint gives the drawing area
    // its 641 x 481 size before the window is chosen, so the factors below hold.
    void SetUp() override
    {
        KernelTest::SetUp();
        setColour(0, 1, 1, 1);
        setColour(5, 1, 0, 0);
        setColour(6, 0, 0, 1);
        setColour(7, 0, 1, 0);
        view.paint();
        useTenThousandWindow();
    }

    // Records a four-corner polygon with its lower left at (left, bottom); the last argument 0
    // gives it no edge, so only the fill shows. For example, side 2000 from 1000 spans world
    // 1000..3000, which is device x 64..192 and y 480 - 192 = 288 to 480 - 64 = 416.
    static void square(float left, float bottom, float side, int fillStyle, int colour)
    {
        setInt(eksetfillstyle, fillStyle);
        setInt(eksetfillcolour, colour);
        polygon({ left, left + side, left + side, left }, { bottom, bottom, bottom + side, bottom + side }, 0);
    }

    // Counts pixels in the inclusive rectangle that exactly equal colour.
    int countPixels(QRect area, QRgb colour) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += view.pixel(x, y) == colour;
        return count;
    }
};

// Clearing every segment also removes the viewport and window objects. Filling black first shows
// that the pass paints all 640 x 480 pixels with entry 0 rather than leaving old ones.
TEST_F(PassTest, EmptyDisplayIsBackgroundColourEverywhere)
{
    gks::State().segments.ClearAllSegments();
    view.image.fill(Qt::black);
    view.paint();
    EXPECT_EQ(countPixels(view.image.rect(), kWhite), 640 * 480);
}

TEST_F(PassTest, SolidPolygonShowsItsPaletteColour)
{
    square(1000, 1000, 2000, 1, 5); // device x 64..192, y 288..416
    view.paint();
    EXPECT_EQ(view.pixel(128, 352), kRed);
    EXPECT_EQ(view.pixel(300, 352), kWhite);

    // A later colour-table change recolours what was recorded before.
    setColour(5, 0, 1, 0);
    // The object holds index 5 rather than its RGB, so this repaint looks up the table again.
    view.paint();
    EXPECT_EQ(view.pixel(128, 352), kGreen);
}

// An index outside the colour table draws in entry 1, the foreground, as a
// plotting library substitutes its foreground for a colour it lacks: drawn
// in the background (entry 0), a figure would vanish and could erase others.
TEST_F(PassTest, ColourIndexOutsideTheTableDrawsInColourOne)
{
    // Entry 1 is made blue so that the substitute is told apart from the red, green and white
    // entries.
    setColour(1, 0, 0, 1);
    for (const int colour : { 256, -1, 70000 }) {
        SCOPED_TRACE(colour);
        // Each figure covers the last one's pixels.
        square(1000, 1000, 2000, 1, colour); // device x 64..192, y 288..416
        setInt(eksetlinecolour, colour);
        polyline({ 5000, 9000 }, { 5000, 5000 }); // device y 160, x 320..576
        view.paint();
        EXPECT_EQ(view.pixel(128, 352), kBlue);
        EXPECT_EQ(view.pixel(448, 160), kBlue);
    }
}

TEST_F(PassTest, HatchShowsFillColourAndBackgroundGaps)
{
    square(1000, 1000, 2000, 6, 6); // horizontal hatch in blue
    view.paint();
    // An 8 x 8 block well inside the square's device 64..192 x 288..416, away from its edges.
    const QRect block(120, 340, 8, 8);
    const int hatch = countPixels(block, kBlue);
    EXPECT_GT(hatch, 0);
    // Every pixel is either hatch or background, with nothing in between.
    EXPECT_EQ(hatch + countPixels(block, kWhite), 64);
    for (int y = block.top(); y <= block.bottom(); ++y) // horizontal lines: each row one colour
        EXPECT_EQ(countPixels(QRect(block.left(), y, 8, 1), view.pixel(block.left(), y)), 8) << y;
}

// A text is recorded between the two squares. Once it is painted, the background mode stays
// transparent, so the later cross hatch shows the earlier red square in its gaps instead of white.
TEST_F(PassTest, HatchGapsAreUnpaintedOnceATextSetTheTransparentMode)
{
    square(1000, 1000, 2000, 1, 5);
    const float x = 6000, y = 6000;
    ektext(&x, &y, "T");
    square(1000, 1000, 2000, 3, 6); // cross hatch over the red square
    view.paint();
    const QRect block(120, 340, 8, 8);
    EXPECT_GT(countPixels(block, kBlue), 0);
    // A white pixel here would mean the hatch gaps were painted opaque.
    EXPECT_EQ(countPixels(block, kBlue) + countPixels(block, kRed), 64);
}

TEST_F(PassTest, ClippedLineStopsAtTheViewportEdge)
{
    setViewport(0.1f, 0.9f, 0.1f, 0.6f); // clip rectangle (64, 97)-(576, 417)
    // World y 3750 is halfway up the viewport, normalised 0.35, which lands on row trunc(481 - 224
    // - 0.5) = 256. The viewport's x of 0.1..0.9 of 640 gives columns 64..576.
    setWindow(0, 10000, 0, 7500);
    setInt(eksetclipping, 1);
    setInt(eksetlinecolour, 6);
    polyline({ -5000, 15000 }, { 3750, 3750 }); // device row 256
    view.paint();
    // The clip rectangle includes column 64 and stops before 576, so the line shows from 64
    // through 575.
    EXPECT_EQ(view.pixel(64, 256), kBlue);
    EXPECT_EQ(view.pixel(575, 256), kBlue);
    EXPECT_EQ(view.pixel(63, 256), kWhite);
    EXPECT_EQ(view.pixel(576, 256), kWhite);

    // Without clipping the same line runs across the drawing area.
    setInt(eksetclipping, 0);
    view.paint();
    EXPECT_EQ(view.pixel(10, 256), kBlue);
}

TEST_F(PassTest, WindowObjectsApplyToWhatFollowsThemInTheirSegmentOnly)
{
    setInt(eksetlinecolour, 5);
    polyline({ 5000, 5000 }, { 0, 7500 }); // window A: device x 320
    // World x 5000 in a 20000-wide window is a quarter of the way across, which is device 160.
    setWindow(0, 20000, 0, 15000);
    setInt(eksetlinecolour, 6);
    polyline({ 5000, 5000 }, { 0, 15000 }); // window B: device x 160
    selectSegment(2);
    setInt(eksetlinecolour, 7);
    polyline({ 0.75f, 0.75f }, { 0, 1 }); // unit window and viewport: device x 480
    view.paint();
    EXPECT_EQ(view.pixel(320, 240), kRed);
    EXPECT_EQ(view.pixel(160, 240), kBlue);
    EXPECT_EQ(view.pixel(480, 240), kGreen);
}

TEST_F(PassTest, ReversedWindowMirrorsThePicture)
{
    // With the x bounds swapped, world 1000..3000 lands on device 448..576, the mirror of 64..192.
    setWindow(10000, 0, 0, 7500);
    square(1000, 1000, 2000, 1, 5);
    view.paint();
    EXPECT_EQ(view.pixel(640 - 128, 352), kRed);
    EXPECT_EQ(view.pixel(128, 352), kWhite);
}

// Each segment holds its own window, viewport and clipping objects. Clipping is then switched back
// on, so the user's state matches neither segment, and the pass must restore it.
TEST_F(PassTest, PassLeavesTheUserMappingAsItWas)
{
    setViewport(0.2f, 0.7f, 0.1f, 0.5f);
    setWindow(-50, 50, -20, 20);
    setInt(eksetclipping, 1);
    polyline({ 0, 1 }, { 0, 1 });
    selectSegment(2);
    setWindow(0, 3, 0, 3);
    setInt(eksetclipping, 0);
    polyline({ 0, 1 }, { 0, 1 });
    setInt(eksetclipping, 1);

    // Taken as a copy, since after refers to the live mapping.
    const gks::Transformation before = gks::State().mapping;
    view.paint();
    const gks::Transformation& after = gks::State().mapping;
    EXPECT_EQ(after.window, before.window);
    EXPECT_EQ(after.viewport, before.viewport);
    EXPECT_EQ(after.clipping, before.clipping);
    EXPECT_EQ(after.clipRegion(), before.clipRegion());
    // The mapped values are compared as well, so a scale left stale while the bounds match is
    // caught.
    EXPECT_EQ(after.worldToDeviceX(13), before.worldToDeviceX(13));
    EXPECT_EQ(after.worldToDeviceY(13), before.worldToDeviceY(13));
}

TEST_F(PassTest, MarkersAndVerticalTextDrawTheirGlyphs)
{
    setInt(eksetmarkercolour, 6);
    const int frowningFace = 76;
    eksetmarkertype(reinterpret_cast<const char*>(&frowningFace));
    const float size = 0.05f; // 32 pixels
    eksetmarkersize(&size);
    polymarker({ 2000 }, { 3750 }); // device (128, 240)

    setInt(eksettextcolour, 5);
    // Path 3 stacks the characters downward, and the left-top alignment puts the first 32-pixel
    // cell's corner at (384, 96).
    setInt(eksettextpath, 3);
    const int left = 1, top = 1;
    eksettextalign(&left, &top);
    const float height = 500; // 32-pixel cells
    eksetcharheight(&height);
    const float x = 6000, y = 6000; // device (384, 96)
    ektext(&x, &y, "HHH");
    view.paint();

    // Glyphs are anti-aliased: count what is not background.
    auto ink = [this](QRect area) { return area.width() * area.height() - countPixels(area, kWhite); };
    EXPECT_GT(ink(QRect(128 - 16, 240 - 16, 32, 32)), 40);
    // The 80 x 80 box holds no more ink than the 32 x 32 cell, so the glyph stays inside 32
    // pixels.
    EXPECT_EQ(ink(QRect(128 - 40, 240 - 40, 80, 80)), ink(QRect(128 - 16, 240 - 16, 32, 32)));
    for (int cell = 0; cell < 3; ++cell)
        EXPECT_GT(ink(QRect(384, 96 + 32 * cell, 32, 32)), 40) << cell;
    // Three characters fill three cells, and the fourth cell below them is empty.
    EXPECT_EQ(ink(QRect(384, 96 + 32 * 3, 32, 32)), 0);
}

TEST_F(PassTest, HugeAndNaNCoordinatesDrawNoGarbage)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    setInt(eksetlinecolour, 6);
    polyline({ 5000, 1e30f }, { 3750, 3750 }); // to the right edge along row 240
    polyline({ nan, nan }, { nan, nan });
    setInt(eksetfillcolour, 5);
    polygon({ -1e30f, 1e30f, 0 }, { -1e30f, -1e30f, nan }, 0);
    // A zero-size window, recorded after the overflowing and NaN figures. None of these may put
    // ink at (600, 100).
    setWindow(0, 0, 0, 0);
    polyline({ 5000, 5000 }, { 0, 7500 });
    view.paint();
    // World y 3750 is row 240, and the first line runs there from device 320 past the right edge.
    EXPECT_EQ(view.pixel(600, 240), kBlue);
    EXPECT_EQ(view.pixel(600, 100), kWhite);
}

TEST_F(PassTest, PrintPassDrawsToPdfAndRestoresTheScreenMapping)
{
    square(1000, 1000, 2000, 2, 5);
    const float x = 5000, y = 5000;
    ektext(&x, &y, "printed");
    view.paint();
    const gks::Transformation screen = gks::State().mapping;

    QTemporaryDir folder;
    const QString file = folder.filePath("page.pdf");
    {
        QPdfWriter writer(file);
        writer.setResolution(300);
        DeviceContext dc(writer);
        gks::PrintDisplay(dc, view, 0, 0, dc.width(), dc.height());
    }
    const gks::Transformation& after = gks::State().mapping;
    EXPECT_EQ(after.drawingWidth(), screen.drawingWidth());
    EXPECT_EQ(after.drawingHeight(), screen.drawingHeight());
    // After printing, world 2000 and 1000 map again to the screen's 128 and 416.
    EXPECT_EQ(after.worldToDeviceX(2000), 128);
    EXPECT_EQ(after.worldToDeviceY(1000), 416);

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
}

} // namespace
