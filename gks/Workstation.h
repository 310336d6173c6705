#pragma once

#include <memory>

class DeviceContext;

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
    virtual std::unique_ptr<DeviceContext> clientContext() = 0;
};

} // namespace gks
