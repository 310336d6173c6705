/*
 * Tests the device context that draws GDI-style figures onto a QImage, and the font mapping behind
 * its text. Each fixture test draws on a 200 by 120 white image through a DeviceContext bound to
 * it, then counts non-white pixels or takes their bounding box. The areas covered are palette
 * lookups, object selection, clipping, pen styles and background modes, hatch directions, and the
 * invert and contrast raster operations that draw rubber bands which a second drawing erases. The
 * font tests check how Windows face names map to installed families and code pages, the cell
 * height and width of fonts, text alignment, and stretched glyphs.
 */
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/FontMapper.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

#include <cmath>

using namespace platform;
using namespace platform::gdi;

namespace {

// White without the alpha byte, to compare with pixel(), which masks alpha off.
constexpr QRgb kWhite = 0xFFFFFF;

class DeviceContextTest : public ::testing::Test {
protected:
    // A QImage is created with uninitialised pixels, so it is filled white before any test counts
    // ink.
    DeviceContextTest() { image.fill(Qt::white); }

    // Format_RGB32 reports an opaque alpha byte, which is dropped here so that values compare
    // against plain 0xRRGGBB constants.
    QRgb pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
    // Both edges of the area are counted, since QRect's right() and bottom() are inclusive.
    int inkPixels(QRect area) const
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += pixel(x, y) != kWhite;
        return count;
    }
    // Bounding box of everything not white.
    QRect ink() const
    {
        // Stays an empty QRect if every pixel is white.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (pixel(x, y) != kWhite)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    // Entries past the list keep their defaults, and count tells the palette how many are real.
    // The list must fit within the entries array.
    static PaletteRef palette(std::initializer_list<PaletteEntry> entries)
    {
        Palette p;
        p.count = int(entries.size());
        std::copy(entries.begin(), entries.end(), p.entries.begin());
        return DeviceContext::createPalette(p);
    }

    // image is declared before dc, so it is constructed first and already exists when dc binds to
    // it.
    QImage image { 200, 120, QImage::Format_RGB32 };
    DeviceContext dc { image };
};

TEST_F(DeviceContextTest, PaletteIndicesResolveAgainstTheSelectedPalette)
{
    dc.selectPalette(palette({ { 10, 20, 30, 0 }, { 40, 50, 60, 0 } }), false);
    // Indices count from 0, so index 1 picks the second entry.
    EXPECT_EQ(dc.resolve(paletteIndexColour(1)), rgbColour(40, 50, 60));
    EXPECT_EQ(dc.resolve(paletteIndexColour(7)), rgbColour(10, 20, 30)); // beyond the palette: entry 0
    EXPECT_EQ(dc.resolve(rgbColour(1, 2, 3)), rgbColour(1, 2, 3));
    EXPECT_EQ(dc.resolve(0x01FF0001u), rgbColour(40, 50, 60)); // only the low 16 bits index
}

TEST_F(DeviceContextTest, SelectingReturnsThePreviousObject)
{
    // Each select returns the object it replaces, so putting the first one back returns the red
    // pen.
    const PenRef red = DeviceContext::createPen(PenStyle::Solid, 1, rgbColour(255, 0, 0));
    const PenRef original = dc.selectPen(red);
    EXPECT_NE(original, nullptr);
    EXPECT_EQ(dc.selectPen(original), red);
    // An unknown pen style (9) or hatch style (6) yields no object, not a default one.
    EXPECT_EQ(DeviceContext::createPen(9, 1, 0), nullptr);
    EXPECT_EQ(DeviceContext::createHatchBrush(6, 0), nullptr);
}

TEST_F(DeviceContextTest, ClipRectangleExcludesRightAndBottom)
{
    dc.selectBrush(DeviceContext::createSolidBrush(rgbColour(0, 0, 255)));
    // The right and bottom edges are excluded, so the clip covers x and y from 10 to 19: 10 * 10 =
    // 100 pixels.
    dc.setClipRect(DeviceRect { 10, 10, 20, 20 });
    dc.fillRect(DeviceRect { 0, 0, 200, 120 });
    EXPECT_EQ(inkPixels(image.rect()), 100);
    EXPECT_EQ(pixel(10, 10), 0x0000FFu);
    EXPECT_EQ(pixel(19, 19), 0x0000FFu);
    EXPECT_EQ(pixel(20, 20), kWhite);
    // Outside the clip, setPixel and getPixel both refuse with kInvalidColour.
    EXPECT_EQ(dc.setPixel(25, 15, rgbColour(0, 0, 0)), kInvalidColour);
    EXPECT_EQ(dc.getPixel(25, 15), kInvalidColour);

    dc.setClipRect(DeviceRect { 30, 30, 30, 40 }); // empty: nothing passes
    dc.fillRect(DeviceRect { 0, 0, 200, 120 });
    EXPECT_EQ(inkPixels(image.rect()), 100);

    dc.removeClip();
    EXPECT_EQ(dc.setPixel(25, 15, rgbColour(1, 2, 3)), rgbColour(1, 2, 3));
    EXPECT_EQ(dc.getPixel(25, 15), rgbColour(1, 2, 3));
    // x = 200 is one past the image's last column, and -1 is before its first.
    EXPECT_EQ(dc.getPixel(200, 0), kInvalidColour);
    EXPECT_EQ(dc.getPixel(-1, 0), kInvalidColour);
}

TEST_F(DeviceContextTest, PenStylesDashDotAndInsideFrame)
{
    const struct {
        int style;
        int minInk, maxInk; // of a 120-pixel line
    } cases[] = {
        { PenStyle::Solid, 120, 121 },       { PenStyle::Dash, 85, 100 },      { PenStyle::Dot, 55, 65 },
        { PenStyle::DashDot, 55, 65 },       { PenStyle::DashDotDot, 65, 80 }, { PenStyle::Null, 0, 0 },
        { PenStyle::InsideFrame, 120, 121 },
    };
    // Transparent mode leaves dash gaps white, so only the pen's own pixels count.
    dc.setBackgroundMode(BackgroundMode::Transparent);
    // The image is refilled each round so that each count covers one style's line only. The upper
    // bound of 121 allows for the end pixel at x = 130 being drawn.
    for (const auto& c : cases) {
        image.fill(Qt::white);
        dc.selectPen(DeviceContext::createPen(c.style, 1, rgbColour(0, 0, 0)));
        const DevicePoint line[2] = { { 10, 50 }, { 130, 50 } };
        dc.polyline(line);
        const int ink = inkPixels(image.rect());
        EXPECT_GE(ink, c.minInk) << c.style;
        EXPECT_LE(ink, c.maxInk) << c.style;
    }
}

TEST_F(DeviceContextTest, OpaqueModeFillsDashGapsWithTheBackground)
{
    // The background mode is not set here, so the default of the fixture's context is the opaque
    // one.
    dc.setBackgroundColour(rgbColour(0, 255, 0));
    dc.selectPen(DeviceContext::createPen(PenStyle::Dash, 1, rgbColour(0, 0, 0)));
    const DevicePoint line[2] = { { 10, 50 }, { 130, 50 } };
    dc.polyline(line);
    int green = 0;
    // The end pixels are skipped; only the run between them must show green gaps.
    for (int x = 11; x < 129; ++x)
        green += pixel(x, 50) == 0x00FF00u;
    EXPECT_GT(green, 15);
}

TEST_F(DeviceContextTest, HatchesRunInTheirDirections)
{
    // (dx, dy) from one hatch pixel to the next along its line
    const struct {
        int hatch, dx, dy;
    } cases[] = {
        { HatchStyle::Horizontal, 1, 0 },
        { HatchStyle::Vertical, 0, 1 },
        { HatchStyle::BackwardDiagonal, 1, -1 }, // "/": up to the right
        { HatchStyle::ForwardDiagonal, 1, 1 },   // "\": down to the right
    };
    dc.setBackgroundMode(BackgroundMode::Transparent);
    for (const auto& c : cases) {
        image.fill(Qt::white);
        dc.selectBrush(DeviceContext::createHatchBrush(c.hatch, rgbColour(0, 0, 0)));
        dc.fillRect(DeviceRect { 0, 0, 64, 64 });
        // An 8-pixel margin inside the filled 64 by 64 square avoids edge effects. It also keeps
        // each neighbour (x + dx, y + dy) inside the filled area.
        const int ink = inkPixels(QRect(8, 8, 48, 48));
        EXPECT_GT(ink, 48 * 48 / 16) << c.hatch;
        EXPECT_LT(ink, 48 * 48 / 4) << c.hatch;
        // Every ink pixel must have its next pixel along the hatch direction inked too, which
        // holds only if the lines run that way.
        for (int y = 8; y < 56; ++y)
            for (int x = 8; x < 56; ++x)
                if (pixel(x, y) != kWhite)
                    ASSERT_NE(pixel(x + c.dx, y + c.dy), kWhite) << c.hatch << " at " << x << "," << y;
    }
}

TEST_F(DeviceContextTest, InvertModeFlipsEachCoveredPixelOnce)
{
    // A gradient gives most pixels distinct colours, so an inversion done twice, or not at all,
    // shows up.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * y) & 0xFF));
    const QImage original = image.copy();
    dc.selectPen(DeviceContext::stockWhitePen());
    dc.setRasterOp(RasterOp::Invert);

    // A closed box whose corners are shared by two strokes each.
    const DevicePoint box[5] = { { 20, 20 }, { 20, 80 }, { 150, 80 }, { 150, 20 }, { 20, 20 } };
    // Corners are reached by two strokes each; they must end up inverted once, not inverted twice
    // back to their colour.
    dc.polyline(box);
    for (const QPoint corner : { QPoint(20, 20), QPoint(20, 80), QPoint(150, 80), QPoint(150, 20), QPoint(85, 20) })
        EXPECT_EQ(image.pixel(corner) & 0xFFFFFF, ~original.pixel(corner) & 0xFFFFFF) << corner.x();
    // Polyline draws outlines only, so the inside stays untouched.
    EXPECT_EQ(image.pixel(85, 50), original.pixel(85, 50));

    // Drawing the same figure again inverts each pixel back, which is how a rubber band is erased.
    dc.polyline(box);
    EXPECT_EQ(image, original);

    // The joints at (190, 110) are shared by two lineTo strokes, and must likewise be inverted
    // once per path.
    dc.moveTo(5, 5);
    dc.lineTo(190, 110);
    dc.lineTo(5, 110);
    dc.moveTo(5, 5);
    dc.lineTo(190, 110);
    dc.lineTo(5, 110);
    EXPECT_EQ(image, original);
}

// Rubber bands must show on the background a program chose, a mid-grey one
// included, where plain inversion changes a pixel by one step only.
TEST_F(DeviceContextTest, ContrastModeShowsOnMidGreyAndRestoresWhenDrawnAgain)
{
    const DevicePoint box[5] = { { 20, 20 }, { 20, 80 }, { 150, 80 }, { 150, 20 }, { 20, 20 } };
    const DevicePoint crossing[4] = { { 5, 5 }, { 190, 110 }, { 5, 110 }, { 190, 5 } };
    const struct {
        const char* figure;
        std::function<void(DeviceContext&)> draw;
        QPoint covered;
    } cases[] = {
        { "box band", [&](DeviceContext& c) { c.polyline(box); }, QPoint(20, 50) },
        { "crossing polyline", [&](DeviceContext& c) { c.polyline(crossing); }, QPoint(100, 110) },
        { "filled rectangle",
          [](DeviceContext& c) {
              c.fillRect(DeviceRect { 30, 30, 60, 60 });
          },
          QPoint(40, 40) },
    };
    // Contrast mode is applied with a white pen and a white brush, so the colour drawn must not
    // matter to the result.
    dc.selectPen(DeviceContext::stockWhitePen());
    dc.selectBrush(DeviceContext::createSolidBrush(rgbColour(255, 255, 255)));
    dc.setRasterOp(RasterOp::Contrast);
    for (const auto& c : cases) {
        // Mid-grey 0x80 is the case that plain inversion barely changes (to 0x7F).
        image.fill(qRgb(128, 128, 128));
        const QImage original = image.copy();
        c.draw(dc);
        // Contrast turns 0x80 into 0x40, a change that is visible on the screen.
        EXPECT_EQ(pixel(c.covered.x(), c.covered.y()), 0x404040u) << c.figure;
        // Every pixel must be either untouched or changed once, even where the crossing polyline
        // meets itself.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_TRUE(pixel(x, y) == 0x808080u || pixel(x, y) == 0x404040u)
                    << c.figure << " at " << x << "," << y;
        // A second drawing turns 0x40 back into 0x80, so the picture is restored exactly.
        c.draw(dc);
        EXPECT_EQ(image, original) << c.figure;
    }
}

TEST(FontMapping, WindowsFacesMapToInstalledFamilies)
{
    const struct {
        const char* face;
        int charset;
        const char* family;
        bool bold, italic;
        const CodePage* codes;
    } cases[] = {
        { "Arial", Charset::Default, "Liberation Sans", false, false, &ansiCodePage() },
        { "Arial Bold", Charset::Default, "Liberation Sans", true, false, &ansiCodePage() },
        { "times new roman Bold Italic", Charset::Default, "Liberation Serif", true, true, &ansiCodePage() },
        { "Courier New Italic", Charset::Default, "Liberation Mono", false, true, &ansiCodePage() },
        { "System", Charset::Default, "DejaVu Sans", false, false, &ansiCodePage() },
        { "MS Sans Serif", Charset::Default, "DejaVu Sans", false, false, &ansiCodePage() },
        { "Wingdings", Charset::Symbol, "Symbola", false, false, &wingdingsCodePage() },
        { "Wingdings", Charset::Default, "Symbola", false, false, &wingdingsCodePage() },
        { "Symbol", Charset::Default, "Symbola", false, false, &symbolCodePage() },
        { "System", Charset::Symbol, "Symbola", false, false, &symbolCodePage() },
    };
    for (const auto& c : cases) {
        // Bold and italic are read from words in the face name, in any case. Symbol faces pick
        // Symbola with their own code page, and for System the Symbol charset also selects the
        // symbol page.
        const FaceChoice choice = chooseFace(c.face, c.charset);
        EXPECT_EQ(choice.family.toStdString(), c.family) << c.face;
        EXPECT_EQ(choice.bold, c.bold) << c.face;
        EXPECT_EQ(choice.italic, c.italic) << c.face;
        EXPECT_EQ(choice.codePage, c.codes) << c.face;
    }
    // The families are installed, not stood in for by the font matcher.
    for (const char* family : { "Liberation Sans", "Liberation Serif", "Liberation Mono", "DejaVu Sans", "Symbola" })
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(family))).family().toStdString(), family);
}

TEST(FontMapping, SymbolCodesShowTheirPictures)
{
    EXPECT_EQ(wingdingsCodePage()[76], U'\u2639');  // frowning face
    EXPECT_EQ(wingdingsCodePage()[181], U'\u272A'); // circled star
    EXPECT_EQ(wingdingsCodePage()[0x20], U' ');
    EXPECT_EQ(symbolCodePage()[0x61], U'\u03B1'); // alpha
    EXPECT_EQ(ansiCodePage()[0x80], U'\u20AC');
    EXPECT_EQ(ansiCodePage()[0xE9], U'\u00E9');
}

TEST(FontMapping, FontsAreMadeByCellHeightAndAverageWidth)
{
    const struct {
        int height, width;
        const char* face;
    } cases[] = { { 13, 6, "Arial" }, { 40, 0, "Times New Roman" }, { 64, 40, "Courier New" }, { 24, 10, "System" } };
    for (const auto& c : cases) {
        // The first two LogicalFont fields take the cell height and the average width; with width
        // 0 only the height is checked.
        const FontRef font = DeviceContext::createFont(LogicalFont { c.height, c.width, 0, false, 0, c.face });
        ASSERT_NE(font, nullptr);
        const QFontMetricsF& metrics = font->realisation().metrics;
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), c.height, 1.5) << c.face;
        if (c.width != 0)
            EXPECT_NEAR(metrics.averageCharWidth(), c.width, 1.0) << c.face;
    }
}

TEST_F(DeviceContextTest, TextIsPlacedByItsAlignment)
{
    // Text uses a 30-pixel Arial, large enough for the 2-pixel tolerance below to separate the
    // sides.
    dc.selectFont(DeviceContext::createFont(LogicalFont { 30, 0, 0, false, 0, "Arial" }));
    dc.setBackgroundMode(BackgroundMode::Transparent);
    const struct {
        int flags;
        bool inkLeftOfX, inkRightOfX, inkAboveY, inkBelowY;
    } cases[] = {
        { TextAlign::Left | TextAlign::Top, false, true, false, true },
        { TextAlign::Right | TextAlign::Baseline, true, false, true, false },
        { TextAlign::Center | TextAlign::Baseline, true, true, true, false },
    };
    for (const auto& c : cases) {
        image.fill(Qt::white);
        dc.setTextAlign(c.flags);
        dc.textOut(100, 60, "EEE");
        const QRect box = ink();
        // Each check allows 2 pixels of slack around the reference point (100, 60). "EEE" has no
        // descender, so baseline alignment leaves no ink below y.
        EXPECT_EQ(box.left() < 98, c.inkLeftOfX) << c.flags;
        EXPECT_EQ(box.right() > 102, c.inkRightOfX) << c.flags;
        EXPECT_EQ(box.top() < 58, c.inkAboveY) << c.flags;
        EXPECT_EQ(box.bottom() > 62, c.inkBelowY) << c.flags;
    }
}

TEST(TextWidth, WiderAverageWidthDrawsWiderGlyphs)
{
    QImage image(400, 60, QImage::Format_RGB32);
    // Builds a fresh context on the shared image each time and returns the span of the ink from
    // the leftmost column to the rightmost.
    auto inkWidth = [&image](int averageWidth) {
        image.fill(Qt::white);
        DeviceContext dc(image);
        dc.selectFont(DeviceContext::createFont(LogicalFont { 30, averageWidth, 0, false, 0, "Arial" }));
        dc.setTextAlign(TextAlign::Left | TextAlign::Top);
        dc.textOut(0, 0, "I");
        int right = 0, left = image.width();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // The span counts both end columns.
        return right - left + 1;
    };
    // A stem drawn with a stretched font is stretched too, not just spaced.
    EXPECT_GE(inkWidth(40), 2 * inkWidth(8));
}

} // namespace
