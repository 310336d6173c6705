#pragma once

// While set, mouse events over the view show the wait cursor and go no
// further. Set by ekbusycursor; cleared by ekremovebusycursor and by the
// start of any cursor input.
namespace shell {
inline int g_busyFlag = 0;
}
