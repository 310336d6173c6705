#include "cursor/CursorRouting.h"

#include "cursor/CurrentCursor.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"

#include <algorithm>

// Each routine calls one member of the current cursor and then returns at
// once: the member may have ended the cursor.
namespace cursor {

namespace {

// The points a cursor delivers lie in the view. A drag that leaves the
// window goes on, and its moves and release count at the nearest edge of the
// view; so does a script's line beyond it.
void ClampToView(int& x, int& y)
{
    const gks::Workstation* view = gks::State().workstation;
    if (!view)
        return;
    x = std::clamp(x, 0, std::max(view->clientWidth() - 1, 0));
    y = std::clamp(y, 0, std::max(view->clientHeight() - 1, 0));
}

} // namespace

void CursorLButtonDown(int x, int y)
{
    ClampToView(x, y);
    CursorState& s = State();
    BandCanvas* dc = s.cursorDC.get();
    WithCursorOfMode(s, [&](auto& cursor) { cursor->LButtonDown(dc, x, y); });
}

void CursorLButtonUp(int x, int y)
{
    ClampToView(x, y);
    CursorState& s = State();
    BandCanvas* dc = s.cursorDC.get();
    // The fixed-size box has no release of its own: it releases as the box
    // it derives from does.
    WithCursorOfMode(s, [&](auto& cursor) { cursor->LButtonUp(dc, x, y); });
}

void CursorMouseMove(int x, int y)
{
    ClampToView(x, y);
    CursorState& s = State();
    BandCanvas* dc = s.cursorDC.get();
    WithCursorOfMode(s, [&](auto& cursor) { cursor->MouseMove(dc, x, y); });
}

void CursorRedrawBand()
{
    CursorState& s = State();
    BandCanvas* dc = s.cursorDC.get();
    WithBandCursorOfMode(s, [dc]<typename Kind>(std::unique_ptr<Kind>& band) {
        if (!band->active)
            return;
        // The digitised polyline keeps a mask of its pixels, which must be
        // built again for the framebuffer the pass left.
        if constexpr (std::is_same_v<Kind, gksDigitiseCursor>)
            band->ShowAgain(dc);
        else
            band->Draw(dc);
    });
}

} // namespace cursor
