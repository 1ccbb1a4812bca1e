#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the printed logo: "CALENDRIER PERPÉTUEL" set vertically, reading upwards.

The lettering is the project's own 5 x 7 pixel alphabet below; the logo is the
project's own work and goes with the program under the GNU GPL, version 3 or later.
The logo is 18 points across and 356 points high; each letter pixel becomes
2 points across and 3 points upwards, the top of the letters towards the left.

Writes two files:
  src/drawing/logo_data.inc      the three strings of 712 hexadecimal digits that
                                 Draw_Logo decodes (one byte per row of six points:
                                 63 + a 6-bit mask, bit 0 the leftmost point, first
                                 byte the bottom row; string 0 the six leftmost columns)
  tests/drawing/logo_expected.pbm the same points as a picture (plain PBM, top row
                                 first), which the tests compare with what Draw_Logo draws
Run from the source tree's top folder: python3 scripts/make-logo.py
"""

WIDTH, HEIGHT = 18, 356
TEXT = "CALENDRIER PERPÉTUEL"

# Each letter is 7 rows of 5 pixels, top row first.
ALPHABET = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
}
ACUTE = "..##."   # the accent's pixels, above the letter, rising to the right
ACCENTED = {"É": "E"}

ACROSS, UPWARDS = 2, 3        # points per letter pixel
LETTER_TOP = 3                # the first column of points of a letter's top row
ACCENT_TOP = 1                # the accent's columns, left of the letter: 1, then 0
GAP = 1 * UPWARDS             # between the letters of a word
SPACE = 4 * UPWARDS           # between the words


def letter_length(ch):
    return SPACE if ch == " " else 5 * UPWARDS


def text_length():
    total = sum(letter_length(ch) for ch in TEXT)
    gaps = sum(1 for a, b in zip(TEXT, TEXT[1:]) if a != " " and b != " ")
    return total + gaps * GAP


def draw():
    """The points: points[j][x], j = 0 the bottom row."""
    points = [[0] * WIDTH for _ in range(HEIGHT)]
    j = (HEIGHT - text_length()) // 2
    for i, ch in enumerate(TEXT):
        if ch != " ":
            rows = ALPHABET[ACCENTED.get(ch, ch)]
            accent = [ACUTE] if ch in ACCENTED else []
            for r, row in enumerate(rows):
                for c, pixel in enumerate(row):
                    if pixel == "#":
                        fill(points, LETTER_TOP + r * ACROSS, j + c * UPWARDS)
            for row in accent:
                rise = 0
                for c, pixel in enumerate(row):
                    if pixel == "#":
                        fill(points, ACCENT_TOP - rise, j + c * UPWARDS, across=1)
                        rise += 1
        j += letter_length(ch)
        if i + 1 < len(TEXT) and ch != " " and TEXT[i + 1] != " ":
            j += GAP
    return points


def fill(points, x, j, across=ACROSS):
    for dx in range(across):
        for dj in range(UPWARDS):
            points[j + dj][x + dx] = 1


def strings(points):
    out = []
    for band in range(0, WIDTH, 6):
        digits = ""
        for j in range(HEIGHT):
            mask = sum(points[j][band + b] << b for b in range(6))
            digits += "%02X" % (63 + mask)
        out.append(digits)
    return out

# The lines that open every source file of the project, the made one too.
# REUSE-IgnoreStart
LICENCE_HEADER = ("// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel\n"
                  "// SPDX-License-Identifier: GPL-3.0-or-later\n\n")
# REUSE-IgnoreEnd


def main():
    points = draw()
    with open("src/drawing/logo_data.inc", "w", encoding="utf-8") as f:
        f.write(LICENCE_HEADER)
        f.write("// Made by scripts/make-logo.py: \"CALENDRIER PERPÉTUEL\" set vertically in the\n")
        f.write("// project's own pixel lettering. Edit the script, not this file.\n")
        for s in strings(points):
            f.write("    \"")
            for k in range(0, len(s), 64):
                if k:
                    f.write("\"\n    \"")
                f.write(s[k:k + 64])
            f.write("\",\n")
    with open("tests/drawing/logo_expected.pbm", "w", encoding="ascii") as f:
        f.write("P1\n# the printed logo, made by scripts/make-logo.py\n%d %d\n" % (WIDTH, HEIGHT))
        for j in reversed(range(HEIGHT)):
            f.write(" ".join(str(v) for v in points[j]) + "\n")


if __name__ == "__main__":
    main()
