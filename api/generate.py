#!/usr/bin/env python3
"""Writes one output from the API table.

    generate.py TABLE KIND OUTPUT [--version X.Y.Z] [--chapters DIR] [--pictures DIR]

KIND names an emitter (see EMITTERS). An emitter is a function
(api, out, options) that writes one text file; the manual writes a folder.
To add an output, write a module with such a function and name it here.
"""

from __future__ import annotations

import argparse
import os
import sys
from pathlib import Path

# The generator runs in the build; it leaves no compiled files in the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent))

import emit_c_header  # noqa: E402
import emit_entry_calls  # noqa: E402
import emit_export_layer  # noqa: E402
import emit_f77_include  # noqa: E402
import emit_fatal_messages  # noqa: E402
import emit_fortran_module  # noqa: E402
import emit_manual  # noqa: E402
import emit_script_verbs  # noqa: E402
from ekapi_table import TableError, load  # noqa: E402
from manual_gallery import GalleryError  # noqa: E402
from written_file import write_if_changed  # noqa: E402

EMITTERS = {
    "c-header": emit_c_header.write,
    "fortran-module": emit_fortran_module.write,
    "f77-include": emit_f77_include.write,
    "fatal-messages": emit_fatal_messages.write,
    "routines-header": emit_export_layer.write_implementations_header,
    "trace-table": emit_export_layer.write_trace_table,
    "exports": emit_export_layer.write_exports,
    "entries-header": emit_entry_calls.write_header,
    "entry-calls": emit_entry_calls.write_calls,
}

FOLDER_EMITTERS = {
    "manual": emit_manual.write,
}


# The first line of every generated source names the table and the generator
# that made it, in the comment of the file's language. It is short enough for
# FORTRAN's fixed form, which ekapi.inc must also be.
ORIGIN = "Generated from api/ekapi.toml by api/generate.py; do not edit."
COMMENT_OF_SUFFIX = {".h": "// ", ".c": "// ", ".cpp": "// ", ".f90": "! ", ".inc": "! "}
# ekapi.inc is FORTRAN; the calls into the entry routines are a C++ fragment
# that ends in .inc too, and are told apart by their kind.
CPP_FRAGMENT_KINDS = {"entry-calls"}


def origin_line(path: Path, kind: str) -> str:
    prefix = "// " if kind in CPP_FRAGMENT_KINDS else COMMENT_OF_SUFFIX.get(path.suffix)
    return f"{prefix}{ORIGIN}\n" if prefix else ""


def write_file(emit, api, path: Path, options) -> None:
    """Writes one output, its origin line first."""
    def write(out) -> None:
        out.write(origin_line(path, options.kind))
        emit(api, out, options)

    write_if_changed(path, write)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("table", type=Path)
    parser.add_argument("kind", choices=sorted(EMITTERS) + sorted(FOLDER_EMITTERS))
    parser.add_argument("output", type=Path)
    parser.add_argument("--version", default="0.0.0")
    parser.add_argument("--chapters", type=Path, help="folder of the manual's hand-written chapters")
    parser.add_argument("--pictures", type=Path, help="folder of the manual's rendered pictures")
    parser.add_argument("--example", type=Path, action="append", default=[],
                        help="an example user program of the gallery, in the gallery's order")
    parser.add_argument("--gallery", type=Path, help="folder of the pictures the examples drew")
    parser.add_argument("--script-verbs", type=Path, help="the script's verb table, for the manual")
    options = parser.parse_args()
    try:
        api = load(options.table)
        if options.kind in FOLDER_EMITTERS:
            FOLDER_EMITTERS[options.kind](api, options.output, options)
        else:
            write_file(EMITTERS[options.kind], api, options.output, options)
    except (TableError, emit_manual.ManualError, GalleryError, emit_script_verbs.VerbTableError) as error:
        print(f"{options.table}: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
