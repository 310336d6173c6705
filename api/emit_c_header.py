"""The C header ekapi.h: a declaration for every routine, by family."""

from __future__ import annotations

import textwrap

from ekapi_table import Api, Arg, Routine

C_TYPES = {"int": "int", "real": "float", "short": "short", "ushort": "unsigned short", "text": "char", "any": "void"}

# Argument names that C or C++ keep for themselves get a suffix.
C_KEYWORDS = {"default", "char", "int", "float", "short", "void", "const", "register", "new", "delete", "class",
              "this", "template", "typename", "union", "struct", "case", "switch", "auto", "signed", "unsigned"}


def c_name(arg: Arg) -> str:
    return arg.name + "Value" if arg.name in C_KEYWORDS else arg.name


def c_parameter(arg: Arg, routine: Routine) -> str:
    const = "const " if arg.intent == "in" and not routine.is_entry else ""
    return f"{const}{C_TYPES[arg.type]}* {c_name(arg)}"


def c_declaration(routine: Routine) -> list[str]:
    """The declaration, its parameters broken over lines to stay within 100 columns."""
    result = C_TYPES[routine.returns] if routine.is_function else "void"
    symbol = routine.name + "_" if routine.is_entry else routine.name
    parameters = [c_parameter(a, routine) for a in routine.args] or ["void"]
    start = f"{result} {symbol}("
    lines, line = [], start
    for i, parameter in enumerate(parameters):
        text = parameter + (", " if i < len(parameters) - 1 else ");")
        if len(line) + len(text) > 100:
            lines.append(line.rstrip())
            line = " " * len(start)
        line += text
    return lines + [line]


def comment(text: str) -> list[str]:
    lines = textwrap.wrap(text, 76)
    if len(lines) == 1:
        return [f"/* {lines[0]} */"]
    return [f"/* {lines[0]}"] + [f"   {line}" for line in lines[1:-1]] + [f"   {lines[-1]} */"]


def write(api: Api, out, options) -> None:
    major, minor, patch = (options.version.split(".") + ["0", "0"])[:3]
    lines = [
        "/* EkAPI: the routines a user program calls, and the six it supplies.",
        "",
        "   Every argument is passed by reference. Text goes in as a NUL-terminated 8-bit",
        "   string; text that comes back fills the caller's buffer to the given length,",
        "   blank-padded, without a NUL. Each routine is also exported with a trailing",
        "   underscore, the name a FORTRAN compiler gives it. */",
        "#ifndef EKAPI_H",
        "#define EKAPI_H",
        "",
        f"#define EKAPI_VERSION_MAJOR {int(major)}",
        f"#define EKAPI_VERSION_MINOR {int(minor)}",
        f"#define EKAPI_VERSION_PATCH {int(patch)}",
        "",
        "#ifdef __cplusplus",
        'extern "C" {',
        "#endif",
    ]
    for family in api.families:
        routines = api.family_routines(family.name)
        if not routines:
            continue
        lines += ["", f"/* ---- {family.title} ---- */"]
        if family.name == "entry":
            lines += comment("The user program supplies these, under the names its FORTRAN compiler gives them.")
        for routine in routines:
            lines += comment(f"{routine.name}: {routine.summary}")
            lines += c_declaration(routine)
    lines += ["", "#ifdef __cplusplus", "}", "#endif", "", "#endif"]
    out.write("\n".join(lines) + "\n")
