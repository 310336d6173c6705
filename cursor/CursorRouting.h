#pragma once

// Where the view hands left-button input over to the cursor framework, in
// client pixels, both from its own mouse handlers and from a locator's
// private loop. Each goes to the current cursor's member of the mode; in
// mode 0 nothing happens.
namespace cursor {

void CursorLButtonDown(int x, int y);
void CursorLButtonUp(int x, int y);
void CursorMouseMove(int x, int y);

// After a drawing pass has redrawn the framebuffer: a rubber band that is up
// is drawn again, so that erasing it later leaves no trace.
void CursorRedrawBand();

} // namespace cursor
