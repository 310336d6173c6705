#pragma once

namespace cursor {

// What the cursors need of the shell above them. The shell registers its
// routines at start-up; until it does, a finished continuous input goes
// nowhere and there is no busy flag to clear.
struct ShellCalls {
    // Calls the user program's EKCURSOR (and notes the call in the transcript).
    void (*callCursor)(int* kind, int n, float* xs, float* ys, float* radius, int* value) = nullptr;
    // Clears the busy flag, so that the view passes mouse input on again.
    void (*clearBusy)() = nullptr;
};

// Registers the shell's routines, and with the graphics kernel the routine
// that ends cursor input when the graphics system is closed.
void InstallCursorFramework(const ShellCalls& calls);

void CallUserCursorRoutine(int* kind, int n, float* xs, float* ys, float* radius, int* value);
void ClearBusyFlag();

} // namespace cursor
