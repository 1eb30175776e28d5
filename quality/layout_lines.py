#!/usr/bin/python3
"""layout_lines.py - the layout finder's lines against the true ones on
pages with pictures, captions, a ruled table, running headers and page
numbers (pagegen --furniture). Run by hand, never by CI.

    /usr/bin/python3 quality/layout_lines.py --build build/native --seed S --pages N \\
        [--out DIR] [--finder projection|textlines] [--reuse] [-j N]

    lines_of      a layout JSON's lines as (left, top, right, bottom)
    found         whether a true line has a found line over it
    main          draws the pages, runs the tool with --print-layout, prints
                  the lines found per language and the pages' worst

A true line counts as found when one found line covers at least half of its
rows and half of its width, and the found line's rows are no more than
twice the true line's (a line merged with its neighbour is not found).
"""
import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def lines_of(layout):
    out = []
    for b in layout["blocks"]:
        for line in b["lines"]:
            out.append((b["left"], line["top"], b["right"], line["bottom"] + 1))
    return out


def overlap(a0, a1, b0, b1):
    return max(0, min(a1, b1) - max(a0, b0))


def found(true_line, found_lines):
    l, t, r, b = true_line
    for fl, ft, fr, fb in found_lines:
        if (overlap(t, b, ft, fb) * 2 >= b - t and overlap(l, r, fl, fr) * 2 >= r - l
                and fb - ft <= 2 * (b - t)):
            return True
    return False


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", required=True)
    ap.add_argument("--seed", default="1")
    ap.add_argument("--pages", type=int, default=30)
    ap.add_argument("--out")
    ap.add_argument("--finder", default="projection")
    ap.add_argument("--reuse", action="store_true")
    ap.add_argument("-j", "--jobs", type=int, default=6)
    args = ap.parse_args(argv)
    out = args.out or os.path.join(args.build, "quality", "furniture-%s-%d" % (args.seed, args.pages))
    if not (args.reuse and os.path.isdir(out)):
        subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "pagegen", "pagegen.py"), "--seed", str(args.seed),
                        "--pages", str(args.pages), "--furniture", "--out", out], check=True,
                       stdout=subprocess.DEVNULL)
    tool = os.path.join(args.build, "bin", "engblock")
    names = sorted(f[:-len(".truth.json")] for f in os.listdir(out) if f.endswith(".truth.json"))

    def one(name):
        printed = os.path.join(out, name + ".found-%s.json" % args.finder)
        subprocess.run([tool, os.path.join(out, name + ".pbm"), "--layout-finder", args.finder,
                        "--print-layout", printed], check=True, stdout=subprocess.DEVNULL, timeout=600)
        with open(os.path.join(out, name + ".layout.json")) as f:
            want = lines_of(json.load(f))
        with open(printed) as f:
            got = lines_of(json.load(f))
        with open(os.path.join(out, name + ".truth.json"), encoding="utf-8") as f:
            lang = json.load(f)["language"]
        return name, lang, len(want), sum(1 for line in want if found(line, got)), len(got)

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(one, names))
    per = collections.defaultdict(lambda: [0, 0, 0])
    for name, lang, want, hit, got in results:
        for key in (lang, "all"):
            per[key][0] += want
            per[key][1] += hit
            per[key][2] += got
    print("corpus %s, finder %s" % (out, args.finder))
    for key in sorted(per, key=lambda k: (k == "all", k)):
        want, hit, got = per[key]
        print("%-4s true lines %5d  found %5d (%.1f %%)  lines returned %5d" % (key, want, hit, 100.0 * hit / max(1, want), got))
    worst = sorted(results, key=lambda r: r[3] / max(1, r[2]))[:5]
    print("worst pages: " + ", ".join("%s %d/%d" % (n, h, w) for n, _, w, h, _ in worst))
    return 0


if __name__ == "__main__":
    sys.exit(main())
