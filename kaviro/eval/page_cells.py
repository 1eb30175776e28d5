#!/usr/bin/python3
"""page_cells.py - glyph cells cut from binarised pages, as the engine asks about them.

    main         every page of a folder (NAME.pbm with NAME.layout.json) into one glyph file
    read_pbm     a binary PBM (P4): width, height, rows as integers (bit 0 the rightmost pixel)
    line_cells   the cells of one layout line: runs of ink columns, and each two neighbouring
                 runs joined, trimmed to their ink rows

A cell is what the engine hands the recognizer: a run of columns holding ink
within the line's rows, cut to its own ink rows; runs narrower than three
columns are dropped, as the engine never builds them. Two neighbouring runs
joined give the wider cells of broken glyphs and of glyph pairs. Pure Python,
so that a test can run it without the imaging library.

Usage: page_cells.py PAGES_DIR OUT.glyphs   (code 0, face = page number, size = line height)
"""

import glob
import json
import os
import sys


def read_pbm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 3:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at) + 1
            continue
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    if fields[0] != b"P4":
        raise ValueError("%s: not a binary PBM" % path)
    width, height = int(fields[1]), int(fields[2])
    at += 1
    stride = (width + 7) // 8
    pad = stride * 8 - width
    rows = [int.from_bytes(data[at + y * stride:at + (y + 1) * stride], "big") >> pad for y in range(height)]
    return width, height, rows


def cut(rows, page_width, x0, x1):
    """Columns x0..x1-1 of the rows, trimmed to the rows holding ink: (w, h, packed bytes) or None."""
    w = x1 - x0
    mask = (1 << w) - 1
    bits = [(row >> (page_width - x1)) & mask for row in rows]
    inked = [y for y, b in enumerate(bits) if b]
    if not inked:
        return None
    stride = (w + 7) // 8
    pad = stride * 8 - w
    body = b"".join((b << pad).to_bytes(stride, "big") for b in bits[inked[0]:inked[-1] + 1])
    return w, inked[-1] - inked[0] + 1, body


def line_cells(rows, page_width, left, right):
    """rows: the line's rows; left..right (inclusive) the block's columns."""
    union = 0
    for row in rows:
        union |= row
    runs, x = [], left
    while x <= right:
        if not (union >> (page_width - 1 - x)) & 1:
            x += 1
            continue
        start = x
        while x <= right and (union >> (page_width - 1 - x)) & 1:
            x += 1
        if x - start >= 3:
            runs.append((start, x))
    cells = [cut(rows, page_width, a, b) for a, b in runs]
    cells += [cut(rows, page_width, runs[i][0], runs[i + 1][1]) for i in range(len(runs) - 1)]
    return [c for c in cells if c is not None]


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: page_cells.py PAGES_DIR OUT.glyphs\n")
        return 2
    records = []
    pages = sorted(glob.glob(os.path.join(sys.argv[1], "*.layout.json")))
    for number, layout_path in enumerate(pages):
        width, height, rows = read_pbm(layout_path[:-len(".layout.json")] + ".pbm")
        with open(layout_path) as f:
            layout = json.load(f)
        for block in layout["blocks"]:
            left, right = max(0, block["left"]), min(width - 1, block["right"])
            for line in block["lines"]:
                top, bottom = max(0, line["top"]), min(height - 1, line["bottom"])
                for w, h, data in line_cells(rows[top:bottom + 1], width, left, right):
                    records.append((0, number, bottom - top + 1, w, h, data))
    with open(sys.argv[2], "w") as out:
        for code, face, size, w, h, data in records:
            out.write("%d %d %d %d %d %s\n" % (code, face, size, w, h, data.hex()))
    sys.stderr.write("page_cells: %d cells from %d pages\n" % (len(records), len(pages)))
    return 0 if records else 1


if __name__ == "__main__":
    sys.exit(main())
