#pragma once

// The user program's entry routines: the table the shell calls them through
// (UserProgram), and the calls (binding::callIniStp ...), generated from the
// entry rows of the API table.
#include "api/ekapi_entries.h"
