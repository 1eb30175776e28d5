#!/usr/bin/env python3
"""read_text.py - the Latin words read on generated pages: the tool's
rectangles read one line at a time, against the general OCR engine (Tesseract)
run alone on the whole page.

    main          command line: generate pages, run both, print the table
    run_ours      the tool's rectangles (refined mode, the true layout), then
                  read_rects on them: the words read, with boxes, and seconds
    run_tool_read the same through the tool's own --read --json (the default)
    run_alone     `tesseract PAGE - -l LANG+eng tsv`: its words and seconds
    read_right    the truth words that some word read matches: IoU >= 0.5 and
                  the same text, each word read used once
    main's table  per language: truth words, words whose box the rectangles
                  find (score.match_merged), words read right by us and by it,
                  our share of the found, seconds per page of each

The truth is pagegen's (pagegen/README.md); every truth word is Latin. The
reading itself is pages/read_text (Tesseract's eng model, one line a
rectangle), through the tool's --read, or with --reader through the driver
read_rects on the tool's rectangles (the words then keep Tesseract's boxes).
Both programs run with OMP_THREAD_LIMIT=1, one page at a time, so the times
are those of one core.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import score  # noqa: E402  (the boxes, the matching and the generator)

TESSERACT_LANG = {"zh": "chi_sim", "ja": "jpn", "ko": "kor"}
ENV = dict(os.environ, OMP_THREAD_LIMIT="1")


def timed(cmd, stdin=None):
    start = time.monotonic()
    proc = subprocess.run(cmd, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=ENV, timeout=900)
    seconds = time.monotonic() - start
    if proc.returncode != 0:
        raise SystemExit("read_text: %s failed with status %d: %s" % (
            " ".join(cmd), proc.returncode, proc.stderr.decode("utf-8", "replace").strip()))
    return proc.stdout, seconds


def run_ours(tool, reader, pbm, layout):
    """(rectangles, words read [(box, text)], seconds of the tool and the reading)."""
    out, tool_seconds = timed([tool, pbm, "--layout", layout, "--refine"])
    rects = score.read_blocks(out.decode("ascii", "replace"), os.path.basename(pbm))
    text = "".join("%d %d %d %d\n" % r for r in rects).encode("ascii")
    out, read_seconds = timed([reader, pbm], stdin=text)
    words = []
    for line in out.decode("utf-8").splitlines():
        record = json.loads(line)
        for w in record.get("words", []):
            words.append((tuple(w["box"]), w["text"]))
    return rects, words, tool_seconds + read_seconds


def run_tool_read(tool, pbm, layout):
    """The same through the tool itself (--read --json, its default refined
    mode): each rectangle's text, its words given the rectangle's box when it
    holds one word, else spread over it by their share of its letters."""
    out, seconds = timed([tool, pbm, "--layout", layout, "--read", "--json"])
    record = json.loads(out.decode("utf-8").splitlines()[0])
    rects, words = [], []
    for b in record["blocks"]:
        box = (b["left"], b["top"], b["right"], b["bottom"])
        rects.append(box)
        pieces = b["text"].split()
        letters = sum(len(p) for p in pieces) + max(0, len(pieces) - 1)
        at = 0
        for p in pieces:
            left = box[0] + (box[2] - box[0]) * at // max(1, letters)
            at += len(p)
            right = box[0] + (box[2] - box[0]) * at // max(1, letters)
            at += 1
            words.append(((left, box[1], right, box[3]) if len(pieces) > 1 else box, p))
    return rects, words, seconds


def run_alone(tesseract, pbm, lang):
    """(words read [(box, text)], seconds) of the general OCR engine on the page."""
    out, seconds = timed([tesseract, pbm, "-", "-l", TESSERACT_LANG[lang] + "+eng", "tsv"])
    words = []
    for n, line in enumerate(out.decode("utf-8", "replace").splitlines()):
        cols = line.split("\t")
        if n == 0 or len(cols) != 12 or cols[0] != "5" or not cols[11].strip():
            continue
        left, top, width, height = (int(c) for c in cols[6:10])
        words.append(((left, top, left + width, top + height), cols[11].strip()))
    return words, seconds


def read_right(truth, words):
    """Indexes of the truth words matched by a word read: IoU >= 0.5 and the
    same text; candidates by falling IoU, each side used once."""
    pairs = []
    for ti, t in enumerate(truth):
        for wi, (box, text) in enumerate(words):
            v = score.iou(box, score.word_box(t))
            if v >= score.IOU_MIN and text == t["text"]:
                pairs.append((-v, ti, wi))
    pairs.sort()
    used_t, used_w = set(), set()
    for _, ti, wi in pairs:
        if ti in used_t or wi in used_w:
            continue
        used_t.add(ti)
        used_w.add(wi)
    return used_t


def main(argv=None):
    ap = argparse.ArgumentParser(description="Latin words read: the tool's rectangles read by line, "
                                             "against Tesseract alone on the page.")
    ap.add_argument("--tool", required=True, help="the engblock program")
    ap.add_argument("--reader", help="the read_rects program of the same build (default: the tool's own --read)")
    ap.add_argument("--tesseract", default="tesseract")
    # Seed read-1 is where the reading's rules were looked at; the report is
    # made on seed 2, the report set of docs/quality.md.
    ap.add_argument("--seed", default="2", help="pagegen seed (default 2)")
    ap.add_argument("--pages", type=int, default=9, help="pages (default 9: three of each language)")
    ap.add_argument("--work", help="folder for the pages (default: a temporary one)")
    args = ap.parse_args(argv)

    with tempfile.TemporaryDirectory() as temp:
        work = args.work or temp
        score.generate(work, args.seed, args.pages, ["--size", "full"])
        corpus = score.load_corpus(work)
        rows = {}
        for _, pbm, layout, truth in corpus:
            lang = truth["language"]
            words = truth["words"]
            if args.reader:
                rects, ours, our_seconds = run_ours(args.tool, args.reader, pbm, layout)
            else:
                rects, ours, our_seconds = run_tool_read(args.tool, pbm, layout)
            alone, alone_seconds = run_alone(args.tesseract, pbm, lang)
            found = set()
            for _, members in score.match_merged(rects, words):
                found.update(members)
            r = rows.setdefault(lang, [0, 0, 0, 0, 0, 0.0, 0.0])
            r[0] += 1
            r[1] += len(words)
            r[2] += len(found)
            r[3] += len(read_right(words, ours))
            r[4] += len(read_right(words, alone))
            r[5] += our_seconds
            r[6] += alone_seconds
        total = [0, 0, 0, 0, 0, 0.0, 0.0]
        print("| language | pages | Latin words | box found | read right (ours) | read / found | "
              "read right (Tesseract alone) | s/page ours | s/page Tesseract |")
        print("|---|---|---|---|---|---|---|---|---|")
        for lang in [l for l in score.LANGUAGE_ORDER if l in rows] + ["all"]:
            if lang != "all":
                r = rows[lang]
                total = [a + b for a, b in zip(total, r)]
            else:
                r = total
            print("| %s | %d | %d | %d | %d | %.3f | %d | %.2f | %.2f |" % (
                lang, r[0], r[1], r[2], r[3], r[3] / r[2] if r[2] else 0.0, r[4], r[5] / r[0], r[6] / r[0]))


if __name__ == "__main__":
    main()
