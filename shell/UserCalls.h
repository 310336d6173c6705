#pragma once

#include "shell/UserProgram.h"

// The only way the shell calls into the user program. Each call is noted in
// the transcript before it is made.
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

} // namespace shell
