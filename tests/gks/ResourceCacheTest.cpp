#include "KernelFixture.h"

using namespace platform::gdi;

namespace {

// Caches and font sizes, with 0.064 device pixels per world unit in x and y
// (a 10000 x 7500 window on the 641 x 481 drawing area of a 640 x 480 view).
class ResourceCacheTest : public KernelTest {
protected:
    // The kernel's caches draw a pass in one thread; a pass in bands gives
    // each band caches of its own.
    void SetUp() override
    {
        gks::DrawInBands(false);
        KernelTest::SetUp();
        view.paint();
        useTenThousandWindow();
        cache().BeginPass();
    }
    void TearDown() override
    {
        KernelTest::TearDown();
        gks::DrawInBands(true);
    }

    static gks::ResourceCache& cache() { return gks::State().caches; }

    QImage image { 200, 200, QImage::Format_RGB32 };
    DeviceContext dc { image };
};

TEST_F(ResourceCacheTest, TextFontCellFollowsTheYScale)
{
    // rnd(200 * 0.064) = 13; the width is trunc(13 * 0.5 - 0.5) = 6.
    EXPECT_EQ(cache().UseFont(dc, 200, 0.5f, 1, 4, 1, 2, gks::FontScale::Y), 13);
    const FontRef font = dc.selectFont(nullptr);
    EXPECT_EQ(font->logical().height, 13);
    EXPECT_EQ(font->logical().width, 6);
    EXPECT_EQ(font->logical().faceName, "System");
    EXPECT_EQ(font->logical().charset, Charset::Default);
}

TEST_F(ResourceCacheTest, MarkerFontIsSquareOnTheXScaleAndSymbolic)
{
    // Marker size is a fraction of the drawing-area width less one pixel.
    EXPECT_EQ(cache().UseFont(dc, 0.05f, 1.0f, 2, 4, gks::kMarkerFont, 2, gks::FontScale::X), 32);
    const FontRef font = dc.selectFont(nullptr);
    EXPECT_EQ(font->logical().width, 32);
    EXPECT_EQ(font->logical().faceName, "Wingdings");
    EXPECT_EQ(font->logical().charset, Charset::Symbol);
}

TEST_F(ResourceCacheTest, EqualRequestsMakeOneObject)
{
    for (int colour : { 2, 5, 2 }) {
        cache().UseFont(dc, 200, 0.5f, 1, 4, 1, colour, gks::FontScale::Y);
        cache().UsePen(dc, 0, 1, 4);
        cache().UseBrush(dc, 3, 4);
    }
    EXPECT_EQ(cache().counts().fonts, 1);
    EXPECT_EQ(cache().counts().pens, 1);
    EXPECT_EQ(cache().counts().brushes, 1);
    EXPECT_EQ(dc.setTextColour(0), paletteIndexColour(2)); // the colour still changed each time

    cache().UseFont(dc, 400, 0.5f, 1, 4, 1, 2, gks::FontScale::Y);
    cache().UseFont(dc, 400, 0.5f, 1, 4, 2, 2, gks::FontScale::Y);
    EXPECT_EQ(cache().counts().fonts, 3);
}

TEST_F(ResourceCacheTest, FirstTextOfAPassSetsColourAndAlignmentEvenWhenZero)
{
    cache().UseFont(dc, 200, 0.5f, 0, 0, 1, 0, gks::FontScale::Y);
    EXPECT_EQ(dc.setTextColour(rgbColour(1, 2, 3)), paletteIndexColour(0));
    EXPECT_EQ(dc.setTextAlign(0), TextAlign::Left | TextAlign::Baseline);
    EXPECT_EQ(dc.setBackgroundMode(BackgroundMode::Opaque), BackgroundMode::Transparent);
}

TEST_F(ResourceCacheTest, AlignmentFlagsFollowTheTable)
{
    const struct {
        int alignH, alignV, flags;
    } cases[] = {
        { 2, 4, TextAlign::Center | TextAlign::Baseline },
        { 3, 1, TextAlign::Right | TextAlign::Top },
        { 1, 1, TextAlign::Left | TextAlign::Top },
        { 7, 3, TextAlign::Left | TextAlign::Baseline },
    };
    for (const auto& c : cases) {
        cache().UseFont(dc, 200, 0.5f, c.alignH, c.alignV, 1, 2, gks::FontScale::Y);
        EXPECT_EQ(dc.setTextAlign(0), c.flags) << c.alignH << "," << c.alignV;
        cache().BeginPass();
    }
}

TEST_F(ResourceCacheTest, PassPutsBackWhatTheContextHadSelected)
{
    QImage framebuffer(640, 480, QImage::Format_RGB32);
    DeviceContext screen(framebuffer);
    const PenRef pen = screen.selectPen(nullptr);
    const BrushRef brush = screen.selectBrush(nullptr);
    const FontRef font = screen.selectFont(nullptr);
    const PaletteRef palette = screen.selectPalette(nullptr, false);

    setInt(eksetfillstyle, 3);
    polygon({ 0, 5000, 5000 }, { 0, 0, 5000 }, 1);
    const float x = 100, y = 100;
    ektext(&x, &y, "text");
    gks::DrawDisplay(screen, view, false);

    EXPECT_EQ(screen.selectPen(nullptr), pen);
    EXPECT_EQ(screen.selectBrush(nullptr), brush);
    EXPECT_EQ(screen.selectFont(nullptr), font);
    EXPECT_EQ(screen.selectPalette(nullptr, false), palette);
}

TEST_F(ResourceCacheTest, TwoTextColoursInAPassShareOneFont)
{
    const float x = 100, y = 100;
    for (int i = 0; i < 10; ++i) {
        setInt(eksettextcolour, 4 + i % 2);
        ektext(&x, &y, "A");
    }
    view.paint();
    EXPECT_EQ(cache().counts().fonts, 1);
}

TEST_F(ResourceCacheTest, APassInBandsCountsWhatEveryBandMade)
{
    gks::DrawInBands(true);
    // Texts of one font from the top of the view to its bottom: every band
    // draws some, with a font of its own.
    for (float y = 100; y < kWorldHeight; y += 500) {
        const float x = 100;
        ektext(&x, &y, "A");
    }
    view.paintWhole();
    EXPECT_EQ(cache().counts().fonts, platform::gdi::DeviceContext::bandCount());
}

} // namespace
