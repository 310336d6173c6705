#pragma once

#include "cursor/CursorState.h"
#include "cursor/gksBoxCursor.h"
#include "cursor/gksCircleCursor.h"
#include "cursor/gksCursor.h"
#include "cursor/gksDigitiseCursor.h"
#include "cursor/gksFixedBoxCursor.h"
#include "cursor/gksLineCursor.h"

#include <memory>
#include <type_traits>

// The one place where the cursor mode picks the kind. The kinds have no
// virtual operations: their mouse and drawing members are plain members of
// each class, so whoever calls one must hold the cursor as its own class.
// These helpers hand it over that way, and everything that acts on "the
// current cursor" (routing the mouse, drawing the band, making and ending
// the cursor) goes through them instead of a switch of its own.
namespace cursor {

// Calls `action` with the owning pointer in which the current mode keeps its
// cursor: `std::unique_ptr<gksBoxCursor>&` in mode 2, and so on. In mode 0
// nothing is called. The pointer may be empty: a new mode's cursor is made
// through it.
template <typename Action>
void WithCursorOfMode(CursorState& s, Action&& action)
{
    switch (s.cursorMode) {
    case CrossHairMode: action(s.crossHairCursor); return;
    case BoxMode: action(s.boxCursor); return;
    case CircleMode: action(s.circleCursor); return;
    case LineMode: action(s.lineCursor); return;
    case FixedBoxMode: action(s.fixedBoxCursor); return;
    case DigitiseMode: action(s.digitiseCursor); return;
    case NoCursor: return;
    }
}

// The same for the rubber-band kinds only (modes 2 to 6): the cross hair
// has no band to draw.
template <typename Action>
void WithBandCursorOfMode(CursorState& s, Action&& action)
{
    WithCursorOfMode(s, [&]<typename Kind>(std::unique_ptr<Kind>& cursor) {
        if constexpr (!std::is_same_v<Kind, gksCursor>)
            action(cursor);
    });
}

} // namespace cursor
