#!/usr/bin/python3
"""pagegen.py - binarised document pages in Chinese, Japanese or Korean with
Latin words set among the glyphs, each with its text layout and its truth.

    main            command line: one page or a corpus from a seed
    make_page       one page from a seeded random source
    PageParams      the page's drawn parameters (language, size, fonts, ...)
    Typesetter      sentences to atoms, atoms to lines, lines to columns
    GlyphCache      binarised glyph images, cut to their ink
    write_pbm       the page as binary PBM (P4), 1 = ink
    FontBook        the installed faces of each language, found by file name

Every page is drawn from random.Random("<seed>/<index>"), so a page depends
only on its seed, its index, the options and the installed fonts. The layout
is what a layout analyser reports: one block per paragraph (and per column
part of a paragraph), each line with the tight ink rows of its glyphs. The
truth holds the tight ink box of every Latin word (see README.md).
"""

import argparse
import json
import os
import random
import sys

from PIL import Image, ImageDraw, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import scans  # noqa: E402
import texts  # noqa: E402

LANGUAGES = ("zh", "ja", "ko")
FULL_PAGE = (2480, 3508)
HALF_PAGE = (1240, 1754)

# (file, family inside a collection or None, bold file or None)
CJK_FACES = {
    "zh": [
        ("NotoSansCJK-Regular.ttc", "Noto Sans CJK SC", "NotoSansCJK-Bold.ttc"),
        ("NotoSerifCJK-Regular.ttc", "Noto Serif CJK SC", "NotoSerifCJK-Bold.ttc"),
        ("wqy-zenhei.ttc", "WenQuanYi Zen Hei", None),
        ("uming.ttc", "AR PL UMing CN", None),
    ],
    "ja": [
        ("NotoSansCJK-Regular.ttc", "Noto Sans CJK JP", "NotoSansCJK-Bold.ttc"),
        ("NotoSerifCJK-Regular.ttc", "Noto Serif CJK JP", "NotoSerifCJK-Bold.ttc"),
        ("ipag.ttf", None, None),
        ("ipam.ttf", None, None),
        ("ipagp.ttf", None, None),
    ],
    "ko": [
        ("NotoSansCJK-Regular.ttc", "Noto Sans CJK KR", "NotoSansCJK-Bold.ttc"),
        ("NotoSerifCJK-Regular.ttc", "Noto Serif CJK KR", "NotoSerifCJK-Bold.ttc"),
        ("NanumGothic.ttf", None, "NanumGothicBold.ttf"),
        ("NanumMyeongjo.ttf", None, "NanumMyeongjoBold.ttf"),
        ("NanumBarunGothic.ttf", None, "NanumBarunGothicBold.ttf"),
        ("NanumSquareR.ttf", None, "NanumSquareB.ttf"),
    ],
}
LATIN_FACES = [
    ("DejaVuSans.ttf", None, "DejaVuSans-Bold.ttf"),
    ("DejaVuSerif.ttf", None, "DejaVuSerif-Bold.ttf"),
    ("LiberationSans-Regular.ttf", None, "LiberationSans-Bold.ttf"),
    ("LiberationSerif-Regular.ttf", None, "LiberationSerif-Bold.ttf"),
    ("FreeSans.ttf", None, "FreeSansBold.ttf"),
    ("FreeSerif.ttf", None, "FreeSerifBold.ttf"),
]
# The glyph whose ink height is the page's ideograph height.
REFERENCE_GLYPH = {"zh": "国", "ja": "国", "ko": "한"}
FONT_ROOT = "/usr/share/fonts"
MISSING_PROBE = "\U0010fffd"


class FontBook:
    """The installed font files by base name, and faces opened by size.

    Notes
      1. Files are found by walking FONT_ROOT in sorted order, so the first
         file of a given name wins on every machine with the same fonts.
      2. A face of a collection is chosen by its family name, not by its
         index, which differs between font releases.
      3. Text is laid out with the basic engine (no shaping library), which
         is present in every build of the imaging library: the same fonts
         give the same pixels whether or not a shaping library is installed.
    """

    def __init__(self):
        self.files = {}
        for root, dirs, names in os.walk(FONT_ROOT):
            dirs.sort()
            for name in sorted(names):
                self.files.setdefault(name, os.path.join(root, name))
        self._index = {}
        self._fonts = {}
        self._missing = {}

    def available(self, face):
        return face[0] in self.files

    def _face_index(self, path, family):
        key = (path, family)
        if key not in self._index:
            index = 0
            if family is not None:
                index = None
                i = 0
                while True:
                    try:
                        font = ImageFont.truetype(path, 20, index=i, layout_engine=ImageFont.Layout.BASIC)
                    except OSError:
                        break
                    if font.getname()[0] == family:
                        index = i
                        break
                    i += 1
                if index is None:
                    raise SystemExit("pagegen: no face %r in %s" % (family, path))
            self._index[key] = index
        return self._index[key]

    def font(self, face, size, bold=False):
        """Opens face (file, family, bold file) at size pixels."""
        name, family, bold_name = face
        if bold and bold_name and bold_name in self.files:
            name = bold_name
        path = self.files[name]
        key = (path, family, size)
        if key not in self._fonts:
            index = self._face_index(path, family)
            self._fonts[key] = ImageFont.truetype(path, size, index=index, layout_engine=ImageFont.Layout.BASIC)
        return self._fonts[key]

    def has_glyph(self, font, ch):
        """False when the face draws ch as its missing-glyph mark: the same
        advance and the same pixels as a code point that no face holds."""
        key = (id(font), ch)
        if key not in self._missing:
            self._missing[key] = self._drawn(font, ch) != self._drawn(font, MISSING_PROBE)
        return self._missing[key]

    @staticmethod
    def _drawn(font, text):
        left, top, right, bottom = font.getbbox(text, anchor="ls")
        grey = Image.new("L", (max(1, right - left + 2), max(1, bottom - top + 2)), 0)
        ImageDraw.Draw(grey).text((1 - left, 1 - top), text, font=font, fill=255, anchor="ls")
        return (font.getlength(text), (left, top, right, bottom), grey.tobytes())


class GlyphCache:
    """Binarised images of text runs, cut to their ink.

    get(font, text) returns (image, dx, dy) or None for a run without ink:
    image is mode "1" with ink 255, and its top-left pixel lies at
    (pen x + dx, baseline + dy). The run is drawn in 8-bit grey at its
    integer pen position and thresholded: grey >= threshold is ink.
    """

    def __init__(self, threshold):
        self.threshold = threshold
        self._cache = {}

    def get(self, font, text):
        key = (id(font), text)
        if key in self._cache:
            return self._cache[key]
        left, top, right, bottom = font.getbbox(text, anchor="ls")
        pad = 4
        width, height = right - left + 2 * pad, bottom - top + 2 * pad
        result = None
        if right > left and bottom > top:
            grey = Image.new("L", (width, height), 0)
            ImageDraw.Draw(grey).text((pad - left, pad - top), text, font=font, fill=255, anchor="ls")
            threshold = self.threshold
            ink = grey.point(lambda v: 255 if v >= threshold else 0, mode="1")
            box = ink.getbbox()
            if box:
                result = (ink.crop(box), left - pad + box[0], top - pad + box[1])
        self._cache[key] = result
        return result


def write_pbm(path, image):
    """Writes a mode "1" image (ink 255) as P4: rows of (width + 7) / 8 bytes,
    most significant bit leftmost, a set bit is ink, padding bits clear."""
    width, height = image.size
    with open(path, "wb") as out:
        out.write(b"P4\n%d %d\n" % (width, height))
        out.write(image.tobytes())


class PageParams:
    """Everything drawn for one page before any text is set."""

    def __init__(self, rng, book, lang, size, columns, latin, latin_density=None):
        self.lang = lang
        self.size = size or rng.choice(["full", "half"])
        self.page_width, self.page_height = FULL_PAGE if self.size == "full" else HALF_PAGE
        # A 300 dpi page carries body text of about 9 to 14 points; a half
        # page stands for a page taken at half that resolution.
        if self.size == "full":
            self.ideograph_height = rng.randint(30, 60)
        else:
            self.ideograph_height = rng.randint(24, 44)
        faces = [face for face in CJK_FACES[lang] if book.available(face)]
        if not faces:
            raise SystemExit("pagegen: no font for %s is installed" % lang)
        self.cjk_face = rng.choice(faces)
        self.fallback_face = faces[0]
        latin_faces = [face for face in LATIN_FACES if book.available(face)]
        self.latin_own = (not latin_faces) or rng.random() < 0.5
        self.latin_face = self.cjk_face if self.latin_own else rng.choice(latin_faces)
        self.latin_scale = 1.0 if self.latin_own else rng.uniform(0.92, 1.05)
        self.latin = latin
        # Share of sentences that carry a Latin phrase or a number.
        self.latin_density = rng.uniform(0.25, 0.7) if latin else 0.0
        if latin and latin_density is not None:
            self.latin_density = latin_density
        self.threshold = rng.randint(96, 160)
        self.pitch = rng.uniform(1.4, 1.9)
        self.paragraph_space = rng.choice([0.0, 0.0, 0.5, 1.0])
        self.tracking = 0.0 if rng.random() < 0.6 or lang == "ko" else rng.uniform(0.0, 0.06)
        # Blank between an ideograph and a Latin phrase: none, a quarter em, or
        # a space of the Latin face (Korean sets its own spaces).
        self.cjk_latin_space = rng.choice(["none", "quarter", "space"]) if lang != "ko" else "none"
        self.indent = {"zh": 2, "ja": 1, "ko": rng.choice([0, 1])}[lang]
        # Korean is broken at spaces only, or between any two syllables.
        self.korean_words = lang == "ko" and rng.random() < 0.5
        self.heading = rng.random() < 0.5
        margin = self.page_width * rng.uniform(0.07, 0.11)
        self.margin_x = int(margin)
        self.margin_y = int(self.page_height * rng.uniform(0.05, 0.08))
        # Two columns only where each holds about 18 ideographs: drawn on
        # such pages only, and when asked for, with the glyphs made small
        # enough (an ideograph is about 0.88 em high).
        most = int((self.page_width - 2 * self.margin_x) / 2 / 18 * 0.88)
        if columns is None:
            columns = 2 if (self.size == "full" and rng.random() < 0.5) else 1
            if self.ideograph_height > most:
                columns = 1
        elif columns == 2 and self.ideograph_height > most:
            self.ideograph_height = max(most, 16)
        self.columns = columns
        self.fill = 1.0 if rng.random() < 0.75 else rng.uniform(0.4, 0.9)

    def describe(self, book):
        return {
            "size": self.size,
            "columns": self.columns,
            "ideograph_height": self.ideograph_height,
            "cjk_font": os.path.basename(book.files[self.cjk_face[0]]) + ("" if not self.cjk_face[1] else ":" + self.cjk_face[1]),
            "latin_font": "own" if self.latin_own else os.path.basename(book.files[self.latin_face[0]]),
            "latin_scale": round(self.latin_scale, 3),
            "latin_density": round(self.latin_density, 3),
            "threshold": self.threshold,
            "line_pitch": round(self.pitch, 3),
            "tracking": round(self.tracking, 3),
            "cjk_latin_space": self.cjk_latin_space,
        }


class Atom:
    """One unit placed on a line: an ideograph or other CJK glyph, a Latin
    token, a space or a blank gap. `advance` is its width in pixels."""

    __slots__ = ("kind", "text", "font", "advance", "break_before")

    def __init__(self, kind, text, font, advance, break_before):
        self.kind = kind          # "cjk", "latin", "space" or "gap"
        self.text = text
        self.font = font
        self.advance = advance
        self.break_before = break_before


class Typesetter:
    """Sentences of one language to atoms, atoms to justified lines."""

    def __init__(self, rng, book, params, size, bold=False):
        self.rng = rng
        self.book = book
        self.params = params
        self.em = size
        self.cjk_font = book.font(params.cjk_face, size, bold)
        self.fallback_font = book.font(params.fallback_face, size, bold)
        latin_size = max(4, int(round(size * params.latin_scale)))
        self.latin_font = book.font(params.latin_face, latin_size, bold)
        self.latin_fallback = self.fallback_font

    # -- text -------------------------------------------------------------
    def latin_phrase(self):
        rng = self.rng
        kind = rng.choices(["name", "abbr", "version", "word", "number"], weights=[4, 3, 1, 2, 1])[0]
        if kind == "number":
            return [self.number()]
        phrase = rng.choice(texts.LATIN[kind])
        if kind == "version":
            phrase = rng.choice(texts.LATIN["name"]).split(" ")[0] + " " + phrase
        return phrase.split(" ")

    def number(self):
        rng = self.rng
        form = rng.choice(["int", "year", "decimal", "percent", "thousands"])
        if form == "int":
            return str(rng.randint(10, 99999))
        if form == "year":
            return str(rng.randint(1990, 2025))
        if form == "decimal":
            return "%d.%d" % (rng.randint(1, 99), rng.randint(1, 9))
        if form == "percent":
            return "%d%%" % rng.randint(10, 99)
        return "{:,}".format(rng.randint(1000, 999999))

    def sentence(self):
        """One sentence as segments ("cjk", text) and ("latin", [tokens])."""
        rng = self.rng
        lang = self.params.lang
        density = self.params.latin_density
        roll = rng.random()
        if self.params.latin and roll < density * 0.75:
            template = rng.choice(texts.TEMPLATES[lang])
            slot, fill = "{L}", self.latin_phrase
        elif self.params.latin and roll < density:
            template = rng.choice(texts.NUMBERED[lang])
            year = "{N}年" in template or "{N}년" in template
            slot, fill = "{N}", lambda: [str(rng.randint(1990, 2025)) if year else self.number()]
        else:
            return [("cjk", rng.choice(texts.SENTENCES[lang]))]
        segments = []
        parts = template.split(slot)
        for i, part in enumerate(parts):
            if part:
                segments.append(("cjk", part))
            if i + 1 < len(parts):
                segments.append(("latin", fill()))
        return segments

    def heading_text(self):
        text = self.rng.choice(texts.HEADINGS[self.params.lang])
        if "{L}" in text and not self.params.latin:
            text = self.rng.choice([t for t in texts.HEADINGS[self.params.lang] if "{L}" not in t])
        segments = []
        parts = text.split("{L}")
        for i, part in enumerate(parts):
            if part:
                segments.append(("cjk", part))
            if i + 1 < len(parts):
                segments.append(("latin", self.latin_phrase()))
        return segments

    # -- atoms ------------------------------------------------------------
    def _cjk_atom(self, ch, break_before):
        font = self.cjk_font
        if ch != " " and not self.book.has_glyph(font, ch):
            font = self.fallback_font
        advance = font.getlength(ch)
        if ch == " ":
            return Atom("space", ch, font, advance, True)
        if ch in texts.CLOSING:
            break_before = False
        return Atom("cjk", ch, font, advance + self.tracking_px, break_before)

    def _latin_atom(self, token, break_before):
        font = self.latin_font
        if not all(self.book.has_glyph(font, ch) for ch in token):
            font = self.latin_fallback
        return Atom("latin", token, font, font.getlength(token), break_before)

    @property
    def tracking_px(self):
        return self.params.tracking * self.em

    def atoms(self, segments):
        """Atoms of a paragraph's segments, with their break opportunities.

        Notes
          1. Chinese and Japanese break between any two glyphs, except before
             a closing mark and after an opening one; Korean breaks at spaces
             only or also between syllables (a page draws which), never
             between a Latin token and the particle attached to it.
          2. A Latin phrase is one atom per token with a space of the Latin
             face between tokens; its sides get the page's blank against the
             ideographs, but none against punctuation.
        """
        lang = self.params.lang
        out = []
        latin_space = self.latin_font.getlength(" ")
        words_only = self.params.korean_words
        for seg_kind, value in segments:
            if seg_kind == "cjk":
                for ch in value:
                    prev = out[-1] if out else None
                    if lang == "ko":
                        brk = prev is not None and (prev.kind == "space" or (not words_only and prev.kind == "cjk"))
                    else:
                        brk = not (prev is not None and prev.kind == "cjk" and prev.text in texts.OPENING)
                    if prev is not None and prev.kind == "latin" and ch not in texts.CLOSING and ch != " ":
                        self._side_blank(out, ch)
                        brk = lang != "ko"
                    out.append(self._cjk_atom(ch, brk))
            else:
                prev = out[-1] if out else None
                if prev is not None and prev.kind == "cjk" and prev.text not in texts.OPENING:
                    self._side_blank(out, prev.text)
                for i, token in enumerate(value):
                    if i:
                        out.append(Atom("space", " ", self.latin_font, latin_space, True))
                    prev = out[-1] if out else None
                    if lang == "ko":
                        brk = prev is None or prev.kind == "space"
                    else:
                        brk = not (prev is not None and prev.kind == "cjk" and prev.text in texts.OPENING)
                    out.append(self._latin_atom(token, brk))
        return out

    def _side_blank(self, out, neighbour):
        mode = self.params.cjk_latin_space
        if mode == "none" or neighbour in texts.CLOSING or neighbour in texts.OPENING:
            return
        if mode == "quarter":
            out.append(Atom("gap", "", None, 0.25 * self.em, True))
        else:
            out.append(Atom("space", " ", self.latin_font, self.latin_font.getlength(" "), True))

    # -- lines ------------------------------------------------------------
    def break_lines(self, atoms, width, indent):
        """Greedy line filling: a list of (atoms, natural width, is_last).

        A chunk is a run of atoms with no break opportunity inside; spaces and
        gaps at either end of a line are dropped. A chunk wider than a whole
        line is set on a line of its own and cut off at the column edge by
        the caller.
        """
        chunks = []
        for atom in atoms:
            if not chunks or atom.break_before or atom.kind in ("space", "gap") or chunks[-1][-1].kind in ("space", "gap"):
                chunks.append([atom])
            else:
                chunks[-1].append(atom)
        lines = []
        current, used = [], 0.0
        avail = width - indent
        for chunk in chunks:
            blank = chunk[0].kind in ("space", "gap")
            w = sum(a.advance for a in chunk)
            if blank and not current:
                continue
            if current and used + w > avail and not blank:
                while current and current[-1].kind in ("space", "gap"):
                    used -= current.pop().advance
                lines.append((current, used, False, avail))
                current, used, avail = [], 0.0, width
            current.extend(chunk)
            used += w
        while current and current[-1].kind in ("space", "gap"):
            used -= current.pop().advance
        if current:
            lines.append((current, used, True, avail))
        return [(atoms_, used_, last, width - avail_) for atoms_, used_, last, avail_ in lines]

    def positions(self, line_atoms, natural, width, justify):
        """Pen x of every atom (relative to the line start), justified when asked.

        Chinese and Japanese spread the slack over every glyph boundary, Korean
        over its spaces (over every boundary when the line has none)."""
        slack = width - natural if justify else 0.0
        n = len(line_atoms)
        if self.params.lang == "ko":
            slots = [i for i in range(1, n) if line_atoms[i].kind == "space"] or list(range(1, n))
        else:
            slots = list(range(1, n))
        extra = slack / len(slots) if slots and slack > 0 else 0.0
        # A line that would need wider blanks than that is left ragged.
        if extra > (1.0 if self.params.lang == "ko" else 0.35) * self.em:
            extra = 0.0
        slot_set = set(slots)
        xs = []
        x = 0.0
        for i, atom in enumerate(line_atoms):
            if i in slot_set:
                x += extra
            xs.append(x)
            x += atom.advance
        return xs


def make_page(seed, index, book, lang=None, size=None, columns=None, latin=True, name="page", latin_density=None,
              furniture=False):
    """Draws one page; returns (image, layout dict, truth dict). With
    furniture the page also gets a running header with its page number, a
    footer page number, a picture with its caption (across both columns on
    a two-column page), and at the foot of the text a picture with caption
    lines beside it and a ruled table; drawn from a random stream of their
    own, so the body text is the page's without furniture, up to where the
    furniture takes its room."""
    rng = random.Random("%s/%d" % (seed, index))
    if lang is None:
        lang = LANGUAGES[index % 3]
    params = PageParams(rng, book, lang, size, columns, latin, latin_density)
    cache = GlyphCache(params.threshold)

    # Font size from the wanted ink height of the reference glyph.
    probe = book.font(params.cjk_face, 200)
    ref = probe.getbbox(REFERENCE_GLYPH[lang], anchor="ls")
    em = max(8, int(round(params.ideograph_height * 200.0 / (ref[3] - ref[1]))))
    body = Typesetter(rng, book, params, em)

    W, H = params.page_width, params.page_height
    page = Image.new("1", (W, H), 0)
    left0, right0 = params.margin_x, W - params.margin_x
    top0 = params.margin_y
    bottom_limit = H - params.margin_y
    if params.fill < 1.0:
        bottom_limit = top0 + int((bottom_limit - top0) * params.fill)

    frng = random.Random("%s/%d/furniture" % (seed, index))
    band = 0
    if furniture:
        header_h = int(em * 1.8)
        bottom_limit -= int(em * 1.8)
        band = int(em * 11)
        bottom_limit -= band

    blocks = []      # {"id": n, "lines": [{"boxes": [ink box of each glyph run]}]}
    words = []       # every Latin token placed, with its ink box, block, line and run
    state = {"run": 0}

    def place_line(block, atoms, xs, x0, baseline, clip_right):
        line = {"boxes": []}
        prev_latin = None
        for atom, x in zip(atoms, xs):
            if atom.kind in ("space", "gap"):
                continue
            if atom.kind != "latin":
                prev_latin = None
            glyph = cache.get(atom.font, atom.text)
            if glyph is None:
                continue
            mask, dx, dy = glyph
            gx, gy = x0 + int(round(x)) + dx, baseline + dy
            if gx + mask.size[0] > clip_right:
                continue
            page.paste(255, (gx, gy, gx + mask.size[0], gy + mask.size[1]), mask)
            box = (gx, gy, gx + mask.size[0], gy + mask.size[1])
            line["boxes"].append(box)
            if atom.kind == "latin":
                if prev_latin is None:
                    state["run"] += 1
                words.append({"text": atom.text, "box": box, "block": block["id"], "line_ref": line,
                              "run": state["run"]})
                prev_latin = atom
        return line

    def new_block():
        block = {"id": len(blocks), "lines": []}
        blocks.append(block)
        return block

    small = Typesetter(frng, book, params, max(8, int(em * 0.8))) if furniture else None

    def small_line(segments, x0, baseline, width, right=False):
        """One line of small text (header, caption, page number, table cell):
        as much of the segments as fits the width."""
        atoms = small.atoms(segments)
        lines = small.break_lines(atoms, width, 0)
        if not lines:
            return
        line_atoms, natural, _, _ = lines[0]
        xs = small.positions(line_atoms, natural, width, False)
        block = new_block()
        x = x0 + (int(width - natural) if right else 0)
        block["lines"].append(place_line(block, line_atoms, xs, x, baseline, x0 + width + em))

    def picture(x0, y0, x1, y1):
        """A figure: a frame and filled shapes, or a photograph's dots."""
        draw = ImageDraw.Draw(page)
        draw.rectangle([x0, y0, x1, y1], outline=255, width=max(2, em // 20))
        if frng.random() < 0.5:
            for _ in range(frng.randint(3, 8)):
                cx, cy = frng.randint(x0, x1), frng.randint(y0, y1)
                r = frng.randint(em // 2, 2 * em)
                draw.ellipse([max(x0, cx - r), max(y0, cy - r), min(x1, cx + r), min(y1, cy + r)], fill=255)
        else:
            step = max(3, em // 8)
            for yy in range(y0 + step, y1 - step, step):
                for xx in range(x0 + step, x1 - step, step):
                    d = frng.randint(0, step - 1)
                    if d:
                        draw.ellipse([xx, yy, xx + d, yy + d], fill=255)

    def number_segments():
        return [("latin", [str(index + 1)])]

    y = top0
    if furniture:
        # Running header: a title at the left, the page number at the right,
        # a rule below.
        baseline = y + int(em * 0.8)
        small_line(small.heading_text(), left0, baseline, (right0 - left0) * 2 // 3)
        small_line(number_segments(), left0, baseline, right0 - left0, right=True)
        ImageDraw.Draw(page).line([left0, y + header_h - em // 2, right0, y + header_h - em // 2], fill=255,
                                  width=max(1, em // 30))
        y += header_h
    # Heading across the full text width.
    if params.heading:
        hsize = int(round(em * rng.uniform(1.25, 1.6)))
        heading = Typesetter(rng, book, params, hsize, bold=True)
        atoms = heading.atoms(heading.heading_text())
        block = new_block()
        for line_atoms, natural, last, indent in heading.break_lines(atoms, right0 - left0, 0):
            baseline = y + hsize
            xs = heading.positions(line_atoms, natural, right0 - left0, False)
            centre = rng.random() < 0.5
            x0 = left0 + (int((right0 - left0 - natural) / 2) if centre else 0)
            block["lines"].append(place_line(block, line_atoms, xs, x0, baseline, right0))
            y = baseline + int(hsize * 0.6)
        y += int(em * rng.uniform(0.6, 1.4))

    if furniture:
        # A picture across the text width (both columns on a two-column
        # page), its caption below it.
        ph = int(em * frng.uniform(5, 8))
        picture(left0, y, right0, y + ph)
        y += ph + int(em * 0.5)
        small_line(small.sentence(), left0 + em, y + int(em * 0.8), right0 - left0 - 2 * em)
        y += int(em * 2)

    gutter = int(em * rng.uniform(1.5, 3.0))
    col_width = (right0 - left0 - gutter * (params.columns - 1)) // params.columns
    col_lefts = [left0 + c * (col_width + gutter) for c in range(params.columns)]
    col_top = y
    column = 0
    pitch = int(round(em * params.pitch))
    baseline = col_top + em
    done = False
    while not done:
        # A paragraph of about 1 to 8 lines' worth of sentences.
        segments = []
        target = rng.randint(1, 8) * col_width / float(em)
        length = 0
        while length < target:
            if segments and lang == "ko":
                segments.append(("cjk", " "))
            sentence = body.sentence()
            segments.extend(sentence)
            length += sum(len(v) if k == "cjk" else 0.6 * len(" ".join(v)) for k, v in sentence)
        atoms = body.atoms(segments)
        lines = body.break_lines(atoms, col_width, params.indent * em)
        block = None
        for line_atoms, natural, last, indent in lines:
            if baseline + int(em * 0.3) > bottom_limit:
                column += 1
                block = None
                if column >= params.columns:
                    done = True
                    break
                baseline = col_top + em
            if block is None:
                block = new_block()
            xs = body.positions(line_atoms, natural, col_width - indent, not last)
            x0 = col_lefts[column] + indent
            block["lines"].append(place_line(block, line_atoms, xs, x0, baseline, col_lefts[column] + col_width + em))
            baseline += pitch
        baseline += int(pitch * params.paragraph_space)

    if furniture:
        # At the foot of the text: a picture with caption lines beside it,
        # then a ruled table; the footer's page number below the margin.
        inked = [b[3] for block in blocks for line in block["lines"] for b in line["boxes"]]
        y = max(inked + [y]) + em
        pw = (right0 - left0) * 2 // 5
        ph = int(em * 4)
        picture(left0, y, left0 + pw, y + ph)
        cx = left0 + pw + int(em * 1.5)
        for k in range(3):
            small_line(small.sentence(), cx, y + int(em * (1.0 + 1.3 * k)), right0 - cx)
        y += ph + em
        rows, cols = 3, 4
        cw = (right0 - left0) // cols
        rh = int(em * 1.4)
        draw = ImageDraw.Draw(page)
        rule = max(1, em // 30)
        for r in range(rows + 1):
            draw.line([left0, y + r * rh, left0 + cols * cw, y + r * rh], fill=255, width=rule)
        for c in range(cols + 1):
            draw.line([left0 + c * cw, y, left0 + c * cw, y + rows * rh], fill=255, width=rule)
        for r in range(rows):
            for c in range(cols):
                text = [("latin", [small.number()])] if c else small.heading_text()
                small_line(text, left0 + c * cw + em // 3, y + r * rh + int(em * 1.0), cw - em)
        small_line(number_segments(), W // 2 - em, H - params.margin_y + int(em * 0.8), 2 * em)

    # Layout: tight ink extents; blocks or lines without ink are left out.
    layout_blocks = []
    line_index = {}
    block_index = {}
    for block in blocks:
        lines = [line for line in block["lines"] if line["boxes"]]
        if not lines:
            continue
        out_lines = []
        for line in lines:
            top = min(b[1] for b in line["boxes"])
            bottom = max(b[3] for b in line["boxes"]) - 1
            line_index[id(line)] = sum(len(b["lines"]) for b in layout_blocks) + len(out_lines)
            out_lines.append({"top": top, "bottom": bottom})
        left = min(b[0] for line in lines for b in line["boxes"])
        right = max(b[2] for line in lines for b in line["boxes"])
        block_index[block["id"]] = len(layout_blocks)
        layout_blocks.append({"left": left, "right": right, "skip": 0, "lines": out_lines})
    layout = {"blocks": layout_blocks}

    ref_font = body.cjk_font
    ref_glyph = cache.get(ref_font, REFERENCE_GLYPH[lang])
    truth = {
        "page": name,
        "language": lang,
        "seed": seed,
        "index": index,
        "width": W,
        "height": H,
        "ideograph": {"width": ref_glyph[0].size[0], "height": ref_glyph[0].size[1], "em": em},
        "params": params.describe(book),
        "words": [
            {
                "text": w["text"],
                "left": w["box"][0],
                "top": w["box"][1],
                "right": w["box"][2],
                "bottom": w["box"][3],
                "block": block_index[w["block"]],
                "line": line_index[id(w["line_ref"])],
                "run": w["run"],
            }
            for w in words
        ],
    }
    # Runs numbered from 0 in page order.
    renumber = {}
    for w in truth["words"]:
        w["run"] = renumber.setdefault(w["run"], len(renumber))
    return page, layout, truth


def dump_truth(truth, f):
    json.dump(truth, f, ensure_ascii=False, indent=1)
    f.write("\n")


def write_page(out_dir, name, page, layout, truth):
    write_pbm(os.path.join(out_dir, name + ".pbm"), page)
    with open(os.path.join(out_dir, name + ".layout.json"), "w") as f:
        json.dump(layout, f, separators=(",", ":"))
        f.write("\n")
    with open(os.path.join(out_dir, name + ".truth.json"), "w", encoding="utf-8") as f:
        dump_truth(truth, f)


def scan_kinds(values):
    """--scan values (repeatable, each a comma-separated list) -> kinds in
    the order of scans.KINDS."""
    asked = set()
    for value in values:
        for kind in value.split(","):
            kind = kind.strip()
            if kind == "all":
                asked.update(scans.KINDS)
            elif kind:
                if kind not in scans.KINDS:
                    raise SystemExit("pagegen: unknown scan kind %r (kinds: %s, all)" % (kind, ", ".join(scans.KINDS)))
                asked.add(kind)
    return [kind for kind in scans.KINDS if kind in asked]


def main(argv=None):
    ap = argparse.ArgumentParser(description="Generate binarised CJK pages with Latin words, their layouts and truth.")
    ap.add_argument("--seed", required=True, help="seed of the corpus (any text; pages use <seed>/<index>)")
    ap.add_argument("--out", required=True, help="output folder (created when missing)")
    ap.add_argument("--pages", type=int, default=1, help="number of pages (default 1)")
    ap.add_argument("--first", type=int, default=0, help="index of the first page (default 0)")
    ap.add_argument("--name", help="base name of the files when one page is made (default page-INDEX)")
    ap.add_argument("--lang", choices=LANGUAGES, help="language of every page (default: zh, ja, ko by index)")
    ap.add_argument("--size", choices=["full", "half"], help="page size (default: drawn per page)")
    ap.add_argument("--columns", type=int, choices=[1, 2], help="text columns (default: drawn per page)")
    ap.add_argument("--no-latin", action="store_true", help="no Latin text on any page")
    ap.add_argument("--furniture", action="store_true",
                    help="pictures with captions, a ruled table, running header and page numbers")
    ap.add_argument("--latin-density", type=float, metavar="D",
                    help="share of sentences with a Latin phrase or number, 0 to 1 (default: drawn, 0.25 to 0.7)")
    ap.add_argument("--no-latin-every", type=int, default=10, metavar="K",
                    help="pages whose index i has i %% K == K-1 get no Latin text (default 10; 0: never)")
    ap.add_argument("--scan", action="append", default=[], metavar="KINDS",
                    help="also write scans of every page into OUT/KIND/: %s, or all (comma-separated, "
                         "repeatable)" % ", ".join(scans.KINDS))
    ap.add_argument("--scan-vary", action="store_true",
                    help="draw grey-jpeg scans too at 200 to 600 dpi and a light or heavy stroke weight "
                         "(print-scan and phone-photo always are)")
    args = ap.parse_args(argv)
    kinds = scan_kinds(args.scan)
    if args.name and args.pages != 1:
        ap.error("--name needs --pages 1")
    os.makedirs(args.out, exist_ok=True)
    book = FontBook()
    multi = []
    for index in range(args.first, args.first + args.pages):
        name = args.name or "page-%04d" % index
        latin = not args.no_latin
        if args.no_latin_every > 0 and index % args.no_latin_every == args.no_latin_every - 1:
            latin = False
        page, layout, truth = make_page(args.seed, index, book, args.lang, args.size, args.columns, latin, name,
                                        args.latin_density, args.furniture)
        write_page(args.out, name, page, layout, truth)
        scans.write_scans(args.out, kinds, args.seed, index, page, truth, dump_truth, args.scan_vary)
        if "multi-tiff" in kinds:
            multi.append((args.seed, index, page.tobytes(), truth))
        print("%s: %s %dx%d, %d blocks, %d lines, %d Latin words" % (
            name, truth["language"], truth["width"], truth["height"], len(layout["blocks"]),
            sum(len(b["lines"]) for b in layout["blocks"]), len(truth["words"])))
    if multi:
        last = args.first + args.pages - 1
        scans.write_multi(args.out, args.name or "pages-%04d-%04d" % (args.first, last), multi, dump_truth)
    return 0


if __name__ == "__main__":
    sys.exit(main())
