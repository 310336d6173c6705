"""The export layer: every routine as the linker sees it, traced.

Three outputs, one for each side of the layer:

- ekapi_routines.h declares the hand-written implementation of each routine,
  `api::ekname`, with the table's signature. Each implementation file includes
  it, so that an implementation with other argument types than the table
  gives is no implementation of the routine, and the first program linked
  with the library says so.
- ekapi_trace.h describes every routine for the API trace
  (binding/ApiTrace.h): its name and how each argument shows. The shell's
  calls into the user program trace the entry routines with it.
- ekapi_exports.cpp defines each routine the user program calls as
  `extern "C" ekname` and its FORTRAN name `ekname_`. While the trace is off
  a routine only hands the call on to `api::ekname`; while it is on,
  `traced::ekname` writes the call before and what came back after.
  gfortran's hidden CHARACTER lengths land after the declared arguments and
  are ignored. It also defines `ekapi_sized_ekname` for each routine whose
  arrays the FORTRAN module hands over with their shape: it checks the count
  against each whole array and calls `ekname`.
"""

from __future__ import annotations

from emit_c_header import C_TYPES, c_name, c_parameter
from ekapi_table import SIZED_PREFIX, Api, Arg, Routine, memory_message

TRACE_TYPES = {"int": "Int", "real": "Real", "short": "Short", "ushort": "UShort", "text": "Text", "any": "Bytes"}
TRACE_INTENTS = {"in": "In", "out": "Out", "inout": "InOut"}


def result_type(routine: Routine) -> str:
    return C_TYPES[routine.returns] if routine.is_function else "void"


def parameters(routine: Routine) -> str:
    return ", ".join(c_parameter(a, routine) for a in routine.args)


def arguments(routine: Routine) -> str:
    return ", ".join(c_name(a) for a in routine.args)


def accepted_range(arg: Arg) -> str:
    low = "INT_MIN" if arg.minimum is None else str(arg.minimum)
    high = "INT_MAX" if arg.maximum is None else str(arg.maximum)
    return f"{low}, {high}"


def accepted_values(api: Api) -> list[str]:
    """The ranges a routine checks its counts and lengths against: the same
    numbers bound what the trace reads."""
    lines = ["// The values each routine accepts for its counts and lengths.", "struct Accepted {",
             "    int minimum;", "    int maximum;",
             "    constexpr bool holds(int value) const { return value >= minimum && value <= maximum; }",
             "};", "", "namespace accepted {"]
    for routine in api.callable:
        for arg in routine.args:
            if arg.is_bounded:
                lines.append(f"inline constexpr Accepted {routine.name}_{arg.name}{{ {accepted_range(arg)} }};")
    return lines + ["} // namespace accepted", ""]


def write_implementations_header(api: Api, out, options) -> None:
    lines = ["// The hand-written implementations of the API routines, which the export",
             "// layer (ekapi_exports.cpp) calls.",
             "#pragma once", "", "#include <climits>", "", "namespace api {", "",
             "// The fatal message of a drawing pass or a file that could not get the memory it asked for.",
             f"inline constexpr char kOutOfMemory[] = {c_string(api.out_of_memory)};", ""]
    lines += accepted_values(api)
    for routine in api.callable:
        lines.append(f"{result_type(routine)} {routine.name}({parameters(routine)});")
    lines += ["", "} // namespace api", ""]
    out.write("\n".join(lines))


def index_of(routine: Routine, name: str) -> int:
    return [a.name for a in routine.args].index(name)


def traced_argument(arg: Arg, routine: Routine) -> str:
    fields = [f'.name = "{arg.name}"', f".type = {TRACE_TYPES[arg.type]}", f".intent = {TRACE_INTENTS[arg.intent]}"]
    if arg.array:
        fields.append(".array = true")
        if arg.array.isdigit():
            fields.append(f".size = {arg.array}")
        if arg.count:
            fields.append(f".countedBy = {index_of(routine, arg.count)}")
    length = arg.length or arg.element_length
    if length:
        fields.append(f".lengthFrom = {index_of(routine, length)}")
    if arg.is_bounded:
        fields.append(f".accepted = {{ {accepted_range(arg)} }}")
    return "{ " + ", ".join(fields) + " }"


def traced_name(routine: Routine) -> str:
    """The user program's own routines in capitals, as its programmer writes them."""
    return routine.upper if routine.is_entry else routine.name


def write_trace_table(api: Api, out, options) -> None:
    lines = ["// How the API trace shows each routine and its arguments.",
             "#pragma once", "", '#include "binding/ApiTrace.h"', "", "#include <climits>", "",
             "namespace apitrace {", "",
             "using enum binding::TracedArgument::Type;", "using enum binding::TracedArgument::Intent;", ""]
    for routine in api.routines:
        if routine.args:
            lines.append(f"inline constexpr binding::TracedArgument {routine.name}Arguments[] = {{")
            lines += [f"    {traced_argument(a, routine)}," for a in routine.args]
            lines.append("};")
            described = f"{routine.name}Arguments"
        else:
            described = "{}"
        lines.append(f'inline constexpr binding::TracedRoutine {routine.name}{{ "{traced_name(routine)}", {described} }};')
    lines += ["", "} // namespace apitrace", ""]
    out.write("\n".join(lines))


def traced_call(routine: Routine) -> list[str]:
    """The routine while the trace is on: kept out of line, so that the
    exported routine stays a test and a jump while it is off."""
    call = f"api::{routine.name}({arguments(routine)})"
    lines = [f"[[gnu::noinline, gnu::cold]] {result_type(routine)} {routine.name}({parameters(routine)})", "{"]
    if routine.args:
        lines += [f"    const void* const arguments[] = {{ {arguments(routine)} }};",
                  f"    const binding::ApiCallTrace call(apitrace::{routine.name}, arguments);"]
    else:
        lines.append(f"    const binding::ApiCallTrace call(apitrace::{routine.name}, {{}});")
    if routine.is_function:
        lines.append(f"    return call.returned({call});")
    else:
        lines += [f"    {call};", "    call.returned();"]
    return lines + ["}"]


def c_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def sizes_asked_for(routine: Routine) -> str:
    """The counts and lengths the call was given, "n 2000000000", for the
    report of a call that ran out of memory."""
    named = [f'binding::namedValue("{a.name}", int(*{c_name(a)}))' for a in routine.sizing_args]
    return " + \", \" + ".join(named) if named else "std::string()"


def exported_routine(routine: Routine, words: str) -> list[str]:
    message = c_string(memory_message(routine.name, words))
    return [f'extern "C" {result_type(routine)} {routine.name}({parameters(routine)})', "{",
            "    try {",
            "        if (Q_UNLIKELY(binding::apiTraceOn()))",
            f"            return traced::{routine.name}({arguments(routine)});",
            f"        return api::{routine.name}({arguments(routine)});",
            "    } catch (const std::bad_alloc&) {",
            f"        binding::fatalOutOfMemory({message}, {{ {sizes_asked_for(routine)} }});",
            "    }", "}",
            f'extern "C" decltype({routine.name}) {routine.name}_ __attribute__((alias("{routine.name}"), used));']



def sized_entry(routine: Routine) -> list[str]:
    """The routine as the module calls it with the shapes of its arrays: the
    arrays are checked in their order, so that a fault names the first."""
    sized = routine.sized_arrays
    parameters = ", ".join(f"const modulechecks::ArrayShape* {c_name(a)}" if a in sized else c_parameter(a, routine)
                           for a in routine.args)
    lines = [f'extern "C" {result_type(routine)} {SIZED_PREFIX}{routine.name}({parameters})', "{"]
    for a in sized:
        pointer = c_parameter(a, routine).rsplit(" ", 1)[0]
        lines.append(f"    const auto {c_name(a)}Elements = static_cast<{pointer}>(modulechecks::checkedElements(")
        count = c_name(routine.arg(a.count))
        lines.append(f'        "{routine.name}", "{a.count}", *{count}, "{a.name}", {c_name(a)}));')
    arguments = ", ".join(f"{c_name(a)}Elements" if a in sized else c_name(a) for a in routine.args)
    call = f"{routine.name}({arguments})"
    return lines + [f"    return {call};" if routine.is_function else f"    {call};", "}"]


def write_exports(api: Api, out, options) -> None:
    lines = ["// Every API routine as the user program links it: `ekname` for C and C++,",
             "// `ekname_` for FORTRAN, each handing the call on to its implementation",
             "// and tracing it while the logging category ekapi.api is on. A call that",
             "// cannot get the memory it asks for ends the program with a fatal error.",
             '#include "api/ekapi.h"', '#include "api/ekapi_routines.h"', '#include "api/ekapi_trace.h"',
             '#include "binding/FatalError.h"', '#include "binding/OutOfMemory.h"', '#include "binding/ModuleChecks.h"', "",
             "#include <new>", "#include <string>", "",
             "namespace traced {", ""]
    for routine in api.callable:
        lines += traced_call(routine) + [""]
    lines += ["} // namespace traced", ""]
    for routine in api.callable:
        lines += exported_routine(routine, api.out_of_memory) + [""]
    for routine in api.callable:
        if routine.sized_arrays:
            lines += sized_entry(routine) + [""]
    out.write("\n".join(lines))
