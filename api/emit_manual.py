"""The HTML reference manual, a folder of pages:

    index.html             contents
    CHAPTER.html           each hand-written chapter of docs/manual (NN-CHAPTER.html)
    ref-FAMILY.html        the routines of one family, each with its call,
                           arguments, result, description and fatal messages
    table-NAME.html        each [[lookup]] page of the table, with its pictures
    gallery.html           the example user programs, each source beside its picture
    routines.html          every routine, A to Z
    fatal-messages.html    every fatal message and where it comes from
    pictures/              the pictures the build rendered with EkAPI
    gallery/               the pictures the examples drew when the build ran them

Chapters are HTML fragments that begin with an <h1>; they are read in the
order of their file names. A chapter's line <!-- script verbs --> becomes
the table of the script's verbs (emit_script_verbs.py). In a chapter, href="routine:NAME",
href="table:NAME" and href="family:NAME" link into the generated pages; a
name that does not exist stops the build.
"""

from __future__ import annotations

import html
import re
import shutil
from dataclasses import dataclass
from pathlib import Path

import emit_script_verbs
from emit_c_header import c_declaration
from ekapi_table import Api, Arg, Lookup, Routine, memory_message
from manual_gallery import Example, load_examples

STYLE = """
body { font-family: sans-serif; max-width: 62em; margin: 1em auto; padding: 0 1em; line-height: 1.4; }
h1 { font-size: 1.6em; } h2 { font-size: 1.25em; margin-top: 1.6em; border-bottom: 1px solid #ccc; }
table { border-collapse: collapse; margin: 0.6em 0; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
th { background: #eee; }
pre, code { font-family: monospace; }
pre { background: #f4f4f4; padding: 0.4em 0.6em; }
p.nav { font-size: 0.9em; color: #555; }
p.summary { font-style: italic; }
table.example { width: 100%; } table.example td { width: 50%; border: none; padding: 0 0.5em 0 0; }
table.example img { max-width: 100%; border: 1px solid #bbb; } table.example pre { overflow-x: auto; font-size: 0.85em; }
"""

TYPE_WORDS = {"int": "INTEGER", "real": "REAL", "short": "INTEGER*2", "ushort": "INTEGER*2",
              "text": "CHARACTER*(*)", "any": "any type"}
USE_WORDS = {"in": "in", "out": "out", "inout": "in and out"}
RESULT_WORDS = {"int": "INTEGER", "real": "REAL"}


class ManualError(Exception):
    pass


@dataclass
class Page:
    file: str
    title: str
    body: str


def esc(text: str) -> str:
    return html.escape(text, quote=False)


def chapter_file(path: Path) -> str:
    return re.sub(r"^\d+[-_]", "", path.stem) + ".html"


def chapter_title(fragment: str, path: Path) -> str:
    match = re.search(r"<h1[^>]*>(.*?)</h1>", fragment, re.S)
    if not match:
        raise ManualError(f"{path}: a chapter begins with an <h1> title")
    return re.sub(r"<[^>]+>", "", match.group(1)).strip()


class Manual:
    def __init__(self, api: Api, version: str, examples: list[Example]):
        self.api = api
        self.version = version
        self.examples = examples
        self.routine_page = {r.name: f"ref-{r.family}.html" for r in api.routines}
        self.lookup_page = {l.name: f"table-{l.name}.html" for l in api.lookups}
        self.family_page = {f.name: f"ref-{f.name}.html" for f in api.families if api.family_routines(f.name)}
        self.lookups_of = {r.name: [l for l in api.lookups if r.name in l.routines] for r in api.routines}

    # ---- links

    def routine_link(self, name: str) -> str:
        return f"{self.routine_page[name]}#{name}"

    def linked(self, text: str, current: str = "") -> str:
        """Escaped text in which the names of routines link to their entries."""
        def link(match: re.Match) -> str:
            word = match.group(0)
            name = word.lower()
            if name not in self.routine_page or name == current:
                return word
            return f'<a href="{self.routine_link(name)}">{word}</a>'
        return re.sub(r"\b(?:ek[a-z0-9]+|EK[A-Z0-9]+)\b", link, esc(text))

    def resolve_chapter_links(self, fragment: str, path: Path) -> str:
        def target(match: re.Match) -> str:
            kind, name = match.group(1), match.group(2)
            pages = {"routine": {n: self.routine_link(n) for n in self.routine_page},
                     "table": self.lookup_page, "family": self.family_page}[kind]
            if name not in pages:
                raise ManualError(f"{path}: no {kind} named {name}")
            return f'href="{pages[name]}"'
        return re.sub(r'href="(routine|table|family):([a-z0-9-]+)"', target, fragment)

    # ---- the routine reference

    def type_words(self, arg: Arg) -> str:
        words = TYPE_WORDS[arg.type]
        if arg.is_text_back:
            words = f"CHARACTER*({arg.length}), blank-padded"
        elif arg.is_text_in:
            words += ", ends with CHAR(0)"
        elif arg.element_length:
            words = f"CHARACTER*({arg.element_length}) array"
        elif arg.array == "*":
            words += " array" if arg.type != "any" else " variable or array"
        elif arg.array:
            words += f" array ({arg.array})"
        return words

    def call(self, routine: Routine) -> str:
        arguments = ", ".join(a.name for a in routine.args)
        if routine.is_entry:
            return f"subroutine {routine.name}({arguments})" if arguments else f"subroutine {routine.name}"
        if routine.is_function:
            return f"result = {routine.name}({arguments})"
        return f"call {routine.name}({arguments})"

    def routine_section(self, routine: Routine) -> str:
        parts = [f'<h2 id="{routine.name}">{routine.name}</h2>',
                 f'<p class="summary">{self.linked(routine.summary, routine.name)}</p>',
                 f"<pre>{esc(self.call(routine))}</pre>"]
        if routine.args:
            rows = "".join(f"<tr><td><code>{a.name}</code></td><td>{esc(self.type_words(a))}</td>"
                           f"<td>{USE_WORDS[a.intent]}</td><td>{self.linked(a.meaning, routine.name)}</td></tr>"
                           for a in routine.args)
            parts.append("<table><tr><th>Argument</th><th>Type</th><th>Use</th><th>Meaning and values</th></tr>"
                         f"{rows}</table>")
        if routine.is_function:
            parts.append(f"<p><b>Returns</b> {RESULT_WORDS[routine.returns]}: "
                         f"{self.linked(routine.result, routine.name)}</p>")
        parts.append(f"<p>{self.linked(routine.description, routine.name)}</p>")
        messages = [f'<li><code>"{esc(m)}"</code></li>' for m in routine.fatal]
        messages += [f'<li><code>"{esc(m)}"</code> (through the module; N and M are the two numbers)</li>'
                     for m in routine.module_fatal()]
        if messages:
            parts.append(f"<p><b>Fatal errors</b></p><ul>{''.join(messages)}</ul>")
        elif not routine.is_entry:
            parts.append("<p><b>Fatal errors</b>: none.</p>")
        examples = [e for e in self.examples if routine.name in e.used]
        if examples:
            links = ", ".join(f'<a href="gallery.html#{e.name}">{esc(e.title)}</a>' for e in examples)
            parts.append(f"<p><b>Examples</b>: {links}</p>")
        tables = self.lookups_of[routine.name]
        if tables:
            links = ", ".join(f'<a href="{self.lookup_page[l.name]}">{esc(l.title)}</a>' for l in tables)
            parts.append(f"<p><b>Tables</b>: {links}</p>")
        parts.append(f"<p>In C:</p><pre>{esc(chr(10).join(c_declaration(routine)))}</pre>")
        return "\n".join(parts)

    def family_body(self, family) -> str:
        routines = self.api.family_routines(family.name)
        contents = ", ".join(f'<a href="#{r.name}">{r.name}</a>' for r in routines)
        return (f"<h1>{esc(family.title)}</h1>\n<p>{self.linked(family.intro)}</p>\n<p>{contents}</p>\n"
                + "\n".join(self.routine_section(r) for r in routines))

    # ---- the tables

    def lookup_body(self, lookup: Lookup) -> str:
        parts = [f"<h1>{esc(lookup.title)}</h1>", f"<p>{self.linked(lookup.intro)}</p>"]
        for table in lookup.tables:
            head = "".join(f"<th>{self.linked(c)}</th>" for c in table.columns)
            rows = "".join("<tr>" + "".join(f"<td>{self.linked(cell)}</td>" for cell in row) + "</tr>"
                           for row in table.rows)
            parts.append(f"<p><b>{esc(table.caption)}</b></p><table><tr>{head}</tr>{rows}</table>")
        for file, caption in lookup.pictures:
            parts.append(f'<p><img src="pictures/{file}" alt="{html.escape(caption)}"><br>'
                         f"<i>{self.linked(caption)}</i></p>")
        if lookup.notes:
            parts.append(f"<p>{self.linked(lookup.notes)}</p>")
        if lookup.routines:
            links = ", ".join(f'<a href="{self.routine_link(n)}">{n}</a>' for n in lookup.routines)
            parts.append(f"<p><b>Routines</b>: {links}</p>")
        return "\n".join(parts)

    # ---- the gallery

    def gallery_body(self) -> str:
        contents = "".join(f'<li><a href="#{e.name}">{esc(e.title)}</a></li>' for e in self.examples)
        parts = ["<h1>A gallery of examples</h1>",
                 "<p>Each example is a complete user program of a few dozen lines that shows one job. They "
                 "are installed with this manual, in its folder <code>examples</code>, each with the script "
                 "that drives it without a person. Its opening comment says how to build and run it; the "
                 "picture beside it is what it drew when EkAPI's own build ran it with its script, "
                 "headless.</p>", f"<ul>{contents}</ul>"]
        for e in self.examples:
            parts.append(f'<h2 id="{e.name}">{esc(e.title)}</h2>\n<p>{self.linked(e.summary)}</p>\n'
                         f'<table class="example"><tr><td><p><code>{e.name}.f90</code></p>'
                         f"<pre>{self.linked(e.source)}</pre></td>"
                         f'<td><img src="{e.picture}" alt="What {e.name} drew"><p><code>{e.name}.script'
                         f"</code></p><pre>{esc(e.script)}</pre></td></tr></table>")
        return "\n".join(parts)

    # ---- indexes

    def routines_body(self) -> str:
        rows = "".join(f'<tr><td><a href="{self.routine_link(r.name)}">{r.name}</a></td>'
                       f"<td>{self.linked(r.summary, r.name)}</td></tr>"
                       for r in sorted(self.api.routines, key=lambda r: r.name))
        return ("<h1>Routines A to Z</h1>\n<p>The user program's entry routines (EKINISTP ...) are among "
                f"them.</p>\n<table><tr><th>Routine</th><th>What it does</th></tr>{rows}</table>")

    def fatal_body(self) -> str:
        by_message: dict[str, list[str]] = {}
        for routine in self.api.routines:
            for message in routine.fatal:
                by_message.setdefault(message, []).append(routine.name)
        rows = "".join(f'<tr><td><code>"{esc(m)}"</code></td><td>'
                       + ", ".join(f'<a href="{self.routine_link(n)}">{n}</a>' for n in names) + "</td></tr>"
                       for m, names in by_message.items())
        paint = "".join(f'<tr><td><code>"{esc(m)}"</code></td><td>a paint</td></tr>' for m in self.api.paint_fatal)
        module = "".join(f'<tr><td><code>"{esc(m)}"</code></td><td><a href="{self.routine_link(r.name)}">'
                         f"{r.name}</a>, through the module</td></tr>"
                         for r in self.api.routines for m in r.module_fatal())
        memory = (f'<tr><td><code>"{esc(memory_message("ROUTINE", self.api.out_of_memory))}"</code></td>'
                  f"<td>any routine</td></tr>"
                  f'<tr><td><code>"{esc(self.api.out_of_memory)}"</code></td><td>a paint, a print or a picture '
                  f"file</td></tr>")
        return ("<h1>Fatal messages</h1>\n<p>A routine that rejects its arguments ends the program: the "
                "message goes to standard error as <code>EkAPI: MESSAGE</code>, to the transcript as "
                "<code>fatal \"MESSAGE\"</code>, and into a stop box when a person can see one; the "
                "status is 3 and EKEXIT is not called. These are all the messages.</p>\n"
                f"<table><tr><th>Message</th><th>From</th></tr>{rows}{paint}{module}{memory}</table>\n"
                "<p>The paint's messages mean that the platform could not make a pen, brush or font for a "
                "primitive. In the module's messages N is the length or count given and M the length of the "
                "variable or the number of elements of the array. A routine that runs out of memory (past "
                "<code>ulimit -v</code>, or with a count too large to hold) names the counts and lengths it "
                "was given on the line after the message.</p>")

    def index_body(self, chapters: list[Page]) -> str:
        def items(pairs):
            return "<ul>" + "".join(f'<li><a href="{f}">{esc(t)}</a></li>' for f, t in pairs) + "</ul>"
        families = [(self.family_page[f.name], f.title) for f in self.api.families if f.name in self.family_page]
        lookups = [(self.lookup_page[l.name], l.title) for l in self.api.lookups]
        gallery = [("gallery.html", "A gallery of examples")] if self.examples else []
        return (f"<h1>EkAPI reference manual</h1>\n<p>Version {esc(self.version)}. EkAPI is the host "
                "application of a FORTRAN user program: it gives the program a window, menus, dialogs, a "
                "graphics display, printing and a document file.</p>\n"
                f"<h2>Chapters</h2>{items([(c.file, c.title) for c in chapters] + gallery)}"
                f"<h2>Routines</h2>{items(families)}"
                f"<h2>Tables</h2>{items(lookups)}"
                f"<h2>Indexes</h2>{items([('routines.html', 'Routines A to Z'), ('fatal-messages.html', 'Fatal messages')])}")


def render(page: Page, previous: Page | None, following: Page | None) -> str:
    links = ['<a href="index.html">Contents</a>']
    if previous:
        links.append(f'Previous: <a href="{previous.file}">{esc(previous.title)}</a>')
    if following:
        links.append(f'Next: <a href="{following.file}">{esc(following.title)}</a>')
    nav = '<p class="nav">' + " &middot; ".join(links) + "</p>"
    return (f'<!DOCTYPE html>\n<html lang="en">\n<head>\n<meta charset="utf-8">\n'
            f"<title>{esc(page.title)} - EkAPI manual</title>\n<style>{STYLE}</style>\n</head>\n<body>\n"
            f"{nav}\n{page.body}\n{nav}\n</body>\n</html>\n")


def write(api: Api, out: Path, options) -> None:
    examples = []
    if options.example:
        examples = load_examples(options.example, options.gallery, {r.name for r in api.routines},
                                 {r.name for r in api.routines if r.is_entry})
    manual = Manual(api, options.version, examples)
    verbs = emit_script_verbs.load(options.script_verbs) if options.script_verbs else None
    chapters = []
    for path in sorted(Path(options.chapters).glob("*.html")):
        fragment = path.read_text(encoding="utf-8")
        if emit_script_verbs.MARKER in fragment:
            if not verbs:
                raise ManualError(f"{path}: the table of the script's verbs needs --script-verbs")
            fragment = emit_script_verbs.fill_chapter(fragment, verbs, str(path))
        chapters.append(Page(chapter_file(path), chapter_title(fragment, path),
                             manual.resolve_chapter_links(fragment, path)))
    pages = [Page("index.html", "Contents", manual.index_body(chapters))] + chapters
    if examples:
        pages.append(Page("gallery.html", "A gallery of examples", manual.gallery_body()))
    pages += [Page(manual.family_page[f.name], f.title, manual.family_body(f))
              for f in api.families if f.name in manual.family_page]
    pages += [Page(manual.lookup_page[l.name], l.title, manual.lookup_body(l)) for l in api.lookups]
    pages += [Page("routines.html", "Routines A to Z", manual.routines_body()),
              Page("fatal-messages.html", "Fatal messages", manual.fatal_body())]

    pictures = [file for l in api.lookups for file, _ in l.pictures]
    for file in pictures:
        if not (Path(options.pictures) / file).is_file():
            raise ManualError(f"the picture {file} was not rendered into {options.pictures}")

    # The folder is the manual's alone: what an earlier build left goes.
    if out.exists():
        shutil.rmtree(out)
    (out / "pictures").mkdir(parents=True)
    for file in pictures:
        shutil.copyfile(Path(options.pictures) / file, out / "pictures" / file)
    if examples:
        (out / "gallery").mkdir()
    for example in examples:
        shutil.copyfile(options.gallery / f"{example.name}.png", out / example.picture)
    for i, page in enumerate(pages):
        previous = pages[i - 1] if i > 0 else None
        following = pages[i + 1] if i + 1 < len(pages) else None
        (out / page.file).write_text(render(page, previous, following), encoding="utf-8")
