#!/usr/bin/env python3
"""Checks that every include of the sources points down the layers.

    check_layers.py [SOURCE_DIR]

A folder may include its own files and those of any layer below its own;
within a layer, only the pairs in SIDEWAYS. Since the ranks only fall, no
two folders can include each other, directly or in a circle. A generated
header is included by the path that names its origin ("api/ekapi.h"), never
by its bare name. Exits 1 and names each offending include.
"""
import re
import sys
from pathlib import Path

# Highest first. platform/ counts a layer for each of its folders.
LAYERS = [
    ["shell"],
    ["gks", "cursor", "dialogs"],
    ["binding"],
    ["platform/ui"],
    ["platform/automation", "platform/gdi", "platform/files"],
    ["platform/diagnostics"],
    ["platform/text"],
    ["api"],  # the generated declarations of the API
]
SIDEWAYS = {("cursor", "gks")}  # the cursors draw with the kernel's mapping
RANK = {folder: len(LAYERS) - i for i, layer in enumerate(LAYERS) for folder in layer}
SOURCES = (".h", ".cpp", ".c", ".inc")
# The generated headers of the tree; the tests and benchmarks may not name
# them bare either. A user program (tests/install/programs, examples/)
# includes the installed ekapi.h as a programmer writes it.
GENERATED = {"ekapi.h", "ekapi_routines.h", "ekapi_trace.h", "ekapi_entries.h", "FatalMessages.h", "script_verbs.h"}
USER_PROGRAMS = ("tests/install/programs/", "examples/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def folder_of(path: str) -> str:
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] == "platform" and len(parts) > 2 else parts[0]


def includes_of(root: Path, tops):
    """Every quoted include of the C and C++ files under the folders `tops`, as
    (the file's path in the tree, the path it includes)."""
    for top in tops:
        for file in sorted((root / top).rglob("*")):
            if file.suffix in SOURCES:
                source = file.relative_to(root).as_posix()
                for included in INCLUDE.findall(file.read_text(encoding="utf-8", errors="replace")):
                    yield source, included


def problems(root: Path):
    for source, included in includes_of(root, ("shell", "gks", "cursor", "dialogs", "binding", "platform")):
        here = folder_of(source)
        if here not in RANK:
            yield f"{source}: the folder {here} is in no layer"
        elif "/" not in included:
            yield f'{source}: includes "{included}" by a bare name'
        else:
            there = folder_of(included)
            if there != here and there in RANK and RANK[there] >= RANK[here] and (here, there) not in SIDEWAYS:
                yield f'{source}: includes "{included}", which is not below {here}'


def bare_generated_includes(root: Path):
    for source, included in includes_of(root, ("tests", "bench", "demo")):
        if included in GENERATED and not source.startswith(USER_PROGRAMS):
            yield f'{source}: includes the generated "{included}" by a bare name'


def main() -> int:
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    found = list(problems(root)) + list(bare_generated_includes(root))
    for problem in found:
        print(problem)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
