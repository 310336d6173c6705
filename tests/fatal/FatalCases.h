#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// What a program does wrong to end with a fatal API error: a wrong call of
// the C++ misuse program (MisuseProgram.cpp), or a FORTRAN program driven by
// a script. `script` drives the program to the wrong call.
struct Misuse {
    enum class When {
        AtStart,     // the call, in EKINISTP, ends the program
        AtNextPass,  // the call, in EKINISTP, records what the next drawing pass refuses
        WhileSaving, // the call, in EKSERIAL of a save, ends the program
        ByScript,    // a FORTRAN program that the script drives to its wrong call
    };
    When when;
    std::function<void()> call;
    std::string program;
    std::string script;
};

Misuse atStart(std::function<void()> call);
Misuse atNextPass(std::function<void()> call);
Misuse whileSaving(std::function<void()> call);
Misuse byScript(const std::string& program, const std::string& script);

// One fatal API error: what provokes it, its message (named from the API
// table, generated FatalMessages.h), and the line after the message that
// names the routine and the value it refused; nullptr where nothing follows
// the message (a drawing pass names no routine).
struct FatalCase {
    const char* name;
    Misuse misuse;
    std::string message;
    const char* refused;
};

// Every fatal API error the tests provoke, each run as a child process
// (FatalErrorTest.cpp).
const std::vector<FatalCase>& fatalCases();

// Test output names a case by its name.
void PrintTo(const FatalCase& fatalCase, std::ostream* out);
