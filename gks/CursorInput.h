#pragma once

namespace gks {

// Closing the graphics system ends any cursor input. The cursor subsystem
// registers the routine that does so (switching the cursor mode to 0); until
// it does, ending cursor input does nothing.
using CursorInputEnder = void (*)();

void SetCursorInputEnder(CursorInputEnder ender);
void EndCursorInput();

} // namespace gks
