#!/usr/bin/python3
"""turned_pages.py - the tool's turned-page test on pages turned by 0, 90,
180 and 270 degrees: right / wrong / unsure per language and angle, and the
time the test adds. Run by hand, never by CI.

    /usr/bin/python3 quality/turned_pages.py --build build/native --corpus DIR [--corpus DIR2 ...]
        [--vertical DIR ...] [--scans CORPUS --kinds K1,K2 --work DIR] [-j N] [--list]

Each corpus is a folder of clean pages made by pagegen or pagegen/realtext
(NAME.pbm, NAME.truth.json). Every page is written turned by each angle as
a 1-bit PNG (under DIR/turned) and run through the tool with no layout
(default mode), with --trace. A --vertical folder holds pages of vertical
text (quality/vertical_pages.py), run upright only: none may be turned.
A --scans corpus is one pagegen made with --scan (CORPUS/KIND/NAME.*): each
scan of the --kinds (default grey-jpeg, print-scan, phone-photo) is turned
as it was decoded and written as a PNG of the same mode under --work (the
corpus itself may be read-only), counted per corpus, kind and language
("c1/grey-jpeg zh") and per corpus and kind.

    right    0 (and vertical pages): not turned (an upright page also with
             no warning); 90, 180, 270 (PIL's counter-clockwise turns):
             turned back, "turn":90, 180 or 270 (clockwise) in the trace
    wrong    turned when it should not be or by another angle, or a turned
             page with Latin words kept as it lies with no warning
    unsure   kept as it lies with a warning (the upside-down warning, or for
             a page whose lines run down the lines warning); a page with no
             Latin words kept as it lies, warned or not

    turned_png   the page turned by angle, made once (a scan's grey or
                 colour kept)
    verdict      one run's right / wrong / unsure
    main         the counts per language and angle (--list also names every
                 page not right); the seconds of the runs with and without
                 --no-rotate on the upright pages

Standard library and Pillow only.
"""
import argparse
import collections
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from PIL import Image  # noqa: E402
import score  # noqa: E402

ANGLES = (0, 90, 180, 270)
TURNS = {0: None, 90: Image.ROTATE_90, 180: Image.ROTATE_180, 270: Image.ROTATE_270}


def turned_png(work, name, source, angle):
    path = os.path.join(work, "%s.%d.png" % (name, angle))
    if not os.path.exists(path):
        image = Image.open(source)
        if TURNS[angle] is not None:
            image = image.transpose(TURNS[angle])
        image.save(path + ".part", format="PNG")  # whole or not at all, should the run be stopped
        os.replace(path + ".part", path)
    return path


def verdict(tool, png, angle, extra=()):
    """('right' | 'wrong' | 'unsure', seconds)."""
    fd, trace = tempfile.mkstemp(suffix=".json")
    os.close(fd)
    try:
        start = time.monotonic()
        proc = subprocess.run([tool, png, "--trace", trace] + list(extra), stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, timeout=600)
        seconds = time.monotonic() - start
        if proc.returncode != 0:
            raise SystemExit("%s failed: %s" % (png, proc.stderr.decode()))
        with open(trace) as f:
            head = f.read(40)
    finally:
        os.unlink(trace)
    turned = '"turn":' in head
    back = '"turn":%d,' % angle in head.replace("\n", "")
    warned = b"warning:" in proc.stderr
    if angle == 0:
        return ("wrong" if turned else "unsure" if warned else "right"), seconds
    if turned:
        return ("right" if back else "wrong"), seconds
    return ("unsure" if warned else "silent"), seconds


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", required=True)
    ap.add_argument("--corpus", action="append", default=[])
    ap.add_argument("--vertical", action="append", default=[])
    ap.add_argument("--scans", action="append", default=[], help="a pagegen corpus made with --scan")
    ap.add_argument("--kinds", default="grey-jpeg,print-scan,phone-photo")
    ap.add_argument("--work", help="where the turned scans go (default: beside each corpus)")
    ap.add_argument("-j", "--jobs", type=int, default=6)
    ap.add_argument("--list", action="store_true", help="name every page not right")
    args = ap.parse_args(argv)
    tool = os.path.join(args.build, "bin", "engblock")
    jobs = []
    for corpus in args.corpus + args.vertical:
        vertical = corpus in args.vertical
        work = os.path.join(corpus, "turned")
        os.makedirs(work, exist_ok=True)
        for name, pbm, _, truth in score.load_corpus(corpus):
            latin = "latin" if truth["words"] else "no latin"
            language = "vert-" + truth["language"] if vertical else truth["language"]
            for angle in (0,) if vertical else ANGLES:
                jobs.append((turned_png(work, name, pbm, angle), angle, language, latin))
    for number, corpus in enumerate(args.scans):
        for kind in score.parse_kinds([args.kinds]):
            base = args.work or corpus
            work = os.path.join(base, "turned-scans", "%d-%s" % (number, kind) if args.work else kind)
            os.makedirs(work, exist_ok=True)
            for name, image, _, truth in score.load_scans(corpus, kind):
                latin = "latin" if truth["words"] else "no latin"
                for angle in ANGLES:
                    label = "%s/%s %s" % (os.path.basename(os.path.normpath(corpus)), kind, truth["language"])
                    jobs.append((turned_png(work, name, image, angle), angle, label, latin))

    def one(job):
        png, angle, language, latin = job
        v, seconds = verdict(tool, png, angle)
        if language.startswith("vert-"):  # as it lies, warned or not
            v = "wrong" if v == "wrong" else "right"
        if v == "silent":  # kept as it lies with no word: wrong where there was Latin to tell
            v = "wrong" if latin == "latin" else "unsure"
        base = verdict(tool, png, angle, ["--no-rotate"])[1] if angle == 0 else None
        if args.list and v != "right":
            print("%s: %s" % (png, v), flush=True)
        return language, latin, angle, v, seconds, base

    counts = collections.defaultdict(collections.Counter)
    with_test = without = 0.0
    upright = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for language, latin, angle, v, seconds, base in pool.map(one, jobs):
            counts[(language, angle)][v] += 1
            if " " in language:  # a scan: its corpus and kind's count too
                counts[(language.split()[0], angle)][v] += 1
            elif not language.startswith("vert-"):
                counts[("all", angle)][v] += 1
                counts[(latin, angle)][v] += 1
            if base is not None and not language.startswith("vert-") and " " not in language:
                with_test += seconds
                without += base
                upright += 1
    print("%-22s %5s  %5s %5s %6s" % ("language", "angle", "right", "wrong", "unsure"))
    for key in sorted(counts, key=lambda k: (k[0] in ("all", "latin", "no latin"), k[0], k[1])):
        c = counts[key]
        print("%-22s %5d  %5d %5d %6d" % (key[0], key[1], c["right"], c["wrong"], c["unsure"]))
    if upright:
        print("upright pages: %.3f s a page with the test, %.3f s with --no-rotate (-j %d runs side by side)"
              % (with_test / upright, without / upright, args.jobs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
