"""glyphs.py - glyph and text-line rendering shared by the model generator
and the evaluation.

    FACES_TEMPLATE, FACES_UNSEEN, FACES_CJK   the font files each side uses
    CHARSET                                   the characters the recognizer knows
    Face                                      one font file (and collection index)
    render_glyph                              one character, binarised, cut to its ink box
    cut_line_cells                            a text line cut into cells of ink columns
    write_glyphs, read_glyphs                 the glyph file the C++ side reads

A glyph is a packed 1-bit bitmap: rows of (width + 7) / 8 bytes, the most
significant bit leftmost, a set bit ink, padding bits cleared. Rendering is
anti-aliased by FreeType and binarised at a grey threshold, so a lower
threshold gives heavier strokes, as a darker print or scan would.
"""

import os
import random

from PIL import Image, ImageDraw, ImageFont

CHARSET = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"

DEJAVU = "/usr/share/fonts/truetype/dejavu/"
LIBERATION = "/usr/share/fonts/truetype/liberation/"
FREEFONT = "/usr/share/fonts/truetype/freefont/"
NOTO = "/usr/share/fonts/opentype/noto/"
NANUM = "/usr/share/fonts/truetype/nanum/"

# The faces the templates are rendered from (Debian: fonts-dejavu-core,
# fonts-dejavu-extra, fonts-liberation).
FACES_TEMPLATE = [
    (DEJAVU + "DejaVuSans.ttf", 0),
    (DEJAVU + "DejaVuSans-Bold.ttf", 0),
    (DEJAVU + "DejaVuSansCondensed.ttf", 0),
    (DEJAVU + "DejaVuSansCondensed-Bold.ttf", 0),
    (DEJAVU + "DejaVuSerif.ttf", 0),
    (DEJAVU + "DejaVuSerif-Bold.ttf", 0),
    (DEJAVU + "DejaVuSerifCondensed.ttf", 0),
    (DEJAVU + "DejaVuSansMono.ttf", 0),
    (DEJAVU + "DejaVuSansMono-Bold.ttf", 0),
    (LIBERATION + "LiberationSans-Regular.ttf", 0),
    (LIBERATION + "LiberationSans-Bold.ttf", 0),
    (LIBERATION + "LiberationSansNarrow-Regular.ttf", 0),
    (LIBERATION + "LiberationSansNarrow-Bold.ttf", 0),
    (LIBERATION + "LiberationSerif-Regular.ttf", 0),
    (LIBERATION + "LiberationSerif-Bold.ttf", 0),
    (LIBERATION + "LiberationMono-Regular.ttf", 0),
    (LIBERATION + "LiberationMono-Bold.ttf", 0),
]

# Faces never used for the templates, for measuring accuracy (Debian:
# fonts-freefont-ttf, fonts-noto-cjk, fonts-wqy-zenhei, fonts-ipafont-gothic,
# fonts-ipafont-mincho, fonts-nanum): their Latin glyphs.
FACES_UNSEEN = [
    (FREEFONT + "FreeSans.ttf", 0),
    (FREEFONT + "FreeSansBold.ttf", 0),
    (FREEFONT + "FreeSerif.ttf", 0),
    (FREEFONT + "FreeSerifBold.ttf", 0),
    (FREEFONT + "FreeMono.ttf", 0),
    (FREEFONT + "FreeMonoBold.ttf", 0),
    (NOTO + "NotoSansCJK-Regular.ttc", 2),
    (NOTO + "NotoSansCJK-Bold.ttc", 2),
    (NOTO + "NotoSerifCJK-Regular.ttc", 2),
    (NOTO + "NotoSerifCJK-Bold.ttc", 2),
    ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0),
    ("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 0),
    ("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf", 0),
    (NANUM + "NanumGothic.ttf", 0),
    (NANUM + "NanumMyeongjo.ttf", 0),
    (NANUM + "NanumBarunGothic.ttf", 0),
]

# Faces whose ideographs, kana and hangul are cut into cells.
FACES_CJK = [
    (NOTO + "NotoSansCJK-Regular.ttc", 2),
    (NOTO + "NotoSansCJK-Bold.ttc", 2),
    (NOTO + "NotoSerifCJK-Regular.ttc", 2),
    ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0),
    ("/usr/share/fonts/truetype/arphic/uming.ttc", 0),
    ("/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf", 0),
    ("/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf", 0),
    (NANUM + "NanumGothic.ttf", 0),
    (NANUM + "NanumMyeongjo.ttf", 0),
]


class Face:
    """One font file and its collection index; fonts are opened per pixel size."""

    def __init__(self, path, index=0):
        self.path = path
        self.index = index
        self.name = "%s:%d" % (os.path.basename(path), index)
        self._fonts = {}
        big = self.font(200)
        # Cap height of the face: ink rows of a capital H at 200 pixels per em.
        box = big.getmask("H").getbbox()
        self.cap_ratio = (box[3] - box[1]) / 200.0

    def font(self, size):
        font = self._fonts.get(size)
        if font is None:
            font = ImageFont.truetype(self.path, size, index=self.index)
            self._fonts[size] = font
        return font

    def size_for_cap_height(self, cap_height):
        """The pixel size (em) at which a capital H is about cap_height rows tall."""
        return max(4, int(round(cap_height / self.cap_ratio)))


def available(faces):
    return [Face(path, index) for path, index in faces if os.path.isfile(path)]


def binarise(image, threshold):
    """Grey image (ink bright) to mode '1': a set bit where the grey is at least threshold."""
    return image.point(lambda v: 255 if v >= threshold else 0).convert("1")


def pack(image):
    """Mode '1' image to packed rows; Pillow already packs MSB first, rows padded to a byte."""
    return image.tobytes()


def render_glyph(face, size, ch, phase=(0.0, 0.0), threshold=128):
    """Render ch at pixel size `size`, binarise and cut to its ink box.

    Returns (width, height, packed bytes), or None when nothing is inked.
    Notes
      1. phase is the sub-pixel position of the pen, so the same glyph
         binarises a little differently, as it does at different places of a page.
    """
    font = face.font(size)
    canvas = Image.new("L", (size * 3 + 8, size * 3 + 8), 0)
    draw = ImageDraw.Draw(canvas)
    draw.text((size * 0.5 + 4 + phase[0], size * 0.5 + 4 + phase[1]), ch, font=font, fill=255)
    binary = binarise(canvas, threshold)
    box = binary.getbbox()
    if box is None:
        return None
    cut = binary.crop(box)
    return cut.size[0], cut.size[1], pack(cut)


def render_line(face, size, text, threshold=128):
    """Render one text line; returns the binarised mode '1' image of the line."""
    font = face.font(size)
    width = int(font.getlength(text)) + size * 2
    canvas = Image.new("L", (width, size * 2), 0)
    draw = ImageDraw.Draw(canvas)
    draw.text((size * 0.5, size * 0.4), text, font=font, fill=255)
    return binarise(canvas, threshold)


def cut_line_cells(binary):
    """Cut a binarised line into cells as the engine does.

    The line box is the line's ink rows; a cell is a run of columns holding
    ink within those rows, trimmed to its own ink rows. Cells narrower than
    three columns are dropped, as the engine never builds them.
    Returns a list of (width, height, packed bytes).
    """
    box = binary.getbbox()
    if box is None:
        return []
    line = binary.crop((0, box[1], binary.size[0], box[3]))
    w, h = line.size
    pixels = line.load()
    inked = [any(pixels[x, y] for y in range(h)) for x in range(w)]
    cells = []
    x = 0
    while x < w:
        if not inked[x]:
            x += 1
            continue
        start = x
        while x < w and inked[x]:
            x += 1
        if x - start < 3:
            continue
        run = line.crop((start, 0, x, h))
        rbox = run.getbbox()
        cut = run.crop((0, rbox[1], run.size[0], rbox[3]))
        cells.append((cut.size[0], cut.size[1], pack(cut)))
    return cells


def render_random_glyphs(faces, caps, rounds, seed):
    """Every character of every face, rounds times, each at a cap height drawn
    from caps and a random sub-pixel pen phase (a fixed seed: the same fonts
    give the same records)."""
    rng = random.Random(seed)
    records = []
    for number, face in enumerate(faces):
        for _ in range(rounds):
            for ch in CHARSET:
                cap = rng.choice(caps)
                phase = (rng.random(), rng.random())
                glyph = render_glyph(face, face.size_for_cap_height(cap), ch, phase, 128)
                if glyph is not None:
                    w, h, data = glyph
                    records.append((ord(ch), number, cap, w, h, data))
    return records


def write_glyphs(path, records):
    """records: (code, face number, size, width, height, packed bytes), one text line each."""
    with open(path, "w") as out:
        for code, face, size, w, h, data in records:
            out.write("%d %d %d %d %d %s\n" % (code, face, size, w, h, data.hex()))


def read_glyphs(path):
    records = []
    with open(path) as src:
        for line in src:
            code, face, size, w, h, data = line.split()
            records.append((int(code), int(face), int(size), int(w), int(h), bytes.fromhex(data)))
    return records
