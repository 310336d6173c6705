#pragma once

#include "cursor/BandCanvas.h"
#include "cursor/CursorMode.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cursor {

class gksCursor;
class gksBoxCursor;
class gksCircleCursor;
class gksLineCursor;
class gksFixedBoxCursor;
class gksDigitiseCursor;

// The one record of cursor input: the mode, the one cursor of that mode, its
// drawing context and the result of the last finished locator input. Only
// the pointer of `cursorMode` is ever non-null.
struct CursorState {
    CursorState();
    ~CursorState();
    CursorState(const CursorState&) = delete;
    CursorState& operator=(const CursorState&) = delete;

    CursorMode cursorMode = NoCursor;
    std::unique_ptr<gksCursor> crossHairCursor;
    std::unique_ptr<gksBoxCursor> boxCursor;
    std::unique_ptr<gksCircleCursor> circleCursor;
    std::unique_ptr<gksLineCursor> lineCursor;
    std::unique_ptr<gksFixedBoxCursor> fixedBoxCursor;
    std::unique_ptr<gksDigitiseCursor> digitiseCursor;
    // Exists exactly while a rubber-band kind (modes 2 to 6) is current.
    std::unique_ptr<BandCanvas> cursorDC;

    std::vector<float> resultX;
    std::vector<float> resultY;
    int resultCount = 0;
    float resultRadius = 0.0f;
    // 1 once a locator's input is finished; every mode change clears it.
    int cursorDone = 1;

    // Counts mode changes: while it stays the same, the cursor that was
    // current still exists.
    std::uint64_t cursorSerial = 0;
};

CursorState& State();

// Puts cursor input back in its program-start state (tests use it).
void RestartCursorState();

} // namespace cursor
