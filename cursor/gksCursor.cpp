#include "cursor/gksCursor.h"

#include "cursor/CursorHost.h"
#include "cursor/CursorModes.h"
#include "cursor/CursorState.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"

using platform::gdi::DevicePoint;

namespace cursor {

namespace {

// Cursors are never stored in a segment; their type code plays no part.
constexpr int kCursorTypeCode = -1;

void ShowCrossCursor()
{
    if (gks::Workstation* view = gks::State().workstation)
        view->showCrossCursor(true);
}

} // namespace

gksCursor::gksCursor(int mode, const float*, int value_, int notify_)
    : gksObject(kCursorTypeCode)
    , kind(mode)
    , value(value_)
    , notify(notify_)
{
    // A new cursor wants the mouse, even if the program had declared itself busy.
    ClearBusyFlag();
}

void gksCursor::LButtonDown(BandCanvas*, int, int)
{
    points.clear();
    ShowCrossCursor();
}

void gksCursor::MouseMove(BandCanvas*, int, int)
{
    ShowCrossCursor();
}

void gksCursor::LButtonUp(BandCanvas*, int x, int y)
{
    points.push_back(DevicePoint { x, y });
    Complete();
}

void gksCursor::Complete()
{
    const int n = int(points.size());
    std::vector<float> xs(points.size()), ys(points.size());
    const gks::Transformation& mapping = gks::State().mapping;
    for (int i = 0; i < n; ++i) {
        xs[std::size_t(i)] = mapping.deviceToWorldX(points[std::size_t(i)].x);
        ys[std::size_t(i)] = mapping.deviceToWorldY(points[std::size_t(i)].y);
    }
    if (notify != 1) {
        StoreLocatorResult(n, std::move(xs), std::move(ys), radius); // ends this cursor
        return;
    }
    // EKCURSOR may switch modes and so destroy this cursor while it runs, and
    // may still write its arguments afterwards: it gets copies, and what it
    // leaves in them goes back into the cursor only if the cursor still exists.
    int kindArgument = kind;
    float radiusArgument = radius;
    int valueArgument = value;
    const std::uint64_t self = State().cursorSerial;
    CallUserCursorRoutine(&kindArgument, n, xs.data(), ys.data(), &radiusArgument, &valueArgument);
    if (State().cursorSerial != self)
        return;
    kind = kindArgument;
    radius = radiusArgument;
    value = valueArgument;
}

} // namespace cursor
