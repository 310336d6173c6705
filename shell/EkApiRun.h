#pragma once

#include "binding/UserProgram.h"

// Runs the whole application with the given user program and returns the
// process exit status.
int runEkApi(int argc, char** argv, const UserProgram& program);
