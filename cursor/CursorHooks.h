#pragma once

// Where the view hands left-button input over to the cursor framework, in
// client pixels.
namespace cursor {

void CursorLButtonDown(int x, int y);
void CursorLButtonUp(int x, int y);
void CursorMouseMove(int x, int y);

} // namespace cursor
