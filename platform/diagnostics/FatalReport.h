#pragma once

#include "platform/diagnostics/CallStack.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What a programmer needs to find a refused call besides its message: the
// value that was refused and the routine that refused it.
struct RefusedCall {
    // "segment number 0"; empty where no single value is at fault.
    std::string value = {};
    // Needed only where the message does not begin with the routine's name
    // ("Illegal segment number").
    std::string_view routine = {};
};

// The routine that refused: the call's own, else the name the message begins
// with ("ekaddpulldown - too many pulldowns"), else none (a drawing pass).
std::string_view refusingRoutine(std::string_view message, const RefusedCall& call);

// The frames of the user program that led to the refused call of `routine`,
// innermost first: from the routine's caller out to where EkAPI called the
// user program (EKMENU ...).
std::vector<StackFrame> callersInUserProgram(const std::vector<StackFrame>& stack, std::string_view routine);

// A routine's name as its FORTRAN programmer wrote it: "ekmenu_" -> "ekmenu",
// "__tools_MOD_helper" and "_QMtoolsPhelper" -> "helper in module tools".
std::string routineName(std::string_view symbol);

// The lines that follow the message on standard error: the routine and the
// value, then one line for each caller.
std::vector<std::string> fatalDetails(std::string_view routine, const RefusedCall& call,
                                      const std::vector<StackFrame>& callers);

} // namespace platform
