/*
 * Drives the straight-line rubber band. The press sets both ends to the pointer; each move erases
 * the inverted line, moves the second end and redraws it; the release erases it and delivers both
 * ends through Complete.
 */
#include "cursor/gksLineCursor.h"

#include "cursor/BandCanvas.h"

using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;

namespace cursor {

void gksLineCursor::LButtonDown(BandCanvas* dc, int x, int y)
{
    if (active)
        Draw(dc);
    points.assign(2, DevicePoint { x, y });
    active = 1;
    Draw(dc);
}

void gksLineCursor::MouseMove(BandCanvas* dc, int x, int y)
{
    if (!active)
        return;
    Draw(dc);
    points[1] = DevicePoint { x, y };
    Draw(dc);
}

void gksLineCursor::LButtonUp(BandCanvas* dc, int, int)
{
    if (!active)
        return;
    Draw(dc);
    active = 0;
    // This is the last step because Complete may end this cursor.
    Complete();
}

void gksLineCursor::Draw(BandCanvas* dc)
{
    if (!dc)
        return;
    const DevicePoint ends[2] = { points[0], points[1] };
    dc->paint(boundsAround(ends, 2),
              [&](DeviceContext& context) { DrawInverted(context, [&](DeviceContext& c) { c.polyline(ends); }); });
}

} // namespace cursor
