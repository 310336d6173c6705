#pragma once

namespace cursor {

// What the cursors need of the shell above them: a finished continuous
// input goes to the user program's EKCURSOR, and a new cursor clears the
// busy flag. The shell implements it and installs it at start-up; until it
// does, a finished input goes nowhere and there is no busy flag to clear.
class CursorHost {
public:
    virtual ~CursorHost() = default;

    // Calls the user program's EKCURSOR (and notes the call in the transcript).
    virtual void callCursorRoutine(int* kind, int n, float* xs, float* ys, float* radius, int* value) = 0;
    // Clears the busy flag, so that the view passes mouse input on again.
    virtual void clearBusyFlag() = 0;
};

// Registers the shell as the cursors' host (not owned; null: none), and the
// cursor framework with the graphics kernel as what ends cursor input when
// the graphics system is closed.
void InstallCursorFramework(CursorHost* host);

// The host's routines, or nothing while no host is installed.
void CallUserCursorRoutine(int* kind, int n, float* xs, float* ys, float* radius, int* value);
void ClearBusyFlag();

} // namespace cursor
