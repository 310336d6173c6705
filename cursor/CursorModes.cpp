#include "cursor/CursorModes.h"

#include "cursor/CurrentCursor.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"

namespace cursor {

namespace {

// A band left on the screen by a cursor that no longer exists could never be
// erased: it goes with its cursor.
void EraseBandOf(CursorState& s)
{
    BandCanvas* dc = s.cursorDC.get();
    WithBandCursorOfMode(s, [dc](auto& band) {
        if (band->active)
            band->Draw(dc);
    });
}

void DestroyCurrentCursor(CursorState& s)
{
    WithCursorOfMode(s, [](auto& cursor) { cursor.reset(); });
    // The cross hair's mouse shape goes with it.
    if (s.cursorMode == CrossHairMode)
        if (gks::Workstation* view = gks::State().workstation)
            view->showCrossCursor(false);
}

void CreateCursor(CursorState& s, const float* parameters, int value, int notify)
{
    const int mode = s.cursorMode;
    WithCursorOfMode(s, [&]<typename Kind>(std::unique_ptr<Kind>& cursor) {
        cursor = std::make_unique<Kind>(mode, parameters, value, notify);
    });
}

} // namespace

void SetCursorMode(int mode, const float* parameters, int value, int notify)
{
    CursorState& s = State();
    s.cursorDone = 0;
    EraseBandOf(s);
    DestroyCurrentCursor(s);
    s.cursorDC.reset();
    s.cursorMode = CursorModeOf(mode);
    ++s.cursorSerial;
    CreateCursor(s, parameters, value, notify);
    if (DrawsBand(s.cursorMode))
        s.cursorDC = std::make_unique<BandCanvas>();
}

void StoreLocatorResult(int count, std::vector<float> xs, std::vector<float> ys, float radius)
{
    CursorState& s = State();
    SetCursorMode(NoCursor, nullptr, 0, 1);
    s.resultCount = count;
    s.resultX = std::move(xs);
    s.resultY = std::move(ys);
    s.resultRadius = radius;
    s.cursorDone = 1;
}

} // namespace cursor
