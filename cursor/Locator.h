#pragma once

#include "cursor/CursorMode.h"

namespace cursor {

// Starts a one-shot cursor of `mode` (replacing any cursor of continuous
// mode) and waits until the user has finished its input. True when the
// locator result in the cursor state holds that input; false only when the
// view has no input to wait for, and then cursor input is off.
bool Locate(CursorMode mode, const float* parameters);

// The private loop of a locator: only mouse input over the view reaches the
// cursor until `cursorDone` is set.
void WaitForCursor();

} // namespace cursor
