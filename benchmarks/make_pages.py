#!/usr/bin/python3
"""make_pages.py - the generated pages of the benchmark.

    A4 pages at 300 dpi   pagegen, full size, zh / ja / ko, one and two columns
    the same at 600 dpi   every pixel doubled both ways, every layout value doubled

Usage: make_pages.py OUT   (writes OUT/a4-LANG-Ncol.{pbm,layout.json} and
OUT/a4x2-LANG-Ncol.{pbm,layout.json}; a page whose files are there is kept)

The 600 dpi page covers each pixel of the 300 dpi page with a 2 x 2 square:
left, right (exclusive) and top double; a line's bottom, its last row, becomes
2 * bottom + 1, the last row of that square, so every box covers the same ink.
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PAGEGEN = os.path.join(HERE, "..", "pagegen", "pagegen.py")
PAGES = [(lang, cols) for lang in ("zh", "ja", "ko") for cols in (1, 2)]
SEEDS = {"zh": 201, "ja": 202, "ko": 203}

# Byte -> the two bytes holding each of its bits twice, most significant first.
WIDEN = []
for value in range(256):
    wide = 0
    for bit in range(8):
        if value & (0x80 >> bit):
            wide |= 0xC000 >> (2 * bit)
    WIDEN.append(bytes((wide >> 8, wide & 0xFF)))


def read_pbm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 3:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P4", path
    return int(fields[1]), int(fields[2]), data[pos + 1:]


def double_page(src, dst):
    width, height, bits = read_pbm(src + ".pbm")
    stride, wide_stride = (width + 7) // 8, (2 * width + 7) // 8
    rows = []
    for y in range(height):
        row = b"".join(WIDEN[b] for b in bits[y * stride:(y + 1) * stride])[:wide_stride]
        rows.append(row)
        rows.append(row)
    with open(dst + ".pbm.tmp", "wb") as f:
        f.write(b"P4\n%d %d\n" % (2 * width, 2 * height))
        f.write(b"".join(rows))
    with open(src + ".layout.json") as f:
        layout = json.load(f)
    for block in layout["blocks"]:
        block["left"] *= 2
        block["right"] *= 2
        for line in block["lines"]:
            line["top"] *= 2
            line["bottom"] = 2 * line["bottom"] + 1
    with open(dst + ".layout.json", "w") as f:
        json.dump(layout, f)
    os.replace(dst + ".pbm.tmp", dst + ".pbm")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_pages.py OUT")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for lang, cols in PAGES:
        name = "a4-%s-%dcol" % (lang, cols)
        base = os.path.join(out, name)
        if not (os.path.exists(base + ".pbm") and os.path.exists(base + ".layout.json")):
            subprocess.run(["/usr/bin/python3", PAGEGEN, "--seed", str(SEEDS[lang] * 10 + cols), "--out", out,
                            "--lang", lang, "--size", "full", "--columns", str(cols), "--name", name], check=True)
        wide = os.path.join(out, "a4x2-%s-%dcol" % (lang, cols))
        if not (os.path.exists(wide + ".pbm") and os.path.exists(wide + ".layout.json")):
            double_page(base, wide)
        print("pages: %s, %s" % (base, wide))


if __name__ == "__main__":
    main()
