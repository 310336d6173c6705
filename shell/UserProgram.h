#pragma once

// The six entry routines of the user program, as the shell calls them: every
// argument by reference. EkAPI's main program (shell/main.c) fills the table
// from the linked FORTRAN symbols (ekinistp_ ...) through ekapi_run; tests
// fill it with their own functions.
struct UserProgram {
    void (*iniStp)() = nullptr;
    void (*newDoc)() = nullptr;
    void (*menu)(int* pulldown, int* item, int* value) = nullptr;
    void (*cursor)(int* kind, int* n, float* xs, float* ys, float* radius, int* value) = nullptr;
    void (*serial)(int* storing) = nullptr;
    void (*exit)() = nullptr;
};

// Runs the whole application with the given user program and returns the
// process exit status.
int runEkApi(int argc, char** argv, const UserProgram& program);
