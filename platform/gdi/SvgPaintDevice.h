#pragma once

#include "platform/gdi/SvgStream.h"

#include <QPaintDevice>

#include <memory>

class QIODevice;

namespace platform {

// A drawing written as SVG as it is drawn (platform/SvgStream). SVG viewers
// differ in their clip paths, so this device's paint engine cuts each figure
// that crosses the painter's clip to it (a figure wholly inside goes through
// as it is): a segment's viewport clips in the SVG as on the screen and in a
// PDF. Text reaches the file as outlines, the same in every viewer; a run of
// copies of one outline (markers) as one definition and a <use> for each.
// The picture is complete when the painter on the device ends.
class SvgPaintDevice : public QPaintDevice {
public:
    SvgPaintDevice(QIODevice& output, const SvgPicture& picture);
    ~SvgPaintDevice() override;

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    SvgPicture m_picture;
    std::unique_ptr<Engine> m_engine;
};

} // namespace platform
