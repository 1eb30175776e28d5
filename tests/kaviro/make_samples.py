#!/usr/bin/python3
"""make_samples.py - renders the few glyphs the recognizer's unit tests read.

    main    writes samples.glyphs beside this script: characters at cap height
            32 pixels from a template face (DejaVu Sans) and from two faces the
            templates never saw (FreeSans, FreeSerif), binarised and cut to
            their ink box

The file is committed, so the tests need no fonts; rerun this script only to
change the samples. Usage: make_samples.py
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "kaviro", "generator"))
import glyphs  # noqa: E402

SAMPLES = [
    ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "AQgk7"),
    ("/usr/share/fonts/truetype/freefont/FreeSans.ttf", "BGae3"),
    ("/usr/share/fonts/truetype/freefont/FreeSerif.ttf", "RQhm5"),
]


def main():
    records = []
    for number, (path, chars) in enumerate(SAMPLES):
        face = glyphs.Face(path)
        for ch in chars:
            w, h, data = glyphs.render_glyph(face, face.size_for_cap_height(32), ch)
            records.append((ord(ch), number, 32, w, h, data))
    glyphs.write_glyphs(os.path.join(os.path.dirname(os.path.abspath(__file__)), "samples.glyphs"), records)
    return 0


if __name__ == "__main__":
    sys.exit(main())
