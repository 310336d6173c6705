#pragma once

// The routing of the view's events to the current cursor. The view hands
// over left-button input in client pixels, both from its own mouse handlers
// and from a locator's private loop; each goes to the current cursor's
// member of the mode, and in mode 0 nothing happens.
namespace cursor {

void CursorLButtonDown(int x, int y);
void CursorLButtonUp(int x, int y);
void CursorMouseMove(int x, int y);

// After a drawing pass has redrawn the framebuffer: a rubber band that is up
// is drawn again, so that erasing it later leaves no trace.
void CursorRedrawBand();

} // namespace cursor
