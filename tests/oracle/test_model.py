#!/usr/bin/python3
"""test_model.py - the reference model on small worked cases whose answers
are known by hand, so that an agreement of engine and model is not an
agreement on a shared mistake.

    RunsAndExtraction   run finding, run widths, line boxes, piece removal
    PageStatsCases      selection bounds, single-precision aspect bounds
    ShapeCases          grid columns and the four stroke layouts
    LabelCases          size rules at mh = 10, 20 and 100, correction
    GroupingCases       join threshold, regrouping bounds, acceptance, output
    RecognizerCases     the recognizer pass's rules with scripted answers
"""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import model  # noqa: E402
from model import FULL, LATIN, UNSURE, SINGLE, f32  # noqa: E402


def page_from_ink(width, height, ink):
    page = model.Page(0, 0, b'')
    page.width, page.height = width, height
    page.rows = [0] * height
    for x, y in ink:
        page.rows[y] |= 1 << x
    return page


def box_ink(x0, y0, x1, y1):
    return [(x, y) for x in range(x0, x1) for y in range(y0, y1)]


def cell(left=0, width=10, height=10, top=0, line_top=0, line_height=20, line=0, ordinal=1, runs=5,
         pieces=1, kind=0):
    c = model.Cell()
    c.left, c.width, c.height, c.top = left, width, height, top
    c.lineTop, c.lineHeight, c.lineIndex = line_top, line_height, line
    c.runOrdinal, c.lineRunCount, c.pieceCount = ordinal, runs, pieces
    c.bitmapOffset, c.lineCount = 0, 1
    c.kind = c.firstKind = kind
    c.sourceLeft, c.sourceTop = left, top
    return c


def stats(mw, mh, hs=0.0, gl=1.0, gm=2.0, gf=1.0):
    return {'meanAspect': 1.0, 'aspectStd': 0.0, 'meanWidth': f32(mw), 'widthStd': 0.0,
            'meanHeight': f32(mh), 'heightStd': f32(hs), 'gapLatin': gl, 'gapMixed': gm, 'gapFull': gf}


class RunsAndExtraction(unittest.TestCase):
    def test_runs(self):
        self.assertEqual(model.value_runs([0, 2, 3, 0, 1, 0]), [(1, 3), (4, 5)])
        self.assertEqual(model.value_runs([5, 0]), [(0, 1)])
        self.assertEqual(model.value_runs([0, 0, 0]), [])
        self.assertEqual(model.bit_runs(0b1110110), [(1, 3), (4, 7)])

    def test_run_widths_and_line_rows(self):
        # stretches of 2 and 3 columns, one blank column apart; ink in row
        # bottom counts for the projection but a line under 10 rows high
        # examines rows top..bottom-1 only.
        ink = box_ink(0, 2, 2, 6) + box_ink(3, 2, 6, 6) + box_ink(10, 6, 14, 7)
        page = page_from_ink(20, 10, ink)
        blk = model.Block(0, 20, 0, [(2, 6)])
        cells, used = model.extract_cells(page, [blk])
        self.assertEqual([(c.left, c.width, c.top, c.height, c.runOrdinal, c.lineRunCount) for c in cells],
                         [(3, 3, 2, 4, 0, 2)])
        self.assertEqual(used, 4)

    def test_flat_and_inverted_lines_give_no_cell(self):
        page = page_from_ink(20, 10, box_ink(2, 2, 8, 8))
        self.assertIsNone(model.extract_cells(page, [model.Block(0, 20, 0, [(4, 4), (7, 3)])]))

    def test_extension_and_piece_removal(self):
        # H = 40: at most 4 rows of extension, H/8 = 5, H/5 = 8.
        glyph = box_ink(5, 16, 15, 50)                     # rows 16..49 of a line 10..50
        page = page_from_ink(30, 70, glyph + box_ink(5, 11, 8, 13))   # 2 rows, 6 pixels: removed
        cells, _ = model.extract_cells(page, [model.Block(0, 30, 0, [(10, 50)])])
        self.assertEqual((cells[0].top, cells[0].height, cells[0].pieceCount), (16, 34, 1))
        page = page_from_ink(30, 70, glyph + [(6, y) for y in range(11, 14)] + [(6, y) for y in range(6, 11)])
        cells, _ = model.extract_cells(page, [model.Block(0, 30, 0, [(10, 50)])])
        self.assertEqual((cells[0].top, cells[0].height), (16, 34))   # 8 rows reaching above row 10: removed
        page = page_from_ink(30, 70, glyph + [(6, y) for y in range(10, 15)] + [(7, y) for y in range(10, 15)])
        cells, _ = model.extract_cells(page, [model.Block(0, 30, 0, [(10, 50)])])
        self.assertEqual((cells[0].top, cells[0].height), (10, 40))   # 10 pixels inside the line: kept
        # 17 row pieces: the first 15 light ones go, pieces 16 and 17 stay.
        ink = [(x, y) for x in range(3, 6) for y in range(0, 68, 4)]
        page = page_from_ink(10, 80, ink)
        cells, _ = model.extract_cells(page, [model.Block(0, 10, 0, [(0, 70)])])
        self.assertEqual((cells[0].top, cells[0].height, cells[0].pieceCount), (60, 5, 2))


class PageStatsCases(unittest.TestCase):
    def run_stats(self, cells):
        st = {k: 0.0 for k in model.STAT_KEYS}
        return model.compute_page_stats(cells, st), st

    def test_first_pass_only(self):
        result, st = self.run_stats([cell(width=3, height=4, line_height=4)])
        self.assertEqual(result, 0)
        self.assertEqual((st['meanAspect'], st['meanWidth'], st['meanHeight']), (f32(0.8), 3.0, 4.0))
        self.assertEqual((st['aspectStd'], st['widthStd'], st['heightStd']), (0.0, 0.0, 0.0))

    def test_bounds(self):
        self.assertEqual(self.run_stats([cell(width=9, height=9, line_height=10)])[0], 1)
        self.assertEqual(self.run_stats([cell(width=7, height=7, line_height=10)])[1]['meanWidth'], 0.0)
        self.assertEqual(self.run_stats([cell(width=12, height=12, line_height=10)])[1]['meanWidth'], 0.0)
        # (w + 1) / (h + 1) = 6/5 fails the upper aspect bound, 4/5 passes the lower one
        self.assertEqual(self.run_stats([cell(width=11, height=9, line_height=10)])[1]['meanWidth'], 0.0)
        self.assertEqual(self.run_stats([cell(width=7, height=9, line_height=9)])[1]['meanWidth'], 7.0)


class ShapeCases(unittest.TestCase):
    def shape(self, ink, width=61, height=30):
        page = page_from_ink(width, height, ink)
        tester = model.ShapeTester(page)
        tester.classify(cell(width=width, height=height))
        return tester

    def test_columns(self):
        for w, h, cols in ((30, 30, 29), (36, 30, 35), (61, 30, 60), (300, 30, 254)):
            tester = model.ShapeTester(page_from_ink(w, h, []))
            tester.setimage(cell(width=w, height=h))
            self.assertEqual(tester.columns, cols)

    def test_layouts(self):
        body = lambda y0, y1: [(x, y) for x in range(61) if x % 4 == 1 for y in range(y0, y1)]
        stems = lambda xs, y0, y1: [(x, y) for x in xs for y in range(y0, y1)]
        t = self.shape(body(1, 30))
        self.assertEqual((t.shape_class, t.bands, t.raw_bands), (model.SOLID, (0, 32, 0), (2, 28, 2)))
        t = self.shape(body(15, 30) + stems((5, 6, 20, 21), 1, 30))
        self.assertEqual((t.shape_class, t.bands, t.top_threshold, t.bottom_threshold),
                         (model.SPARSE_TOP, (14, 18, 0), 29, 25))
        t = self.shape(body(1, 16) + stems((30, 31), 1, 30))
        self.assertEqual((t.shape_class, t.bands), (model.SPARSE_BOTTOM, (0, 17, 15)))
        t = self.shape(body(10, 21) + stems((5, 6), 1, 21) + stems((40, 41), 10, 30))
        self.assertEqual((t.shape_class, t.bands), (model.SPARSE_BOTH, (10, 12, 10)))
        t = self.shape(box_ink(0, 0, 61, 30))
        self.assertEqual(t.shape_class, model.SOLID)

    def test_decisions(self):
        self.assertEqual(model.decide_shape(6, 15, 11), (model.SPARSE_BOTTOM, (0, 21, 11)))
        self.assertEqual(model.decide_shape(8, 20, 4), (model.SPARSE_TOP, (8, 24, 0)))
        self.assertEqual(model.decide_shape(32, -31, 31), (model.SPARSE_BOTH, (32, -31, 31)))


class LabelCases(unittest.TestCase):
    def label(self, cells, st):
        page = page_from_ink(1, 1, [])
        model.label_cells(cells, st, 1 << 30, model.ShapeTester(page))
        return [c.firstKind for c in cells]

    def middle(self, mw, mh, target, hs=0.0):
        cells = [cell(left=0, width=10, height=mh), target, cell(left=target.left + target.width + 40, height=mh)]
        return self.label(cells, stats(mw, mh, hs))[1]

    def test_mean_10(self):
        self.assertEqual(self.middle(10, 10, cell(left=30, width=10, height=10)), FULL)
        self.assertEqual(self.middle(10, 10, cell(left=30, width=12, height=10)), FULL)
        self.assertEqual(self.middle(10, 10, cell(left=30, width=9, height=4, ordinal=0)), FULL)
        self.assertEqual(self.middle(10, 10, cell(left=30, width=5, height=4, ordinal=0)), SINGLE)
        self.assertEqual(self.middle(10, 10, cell(left=30, width=40, height=2, pieces=3)), FULL)
        first = [cell(width=20, height=4), cell(left=30, height=10), cell(left=50, width=20, height=4)]
        self.assertEqual(self.label(first, stats(10, 10))[0::2], [UNSURE, UNSURE])

    def test_mean_100(self):
        for h, kind in ((91, UNSURE), (109, FULL), (92, FULL), (90, LATIN)):
            self.assertEqual(self.middle(100, 100, cell(left=200, width=h, height=h, line_height=100)), kind, h)

    def test_line_centre(self):
        # mh = mw = 20, line 0..20 (centre row 10), a cell 9 high and 8 wide far from both neighbours
        self.assertEqual(self.middle(20, 20, cell(left=30, width=8, height=9, top=11)), SINGLE)
        self.assertEqual(self.middle(20, 20, cell(left=30, width=8, height=9, top=1)), LATIN)
        near = [cell(left=0, width=10, height=20), cell(left=12, width=8, height=9, top=11),
                cell(left=60, height=20)]
        self.assertEqual(self.label(near, stats(20, 20))[1], LATIN)

    def test_correction(self):
        def line(kinds, gaps):
            cells, x = [], 0
            for k, g in zip(kinds, gaps + [0]):
                cells.append(cell(left=x, width=10, kind=k))
                x += 10 + g
            return cells
        for gaps, expect in (([2, 3], LATIN), ([2, 4], FULL)):
            cells = line([LATIN, FULL, LATIN], gaps)
            model.correct_kinds(cells, f32(2), f32(6), f32(1))
            self.assertEqual(cells[1].kind, expect)
        cells = line([LATIN, FULL, LATIN, FULL, LATIN], [2, 2, 2, 2])
        model.correct_kinds(cells, f32(2), f32(6), f32(1))
        self.assertEqual([c.kind for c in cells], [LATIN] * 5)


class GroupingCases(unittest.TestCase):
    def test_join_threshold(self):
        cells = [cell(left=0, width=10, kind=FULL), cell(left=11, width=10, kind=FULL),
                 cell(left=23, width=10, kind=FULL), cell(left=40, width=5, kind=SINGLE)]
        groups = model.group_cells(cells, 1)
        self.assertEqual(groups, [[0, 2, -1, -1, 22, 11], [2, 1, 22, -1, 34, 11], [3, 1, 39, -1, 46, 11]])

    def test_full_group_bound(self):
        # mw = 20: upper 23, lower 17; a cell that would make a Full group 23 wide opens a group
        st = stats(20, 20)
        for width, count in ((22, 1), (23, 2)):
            cells = [cell(left=0, width=18, height=20, kind=FULL),
                     cell(left=20, width=width - 20, height=20, kind=UNSURE)]
            self.assertEqual(len(model.regroup_cells(cells, st)), count, width)

    def test_three_unsure_become_latin(self):
        st = stats(20, 20, gl=f32(3), gm=f32(4))
        cells = [cell(left=x, width=9, height=10, kind=UNSURE) for x in (0, 11, 22)]
        groups = model.regroup_cells(cells, st)
        self.assertEqual((len(groups), [c.kind for c in cells]), (1, [LATIN] * 3))

    def test_acceptance_and_output(self):
        st = stats(20, 20)
        # widthLimit 30, heights strictly between 12 and 18
        cells = [cell(left=x, width=31, height=15, kind=LATIN) for x in (0, 40, 80)]
        groups = [[i, 1, c.left, 0, c.left + 31, 15] for i, c in enumerate(cells)]
        self.assertTrue(model.accept_blocks(groups, cells, st))
        groups[2][4] = groups[2][2] + 30
        self.assertFalse(model.accept_blocks(groups, cells, st))
        out = model.select_blocks([[0, 1, 0, 0, 24, 10], [1, 1, 30, 0, 55, 10]], st)
        self.assertEqual(out, [(30, 0, 55, 10)])


class Scripted:
    """A recognizer that answers (code, score) per cell, (0, 0) for any
    other cell, and records every call."""

    def __init__(self, answers=None):
        self.answers = answers or {}
        self.calls = []

    def recognize(self, c, candidates):
        self.calls.append((c, tuple(candidates)))
        return self.answers.get(id(c), (0, 0.0))


def line_of(*specs):
    """Cells of one line from (kind, left, width, height) tuples."""
    return [cell(left=l, width=w, height=h, kind=k) for k, l, w, h in specs]


def groups_of(cells, *sizes):
    """Initial groups of consecutive cells, counts given, one-pixel margins."""
    out, first = [], 0
    for n in sizes:
        part = cells[first:first + n]
        out.append([first, n, part[0].left - 1, -1, part[-1].left + part[-1].width + 1, 21])
        first += n
    return out


class RecognizerCases(unittest.TestCase):
    """The recognizer pass at mw = mh = 20."""
    st = stats(20, 20)

    def run_pass(self, cells, groups, answers):
        rec = Scripted({id(cells[i]): a for i, a in answers.items()})
        model.relabel_with_recognizer(cells, groups, self.st, rec)
        return [model.KIND_NAMES[c.kind][0] for c in cells], len(rec.calls)

    def test_width_classes(self):
        # one Latin cell 8 wide: a group of 10, not above half a glyph; a
        # Latin pair 10 + 1 + 11: a group of exactly 24; neither is looked at
        for specs in (((LATIN, 30, 8, 10),), ((LATIN, 30, 10, 10), (LATIN, 41, 11, 10))):
            cells = line_of((FULL, 0, 20, 20), *specs, (FULL, 60, 20, 20))
            groups = groups_of(cells, 1, len(specs), 1)
            self.assertEqual(self.run_pass(cells, groups, {1: (120, 0.5), 2: (120, 0.5)})[1], 0)
            self.assertTrue(all(c.kind == c.firstKind for c in cells))

    def test_two_cells_with_a_full_one(self):
        for kinds, want in (((FULL, UNSURE), 'FF'), ((SINGLE, FULL), 'FF'), ((FULL, FULL), 'FF'),
                            ((UNSURE, UNSURE), 'UU')):
            cells = line_of((FULL, 0, 20, 20), (kinds[0], 28, 8, 20), (kinds[1], 37, 8, 20), (FULL, 53, 20, 20))
            kinds_out, calls = self.run_pass(cells, groups_of(cells, 1, 2, 1), {})
            self.assertEqual((''.join(kinds_out[1:3]), calls), (want, 0), kinds)

    def test_latin_pair(self):
        # previous cell 8 (or 5) columns before, next 8 (or 5) after
        for before, after, answers, want in (
                (8, 8, ((120, 0.95), (121, 0.5)), 'LL'),
                (8, 8, ((120, 0.92), (121, 0.91)), 'UU'),
                (8, 8, ((120, f32(0.93)), (121, 0.5)), 'LL'),
                (8, 8, ((120, model.f32_next(f32(0.93), False)), (121, 0.5)), 'UU'),
                (8, 8, ((66, 0.95), (121, 0.95)), 'UU'),
                (8, 8, ((120, 0.95), (69, 0.95)), 'UU'),
                (5, 8, ((120, 0.95), (121, 0.95)), 'UU'),
                (6, 8, ((120, 0.95), (121, 0.95)), 'LL'),
                (8, 5, ((120, 0.95), (121, 0.95)), 'UU'),
                (8, 8, ((120, float('nan')), (121, 0.95)), 'LL'),
                (8, 8, ((120, float('nan')), (121, float('nan'))), 'UU')):
            p1 = 20 + before
            cells = line_of((FULL, 0, 20, 20), (LATIN, p1, 8, 10), (LATIN, p1 + 9, 8, 10),
                            (FULL, p1 + 17 + after, 20, 20))
            kinds, calls = self.run_pass(cells, groups_of(cells, 1, 2, 1), {1: answers[0], 2: answers[1]})
            self.assertEqual((''.join(kinds), calls), ('F%sF' % want, 2), (before, after, answers))

    def test_latin_pair_at_the_ends(self):
        # the first group is judged on the scores alone, though the next cell is 2 away
        cells = line_of((LATIN, 0, 8, 10), (LATIN, 9, 8, 10), (FULL, 19, 20, 20), (FULL, 49, 20, 20))
        self.assertEqual(self.run_pass(cells, groups_of(cells, 2, 1, 1), {0: (120, 0.95)})[0], list('LLFF'))
        # the last group too, though the cell before is 2 away
        cells = line_of((FULL, 0, 20, 20), (LATIN, 22, 8, 10), (LATIN, 31, 8, 10))
        self.assertEqual(self.run_pass(cells, groups_of(cells, 1, 2), {1: (120, 0.95)})[0], list('FLL'))

    def test_one_latin_cell(self):
        for answer, want in (((120, 0.95), 'L'), ((97, 0.95), 'U'), ((103, 0.95), 'U'), ((68, 0.95), 'U'),
                             ((120, 0.5), 'U'), ((120, f32(0.92)), 'L'),
                             ((120, model.f32_next(f32(0.92), False)), 'U'), ((120, float('nan')), 'U')):
            cells = line_of((FULL, 0, 20, 20), (LATIN, 23, 14, 10), (FULL, 40, 20, 20))
            kinds, calls = self.run_pass(cells, groups_of(cells, 1, 1, 1), {1: answer})
            self.assertEqual((kinds[1], calls), (want, 1), answer)

    def test_one_latin_cell_squeezed(self):
        for prev, gap_before, nxt, gap_after, answer, want, calls_ in (
                (FULL, 2, FULL, 8, (120, 0.95), 'U', 1),
                (FULL, 2, FULL, 8, (120, 0.5), 'F', 1),
                (FULL, 2, FULL, 8, (120, float('nan')), 'F', 1),
                (FULL, 2, FULL, 8, (120, f32(0.92)), 'U', 1),
                (LATIN, 8, FULL, 1, (120, 0.95), 'U', 1),
                (LATIN, 8, FULL, 1, (120, 0.5), 'F', 1),
                (LATIN, 2, LATIN, 1, (120, 0.5), 'L', 0),
                (LATIN, 2, FULL, 8, (120, 0.5), 'L', 0)):
            # neighbours 7 wide: their own groups are too narrow to be looked at
            left = 27 + gap_before
            cells = line_of((FULL, 0, 20, 20), (prev, 20, 7, 10), (LATIN, left, 14, 10),
                            (nxt, left + 14 + gap_after, 7, 10), (FULL, left + 60, 20, 20))
            kinds, calls = self.run_pass(cells, groups_of(cells, 1, 1, 1, 1, 1), {2: answer})
            self.assertEqual((kinds[2], calls), (want, calls_), (prev, gap_before, nxt, gap_after, answer))

    def test_wide_group_latin_cells(self):
        for width, height, answer, want, calls_ in (
                (20, 15, (79, 0.99), 'U', 1), (20, 15, (120, 0.99), 'L', 1),
                (20, 15, (120, f32(0.93)), 'L', 1), (20, 15, (120, float('nan')), 'U', 1),
                (10, 15, (120, 0.99), 'U', 0), (24, 15, (120, 0.5), 'L', 0), (16, 15, (120, 0.5), 'L', 0)):
            cells = line_of((FULL, 0, 20, 20), (LATIN, 20, width, height), (UNSURE, 20 + width, 5, 20))
            kinds, calls = self.run_pass(cells, groups_of(cells, 3), {1: answer})
            self.assertEqual((kinds[1], calls), (want, calls_), (width, height, answer))
        # 10 high (not above 12) between two Full cells
        cells = line_of((FULL, 0, 20, 20), (LATIN, 20, 8, 10), (FULL, 28, 20, 20))
        self.assertEqual(self.run_pass(cells, groups_of(cells, 3), {})[0], list('FFF'))
        # a uniform wide group is left alone
        cells = line_of((LATIN, 0, 20, 15), (LATIN, 20, 8, 15))
        self.assertEqual(self.run_pass(cells, groups_of(cells, 2), {0: (79, 0.99)}), (list('LL'), 0))

    def test_wide_group_narrow_full_read_as_q(self):
        # third cell, after a Latin cell: Latin; its neighbours take back their first kinds
        cells = line_of((FULL, 0, 20, 20), (LATIN, 20, 10, 15), (FULL, 30, 10, 20), (FULL, 40, 20, 20))
        cells[1].firstKind, cells[3].firstKind = UNSURE, SINGLE
        rec = Scripted({id(cells[2]): (81, 0.95)})
        model.relabel_with_recognizer(cells, groups_of(cells, 4), self.st, rec)
        self.assertEqual([c.kind for c in cells], [FULL, UNSURE, LATIN, SINGLE])
        self.assertEqual(rec.calls[-1], (cells[2], (-1, 81, 0)))
        for answer in ((81, f32(0.9)), (79, 0.95), (81, float('nan'))):
            cells = line_of((FULL, 0, 20, 20), (LATIN, 20, 10, 15), (FULL, 30, 10, 20), (FULL, 40, 20, 20))
            self.assertEqual(self.run_pass(cells, groups_of(cells, 4), {2: answer})[0][2], 'F', answer)
        # the group's second cell, after a Latin first cell and before a Full one: not examined
        cells = line_of((LATIN, 0, 10, 10), (FULL, 10, 10, 20), (FULL, 20, 20, 20))
        self.assertEqual(self.run_pass(cells, groups_of(cells, 3), {1: (81, 0.95)}), (list('LFF'), 0))

    def test_wide_group_at_the_table_ends(self):
        # the last cell of the table, examined on its left: no cell after it is restored
        cells = line_of((FULL, 0, 20, 20), (UNSURE, 20, 10, 20), (FULL, 30, 10, 20))
        cells[1].firstKind = LATIN
        self.assertEqual(self.run_pass(cells, groups_of(cells, 3), {2: (81, 0.95)})[0], list('FLL'))
        # a low Latin first cell has no Full cell before it
        cells = line_of((LATIN, 0, 8, 10), (FULL, 8, 20, 20))
        self.assertEqual(self.run_pass(cells, groups_of(cells, 2), {})[0], list('LF'))

    def test_no_library(self):
        cells = line_of((FULL, 0, 20, 20), (UNSURE, 22, 8, 20), (FULL, 40, 20, 20))
        model.relabel_with_recognizer(cells, groups_of(cells, 1, 1, 1), self.st, None)
        self.assertEqual([c.kind for c in cells], [FULL, UNSURE, FULL])

    def test_hash_recognizer_reading(self):
        # an index outside 0..101 reads as no match; padding bits do not count
        scores, indices, codes, result = model.hash_char_distance(9, 2, b'\x80\x00\x80\x00', (0, 0))
        self.assertEqual((len(scores), len(indices), len(codes)), (102, 102, 5))
        self.assertEqual(model.hash_char_distance(9, 2, b'\x80\x7f\x80\x7f', (0, 0))[2], codes)
        self.assertIn(codes[0], model.HASH_OPEN_CODES)
        for seed in range(200):
            bitmap = bytes([seed % 256, (seed * 7) % 256])
            _, _, codes, _ = model.hash_char_distance(8 + seed % 3, 1, bitmap, (-1, 81, 0))
            self.assertIn(codes[0], (0, 81))

if __name__ == '__main__':
    unittest.main()
