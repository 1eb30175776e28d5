#!/usr/bin/python3
"""scan_explain.py - the refined mode against the exact mode on the scans and
on their printed ink, no layout given. Run by hand, never by CI.

    /usr/bin/python3 quality/scan_explain.py --build build/native --corpus DIR [--corpus DIR2 ...] \
        --work TRACES [--kinds print-scan,phone-photo] [--off NAME,NAME...] [-j N] [--list]

    to_engine     a scan's truth and blocks carried into its trace's
                  coordinates (straightened, scaled), for explain.py
    line_stats    lines with no glyph of ideograph size (what latin-lines
                  takes for a Latin line) and line heights, from the traces
    main          P, R, F1 per kind, weight and resolution for the scan
                  ("scan") and its printed ink ("ink", scans.reference, the
                  ink scan_loss.py made in CORPUS/loss), both modes and the
                  refined mode with each --off refinement switched off;
                  then explain.py's tables for the refined runs

Every page is read with no layout, so the traces' lines are the finder's:
words are put on cells by their boxes alone (not by line number), and a
block is put on the final group it overlaps most (IoU at least 0.5).
"""
import argparse, collections, concurrent.futures, json, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score, explain, scan_loss  # noqa

import copy, math
def _cells_geo(trace, word):
    out = []
    for i, c in enumerate(trace.get("cells", [])):
        if c["left"] < word["right"] and c["left"] + c["width"] > word["left"] and \
                c["top"] < word["bottom"] and c["top"] + c["height"] > word["top"]:
            out.append(i)
    return out
explain.word_cells = _cells_geo
def _block_group(trace, blk):
    best, bi = None, 0.5
    for _, g in explain.final_groups(trace or {}):
        if g.get("droppedBy"):
            continue
        v = score.iou((g["left"], g["top"], g["right"], g["bottom"]), tuple(blk))
        if v >= bi:
            best, bi = g, v
    return best
explain.block_group = _block_group
def to_engine(truth, blocks, trace):
    """truth and blocks mapped into the trace's coordinates (straightened, scaled)."""
    if not trace or "width" not in trace:
        return truth, blocks
    th = math.radians(trace.get("angle", 0.0)); s = trace.get("scale", 1.0)
    W, H = truth["width"], truth["height"]
    def mk(sign):
        cs, sn = math.cos(th), sign * math.sin(th)
        def m(b):
            xs, ys = [], []
            for x, y in ((b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])):
                dx, dy = x - W / 2.0, y - H / 2.0
                xs.append(trace["width"] / 2.0 + s * (dx * cs - dy * sn)); ys.append(trace["height"] / 2.0 + s * (dx * sn + dy * cs))
            return (int(round((min(xs) + max(xs)) / 2 - s * (b[2] - b[0]) / 2)), int(round((min(ys) + max(ys)) / 2 - s * (b[3] - b[1]) / 2)),
                    int(round((min(xs) + max(xs)) / 2 + s * (b[2] - b[0]) / 2)), int(round((min(ys) + max(ys)) / 2 + s * (b[3] - b[1]) / 2)))
        return m
    best = None
    for sign in (1, -1):
        m = mk(sign)
        t = copy.deepcopy(truth)
        for w in t["words"]:
            w["left"], w["top"], w["right"], w["bottom"] = m((w["left"], w["top"], w["right"], w["bottom"]))
        hit = sum(1 for w in t["words"] if _cells_geo(trace, w))
        if best is None or hit > best[0]:
            best = (hit, t, [m(b) for b in blocks])
    return best[1], best[2]

ap = argparse.ArgumentParser()
ap.add_argument("--build", required=True)
ap.add_argument("--corpus", action="append", required=True)
ap.add_argument("--kinds", default="print-scan,phone-photo,grey-jpeg")
ap.add_argument("--work", required=True)
ap.add_argument("--off", default="", help="refinements to switch off in turn (comma list)")
ap.add_argument("-j", type=int, default=4)
ap.add_argument("--list", action="store_true")
a = ap.parse_args()
tool = os.path.join(a.build, "bin", "engblock")
os.makedirs(a.work, exist_ok=True)
jobs = []
for ci, corpus in enumerate(a.corpus):
    for kind in a.kinds.split(","):
        for name, image, _, truth in score.load_scans(corpus, kind):
            p = truth["scan"]
            ink = os.path.join(corpus, "loss", "%s.%s.ink.pbm" % (kind, name))
            clean = {n: (l, t) for n, _, l, t in score.load_corpus(corpus)}
            ink_truth, _ = scan_loss.scaled(clean[name][1], clean[name][0], (truth["width"], truth["height"]), a.work, "c%d.%s.%s" % (ci, kind, name))
            for way, img, tt in (("scan", image, truth), ("ink", ink, ink_truth)):
                jobs.append(((kind, p["dpi"], p["weight"]), way, "c%d.%s.%s.%s" % (ci, kind, name, way), img, tt))
offs = [o for o in a.off.split(",") if o]
variants = [("exact", ["--exact"]), ("refined", ["--refine"])] + [("-" + o, ["--refine-off", o]) for o in offs]

def one(job):
    keys, way, stem, img, truth = job
    out = {}
    for v, extra in variants:
        trace = os.path.join(a.work, stem + "." + v + ".trace.json") if v in ("exact", "refined") else None
        blocks = score.run_tool(tool, img, None, trace, extra)
        tr = json.load(open(trace)) if trace else None
        out[v] = (score.PageScore(stem, truth, blocks), blocks, tr)
    return job, out

res = []
with concurrent.futures.ThreadPoolExecutor(a.j) as pool:
    for r in pool.map(one, jobs):
        res.append(r)
json.dump([(j[0], j[1], j[2], {v: (s.tp, s.blocks, s.words) for v, (s, _, _) in o.items()}) for j, o in res],
          open(os.path.join(a.work, "counts.json"), "w"))

def prf(rows):
    tp = sum(r[0] for r in rows); b = sum(r[1] for r in rows); w = sum(r[2] for r in rows)
    p = tp / b if b else 0; r = tp / w if w else 0
    return p, r, (2 * p * r / (p + r) if p + r else 0), tp, b, w

groups = collections.defaultdict(list)
for (keys, way, stem, img, truth), o in res:
    kind, dpi, weight = keys
    for g in (("all",), (kind,), (kind, weight), (kind, dpi)):
        groups[(g, way)].append(o)
print("%-24s %-5s " % ("group", "way") + " ".join("%-26s" % v for v, _ in variants))
for g, way in sorted(groups, key=lambda k: ([str(x) for x in k[0]], k[1])):
    os_ = groups[(g, way)]
    cells = []
    for v, _ in variants:
        p, r, f, tp, b, w = prf([(o[v][0].tp, o[v][0].blocks, o[v][0].words) for o in os_])
        cells.append("P%.3f R%.3f F%.3f" % (p, r, f) + ("      " if v in ("exact", "refined") else ""))
    print("%-24s %-5s " % (" ".join(str(x) for x in g), way) + " ".join("%-26s" % c for c in cells))

iou = score.iou

def line_stats(kind, way):
    """Lines of two cells or more; those with no cell of ideograph size for its
    line (refine.cpp's IdeographOfItsLine: 0.85 of the line's height, 0.8 as
    wide as tall); line height over the page's mean glyph height."""
    n = none = 0
    ratios = []
    for j, o in res:
        if j[0][0] != kind or j[1] != way:
            continue
        t = o["refined"][2] or {}
        by = collections.defaultdict(list)
        for c in t.get("cells", []):
            by[c["lineIndex"]].append(c)
        for cs in by.values():
            if len(cs) < 2:
                continue
            n += 1
            lh = cs[0]["lineHeight"]
            ratios.append(lh / t["stats"]["meanHeight"])
            if not any(c["height"] >= 0.85 * lh and c["width"] >= 0.8 * c["height"] for c in cs):
                none += 1
    q = sorted(ratios) or [0]
    return "%s %s: %d lines, %d (%.1f %%) with no glyph of ideograph size; line height / glyph height median %.2f, 90th %.2f" % (
        kind, way, n, none, 100.0 * none / max(1, n), q[len(q) // 2], q[int(len(q) * 0.9)])

print()
for kind in a.kinds.split(","):
    for way in ("ink", "scan"):
        print(line_stats(kind, way))
for kind in a.kinds.split(","):
    for way in ("scan", "ink"):
        items = [(o["refined"][0],) + to_engine(j[4], o["refined"][1], o["refined"][2]) + (o["refined"][2],) for j, o in res if j[0][0] == kind and j[1] == way]
        print("\n==== %s %s refined" % (kind, way))
        print(explain.report(items, a.list, iou))
