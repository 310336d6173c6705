// Flipping a band's pixels in the framebuffer: a closed box as its four
// sides, one line as it steps, any other figure through a mask of the
// pixels it has flipped, so that strokes that meet or cross flip their
// shared pixels once.
#include "platform/gdi/PixelInversion.h"

#include "platform/gdi/PixelLine.h"

#include <QImage>

#include <algorithm>
#include <climits>

namespace platform::gdi {

namespace {

// The rectangle of `area` that the lines through `points` can reach: a
// one-pixel line stays within the box of its two ends. Worked out in ints,
// without the sizes of boxes that may span the whole int range.
QRect reachWithin(std::span<const DevicePoint> points, const QRect& area)
{
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (const DevicePoint& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return QRect(QPoint(std::max(left, area.left()), std::max(top, area.top())),
                 QPoint(std::min(right, area.right()), std::min(bottom, area.bottom())));
}

} // namespace

// Flips the pixels fromX..toX of the rows fromY..toY, each as the block of
// its device pixels: a band is one pixel wide at any ratio.
inline void PixelInversion::flipPixels(int fromX, int toX, int fromY, int toY)
{
    // In locals, which the pixels written cannot alias: the members would be
    // read again after every pixel.
    uchar* const pixels = m_pixels;
    const qsizetype bytesPerLine = m_bytesPerLine;
    const QRgb flipBits = m_flipBits;
    const int left = fromX * m_ratio, end = (toX + 1) * m_ratio;
    for (int deviceY = fromY * m_ratio, endY = (toY + 1) * m_ratio; deviceY < endY; ++deviceY) {
        QRgb* row = reinterpret_cast<QRgb*>(pixels + deviceY * bytesPerLine);
        for (int deviceX = left; deviceX < end; ++deviceX)
            row[deviceX] ^= flipBits;
    }
}

// One pixel of a band: the hot path of a band's move, at ratio 1 one device
// pixel. Both are inline, as every pixel of a band passes through them.
inline void PixelInversion::flipPixel(int x, int y)
{
    if (m_ratio == 1)
        reinterpret_cast<QRgb*>(m_pixels + y * m_bytesPerLine)[x] ^= m_flipBits;
    else
        flipPixels(x, x, y, y);
}

PixelInversion::PixelInversion(QImage& image, int ratio)
    : m_image(image)
    , m_ratio(ratio)
{
}

bool PixelInversion::canFlip() const
{
    return m_image.format() == QImage::Format_RGB32 || m_image.format() == QImage::Format_ARGB32;
}

QRgb PixelInversion::flipBitsOf(RasterOp op)
{
    return op == RasterOp::Contrast ? 0x00C0C0C0u : 0x00FFFFFFu;
}

void PixelInversion::invertPolyline(std::span<const DevicePoint> points, RasterOp op, const QRect& area)
{
    begin(op, area);
    if (invertedAsFrame(points))
        return;
    if (points.size() == 2) {
        // One line steps onto each of its pixels once.
        forEachLinePixel(points[0], points[1], m_area, [this](int x, int y) { flipPixel(x, y); });
        return;
    }
    invertStrokes(points);
}

void PixelInversion::invertUncovered(DevicePoint from, DevicePoint to, PixelMask& covered, RasterOp op,
                                     const QRect& area)
{
    begin(op, area);
    forEachLinePixel(from, to, m_area, [&](int x, int y) {
        if (covered.add(x, y))
            flipPixel(x, y);
    });
}

void PixelInversion::begin(RasterOp op, const QRect& area)
{
    m_pixels = m_image.bits();
    m_bytesPerLine = m_image.bytesPerLine();
    m_flipBits = flipBitsOf(op);
    m_area = area;
}

// A closed axis-parallel rectangle (a box band) whose sides meet only at its
// four corners: each side is inverted once, corners with the rows, without
// a mask. False for any other figure.
bool PixelInversion::invertedAsFrame(std::span<const DevicePoint> p)
{
    if (p.size() != 5 || p[4] != p[0])
        return false;
    const bool sidesVerticalFirst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    const bool sidesHorizontalFirst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    if (!sidesVerticalFirst && !sidesHorizontalFirst)
        return false;
    const int left = std::min(p[0].x, p[2].x), right = std::max(p[0].x, p[2].x);
    const int top = std::min(p[0].y, p[2].y), bottom = std::max(p[0].y, p[2].y);
    if (left == right || top == bottom)
        return false; // sides on top of each other
    invertRow(top, left, right);
    invertRow(bottom, left, right);
    invertColumn(left, top + 1, bottom - 1);
    invertColumn(right, top + 1, bottom - 1);
    return true;
}

// Each pixel of the lines through `points` is flipped once, where strokes
// meet or cross as well. The mask covers only what the lines can reach, so
// a small band costs little room whatever the size of the view.
void PixelInversion::invertStrokes(std::span<const DevicePoint> points)
{
    const QRect reach = reachWithin(points, m_area);
    if (reach.isEmpty())
        return;
    m_strokes.reset(reach.width(), reach.height());
    const int left = reach.left(), top = reach.top();
    for (std::size_t i = 1; i < points.size(); ++i)
        forEachLinePixel(points[i - 1], points[i], reach, [&](int x, int y) {
            if (m_strokes.add(x - left, y - top))
                flipPixel(x, y);
        });
}

void PixelInversion::invertRow(int y, int fromX, int toX)
{
    if (y < m_area.top() || y > m_area.bottom())
        return;
    const int first = std::max(fromX, m_area.left()), last = std::min(toX, m_area.right());
    if (first <= last)
        flipPixels(first, last, y, y);
}

void PixelInversion::invertColumn(int x, int fromY, int toY)
{
    if (x < m_area.left() || x > m_area.right())
        return;
    const int first = std::max(fromY, m_area.top()), last = std::min(toY, m_area.bottom());
    if (first <= last)
        flipPixels(x, x, first, last);
}

} // namespace platform::gdi
