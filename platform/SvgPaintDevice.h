#pragma once

#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;

namespace platform {

// What an SVG picture holds: `size` units of drawing, shown as `resolution`
// units an inch, and the part of them the picture shows (`viewBox`; a page's
// margins lie before the drawing's origin).
struct SvgPicture {
    QSize size;
    QRectF viewBox;
    int resolution = 96;
    QString title;
};

// A drawing written as SVG by Qt's SVG generator. The generator writes no
// clip paths, so this device's paint engine first cuts each figure that
// crosses the painter's clip to it (a figure wholly inside goes through as
// it is): a segment's viewport clips in the SVG as on the screen and in a
// PDF. Text reaches the file as outlines, the same in every viewer.
class SvgPaintDevice : public QPaintDevice {
public:
    SvgPaintDevice(QIODevice& output, const SvgPicture& picture);
    ~SvgPaintDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Generator;
    class ClipCuttingEngine;
    std::unique_ptr<Generator> m_generator;
    std::unique_ptr<ClipCuttingEngine> m_engine;
};

} // namespace platform
