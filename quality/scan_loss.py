#!/usr/bin/python3
"""scan_loss.py - where a scan's word F1 goes: the same pages read five ways,
by scan model, resolution and stroke weight. Run by hand, never by CI.

    /usr/bin/python3 quality/scan_loss.py --build build/native --corpus DIR [--corpus DIR2 ...] \\
        [--kinds grey-jpeg,print-scan,phone-photo] [--ways clean,ink+found,scan+found] [--json OUT] [-j N]

Each corpus is one made by pagegen --scan KINDS --scan-vary (binarise_table.py
makes them). For every scan page:

    clean        the clean page with its true layout (the reference figure)
    ink+truth    the printed ink at the scan's resolution and weight
                 (scans.reference: the binarisation a scan should give) with
                 the true layout scaled to it
    ink+found    the same ink, the tool finding the layout
    scan+truth   the scan as the tool reads it, with the scaled true layout
    scan+found   the scan, the tool finding the layout (what a user gets)

    scaled        the clean page's truth and layout scaled to the scan
    main          runs the tool on every page five ways in both modes, prints
                  strict word F1 (and the ratio to "clean") per group

The steps between columns name the loss: clean -> ink+truth the resolution
and weight alone, ink+truth -> ink+found the layout finder on a perfect
binarisation, ink+truth -> scan+truth the binarisation, scan+truth ->
scan+found the layout finder on the scan.
"""
import argparse
import collections
import concurrent.futures
import copy
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "pagegen"))
sys.path.insert(0, HERE)

from PIL import Image, ImageChops  # noqa: E402
import scans  # noqa: E402
import score  # noqa: E402

KINDS = ("grey-jpeg", "print-scan", "phone-photo")
MODES = (("exact", []), ("refined", ["--refine"]))
WAYS = ("clean", "ink+truth", "ink+found", "scan+truth", "scan+found")


def scaled(clean_truth, clean_layout, size, work, stem):
    """The clean page's truth and layout scaled to a page of `size` (the
    scan's width and height): (truth dict, layout path). A scan drawn at
    another resolution is the clean page scaled; the phone photo's
    perspective (at most 1.2 % of the width) is left out, so its figures
    with this layout are a little low."""
    fx = size[0] / float(clean_truth["width"])
    fy = size[1] / float(clean_truth["height"])
    truth = copy.deepcopy(clean_truth)
    truth["width"], truth["height"] = size
    for w in truth["words"]:
        w["left"], w["right"] = int(round(w["left"] * fx)), int(round(w["right"] * fx))
        w["top"], w["bottom"] = int(round(w["top"] * fy)), int(round(w["bottom"] * fy))
    for key in ("width", "height"):
        if isinstance(truth["ideograph"].get(key), (int, float)):
            truth["ideograph"][key] *= fx if key == "width" else fy
    with open(clean_layout) as f:
        layout = json.load(f)
    for block in layout["blocks"]:
        block["left"], block["right"] = int(round(block["left"] * fx)), int(round(block["right"] * fx))
        for line in block["lines"]:
            line["top"], line["bottom"] = int(round(line["top"] * fy)), int(round(line["bottom"] * fy))
    path = os.path.join(work, stem + ".layout.json")
    with open(path, "w") as f:
        json.dump(layout, f)
    return truth, path


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", required=True)
    ap.add_argument("--corpus", action="append", required=True)
    ap.add_argument("--kinds", default=",".join(KINDS))
    ap.add_argument("--ways", default=",".join(WAYS), help="the ways read (clean is always read)")
    ap.add_argument("--json")
    ap.add_argument("-j", "--jobs", type=int, default=6)
    args = ap.parse_args(argv)
    tool = os.path.join(args.build, "bin", "engblock")
    ways = [w for w in WAYS if w == "clean" or w in args.ways.split(",")]
    jobs = []  # (group keys, way, image, layout or None, truth)
    for corpus in args.corpus:
        work = os.path.join(corpus, "loss")
        os.makedirs(work, exist_ok=True)
        clean = {name: (pbm, layout, truth) for name, pbm, layout, truth in score.load_corpus(corpus)}
        for kind in [k for k in args.kinds.split(",") if k]:
            for name, image, _, truth in score.load_scans(corpus, kind):
                p = truth["scan"]
                keys = (kind, p.get("dpi"), p.get("weight"))
                pbm, layout, clean_truth = clean[name]
                ink = os.path.join(work, "%s.%s.ink.pbm" % (kind, name))
                if not os.path.exists(ink):
                    page = ImageChops.invert(Image.open(pbm).convert("L")).convert("1")
                    ImageChops.invert(scans.reference(page, p).convert("L")).convert("1").save(ink)
                ink_truth, mapped = scaled(clean_truth, layout, (truth["width"], truth["height"]), work,
                                           "%s.%s" % (kind, name))
                jobs += [j for j in [(keys, "clean", pbm, layout, clean_truth),
                                     (keys, "ink+truth", ink, mapped, ink_truth),
                                     (keys, "ink+found", ink, None, ink_truth), (keys, "scan+truth", image, mapped, truth),
                                     (keys, "scan+found", image, None, truth)] if j[1] in ways]

    def one(item):
        keys, way, image, layout, truth = item
        got = {}
        for mode, extra in MODES:
            if layout is not None:
                blocks = score.run_tool(tool, image, layout, None, extra)
            else:
                blocks = score.run_tool_json(tool, image, extra)[0][0]
            got[mode] = score.PageScore(os.path.basename(image), truth, blocks)
        return keys, way, got

    tallies = collections.defaultdict(score.Tally)
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for keys, way, got in pool.map(one, jobs):
            kind, dpi, weight = keys
            for mode, s in got.items():
                for group in (("all",), (kind,), ("dpi", dpi), ("weight", weight), (kind, dpi), ("dpi", dpi, weight)):
                    tallies[(group, way, mode)].add(s)
    groups = sorted({g for g, _, _ in tallies}, key=lambda g: (len(g), [str(x) for x in g]))
    figures = {}
    for mode, _ in MODES:
        print("%s mode: strict word F1 (and / clean)" % mode)
        print("%-22s %5s  " % ("group", "pages") + "  ".join("%-14s" % w for w in ways))
        for g in groups:
            ref = tallies[(g, "clean", mode)].strict()[2]
            cells = []
            for w in ways:
                f1 = tallies[(g, w, mode)].strict()[2]
                cells.append("%.3f (%.2f)" % (f1, f1 / ref if ref else float("nan")))
                figures.setdefault(mode, {}).setdefault(" ".join(str(x) for x in g), {})[w] = f1
            named = set(x for x in g if x not in ("all", "dpi", "weight"))
            count = sum(1 for j in jobs if j[1] == "clean" and named <= set(j[0]))
            print("%-22s %5d  " % (" ".join(str(x) for x in g), count) + "  ".join("%-14s" % c for c in cells))
        print()
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
