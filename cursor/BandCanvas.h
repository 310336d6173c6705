#pragma once

#include "platform/gdi/GdiObjects.h"

#include <functional>

namespace platform::gdi {
class DeviceContext;
}

namespace cursor {

// The drawing context of the rubber-band cursors: the view's framebuffer,
// reached afresh for every drawing through the workstation, so that a
// drawing pass or a resize in between never finds it held. Each drawing
// shows only the rectangle it changed.
class BandCanvas {
public:
    // Runs `draw` on the framebuffer as it stands (no drawing pass first),
    // then has the rectangle `changed` copied to the screen. Does nothing
    // while there is no view or no framebuffer yet.
    void paint(const platform::gdi::DeviceRect& changed,
               const std::function<void(platform::gdi::DeviceContext&)>& draw);
};

// The rectangle that holds the points, widened by the pixel a line may
// reach beyond its ends.
platform::gdi::DeviceRect boundsAround(const platform::gdi::DevicePoint* points, std::size_t count);

} // namespace cursor
