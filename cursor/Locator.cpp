/*
 * Runs a one-shot cursor by setting the mode with notify 0, so that Complete stores a locator
 * result and sets cursorDone. It then waits until that flag is set.
 */
#include "cursor/Locator.h"

#include "cursor/CursorModes.h"
#include "cursor/CursorState.h"
#include "gks/GraphicsState.h"
#include "gks/Workstation.h"

namespace cursor {

bool Locate(CursorMode mode, const float* parameters)
{
    SetCursorMode(mode, parameters, 0, 0);
    WaitForCursor();
    if (State().cursorDone)
        return true;
    SetCursorMode(NoCursor, nullptr, 0, 1);
    return false;
}

void WaitForCursor()
{
    if (gks::Workstation* view = gks::State().workstation)
        view->waitForInput([] { return State().cursorDone == 0; });
}

} // namespace cursor
