#pragma once

#include <functional>

namespace platform {

class View;

// The private loop of a locator: runs the event loop until `stillWaiting`
// says no more, passing on only mouse input over `view` (which hands it to
// the cursors). Menus, keys, shortcuts, the wheel, context menus and close
// requests are dropped, not kept for later. Paints still copy the
// framebuffer to the screen, but no drawing pass runs, and a resize waits
// for its pass until the input is finished. A scripted run feeds the loop
// the lines after the one that started it.
void runMouseInputLoop(View& view, const std::function<bool()>& stillWaiting);

} // namespace platform
