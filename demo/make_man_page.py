#!/usr/bin/env python3
"""Writes the manual page of ekapi-demo from the manual's chapters on running
and scripting and on tracing, so that `man ekapi-demo` says what the manual
says and never drifts from it.

    make_man_page.py OUTPUT --chapter HTML... --script-verbs TABLE
                     --version V --datadir DIR --docdir DIR

Each chapter becomes a section under its <h1> title; the table of the
script's verbs goes where the chapter asks for it, as in the manual.
`myprog`, the manual's name for any user program, becomes ekapi-demo. Only
the HTML those chapters use is understood: headings, paragraphs, <pre>,
tables, and <code>, <em>, <i>, <a> and <br> inside them; anything else stops
the build rather than reach the page garbled.
"""
import argparse
import re
import sys
from html.parser import HTMLParser
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "api"))

import emit_script_verbs  # noqa: E402

DESCRIPTION = """\
ekapi-demo is a user program of EkAPI, written in FORTRAN, that shows every
routine of the API at work from two menu sets: the Windows menus (message
boxes, input dialogs, the file-name and colour dialogs, help) and, after
Menus > Swap to graphics menus, the graphics menus (drawings, updates by
handle, continuous cursors and locators). Help > Help Contents explains each
item. Every EkAPI user program takes the command line, the scripts and the
environment described below."""

INLINE_FONTS = {"code": "\\fB", "em": "\\fI", "i": "\\fI"}
BLOCKS = {"h1", "h2", "h3", "p", "pre", "td", "th"}
# A line break in a table's cell: each line of the first cell is a tag of its
# own (a verb's forms).
LINE_BREAK = "\0"


def escape_text(text):
    """Plain text for a roff text line: backslashes and every character
    outside ASCII escaped, so the page reads the same in any locale."""
    text = text.replace("\\", "\\e")
    return "".join(c if ord(c) < 128 else "\\[u%04X]" % ord(c) for c in text)


def escape_code(text):
    # In code a hyphen is a minus sign: options must be typed as printed.
    return escape_text(text).replace("-", "\\-")


def text_line(line):
    # A line that begins with a dot or a quote would be read as a request.
    return "\\&" + line if line[:1] in (".", "'") else line


class Chapter(HTMLParser):
    """The chapter as blocks: (kind, text), text already in roff."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.blocks = []
        self.rows = None  # the rows of the table being read, each a list of cells
        self.block = None
        self.text = []
        self.fonts = []

    def handle_starttag(self, tag, attrs):
        if tag in BLOCKS:
            self.block, self.text = tag, []
        elif tag in INLINE_FONTS and self.block:
            self.fonts.append(tag)
            self.text.append(INLINE_FONTS[tag])
        elif tag == "br" and self.block:
            self.text.append({"pre": "\n", "td": LINE_BREAK}.get(self.block, " "))
        elif tag == "table":
            self.rows = []
        elif tag == "tr" and self.rows is not None:
            self.rows.append([])
        elif tag != "a":
            raise ValueError("unexpected HTML in the chapter: <%s>" % tag)

    def handle_endtag(self, tag):
        if tag in INLINE_FONTS and self.fonts:
            self.fonts.pop()
            self.text.append(INLINE_FONTS[self.fonts[-1]] if self.fonts else "\\fR")
        elif tag in BLOCKS and self.block == tag:
            text = "".join(self.text)
            if tag in ("td", "th"):
                lines = [" ".join(line.split()) for line in text.split(LINE_BREAK)]
                self.rows[-1].append((tag, lines))
            else:
                self.blocks.append((tag, text))
            self.block = None
        elif tag == "table":
            self.blocks.append(("table", self.rows))
            self.rows = None

    def handle_data(self, data):
        if not self.block:
            return
        data = data.replace("myprog", "ekapi-demo")
        self.text.append(escape_code(data) if self.fonts or self.block == "pre" else escape_text(data))


def roff(blocks):
    out = []
    for kind, content in blocks:
        if kind == "h1":
            out.append('.SH "%s"' % " ".join(content.split()).upper())
        elif kind in ("h2", "h3"):
            out.append('.SS "%s"' % " ".join(content.split()))
        elif kind == "p":
            out += [".PP", text_line(" ".join(content.split()))]
        elif kind == "pre":
            out += [".PP", ".EX"] + [text_line(line) for line in content.strip("\n").split("\n")] + [".EE"]
        elif kind == "table":
            for row in content:
                if not row or row[0][0] == "th":
                    continue
                tags = row[0][1]
                out += [".TP", text_line(tags[0])]
                for tag in tags[1:]:
                    out += [".TQ", text_line(tag)]
                out.append(text_line(": ".join(" ".join(lines) for _, lines in row[1:])))
    return out


def chapter_roff(path, verbs):
    text = Path(path).read_text(encoding="utf-8")
    if emit_script_verbs.MARKER in text:
        text = emit_script_verbs.fill_chapter(text, verbs, str(path))
    parser = Chapter()
    parser.feed(text)
    parser.close()
    return roff(parser.blocks)


def page(chapters, verbs, version, datadir, docdir):
    out = [
        '.TH EKAPI-DEMO 1 "" "EkAPI %s" "EkAPI"' % version,
        ".SH NAME",
        "ekapi-demo \\- the demonstration user program of EkAPI",
        ".SH SYNOPSIS",
        ".B ekapi-demo",
        ".RI [ document.eka ]",
        ".br",
        ".B ekapi-demo \\-p",
        ".I document.eka",
        ".br",
        ".B ekapi-demo \\-\\-script",
        ".I FILE",
        ".RB [ \\-\\-transcript",
        ".IR FILE ]",
        ".SH DESCRIPTION",
        escape_text(DESCRIPTION),
    ]
    for chapter in chapters:
        out += chapter_roff(chapter, verbs)
    out += [
        ".SH FILES",
        ".TP",
        escape_code(datadir + "/ekapi/EKAPI.html"),
        "The help page that Help > Help Contents shows.",
        ".TP",
        escape_code("~/.config/ekapi-demo/ekapi-demo.conf"),
        "The program's settings: the recent-file list.",
        ".SH \"SEE ALSO\"",
        "The EkAPI manual, " + escape_code(docdir + "/index.html") + ", with the example user programs in "
        + escape_code(docdir + "/examples") + ".",
    ]
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("output")
    parser.add_argument("--chapter", action="append", required=True)
    parser.add_argument("--script-verbs", required=True, type=Path)
    parser.add_argument("--version", required=True)
    parser.add_argument("--datadir", required=True)
    parser.add_argument("--docdir", required=True)
    args = parser.parse_args()
    try:
        verbs = emit_script_verbs.load(args.script_verbs)
        text = page(args.chapter, verbs, args.version, args.datadir, args.docdir)
    except (ValueError, emit_script_verbs.VerbTableError) as error:
        sys.exit("%s: %s" % (args.output, error))
    with open(args.output, "w", encoding="ascii") as f:
        f.write(text)


if __name__ == "__main__":
    main()
