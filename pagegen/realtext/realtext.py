#!/usr/bin/env python3
"""realtext.py - development pages from human-written text laid out by real
layout engines, with their layouts and the truth of every Latin word.

    main            command line: one part (tuning or held-out) of a corpus
    pick_documents  the documents of a part, drawn from the seed
    draw_style      a page's faces, size, columns, alignment, engine
    page_html       a document's items as one HTML page in that style
    render          the page through Chromium or LibreOffice to a PDF
    page_truth      from the PDF's glyph boxes and the 300 dpi page: lines,
                    blocks, words, each tightened to the page's ink
    latin_tokens    the Latin words of one line of glyphs
    write_pbm       the page as a binary PBM

Every page is a document of the help (libreoffice-help-ja, -ko, -zh-cn) or
of the programming manual (manpages-ja-dev), set as HTML with the drawn
style and laid out by headless Chromium (printed to PDF) or LibreOffice
Writer (headless, converted to PDF): their own line breaking, justification,
kerning, CJK spacing and font fallback. The first PDF page is rasterised at
300 dpi and thresholded; the glyph boxes the engine placed (read back from
the PDF) give the lines and words, each tightened to the ink. The files are
those of pagegen (pagegen/README.md): NAME.pbm, NAME.layout.json,
NAME.truth.json; each word also has "kinds" (heading, mono, bold).

Page i of a part is drawn from random.Random("SEED/PART/i") alone;
documents are split into the two parts by a hash of their name, so no
document gives pages to both.
"""

import argparse
import html
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import sources  # noqa: E402

DPI = 300
LANGUAGES = ("zh", "ja", "ko")
# CJK faces, each with its own Latin glyphs; the first of a language is its
# fallback.
CJK_FACES = {
    "zh": ["Noto Sans CJK SC", "Noto Serif CJK SC", "WenQuanYi Zen Hei", "AR PL UMing CN"],
    "ja": ["IPAGothic", "IPAMincho", "IPAPGothic", "Noto Sans CJK JP", "Noto Serif CJK JP", "IPAPMincho"],
    "ko": ["Noto Sans CJK KR", "Noto Serif CJK KR", "NanumGothic", "NanumMyeongjo", "NanumBarunGothic"],
}
LATIN_FACES = ["DejaVu Sans", "DejaVu Serif", "Liberation Sans", "Liberation Serif", "FreeSans", "FreeSerif"]
MONO_FACES = {
    "zh": ["DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono CJK SC", "WenQuanYi Zen Hei Mono"],
    "ja": ["DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono CJK JP", "IPAGothic"],
    "ko": ["DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono CJK KR", "NanumGothicCoding"],
}
ENGINES = ("chromium", "libreoffice")


def is_cjk(ch):
    o = ord(ch)
    return (0x3040 <= o <= 0x30FF or 0x3400 <= o <= 0x9FFF or 0xAC00 <= o <= 0xD7A3 or 0xF900 <= o <= 0xFAFF or
            0x1100 <= o <= 0x11FF or 0x3130 <= o <= 0x318F)


def is_ideograph(ch, lang):
    o = ord(ch)
    if lang == "ko":
        return 0xAC00 <= o <= 0xD7A3
    return 0x4E00 <= o <= 0x9FFF


def is_latin(ch):
    """A glyph of a Latin word: an ASCII letter, digit or mark (no blank),
    or a Latin ligature (fi, fl, ...), which the engines set for pairs of
    letters."""
    return 0x21 <= ord(ch) <= 0x7E or 0xFB00 <= ord(ch) <= 0xFB06


# -- documents -----------------------------------------------------------------
def text_of(segs):
    return "".join(t for t, _ in segs)


def cjk_share(text):
    letters = [c for c in text if not c.isspace()]
    return sum(1 for c in letters if is_cjk(c)) / float(len(letters)) if letters else 0.0


def usable_items(items, rng):
    """The items a page keeps: text mostly in the document's language (an
    untranslated paragraph goes), short code blocks now and then, option
    tags always."""
    out = []
    for item in items:
        kind = item[0]
        if kind == "pre":
            lines = [l for l in item[1].split("\n") if l.strip()][:6]
            if lines and rng.random() < 0.5:
                out.append(("pre", "\n".join(l[:70] for l in lines)))
        elif kind == "opt":
            if cjk_share(text_of(item[2])) >= 0.2:
                out.append(item)
        elif kind == "table":
            rows = [r for r in item[1] if cjk_share(" ".join(text_of(c) for c in r)) >= 0.2][:8]
            if rows:
                out.append(("table", [r[:3] for r in rows]))
        elif kind == "h":
            if text_of(item[1]).strip():
                out.append(item)
        elif cjk_share(text_of(item[1])) >= 0.2:
            out.append(item)
    return out


def document_weight(items):
    """Characters of text and Latin words: a document is used when it has
    enough of both to fill a page with Latin among the glyphs."""
    text = " ".join(text_of(it[1]) if it[0] in ("h", "p", "li") else
                    text_of(it[1]) + " " + text_of(it[2]) if it[0] == "opt" else "" for it in items)
    return len(text), len(re.findall(r"[A-Za-z0-9]+", text))


def pick_documents(lang, part, seed, count):
    """count documents of a language in a part, drawn from the seed; a
    document is taken when it has 600 characters or more and 12 Latin words
    or more."""
    docs = [d for d in sources.list_documents(lang) if sources.part_of(d[0]) == part]
    rng = random.Random("%s/%s/%s/documents" % (seed, part, lang))
    rng.shuffle(docs)
    chosen = []
    for doc_id, path in docs:
        try:
            items = sources.read_document(path)
        except (OSError, UnicodeError, ValueError):
            continue
        chars, words = document_weight(usable_items(items, random.Random(doc_id)))
        if chars >= 600 and words >= 12:
            chosen.append((doc_id, path))
            if len(chosen) == count:
                break
    return chosen


# -- style and HTML ------------------------------------------------------------
def draw_style(rng, lang, engine):
    cjk = rng.choice(CJK_FACES[lang])
    own_latin = rng.random() < 0.5
    style = {
        "engine": engine,
        "cjk_face": cjk,
        "latin_face": None if own_latin else rng.choice(LATIN_FACES),
        "mono_face": rng.choice(MONO_FACES[lang]),
        "size_pt": round(rng.uniform(9.5, 12.5), 1),
        "line_height": round(rng.uniform(1.45, 1.85), 2),
        "heading_scale": round(rng.uniform(1.2, 1.6), 2),
        "justify": rng.random() < 0.5,
        "columns": 2 if engine == "chromium" and rng.random() < 0.3 else 1,
        "table_rules": rng.random() < 0.5,
        "heading_face": rng.choice([cjk, CJK_FACES[lang][0]]),
    }
    return style


def segs_html(segs, mono_face):
    out = []
    for text, mono in segs:
        t = html.escape(text)
        if mono:
            out.append('<code style="font-family:\'%s\'">%s</code>' % (mono_face, t))
        else:
            out.append(t)
    return "".join(out)


def page_html(items, style, lang):
    """One HTML page: A4, 20 mm margins, the drawn faces; headings bold,
    options as a term list, tables with padded cells, code blocks in the
    monospaced face."""
    body_faces = ([style["latin_face"]] if style["latin_face"] else []) + [style["cjk_face"], CJK_FACES[lang][0]]
    family = ", ".join("'%s'" % f for f in body_faces)
    mono = style["mono_face"]
    css = [
        "@page { size: A4; margin: 20mm; }",
        "body { margin: 0; font-family: %s; font-size: %spt; line-height: %s; text-align: %s; }"
        % (family, style["size_pt"], style["line_height"], "justify" if style["justify"] else "left"),
        "h1, h2 { font-weight: bold; font-family: '%s', %s; line-height: 1.3; }" % (style["heading_face"], family),
        "h1 { font-size: %sem; margin: 0.4em 0 0.6em 0; }" % style["heading_scale"],
        "h2 { font-size: %sem; margin: 0.8em 0 0.4em 0; }" % round(1 + (style["heading_scale"] - 1) / 2, 2),
        "p, li, dd { margin: 0 0 0.5em 0; }",
        "dt { margin: 0.3em 0 0.1em 0; }",
        "dd { margin-left: 2.5em; }",
        "pre { font-family: '%s'; font-size: 0.9em; line-height: 1.4; margin: 0.5em 0 0.5em 1.5em; text-align: left;"
        " white-space: pre-wrap; }"
        % mono,
        "table { border-collapse: collapse; margin: 0.5em 0; }",
        "td { padding: 0.3em 1.2em; vertical-align: top; text-align: left;%s }"
        % (" border: 1px solid black;" if style["table_rules"] else ""),
    ]
    if style["columns"] == 2:
        css.append("main { column-count: 2; column-gap: 3em; }")
    parts = []
    first_heading = True
    for item in items:
        kind = item[0]
        if kind == "h":
            tag = "h1" if first_heading else "h2"
            first_heading = False
            parts.append("<%s>%s</%s>" % (tag, segs_html(item[1], mono), tag))
        elif kind == "p":
            parts.append("<p>%s</p>" % segs_html(item[1], mono))
        elif kind == "li":
            parts.append("<ul><li>%s</li></ul>" % segs_html(item[1], mono))
        elif kind == "opt":
            tag = [(t, True) if m or re.fullmatch(r"[\x21-\x7e ,]+", t.strip()) else (t, m) for t, m in item[1]]
            parts.append("<dl><dt>%s</dt><dd>%s</dd></dl>" % (segs_html(tag, mono), segs_html(item[2], mono)))
        elif kind == "table":
            rows = "".join("<tr>%s</tr>" % "".join("<td>%s</td>" % segs_html(c, mono) for c in r) for r in item[1])
            parts.append("<table>%s</table>" % rows)
        elif kind == "pre":
            parts.append("<pre>%s</pre>" % html.escape(item[1]))
    return ('<!DOCTYPE html>\n<html lang="%s"><head><meta charset="utf-8"><style>\n%s\n</style></head>'
            '<body><main>\n%s\n</main></body></html>\n' % (lang if lang != "zh" else "zh-CN", "\n".join(css),
                                                           "\n".join(parts)))


# -- layout engines ------------------------------------------------------------
def render(engine, html_path, pdf_path, work):
    if engine == "chromium":
        cmd = ["chromium", "--headless=new", "--no-sandbox", "--disable-gpu", "--no-pdf-header-footer",
               "--print-to-pdf=" + pdf_path, "file://" + html_path]
        subprocess.run(cmd, capture_output=True, timeout=120, check=True)
    else:
        out = os.path.join(work, "lo-out")
        profile = "file://" + os.path.join(work, "lo-profile")
        cmd = ["soffice", "--headless", "-env:UserInstallation=" + profile, "--infilter=HTML (StarWriter)",
               "--convert-to", "pdf:writer_pdf_Export", "--outdir", out, html_path]
        subprocess.run(cmd, capture_output=True, timeout=180, check=True)
        made = os.path.join(out, os.path.splitext(os.path.basename(html_path))[0] + ".pdf")
        shutil.move(made, pdf_path)
    if not os.path.exists(pdf_path):
        raise RuntimeError("%s wrote no PDF" % engine)


# -- truth -----------------------------------------------------------------------
class Glyph:
    __slots__ = ("c", "box", "base", "size", "bold", "mono", "font")

    def __init__(self, c, box, base, size, bold, mono, font):
        self.c, self.box, self.base, self.size, self.bold, self.mono, self.font = c, box, base, size, bold, mono, font


def ink_box(image, box):
    """The tight ink box (right, bottom exclusive) of the page's ink inside
    box, or None. image is the page in mode L with ink 255."""
    if box is None:
        return None
    l, t, r, b = [int(round(v)) for v in box]
    l, t = max(0, l), max(0, t)
    r, b = min(image.width, r), min(image.height, b)
    if r <= l or b <= t:
        return None
    bb = image.crop((l, t, r, b)).getbbox()
    if bb is None:
        return None
    return (l + bb[0], t + bb[1], l + bb[2], t + bb[3])


def union(boxes):
    boxes = [b for b in boxes if b is not None]
    if not boxes:
        return None
    return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes), max(b[3] for b in boxes))


def read_glyphs(page, mono_faces):
    """Every glyph of a PDF page in 300 dpi pixels, with its baseline, size
    and whether its face is bold or monospaced."""
    scale = DPI / 72.0
    glyphs = []
    raw = page.get_text("rawdict")
    for block in raw["blocks"]:
        for line in block.get("lines", []):
            for span in line["spans"]:
                font = span["font"]
                bold = bool(span["flags"] & 16) or "Bold" in font or "T3" in font
                mono = bool(span["flags"] & 8) or any(f.replace(" ", "") in font for f in mono_faces)
                for ch in span["chars"]:
                    # The face's box of a glyph reaches as far as its ascent
                    # and descent, which in a large face or tight leading
                    # overlap the next line: the box is cut to one size
                    # above the baseline and 0.3 size below it, where every
                    # glyph's ink is.
                    x0, y0, x1, y1 = ch["bbox"]
                    size = span["size"]
                    base = ch["origin"][1]
                    y0, y1 = max(y0, base - 1.0 * size), min(y1, base + 0.3 * size)
                    glyphs.append(Glyph(ch["c"], (x0 * scale, y0 * scale, x1 * scale, y1 * scale),
                                        base * scale, size * scale, bold, mono, font))
    return glyphs


def group_lines(glyphs):
    """Lines: glyphs on one baseline (within a quarter of their size), no
    gap wider than one size between neighbours (table cells and columns
    stand further apart). Returns lists of glyphs, each sorted by x."""
    glyphs = sorted(glyphs, key=lambda g: (round(g.base), g.box[0]))
    lines = []
    open_lines = []
    for g in glyphs:
        home = None
        for line in open_lines:
            last = line[-1]
            size = max(last.size, g.size)
            if abs(last.base - g.base) <= 0.25 * size and -0.3 * size <= g.box[0] - last.box[2] <= 1.0 * size:
                home = line
                break
        if home is None:
            home = []
            lines.append(home)
            open_lines.append(home)
        home.append(g)
        open_lines = [l for l in open_lines if abs(l[-1].base - g.base) <= 2 * g.size]
    return lines


def latin_tokens(line):
    """Latin words of a line: runs of ASCII letters, digits and marks with
    no blank in them and no gap wider than 0.15 of the size (an engine that
    writes no blank glyph still leaves a word space), holding
    a letter or digit. Returns lists of glyphs."""
    tokens = []
    run = []
    for g in line:
        if is_latin(g.c) and (not run or g.box[0] - run[-1].box[2] <= 0.15 * g.size):
            run.append(g)
            continue
        if run:
            tokens.append(run)
        run = [g] if is_latin(g.c) else []
    if run:
        tokens.append(run)
    return [t for t in tokens if any(g.c.isalnum() for g in t)]


def page_truth(pdf_page, image, lang, style):
    """(layout, words, ideograph size, lines) of a page from its glyphs and
    its ink."""
    # Blanks stay in the lines (they part the words) but take no part in
    # the line's box.
    glyphs = [g for g in read_glyphs(pdf_page, [style["mono_face"]]) if g.c == " " or
              (not g.c.isspace() and unicodedata.category(g.c)[0] != "C")]
    lines = []
    for gl in group_lines(glyphs):
        box = ink_box(image, union([g.box for g in gl if g.c != " "]))
        if box is None:
            continue
        lines.append((box, gl))
    # Blocks: lines that overlap in x and stand less than a line's height
    # apart, top to bottom; two columns are read one after the other.
    mid = image.width / 2.0
    two = style["columns"] == 2
    lines.sort(key=lambda l: ((l[0][0] >= mid) if two else 0, l[0][1], l[0][0]))
    blocks = []
    for box, gl in lines:
        home = None
        for blk in reversed(blocks[-4:]):
            last = blk["lines"][-1][0]
            h = last[3] - last[1]
            overlap = min(box[2], blk["right"]) - max(box[0], blk["left"])
            if overlap > 0 and 0 <= box[1] - last[3] <= 1.0 * h and abs(box[0] - blk["left"]) <= 3 * h:
                home = blk
                break
        if home is None:
            home = {"left": box[0], "right": box[2], "lines": []}
            blocks.append(home)
        home["lines"].append((box, gl))
        home["left"] = min(home["left"], box[0])
        home["right"] = max(home["right"], box[2])
    # The reference glyph size: the median ink box of the page's ideographs
    # (Hangul syllables for Korean) in body lines.
    widths, heights = [], []
    for box, gl in lines:
        for g in gl:
            if is_ideograph(g.c, lang) and not g.bold:
                ib = ink_box(image, g.box)
                if ib is not None:
                    widths.append(ib[2] - ib[0])
                    heights.append(ib[3] - ib[1])
    widths.sort()
    heights.sort()
    ideograph = {"width": widths[len(widths) // 2] if widths else 40,
                 "height": heights[len(heights) // 2] if heights else 40,
                 "em": int(round(style["size_pt"] * DPI / 72.0))}
    layout = {"blocks": []}
    words = []
    line_index = 0
    run = 0
    for bi, blk in enumerate(blocks):
        out_lines = []
        for box, gl in blk["lines"]:
            out_lines.append({"top": box[1], "bottom": box[3] - 1})
            previous = None
            for tok in latin_tokens(gl):
                wb = ink_box(image, union([g.box for g in tok]))
                if wb is None:
                    continue
                # Tokens of one line with nothing but blank between them
                # share a run.
                k = gl.index(tok[0])
                if previous is None or any(not is_latin(g.c) for g in gl[previous + 1:k]):
                    run += 1
                previous = gl.index(tok[-1])
                words.append({"text": unicodedata.normalize("NFKC", "".join(g.c for g in tok)), "left": wb[0], "top": wb[1], "right": wb[2],
                              "bottom": wb[3], "block": bi, "line": line_index, "run": run,
                              "kinds": {"heading": heading_line(gl, ideograph), "mono": all(g.mono for g in tok), "bold": all(g.bold for g in tok)}})
            line_index += 1
        layout["blocks"].append({"left": blk["left"], "right": blk["right"], "skip": 0, "lines": out_lines})
    return layout, words, ideograph


def heading_line(gl, ideograph):
    """A heading line: most of its glyphs bold, or set larger than the body."""
    big = sum(1 for g in gl if g.size > 1.15 * ideograph["em"] or g.bold)
    return 2 * big > len(gl)


def write_pbm(image, path):
    """image: mode L, ink 255. P4, a set bit is ink."""
    bits = image.point(lambda v: 255 if v >= 128 else 0).convert("1")
    # PIL's mode 1 stores a set bit for white; PBM sets a bit for black ink,
    # which is our 255: write the packed rows as they are.
    with open(path, "wb") as f:
        f.write(b"P4\n%d %d\n" % (image.width, image.height))
        f.write(bits.tobytes())


# -- pages -----------------------------------------------------------------------
def make_page(index, seed, part, docs, out, work, name=None):
    import fitz  # python3-fitz
    from PIL import Image

    rng = random.Random("%s/%s/%d" % (seed, part, index))
    lang = LANGUAGES[index % 3]
    engine = ENGINES[(index // 3) % 2]
    doc_id, path = docs[lang][(index // 3) % len(docs[lang])]
    items = usable_items(sources.read_document(path), random.Random("%s/%s" % (seed, doc_id)))
    style = draw_style(rng, lang, engine)
    name = name or "page-%04d" % index
    html_path = os.path.join(work, name + ".html")
    pdf_path = os.path.join(work, name + ".pdf")
    with open(html_path, "w", encoding="utf-8") as f:
        f.write(page_html(items, style, lang))
    render(engine, html_path, pdf_path, work)
    doc = fitz.open(pdf_path)
    page = doc[0]
    pix = page.get_pixmap(dpi=DPI, colorspace=fitz.csGRAY, alpha=False)
    grey = Image.frombytes("L", (pix.width, pix.height), pix.samples)
    ink = grey.point(lambda v: 255 if v < 128 else 0)
    layout, words, ideograph = page_truth(page, ink, lang, style)
    write_pbm(ink, os.path.join(out, name + ".pbm"))
    with open(os.path.join(out, name + ".layout.json"), "w") as f:
        json.dump(layout, f)
    truth = {"page": name, "language": lang, "seed": seed, "index": index, "part": part,
             "width": ink.width, "height": ink.height, "ideograph": ideograph,
             "params": dict(style, document=doc_id, source="man" if doc_id.startswith("man-") else "help"),
             "words": words}
    with open(os.path.join(out, name + ".truth.json"), "w", encoding="utf-8") as f:
        json.dump(truth, f, ensure_ascii=False, indent=1)
    return len(words)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seed", default="1")
    ap.add_argument("--part", choices=("tuning", "held-out"), required=True)
    ap.add_argument("--pages", type=int, default=30)
    ap.add_argument("--first", type=int, default=0)
    ap.add_argument("--out", required=True)
    ap.add_argument("--keep", action="store_true", help="keep the HTML and PDF of every page in OUT/src")
    args = ap.parse_args(argv)
    args.out = os.path.abspath(args.out)
    os.makedirs(args.out, exist_ok=True)
    last = args.first + args.pages
    docs = {lang: pick_documents(lang, args.part, args.seed, (last + 2) // 3) for lang in LANGUAGES}
    for lang in LANGUAGES:
        if not docs[lang]:
            raise SystemExit("realtext: no documents for %s (apt-get install libreoffice-help-ja "
                             "libreoffice-help-ko libreoffice-help-zh-cn manpages-ja-dev)" % lang)
    work = os.path.join(args.out, "src") if args.keep else tempfile.mkdtemp(prefix="realtext-")
    os.makedirs(work, exist_ok=True)
    try:
        for i in range(args.first, last):
            n = make_page(i, args.seed, args.part, docs, args.out, work)
            print("page-%04d %d words" % (i, n), flush=True)
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
