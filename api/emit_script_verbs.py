#!/usr/bin/env python3
"""Writes the script runner's C++ include from the script's verb table
(api/script_verbs.toml): the bounds as constants and the verbs as the rows
of EKAPI_SCRIPT_VERBS(VERB). An output whose text did not change keeps its
time stamp.

    emit_script_verbs.py TABLE OUTPUT

The manual's generator (emit_manual.py) and the demonstration's manual page
(demo/make_man_page.py) put the table of the verbs in place of the line
<!-- script verbs --> of a chapter, through fill_chapter().
"""

from __future__ import annotations

import argparse
import html
import re
import sys
import tomllib
from dataclasses import dataclass
from pathlib import Path

# The generator runs in the build; it leaves no compiled files in the sources.
sys.dont_write_bytecode = True

from written_file import write_if_changed  # noqa: E402

MARKER = "<!-- script verbs -->"
LOCATING = ("runs", "ignored")


class VerbTableError(Exception):
    pass


@dataclass
class Bound:
    name: str
    value: int
    why: str

    @property
    def constant(self) -> str:
        return "k" + "".join(word.capitalize() for word in self.name.split("_"))


@dataclass
class Verb:
    name: str
    runs: str
    runs_while_locating: bool
    forms: list[str]
    does: str


@dataclass
class VerbTable:
    bounds: list[Bound]
    verbs: list[Verb]


def required(row: dict, key: str, kind, where: str):
    if not isinstance(row.get(key), kind):
        raise VerbTableError(f"{where}: `{key}` is missing or of the wrong type")
    return row[key]


def load(path: Path) -> VerbTable:
    with path.open("rb") as f:
        raw = tomllib.load(f)
    bounds = [Bound(required(b, "name", str, "bound"), required(b, "value", int, "bound"),
                    required(b, "why", str, "bound")) for b in raw.get("bound", [])]
    names = {b.name: b.value for b in bounds}
    verbs = []
    for row in raw.get("verb", []):
        where = f"verb {row.get('name', '?')}"
        locating = required(row, "locating", str, where)
        if locating not in LOCATING:
            raise VerbTableError(f"{where}: locating is one of {', '.join(LOCATING)}")
        does = required(row, "does", str, where)
        for name in re.findall(r"\{(\w+)\}", does):
            if name not in names:
                raise VerbTableError(f"{where}: no bound {name}")
        verbs.append(Verb(required(row, "name", str, where), required(row, "runs", str, where),
                          locating == "runs", required(row, "forms", list, where),
                          " ".join(does.split()).format(**names)))
    if len({v.name for v in verbs}) != len(verbs):
        raise VerbTableError("a verb is named twice")
    return VerbTable(bounds, verbs)


def comment(text: str, indent: str = "") -> str:
    return "".join(f"{indent}// {line}\n" for line in text.splitlines())


def write_header(table: VerbTable, source: str, out) -> None:
    out.write(f"// Generated from api/{source} by api/emit_script_verbs.py: edit the table, not this file.\n")
    out.write("#pragma once\n\nnamespace shell::script {\n\n")
    for bound in table.bounds:
        out.write(comment(bound.why))
        out.write(f"constexpr int {bound.constant} = {bound.value};\n")
    out.write("\n} // namespace shell::script\n\n")
    out.write("// Each verb: VERB(name, ScriptRunner member that carries it out, whether it\n"
              "// runs while a locator waits for the mouse).\n")
    rows = [f'    VERB("{v.name}", {v.runs}, {"true" if v.runs_while_locating else "false"})' for v in table.verbs]
    out.write("#define EKAPI_SCRIPT_VERBS(VERB) \\\n" + " \\\n".join(rows) + "\n")


def forms_html(verb: Verb) -> str:
    return "<br>".join(f"<code>{html.escape(form, quote=False)}</code>" for form in verb.forms)


def verbs_html(table: VerbTable) -> str:
    rows = [f"<tr><td>{forms_html(v)}</td><td>{v.does}</td></tr>" for v in table.verbs]
    return "<table>\n<tr><th>Command</th><th>Does</th></tr>\n" + "\n".join(rows) + "\n</table>"


def fill_chapter(text: str, table: VerbTable, where: str) -> str:
    if text.count(MARKER) != 1:
        raise VerbTableError(f"{where}: the chapter has one line {MARKER}")
    return text.replace(MARKER, verbs_html(table))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("table", type=Path)
    parser.add_argument("output", type=Path)
    options = parser.parse_args()
    try:
        table = load(options.table)
        write_if_changed(options.output, lambda out: write_header(table, options.table.name, out))
    except (VerbTableError, tomllib.TOMLDecodeError, OSError) as error:
        print(f"{options.table}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
