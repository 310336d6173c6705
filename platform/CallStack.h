#pragma once

#include <string>
#include <vector>

namespace platform {

// One frame of a call stack: the function's name as the linker knows it
// ("ekmenu_", "__tools_MOD_helper", "_ZN5shell..."), and its source file and
// line where the code was compiled with debug information (-g).
struct StackFrame {
    std::string symbol;
    std::string file;
    int line = 0;
    // In EkAPI's shared library. (Linked into the program itself, EkAPI's
    // frames cannot be told apart by where they are.)
    bool inEkApiLibrary = false;
};

// The calls that led here, innermost first, without this function's own
// frame. Meant for the end of the process: it reads the program's files and
// allocates freely.
std::vector<StackFrame> currentCallStack();

} // namespace platform
