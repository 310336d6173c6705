#pragma once

#include "api/ekapi.h"
#include "gks/DisplayPasses.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"
#include "platform/gdi/DeviceContext.h"

#include <QImage>

#include <memory>

// The view as the kernel and the cursors see it, with an image for its
// framebuffer and no window: the in-process tests probe its pixels, the
// benchmarks time its passes. Immediate drawing and rubber bands go straight
// into the image, as into the real view's framebuffer.
class ImageWorkstation : public gks::Workstation {
public:
    // `ratio` device pixels each way a pixel, as on a HiDPI screen.
    ImageWorkstation(int width, int height, int ratio = 1)
        : image(width * ratio, height * ratio, QImage::Format_RGB32)
    {
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
    }

    void invalidate() override { ++invalidations; }
    int clientWidth() const override { return image.width() / int(image.devicePixelRatio()); }
    int clientHeight() const override { return image.height() / int(image.devicePixelRatio()); }
    std::unique_ptr<platform::gdi::DeviceContext> clientContext() override
    {
        framebufferKept = false;
        return std::make_unique<platform::gdi::DeviceContext>(image);
    }
    // A band drawn as the view draws it, which leaves the last pass intact.
    std::unique_ptr<platform::gdi::DeviceContext> bandContext() override
    {
        return std::make_unique<platform::gdi::DeviceContext>(image);
    }

    // One screen pass, as the view's paint runs it: of the changes only,
    // where they are all there is to draw.
    void paint()
    {
        const bool changesOnly = gks::ChangesOnlyDue(*this, framebufferKept);
        if (changesOnly)
            takeOffBand();
        {
            platform::gdi::DeviceContext dc(image);
            if (changesOnly)
                gks::DrawChanges(dc, *this);
            else
                gks::DrawDisplay(dc, *this, false);
        }
        framebufferKept = true;
    }
    // A full pass, whatever changed.
    void paintWhole()
    {
        framebufferKept = false;
        paint();
    }

    QRgb pixel(int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }

    QImage image;
    int invalidations = 0;
    // What the view's framebufferKept tells: cleared by the pixel routines'
    // context, and where a test draws into the image itself.
    bool framebufferKept = false;

protected:
    // Before a pass of changes only: the view draws a band that is up once
    // more, to take it off.
    virtual void takeOffBand() { }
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
