// A framebuffer made for a screen of device pixel ratio 2 holds each pixel
// of the device context as a 2 x 2 block. What is drawn on whole pixels (set
// pixels, fills and lines along the axes, hatches, rubber bands) must give
// the picture of ratio 1 with each pixel doubled each way, and every pixel
// must read back as at ratio 1. (Slanted edges, round line ends and text are
// drawn at the device's resolution: sharper, so not block for block.)
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/PixelMask.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

using namespace platform::gdi;

namespace {

// A ratio-2 framebuffer is 96 x 64 device pixels.
constexpr int kWidth = 48, kHeight = 32;
constexpr ColourRef kRed = rgbColour(255, 0, 0), kBlue = rgbColour(0, 0, 255), kGreen = rgbColour(0, 160, 0);

// The grey fill lies apart from every colour drawn here, so drawn pixels differ from it, and so do
// bands that invert it.
QImage framebuffer(int ratio)
{
    QImage image(QSize(kWidth, kHeight) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(128, 128, 128));
    return image;
}

void usePen(DeviceContext& dc, int style, int width, ColourRef colour)
{
    dc.selectPen(DeviceContext::createPen(style, width, colour));
}

void line(DeviceContext& dc, int x0, int y0, int x1, int y1)
{
    dc.moveTo(x0, y0);
    dc.lineTo(x1, y1);
}

// A filled rectangle behind the bands, so that their inversion shows.
void backdrop(DeviceContext& dc)
{
    // At 26 x 16 pixels, the backdrop lies inside the box band and is crossed by the slanted and
    // digitised bands.
    dc.selectBrush(DeviceContext::createSolidBrush(kBlue));
    dc.fillRect(DeviceRect { 4, 4, 30, 20 });
}

// With the Contrast raster op the white pen's figure is an inversion of what lies under it, so
// each band needs the backdrop to show.
void invertBand(DeviceContext& dc, std::initializer_list<DevicePoint> points)
{
    dc.setRasterOp(RasterOp::Contrast);
    dc.selectPen(DeviceContext::stockWhitePen());
    dc.polyline(std::vector<DevicePoint>(points));
}

// The name labels the test instance through the generator at the end of the instantiation and in
// failure messages through PrintTo.
struct Drawing {
    const char* name;
    std::function<void(DeviceContext&)> draw;
};

// Without this overload gtest would print a Drawing's raw bytes when it reports a failing
// parameter.
void PrintTo(const Drawing& drawing, std::ostream* out)
{
    *out << drawing.name;
}

// The device context is a local, so all its drawing ends before the caller compares the image.
QImage drawnAt(int ratio, const Drawing& drawing)
{
    QImage image = framebuffer(ratio);
    DeviceContext dc(image);
    drawing.draw(dc);
    return image;
}

class PixelRatio : public ::testing::TestWithParam<Drawing> { };

TEST_P(PixelRatio, EachPixelIsABlockOfTwoByTwo)
{
    // The same drawing is made on a fresh framebuffer at each ratio.
    const QImage single = drawnAt(1, GetParam());
    QImage twice = drawnAt(2, GetParam());
    ASSERT_EQ(twice.size(), QSize(2 * kWidth, 2 * kHeight));
    int wrong = 0;
    QPoint first;
    // Device pixel (x, y) must equal logical pixel (x / 2, y / 2), so device pixel (7, 4) is
    // compared with (3, 2). Only the first mismatch is recorded, because wrong++ == 0 holds just
    // once.
    for (int y = 0; y < twice.height(); ++y)
        for (int x = 0; x < twice.width(); ++x)
            if (twice.pixel(x, y) != single.pixel(x / 2, y / 2) && wrong++ == 0)
                first = QPoint(x, y);
    EXPECT_EQ(wrong, 0) << "first at device pixel " << first.x() << "," << first.y();

    // Reading back through a device context on the ratio-2 image must give logical sizes and,
    // pixel by pixel, the colours of the ratio-1 picture.
    DeviceContext reader(twice);
    EXPECT_EQ(reader.width(), kWidth);
    EXPECT_EQ(reader.height(), kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(reader.getPixel(x, y),
                      rgbColour(qRed(single.pixel(x, y)), qGreen(single.pixel(x, y)), qBlue(single.pixel(x, y))))
                << "pixel " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Drawings, PixelRatio,
    ::testing::Values(Drawing { "SetPixels",
                                [](DeviceContext& dc) {
                                    for (int i = 0; i < 8; ++i)
                                        dc.setPixel(5 * i, 3 * i, i % 2 ? kRed : kBlue);
                                    dc.setPixel(kWidth - 1, kHeight - 1, kRed);
                                } },
                      Drawing { "SolidFill", [](DeviceContext& dc) { backdrop(dc); } },
                      Drawing { "ThinLinesAlongTheAxes",
                                [](DeviceContext& dc) {
                                    usePen(dc, PenStyle::Solid, 1, kRed);
                                    line(dc, 2, 5, 40, 5);
                                    line(dc, 7, 2, 7, 28);
                                    line(dc, 40, 28, 12, 28);
                                } },
                      Drawing { "WideLinesAlongTheAxes", // their round ends beyond the image
                                [](DeviceContext& dc) {
                                    // A 3-wide pen with its ends beyond the image, so only the
                                    // straight body of the line lands on pixels.
                                    usePen(dc, PenStyle::Solid, 3, kRed);
                                    line(dc, -9, 6, 60, 6);
                                    line(dc, 30, -9, 30, 40);
                                } },
                      Drawing { "EdgedPolygon",
                                [](DeviceContext& dc) {
                                    usePen(dc, PenStyle::Solid, 1, kRed);
                                    dc.selectBrush(DeviceContext::createSolidBrush(kGreen));
                                    const DevicePoint box[] = { { 3, 3 }, { 20, 3 }, { 20, 17 }, { 3, 17 } };
                                    dc.polygon(box);
                                } },
                      Drawing {
                          "HatchesOverTheirBackground",
                          [](DeviceContext& dc) {
                              dc.setBackgroundColour(kGreen);
                              // Each next style fills a rectangle 8 to the right and 2 lower, so
                              // the fills overlap. Odd styles are drawn over an opaque green
                              // background and even ones over a transparent one.
                              for (int hatch = HatchStyle::Horizontal; hatch <= HatchStyle::DiagonalCross; ++hatch) {
                                  dc.setBackgroundMode(hatch % 2 ? BackgroundMode::Opaque
                                                                 : BackgroundMode::Transparent);
                                  dc.selectBrush(DeviceContext::createHatchBrush(hatch, kRed));
                                  dc.fillRect(DeviceRect { 8 * hatch, 2 * hatch, 8 * hatch + 11, 2 * hatch + 13 });
                              }
                          } },
                      Drawing { "ClippedLine",
                                [](DeviceContext& dc) {
                                    // The line crosses the whole image at y = 12, yet only its run
                                    // between x = 10 and x = 30 may show.
                                    dc.setClipRect(DeviceRect { 10, 0, 30, 20 });
                                    usePen(dc, PenStyle::Solid, 1, kRed);
                                    line(dc, 0, 12, 47, 12);
                                    dc.setPixel(5, 5, kRed); // outside the clip: refused
                                } },
                      Drawing { "BoxBand",
                                [](DeviceContext& dc) {
                                    backdrop(dc);
                                    // The box band, from (2, 2) to (40, 25), encloses the
                                    // backdrop, so its sides invert grey and its corners stay
                                    // apart from the blue.
                                    invertBand(dc, { { 2, 2 }, { 2, 25 }, { 40, 25 }, { 40, 2 }, { 2, 2 } });
                                } },
                      Drawing { "SlantedBand",
                                [](DeviceContext& dc) {
                                    backdrop(dc);
                                    // Unlike slanted polygon edges, the slanted band must still
                                    // land block for block, and its last segment crosses the first
                                    // two.
                                    invertBand(dc, { { 1, 1 }, { 45, 13 }, { 9, 30 }, { 33, 2 } });
                                } },
                      Drawing { "DigitisedBand",
                                [](DeviceContext& dc) {
                                    backdrop(dc);
                                    dc.setRasterOp(RasterOp::Contrast);
                                    dc.selectPen(DeviceContext::stockWhitePen());
                                    // One mask goes through all three calls, which meet at the
                                    // endpoints (20, 4) and (44, 27).
                                    PixelMask covered(dc.width(), dc.height());
                                    dc.invertUncovered({ 3, 28 }, { 20, 4 }, covered);
                                    dc.invertUncovered({ 20, 4 }, { 44, 27 }, covered);
                                    dc.invertUncovered({ 44, 27 }, { 3, 20 }, covered);
                                } },
                      Drawing { "WideLineInvertMode",
                                [](DeviceContext& dc) {
                                    // A 3-wide line drawn with Invert over the backdrop, its ends
                                    // beyond the image as in the wide-lines drawing.
                                    backdrop(dc);
                                    dc.setRasterOp(RasterOp::Invert);
                                    usePen(dc, PenStyle::Solid, 3, kRed);
                                    line(dc, -9, 12, 60, 12);
                                } }),
    [](const ::testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

// Text is drawn at the device's resolution, so not block for block, but it
// lands where it does at ratio 1: also after a hatch and an inverted figure
// (Qt 6.4 places the glyph runs drawn after a fill with a texture of
// another device pixel ratio at device coordinates).
TEST(PixelRatioText, LandsWhereItDoesAtRatioOne)
{
    // Figures are drawn at x from 130 on, so only the text can put ink in this area.
    const QRect textArea(0, 0, 120, 100); // figures go to the right of it
    // Indexed by the ratio itself, so element 0 goes unused.
    QRect ink[3];
    for (int ratio : { 1, 2 }) {
        QImage image(QSize(200, 100) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            DeviceContext dc(image);
            usePen(dc, PenStyle::Solid, 1, kRed);
            // The hatched polygon and the inverted line come before the text, so the text is drawn
            // after a textured fill and an inversion.
            dc.selectBrush(DeviceContext::createHatchBrush(HatchStyle::Cross, kBlue));
            const DevicePoint box[] = { { 130, 10 }, { 190, 10 }, { 190, 60 }, { 130, 60 } };
            dc.polygon(box);
            dc.setRasterOp(RasterOp::Invert);
            usePen(dc, PenStyle::Solid, 3, kRed);
            line(dc, 130, 80, 190, 80);
            // The raster op goes back to CopyPen, so the text is not drawn in Invert mode like the
            // line before it.
            dc.setRasterOp(RasterOp::CopyPen);
            dc.selectFont(DeviceContext::createFont(LogicalFont { 24, 0, 0, false, Charset::Default, "Arial" }));
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.setTextAlign(TextAlign::Left | TextAlign::Baseline);
            dc.textOut(20, 60, "Scale");
        }
        // The area is scanned in device pixels, so ink[2] is a box in ratio-2 coordinates.
        for (int y = 0; y < textArea.height() * ratio; ++y)
            for (int x = 0; x < textArea.width() * ratio; ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    ink[ratio] |= QRect(x, y, 1, 1);
    }
    ASSERT_FALSE(ink[1].isEmpty());
    // Logical pixel p covers device pixels 2p and 2p + 1, so a box from 20 to 57 at ratio 1 should
    // span 40 to 115 at ratio 2. The tolerance of 3 allows for glyphs drawn at twice the
    // resolution.
    EXPECT_NEAR(ink[2].left(), 2 * ink[1].left(), 3);
    EXPECT_NEAR(ink[2].top(), 2 * ink[1].top(), 3);
    EXPECT_NEAR(ink[2].right(), 2 * ink[1].right() + 1, 3);
    EXPECT_NEAR(ink[2].bottom(), 2 * ink[1].bottom() + 1, 3);
}

} // namespace
