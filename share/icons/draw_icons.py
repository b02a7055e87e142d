#!/usr/bin/env python3
"""Draws ravune's icon, a calculator with a long number on its display, in the 16-colour palette.

As 32x32 and 16x16 XPM into gui/icons, which the program carries as Qt resources, and as 16, 32
and 48 pixel PNGs plus an SVG for the desktop's icon theme next to this script. Run it again
after a change to the drawing: python3 share/icons/draw_icons.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.path.join(os.path.dirname(os.path.dirname(HERE)), "gui", "icons")

# The sixteen colours, with one character each for the XPM text; '.' is transparent.
PALETTE = {
    "k": "#000000", "m": "#800000", "g": "#008000", "o": "#808000",
    "n": "#000080", "p": "#800080", "t": "#008080", "s": "#C0C0C0",
    "d": "#808080", "r": "#FF0000", "l": "#00FF00", "y": "#FFFF00",
    "b": "#0000FF", "f": "#FF00FF", "a": "#00FFFF", "w": "#FFFFFF",
}

# 3x5 pictures of the display's digits.
GLYPHS = {
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
}


class Canvas:
    def __init__(self, size):
        self.size = size
        self.rows = [["."] * size for _ in range(size)]

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the pixels x0..x1, y0..y1 (inclusive)."""
        for y in range(max(y0, 0), min(y1, self.size - 1) + 1):
            for x in range(max(x0, 0), min(x1, self.size - 1) + 1):
                self.rows[y][x] = colour

    def box(self, x0, y0, x1, y1, inside, edge, rounded=False):
        self.fill(x0, y0, x1, y1, edge)
        self.fill(x0 + 1, y0 + 1, x1 - 1, y1 - 1, inside)
        if rounded:
            for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
                self.rows[y][x] = "."

    def key(self, x0, y0, x1, y1, face):
        """A raised key: light above and left, dark below and right."""
        self.fill(x0, y0, x1, y1, face)
        if x1 - x0 >= 2 and y1 - y0 >= 2:
            self.fill(x0, y0, x1, y0, "w")
            self.fill(x0, y0, x0, y1, "w")
            self.fill(x0 + 1, y1, x1, y1, "d")
            self.fill(x1, y0 + 1, x1, y1, "d")

    def text(self, x, y, digits, colour, scale=1):
        for digit in digits:
            for row, line in enumerate(GLYPHS[digit]):
                for column, mark in enumerate(line):
                    if mark == "#":
                        self.fill(x + column * scale, y + row * scale,
                                  x + (column + 1) * scale - 1, y + (row + 1) * scale - 1,
                                  colour)
            x += 4 * scale


def calculator(size):
    """A navy calculator, a black display with a green number, a 4x4 keypad."""
    c = Canvas(size)
    if size == 16:
        c.box(2, 0, 13, 15, "n", "k", rounded=True)
        c.box(3, 1, 12, 5, "k", "d")
        c.fill(4, 3, 11, 3, "l")
        c.fill(10, 2, 11, 2, "l")
        for row in range(4):
            for column in range(4):
                x, y = 4 + column * 2, 7 + row * 2
                c.fill(x, y, x, y, "r" if (row, column) == (3, 3) else "s")
        return c
    last = size - 1
    big = size >= 48
    margin = 4 if big else 3  # between the body's edge and the display or the keys
    c.box(margin - 2, 0, last - margin + 2, last, "n", "k", rounded=True)
    display = (margin, 2, last - margin, 16 if big else 9)
    c.box(*display, "k", "d")
    scale = 2 if big else 1
    width = 4 * 4 * scale - scale
    c.text(display[2] - 2 - width, display[1] + 2, "1024", "l", scale)
    # Keys of one size, as large as fit below the display, centred under it.
    pitch = min((display[2] - display[0] + 2) // 4, (last - 1 - display[3] - 1) // 4)
    keys_top = last - 4 * pitch
    keys_left = (display[0] + display[2] + 2 - 4 * pitch) // 2
    for row in range(4):
        for column in range(4):
            x = keys_left + column * pitch
            y = keys_top + row * pitch
            face = "r" if (row, column) == (3, 3) else ("y" if column == 3 else "s")
            c.key(x, y, x + pitch - 2, y + pitch - 2, face)
    return c


def write_xpm(canvas, size):
    name = f"ravune_{size}"
    used = sorted({mark for row in canvas.rows for mark in row})
    lines = [
        "/* XPM */",
        f"/* {name}: drawn by draw_icons.py in the 16-colour palette. */",
        f"static const char* const {name}[] = {{",
        f'    "{canvas.size} {canvas.size} {len(used)} 1",',
    ]
    for mark in used:
        colour = "None" if mark == "." else PALETTE[mark]
        lines.append(f'    "{mark} c {colour}",')
    for row in canvas.rows:
        lines.append(f'    "{"".join(row)}",')
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    with open(os.path.join(PROGRAM, f"ravune-{size}.xpm"), "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


def write_png(canvas, path):
    raw = bytearray()
    for row in canvas.rows:
        raw.append(0)
        for mark in row:
            if mark == ".":
                raw += b"\0\0\0\0"
            else:
                raw += bytes.fromhex(PALETTE[mark][1:]) + b"\xff"

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", canvas.size, canvas.size, 8, 6, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
           chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
    with open(path, "wb") as out:
        out.write(png)


def write_svg(path):
    keys = []
    for row in range(4):
        for column in range(4):
            face = "#FF0000" if (row, column) == (3, 3) else (
                "#FFFF00" if column == 3 else "#C0C0C0")
            x, y = 15 + column * 25, 55 + row * 25
            keys.append(f'  <rect x="{x}" y="{y}" width="21" height="21" rx="2" '
                        f'fill="{face}" stroke="#808080" stroke-width="1.5"/>')
    svg = "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!-- ravune: drawn by share/icons/draw_icons.py. -->',
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" '
        'viewBox="0 0 128 128">',
        '  <rect x="8" y="2" width="112" height="124" rx="8" fill="#000080" '
        'stroke="#000000" stroke-width="3"/>',
        '  <rect x="15" y="12" width="98" height="34" rx="2" fill="#000000" '
        'stroke="#808080" stroke-width="2"/>',
        '  <text x="107" y="39" font-family="DejaVu Sans Mono, monospace" '
        'font-size="24" font-weight="bold" fill="#00FF00" text-anchor="end">1024</text>',
        *keys,
        '</svg>',
    ])
    with open(path, "w", encoding="ascii") as out:
        out.write(svg + "\n")


def main():
    for size in (32, 16):
        write_xpm(calculator(size), size)
    for size in (16, 32, 48):
        write_png(calculator(size), os.path.join(HERE, f"ravune-{size}.png"))
    write_svg(os.path.join(HERE, "ravune.svg"))


if __name__ == "__main__":
    main()
