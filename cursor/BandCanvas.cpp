/*
 * Draws the rubber-band cursors directly on the current workstation's framebuffer and copies only
 * the changed rectangle to the screen; boundsAround computes that rectangle from the drawn points.
 */
#include "cursor/BandCanvas.h"

#include "gks/GraphicsState.h"
#include "gks/Workstation.h"
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <climits>

using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;
using platform::gdi::DeviceRect;

namespace cursor {

void BandCanvas::paint(const DeviceRect& changed, const std::function<void(DeviceContext&)>& draw)
{
    gks::Workstation* view = gks::State().workstation;
    if (!view)
        return;
    std::unique_ptr<DeviceContext> dc = view->bandContext();
    if (!dc)
        return;
    draw(*dc);
    // The context is released before showChanged copies the rectangle, so the framebuffer is no
    // longer held while the copy is made.
    dc.reset();
    view->showChanged(changed);
}

DeviceRect boundsAround(const DevicePoint* points, std::size_t count)
{
    if (count == 0)
        return {};
    // For the points (3,4) and (10,2) this gives {3,2,10,4}, which is widened below to {2,1,12,6}.
    DeviceRect r { points[0].x, points[0].y, points[0].x, points[0].y };
    for (std::size_t i = 1; i < count; ++i) {
        r.left = std::min(r.left, points[i].x);
        r.top = std::min(r.top, points[i].y);
        r.right = std::max(r.right, points[i].x);
        r.bottom = std::max(r.bottom, points[i].y);
    }
    // Widened without overflow at the ends of the int range.
    const auto widened = [](int v, int by) { return int(std::clamp<long long>((long long)v + by, INT_MIN, INT_MAX)); };
    return DeviceRect { widened(r.left, -1), widened(r.top, -1), widened(r.right, 2), widened(r.bottom, 2) };
}

} // namespace cursor
