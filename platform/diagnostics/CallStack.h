#pragma once

#include <string>
#include <vector>

namespace platform {

// Which file a frame's code is in. EkAPI linked statically, its main program
// and the FORTRAN module (compiled with the program) are in the program's
// own file; only their names tell them from the user's routines there.
enum class FrameFile {
    Program,
    EkApiLibrary,
    OtherLibrary, // Qt, the C library, the FORTRAN run-time ...
};

// One frame of a call stack: the function's name as the linker knows it
// ("ekmenu_", "__tools_MOD_helper", "_ZN5shell..."), and its source file and
// line where the code was compiled with debug information (-g).
struct StackFrame {
    std::string symbol;
    std::string file;
    int line = 0;
    FrameFile where = FrameFile::Program;
    // The frame's file has debug information, so a missing line is not for
    // want of -g (a stripped file has neither).
    bool fileHasDebugInfo = false;
};

// The calls that led here, innermost first, without this function's own
// frame. Meant for the end of the process: it reads the program's files and
// allocates freely.
std::vector<StackFrame> currentCallStack();

} // namespace platform
