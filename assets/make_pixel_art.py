#!/usr/bin/env python3
# SPDX-FileCopyrightText: The sansu-drill team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the 32 x 32 window icon and hand pointer and writes them as XPM files, which the
program compiles in, and the icon as a PNG file too, which is installed for the desktop.

Run from anywhere: python3 assets/make_pixel_art.py. The XPM and PNG files beside this
script are its output; edit the drawing here and run it again rather than editing them by
hand.
"""
import os
import struct
import zlib

SIZE = 32
HERE = os.path.dirname(os.path.abspath(__file__))

# The sixteen colours of the classic palette; the icon uses no others.
PALETTE = {
    "k": "#000000", "m": "#800000", "G": "#008000", "o": "#808000",
    "n": "#000080", "p": "#800080", "t": "#008080", "s": "#C0C0C0",
    "g": "#808080", "r": "#FF0000", "l": "#00FF00", "y": "#FFFF00",
    "b": "#0000FF", "f": "#FF00FF", "a": "#00FFFF", "w": "#FFFFFF",
}
CLEAR = " "


class Canvas:
    def __init__(self):
        self.px = [[CLEAR] * SIZE for _ in range(SIZE)]

    def put(self, x, y, c):
        if 0 <= x < SIZE and 0 <= y < SIZE:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x] if 0 <= x < SIZE and 0 <= y < SIZE else CLEAR

    def rect(self, x0, y0, x1, y1, c):  # inclusive corners
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def rows(self):
        return ["".join(r) for r in self.px]


def write_png(name, canvas, palette):
    """An RGBA PNG, fully transparent where nothing is drawn."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    raw = b""
    for row in canvas.rows():
        raw += b"\0"
        for c in row:
            raw += bytes.fromhex(palette[c][1:]) + b"\xff" if c != CLEAR else b"\0\0\0\0"
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    with open(os.path.join(HERE, f"{name}.png"), "wb") as out:
        out.write(png)


def write_xpm(name, canvas, palette):
    """An XPM image that is C++ too: the program builds its image from it without a decoder."""
    rows = canvas.rows()
    used = sorted({c for row in rows for c in row})
    lines = [f'"{SIZE} {SIZE} {len(used)} 1",']
    lines += [f'"{c} c {"None" if c == CLEAR else palette[c]}",' for c in used]
    lines += [f'"{row}",' for row in rows]
    text = ("/* XPM */\n"
            # Split, so that licence checkers read these as the output's tags, not this file's.
            "/* SPDX-" "FileCopyrightText: The sansu-drill team */\n"
            "/* SPDX-" "License-Identifier: GPL-3.0-or-later */\n"
            "/* Written by make_pixel_art.py. */\n"
            f"static const char* const {name}_xpm[] = {{\n" + "\n".join(lines)[:-1] + "};\n")
    with open(os.path.join(HERE, f"{name}.xpm"), "w") as out:
        out.write(text)


# --- the window icon: an open notebook with sums and a pencil ---------------------------

def sag(x):
    """How far a page edge sinks at column x: the pages curve down into the spine."""
    d = min(abs(x - 15), abs(x - 16))
    return 2 if d <= 1 else 1 if d <= 5 else 0


def window_icon():
    c = Canvas()
    for x in range(0, 32):
        top, bottom = 4 + sag(x), 25 + sag(x)
        # White pages under a black outline, blue page edges along the bottom.
        c.rect(x, top, x, bottom, "w")
        c.put(x, top, "k")
        c.put(x, bottom, "k")
        if 0 < x < 31:
            c.put(x, bottom + 1, "b")
            c.put(x, bottom + 2, "n")
    c.rect(0, 4, 0, 25, "k")
    c.rect(31, 4, 31, 25, "k")
    c.rect(15, 6, 15, 27, "k")   # the spine, with the right page's shadow beside it
    c.rect(16, 7, 16, 26, "g")
    # Ruled lines.
    for y in (9, 14, 19, 23):
        for x in list(range(2, 14)) + list(range(18, 30)):
            c.put(x, y, "s")
    # A plus and below it a minus on the left page.
    c.rect(7, 7, 8, 14, "k")
    c.rect(4, 10, 11, 11, "k")
    c.rect(4, 18, 10, 19, "k")
    # A multiplication cross on the right page, black with a grey shadow.
    for i in range(6):
        c.put(21 + i, 16 + i, "k")
        c.put(26 - i, 16 + i, "k")
        c.put(22 + i, 16 + i, "g")
        c.put(27 - i, 16 + i, "g")
    # The green pencil from lower left to upper right; its olive tip ends at the minus.
    for i in range(15):
        x, y = 14 + i, 17 - i
        c.put(x - 1, y, "G")
        c.put(x, y, "l")
        c.put(x, y + 1, "G")
        c.put(x + 1, y + 1, "k")
    # Its end: a grey cap.
    for x, y, col in ((27, 2, "s"), (28, 1, "s"), (28, 2, "s"), (29, 2, "g"), (28, 3, "g"),
                      (29, 3, "k")):
        c.put(x, y, col)
    # The sharpened wood and the lead.
    for x, y in ((12, 18), (13, 18), (12, 19), (13, 17), (14, 19)):
        c.put(x, y, "o")
    c.put(11, 19, "k")
    return c


# A white glove with a black outline: the index finger points up and to the left, the
# three folded fingers lie beside it with the thumb below, the wrist at the lower right.
# Drawn pixel by pixel: at 32 x 32 a hand only reads when every step is placed.
HAND = [
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "............kk..................",
    "...........kwwk.................",
    "...........kwwwk................",
    "............kwwwk...............",
    ".............kwwwk.kkk..........",
    "..............kwwwkwwwk.kk......",
    "...............kwwwkwwkkwwk.....",
    "...............kwwwwkwwkwwkk....",
    "..............kwkwwwkwwkwkwwk...",
    ".............kwwwkwwwwwwwkwwwk..",
    ".............kwwwwkwwwwwwwkwwk..",
    "..............kwwwwwwwwwwwwwwk..",
    "...............kwwwwwwwwwwwwwk..",
    "................kwwwwwwwwwwwwk..",
    ".................kwwwwwwwwwwk...",
    "..................kwwwwwwwwk....",
    "...................kkwwwwwk.....",
    ".....................kkkkk......",
    "................................",
    "................................",
    "................................",
    "................................",
]


def hand_pointer():
    c = Canvas()
    for y, row in enumerate(HAND):
        for x, ch in enumerate(row):
            if ch != ".":
                c.put(x, y, ch)
    return c


def fingertip(canvas):
    """The hand's pixel furthest up and to the left: the hot spot."""
    return min(((x, y) for y in range(SIZE) for x in range(SIZE) if canvas.get(x, y) != CLEAR),
               key=lambda q: (q[0] + q[1], abs(q[0] - q[1])))


if __name__ == "__main__":
    icon = window_icon()
    write_png("window_icon", icon, PALETTE)
    write_xpm("window_icon", icon, PALETTE)
    hand = hand_pointer()
    write_xpm("hand_pointer", hand, PALETTE)
    print("hand pointer hot spot:", fingertip(hand))
