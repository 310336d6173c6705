"""The calls into the user program's entry routines, from the table's entry rows.

- ekapi_entries.h: the user-program table (one function pointer for each
  entry routine, every argument by reference, as FORTRAN passes it) and the
  declaration of each call the shell makes through it;
- ekapi_entry_calls.inc: the definition of each call, included by
  binding/UserCalls.cpp, which supplies what every call does around the
  routine: `note` (the transcript line), `RunningRoutine` (a routine is on
  the stack), `g_program` (the table) and the trace.

A call notes "call NAME" and the routine's INTEGER scalars in the
transcript, then runs the routine, if the program supplied it, traced with
its arguments; a routine that writes an argument back has its return traced
too.
"""

from __future__ import annotations

from ekapi_table import Api, Arg, Routine, TableError

C_TYPES = {"int": "int", "real": "float"}


def call_name(routine: Routine) -> str:
    return "call" + routine.member[0].upper() + routine.member[1:]


def parameters(routine: Routine) -> str:
    for arg in routine.args:
        if arg.type not in C_TYPES:
            raise TableError(f"entry {routine.name}: argument {arg.name} is of type {arg.type}, which no entry takes")
    return ", ".join(f"{C_TYPES[a.type]}* {a.name}" for a in routine.args)


def noted(arg: Arg) -> bool:
    return arg.type == "int" and not arg.array


def writes_back(routine: Routine) -> bool:
    return any(a.intent in ("inout", "out") for a in routine.args)


def write_header(api: Api, out, options) -> None:
    lines = ["// The user program's entry routines, as the shell calls them.", "#pragma once", "",
             "// The user program: its entry routines, every argument by reference.",
             "// EkAPI's main program (shell/main.c) fills the table from the linked",
             "// FORTRAN symbols (ekinistp_ ...) through ekapi_run; tests fill it with",
             "// their own functions. A routine left null is not called.",
             "struct UserProgram {"]
    for routine in api.entries:
        lines.append(f"    void (*{routine.member})({parameters(routine)}) = nullptr;")
    lines += ["};", "", "namespace binding {", ""]
    for routine in api.entries:
        lines.append(f"// {routine.upper}: {routine.summary}")
        lines.append(f"void {call_name(routine)}({parameters(routine)});")
    lines += ["", "} // namespace binding", ""]
    out.write("\n".join(lines))


def call_definition(routine: Routine) -> list[str]:
    shown = [a for a in routine.args if noted(a)]
    note = f'QStringLiteral("{routine.upper}' + "".join(f" %{i + 1}" for i in range(len(shown))) + '")'
    note += "".join(f".arg(*{a.name})" for a in shown)
    names = ", ".join(a.name for a in routine.args)
    lines = [f"void {call_name(routine)}({parameters(routine)})", "{", f"    note({note});",
             f"    if (g_program.{routine.member}) {{", "        RunningRoutine running;"]
    if routine.args:
        lines.append(f"        const void* const arguments[] = {{ {names} }};")
        lines.append(f"        const ApiCallTrace trace(apitrace::{routine.name}, arguments);")
    else:
        lines.append(f"        const ApiCallTrace trace(apitrace::{routine.name}, {{}});")
    lines.append(f"        g_program.{routine.member}({names});")
    if writes_back(routine):
        lines.append("        trace.returned();")
    lines += ["    }", "}", ""]
    return lines


def write_calls(api: Api, out, options) -> None:
    lines = ["// The calls into the user program's entry routines; binding/UserCalls.cpp",
             "// includes this inside its namespace, after what every call uses.", ""]
    for routine in api.entries:
        lines += call_definition(routine)
    out.write("\n".join(lines))
