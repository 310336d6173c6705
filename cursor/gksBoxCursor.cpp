/*
 * Drives the box rubber band. A press puts both corners at the pointer; each move erases the
 * outline, shifts the second corner and redraws it; the release erases it and delivers both
 * corners. Draw inverts pixels, so a second identical Draw erases.
 */
#include "cursor/gksBoxCursor.h"

#include "cursor/BandCanvas.h"

using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;

namespace cursor {

void gksBoxCursor::LButtonDown(BandCanvas* dc, int x, int y)
{
    // A press while dragging (the release went elsewhere) starts afresh
    // without leaving the old figure behind.
    if (active)
        Draw(dc);
    points.assign(2, DevicePoint { x, y });
    active = 1;
    Draw(dc);
}

void gksBoxCursor::MouseMove(BandCanvas* dc, int x, int y)
{
    if (!active)
        return;
    Draw(dc);
    points[1] = DevicePoint { x, y };
    Draw(dc);
}

void gksBoxCursor::LButtonUp(BandCanvas* dc, int, int)
{
    if (!active)
        return;
    Draw(dc);
    active = 0;
    Complete();
}

void gksBoxCursor::Draw(BandCanvas* dc)
{
    if (!dc)
        return;
    const DevicePoint p0 = points[0], p1 = points[1];
    // The fifth point repeats the first so that the polyline closes the rectangle.
    const DevicePoint outline[5] = { p0, { p0.x, p1.y }, p1, { p1.x, p0.y }, p0 };
    dc->paint(boundsAround(outline, 5),
              [&](DeviceContext& context) { DrawInverted(context, [&](DeviceContext& c) { c.polyline(outline); }); });
}

} // namespace cursor
