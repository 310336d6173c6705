#pragma once

// The cursor modes, numbered as the API numbers them: the mode given to
// ekcursormode, and the kind that EKCURSOR receives, is this number. The
// enumeration is unscoped on purpose, so that a mode stays the plain integer
// the user program speaks and compares with it as such.
namespace cursor {

enum CursorMode : int {
    NoCursor = 0,      // cursor input off
    CrossHairMode = 1, // gksCursor
    BoxMode = 2,       // gksBoxCursor
    CircleMode = 3,    // gksCircleCursor
    LineMode = 4,      // gksLineCursor
    FixedBoxMode = 5,  // gksFixedBoxCursor
    DigitiseMode = 6,  // gksDigitiseCursor
};

// The mode a number given to the API stands for: any number outside 1 to 6
// switches cursor input off.
constexpr CursorMode CursorModeOf(int number)
{
    return number >= CrossHairMode && number <= DigitiseMode ? CursorMode(number) : NoCursor;
}

// Every kind but the cross hair draws a rubber band, and so needs the band
// canvas while it is current.
constexpr bool DrawsBand(CursorMode mode)
{
    return mode >= BoxMode;
}

} // namespace cursor
