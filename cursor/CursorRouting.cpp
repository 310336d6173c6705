#include "cursor/CursorHooks.h"

#include "cursor/CursorState.h"
#include "cursor/gksBoxCursor.h"
#include "cursor/gksCircleCursor.h"
#include "cursor/gksCursor.h"
#include "cursor/gksDigitiseCursor.h"
#include "cursor/gksFixedBoxCursor.h"
#include "cursor/gksLineCursor.h"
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
    switch (s.cursorMode) {
    case 1: s.crossHairCursor->LButtonDown(dc, x, y); break;
    case 2: s.boxCursor->LButtonDown(dc, x, y); break;
    case 3: s.circleCursor->LButtonDown(dc, x, y); break;
    case 4: s.lineCursor->LButtonDown(dc, x, y); break;
    case 5: s.fixedBoxCursor->LButtonDown(dc, x, y); break;
    case 6: s.digitiseCursor->LButtonDown(dc, x, y); break;
    default: break;
    }
}

void CursorLButtonUp(int x, int y)
{
    ClampToView(x, y);
    CursorState& s = State();
    BandCanvas* dc = s.cursorDC.get();
    switch (s.cursorMode) {
    case 1: s.crossHairCursor->LButtonUp(dc, x, y); break;
    case 2: s.boxCursor->LButtonUp(dc, x, y); break;
    case 3: s.circleCursor->LButtonUp(dc, x, y); break;
    case 4: s.lineCursor->LButtonUp(dc, x, y); break;
    // The fixed-size box releases as the box does.
    case 5: static_cast<gksBoxCursor&>(*s.fixedBoxCursor).LButtonUp(dc, x, y); break;
    case 6: s.digitiseCursor->LButtonUp(dc, x, y); break;
    default: break;
    }
}

void CursorMouseMove(int x, int y)
{
    ClampToView(x, y);
    CursorState& s = State();
    BandCanvas* dc = s.cursorDC.get();
    switch (s.cursorMode) {
    case 1: s.crossHairCursor->MouseMove(dc, x, y); break;
    case 2: s.boxCursor->MouseMove(dc, x, y); break;
    case 3: s.circleCursor->MouseMove(dc, x, y); break;
    case 4: s.lineCursor->MouseMove(dc, x, y); break;
    case 5: s.fixedBoxCursor->MouseMove(dc, x, y); break;
    case 6: s.digitiseCursor->MouseMove(dc, x, y); break;
    default: break;
    }
}

void CursorRedrawBand()
{
    CursorState& s = State();
    BandCanvas* dc = s.cursorDC.get();
    switch (s.cursorMode) {
    case 2: if (s.boxCursor->active) s.boxCursor->Draw(dc); break;
    case 3: if (s.circleCursor->active) s.circleCursor->Draw(dc); break;
    case 4: if (s.lineCursor->active) s.lineCursor->Draw(dc); break;
    case 5: if (s.fixedBoxCursor->active) s.fixedBoxCursor->Draw(dc); break;
    case 6: if (s.digitiseCursor->active) s.digitiseCursor->ShowAgain(dc); break;
    default: break;
    }
}

} // namespace cursor
