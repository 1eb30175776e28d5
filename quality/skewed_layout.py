#!/usr/bin/python3
"""skewed_layout.py - a layout made on a skewed page, given back with it: the
tool's strict word F1 before (the page and layout as they are, --no-deskew)
and after (page and layout straightened together) against the straight page
with its true layout. Run by hand, never by CI.

    /usr/bin/python3 quality/skewed_layout.py --build build/native --corpus DIR [--corpus DIR2 ...] \\
        [--angles 0,1,2,3] [--sources own,tesseract] [--mode refined] [-j N] [--json OUT]

Each corpus is a folder of clean pages made by pagegen (NAME.pbm,
NAME.layout.json, NAME.truth.json). Every page is turned by each angle
either way (0: the page as a PNG, showing what the source's layout costs on
a straight page) (1-bit PNG, the skew-png scan model of pagegen/scans.py, truth
boxes mapped) and given a layout made on the turned page by:

    own        the tool's own --print-layout of the turned page (no layout given),
               made afresh on every run by the tool measured
    tesseract  a Tesseract hOCR of the turned page (chi_sim, jpn or kor by the
               page's language; needs the tesseract-ocr packages), made once
               under DIR/skewed
    none       no layout: the tool finds it (before: --no-deskew, as for the
               others)

    skewed_page   the turned page and its truth, made once under DIR/skewed
    made_layout   the layout of one source for one turned page (None: none)
    main          runs everything, prints F1 per angle and source with the ratio
                  to the straight page's

Standard library and Pillow only.
"""
import argparse
import collections
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "pagegen"))
sys.path.insert(0, HERE)

from PIL import Image, ImageChops  # noqa: E402
import scans  # noqa: E402
import score  # noqa: E402

TESSERACT_LANG = {"zh": "chi_sim", "ja": "jpn", "ko": "kor"}
MODES = {"exact": [], "refined": ["--refine"]}


def skewed_page(work, name, pbm, truth, angle):
    """(png path, truth) of the page turned by angle degrees."""
    stem = os.path.join(work, "%s.%+d" % (name, angle))
    png, truth_path = stem + ".png", stem + ".truth.json"
    params = {"angle": float(angle)}
    if not os.path.exists(truth_path):
        page = ImageChops.invert(Image.open(pbm).convert("L")).convert("1")
        scans.render("skew-png", page, params).save(png)
        with open(truth_path, "w") as f:
            json.dump(scans.scan_truth(truth, "skew-png", params, os.path.basename(png)), f)
    with open(truth_path) as f:
        return png, json.load(f)


def made_layout(tool, source, png, language, mode_flags, scratch):
    """The layout file of source for the turned page png (None for none).
    The own layout goes to scratch: it is the measured tool's, never kept."""
    stem = png[:-len(".png")]
    if source == "none":
        return None
    if source == "own":
        path = os.path.join(scratch, "%x.%s.own.json" % (abs(hash(stem)), os.path.basename(stem)))
        subprocess.run([tool, png, "--print-layout", path] + mode_flags, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=True, timeout=600)
        return path
    path = stem + ".tess.hocr"
    if not os.path.exists(path):
        env = dict(os.environ, OMP_THREAD_LIMIT="1")
        subprocess.run(["tesseract", png, stem + ".tess", "-l", TESSERACT_LANG[language], "hocr"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=900, env=env)
    return path


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--build", required=True)
    ap.add_argument("--corpus", action="append", required=True)
    ap.add_argument("--angles", default="1,2,3")
    ap.add_argument("--sources", default="own,tesseract,none")
    ap.add_argument("--mode", choices=sorted(MODES), default="refined")
    ap.add_argument("--json")
    ap.add_argument("-j", "--jobs", type=int, default=6)
    args = ap.parse_args(argv)
    tool = os.path.join(args.build, "bin", "engblock")
    flags = MODES[args.mode]
    angles = sorted({s * int(a) for a in args.angles.split(",") for s in (-1, 1)}, key=lambda a: (abs(a), a))
    sources = [s for s in args.sources.split(",") if s]
    jobs = []  # (name, pbm, true layout, truth, angle)
    for corpus in args.corpus:
        work = os.path.join(corpus, "skewed")
        os.makedirs(work, exist_ok=True)
        for name, pbm, layout, truth in score.load_corpus(corpus):
            jobs.append((work, name, pbm, layout, truth, None))
            jobs += [(work, name, pbm, layout, truth, a) for a in angles]

    def one(job):
        work, name, pbm, layout, truth, angle = job
        if angle is None:
            blocks = score.run_tool(tool, pbm, layout, None, flags)
            return [(("straight", "true"), truth["language"], score.PageScore(name, truth, blocks))]
        png, skewed_truth = skewed_page(work, name, pbm, truth, angle)
        out = []
        for source in sources:
            given = made_layout(tool, source, png, truth["language"], flags, scratch)
            for way, extra in (("before", ["--no-deskew"]), ("after", [])):
                blocks = score.run_tool(tool, png, given, None, flags + extra)
                out.append(((angle, source, way), truth["language"], score.PageScore(name, skewed_truth, blocks)))
        return out

    tallies = collections.defaultdict(score.Tally)
    scratch_dir = tempfile.TemporaryDirectory(prefix="skewed_layout.")
    scratch = scratch_dir.name
    with scratch_dir, concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for results in pool.map(one, jobs):
            for key, language, s in results:
                tallies[key].add(s)
                tallies[key + (language,)].add(s)
    ref = tallies[("straight", "true")].strict()[2]
    print("%s mode, strict word F1 (and / the straight page with its true layout, %.3f)" % (args.mode, ref))
    print("%-6s %-10s %5s  %-14s %-14s" % ("angle", "source", "pages", "before", "after"))
    figures = {"straight": ref}
    for source in sources:
        for angle in angles:
            cells = []
            for way in ("before", "after"):
                f1 = tallies[(angle, source, way)].strict()[2]
                cells.append("%.3f (%.2f)" % (f1, f1 / ref if ref else float("nan")))
                figures.setdefault(source, {}).setdefault(str(angle), {})[way] = f1
            print("%+-6d %-10s %5d  %-14s %-14s" % (angle, source, tallies[(angle, source, "after")].pages, *cells))
        for way in ("before", "after"):
            t = score.Tally()
            for angle in [a for a in angles if a != 0]:
                for attr in ("pages", "blocks", "words", "tp"):
                    setattr(t, attr, getattr(t, attr) + getattr(tallies[(angle, source, way)], attr))
            figures[source]["all " + way] = t.strict()[2]
        print("%-6s %-10s %5s  %.3f (%.2f)   %.3f (%.2f)" % (
            "turned", source, "", figures[source]["all before"], figures[source]["all before"] / ref,
            figures[source]["all after"], figures[source]["all after"] / ref))
    if args.json:
        with open(args.json, "w") as f:
            json.dump(figures, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
