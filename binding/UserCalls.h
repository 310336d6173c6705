// binding/: the API boundary. The trace of API calls, the fatal API error, the
// FORTRAN module's checks, and the calls into the user program's entry routines.

#pragma once

#include "binding/UserProgram.h"

#include <functional>

// The only way the shell calls into the user program: binding::callIniStp
// and the other calls that UserProgram.h declares, one for each entry
// routine. Each call is noted in the transcript before it is made, and traced
// with its arguments while the API trace (ekapi.api) is on.
namespace binding {

void setUserProgram(const UserProgram& program);

// True while any entry routine of the user program is running.
bool userRoutineRunning();

// Runs `action` from the event loop once no entry routine is running any
// more: at once if none is, else after the outermost one has returned.
void whenNoUserRoutineRuns(std::function<void()> action);

} // namespace binding
