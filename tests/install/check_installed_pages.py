#!/usr/bin/env python3
"""Every page a user reaches speaks only of what is installed.

    check_installed_pages.py PREFIX SOURCE_FOLDER

The installed HTML pages (the manual, the demonstration's help) may not send
the reader to the README, nor name a file of EkAPI's sources that the
installation lacks: a reader who has only the installed files could not
follow them.
"""

from __future__ import annotations

import html
import os
import re
import sys
from pathlib import Path


def source_file_names(source: Path) -> set[str]:
    names = set()
    for folder, subfolders, files in os.walk(source):
        subfolders[:] = [d for d in subfolders if not d.startswith((".", "build"))]
        names.update(f for f in files if "." in f.strip("."))
    return names


def page_text(path: Path) -> str:
    text = re.sub(r"<[^>]+>", " ", path.read_text(encoding="utf-8"))
    return html.unescape(text)


def named(name: str, text: str) -> bool:
    return re.search(rf"(?<![\w./-]){re.escape(name)}(?!\.?[\w/-])", text) is not None


def main() -> int:
    prefix, source = Path(sys.argv[1]), Path(sys.argv[2])
    installed = {p.name for p in prefix.rglob("*") if p.is_file() or p.is_symlink()}
    foreign = sorted(source_file_names(source) - installed)
    pages = sorted(prefix.rglob("*.html"))
    problems = []
    for page in pages:
        text = page_text(page)
        where = page.relative_to(prefix)
        if re.search(r"\bREADME\b", text, re.I):
            problems.append(f"{where} sends the reader to the README, which is not installed")
        problems += [f"{where} names {name}, which is not installed" for name in foreign if named(name, text)]
    for problem in problems:
        print(problem, file=sys.stderr)
    if not pages:
        problems.append("no page is installed")
        print(f"no HTML page under {prefix}", file=sys.stderr)
    if not problems:
        print(f"{len(pages)} installed pages name only installed files")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
