#!/usr/bin/env python3
"""make_example_page.py - a small stand-in example page, drawn without fonts.

    main        writes OUT/page.pbm and OUT/page.layout.json (OUT: build/example)
    draw_page   lines of ideograph-like square blobs with short Latin-like words

The page is a binary PBM (P4: rows of (width + 7) / 8 bytes, most significant
bit leftmost, 1 is ink) and the layout is what the engblock tool reads: one
block over the text with one entry per line (bottom is the line's last row).
Only the standard library is used, so this runs on any Python 3.
"""
import json
import os
import sys

WIDTH, HEIGHT = 640, 200
LINE_HEIGHT, LINE_GAP, MARGIN = 28, 12, 16
GLYPH = 24  # the square glyph's side


def fill(page, left, top, right, bottom):
    for y in range(max(0, top), min(HEIGHT, bottom)):
        row = page[y]
        for x in range(max(0, left), min(WIDTH, right)):
            row[x] = 1


def square(page, x, top):
    """A 24 x 24 blob in the manner of an ideograph: frame, cross, a stroke more."""
    s = GLYPH
    fill(page, x, top, x + s, top + 2)
    fill(page, x, top + s - 2, x + s, top + s)
    fill(page, x, top, x + 2, top + s)
    fill(page, x + s - 2, top, x + s, top + s)
    fill(page, x + s // 2 - 1, top, x + s // 2 + 1, top + s)
    fill(page, x, top + s // 2 - 1, x + s, top + s // 2 + 1)
    fill(page, x + 4, top + 5, x + s // 2 - 3, top + 7)
    return x + s + 4


LETTERS = {
    # letter: list of (left, top, right, bottom) strokes relative to (x, baseline), and advance
    "l": ([(0, -20, 2, 0)], 2),
    "i": ([(0, -19, 2, -17), (0, -14, 2, 0)], 2),
    "t": ([(2, -18, 4, 0), (0, -14, 6, -12)], 6),
    "o": ([(1, -14, 8, -12), (1, -2, 8, 0), (0, -13, 2, -1), (7, -13, 9, -1)], 9),
    "n": ([(0, -14, 2, 0), (1, -14, 8, -12), (7, -13, 9, 0)], 9),
    "e": ([(1, -14, 8, -12), (1, -2, 8, 0), (0, -13, 2, -1), (0, -8, 9, -6), (7, -13, 9, -7)], 9),
    "a": ([(1, -14, 8, -12), (1, -2, 8, 0), (7, -13, 9, 0), (0, -8, 2, -1), (1, -8, 8, -6)], 9),
    "d": ([(1, -14, 8, -12), (1, -2, 8, 0), (0, -13, 2, -1), (7, -20, 9, 0)], 9),
    "x": ([(0, -14, 2, -10), (7, -14, 9, -10), (2, -10, 7, -4), (0, -4, 2, 0), (7, -4, 9, 0)], 9),
}


def word(page, text, x, baseline):
    for letter in text:
        strokes, advance = LETTERS[letter]
        for left, top, right, bottom in strokes:
            fill(page, x + left, baseline + top, x + right, baseline + bottom)
        x += advance + 3
    return x


def draw_page():
    page = [bytearray(WIDTH) for _ in range(HEIGHT)]
    lines = []
    texts = [
        (5, ["latin", "dot"], 4),
        (3, ["index", "note", "data"], 3),
        (6, ["tail"], 6),
        (4, ["exit", "don"], 5),
    ]
    for number, (before, words, after) in enumerate(texts):
        top = MARGIN + number * (LINE_HEIGHT + LINE_GAP)
        glyph_top = top + 2
        x = MARGIN
        for _ in range(before):
            x = square(page, x, glyph_top)
        for w in words:
            x = word(page, w, x + 6, glyph_top + GLYPH - 2) + 6
        for _ in range(after):
            x = square(page, x, glyph_top)
        lines.append({"top": top, "bottom": top + LINE_HEIGHT - 1})
    return page, {"blocks": [{"left": 0, "right": WIDTH, "lines": lines}]}


def write_pbm(path, page):
    stride = (WIDTH + 7) // 8
    with open(path, "wb") as f:
        f.write(b"P4\n%d %d\n" % (WIDTH, HEIGHT))
        for row in page:
            packed = bytearray(stride)
            for x, ink in enumerate(row):
                if ink:
                    packed[x // 8] |= 0x80 >> (x % 8)
            f.write(packed)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "build", "example")
    os.makedirs(out, exist_ok=True)
    page, layout = draw_page()
    write_pbm(os.path.join(out, "page.pbm"), page)
    with open(os.path.join(out, "page.layout.json"), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")
    print(os.path.join(out, "page.pbm"))


if __name__ == "__main__":
    main()
