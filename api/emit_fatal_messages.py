"""The fatal messages of the table as C++ names, for the tests.

A test that provokes a fatal error names the message it expects by the
routine and the message, `fatal::ekintdlg::illegal_range`, instead of typing
the text again: a message the table does not give that routine does not
compile. A constant is named for the message's words, without the routine
name it begins with; the messages of a drawing pass are in `fatal::paint`.
The FORTRAN module's check of a text's room is a function of the two
numbers, named for the arguments: `fatal::ekstringdlg::length_more_than_text(40, 10)`;
so is its check of a count against a whole array: `fatal::ekpolyline::n_beyond_xs(50, 5)`.
"""

from __future__ import annotations

import re

from ekapi_table import Api, Routine, TableError, memory_message, room_message, size_message

ROUTINE_PREFIX = re.compile(r"^ek[a-z0-9]+ - ")
GIVEN, ROOM = "\x01", "\x02"


def c_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def constant_name(message: str) -> str:
    words = re.findall(r"[a-z0-9]+", ROUTINE_PREFIX.sub("", message).lower())
    return "_".join(words)


def message_constants(messages: list[str], where: str) -> list[str]:
    lines, seen = [], {}
    for message in messages:
        constant = constant_name(message)
        if constant in seen:
            raise TableError(f'{where}: "{message}" and "{seen[constant]}" would share the test constant {constant}')
        seen[constant] = message
        lines.append(f"inline constexpr char {constant}[] = {c_string(message)};")
    return lines


def two_number_function(name: str, template: str) -> list[str]:
    before, rest = template.split(GIVEN)
    middle, after = rest.split(ROOM)
    return [f"inline std::string {name}(long long given, long long room)",
            f"{{ return {c_string(before)} + std::to_string(given) + {c_string(middle)}"
            f" + std::to_string(room) + {c_string(after)}; }}"]


def room_functions(routine: Routine) -> list[str]:
    lines = []
    for arg in routine.args:
        if arg.is_text_back:
            lines += two_number_function(f"{arg.length}_more_than_{arg.name}",
                                         room_message(routine.name, arg.length, GIVEN, arg.name, ROOM))
    for arg in routine.sized_arrays:
        lines += two_number_function(f"{arg.count}_beyond_{arg.name}",
                                     size_message(routine.name, arg.count, GIVEN, arg.name, ROOM))
    return lines


def namespace(name: str, lines: list[str]) -> list[str]:
    return [f"namespace {name} {{"] + lines + [f"}} // namespace {name}", ""]


def write(api: Api, out, options) -> None:
    lines = ["// The fatal messages of the API table, by routine.",
             "#pragma once", "", "#include <string>", "", "namespace fatal {", ""]
    for routine in api.routines:
        memory = [] if routine.is_entry else [memory_message(routine.name, api.out_of_memory)]
        body = message_constants(list(routine.fatal) + memory, routine.name) + room_functions(routine)
        if body:
            lines += namespace(routine.name, body)
    lines += namespace("paint", message_constants(api.paint_fatal, "paint_fatal"))
    lines += [f"inline constexpr char out_of_memory[] = {c_string(api.out_of_memory)};", ""]
    lines += ["} // namespace fatal", ""]
    out.write("\n".join(lines))
