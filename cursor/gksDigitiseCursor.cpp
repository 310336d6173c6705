/*
 * Drives the digitised polyline. A press starts the point list and an empty coverage mask sized to
 * the framebuffer. Each move appends a point and inverts only the new segment's uncovered pixels.
 * The release erases the whole polyline with one full inverted draw before delivering the points.
 * ShowAgain rebuilds the mask after a redraw.
 */
#include "cursor/gksDigitiseCursor.h"

#include "cursor/BandCanvas.h"

using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;
using platform::gdi::DeviceRect;
using platform::gdi::PixelMask;

namespace cursor {

void gksDigitiseCursor::LButtonDown(BandCanvas* dc, int x, int y)
{
    if (active)
        Draw(dc);
    points.assign(1, DevicePoint { x, y });
    active = 1;
    covered = PixelMask();
    // One point draws nothing; the mask takes the framebuffer's size.
    if (dc)
        dc->paint(DeviceRect {}, [&](DeviceContext& c) { covered.reset(c.width(), c.height()); });
}

void gksDigitiseCursor::MouseMove(BandCanvas* dc, int x, int y)
{
    if (!active)
        return;
    const DevicePoint last = points.back();
    points.push_back(DevicePoint { x, y });
    AddSegment(dc, last, points.back());
}

void gksDigitiseCursor::LButtonUp(BandCanvas* dc, int, int)
{
    if (!active)
        return;
    Draw(dc);
    active = 0;
    // The mask is dropped before Complete, since Complete may destroy this cursor and nothing of
    // it may be touched afterwards.
    covered = PixelMask();
    Complete();
}

void gksDigitiseCursor::AddSegment(BandCanvas* dc, DevicePoint from, DevicePoint to)
{
    if (!dc)
        return;
    const DevicePoint ends[2] = { from, to };
    dc->paint(boundsAround(ends, 2), [&](DeviceContext& context) {
        DrawInverted(context, [&](DeviceContext& c) { c.invertUncovered(from, to, covered); });
    });
}

void gksDigitiseCursor::Draw(BandCanvas* dc)
{
    if (!dc)
        return;
    dc->paint(boundsAround(points.data(), points.size()),
              [&](DeviceContext& context) { DrawInverted(context, [&](DeviceContext& c) { c.polyline(points); }); });
}

void gksDigitiseCursor::ShowAgain(BandCanvas* dc)
{
    if (!dc)
        return;
    dc->paint(boundsAround(points.data(), points.size()), [&](DeviceContext& context) {
        // The redrawn framebuffer carries no band, so the mask is made afresh at the current size
        // and refilled as each segment is inverted again.
        covered.reset(context.width(), context.height());
        DrawInverted(context, [&](DeviceContext& c) {
            for (std::size_t i = 1; i < points.size(); ++i)
                c.invertUncovered(points[i - 1], points[i], covered);
        });
    });
}

} // namespace cursor
