"""The manual's gallery: the example user programs of examples/, each source
beside the picture it drew when the build ran it with its script.

An example is NAME.f90 with NAME.script beside it, and its picture NAME.png
in the folder where the build ran it. Its opening comment says what it
shows: the first line up to its colon is its title. The routine pages link
to the examples that call them; an entry routine counts as used where the
example's own one calls EkAPI.
"""

from __future__ import annotations

import re
from dataclasses import dataclass
from pathlib import Path


class GalleryError(Exception):
    pass


@dataclass
class Example:
    name: str
    title: str
    summary: str
    source: str
    script: str
    used: set[str]

    @property
    def picture(self) -> str:
        return f"gallery/{self.name}.png"


def opening_comment(source: str) -> list[str]:
    lines = []
    for line in source.splitlines():
        if not line.startswith("!"):
            break
        text = line[1:].strip()
        if not text:
            break
        lines.append(text)
    return lines


def entry_bodies(source: str) -> dict[str, str]:
    """The text of each subroutine of the example, by its name in lower case."""
    bodies = {}
    for match in re.finditer(r"^subroutine\s+(\w+)(.*?)^end subroutine", source, re.S | re.M | re.I):
        bodies[match.group(1).lower()] = match.group(2)
    return bodies


def routines_used(source: str, routine_names: set[str], entry_names: set[str]) -> set[str]:
    code = "\n".join(line for line in source.splitlines() if not line.lstrip().startswith("!"))
    words = {word.lower() for word in re.findall(r"\b[eE][kK]\w+\b", code)}
    used = {name for name in words & routine_names if name not in entry_names}
    for name, body in entry_bodies(code).items():
        if name in entry_names and re.search(r"\bek\w+", body, re.I):
            used.add(name)
    return used


def load_example(path: Path, routine_names: set[str], entry_names: set[str]) -> Example:
    source = path.read_text(encoding="utf-8")
    script_path = path.with_suffix(".script")
    if not script_path.is_file():
        raise GalleryError(f"{path}: an example has its script beside it, {script_path.name}")
    comment = opening_comment(source)
    if not comment or ":" not in comment[0]:
        raise GalleryError(f"{path}: an example opens with a comment 'What it shows: ...'")
    title, _, rest = comment[0].partition(":")
    summary = " ".join([rest.strip()] + comment[1:])
    summary = summary[:1].upper() + summary[1:]
    return Example(path.stem, title.strip(), summary, source, script_path.read_text(encoding="utf-8"),
                   routines_used(source, routine_names, entry_names))


def load_examples(paths: list[Path], pictures: Path, routine_names: set[str],
                  entry_names: set[str]) -> list[Example]:
    examples = [load_example(p, routine_names, entry_names) for p in paths]
    for example in examples:
        if not (pictures / f"{example.name}.png").is_file():
            raise GalleryError(f"the example {example.name} drew no picture into {pictures}")
    return examples
