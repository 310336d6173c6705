#pragma once

// A run where no display is named (no DISPLAY, no WAYLAND_DISPLAY) and no
// platform is chosen (QT_QPA_PLATFORM, -platform). Printing (-p) and a
// script need no screen: they take the offscreen platform by themselves, as
// do --help and --version. Anything else would abort inside Qt when it
// cannot connect; it is refused in one line instead.
namespace shell {

// False when the run cannot go on, after saying so on standard error.
bool choosePlatformWithoutDisplay(int argc, char** argv);

} // namespace shell
