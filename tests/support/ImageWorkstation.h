#pragma once

#include "ekapi.h"
#include "gks/DisplayPasses.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"
#include "platform/DeviceContext.h"

#include <QImage>

#include <memory>

// The view as the kernel and the cursors see it, with an image for its
// framebuffer and no window: the in-process tests probe its pixels, the
// benchmarks time its passes. Immediate drawing and rubber bands go straight
// into the image, as into the real view's framebuffer.
class ImageWorkstation : public gks::Workstation {
public:
    ImageWorkstation(int width, int height)
        : image(width, height, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
    }

    void invalidate() override { ++invalidations; }
    int clientWidth() const override { return image.width(); }
    int clientHeight() const override { return image.height(); }
    std::unique_ptr<platform::gdi::DeviceContext> clientContext() override
    {
        return std::make_unique<platform::gdi::DeviceContext>(image);
    }

    // One screen pass, as the view's paint runs it.
    void paint()
    {
        platform::gdi::DeviceContext dc(image);
        gks::DrawDisplay(dc, *this, false);
    }

    QRgb pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    QImage image;
    int invalidations = 0;
};

// The kernel as the shell's start-up leaves it: program-start state, drawing
// into `view`.
inline void startKernelOn(ImageWorkstation& view)
{
    gks::RestartGraphicsState();
    gks::SetWorkstation(&view);
    gks::ResetGraphicsDefaults();
}

// The world most tests and benchmarks draw in: kWorldWidth x kWorldHeight
// units over the whole normalised space (a viewport 1 wide, 0.75 high). On a
// 640 x 480 view one pixel is 15.625 units.
constexpr float kWorldWidth = 10000;
constexpr float kWorldHeight = 7500;

inline void useTenThousandWindow()
{
    const int transformation = 1;
    const float zero = 0, one = 1, aspect = 0.75f, width = kWorldWidth, height = kWorldHeight;
    eksetviewport(&transformation, &zero, &one, &zero, &aspect);
    eksetwindow(&transformation, &zero, &width, &zero, &height);
}
