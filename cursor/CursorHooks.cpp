#include "cursor/CursorHooks.h"

// No cursor kinds exist yet: input over the view has nowhere to go.
namespace cursor {

void CursorLButtonDown(int, int) { }
void CursorLButtonUp(int, int) { }
void CursorMouseMove(int, int) { }

} // namespace cursor
