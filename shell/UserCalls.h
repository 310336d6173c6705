#pragma once

#include "shell/UserProgram.h"

#include <functional>

// The only way the shell calls into the user program. Each call is noted in
// the transcript before it is made, and traced with its arguments while the
// API trace (ekapi.api) is on.
namespace shell {

void setUserProgram(const UserProgram& program);

void callIniStp();
void callNewDoc();
void callMenu(int pulldown, int item, int value);
void callCursor(int* kind, int n, float* xs, float* ys, float* radius, int* value);
void callSerial(int* storing);
void callExit();

// True while any entry routine of the user program is running.
bool userRoutineRunning();

// Runs `action` from the event loop once no entry routine is running any
// more: at once if none is, else after the outermost one has returned.
void whenNoUserRoutineRuns(std::function<void()> action);

} // namespace shell
