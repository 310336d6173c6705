// The bands' pixel inversion on its own: one engine inverts figure after
// figure, as a band drawn again and again does, and each must flip exactly
// the pixels of its lines, once each, whatever the figure before it left in
// the engine's mask.
#include "platform/gdi/PixelInversion.h"
#include "platform/gdi/PixelLine.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <utility>
#include <vector>

using platform::gdi::DevicePoint;
using platform::gdi::forEachLinePixel;
using platform::gdi::PixelInversion;
using platform::gdi::RasterOp;

namespace {

// Both sizes are in device-context pixels, and the loops below take them times the ratio to get
// image pixels.
constexpr int kWidth = 100, kHeight = 70;

// The pixels of the lines through `points` in `area`, each once.
std::set<std::pair<int, int>> linePixels(const std::vector<DevicePoint>& points, const QRect& area)
{
    // A set, so that a pixel reached by two segments is expected once: the vertex two neighbours
    // share, the point where lines cross, or every pixel of a line drawn back over itself.
    std::set<std::pair<int, int>> pixels;
    // Each pair of neighbouring points is one segment, so n points give n - 1 segments and a lone
    // point gives none.
    for (std::size_t i = 1; i < points.size(); ++i)
        forEachLinePixel(points[i - 1], points[i], area, [&](int x, int y) { pixels.insert({ x, y }); });
    return pixels;
}

TEST(PixelInversion, FlipsEachPixelOfEveryFigureOnce)
{
    const QRect view(0, 0, kWidth, kHeight);
    const struct {
        const char* figure;
        std::vector<DevicePoint> points;
        QRect area;
    } cases[] = {
        { "closed box", { { 10, 10 }, { 10, 50 }, { 80, 50 }, { 80, 10 }, { 10, 10 } }, view },
        { "crossing polyline", { { 5, 5 }, { 90, 60 }, { 5, 60 }, { 90, 5 } }, view },
        { "one line", { { 0, 0 }, { 99, 69 } }, view },
        { "doubling back", { { 40, 0 }, { 40, 69 }, { 40, 0 }, { 40, 69 }, { 40, 0 } }, view },
        { "clipped", { { 5, 5 }, { 90, 60 }, { 5, 60 }, { 90, 5 } }, QRect(20, 15, 40, 30) },
        { "reaching far beyond", { { INT_MIN, 35 }, { INT_MAX, 36 }, { 50, INT_MIN }, { 50, INT_MAX } }, view },
    };
    for (const int ratio : { 1, 2 }) {
        QImage image(kWidth * ratio, kHeight * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        // One engine serves every case at a ratio, so each figure is inverted over whatever mask
        // the figure before it left.
        PixelInversion inversion(image, ratio);
        ASSERT_TRUE(inversion.canFlip());
        for (const auto& c : cases) {
            // Each case repaints the image with a colour that varies from pixel to pixel, so a
            // pixel flipped twice, or not at all, shows against the copy.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb(x, y, (x * y) & 0xFF));
            const QImage original = image.copy();
            const std::set<std::pair<int, int>> expected = linePixels(c.points, c.area);
            ASSERT_FALSE(expected.empty()) << c.figure;

            inversion.invertPolyline(c.points, RasterOp::Invert, c.area);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const bool flipped = expected.count({ x / ratio, y / ratio }) != 0;
                    // XOR with 0x00FFFFFF inverts red, green and blue and keeps the top byte, so
                    // 0xFF0A0B0C becomes 0xFFF5F4F3.
                    const QRgb want = flipped ? original.pixel(x, y) ^ 0x00FFFFFFu : original.pixel(x, y);
                    ASSERT_EQ(image.pixel(x, y), want) << c.figure << " at ratio " << ratio << ", " << x << "," << y;
                }
            // A second inversion must undo the first exactly, which also checks that the mask left
            // by the first run does not change what the second run flips.
            inversion.invertPolyline(c.points, RasterOp::Invert, c.area);
            EXPECT_EQ(image, original) << c.figure << " at ratio " << ratio;
        }
    }
}

} // namespace
