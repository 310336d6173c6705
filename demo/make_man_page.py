#!/usr/bin/env python3
"""Writes the manual page of ekapi-demo from the README's command-line and
script reference, so that `man ekapi-demo` says what the README says and
never drifts from it.

    make_man_page.py README.md OUTPUT --version V --datadir DIR --docdir DIR

The sections named in SECTIONS are taken whole; `myprog`, the README's name
for any user program, becomes ekapi-demo. Only the Markdown those sections
use is understood: paragraphs, fenced code, one table of two columns and
inline code; anything else stops the build rather than reach the page
garbled.
"""
import argparse
import re
import sys

SECTIONS = ["Running and scripting", "Tracing the API calls"]

DESCRIPTION = """\
ekapi-demo is a user program of EkAPI, written in FORTRAN, that shows every
routine of the API at work from two menu sets: the Windows menus (message
boxes, input dialogs, the file-name and colour dialogs, help) and, after
Menus > Swap to graphics menus, the graphics menus (drawings, updates by
handle, continuous cursors and locators). Help > Help Contents explains each
item. Every EkAPI user program takes the command line, the scripts and the
environment described below."""


def escape_text(text):
    """Plain text for a roff text line: backslashes and every character
    outside ASCII escaped, so the page reads the same in any locale."""
    text = text.replace("\\", "\\e")
    return "".join(c if ord(c) < 128 else "\\[u%04X]" % ord(c) for c in text)


def escape_code(text):
    # In code a hyphen is a minus sign: options must be typed as printed.
    return escape_text(text).replace("-", "\\-")


def inline(text):
    """One line of Markdown with `code` and *emphasis* as roff fonts."""
    parts = re.split(r"(`[^`]*`)", text)
    out = []
    for part in parts:
        if part.startswith("`") and part.endswith("`") and len(part) > 1:
            out.append("\\fB" + escape_code(part[1:-1]) + "\\fR")
        else:
            part = escape_text(part)
            out.append(re.sub(r"\*([^*]+)\*", r"\\fI\1\\fR", part))
    return "".join(out)


def text_line(line):
    # A line that begins with a dot or a quote would be read as a request.
    return "\\&" + line if line[:1] in (".", "'") else line


def code_block(lines):
    out = [".PP", ".EX"]
    out += [text_line(escape_code(line)) for line in lines]
    out.append(".EE")
    return out


def table(rows):
    cells = [[c.strip() for c in row.strip().strip("|").split("|")] for row in rows]
    if len(cells) < 3 or any(len(r) != 2 for r in cells) or not set(cells[1][0]) <= set("-: "):
        raise ValueError("only tables of two columns with a header are understood: %r" % rows[0])
    out = []
    for key, meaning in cells[2:]:
        out += [".TP", text_line(inline(key)), text_line(inline(meaning))]
    return out


def section_blocks(markdown, title):
    match = re.search(r"^## " + re.escape(title) + r"\n(.*?)(?=^## |\Z)", markdown, re.S | re.M)
    if not match:
        raise ValueError("the README has no section \"%s\"" % title)
    return match.group(1).replace("myprog", "ekapi-demo").split("\n")


def convert(lines):
    out, paragraph, i = [], [], 0

    def flush():
        if paragraph:
            out.extend([".PP", text_line(inline(" ".join(paragraph)))])
            paragraph.clear()

    while i < len(lines):
        line = lines[i]
        if line.startswith("```"):
            flush()
            end = lines.index("```", i + 1)
            out += code_block(lines[i + 1 : end])
            i = end + 1
            continue
        if line.startswith("|"):
            flush()
            end = i
            while end < len(lines) and lines[end].startswith("|"):
                end += 1
            out += table(lines[i:end])
            i = end
            continue
        if line.startswith("#") or line.startswith("- ") or line.startswith("* "):
            raise ValueError("unexpected Markdown in the reference: %r" % line)
        if line.strip():
            paragraph.append(line.strip())
        else:
            flush()
        i += 1
    flush()
    return out


def page(markdown, version, datadir, docdir):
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
    for title in SECTIONS:
        out.append('.SH "%s"' % title.upper())
        out += convert(section_blocks(markdown, title))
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
    parser.add_argument("readme")
    parser.add_argument("output")
    parser.add_argument("--version", required=True)
    parser.add_argument("--datadir", required=True)
    parser.add_argument("--docdir", required=True)
    args = parser.parse_args()
    with open(args.readme, encoding="utf-8") as f:
        markdown = f.read()
    try:
        text = page(markdown, args.version, args.datadir, args.docdir)
    except ValueError as error:
        sys.exit("%s: %s" % (args.readme, error))
    with open(args.output, "w", encoding="ascii") as f:
        f.write(text)


if __name__ == "__main__":
    main()
