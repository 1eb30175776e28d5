#!/usr/bin/python3
"""binarise_table.py - the grey binarisation methods compared on pagegen's
scan models: the ink of each binarised scan against the ink of the page it
was printed from, and the tool's strict word F1 on it with no layout given,
in the exact and the refined mode, against the clean pages with their true
layouts. Run by hand, never by CI.

    /usr/bin/python3 quality/binarise_table.py --build build/native --seed 1 --pages 12 \\
        [--kinds grey-jpeg,print-scan,phone-photo] [--methods midpoint,raised-otsu,...] \\
        [--out DIR] [--no-f1] [-j N]

    ink_ratio       binarised ink over the reference ink (scans.reference)
    binarise_all    every scan of a kind through BUILD/bin/binarise_page
    f1_of           the tool on pages (no layout, or the true layout): tallies
    main            generates the corpus (grey scans at drawn resolutions and
                    weights, pagegen --scan-vary), prints the table

Each method's binarised page goes to the tool as a PBM, which it takes as it
is, so the table compares the binarisation alone and the layout finding and
the engine are those of the tool's default run on a grey page.
"""
import argparse
import concurrent.futures
import json
import os
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "pagegen"))
sys.path.insert(0, HERE)

from PIL import Image, ImageChops  # noqa: E402
import scans  # noqa: E402
import score  # noqa: E402

METHODS = ("midpoint", "raised-otsu", "flat-otsu", "sauvola")
KINDS = ("grey-jpeg", "print-scan", "phone-photo")
MODES = (("exact", []), ("refined", ["--refine"]))


def ink_count(image):
    """Pixels of ink of a mode "1" image whose ink is 255."""
    return image.convert("L").histogram()[255]


def clean_page(path):
    return ImageChops.invert(Image.open(path).convert("L")).convert("1")


def ink_ratio(corpus, truth, binarised):
    """Binarised ink over the ink the scan's page was printed with."""
    reference = scans.reference(clean_page(os.path.join(corpus, truth["scan"]["source"])), truth["scan"])
    got = ImageChops.invert(Image.open(binarised).convert("L")).convert("1")
    want = ink_count(reference)
    return ink_count(got) / float(want) if want else float("nan")


def binarise_all(build, method, pages, out, jobs):
    """Binarises every (name, image) of pages into OUT/NAME.pbm; {name: ms}."""
    os.makedirs(out, exist_ok=True)
    tool = os.path.join(build, "bin", "binarise_page")
    chunks = [pages[i::jobs] for i in range(jobs)]

    def run(chunk):
        if not chunk:
            return {}
        cmd = [tool, method]
        for name, image in chunk:
            cmd += [image, os.path.join(out, name + ".pbm")]
        text = subprocess.run(cmd, check=True, stdout=subprocess.PIPE, timeout=3600).stdout.decode()
        return {os.path.basename(line.split()[0])[:-4]: float(line.split()[1]) for line in text.splitlines()}

    times = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for part in pool.map(run, chunks):
            times.update(part)
    return times


def f1_of(tool, pages, extra, jobs):
    """pages: [(name, image, layout or None, truth)] -> [PageScore]."""

    def one(item):
        name, image, layout, truth = item
        if layout is not None:
            blocks = score.run_tool(tool, image, layout, None, extra)
        else:
            blocks = score.run_tool_json(tool, image, extra)[0][0]
        return score.PageScore(name, truth, blocks)

    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        return list(pool.map(one, pages))


def tally(page_scores, language=None):
    t = score.Tally()
    for s in page_scores:
        if language is None or s.language == language:
            t.add(s)
    return t.strict()[2]


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", required=True)
    ap.add_argument("--seed", default="1")
    ap.add_argument("--pages", type=int, default=12)
    ap.add_argument("--size", default="full", choices=["full", "half"])
    ap.add_argument("--out", help="corpus folder (default BUILD/quality/binarise-SEED-PAGES)")
    ap.add_argument("--kinds", default=",".join(KINDS))
    ap.add_argument("--methods", default=",".join(METHODS))
    ap.add_argument("--no-f1", action="store_true", help="ink ratios only")
    ap.add_argument("--reuse", action="store_true", help="keep an existing corpus in --out")
    ap.add_argument("--json", help="write the figures to this file")
    ap.add_argument("-j", "--jobs", type=int, default=6)
    args = ap.parse_args(argv)
    kinds = [k for k in args.kinds.split(",") if k]
    methods = [m for m in args.methods.split(",") if m]
    out = args.out or os.path.join(args.build, "quality", "binarise-%s-%d" % (args.seed, args.pages))
    if not (args.reuse and os.path.isdir(out)):
        subprocess.run(["/usr/bin/python3", os.path.join(ROOT, "pagegen", "pagegen.py"), "--seed", str(args.seed),
                        "--pages", str(args.pages), "--size", args.size, "--out", out, "--scan", ",".join(kinds),
                        "--scan-vary"], check=True, stdout=subprocess.DEVNULL)
    tool = os.path.join(args.build, "bin", "engblock")
    clean = score.load_corpus(out)
    reference = {}
    if not args.no_f1:
        for mode, extra in MODES:
            reference[mode] = f1_of(tool, clean, extra, args.jobs)
    languages = sorted(set(t["language"] for _, _, _, t in clean))
    figures = {}
    print("corpus: %s (seed %s, %d pages, %s)" % (out, args.seed, len(clean), args.size))
    if reference:
        print("clean pages, true layout: exact F1 %.3f, refined F1 %.3f" % (
            tally(reference["exact"]), tally(reference["refined"])))
    print()
    head = "%-12s %-12s %8s %8s %8s %8s  %-14s %-14s %s" % (
        "model", "method", "ink med", "ink lo", "ink hi", "ms med", "exact F1 (x)", "refined F1 (x)",
        "per language exact/refined")
    print(head)
    for kind in kinds:
        pages = score.load_scans(out, kind)
        for method in methods:
            folder = os.path.join(out, "%s.%s" % (kind, method))
            times = binarise_all(args.build, method, [(n, img) for n, img, _, _ in pages], folder, args.jobs)
            ratios = {n: ink_ratio(out, t, os.path.join(folder, n + ".pbm")) for n, _, _, t in pages}
            values = sorted(ratios.values())
            row = {"ink": ratios, "ms": times}
            cols = []
            langs = []
            if not args.no_f1:
                bin_pages = [(n, os.path.join(folder, n + ".pbm"), None, t) for n, _, _, t in pages]
                for mode, extra in MODES:
                    got = f1_of(tool, bin_pages, extra, args.jobs)
                    f1, ref = tally(got), tally(reference[mode])
                    row[mode] = {"f1": f1, "ratio": f1 / ref if ref else float("nan"),
                                 "languages": {lang: tally(got, lang) for lang in languages}}
                    cols.append("%.3f (%.2fx)" % (f1, f1 / ref if ref else float("nan")))
                for lang in languages:
                    langs.append("%s %.2f/%.2f" % (lang, row["exact"]["languages"][lang] / max(1e-9, tally(reference["exact"], lang)),
                                                   row["refined"]["languages"][lang] / max(1e-9, tally(reference["refined"], lang))))
            print("%-12s %-12s %8.3f %8.3f %8.3f %8.1f  %-14s %-14s %s" % (
                kind, method, statistics.median(values), values[0], values[-1], statistics.median(times.values()),
                cols[0] if cols else "-", cols[1] if cols else "-", " ".join(langs)))
            sys.stdout.flush()
            figures.setdefault(kind, {})[method] = row
    print()
    print("ink: binarised ink / the printed page's ink at the scan's resolution (median, lowest, highest page);")
    print("F1: strict word F1, no layout given; (x): against the clean pages with their true layouts, same mode;")
    print("per language: those ratios by language.")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
