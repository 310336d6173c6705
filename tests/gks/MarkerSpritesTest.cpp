// Markers blended from sprites (platform/gdi/MarkerSprites.h) must leave
// every byte of the framebuffer as the glyph path leaves it: straight
// through the device context, and through the kernel's passes (in bands,
// and of changes only) at device pixel ratios 1 and 2.
#include "api/ekapi.h"
#include "gks/DisplayPasses.h"
#include "platform/gdi/DeviceContext.h"
#include "tests/support/ImageWorkstation.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

using platform::gdi::BackgroundMode;
using platform::gdi::ColourRef;
using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;
using platform::gdi::DeviceRect;
using platform::gdi::LogicalFont;
using platform::gdi::rgbColour;
namespace Charset = platform::gdi::Charset;
namespace TextAlign = platform::gdi::TextAlign;

namespace {

// Draws with the glyph path for as long as it lives.
struct GlyphPathOnly {
    GlyphPathOnly() { DeviceContext::useMarkerSprites(false); }
    ~GlyphPathOnly() { DeviceContext::useMarkerSprites(true); }
};

const LogicalFont kSymbols19 { 19, 19, 0, false, Charset::Symbol, "Wingdings" };
const int kMarkerAlign = TextAlign::Center | TextAlign::Baseline;

struct ContextCase {
    const char* what;
    LogicalFont font;
    std::string text;
    int align;
    ColourRef colour;
    int ratio;
    std::optional<DeviceRect> clip;
    std::optional<DeviceRect> limit; // a band's, or a changed area's
    QImage::Format format = QImage::Format_RGB32;
};

// Over the image and a little beyond its edges, and some on or next to
// others, so that markers overlap and are cut off.
std::vector<DevicePoint> scatteredPoints()
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> across(-15, 135), down(-15, 95), near(-3, 3);
    std::vector<DevicePoint> points;
    for (int i = 0; i < 300; ++i) {
        if (i % 4 == 3)
            points.push_back(DevicePoint { points.back().x + near(random), points.back().y + near(random) });
        else
            points.push_back(DevicePoint { across(random), down(random) });
    }
    return points;
}

// Not white and not one colour: every blend weight shows. With an alpha
// channel, not opaque either. At a ratio above 1 the image has a column and
// a row of device pixels beyond its last whole pixel, which the painter
// draws on all the same.
QImage background(int ratio, QImage::Format format)
{
    QImage image(120 * ratio + ratio - 1, 80 * ratio + ratio - 1, format);
    image.setDevicePixelRatio(ratio);
    const bool opaque = format == QImage::Format_RGB32;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qPremultiply(qRgba((x * 7) & 255, (y * 11) & 255, (x * y) & 255, opaque ? 255 : x + y)));
    return image;
}

QImage drawnThroughContext(const ContextCase& c, const std::vector<DevicePoint>& points)
{
    QImage image = background(c.ratio, c.format);
    DeviceContext dc(image);
    dc.selectFont(DeviceContext::createFont(c.font));
    dc.setTextAlign(c.align);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(c.colour);
    if (c.clip)
        dc.setClipRect(*c.clip);
    if (c.limit)
        dc.limitDrawing(*c.limit);
    dc.textOutAtEach(points, c.text);
    return image;
}

// The largest difference in one channel of one pixel: 0 for images
// identical in every byte; -1 for images of different sizes or formats.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return -1;
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (int shift : { 0, 8, 16, 24 })
                largest = std::max(largest, std::abs(int((rowA[x] >> shift) & 255) - int((rowB[x] >> shift) & 255)));
    }
    return largest;
}

TEST(MarkerSprites, BlendWhatTheGlyphsDraw)
{
    const int leftTop = TextAlign::Left | TextAlign::Top;
    const ContextCase cases[] = {
        { "filled circle, black", kSymbols19, "l", kMarkerAlign, rgbColour(0, 0, 0), 1, {}, {} },
        { "marker type 76, grey", kSymbols19, "L", kMarkerAlign, rgbColour(128, 128, 128), 1, {}, {} },
        { "tiny square, red",
          { 5, 5, 0, false, Charset::Symbol, "Wingdings" },
          "n",
          kMarkerAlign,
          rgbColour(220, 20, 60),
          1,
          {},
          {} },
        { "large outline, white",
          { 33, 33, 0, false, Charset::Symbol, "Wingdings" },
          "m",
          kMarkerAlign,
          rgbColour(255, 255, 255),
          1,
          {},
          {} },
        { "odd size, half-pixel phase",
          { 14, 14, 0, false, Charset::Symbol, "Wingdings" },
          "u",
          kMarkerAlign,
          rgbColour(10, 200, 90),
          1,
          {},
          {} },
        { "palette colour", kSymbols19, "H", kMarkerAlign, platform::gdi::paletteIndexColour(13), 1, {}, {} },
        { "text of several glyphs, right and top",
          { 13, 0, 0, false, Charset::Default, "Arial" },
          "Ab1",
          TextAlign::Right | TextAlign::Top,
          rgbColour(0, 0, 200),
          1,
          {},
          {} },
        { "text, centred on odd advance",
          { 11, 0, 0, false, Charset::Default, "Arial" },
          "W",
          kMarkerAlign,
          rgbColour(90, 0, 90),
          1,
          {},
          {} },
        { "clipped at a viewport edge",
          kSymbols19,
          "l",
          kMarkerAlign,
          rgbColour(0, 0, 0),
          1,
          DeviceRect { 17, 9, 93, 61 },
          {} },
        { "clipped away", kSymbols19, "l", kMarkerAlign, rgbColour(0, 0, 0), 1, DeviceRect { 40, 40, 40, 60 }, {} },
        { "a band, inside a clip", kSymbols19, "L", leftTop, rgbColour(255, 0, 0), 1, DeviceRect { 5, 5, 110, 75 },
          DeviceRect { 0, 30, 120, 50 } },
        { "ratio 2", kSymbols19, "l", kMarkerAlign, rgbColour(0, 0, 0), 2, {}, {} },
        { "ratio 2, odd size, grey",
          { 9, 9, 0, false, Charset::Symbol, "Wingdings" },
          "L",
          kMarkerAlign,
          rgbColour(128, 128, 128),
          2,
          {},
          {} },
        { "ratio 2, text",
          { 13, 0, 0, false, Charset::Default, "Arial" },
          "g",
          leftTop,
          rgbColour(0, 120, 255),
          2,
          {},
          {} },
        { "ratio 2, clip and band", kSymbols19, "u", kMarkerAlign, rgbColour(200, 100, 0), 2,
          DeviceRect { 13, 7, 101, 70 }, DeviceRect { 0, 21, 120, 40 } },
        { "translucent premultiplied image",
          kSymbols19,
          "l",
          kMarkerAlign,
          rgbColour(40, 90, 250),
          1,
          {},
          {},
          QImage::Format_ARGB32_Premultiplied },
    };
    const std::vector<DevicePoint> points = scatteredPoints();
    for (const ContextCase& c : cases) {
        const QImage blended = drawnThroughContext(c, points);
        GlyphPathOnly glyphs;
        const QImage drawn = drawnThroughContext(c, points);
        EXPECT_EQ(largestDifference(blended, drawn), 0) << c.what;
        if (!c.clip || c.clip->right > c.clip->left)
            EXPECT_NE(drawn, background(c.ratio, c.format)) << c.what << ": nothing drawn";
    }
}

void setFloat(void (*routine)(const float*), float value)
{
    routine(&value);
}

void setInt(void (*routine)(const int*), int value)
{
    routine(&value);
}

// A display of marker objects of several types, sizes and colours over a
// filled polygon, crowded, and clipped at a viewport's edge.
int recordMarkerDisplay()
{
    const int ws = 1;
    const float red = 0.9f, green = 0.5f, blue = 0.2f;
    const int colour = 7;
    eksetcolour(&ws, &colour, &red, &green, &blue);
    useTenThousandWindow();
    setInt(eksetfillstyle, 1);
    setInt(eksetfillcolour, 7);
    const int three = 3, edge = 0;
    const float px[] = { 500, 9500, 4000 }, py[] = { 500, 1500, 7000 };
    ekpolygon(&three, px, py, &edge);
    const int one = 1;
    setInt(eksetclipping, 1);
    const int transformation = 1;
    const float x0 = 0.1f, x1 = 0.6f, y0 = 0.1f, y1 = 0.5f;
    eksetviewport(&transformation, &x0, &x1, &y0, &y1);
    std::mt19937 random(3);
    std::uniform_real_distribution<float> across(-500, 10500), down(-500, 8000);
    const char types[] = { 76, 108, 110, 117 };
    int handle = 0;
    for (int i = 0; i < 400; ++i) {
        eksetmarkertype(&types[i % 4]);
        setFloat(eksetmarkersize, 0.01f + float(i % 5) * 0.007f);
        setInt(eksetmarkercolour, 1 + i % 7);
        const float x = across(random), y = down(random);
        handle = ekpolymarker(&one, &x, &y);
        if (i == 200) {
            const float x2[] = { x + 40, x + 90 }, y2[] = { y + 30, y };
            const int two = 2;
            ekpolymarker(&two, x2, y2);
        }
    }
    return handle;
}

// The kernel's screen passes draw markers through batches and bands;
// each must give the glyph path's pixels.
TEST(MarkerSprites, KernelPassesGiveTheGlyphPixels)
{
    const struct {
        const char* what;
        int ratio;
        bool changesOnly;
    } cases[] = {
        { "full pass in bands", 1, false },
        { "full pass in bands, ratio 2", 2, false },
        { "pass of changes only", 1, true },
        { "pass of changes only, ratio 2", 2, true },
    };
    const auto draw = [](int ratio, bool changesOnly) {
        ImageWorkstation view(240, 180, ratio);
        startKernelOn(view);
        view.paint();
        const int handle = recordMarkerDisplay();
        view.paint();
        if (changesOnly) {
            const float size = 0.05f;
            const int colour = 3;
            ekupdatemarker(&handle, &size, &colour);
            view.paint();
        }
        gks::SetWorkstation(nullptr);
        return view.image;
    };
    for (const auto& c : cases) {
        const QImage blended = draw(c.ratio, c.changesOnly);
        GlyphPathOnly glyphs;
        gks::DrawInBands(false);
        const QImage drawn = draw(c.ratio, c.changesOnly);
        gks::DrawInBands(true);
        EXPECT_EQ(largestDifference(blended, drawn), 0) << c.what;
    }
}

} // namespace
