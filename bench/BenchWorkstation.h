#pragma once

#include "gks/DisplayPasses.h"
#include "gks/Workstation.h"
#include "platform/DeviceContext.h"

#include <QImage>

#include <memory>

// The view as the benchmarks see it: a full-HD framebuffer, a device context
// on it for each drawing (as the real view hands one out), and a drawing pass
// on demand.
class FramebufferWorkstation : public gks::Workstation {
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;

    void invalidate() override {}
    int clientWidth() const override { return image.width(); }
    int clientHeight() const override { return image.height(); }
    std::unique_ptr<DeviceContext> clientContext() override { return std::make_unique<DeviceContext>(image); }

    void paint()
    {
        DeviceContext dc(image);
        gks::DrawDisplay(dc, *this, false);
    }

    QImage image{kWidth, kHeight, QImage::Format_RGB32};
};
