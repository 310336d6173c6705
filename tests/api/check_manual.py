#!/usr/bin/env python3
"""Checks the built HTML manual as a reader would meet it.

    check_manual.py MANUAL_FOLDER TABLE [PAGE_THAT_LINKS_TO_IT ...]

Every page is reached from index.html; every link and picture of every page
leads to a file that exists, and a link to #name to an element with that id;
every routine of the table has its entry; the chapter on running lists every
form of every verb of the script's verb table (script_verbs.toml beside the
API table); and each further page given (the demonstration's help page)
links to the manual's index from where it lies.
"""

from __future__ import annotations

import html
import sys
from html.parser import HTMLParser
from pathlib import Path
from urllib.parse import unquote, urlparse

# The checks run from the sources; they leave no compiled files there.
sys.dont_write_bytecode = True

from check_support import load, report  # noqa: E402

import emit_script_verbs  # noqa: E402  (on the path check_support sets)


class PageParser(HTMLParser):
    def __init__(self):
        super().__init__()
        self.ids: set[str] = set()
        self.targets: list[str] = []

    def handle_starttag(self, tag, attrs):
        attributes = dict(attrs)
        if "id" in attributes:
            self.ids.add(attributes["id"])
        if tag == "a" and "href" in attributes:
            self.targets.append(attributes["href"])
        if tag == "img" and "src" in attributes:
            self.targets.append(attributes["src"])


def parse(path: Path) -> PageParser:
    parser = PageParser()
    parser.feed(path.read_text(encoding="utf-8"))
    return parser


def local_target(page: Path, target: str) -> tuple[Path, str] | None:
    url = urlparse(target)
    if url.scheme or url.netloc:
        return None
    file = (page.parent / unquote(url.path)).resolve() if url.path else page.resolve()
    return file, url.fragment


def main() -> int:
    folder = Path(sys.argv[1]).resolve()
    api = load(Path(sys.argv[2]))
    linking_pages = [Path(p) for p in sys.argv[3:]]
    problems = []
    parsed: dict[Path, PageParser] = {}

    def page(path: Path) -> PageParser:
        if path not in parsed:
            parsed[path] = parse(path)
        return parsed[path]

    reached, waiting = set(), [folder / "index.html"]
    while waiting:
        current = waiting.pop()
        if current in reached:
            continue
        reached.add(current)
        for target in page(current).targets:
            found = local_target(current, target)
            if not found:
                continue
            file, anchor = found
            if not file.is_file():
                problems.append(f"{current.name}: {target} leads nowhere")
            elif anchor and anchor not in page(file).ids:
                problems.append(f"{current.name}: {target} names no element of {file.name}")
            elif file.suffix == ".html" and file.parent == folder:
                waiting.append(file)

    for path in sorted(folder.glob("*.html")):
        if path.resolve() not in reached:
            problems.append(f"{path.name} is reached from no page")
    ids = set().union(*(page(p).ids for p in reached if p.suffix == ".html"))
    for routine in api.routines:
        if routine.name not in ids:
            problems.append(f"no page has the entry of {routine.name}")

    running = (folder / "running.html").read_text(encoding="utf-8")
    for verb in emit_script_verbs.load(Path(sys.argv[2]).parent / "script_verbs.toml").verbs:
        for form in verb.forms:
            if f"<code>{html.escape(form, quote=False)}</code>" not in running:
                problems.append(f"running.html does not show the script command {form}")

    index = (folder / "index.html").resolve()
    for linking in linking_pages:
        targets = [local_target(linking, t) for t in parse(linking).targets]
        if not any(t and t[0] == index for t in targets):
            problems.append(f"{linking} does not link to {index}")

    return report(problems, f"{len(reached)} files of the manual, all linked; every routine has its entry, every script command")


if __name__ == "__main__":
    sys.exit(main())
