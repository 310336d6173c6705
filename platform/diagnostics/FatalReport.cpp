#include "platform/diagnostics/FatalReport.h"

#include <algorithm>

namespace platform {

namespace {

// Recursion must not flood the terminal.
constexpr std::size_t kMostCallers = 20;

// EkAPI's code where it is linked into the program's file: its C++ (where
// the program still has its names: a FORTRAN routine's are never mangled),
// its main program and C functions, and the FORTRAN module's procedures
// (check_room, the routines that complete texts), which the program compiled
// itself. The C library's start of every program is no more the user's.
bool isEkApiCodeInProgram(std::string_view symbol)
{
    return symbol.starts_with("_Z") || symbol.starts_with("ekapi_") || symbol.starts_with("__ekapi_MOD_")
        || symbol.starts_with("_QMekapiP") || symbol == "main" || symbol == "_start"
        || symbol.starts_with("__libc_start");
}

bool isEkApiFrame(const StackFrame& frame)
{
    return frame.where == FrameFile::EkApiLibrary
        || (frame.where == FrameFile::Program && isEkApiCodeInProgram(frame.symbol));
}

// The user's routines are in the program's own file. A frame without a name
// there may be one of them, in a program stripped of its symbols.
bool isUserFrame(const StackFrame& frame)
{
    return frame.where == FrameFile::Program && !isEkApiCodeInProgram(frame.symbol);
}

// The API routine answers to its C name and to its FORTRAN name, and to
// the part the compiler moved out of line ("ekpolyline.cold", where the
// export layer catches running out of memory).
bool isRoutine(const StackFrame& frame, std::string_view routine)
{
    std::string_view symbol = frame.symbol;
    if (symbol.ends_with(".cold"))
        symbol.remove_suffix(5);
    return !routine.empty() && symbol.starts_with(routine)
        && (symbol.size() == routine.size() || symbol.substr(routine.size()) == "_");
}

std::string moduleProcedure(std::string_view procedure, std::string_view module)
{
    return std::string(procedure) + " in module " + std::string(module);
}

// Flang's unique names: _QP<procedure>, _QM<module>P<procedure>,
// _QF<host>P<internal>; the names are in lower case, the letters between
// them in upper case.
std::string flangName(std::string_view symbol)
{
    const std::string_view rest = symbol.substr(3);
    const std::size_t p = rest.find('P');
    if (symbol[2] == 'P' || p == std::string_view::npos)
        return std::string(rest);
    if (symbol[2] == 'M')
        return moduleProcedure(rest.substr(p + 1), rest.substr(0, p));
    return std::string(rest.substr(p + 1)) + " in " + std::string(rest.substr(0, p));
}

} // namespace

std::string_view refusingRoutine(std::string_view message, const RefusedCall& call)
{
    if (!call.routine.empty())
        return call.routine;
    const std::size_t dash = message.find(" - ");
    if (message.starts_with("ek") && dash != std::string_view::npos)
        return message.substr(0, dash);
    return {};
}

std::vector<StackFrame> callersInUserProgram(const std::vector<StackFrame>& stack, std::string_view routine)
{
    if (routine.empty())
        return {};
    // The caller's frame follows the routine's own, or, where the routine
    // handed on its work with a jump and left no frame, EkAPI's frames; the
    // module's procedure that completed a text may stand between. The calls
    // end where EkAPI (or Qt, or the system) called the program.
    auto first = std::find_if(stack.begin(), stack.end(), [&](const StackFrame& f) { return isRoutine(f, routine); });
    first = std::find_if_not(first != stack.end() ? first + 1 : stack.begin(), stack.end(), isEkApiFrame);
    std::vector<StackFrame> callers;
    for (auto frame = first; frame != stack.end() && isUserFrame(*frame) && callers.size() < kMostCallers; ++frame)
        callers.push_back(*frame);
    return callers;
}

std::string routineName(std::string_view symbol)
{
    if (symbol.starts_with("_QP") || symbol.starts_with("_QM") || symbol.starts_with("_QF"))
        return flangName(symbol);
    const std::size_t module = symbol.find("_MOD_");
    if (symbol.starts_with("__") && module != std::string_view::npos)
        return moduleProcedure(symbol.substr(module + 5), symbol.substr(2, module - 2));
    // gfortran numbers an internal procedure: "inner.0".
    if (const std::size_t dot = symbol.find('.'); dot != std::string_view::npos)
        symbol = symbol.substr(0, dot);
    if (symbol.ends_with('_'))
        symbol.remove_suffix(1);
    return std::string(symbol);
}

std::vector<std::string> fatalDetails(std::string_view routine, const RefusedCall& call,
                                      const std::vector<StackFrame>& callers)
{
    std::vector<std::string> lines;
    if (routine.empty())
        return lines;
    lines.push_back("in " + std::string(routine) + (call.value.empty() ? "" : ", " + call.value));
    bool withoutDebugInfo = false;
    bool withoutNames = false;
    for (const StackFrame& caller : callers) {
        if (caller.symbol.empty()) {
            // "an unnamed routine" tells nothing, however often it is said.
            withoutNames = true;
        } else if (caller.file.empty()) {
            lines.push_back("called from " + routineName(caller.symbol));
            withoutDebugInfo = withoutDebugInfo || !caller.fileHasDebugInfo;
        } else {
            lines.push_back("called from " + routineName(caller.symbol) + " at " + caller.file + ":"
                            + std::to_string(caller.line));
        }
    }
    if (withoutNames)
        lines.push_back(
            "(the program's symbols were stripped: link it without -s, and strip nothing, to see its calls)");
    else if (withoutDebugInfo)
        lines.push_back("(compile the program with -g to see the file and line of each call)");
    return lines;
}

} // namespace platform
