#!/usr/bin/python3
"""render_templates.py - renders the glyphs the model is built from.

    render_ladder        every character of the charset, from every template
                         face, at a ladder of cap heights, sub-pixel phases
                         and grey thresholds: the templates
    render_calibration   the same faces at random cap heights and pen
                         positions, middle grey: what the score scale is set by

Writes the two glyph files (see glyphs.write_glyphs) that build_model reads.
The output depends only on the font files: the ladder is fixed, the
calibration draws come from a fixed seed, and the records come in a fixed order.

Usage: render_templates.py TEMPLATES.glyphs CALIBRATION.glyphs
"""

import sys

import glyphs

# Cap heights of the ladder: fine steps where binarisation changes shapes most.
CAP_HEIGHTS = [8, 9, 10, 11, 12, 14, 16, 18, 21, 25, 30, 36, 44, 56, 72, 96]

# (phase, threshold) variants: small glyphs binarise differently with the pen's
# sub-pixel position; heavier and lighter thresholds stand for darker and
# lighter prints.
VARIANTS_SMALL = [((0.0, 0.0), 128), ((0.5, 0.5), 128), ((0.25, 0.75), 96), ((0.75, 0.25), 160)]
VARIANTS_LARGE = [((0.0, 0.0), 128), ((0.5, 0.5), 80), ((0.5, 0.5), 176)]


# Calibration: cap heights drawn from this range, rounds of the whole charset per face.
CALIBRATION_CAPS = range(8, 111)
CALIBRATION_ROUNDS = 4
CALIBRATION_SEED = 1979


def render_ladder(faces):
    records = []
    for number, face in enumerate(faces):
        for cap in CAP_HEIGHTS:
            size = face.size_for_cap_height(cap)
            variants = VARIANTS_SMALL if cap <= 21 else VARIANTS_LARGE
            for phase, threshold in variants:
                for ch in glyphs.CHARSET:
                    glyph = glyphs.render_glyph(face, size, ch, phase, threshold)
                    if glyph is None:
                        continue
                    w, h, data = glyph
                    records.append((ord(ch), number, cap, w, h, data))
    return records


def render_calibration(faces):
    return glyphs.render_random_glyphs(faces, CALIBRATION_CAPS, CALIBRATION_ROUNDS, CALIBRATION_SEED)


def main():
    if len(sys.argv) != 3:
        sys.stderr.write("usage: render_templates.py TEMPLATES.glyphs CALIBRATION.glyphs\n")
        return 2
    faces = glyphs.available(glyphs.FACES_TEMPLATE)
    if len(faces) != len(glyphs.FACES_TEMPLATE):
        sys.stderr.write("render_templates: template fonts missing (fonts-dejavu-core, "
                         "fonts-dejavu-extra, fonts-liberation)\n")
        return 1
    ladder = render_ladder(faces)
    calibration = render_calibration(faces)
    glyphs.write_glyphs(sys.argv[1], ladder)
    glyphs.write_glyphs(sys.argv[2], calibration)
    sys.stderr.write("render_templates: %d templates and %d calibration glyphs from %d faces\n"
                     % (len(ladder), len(calibration), len(faces)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
