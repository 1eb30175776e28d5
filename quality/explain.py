"""explain.py - at which stage of the engine each missed word is lost.

    word_cells      the traced cells that lie on a word
    lost_cause      the first stage at which a missed word goes wrong
    block_cause     what an unmatched block holds
    report          the tables (and with --list every case) for score.py

Reads the tool's trace (cells with their kinds after labelling, after the
recognizer pass and after regrouping; the initial and the regrouped groups;
acceptance; the output blocks) together with the truth of the page.
Standard library only.
"""

KIND_LETTER = {"Full": "F", "Latin": "L", "Unsure": "U", "Single": "S"}

# The refined mode's refinements in pipeline order (src/engine/refinements.h).
REFINEMENT_ORDER = ["height-tolerance", "narrow-full", "letter-gap", "latin-lines", "between-letters", "tall-letters", "pitch-letters", "join-pieces", "narrow-gap", "mono-pitch", "marks", "particles", "kana-pieces", "wide-cells",
                    "verify", "attach-marks", "narrow-words", "narrow-single", "accept-one"]

# In pipeline order; a word is put under the first that goes wrong for it.
# When the word's cells do not end as one group of their own, the stage named
# is the one that gave a word cell the kind Full it ends with (labelling, the
# recognizer pass or the regrouping's repair of ideograph pieces); a word cut
# at a cell labelled Single (a dot, a comma: no group goes across one) is put
# under labelling; otherwise the regrouping split or joined the word. A word whose own group is
# right but narrower than the output limit would not be returned on any page,
# so that comes before acceptance.
CAUSES = [
    "extraction: no cell",
    "extraction: cell shared with a neighbour",
    "labelling: cells labelled Full",
    "recognizer pass: cells made Full",
    "regroup: cells made Full",
    "labelling: mark in the word labelled Single",
    "regroup: word split at a gap over 7 columns",
    "regroup: word split",
    "regroup: joined with adjacent Latin words",
    "regroup: joined with ideographs or marks",
    "selection: group too narrow",
    "refined: dropped by wide-cells",
    "refined: dropped by verify",
    "refined: dropped otherwise",
    "acceptance: page rejected",
    "engine stopped before regrouping",
    "other",
]
def kinds(cells, indexes, key):
    return "".join(KIND_LETTER.get(cells[i].get(key), "?") for i in indexes)


def word_cells(trace, word):
    """Indexes of the cells on the word's line whose columns meet the word's."""
    line = word["line"] % 256
    out = []
    for i, c in enumerate(trace.get("cells", [])):
        if c["lineIndex"] != line:
            continue
        if c["left"] < word["right"] and c["left"] + c["width"] > word["left"] and \
                c["top"] < word["bottom"] and c["top"] + c["height"] > word["top"]:
            out.append(i)
    return out


def group_of(groups, cell):
    for gi, g in enumerate(groups):
        if g["first"] <= cell < g["first"] + g["count"]:
            return gi
    return None


# Refinements that drop a group by joining it into the one before it: its
# cells then belong to that group.
JOINING = ("latin-lines", "join-pieces", "mono-pitch", "marks", "attach-marks", "narrow-full")


def final_groups(trace):
    """The groups the output is chosen from: in the refined mode the table
    after the output refinements, groups joined into another left out (their
    records stay, marked dropped by the join); otherwise the regrouped table.
    Each entry is (index in its table, group)."""
    if "refinedGroups" in trace:
        return [(gi, g) for gi, g in enumerate(trace["refinedGroups"])
                if not any(r in JOINING for r in g.get("droppedBy", []))]
    return list(enumerate(trace.get("groups", [])))


def changes_of(trace, cells_idx, group=None):
    """The refinements (names) that changed any of the cells, or the group."""
    names = set()
    cells = trace.get("cells", [])
    for i in cells_idx:
        names.update(cells[i].get("changedBy", []))
    if group is not None:
        names.update(group.get("changedBy", []))
    return names


def box(d):
    return (d["left"], d["top"], d["right"], d["bottom"])


def lost_cause(trace, truth, word, words, iou):
    """The cause of a missed word (one of CAUSES) and a short detail."""
    if not trace or not trace.get("cells"):
        return "extraction: no cell", "no trace cells"
    cells = trace["cells"]
    mine = word_cells(trace, word)
    if not mine:
        return "extraction: no cell", "no cell on the word"
    for i in mine:
        c = cells[i]
        if c["left"] < word["left"] - 1 or c["left"] + c["width"] > word["right"] + 1:
            return "extraction: cell shared with a neighbour", "cell %d..%d, word %d..%d" % (
                c["left"], c["left"] + c["width"], word["left"], word["right"])
    if "groups" not in trace:
        return "engine stopped before regrouping", ""
    groups = [g for _, g in final_groups(trace)]
    gis = sorted(set(group_of(groups, i) for i in mine))
    g = groups[gis[0]]
    members = list(range(g["first"], g["first"] + g["count"]))
    extra = [i for i in members if i not in mine]
    if len(gis) == 1 and not extra:
        mw = trace["stats"]["meanWidth"]
        width = g["right"] - g["left"]
        dropped = g.get("droppedBy", [])
        if dropped:
            cause = "refined: dropped by %s" % dropped[0]
            if cause not in CAUSES:
                cause = "refined: dropped otherwise"
            return cause, "group %d..%d" % (g["left"], g["right"])
        if width <= 1.2 * mw and "narrow-words" not in g.get("changedBy", []):
            return "selection: group too narrow", "width %d, limit %.1f" % (width, 1.2 * mw)
        if not trace.get("accepted", False):
            return "acceptance: page rejected", ""
        return "other", "group IoU %.2f" % iou(box(g), (word["left"], word["top"], word["right"], word["bottom"]))
    full = [i for i in mine if cells[i].get("kind") == "Full"]
    if full:
        if any(cells[i].get("labelKind") == "Full" for i in full):
            return "labelling: cells labelled Full", "%d of %d cells" % (len(full), len(mine))
        if any(cells[i].get("recognizerKind") == "Full" for i in full):
            return "recognizer pass: cells made Full", "%d of %d cells" % (len(full), len(mine))
        return "regroup: cells made Full", "%d of %d cells" % (len(full), len(mine))
    single = [i for i in mine if cells[i].get("kind") == "Single"]
    if len(gis) > 1 and single:
        # Only labelling gives the kind Single, and no group goes across it.
        return "labelling: mark in the word labelled Single", "%d groups" % len(gis)
    if len(gis) > 1:
        gaps = [cells[b]["left"] - cells[a]["left"] - cells[a]["width"] for a, b in zip(mine, mine[1:])]
        st = trace["stats"]
        # The regrouping counts a gap of more than 7 columns as 30.
        cause = "regroup: word split at a gap over 7 columns" if max(gaps) > 7 else "regroup: word split"
        return cause, "gaps %s; Latin joins below %.1f, Unsure below %.1f (gaps over 7 count 30)" % (
            ",".join(str(g) for g in gaps), 1.5 * st["gapMixed"], 0.8 * st["gapLatin"] + 0.2 * st["gapMixed"])
    others = set()
    for w in words:
        if w is word or w["line"] != word["line"]:
            continue
        others.update(word_cells(trace, w))
    if all(i in others for i in extra):
        return "regroup: joined with adjacent Latin words", "%d more cells" % len(extra)
    return "regroup: joined with ideographs or marks", "%d more cells, kinds %s" % (len(extra), kinds(cells, extra, "kind"))


def block_cause(trace, truth, blk, iou):
    """What an unmatched block holds: its words, and when it holds none, the
    cells of the regrouped group it was copied from."""
    hits = []
    for w in truth["words"]:
        wb = (w["left"], w["top"], w["right"], w["bottom"])
        inter = max(0, min(blk[2], wb[2]) - max(blk[0], wb[0])) * max(0, min(blk[3], wb[3]) - max(blk[1], wb[1]))
        if inter > 0:
            hits.append(w)
    if not hits:
        for _, g in final_groups(trace or {}):
            if (g["left"], g["top"], g["right"], g["bottom"]) == tuple(blk):
                ks = kinds(trace["cells"], range(g["first"], g["first"] + g["count"]), "kind")
                if g["count"] == 1:
                    return "no Latin word: one wide glyph (%s)" % ks
                return "no Latin word: %s glyphs" % ("Latin" if set(ks) == {"L"} else "mixed")
        return "no Latin word in it"
    if len(hits) == 1:
        w = hits[0]
        if blk[0] <= w["left"] and blk[2] >= w["right"]:
            return "one word with ideographs or marks"
        return "part of a word"
    if len(set((w["line"], w["run"]) for w in hits)) == 1:
        return "several adjacent words"
    return "several words with ideographs between"


def block_group(trace, blk):
    """The final group a block was copied from, or None."""
    for _, g in final_groups(trace or {}):
        if (g["left"], g["top"], g["right"], g["bottom"]) == tuple(blk) and not g.get("droppedBy"):
            return g
    return None


def report(items, listing, iou):
    """items: [(PageScore, truth, blocks, trace or None)] -> text; iou is the
    scorer's box measure."""
    counts = {}
    trail = {}
    block_counts = {}
    cases = []
    untraced = 0
    refined = False
    found_by = {}   # (refinement, language) -> words found whose cells or group it changed
    missed_by = {}  # the same for missed words
    false_by = {}   # (refinement, language) -> unmatched blocks whose group it changed
    for s, truth, blocks, trace in items:
        words = truth["words"]
        found = set(wi for _, wi in s.strict)
        merged = set(k for _, m in s.merged for k in m)
        if trace is None:
            untraced += 1
            continue
        cells = trace.get("cells", [])
        if trace.get("mode") == "refined":
            refined = True
            pairs = dict((wi, bi) for bi, wi in s.strict)
            for wi, w in enumerate(words):
                mine = word_cells(trace, w)
                group = block_group(trace, blocks[pairs[wi]]) if wi in pairs else None
                names = changes_of(trace, mine, group)
                table = found_by if wi in found else missed_by
                for name in names:
                    table[(name, s.language)] = table.get((name, s.language), 0) + 1
                if wi in found and names and listing:
                    cases.append("%s %-12r found, changed by %s" % (s.name, w["text"], ", ".join(sorted(names))))
            matched_blocks = set(pairs.values())
            for bi, blk in enumerate(blocks):
                if bi in matched_blocks:
                    continue
                group = block_group(trace, blk)
                if group is None:
                    continue
                names = changes_of(trace, range(group["first"], group["first"] + group["count"]), group)
                for name in names:
                    false_by[(name, s.language)] = false_by.get((name, s.language), 0) + 1
        for wi, w in enumerate(words):
            if wi in found:
                continue
            cause, detail = lost_cause(trace, truth, w, words, iou)
            key = (cause, s.language)
            counts[key] = counts.get(key, 0) + 1
            mine = word_cells(trace, w)
            t = (kinds(cells, mine, "labelKind"), kinds(cells, mine, "recognizerKind"), kinds(cells, mine, "kind"))
            for stage, letters in zip(("labelling", "recognizer pass", "regrouping"), t):
                row = trail.setdefault(stage, {})
                for ch in letters:
                    row[ch] = row.get(ch, 0) + 1
            changed = changes_of(trace, mine)
            cases.append("%s %-12r %-42s %-24s label %s, recognizer %s, final %s%s%s" % (
                s.name, w["text"], cause, detail, t[0] or "-", t[1] or "-", t[2] or "-",
                " (found as part of a run)" if wi in merged else "",
                (", changed by " + ", ".join(sorted(changed))) if changed else ""))
        matched_blocks = set(bi for bi, _ in s.strict)
        for bi, blk in enumerate(blocks):
            if bi in matched_blocks:
                continue
            why = block_cause(trace, truth, blk, iou)
            key = (why, s.language)
            block_counts[key] = block_counts.get(key, 0) + 1
            cases.append("%s block %s: %s" % (s.name, " ".join(str(v) for v in blk), why))

    langs = sorted(set(s.language for s, _, _, _ in items), key=lambda l: ("zh", "ja", "ko").index(l) if l in ("zh", "ja", "ko") else 9)
    out = ["Missed words by the stage that loses them (one block per word):"]
    out.append("%-44s " % "cause" + " ".join("%6s" % l for l in langs) + " %6s" % "all")
    for cause in CAUSES:
        row = [counts.get((cause, l), 0) for l in langs]
        if sum(row):
            out.append("%-44s " % cause + " ".join("%6d" % v for v in row) + " %6d" % sum(row))
    out.append("")
    out.append("Kinds of the missed words' cells after each stage:")
    out.append("  %-16s %7s %7s %7s %7s" % ("stage", "Full", "Latin", "Unsure", "Single"))
    for stage in ("labelling", "recognizer pass", "regrouping"):
        row = trail.get(stage, {})
        out.append("  %-16s %7d %7d %7d %7d" % (stage, row.get("F", 0), row.get("L", 0), row.get("U", 0), row.get("S", 0)))
    out.append("")
    out.append("Blocks that match no single word:")
    whys = sorted(set(k[0] for k in block_counts))
    out.append("%-44s " % "content" + " ".join("%6s" % l for l in langs) + " %6s" % "all")
    for why in whys:
        row = [block_counts.get((why, l), 0) for l in langs]
        out.append("%-44s " % why + " ".join("%6d" % v for v in row) + " %6d" % sum(row))
    if refined:
        out.append("")
        out.append("Refined mode: words and unmatched blocks that each refinement changed (a word")
        out.append("counts under every refinement that changed one of its cells or the group of its block):")
        out.append("%-20s " % "refinement" + " ".join("%6s" % l for l in langs) + " %6s %6s %6s" % ("found", "missed", "false"))
        names = sorted(set(k[0] for k in list(found_by) + list(missed_by) + list(false_by)),
                       key=lambda n: REFINEMENT_ORDER.index(n) if n in REFINEMENT_ORDER else 99)
        for name in names:
            row = [found_by.get((name, l), 0) for l in langs]
            out.append("%-20s " % name + " ".join("%6d" % v for v in row) + " %6d %6d %6d" % (
                sum(row), sum(missed_by.get((name, l), 0) for l in langs), sum(false_by.get((name, l), 0) for l in langs)))
        out.append("(the language columns count found words)")
    if untraced:
        out.append("(%d pages without a trace are left out)" % untraced)
    if listing:
        out.append("")
        out.append("Cases:")
        out.extend(cases)
    return "\n".join(out)
