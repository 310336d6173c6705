// On a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2) the view's
// framebuffer has the screen's resolution: a snapshot has twice the pixels
// each way, its lines, hatches and rubber bands as sharp as at ratio 1 (each
// pixel a 2 x 2 block, no blur) and its text drawn finer. What the user
// program sees stays in logical pixels: the transcript, with every value it
// reads back (display size, mapped points, pixels, located and cursor
// points), is that of ratio 1. So it is below ratio 1 (QT_SCALE_FACTOR=0.5),
// where a window can only be an even number of logical pixels: the view is
// still the 800 by 600 the script asked for.
#include "ScalePictureRun.h"
#include "Snapshot.h"

#include <gtest/gtest.h>

namespace {

const std::string kScript = "resize 800 600\n"
                            "menu \"Scale/Picture\"\n"
                            "snapshot \"DIR/picture.png\"\n"
                            "menu \"Scale/Probe\"\n"
                            "menu \"Scale/Box cursor\"\n"
                            "press 100 300\n"
                            "move 600 500\n"
                            "snapshot \"DIR/band.png\"\n"
                            "release 600 500\n"
                            "menu \"Scale/Locate box\"\n"
                            "drag 420 300 700 480\n"
                            "menu \"Scale/Locate box\"\n"
                            "drag 420 300 900 700\n";

// Where only figures on whole pixels lie (scale_picture.f90): the red line
// but for its round ends, the black line, the hatched boxes with the box
// band over them.
const QRect kWholePixelAreas[] = { QRect(84, 105, 632, 30), QRect(0, 175, 800, 20), QRect(0, 275, 800, 260) };
const QRect kTextArea(90, 200, 250, 70);

// Pixels of `single` whose 2 x 2 block in `twice` is not all of that colour.
int pixelsNotDoubled(const QImage& single, const QImage& twice, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = single.pixel(x, y);
            count += twice.pixel(2 * x, 2 * y) != colour || twice.pixel(2 * x + 1, 2 * y) != colour
                || twice.pixel(2 * x, 2 * y + 1) != colour || twice.pixel(2 * x + 1, 2 * y + 1) != colour;
        }
    return count;
}

// Blocks of `twice` in the logical `area` whose four pixels differ: detail
// finer than a pixel of ratio 1.
int blocksWithDetail(const QImage& twice, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb colour = twice.pixel(2 * x, 2 * y);
            count += twice.pixel(2 * x + 1, 2 * y) != colour || twice.pixel(2 * x, 2 * y + 1) != colour
                || twice.pixel(2 * x + 1, 2 * y + 1) != colour;
        }
    return count;
}

// The program runs once at each ratio for the whole suite.
class ScreenScale : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        single = runScalePicture(singleDir(), kScript, "1");
        twice = runScalePicture(twiceDir(), kScript, "2");
        half = runScalePicture(halfDir(), kScript, "0.5");
    }
    static const TempDir& singleDir()
    {
        static const TempDir dir;
        return dir;
    }
    static const TempDir& twiceDir()
    {
        static const TempDir dir;
        return dir;
    }
    static const TempDir& halfDir()
    {
        static const TempDir dir;
        return dir;
    }

    static inline ScriptedRun single;
    static inline ScriptedRun twice;
    static inline ScriptedRun half;
};

TEST_F(ScreenScale, TheProgramSeesAtEveryRatioWhatItSeesAtRatioOne)
{
    ASSERT_EQ(single.child.exitStatus, 0) << single.child.err << single.text();
    ASSERT_EQ(twice.child.exitStatus, 0) << twice.child.err << twice.text();
    ASSERT_EQ(half.child.exitStatus, 0) << half.child.err << half.text();
    // The drawing area counts both edges (801 by 601 pixels for 800 by 600);
    // the pixel below the view is none (-1); the band dragged beyond the view
    // ends at its last pixel.
    for (const char* line :
         { "title \"display 801 601 ", "title \"cursor ", " 0 -1\"", "title \"box 52.500 37.625 99.875 .250\"" })
        EXPECT_NE(single.text().find(line), std::string::npos) << line << "\n" << single.text();
    EXPECT_EQ(twice.transcript, single.transcript);
    EXPECT_EQ(half.transcript, single.transcript);
    EXPECT_EQ(loadImage(halfDir(), "picture.png").size(), QSize(800, 600)) << "a pixel is no less than a pixel";
}

TEST_F(ScreenScale, SnapshotsHaveTheScreensResolutionAndItsSharpness)
{
    for (const std::string name : { "picture.png", "band.png" }) {
        SCOPED_TRACE(name);
        const QImage one = loadImage(singleDir(), name);
        const QImage two = loadImage(twiceDir(), name);
        ASSERT_EQ(one.size(), QSize(800, 600));
        ASSERT_EQ(two.size(), QSize(1600, 1200));
        for (const QRect& area : kWholePixelAreas)
            EXPECT_EQ(pixelsNotDoubled(one, two, area), 0) << "area at row " << area.top();
        EXPECT_GT(blocksWithDetail(two, kTextArea), 100) << "the text is drawn at the screen's resolution";
    }
    EXPECT_GT(pixelsDiffering(loadImage(singleDir(), "picture.png"), loadImage(singleDir(), "band.png")), 1000)
        << "the band is up in its snapshot";
}

} // namespace
