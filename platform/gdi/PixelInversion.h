#pragma once

// Rubber bands are one-pixel lines drawn in invert mode on the framebuffer,
// drawn and erased at every mouse move. Painted through QPainter they would
// cost the area they span; here the image's pixels are flipped directly, at
// a cost that follows the length of the lines. Each pixel of a figure flips
// once, where its strokes meet or cross as well, so that inverting the same
// figure again leaves the image as it was.

#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/PixelMask.h"

#include <QRect>
#include <QRgb>

#include <span>

class QImage;

namespace platform::gdi {

class PixelInversion {
public:
    // Flips the pixels of `image`, each as the `ratio` by `ratio` block of
    // device pixels that stands for it (a framebuffer made for a HiDPI
    // screen). Coordinates are in those pixels.
    PixelInversion(QImage& image, int ratio);

    // Whether the image's pixels can be flipped here: 32-bit RGB only.
    bool canFlip() const;

    // The bits of a pixel that the raster operation flips.
    static QRgb flipBitsOf(RasterOp op);

    // Flips the pixels of the lines through `points` that lie in `area` (the
    // device and the clip), each once: what drawing the figure as one
    // polyline with a one-pixel pen in that raster operation shows.
    void invertPolyline(std::span<const DevicePoint> points, RasterOp op, const QRect& area);

    // Flips the pixels of the line from `from` to `to` in `area` that
    // `covered` does not hold yet, and adds them to it.
    void invertUncovered(DevicePoint from, DevicePoint to, PixelMask& covered, RasterOp op, const QRect& area);

private:
    void begin(RasterOp op, const QRect& area);
    bool invertedAsFrame(std::span<const DevicePoint> points);
    void invertStrokes(std::span<const DevicePoint> points);
    void invertRow(int y, int fromX, int toX);
    void invertColumn(int x, int fromY, int toY);
    void flipPixels(int fromX, int toX, int fromY, int toY);
    void flipPixel(int x, int y);

    QImage& m_image;
    const int m_ratio;

    // The figure being inverted: where the image's rows lie, which bits
    // flip, and the area the pixels may be flipped in.
    uchar* m_pixels = nullptr;
    qsizetype m_bytesPerLine = 0;
    QRgb m_flipBits = 0x00FFFFFFu;
    QRect m_area;

    // The pixels of the figure flipped so far, over the rectangle its lines
    // can reach; kept between figures, so that its room is reused.
    PixelMask m_strokes;
};

} // namespace platform::gdi
