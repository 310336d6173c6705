/*
 * Checks the pixel-level calls: setting a pixel through a colour-table index, and reading it back
 * as its lowest matching index or -1. It also checks reading raw RGB at a world point,
 * invalidation on update, and closing GKS. Entries 9 and 12 are set to one colour so that the
 * lowest-index rule shows.
 */
#include "KernelFixture.h"

#include "gks/CursorInput.h"

namespace {

class PixelApiTest : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        setColour(9, 0.2f, 0.4f, 0.6f);
        setColour(12, 0.2f, 0.4f, 0.6f);
        view.paint();
    }
};

TEST_F(PixelApiTest, SetPixelUsesTheColourTableAndGetPixelFindsItsLowestIndex)
{
    const short x = 30, y = 40;
    const unsigned short colour = 12;
    eksetpixel(&x, &y, &colour);
    // 0.2, 0.4 and 0.6 scale to 51, 102 and 153; the mask drops alpha to match view.pixel.
    EXPECT_EQ(view.pixel(30, 40), qRgb(51, 102, 153) & 0xFFFFFF);

    short index = 0;
    ekgetpixel(&x, &y, &index);
    EXPECT_EQ(index, 9); // entries 9 and 12 are equal

    view.image.setPixel(31, 40, qRgb(1, 2, 3));
    const short other = 31;
    ekgetpixel(&other, &y, &index);
    EXPECT_EQ(index, -1);

    const short outside = 700;
    ekgetpixel(&outside, &y, &index);
    EXPECT_EQ(index, -1);
}

TEST_F(PixelApiTest, GetPixelWorldAnswersRedGreenBlue)
{
    useTenThousandWindow();
    view.image.setPixel(128, 416, qRgb(0x11, 0x22, 0x33));
    const int ws = 1, unused = 0;
    const float x = 2000, y = 1000;
    int colour = 0;
    ekgetpixelworld(&ws, &x, &y, &unused, &colour);
    // Red comes back in the low byte, so 0x11, 0x22, 0x33 read as 0x332211.
    EXPECT_EQ(colour, 0x332211);
}

TEST_F(PixelApiTest, UpdateWorkstationInvalidatesTheView)
{
    const int ws = 1, flag = 0;
    ekupdateworkstation(&ws, &flag);
    EXPECT_EQ(view.invalidations, 1);
}

// Counts endCursorInput calls made through the registered CursorInput.
int g_cursorEnds = 0;

struct CountingCursorInput : gks::CursorInput {
    void endCursorInput() override { ++g_cursorEnds; }
};

TEST_F(PixelApiTest, CloseGksClearsEverythingAndEndsCursorInput)
{
    CountingCursorInput cursorInput;
    gks::SetCursorInput(&cursorInput);
    useTenThousandWindow();
    polyline({ 0, 1 }, { 0, 1 });
    selectSegment(5);
    polyline({ 0, 1 }, { 0, 1 });
    ekclosegks();
    // Unregistered before cursorInput goes out of scope.
    gks::SetCursorInput(nullptr);
    EXPECT_EQ(g_cursorEnds, 1);
    EXPECT_EQ(gks::State().segments[1].size(), 0);
    EXPECT_EQ(gks::State().segments[5].size(), 0);
    // The next primitive takes handle 1, so the current segment is empty, without the viewport and
    // window that otherwise take positions 1 and 2.
    EXPECT_EQ(polyline({ 0, 1 }, { 0, 1 }), 1);
}

} // namespace
