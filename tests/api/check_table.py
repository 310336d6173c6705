#!/usr/bin/env python3
"""Checks the API table against the code it describes.

    check_table.py TABLE LIBRARY SOURCE_FOLDER...

- Fatal messages: every message text in the C++ sources is in the table, and
  every message of the table is in the sources. A message is a string literal
  "ekname - fault", or the fault " - fault" that code joins to a routine name
  it was given; the graphics kernel's sentences ("Illegal segment number")
  are looked for in the sources by their full text.
- Exports: the library defines each routine of the table as `ekname` and as
  `ekname_`, and defines no routine of that shape that the table lacks.
"""

from __future__ import annotations

import re
import subprocess
import sys
from pathlib import Path

# The checks run from the sources; they leave no compiled files there.
sys.dont_write_bytecode = True

from check_support import load, report  # noqa: E402

LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ROUTINE_MESSAGE = re.compile(r"^ek[a-z0-9]+ - \S")
MESSAGE_TAIL = re.compile(r"^ - [a-z]")
EXPORT = re.compile(r"^ek[a-z0-9]+_?$")


def source_literals(folders: list[Path]) -> set[str]:
    literals = set()
    for folder in folders:
        for path in sorted(folder.rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
                if not line.lstrip().startswith("#include"):
                    literals.update(LITERAL.findall(line))
    return literals


def check_messages(api, literals: set[str]) -> list[str]:
    problems = []
    table_messages = {m for r in api.routines for m in r.fatal} | set(api.paint_fatal)
    routine_names = {r.name for r in api.routines}
    tails = {l for l in literals if MESSAGE_TAIL.match(l)}

    def joined_in_code(message: str) -> bool:
        routine, _, fault = message.partition(" - ")
        return routine in routine_names and routine in literals and " - " + fault in tails

    for message in sorted(table_messages):
        if message not in literals and not joined_in_code(message):
            problems.append(f'the table has "{message}", the sources do not')
    for literal in sorted(literals):
        if ROUTINE_MESSAGE.match(literal) and literal not in table_messages:
            problems.append(f'the sources have "{literal}", the table does not')
        if MESSAGE_TAIL.match(literal) and not any(m.endswith(literal) for m in table_messages):
            problems.append(f'the sources join "{literal}" to a routine name, no message of the table ends so')
    return problems


def defined_symbols(library: Path) -> set[str]:
    listing = subprocess.run(["nm", "-g", "--defined-only", str(library)], capture_output=True, text=True,
                             check=True).stdout
    return {fields[-1] for fields in (line.split() for line in listing.splitlines()) if len(fields) == 3}


def check_exports(api, symbols: set[str]) -> list[str]:
    problems = []
    names = {r.name for r in api.callable}
    for name in sorted(names):
        for symbol in (name, name + "_"):
            if symbol not in symbols:
                problems.append(f"the library does not define {symbol}")
    for symbol in sorted(symbols):
        if EXPORT.match(symbol) and symbol.rstrip("_") not in names:
            problems.append(f"the library defines {symbol}, which the table lacks")
    return problems


def main() -> int:
    table, library, *folders = sys.argv[1:]
    api = load(Path(table))
    problems = check_messages(api, source_literals([Path(f) for f in folders]))
    problems += check_exports(api, defined_symbols(Path(library)))
    return report(problems, f"{len(api.callable)} routines: messages and exports agree with the table")


if __name__ == "__main__":
    sys.exit(main())
