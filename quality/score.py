#!/usr/bin/env python3
"""score.py - word-level quality of the engblock tool on generated pages.

    main            command line: generate a corpus, run the tool, score, report
    load_corpus     the pages of a folder: NAME.pbm, NAME.layout.json, NAME.truth.json
    load_scans      the scans of one kind: CORPUS/KIND/NAME.truth.json and its image
    run_tool        one run of `engblock PAGE.pbm --layout LAYOUT.json [--trace T]`,
                    or of `engblock IMAGE` (the tool finds the layout)
    refined_report  the refined mode beside the exact one, and each refinement
                    switched off in turn
    read_blocks     "left top right bottom" lines (right and bottom exclusive)
    match_strict    one-to-one matching of blocks and words at IoU >= 0.5
    match_merged    the same, a block may stand for a run of adjacent words
    PageScore       the counts of one page; Tally sums them
    format_table    the per-language table
    scan_summary    each scan kind's F1 against the true layouts' on the clean pages

Reads the truth written by pagegen (pagegen/README.md) and the blocks the tool
prints; with --explain it also reads the tool's traces and says, for every
word that was not found, at which stage of the engine it was lost (explain.py).
Standard library only: the generator (which needs the imaging library) is run
as a separate program.
"""

import argparse
import concurrent.futures
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(HERE)
PAGEGEN = os.path.join(REPO, "pagegen", "pagegen.py")
GENERATOR_PYTHON = "/usr/bin/python3"
IOU_MIN = 0.5
RECOGNIZER = "kaviro.dll" if os.name == "nt" else "libkaviro.so"
LANGUAGE_ORDER = ("zh", "ja", "ko")


# -- boxes -------------------------------------------------------------------
def area(box):
    return max(0, box[2] - box[0]) * max(0, box[3] - box[1])


def iou(a, b):
    """Intersection over union of two boxes (left, top, right, bottom), right
    and bottom exclusive; 0 when either is empty."""
    inter = area((max(a[0], b[0]), max(a[1], b[1]), min(a[2], b[2]), min(a[3], b[3])))
    if inter == 0:
        return 0.0
    return inter / float(area(a) + area(b) - inter)


def union(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes),
            max(b[2] for b in boxes), max(b[3] for b in boxes))


def word_box(word):
    return (word["left"], word["top"], word["right"], word["bottom"])


# -- matching ----------------------------------------------------------------
def match_strict(blocks, words):
    """One-to-one pairs (block index, word index) with IoU >= IOU_MIN.

    Notes
      1. Candidates are taken in order of falling IoU (ties: lower block
         index, then lower word index), each block and word at most once.
         Words do not overlap, so at an IoU above 0.5 a block can meet at
         most one word and the greedy order is the best matching.
      2. An IoU of exactly 0.5 counts.
    """
    pairs = []
    for bi, b in enumerate(blocks):
        for wi, w in enumerate(words):
            v = iou(b, word_box(w))
            if v >= IOU_MIN:
                pairs.append((-v, bi, wi))
    pairs.sort()
    used_b, used_w, out = set(), set(), []
    for _, bi, wi in pairs:
        if bi in used_b or wi in used_w:
            continue
        used_b.add(bi)
        used_w.add(wi)
        out.append((bi, wi))
    return out


def word_runs(words):
    """Runs of adjacent words: the word indexes of each truth run, in order.

    A truth run is a stretch of Latin words of one line with nothing but blank
    space between them (pagegen numbers them in "run")."""
    runs = {}
    for wi, w in enumerate(words):
        runs.setdefault((w["line"], w["run"]), []).append(wi)
    return [sorted(r, key=lambda i: words[i]["left"]) for _, r in sorted(runs.items())]


def match_merged(blocks, words):
    """Pairs (block index, [word indexes]) where a block covers a run.

    A block covers the consecutive words w_i .. w_j of one truth run when the
    IoU of the block with the union box of those words is >= IOU_MIN; a run
    of one word is the strict case. Candidates are taken in order of falling
    IoU (ties: lower block index, then earlier and shorter runs), each block
    and each word at most once.
    """
    cands = []
    for run in word_runs(words):
        for i in range(len(run)):
            for j in range(i, len(run)):
                members = run[i:j + 1]
                box = union([word_box(words[k]) for k in members])
                for bi, b in enumerate(blocks):
                    v = iou(b, box)
                    if v >= IOU_MIN:
                        cands.append((-v, bi, members[0], len(members), members))
    cands.sort(key=lambda c: c[:4])
    used_b, used_w, out = set(), set(), []
    for _, bi, _, _, members in cands:
        if bi in used_b or any(k in used_w for k in members):
            continue
        used_b.add(bi)
        used_w.update(members)
        out.append((bi, members))
    return out


# -- counts ------------------------------------------------------------------
class PageScore:
    """Counts of one page."""

    def __init__(self, name, truth, blocks):
        words = truth["words"]
        self.name = name
        self.language = truth["language"]
        self.params = truth.get("params", {})
        # A scan's drawn turn and the one the tool straightened it by.
        self.angle = truth.get("scan", {}).get("angle")
        self.found_angle = truth.get("found_angle")
        self.blocks = len(blocks)
        self.words = len(words)
        self.strict = match_strict(blocks, words)
        self.merged = match_merged(blocks, words)
        self.tp = len(self.strict)
        self.merged_blocks = len(self.merged)
        self.merged_words = sum(len(m) for _, m in self.merged)
        # Words wide enough to be returned at all: the engine returns only
        # groups wider than 1.2 mean glyph widths.
        limit = 1.2 * truth["ideograph"]["width"]
        wide = [wi for wi, w in enumerate(words) if w["right"] - w["left"] > limit]
        found = set(wi for _, wi in self.strict)
        self.wide_words = len(wide)
        self.wide_tp = sum(1 for wi in wide if wi in found)
        # Each word's kinds and whether it was found (the word-kind table).
        self.kinds = [(word_kinds(w, limit), wi in found) for wi, w in enumerate(words)]


WORD_KINDS = ("narrow", "option", "capitals", "digits", "lower", "bracketed", "heading", "mono")


def word_kinds(word, limit):
    """The kinds of a truth word: narrow (at most limit pixels wide: 1.2
    ideograph widths), option (starts with -), capitals (two or more
    letters, all capitals), digits (digits and no letter), lower (letters,
    all lower case), bracketed (holds a bracket), and from the truth's own
    "kinds" (realtext pages): heading (in a heading line), mono (set in a
    monospaced face)."""
    text = word.get("text", "")
    letters = [c for c in text if c.isalpha()]
    kinds = []
    if word["right"] - word["left"] <= limit:
        kinds.append("narrow")
    if text.startswith("-"):
        kinds.append("option")
    if len(letters) >= 2 and all(c.isupper() for c in letters):
        kinds.append("capitals")
    if not letters and any(c.isdigit() for c in text):
        kinds.append("digits")
    if letters and all(c.islower() for c in letters):
        kinds.append("lower")
    if any(c in text for c in "()[]{}<>"):
        kinds.append("bracketed")
    for name in ("heading", "mono"):
        if word.get("kinds", {}).get(name):
            kinds.append(name)
    return kinds


def kind_table(scores, label="recall"):
    """Recall by word kind and language: found/words per cell."""
    langs = [l for l in LANGUAGE_ORDER if any(s.language == l for s in scores)] + ["all"]
    counts = {}
    for s in scores:
        for kinds, found in s.kinds:
            for k in list(kinds) + ["all words"]:
                for l in (s.language, "all"):
                    n, f = counts.get((k, l), (0, 0))
                    counts[(k, l)] = (n + 1, f + (1 if found else 0))
    lines = ["Word %s by kind (found / words):" % label,
             "%-10s" % "kind" + "".join(" %16s" % l for l in langs)]
    for k in WORD_KINDS + ("all words",):
        if not any((k, l) in counts for l in langs):
            continue
        cells = []
        for l in langs:
            n, f = counts.get((k, l), (0, 0))
            cells.append(" %16s" % ("%.3f %4d/%-4d" % (f / float(n), f, n) if n else "-"))
        lines.append("%-10s" % k + "".join(cells))
    return "\n".join(lines)


def prf(tp_blocks, blocks, tp_words, words):
    """Precision, recall, F1. With nothing returned precision is 1; with
    nothing to find recall is 1; F1 is 0 when both are 0."""
    p = tp_blocks / float(blocks) if blocks else 1.0
    r = tp_words / float(words) if words else 1.0
    f = 2 * p * r / (p + r) if p + r > 0 else 0.0
    return p, r, f


class Tally:
    def __init__(self):
        self.pages = self.blocks = self.words = self.tp = 0
        self.merged_blocks = self.merged_words = self.wide_words = self.wide_tp = 0

    def add(self, s):
        self.pages += 1
        self.blocks += s.blocks
        self.words += s.words
        self.tp += s.tp
        self.merged_blocks += s.merged_blocks
        self.merged_words += s.merged_words
        self.wide_words += s.wide_words
        self.wide_tp += s.wide_tp

    def strict(self):
        return prf(self.tp, self.blocks, self.tp, self.words)

    def merged(self):
        return prf(self.merged_blocks, self.blocks, self.merged_words, self.words)

    def as_dict(self):
        p, r, f = self.strict()
        mp, mr, mf = self.merged()
        return {"pages": self.pages, "words": self.words, "blocks": self.blocks, "matched": self.tp,
                "precision": p, "recall": r, "f1": f,
                "merged_precision": mp, "merged_recall": mr, "merged_f1": mf,
                "wide_words": self.wide_words, "wide_recall": (self.wide_tp / float(self.wide_words)) if self.wide_words else 1.0}


def format_table(rows):
    """rows: [(label, Tally)] -> text table."""
    head = ("set", "pages", "words", "blocks", "match", "P", "R", "F1", "mP", "mR", "mF1", "wideR")
    lines = ["%-16s %5s %6s %6s %6s %6s %6s %6s %6s %6s %6s %6s" % head]
    for label, t in rows:
        d = t.as_dict()
        lines.append("%-16s %5d %6d %6d %6d %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f %6.3f" % (
            label, d["pages"], d["words"], d["blocks"], d["matched"], d["precision"], d["recall"], d["f1"],
            d["merged_precision"], d["merged_recall"], d["merged_f1"], d["wide_recall"]))
    return "\n".join(lines)


def group_rows(scores, key, order=None):
    groups = {}
    for s in scores:
        groups.setdefault(key(s), Tally()).add(s)
    labels = list(order or []) + sorted(k for k in groups if k not in (order or []))
    return [(k, groups[k]) for k in labels if k in groups]


# -- corpus and tool ---------------------------------------------------------
def load_corpus(folder):
    """[(name, pbm path, layout path, truth dict)] of every NAME.truth.json."""
    pages = []
    for truth_path in sorted(glob.glob(os.path.join(folder, "*.truth.json"))):
        name = os.path.basename(truth_path)[:-len(".truth.json")]
        pbm = os.path.join(folder, name + ".pbm")
        layout = os.path.join(folder, name + ".layout.json")
        for path in (pbm, layout):
            if not os.path.exists(path):
                raise SystemExit("score: %s has no %s" % (truth_path, os.path.basename(path)))
        with open(truth_path, encoding="utf-8") as f:
            truth = json.load(f)
        pages.append((name, pbm, layout, truth))
    if not pages:
        raise SystemExit("score: no *.truth.json in %s" % folder)
    return pages


SCAN_KINDS = ("clean", "grey-jpeg", "print-scan", "phone-photo", "skew-png", "g4-tiff", "multi-tiff")


def load_scans(corpus, kind, true_layout=False):
    """[(name, image path, None, truth dict)] of a scan kind, in page order;
    with true_layout the clean page's layout path in place of None for the
    kinds that keep the page's geometry (all but skew-png).

    Notes
      1. "clean" is the clean pages themselves (CORPUS/NAME.pbm) given with
         no layout: the layout finding alone, without any scan's damage.
      2. Any other kind is CORPUS/KIND/NAME.truth.json with the image it
         names (pagegen --scan); its boxes are in the scan's coordinates.
    """
    if kind == "clean":
        return [(name, pbm, layout if true_layout else None, truth) for name, pbm, layout, truth in load_corpus(corpus)]
    folder = os.path.join(corpus, kind)
    pages = []
    for truth_path in sorted(glob.glob(os.path.join(folder, "*.truth.json"))):
        name = os.path.basename(truth_path)[:-len(".truth.json")]
        with open(truth_path, encoding="utf-8") as f:
            truth = json.load(f)
        image = os.path.join(folder, truth.get("image", ""))
        if not truth.get("image") or not os.path.exists(image):
            raise SystemExit("score: %s names no image that exists (%r)" % (truth_path, truth.get("image")))
        layout = None
        if true_layout and kind != "skew-png":
            layout = os.path.join(corpus, name + ".layout.json")
        pages.append((name, image, layout, truth))
    if not pages:
        raise SystemExit("score: no scans in %s (pagegen.py --scan %s)" % (folder, kind))
    return pages


def parse_kinds(values):
    kinds = []
    for value in values:
        for kind in value.split(","):
            kind = kind.strip()
            if not kind:
                continue
            if kind not in SCAN_KINDS:
                raise SystemExit("score: unknown scan kind %r (kinds: %s)" % (kind, ", ".join(SCAN_KINDS)))
            if kind not in kinds:
                kinds.append(kind)
    return kinds


def read_blocks(text, where):
    blocks = []
    for n, line in enumerate(text.splitlines(), 1):
        if not line.strip():
            continue
        parts = line.split()
        try:
            if len(parts) != 4:
                raise ValueError
            blocks.append(tuple(int(p) for p in parts))
        except ValueError:
            raise SystemExit("score: %s line %d is not 'left top right bottom': %r" % (where, n, line))
    return blocks


def with_mode(extra):
    """The tool's arguments with the mode named: the exact mode (--exact)
    unless they ask for the refined one (the tool's own default)."""
    extra = list(extra)
    if not any(a == "--exact" or a.startswith("--refine") for a in extra):
        extra.append("--exact")
    return extra


def run_tool(tool, pbm, layout, trace=None, extra=()):
    """The tool's blocks for one page; with layout None the tool is given the
    image alone and finds the layout itself. The exact mode unless extra
    names the refined one (with_mode)."""
    cmd = [tool, pbm] + (["--layout", layout] if layout else []) + (["--trace", trace] if trace else []) + with_mode(extra)
    proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=600)
    if proc.returncode != 0:
        raise SystemExit("score: %s failed with status %d: %s" % (
            " ".join(cmd), proc.returncode, proc.stderr.decode("utf-8", "replace").strip()))
    return read_blocks(proc.stdout.decode("ascii", "replace"), os.path.basename(pbm))


def run_tool_json(tool, image, extra=()):
    """The tool on an image with no layout: {page index: (blocks, angle)} of
    every page of the file (one JSON object a page, --json)."""
    cmd = [tool, image, "--json", "-j", "2"] + with_mode(extra)
    proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=1800)
    if proc.returncode != 0:
        raise SystemExit("score: %s failed with status %d: %s" % (
            " ".join(cmd), proc.returncode, proc.stderr.decode("utf-8", "replace").strip()))
    pages = {}
    for n, line in enumerate(proc.stdout.decode("utf-8", "replace").splitlines(), 1):
        if not line.strip():
            continue
        try:
            page = json.loads(line)
            blocks = [(b["left"], b["top"], b["right"], b["bottom"]) for b in page["blocks"]]
            pages[int(page.get("page", 0))] = (blocks, float(page.get("angle", 0.0)))
        except (ValueError, KeyError, TypeError):
            raise SystemExit("score: %s: output line %d is not a page's JSON: %r" % (image, n, line[:200]))
    return pages


def generate(out, seed, pages, extra=()):
    """pagegen.py into out; extra: further pagegen options (--scan ...)."""
    if not os.path.exists(GENERATOR_PYTHON):
        raise SystemExit("score: generating pages needs %s with the imaging library" % GENERATOR_PYTHON)
    cmd = [GENERATOR_PYTHON, PAGEGEN, "--seed", str(seed), "--pages", str(pages), "--out", out] + list(extra)
    proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if proc.returncode != 0:
        raise SystemExit("score: page generation failed: %s" % proc.stderr.decode("utf-8", "replace").strip())


def main(argv=None):
    ap = argparse.ArgumentParser(description="Score the engblock tool's blocks against generated truth.")
    src = ap.add_argument_group("blocks")
    src.add_argument("--build", help="build tree: runs BUILD/bin/engblock")
    src.add_argument("--tool", help="the engblock program to run (instead of --build)")
    src.add_argument("--blocks-dir", help="read NAME.blocks.txt from this folder instead of running the tool")
    src.add_argument("--tool-arg", action="append", default=[], help="extra argument for the tool (repeatable)")
    src.add_argument("--require-recognizer", action="store_true",
                     help="refuse to run when the recognizer library is not beside the tool")
    ap.add_argument("--corpus", help="folder of NAME.pbm, NAME.layout.json, NAME.truth.json")
    gen = ap.add_argument_group("generation (into --corpus, or a temporary folder)")
    gen.add_argument("--pages", type=int, help="generate this many pages first")
    gen.add_argument("--seed", default="1", help="seed of the generated corpus (default 1)")
    ap.add_argument("--work", help="keep the tool's blocks and traces in this folder")
    ap.add_argument("--explain", action="store_true", help="trace every page and say where each missed word is lost")
    ap.add_argument("--list", action="store_true", help="with --explain: list every missed word and false block")
    ap.add_argument("--per-page", action="store_true", help="print one row per page as well")
    ap.add_argument("--kinds", action="store_true", help="print the recall of each word kind (narrow, option, ...)")
    ap.add_argument("--ablate-recognizer", action="store_true",
                    help="run the tool again with --no-recognizer and say what the recognizer pass changes")
    ap.add_argument("--refined", action="store_true",
                    help="also score the refined mode (the tool's --refine) with and without the recognizer, and "
                         "with each refinement switched off in turn; with --explain its traces are explained too")
    ap.add_argument("--min-refined-f1", type=float,
                    help="with --refined: exit 1 when the refined mode's overall F1 is below this")
    ap.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 1,
                    help="pages run at once (default: the number of cores)")
    ap.add_argument("--json", help="write the figures as JSON to this file")
    ap.add_argument("--min-f1", type=float, help="exit 1 when the overall F1 (one word per block) is below this")
    ap.add_argument("--scan", action="append", default=[], metavar="KINDS",
                    help="also score the scans CORPUS/KIND/ with no layout given (comma-separated, repeatable: "
                         "%s); with --pages they are generated too" % ", ".join(SCAN_KINDS))
    ap.add_argument("--scan-true-layout", action="store_true",
                    help="with --scan: give every scan but skew-png its clean page's true layout (the image "
                         "reading and binarisation alone, without the layout finding)")
    ap.add_argument("--min-ratio", type=float,
                    help="with --scan: exit 1 when a kind's overall F1 is below this share of the true layouts' F1")
    args = ap.parse_args(argv)

    sources = sum(1 for x in (args.build, args.tool, args.blocks_dir) if x)
    if sources != 1:
        ap.error("give exactly one of --build, --tool, --blocks-dir")
    temp = None
    corpus = args.corpus
    if args.pages:
        if corpus is None:
            temp = tempfile.mkdtemp(prefix="engblock-quality-")
            corpus = os.path.join(temp, "corpus")
        kinds = [k for k in parse_kinds(args.scan) if k != "clean"]
        generate(corpus, args.seed, args.pages, ["--scan", ",".join(kinds)] if kinds else [])
    if corpus is None:
        ap.error("give --corpus or --pages")
    try:
        return score(args, corpus, temp)
    finally:
        if temp and not args.work:
            shutil.rmtree(temp, ignore_errors=True)


def score(args, corpus, temp):
    pages = load_corpus(corpus)
    tool = None
    if args.build:
        tool = os.path.join(args.build, "bin", "engblock")
    elif args.tool:
        tool = args.tool
    if tool and not os.access(tool, os.X_OK):
        raise SystemExit("score: no tool at %s" % tool)
    work = args.work
    if work:
        os.makedirs(work, exist_ok=True)
    elif args.explain and tool:
        work = tempfile.mkdtemp(prefix="engblock-trace-", dir=temp)
        try:
            return score_with(args, pages, tool, work, corpus)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return score_with(args, pages, tool, work, corpus)


def page_blocks(args, pages, tool, work, explain, extra=None):
    """[(PageScore, truth, blocks)] of pages and {name: trace}: the tool run on
    every page (its blocks kept in work), or the block files of --blocks-dir
    (work then names the folder to read). extra: the tool's further
    arguments (by default those of --tool-arg).

    Notes
      1. Pages given with a layout are run --jobs at a time; the results come
         in page order whatever the order they finish in.
    """
    extra = list(args.tool_arg if extra is None else extra)
    scores, traces, files = [], {}, {}
    runs = {}
    if tool:
        todo = [(name, pbm, layout) for name, pbm, layout, _ in pages if layout is not None]

        def one(item):
            name, pbm, layout = item
            trace = os.path.join(work, name + ".trace.json") if (work and explain) else None
            return name, run_tool(tool, pbm, layout, trace, extra)

        with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            runs = dict(pool.map(one, todo))
    for name, pbm, layout, truth in pages:
        if tool and layout is None:
            # One run a file: a multi-page file gives all its pages at once.
            if pbm not in files:
                files[pbm] = run_tool_json(tool, pbm, extra)
            frame = truth.get("frame", 0)
            if frame not in files[pbm]:
                raise SystemExit("score: %s gave no page %d" % (pbm, frame))
            blocks, angle = files[pbm][frame]
            truth = dict(truth, found_angle=angle)
            if work:
                with open(os.path.join(work, name + ".blocks.txt"), "w") as f:
                    f.writelines("%d %d %d %d\n" % b for b in blocks)
        elif tool:
            trace = os.path.join(work, name + ".trace.json") if (work and explain) else None
            blocks = runs[name]
            if work:
                with open(os.path.join(work, name + ".blocks.txt"), "w") as f:
                    f.writelines("%d %d %d %d\n" % b for b in blocks)
            if trace:
                with open(trace) as f:
                    traces[name] = json.load(f)
        else:
            path = os.path.join(work, name + ".blocks.txt")
            if not os.path.exists(path):
                raise SystemExit("score: no %s" % path)
            with open(path) as f:
                blocks = read_blocks(f.read(), path)
            tpath = os.path.join(work, name + ".trace.json")
            if explain and os.path.exists(tpath):
                with open(tpath) as f:
                    traces[name] = json.load(f)
        scores.append((PageScore(name, truth, blocks), truth, blocks))
    return scores, traces


def page_kind_rows(only):
    """Rows by page size, columns, Latin face and ideograph height; for
    real-text pages by text source, layout engine, columns and Latin face."""
    if any("engine" in s.params for s in only):
        return (group_rows(only, lambda s: "source " + s.params.get("source", "?"))
                + group_rows(only, lambda s: "engine " + s.params.get("engine", "?"))
                + group_rows(only, lambda s: "%d column%s" % (s.params.get("columns", 0), "s" if s.params.get("columns") != 1 else ""))
                + group_rows(only, lambda s: "latin " + ("own" if not s.params.get("latin_face") else "separate"))
                + group_rows(only, lambda s: "face " + s.params.get("cjk_face", "?")))
    return (group_rows(only, lambda s: "size " + s.params.get("size", "?"))
            + group_rows(only, lambda s: "%d column%s" % (s.params.get("columns", 0), "s" if s.params.get("columns") != 1 else ""))
            + group_rows(only, lambda s: "latin " + ("none" if not s.words else ("own" if s.params.get("latin_font") == "own" else "separate")))
            + group_rows(only, height_band))


def language_rows(only):
    overall = Tally()
    for s in only:
        overall.add(s)
    return group_rows(only, lambda s: s.language, LANGUAGE_ORDER) + [("all", overall)]


def score_with(args, pages, tool, work, corpus=None):
    """Runs the tool (or reads block files), scores and prints; the result is
    the exit status."""

    notes = []
    if tool:
        beside = os.path.join(os.path.dirname(os.path.abspath(tool)), RECOGNIZER)
        if args.require_recognizer and not os.path.exists(beside):
            raise SystemExit("score: no %s beside %s: the figures need the recognizer" % (RECOGNIZER, tool))
        notes.append("tool: %s (recognizer %s)" % (tool, "beside it" if os.path.exists(beside) else "NOT beside it"))
    scores, traces = page_blocks(args, pages, tool, work if tool else args.blocks_dir, args.explain)

    only = [s for s, _, _ in scores]
    rows = language_rows(only)
    overall = rows[-1][1]
    out = []
    out.extend(notes)
    out.append("corpus: %s (%d pages)" % (corpus, len(only)))
    out.append("")
    out.append(format_table(rows))
    out.append("")
    out.append("By page kind:")
    out.append(format_table(page_kind_rows(only)))
    if args.per_page:
        out.append("")
        out.append(format_table([(s.name, single(s)) for s in only]))
    if args.kinds:
        out.append("")
        out.append(kind_table(only))
    out.append("")
    out.append("P, R, F1: one block per word, IoU >= 0.5. mP, mR, mF1: a block may cover a run of adjacent")
    out.append("words of one line (IoU with their union box >= 0.5). wideR: recall of the words wider than")
    out.append("1.2 ideograph widths (narrower words are never returned).")
    if args.ablate_recognizer and tool:
        out.append("")
        out.append(ablation(tool, pages, scores, args.tool_arg))
    if args.explain:
        import explain
        out.append("")
        out.append(explain.report([(s, t, b, traces.get(s.name)) for s, t, b in scores], args.list, iou))
    modes = None
    if args.refined and tool:
        modes = refined_report(args, pages, tool, work, rows, out)

    scan_rows = []
    for kind in parse_kinds(args.scan):
        source = work if tool else args.blocks_dir
        folder = os.path.join(source, kind) if source else None
        if tool and folder:
            os.makedirs(folder, exist_ok=True)
        kind_pages = load_scans(corpus, kind, args.scan_true_layout)
        kind_scores, _ = page_blocks(args, kind_pages, tool, folder, False)
        kind_only = [s for s, _, _ in kind_scores]
        scan_rows.append((kind, kind_only, language_rows(kind_only)))
        out.append("")
        given = "the true layout given" if kind_pages[0][2] else "no layout given"
        out.append("Scans %s, %s (%d pages):" % (kind, given, len(kind_only)))
        out.append(format_table(language_rows(kind_only)))
        if args.per_page:
            out.append(format_table([(s.name, single(s)) for s in kind_only]))
        skew = skew_report(kind_only, args.per_page)
        if skew:
            out.append(skew)
    failed = []
    if scan_rows:
        out.append("")
        out.append(scan_summary(rows, [(kind, r) for kind, _, r in scan_rows]))
        if args.min_ratio is not None:
            ref = overall.strict()[2]
            for kind, _, r in scan_rows:
                f1 = r[-1][1].strict()[2]
                if f1 < args.min_ratio * ref:
                    failed.append("%s F1 %.4f is below %.2f x %.4f" % (kind, f1, args.min_ratio, ref))
    print("\n".join(out))

    if args.json:
        data = {"pages": {s.name: single(s).as_dict() for s in only},
                "languages": {label: t.as_dict() for label, t in rows}}
        if modes:
            data["modes"] = modes
        if scan_rows:
            data["scans"] = {kind: {"pages": {s.name: dict(single(s).as_dict(), angle=s.angle,
                                                           found_angle=s.found_angle) for s in k_only},
                                    "languages": {label: t.as_dict() for label, t in r}}
                             for kind, k_only, r in scan_rows}
        with open(args.json, "w") as f:
            json.dump(data, f, indent=1, sort_keys=True)
            f.write("\n")
    status = 0
    if args.min_f1 is not None:
        f1 = overall.strict()[2]
        if f1 < args.min_f1:
            print("FAIL: overall F1 %.4f is below the threshold %.4f" % (f1, args.min_f1))
            status = 1
        else:
            print("PASS: overall F1 %.4f is not below the threshold %.4f" % (f1, args.min_f1))
    if args.min_refined_f1 is not None and modes:
        f1 = modes["refined"]["all"]["f1"]
        if f1 < args.min_refined_f1:
            print("FAIL: refined-mode overall F1 %.4f is below the threshold %.4f" % (f1, args.min_refined_f1))
            status = 1
        else:
            print("PASS: refined-mode overall F1 %.4f is not below the threshold %.4f" % (f1, args.min_refined_f1))
    if args.min_ratio is not None and scan_rows:
        if failed:
            print("FAIL: " + "; ".join(failed))
            status = 1
        else:
            print("PASS: every scan kind's F1 is at least %.2f x the true layouts' F1 on the clean pages" % args.min_ratio)
    return status


def skew_report(scores, per_page=False):
    """The drawn turn of each scan against the turn the tool straightened it
    by (clockwise, the same sense: a page drawn at +1 degree is straight
    again after +1 degree). Empty when the scans are not turned or the
    angles are not known."""
    pairs = [(s.name, s.angle, s.found_angle) for s in scores if s.angle is not None and s.found_angle is not None]
    if not pairs:
        return ""
    errors = sorted(abs(found - drawn) for _, drawn, found in pairs)
    kept = [name for name, _, found in pairs if found == 0.0]
    lines = ["Skew: %d pages drawn at %.2f to %.2f degrees (either way); |found - drawn| median %.3f, "
             "90th percentile %.3f, max %.3f; not straightened: %d%s" % (
                 len(pairs), min(abs(d) for _, d, _ in pairs), max(abs(d) for _, d, _ in pairs),
                 errors[len(errors) // 2], errors[min(len(errors) - 1, int(0.9 * len(errors)))], errors[-1],
                 len(kept), (" (" + ", ".join(kept) + ")") if kept else "")]
    if per_page:
        lines.append("%-16s %8s %8s %8s" % ("page", "drawn", "found", "error"))
        for name, drawn, found in pairs:
            lines.append("%-16s %+8.3f %+8.3f %+8.3f" % (name, drawn, found, found - drawn))
    return "\n".join(lines)


def scan_summary(reference, kinds):
    """reference: the language rows of the clean pages with their true
    layouts; kinds: [(kind, language rows)] -> a table of strict F1 per
    language, each kind's beside the reference's, and their ratio."""
    ref = dict(reference)
    labels = [label for label, _ in reference]
    head = "%-12s" % "F1" + "".join(" %7s %6s" % (label, "ratio") for label in labels)
    lines = ["Strict F1 (one block per word, IoU >= 0.5) of the scans, against the true layouts",
             "on the clean pages (ratio = scan F1 / true-layout F1):", head,
             "%-12s" % "true layout" + "".join(" %7.3f %6s" % (ref[label].strict()[2], "") for label in labels)]
    for kind, rows in kinds:
        got = dict(rows)
        cells = []
        for label in labels:
            if label not in got:
                cells.append(" %7s %6s" % ("-", "-"))
                continue
            f1, base = got[label].strict()[2], ref[label].strict()[2]
            cells.append(" %7.3f %6s" % (f1, ("%.3f" % (f1 / base)) if base > 0 else "-"))
        lines.append("%-12s" % kind + "".join(cells))
    return "\n".join(lines)


# The refined mode's refinements in pipeline order, as the tool names them
# (src/engine/refinements.h).
REFINEMENTS = ("height-tolerance", "narrow-full", "letter-gap", "latin-lines", "between-letters", "tall-letters", "pitch-letters", "join-pieces", "narrow-gap", "mono-pitch", "marks", "particles", "kana-pieces", "wide-cells", "verify",
               "attach-marks", "narrow-words", "narrow-single", "accept-one")
# Refinements that mend the same losses: switched off together as well, since
# each alone hides what the other does.
OVERLAPPING = (("letter-gap", "join-pieces"),)


def refined_report(args, pages, tool, work, rows, out):
    """The refined mode beside the run as given (the exact mode unless
    --tool-arg chose otherwise): with the recognizer, without it, and with
    each refinement switched off in turn, with and without the recognizer.
    Appends the tables to out and returns their figures: {mode: {language:
    figures}}, the switched-off runs under "off" and "off_no_recognizer".

    Notes
      1. Every run is the tool on every page with the page's true layout;
         with --explain the refined run with the recognizer is traced (into
         WORK/refined) and explained like the run as given.
    """
    import explain
    base = [a for a in args.tool_arg if a != "--no-recognizer" and not a.startswith("--refine")]
    traced = os.path.join(work, "refined") if (work and args.explain) else None
    if traced:
        os.makedirs(traced, exist_ok=True)

    def run(extra, folder=None, explain_it=False):
        scores, traces = page_blocks(args, pages, tool, folder, explain_it, base + extra)
        return scores, traces, language_rows([s for s, _, _ in scores])

    refined_scores, refined_traces, refined = run(["--refine"], traced, bool(traced))
    _, _, plain = run(["--refine", "--no-recognizer"])
    off, off_plain = {}, {}
    switched = list(REFINEMENTS) + [",".join(pair) for pair in OVERLAPPING]
    for name in switched:
        listed = ",".join("-" + n for n in name.split(","))
        off[name] = run(["--refine=" + listed])[2]
        off_plain[name] = run(["--refine=" + listed, "--no-recognizer"])[2]

    def figures(rows_):
        return {label: t.as_dict() for label, t in rows_}

    labels = [label for label, _ in rows]
    out.append("")
    out.append("Exact and refined mode (P, R, F1: one block per word, IoU >= 0.5; the refined mode is --refine):")
    out.append("%-6s %6s | %-20s | %-20s | %-20s" % ("set", "words", "  as given (exact)", "  refined", "  refined, no recognizer"))
    out.append("%-6s %6s | %6s %6s %6s | %6s %6s %6s | %6s %6s %6s" % (("", "", "P", "R", "F1") + ("P", "R", "F1") * 2))
    given, ref, pl = dict(rows), dict(refined), dict(plain)
    for label in labels:
        cells = []
        for table in (given, ref, pl):
            p, r, f = table[label].strict()
            cells.append("%6.3f %6.3f %6.3f" % (p, r, f))
        out.append("%-6s %6d | %s" % (label, given[label].words, " | ".join(cells)))
    out.append("")
    out.append("Each refinement switched off in turn (--refine=-NAME): strict F1, and its change against every")
    out.append("refinement on (a refinement helps where switching it off lowers F1):")
    head = "%-26s" % "switched off" + "".join(" %7s" % l for l in labels) + " %7s %7s %7s | %9s %7s" % (
        "change", "P", "R", "no recog.", "change")
    out.append(head)
    all_on, all_plain = ref["all"].strict(), pl["all"].strict()

    def line(name, table, table_plain):
        got, got_plain = dict(table), dict(table_plain)
        p, r, f = got["all"].strict()
        fp = got_plain["all"].strict()[2]
        return "%-26s" % name + "".join(" %7.3f" % got[l].strict()[2] for l in labels) + " %+7.3f %7.3f %7.3f | %9.3f %+7.3f" % (
            f - all_on[2], p, r, fp, fp - all_plain[2])

    out.append(line("(none)", refined, plain))
    for name in switched:
        out.append(line(name.replace(",", " + "), off[name], off_plain[name]))
    out.append("")
    out.append("Refined mode (--refine) by page kind:")
    out.append(format_table(page_kind_rows([s for s, _, _ in refined_scores])))
    if traced:
        out.append("")
        out.append("Refined mode (--refine), where the words it misses are lost:")
        out.append(explain.report([(s, t, b, refined_traces.get(s.name)) for s, t, b in refined_scores], args.list, iou))
    return {"given": figures(rows), "refined": figures(refined), "refined_no_recognizer": figures(plain),
            "off": {name: figures(off[name]) for name in switched},
            "off_no_recognizer": {name: figures(off_plain[name]) for name in switched}}


def ablation(tool, pages, scores, extra):
    """The same pages without the recognizer pass: its table, and the words
    and blocks that the pass gains and loses."""
    plain = []
    gained = lost = fixed = added = 0
    for (name, pbm, layout, truth), (s, _, blocks) in zip(pages, scores):
        other = run_tool(tool, pbm, layout, None, list(extra) + ["--no-recognizer"])
        t = PageScore(name, truth, other)
        plain.append(t)
        with_rec = set(wi for _, wi in s.strict)
        without = set(wi for _, wi in t.strict)
        gained += len(with_rec - without)
        lost += len(without - with_rec)
        false_with = len(blocks) - s.tp
        false_without = len(other) - t.tp
        fixed += max(0, false_without - false_with)
        added += max(0, false_with - false_without)
    overall = Tally()
    for t in plain:
        overall.add(t)
    rows = group_rows(plain, lambda t: t.language, LANGUAGE_ORDER) + [("all", overall)]
    return "\n".join([
        "Without the recognizer pass (--no-recognizer):",
        format_table(rows),
        "The recognizer pass finds %d words that are missed without it and loses %d found without it;" % (gained, lost),
        "summed over pages it removes %d and adds %d unmatched blocks." % (fixed, added),
    ])


def height_band(s):
    """The page's ideograph height in pagegen's bands of 12 pixels."""
    h = s.params.get("ideograph_height")
    if h is None:
        return "glyphs ?"
    low = 24 + (max(0, h - 24) // 12) * 12
    return "glyphs %d-%d px" % (low, low + 11)


def single(s):
    t = Tally()
    t.add(s)
    return t


if __name__ == "__main__":
    sys.exit(main())
