"""What the demonstration's traced copy needs to wrap API routines.

The traced copy is linked with the linker's --wrap for every API routine:
`ekapi_wrap.rsp` holds the options, `ekapi_wrap.h` declares each routine's
__real_ and __wrap_ forms, and `ekapi_wrap.cpp` defines a weak __wrap_ for
each that only passes the call on. A test defines its own __wrap_ for the
routines it wants to see; the compiler checks it against the declaration.
"""

from __future__ import annotations

from emit_c_header import C_TYPES, c_name, c_parameter
from ekapi_table import Api, Routine


def signature(routine: Routine, prefix: str) -> str:
    result = C_TYPES[routine.returns] if routine.is_function else "void"
    parameters = ", ".join(c_parameter(a, routine) for a in routine.args) or "void"
    return f"{result} {prefix}{routine.name}({parameters})"


def write_header(api: Api, out, options) -> None:
    lines = ["// The --wrap forms of every EkAPI routine. Generated from api/ekapi.toml.",
             "#pragma once", "", 'extern "C" {']
    for routine in api.callable:
        lines.append(signature(routine, "__real_") + ";")
        lines.append(signature(routine, "__wrap_") + ";")
    lines += ['}', ""]
    out.write("\n".join(lines))


def write_passthrough(api: Api, out, options) -> None:
    lines = ["// Every wrapped routine goes on to the library unless a test defines its",
             "// own __wrap_. Generated from api/ekapi.toml.",
             '#include "ekapi_wrap.h"', "", 'extern "C" {']
    for routine in api.callable:
        arguments = ", ".join(c_name(a) for a in routine.args)
        result = "return " if routine.is_function else ""
        lines.append(f"__attribute__((weak)) {signature(routine, '__wrap_')}")
        lines.append(f"{{ {result}__real_{routine.name}({arguments}); }}")
    lines += ['}', ""]
    out.write("\n".join(lines))


def write_link_options(api: Api, out, options) -> None:
    out.write("".join(f"--wrap={r.name}\n" for r in api.callable))
