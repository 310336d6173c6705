#!/usr/bin/env python3
"""Checks what an example user program produced against its rows of the
gallery's table.

    check_example.py TABLE EXAMPLE FOLDER

FOLDER is where the example ran with its script: its transcript is
FOLDER/transcript (where it has one), and the files it wrote are there. The rows of EXAMPLE:

    EXAMPLE line TEXT                  the transcript has this line
    EXAMPLE file NAME [START]          the file was written (and begins with START)
    EXAMPLE pixel PNG X Y RRGGBB       the picture has this colour at (X, Y)
    EXAMPLE some PNG X0 Y0 X1 Y1 RRGGBB  some pixel of the rectangle has it
    EXAMPLE only PNG X0 Y0 X1 Y1 RRGGBB  every pixel of the rectangle has it
    EXAMPLE other PNG X0 Y0 X1 Y1 RRGGBB some pixel of the rectangle has
                                       another colour (ink on that ground)

Coordinates are the picture's pixels, from its upper left corner.
"""

from __future__ import annotations

import struct
import sys
import zlib
from pathlib import Path


def read_png(path: Path) -> tuple[int, int, list[bytes]]:
    """Width, height and rows of RGB bytes of an 8-bit RGB or RGBA PNG."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    chunks, i = {}, 8
    idat = b""
    while i < len(data):
        length, kind = struct.unpack(">I4s", data[i:i + 8])
        body = data[i + 8:i + 8 + length]
        if kind == b"IDAT":
            idat += body
        else:
            chunks.setdefault(kind, body)
        i += 12 + length
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    channels = {2: 3, 6: 4}.get(colour_type)
    if depth != 8 or not channels or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA pictures, not interlaced")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        unfilter(kind, row, previous, channels)
        rows.append(bytes(b for x in range(width) for b in row[x * channels:x * channels + 3]))
        previous = row
    return width, height, rows


def unfilter(kind: int, row: bytearray, previous: bytearray, bpp: int) -> None:
    for i in range(len(row)):
        left = row[i - bpp] if i >= bpp else 0
        up = previous[i]
        corner = previous[i - bpp] if i >= bpp else 0
        if kind == 1:
            row[i] = (row[i] + left) & 255
        elif kind == 2:
            row[i] = (row[i] + up) & 255
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 255
        elif kind == 4:
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            nearest = left if pa <= pb and pa <= pc else up if pb <= pc else corner
            row[i] = (row[i] + nearest) & 255


def colour_at(rows: list[bytes], x: int, y: int) -> str:
    return rows[y][3 * x:3 * x + 3].hex()


def check_row(words: list[str], folder: Path, transcript: list[str], pictures: dict) -> str | None:
    kind, args = words[0], words[1:]
    if kind == "line":
        text = " ".join(args)
        return None if text in transcript else f"the transcript has no line {text!r}"
    if kind == "file":
        path = folder / args[0]
        if not path.is_file():
            return f"{args[0]} was not written"
        start = args[1] if len(args) > 1 else ""
        return None if path.read_bytes().startswith(start.encode()) else f"{args[0]} does not begin {start!r}"
    if kind in ("pixel", "some", "only", "other"):
        if not (folder / args[0]).is_file():
            return f"{args[0]} was not written"
        if args[0] not in pictures:
            pictures[args[0]] = read_png(folder / args[0])
        width, height, rows = pictures[args[0]]
        numbers = [int(a) for a in args[1:-1]]
        wanted = args[-1].lower()
        x0, y0 = numbers[0], numbers[1]
        x1, y1 = (numbers[2], numbers[3]) if kind != "pixel" else (x0, y0)
        if not (0 <= x0 <= x1 < width and 0 <= y0 <= y1 < height):
            return f"{' '.join(words)}: outside the {width} by {height} picture"
        seen = {colour_at(rows, x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}
        if kind == "only" and seen == {wanted} or kind == "other" and seen - {wanted} \
                or kind in ("pixel", "some") and wanted in seen:
            return None
        return f"{' '.join(words)}: found {', '.join(sorted(seen)[:6])}"
    return f"unknown check {kind}"


def main() -> int:
    table, example, folder = Path(sys.argv[1]), sys.argv[2], Path(sys.argv[3])
    rows = [line.split() for line in table.read_text(encoding="utf-8").splitlines()
            if line.strip() and not line.startswith("#")]
    mine = [words[1:] for words in rows if words[0] == example]
    if not mine:
        print(f"{example}: the table {table.name} has no rows for it", file=sys.stderr)
        return 1
    transcript_file = folder / "transcript"
    transcript = transcript_file.read_text(encoding="utf-8").splitlines() if transcript_file.is_file() else []
    pictures: dict = {}
    problems = [p for words in mine if (p := check_row(words, folder, transcript, pictures))]
    for problem in problems:
        print(f"{example}: {problem}", file=sys.stderr)
    if not problems:
        print(f"{example}: {len(mine)} checks passed")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
