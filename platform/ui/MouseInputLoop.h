#pragma once

#include <functional>

namespace platform {

class View;

// The private loop of a locator: runs the event loop until `stillWaiting`
// says no more, passing on of the main window's input only mouse input over
// `view` (which hands it to the cursors). The main window's menus, keys,
// shortcuts, wheel, context menus and close requests are dropped, not kept
// for later; other top-level windows of the program (the help window) take
// their input as always. Paints still copy the
// framebuffer to the screen, but no drawing pass runs, and a resize waits
// for its pass until the input is finished. A scripted run feeds the loop
// the lines after the one that started it.
void runMouseInputLoop(View& view, const std::function<bool()>& stillWaiting);

} // namespace platform
