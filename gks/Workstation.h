#pragma once

#include "platform/gdi/GdiObjects.h"

#include <functional>
#include <memory>

namespace platform::gdi {
class DeviceContext;
}

namespace gks {

// What the kernel needs of the window it displays in: the view of the shell.
// The kernel keeps a non-owning pointer to it, set by each drawing pass.
class Workstation {
public:
    virtual ~Workstation() = default;

    // Ask for a screen pass at the next paint, background included.
    virtual void invalidate() = 0;

    // Size of the client area in device pixels.
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;

    // A drawing context on the client area's framebuffer for immediate
    // drawing (pixel routines, rubber bands); what it draws reaches the screen
    // at the next paint, without a drawing pass. Destroy it after the call.
    virtual std::unique_ptr<platform::gdi::DeviceContext> clientContext() = 0;

    // Rubber bands. A drawing context on the framebuffer as it stands: no
    // drawing pass is run first (the cursors draw a band that is up again
    // after every pass), and nothing is shown until showChanged.
    virtual std::unique_ptr<platform::gdi::DeviceContext> bandContext();
    // Copies the rectangle of the framebuffer to the screen, without a pass.
    virtual void showChanged(const platform::gdi::DeviceRect&) { }
    // The cross-hair cursor's mouse shape over the view, or the ordinary one.
    virtual void showCrossCursor(bool on) { (void)on; }
    // Runs a private loop that passes on only mouse input over the view (to
    // the cursor framework) until `stillWaiting` says no more. A workstation
    // that has no input returns at once.
    virtual void waitForInput(const std::function<bool()>& stillWaiting) { (void)stillWaiting; }
};

} // namespace gks
