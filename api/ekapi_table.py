"""The API table (api/ekapi.toml) read into plain objects and checked.

Every emitter works from these objects, never from the TOML itself, so that a
mistake in the table is reported once, here, with the routine it is in.
"""

from __future__ import annotations

import tomllib
from dataclasses import dataclass, field
from pathlib import Path

KINDS = ("function", "subroutine", "entry")
RESULT_TYPES = ("int", "real")
ARG_TYPES = ("int", "real", "short", "ushort", "text", "any")
INTENTS = ("in", "out", "inout")


class TableError(Exception):
    pass


@dataclass(frozen=True)
class Arg:
    name: str
    type: str
    intent: str
    meaning: str
    array: str = ""            # "" scalar, "*" any size, or a fixed size
    count: str = ""            # for an array of any size: the argument giving its number of elements
    length: str = ""           # for a text written back: the argument giving its length
    element_length: str = ""   # for an array of texts: the argument giving each element's length
    ends_within_length: bool = False  # a text written back whose text going in ends with CHAR(0) within its length
    minimum: int | None = None  # for a count or length: the values the routine accepts
    maximum: int | None = None

    @property
    def is_bounded(self) -> bool:
        return self.minimum is not None or self.maximum is not None

    @property
    def is_text(self) -> bool:
        return self.type == "text"

    @property
    def is_text_in(self) -> bool:
        """A single text that goes in and must end with a NUL."""
        return self.is_text and self.intent == "in" and not self.array

    @property
    def is_text_back(self) -> bool:
        """A text the routine writes into, as long as another argument says."""
        return self.is_text and bool(self.length)


@dataclass(frozen=True)
class Routine:
    name: str
    family: str
    kind: str
    summary: str
    description: str
    args: tuple[Arg, ...] = ()
    returns: str = ""
    result: str = ""
    fatal: tuple[str, ...] = ()
    member: str = ""           # for an entry routine: its field in the user-program table

    @property
    def is_entry(self) -> bool:
        return self.kind == "entry"

    @property
    def is_function(self) -> bool:
        return self.kind == "function"

    @property
    def upper(self) -> str:
        return self.name.upper()

    def arg(self, name: str) -> Arg:
        for a in self.args:
            if a.name == name:
                return a
        raise KeyError(name)

    @property
    def checked_by_module(self) -> bool:
        """The FORTRAN module wraps the routine to check or complete its texts."""
        return any(a.is_text_in or a.is_text_back for a in self.args)

    @property
    def sizing_args(self) -> list[Arg]:
        """The arguments that count or size another: what the routine was asked to hold."""
        sizes = {n for a in self.args for n in (a.count, a.length, a.element_length) if n}
        return [a for a in self.args if a.name in sizes]

    @property
    def sized_arrays(self) -> list[Arg]:
        """Arrays of numbers whose size a count going in gives: the FORTRAN
        module hands them over with their shape, so that a count larger than
        a whole array is refused before anything reads or writes past it."""
        return [a for a in self.args if a.array == "*" and a.count and a.type in ("int", "real", "short", "ushort")
                and self.arg(a.count).intent == "in"]

    def module_fatal(self) -> list[str]:
        """The messages the FORTRAN module adds, with N and M for the numbers."""
        return ([room_message(self.name, a.length, "N", a.name, "M") for a in self.args if a.is_text_back]
                + [size_message(self.name, a.count, "N", a.name, "M") for a in self.sized_arrays])


def room_message(routine: str, length_arg: str, given, text_arg: str, room) -> str:
    """The fatal message for a given length larger than the text variable.
    binding/ModuleChecksApi.cpp builds the same text."""
    return f"{routine} - {length_arg} {given} is more than the {room} characters of {text_arg}"


def memory_message(routine: str, words: str) -> str:
    """The fatal message of a routine that could not get the memory it asked for."""
    return f"{routine} - {words[:1].lower()}{words[1:]}"


# The C routine the FORTRAN module calls for a routine with sized_arrays: it
# takes each array with its shape, checks the count, and calls the routine.
SIZED_PREFIX = "ekapi_sized_"


def size_message(routine: str, count_arg: str, given, array_arg: str, size) -> str:
    """The fatal message for a count larger than the whole array passed.
    binding/ModuleChecksApi.cpp builds the same text."""
    return f"{routine} - {count_arg} is {given} but the array {array_arg} has {size} elements"


@dataclass(frozen=True)
class Family:
    name: str
    title: str
    intro: str


@dataclass(frozen=True)
class LookupTable:
    caption: str
    columns: tuple[str, ...]
    rows: tuple[tuple[str, ...], ...]


@dataclass(frozen=True)
class Lookup:
    """A page of the manual's tables: text, tables and pictures."""
    name: str
    title: str
    intro: str
    tables: tuple[LookupTable, ...] = ()
    pictures: tuple[tuple[str, str], ...] = ()   # (file, caption)
    notes: str = ""
    routines: tuple[str, ...] = ()               # the routines the page is about


@dataclass
class Api:
    families: list[Family]
    routines: list[Routine]
    lookups: list[Lookup] = field(default_factory=list)
    paint_fatal: list[str] = field(default_factory=list)
    out_of_memory: str = "Out of memory"

    @property
    def callable(self) -> list[Routine]:
        """The routines a user program calls (all but the entry routines)."""
        return [r for r in self.routines if not r.is_entry]

    @property
    def entries(self) -> list[Routine]:
        return [r for r in self.routines if r.is_entry]

    def family_routines(self, family: str) -> list[Routine]:
        return [r for r in self.routines if r.family == family]

    def routine(self, name: str) -> Routine:
        for r in self.routines:
            if r.name == name:
                return r
        raise KeyError(name)


def _require(condition: bool, where: str, problem: str) -> None:
    if not condition:
        raise TableError(f"{where}: {problem}")


def _arg(raw: dict, where: str) -> Arg:
    for key in ("name", "type", "intent", "meaning"):
        _require(key in raw, where, f"an argument lacks '{key}'")
    arg = Arg(name=raw["name"], type=raw["type"], intent=raw["intent"], meaning=" ".join(raw["meaning"].split()),
              array=str(raw.get("array", "")), count=raw.get("count", ""), length=raw.get("length", ""),
              element_length=raw.get("element_length", ""),
              ends_within_length=bool(raw.get("ends_within_length", False)), minimum=raw.get("minimum"),
              maximum=raw.get("maximum"))
    where = f"{where}, argument {arg.name}"
    _require(arg.type in ARG_TYPES, where, f"type '{arg.type}' is none of {ARG_TYPES}")
    _require(arg.intent in INTENTS, where, f"intent '{arg.intent}' is none of {INTENTS}")
    _require(arg.array in ("", "*") or arg.array.isdigit(), where, "array is '*' or a number")
    _require(not arg.count or arg.array == "*", where, "only an array of any size has a count")
    _require(not arg.length or (arg.is_text and not arg.array and arg.intent != "in"), where,
             "only a single text written back has a length")
    _require(not arg.element_length or (arg.is_text and arg.array), where,
             "only an array of texts has an element length")
    _require(not arg.ends_within_length or (arg.length and arg.intent == "inout"), where,
             "only a text that goes in and comes back ends within its length")
    _require(not arg.is_bounded or (arg.type in ("int", "short") and not arg.array), where,
             "only a single INTEGER has a minimum or maximum")
    for bound in (arg.minimum, arg.maximum):
        _require(bound is None or isinstance(bound, int), where, "a minimum or maximum is a whole number")
    _require(arg.minimum is None or arg.maximum is None or arg.minimum <= arg.maximum, where,
             "the minimum is above the maximum")
    return arg


def _routine(raw: dict, families: set[str]) -> Routine:
    where = f"routine {raw.get('name', '?')}"
    for key in ("name", "family", "kind", "summary", "description"):
        _require(key in raw, where, f"lacks '{key}'")
    args = tuple(_arg(a, where) for a in raw.get("arg", []))
    routine = Routine(name=raw["name"], family=raw["family"], kind=raw["kind"], summary=raw["summary"].strip(),
                      description=" ".join(raw["description"].split()), args=args,
                      returns=raw.get("returns", ""), result=raw.get("result", ""),
                      fatal=tuple(raw.get("fatal", [])), member=raw.get("member", ""))
    _require(routine.name.islower() and routine.name.startswith("ek"), where, "names are lower case and begin with ek")
    _require(routine.family in families, where, f"family '{routine.family}' is not declared")
    _require(routine.kind in KINDS, where, f"kind '{routine.kind}' is none of {KINDS}")
    _require(routine.is_entry == bool(routine.member), where, "an entry routine, and only one, names its member")
    _require(routine.is_function == bool(routine.returns), where, "a function, and only a function, returns")
    _require(not routine.returns or routine.returns in RESULT_TYPES, where, f"returns one of {RESULT_TYPES}")
    _require(not routine.is_function or bool(routine.result), where, "a function says what it returns")
    names = [a.name for a in args]
    _require(len(names) == len(set(names)), where, "argument names repeat")
    for a in args:
        for other in (a.length, a.element_length):
            _require(not other or (other in names and routine.arg(other).type == "int"), where,
                     f"'{other}' is not an INTEGER argument")
        _require(not a.count or (a.count in names and routine.arg(a.count).type in ("int", "short")), where,
                 f"the count '{a.count}' of {a.name} is not an INTEGER or INTEGER*2 argument")
        _require(not a.is_bounded or any(a.name in (b.count, b.length, b.element_length) for b in args), where,
                 f"{a.name} has a minimum or maximum but counts or sizes no other argument")
    return routine


def _lookup(raw: dict) -> Lookup:
    where = f"lookup {raw.get('name', '?')}"
    for key in ("name", "title", "intro"):
        _require(key in raw, where, f"lacks '{key}'")
    tables = []
    for t in raw.get("table", []):
        columns = tuple(t["columns"])
        rows = tuple(tuple(str(cell) for cell in row) for row in t["rows"])
        for row in rows:
            _require(len(row) == len(columns), where, f"a row of '{t['caption']}' has {len(row)} cells")
        tables.append(LookupTable(caption=t["caption"], columns=columns, rows=rows))
    pictures = tuple((p["file"], p["caption"]) for p in raw.get("picture", []))
    return Lookup(name=raw["name"], title=raw["title"], intro=" ".join(raw["intro"].split()),
                  tables=tuple(tables), pictures=pictures, notes=" ".join(raw.get("notes", "").split()),
                  routines=tuple(raw.get("routines", [])))


def load(path: Path) -> Api:
    with open(path, "rb") as f:
        raw = tomllib.load(f)
    families = [Family(f["name"], f["title"], " ".join(f["intro"].split())) for f in raw["family"]]
    family_names = {f.name for f in families}
    routines = [_routine(r, family_names) for r in raw["routine"]]
    names = [r.name for r in routines]
    for name in names:
        _require(names.count(name) == 1, f"routine {name}", "appears more than once")
    lookups = [_lookup(l) for l in raw.get("lookup", [])]
    for lookup in lookups:
        for name in lookup.routines:
            _require(name in names, f"lookup {lookup.name}", f"names the unknown routine {name}")
    _require("out_of_memory" in raw, "the table", "lacks 'out_of_memory'")
    return Api(families=families, routines=routines, lookups=lookups, paint_fatal=list(raw.get("paint_fatal", [])),
               out_of_memory=raw["out_of_memory"])
