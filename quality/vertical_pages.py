#!/usr/bin/python3
"""vertical_pages.py - pages of vertical text (columns read top to bottom,
right to left) for the turned-page test: none of them may be turned. Run by
hand, never by CI.

    /usr/bin/python3 quality/vertical_pages.py --out DIR [--pages 12] [--seed 1] [--part tuning|held-out]

Page i takes the text and the style of real-text page i (pagegen/realtext:
the same documents, faces, size and leading; Chromium always) and sets it
with `writing-mode: vertical-rl`: ideographs upright, the full stop and
comma in their vertical places (the top right of the glyph box), Latin words
and numbers set sideways as the browser sets them. Writes DIR/page-NNNN.pbm,
an empty layout and a truth with no words ("vertical": true), so that
quality/turned_pages.py loads them like any corpus.

    make_page   one page: HTML, Chromium's PDF, the 300 dpi 1-bit page
    main        the pages

Needs what pagegen/realtext/README.md lists (chromium, python3-fitz).
"""
import argparse
import json
import os
import random
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "pagegen", "realtext"))

import realtext  # noqa: E402
import sources  # noqa: E402

VERTICAL = "html { writing-mode: vertical-rl; }\n"


def make_page(index, seed, part, docs, out, work):
    import fitz  # python3-fitz
    from PIL import Image

    rng = random.Random("%s/%s/%d" % (seed, part, index))
    lang = realtext.LANGUAGES[index % 3]
    doc_id, path = docs[lang][(index // 3) % len(docs[lang])]
    items = realtext.usable_items(sources.read_document(path), random.Random("%s/%s" % (seed, doc_id)))
    style = realtext.draw_style(rng, lang, "chromium")
    style["columns"] = 1
    name = "page-%04d" % index
    html_path = os.path.join(work, name + ".html")
    pdf_path = os.path.join(work, name + ".pdf")
    page_html = realtext.page_html(items, style, lang).replace("<style>\n", "<style>\n" + VERTICAL, 1)
    with open(html_path, "w", encoding="utf-8") as f:
        f.write(page_html)
    realtext.render("chromium", html_path, pdf_path, work)
    doc = fitz.open(pdf_path)
    page = doc[0]
    pix = page.get_pixmap(dpi=realtext.DPI, colorspace=fitz.csGRAY, alpha=False)
    grey = Image.frombytes("L", (pix.width, pix.height), pix.samples)
    ink = grey.point(lambda v: 255 if v < 128 else 0)
    realtext.write_pbm(ink, os.path.join(out, name + ".pbm"))
    with open(os.path.join(out, name + ".layout.json"), "w") as f:
        json.dump({"blocks": []}, f)
    truth = {"page": name, "language": lang, "seed": seed, "index": index, "part": part, "vertical": True,
             "width": ink.width, "height": ink.height, "params": dict(style, document=doc_id), "words": []}
    with open(os.path.join(out, name + ".truth.json"), "w", encoding="utf-8") as f:
        json.dump(truth, f, ensure_ascii=False, indent=1)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seed", default="1")
    ap.add_argument("--part", choices=("tuning", "held-out"), default="held-out")
    ap.add_argument("--pages", type=int, default=12)
    ap.add_argument("--out", required=True)
    args = ap.parse_args(argv)
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    docs = {lang: realtext.pick_documents(lang, args.part, args.seed, (args.pages + 2) // 3)
            for lang in realtext.LANGUAGES}
    work = tempfile.mkdtemp(prefix="vertical-")
    try:
        for i in range(args.pages):
            make_page(i, args.seed, args.part, docs, out, work)
            print("page-%04d" % i, flush=True)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
