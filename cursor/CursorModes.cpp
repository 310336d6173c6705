#include "cursor/CursorModes.h"

#include "cursor/CursorState.h"
#include "cursor/gksBoxCursor.h"
#include "cursor/gksCircleCursor.h"
#include "cursor/gksCursor.h"
#include "cursor/gksDigitiseCursor.h"
#include "cursor/gksFixedBoxCursor.h"
#include "cursor/gksLineCursor.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"

namespace cursor {

namespace {

// A band left on the screen by a cursor that no longer exists could never be
// erased: it goes with its cursor.
void EraseBandOf(CursorState& s)
{
    BandCanvas* dc = s.cursorDC.get();
    switch (s.cursorMode) {
    case 2: if (s.boxCursor->active) s.boxCursor->Draw(dc); break;
    case 3: if (s.circleCursor->active) s.circleCursor->Draw(dc); break;
    case 4: if (s.lineCursor->active) s.lineCursor->Draw(dc); break;
    case 5: if (s.fixedBoxCursor->active) s.fixedBoxCursor->Draw(dc); break;
    case 6: if (s.digitiseCursor->active) s.digitiseCursor->Draw(dc); break;
    default: break;
    }
}

void DestroyCurrentCursor(CursorState& s)
{
    switch (s.cursorMode) {
    case 1:
        s.crossHairCursor.reset();
        if (gks::Workstation* view = gks::State().workstation)
            view->showCrossCursor(false);
        break;
    case 2: s.boxCursor.reset(); break;
    case 3: s.circleCursor.reset(); break;
    case 4: s.lineCursor.reset(); break;
    case 5: s.fixedBoxCursor.reset(); break;
    case 6: s.digitiseCursor.reset(); break;
    default: break;
    }
}

void CreateCursor(CursorState& s, const float* parameters, int value, int notify)
{
    const int mode = s.cursorMode;
    switch (mode) {
    case 1: s.crossHairCursor = std::make_unique<gksCursor>(mode, parameters, value, notify); break;
    case 2: s.boxCursor = std::make_unique<gksBoxCursor>(mode, parameters, value, notify); break;
    case 3: s.circleCursor = std::make_unique<gksCircleCursor>(mode, parameters, value, notify); break;
    case 4: s.lineCursor = std::make_unique<gksLineCursor>(mode, parameters, value, notify); break;
    case 5: s.fixedBoxCursor = std::make_unique<gksFixedBoxCursor>(mode, parameters, value, notify); break;
    case 6: s.digitiseCursor = std::make_unique<gksDigitiseCursor>(mode, parameters, value, notify); break;
    default: break;
    }
}

} // namespace

void SetCursorMode(int mode, const float* parameters, int value, int notify)
{
    CursorState& s = State();
    s.cursorDone = 0;
    EraseBandOf(s);
    DestroyCurrentCursor(s);
    s.cursorDC.reset();
    s.cursorMode = mode >= 1 && mode <= 6 ? mode : 0;
    ++s.cursorSerial;
    CreateCursor(s, parameters, value, notify);
    if (s.cursorMode > 1)
        s.cursorDC = std::make_unique<BandCanvas>();
}

void StoreLocatorResult(int count, std::vector<float> xs, std::vector<float> ys, float radius)
{
    CursorState& s = State();
    SetCursorMode(0, nullptr, 0, 1);
    s.resultCount = count;
    s.resultX = std::move(xs);
    s.resultY = std::move(ys);
    s.resultRadius = radius;
    s.cursorDone = 1;
}

} // namespace cursor
