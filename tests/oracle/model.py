#!/usr/bin/python3
"""model.py - a second, independent implementation of the Latin-block finder.

    read_pbm, read_layout       the tool's two input files
    Page                        the page as one integer per row (bit x = column x)
    extract_cells               line boxes, column runs, cells and their store sizes
    compute_page_stats          means and spreads of the page's ordinary glyph
    ShapeTester                 30-row glyph grid and the stroke-zone shape test
    label_cells                 size-based kinds, gap means and the correction pass
    group_cells                 initial grouping by the join threshold
    relabel_with_recognizer     the recognizer pass over the initial groups
    hash_char_distance          the hash recognizer's answers
    regroup_cells               regrouping by kinds, final Latin pass
    accept_blocks, select_blocks  page acceptance and output rectangles
    run_model                   the whole pipeline, as the trace the tool writes

Written in plain Python (standard library only) so that it shares no code with
the C++ engine: the comparison script runs both on the same page and layout and
reports where their traces part. The recognizer pass is modelled with the
test recognizer of hash_recognizer.c, whose answers are a hash of the glyph it
is given (hash_char_distance mirrors it); without a recognizer the recognizer
kind of a cell is its label kind.

Numbers follow the engine's rules: kept values are single precision (f32()),
products, quotients and sums are formed in double precision (Python floats)
and rounded to single precision only where a value is stored or accumulated as
such. Cell fields are stored at their record widths (u8, u16, i16, i32), and
every later stage reads the stored values.
"""
import json
import math
from fractions import Fraction
import re
import struct
import sys

FULL, LATIN, UNSURE, SINGLE = 1, 2, 3, 4
KIND_NAMES = {FULL: "Full", LATIN: "Latin", UNSURE: "Unsure", SINGLE: "Single"}
SPARSE_BOTH, SPARSE_TOP, SPARSE_BOTTOM, SOLID = 0, 1, 2, 3
MAX_RUNS = 5000

# Branches taken, by name: the comparison script reports which rules its
# inputs reached, so that a suite that agrees is known to have reached them.
COVER = {}


def hit(name):
    COVER[name] = COVER.get(name, 0) + 1


def f32(x):
    """x rounded to single precision (infinities and NaN pass through)."""
    try:
        return struct.unpack('<f', struct.pack('<f', x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def f32_next(x, up):
    """The single-precision neighbour of the single-precision value x."""
    bits = struct.unpack('<i', struct.pack('<f', x))[0]
    if x == 0:
        bits = 1 if up else -0x7FFFFFFF
    elif (x > 0) == up:
        bits += 1
    else:
        bits -= 1
    return struct.unpack('<f', struct.pack('<i', bits))[0]


def f32_exact(q):
    """The exact rational q rounded once to single precision (nearest, ties
    to the even neighbour)."""
    guess = f32(float(q))
    best = guess
    for cand in (f32_next(guess, True), f32_next(guess, False)):
        if math.isinf(cand):
            continue
        a, b = abs(Fraction(cand) - q), abs(Fraction(best) - q)
        if a < b or (a == b and struct.unpack('<i', struct.pack('<f', cand))[0] % 2 == 0):
            best = cand
    return best


def cdiv(a, b):
    """a / b in double precision with C's result for a zero divisor."""
    if b == 0:
        if a == 0 or a != a:
            return math.nan
        return math.copysign(math.inf, a) * math.copysign(1.0, b)
    return a / b


def tdiv(a, b):
    """Integer division truncating toward zero."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def trunc_int(x):
    """A double converted to an integer, truncating toward zero."""
    return int(x)


def u8(x):
    return x & 0xFF


def u16(x):
    return x & 0xFFFF


def i16(x):
    return ((x + 0x8000) & 0xFFFF) - 0x8000


def i32(x):
    return ((x + 0x80000000) & 0xFFFFFFFF) - 0x80000000


F1_15 = f32(1.15)
F0_85 = f32(0.85)
F1_2 = f32(1.2)
F0_2 = f32(0.2)
F0_6 = f32(0.6)
F0_9 = f32(0.9)
F0_1 = f32(0.1)
S30 = f32(1.0 / 30.0)

# Bits of a byte in reverse order: the page's leftmost pixel is the byte's top
# bit, the model's column x is bit x of the row integer.
_REVERSE = bytes(int('{:08b}'.format(b)[::-1], 2) for b in range(256))
_ONES = re.compile('1+')


def bit_runs(value):
    """Runs of set bits of a non-negative integer, as (start, end) bit positions."""
    if value == 0:
        return []
    s = bin(value)[:1:-1]  # least significant bit first
    return [m.span() for m in _ONES.finditer(s)]


def value_runs(values):
    """Runs of non-zero entries of a list, as (start, end) indices."""
    runs = []
    start = -1
    for i, v in enumerate(values):
        if v:
            if start < 0:
                start = i
        elif start >= 0:
            runs.append((start, i))
            start = -1
    if start >= 0:
        runs.append((start, len(values)))
    return runs


# ---------------------------------------------------------------- input files

def read_pbm(path):
    """A binary PBM (P4): (width, height, row bytes)."""
    with open(path, 'rb') as f:
        data = f.read()
    pos = 0
    tokens = []
    while len(tokens) < 3:
        while pos < len(data) and data[pos:pos + 1].isspace():
            pos += 1
        if pos < len(data) and data[pos:pos + 1] == b'#':
            while pos < len(data) and data[pos:pos + 1] not in (b'\n', b'\r'):
                pos += 1
            continue
        start = pos
        while pos < len(data) and not data[pos:pos + 1].isspace() and data[pos:pos + 1] != b'#':
            pos += 1
        if start == pos:
            raise ValueError(path + ': truncated PBM header')
        tokens.append(data[start:pos])
    if tokens[0] != b'P4':
        raise ValueError(path + ': not a binary PBM')
    width, height = int(tokens[1]), int(tokens[2])
    pos += 1  # the single white-space byte after the height
    return width, height, data[pos:]


class Block:
    def __init__(self, left, right, skip, lines):
        self.left, self.right, self.skip, self.lines = left, right, skip, lines


def read_layout(path):
    """The tool's layout JSON: a list of Block with (top, bottom) lines."""
    with open(path) as f:
        doc = json.load(f)
    blocks = []
    for b in doc.get('blocks', []):
        lines = [(int(l['top']), int(l['bottom'])) for l in b.get('lines', [])]
        blocks.append(Block(int(b['left']), int(b['right']), int(b.get('skip', 0)), lines))
    return blocks


# ---------------------------------------------------------------- page access

class Page:
    """The page as one integer per row, bit x holding column x; ink is 1.

    Everything outside the page reads as background, at negative coordinates
    too; bits of a row's last byte beyond the width are dropped here.
    """

    def __init__(self, width, height, data):
        self.width, self.height = width, height
        self.rows = []
        if width <= 0 or height <= 0:
            return
        stride = (width + 7) // 8
        mask = (1 << width) - 1
        for y in range(height):
            chunk = data[y * stride:(y + 1) * stride].translate(_REVERSE)
            self.rows.append(int.from_bytes(chunk, 'little') & mask)

    def row(self, y):
        if y < 0 or y >= self.height:
            return 0
        return self.rows[y]

    def pixel(self, x, y):
        if x < 0 or x >= self.width or y < 0 or y >= self.height:
            return 0
        return (self.rows[y] >> x) & 1


# ---------------------------------------------------------------- extraction

class Cell:
    __slots__ = ('lineTop', 'lineHeight', 'lineCount', 'lineIndex', 'lineRunCount', 'runOrdinal',
                 'kind', 'pieceCount', 'firstKind', 'top', 'left', 'height', 'width',
                 'bitmapOffset', 'labelKind', 'recognizerKind', 'sourceLeft', 'sourceTop')

    def right(self):
        return self.left + self.width

    def bottom(self):
        return self.top + self.height


def extract_cells(page, blocks):
    """Line boxes, column runs and cells. Returns (cells, used) or None when no
    cell is built (the engine then gives no result and an empty trace). A page
    wider or taller than 65535 pixels gives none, unread, like an empty one:
    cell positions are 16-bit."""
    width, height = page.width, page.height
    if width <= 0 or height <= 0 or width > 65535 or height > 65535:
        return None
    boxes = []
    for b in blocks:
        if b.skip != 0:
            continue
        for top, bottom in b.lines:
            boxes.append((b.left, top, b.right, bottom))
    runs = []  # (box index, start, end, ordinal)
    line_runs = [0] * len(boxes)
    for bi, (left, top, right, bottom) in enumerate(boxes):
        if len(runs) >= MAX_RUNS:
            break
        count = 0
        # The projection: a column counts when any row top..bottom holds ink in it.
        y0, y1 = max(top, 0), min(bottom, height - 1)
        x0, x1 = max(left, 0), min(right, width)
        if y0 <= y1 and x0 < x1:
            acc = 0
            rows = page.rows
            for y in range(y0, y1 + 1):
                acc |= rows[y]
            seg = (acc >> x0) & ((1 << (x1 - x0)) - 1)
            for s, e in bit_runs(seg):
                if e - s <= 2:
                    continue
                runs.append((bi, x0 + s, x0 + e, count))
                count += 1
                if len(runs) >= MAX_RUNS:
                    hit('extract.runLimitInLine')
                    break
        line_runs[bi] = count

    capacity = 2 * ((width + 7) // 8) * height
    cells = []
    used = 0
    skipped = 0
    for i, (bi, start, end, ordinal) in enumerate(runs):
        left, ltop, right, lbottom = boxes[bi]
        H = lbottom - ltop
        W = end - start
        h10, h8, h5 = tdiv(H, 10), tdiv(H, 8), tdiv(H, 5)
        mask = ((1 << W) - 1) << start

        def row_ink(y):
            return bin(page.row(y) & mask).count('1')

        j, y = 0, ltop
        while j < h10:
            if y <= 0 or row_ink(y) == 0:
                break
            j += 1
            y -= 1
        ext_top = ltop - j
        k, y = 0, lbottom
        while k < h10:
            if y >= height or row_ink(y) == 0:
                break
            k += 1
            y += 1
        ext_bottom = lbottom + k
        # Rows outside the page hold no ink: profile only the rows inside it.
        ya, yb = max(ext_top, 0), min(ext_bottom, height)
        profile = [row_ink(y) for y in range(ya, yb)]
        pieces = [(s + ya - ext_top, e + ya - ext_top, sum(profile[s:e])) for s, e in value_runs(profile)]
        n = len(pieces)
        piece_count = u8(n)
        removed = [False] * n
        for p in range(min(n, 15)):
            s, e, ink = pieces[p]
            L = e - s
            if L <= h8 and ink <= h5:
                removed[p] = True
            elif ink < h5 + 5 and (ext_top + s < ltop or ext_top + e > lbottom):
                removed[p] = True
            if removed[p]:
                piece_count = u8(piece_count - 1)
        if piece_count == 0:
            hit('build.skipped' if n < 256 else 'build.skippedPieceWrap')
            skipped += 1
            continue
        if j:
            hit('build.extendedUp')
        if k:
            hit('build.extendedDown')
        if any(removed):
            hit('build.pieceRemoved')
        if n > 255:
            hit('build.pieceCountWrap')
        kept = [pieces[p] for p in range(n) if not removed[p]]
        c = min(p[0] for p in kept)
        d = max(p[1] for p in kept)
        cell = Cell()
        # The bitmap is copied from the cell's own pixels: the run's start and
        # the first kept row, whatever their 16-bit record fields read.
        cell.sourceLeft, cell.sourceTop = start, ext_top + c
        cell.top = u16(ext_top + c)
        cell.height = i16(d - c)
        cell.left = u16(start)
        cell.width = i16(W)
        cell.lineTop = u16(ltop)
        cell.lineHeight = u16(H)
        cell.lineIndex = u8(bi)
        cell.lineRunCount = u8(line_runs[bi])
        cell.runOrdinal = u8(ordinal)
        cell.lineCount = u16(len(boxes))
        cell.pieceCount = piece_count
        cell.bitmapOffset = i32(used)
        cell.kind = cell.firstKind = cell.labelKind = cell.recognizerKind = 0
        size = cell.height * ((cell.width + 7) // 8) if cell.height > 0 and cell.width > 0 else 0
        used += size
        if used > capacity:
            hit('build.storeOverflow')
            if i <= 2:
                return None
            del cells[i - 2 - skipped:]
            return cells, i32(used)
        cells.append(cell)
    if used == 0:
        return None
    return cells, i32(used)


def cell_pixel(page, cell, x, y):
    """Pixel (x, y) of a cell's bitmap as laid out in the store: rows of
    (width + 7) / 8 bytes, padding bits clear."""
    w, h = cell.width, cell.height
    rb = (w + 7) // 8
    index = y * rb + x // 8
    yy, xx = index // rb, (index % rb) * 8 + x % 8
    if xx >= w or yy >= h or yy < 0:
        return 0
    return page.pixel(cell.sourceLeft + xx, cell.sourceTop + yy)


# ---------------------------------------------------------------- page statistics

def compute_page_stats(cells, stats):
    stats['meanAspect'] = stats['meanWidth'] = stats['meanHeight'] = 0.0
    n = len(cells)
    if n <= 0:
        return 0
    aspects = []
    sa = sw = sh = 0.0
    count = 0
    for c in cells:
        a = f32(cdiv(c.width + 1, c.height + 1))
        aspects.append(a)
        lh = c.lineHeight
        if a > 0.8 and a < 1.2 and c.width < 1.2 * lh and c.width > 0.7 * lh:
            sa = f32(sa + a)
            sw = f32(sw + c.width)
            sh = f32(sh + c.height)
            count += 1
    stats['meanAspect'], stats['meanWidth'], stats['meanHeight'] = sa, sw, sh
    if count == 0:
        hit('stats.noFirstPass')
        return 0
    A1 = f32(sa / count)
    W1 = f32(sw / count)
    H1 = f32(sh / count)
    stats['meanAspect'], stats['meanWidth'], stats['meanHeight'] = A1, W1, H1
    qa = qw = qh = 0.0
    ta = tw = th = 0.0
    k2 = 0
    for c, a in zip(cells, aspects):
        dA = f32(abs(a - A1))
        dW = f32(abs(c.width - W1))
        dH = f32(abs(c.height - H1))
        if (dA < F0_2 * A1 and a > 0.8 and a < 1.2 and c.width < 1.2 * H1 and c.width > 0.8 * H1
                and c.height > 0.85 * H1):
            qa = f32(qa + dA * dA)
            qw = f32(qw + dW * dW)
            qh = f32(qh + dH * dH)
            ta += a
            tw += c.width
            th += c.height
            k2 += 1
    stats['aspectStd'] = stats['widthStd'] = stats['heightStd'] = 0.0
    if k2 == 0:
        hit('stats.noSecondPass')
        return 0
    k = f32(k2)
    stats['meanAspect'] = f32(ta / k)
    stats['meanWidth'] = f32(f32(tw) / k)
    stats['meanHeight'] = f32(f32(th) / k)
    stats['aspectStd'] = f32(math.sqrt(qa / k))
    stats['widthStd'] = f32(math.sqrt(qw / k))
    stats['heightStd'] = f32(math.sqrt(qh / k))
    return 1


# ---------------------------------------------------------------- shape test

def decide_shape(top, middle, bottom):
    """The class of a glyph from its band sizes, with the bands as reported:
    a zone that does not count is merged into the middle."""
    if top > 0.4 * middle or top >= 8:
        if bottom > 0.4 * middle:
            return SPARSE_BOTH, (top, middle, bottom)
        return SPARSE_TOP, (top, middle + bottom, 0)
    if bottom > 0.27 * (middle + top):
        return SPARSE_BOTTOM, (0, middle + top, bottom)
    return SOLID, (0, 32, 0)


class ShapeTester:
    """The 30-row glyph grid of one cell and the stroke-zone test on it.
    Grid rows are kept as integers, bit i holding grid column i."""

    def __init__(self, page):
        self.page = page
        self.grid = [0] * 32
        self.columns = 0
        self.overflow = False
        self.shape_class = SOLID
        self.bands = (0, 32, 0)
        self.top_threshold = 0
        self.bottom_threshold = 0

    def setimage(self, cell):
        w, h = cell.width, cell.height
        scale = f32(h * S30)
        divisor = h * S30
        if divisor == 0:
            cols = 0
        else:
            cols = trunc_int(w / divisor)
        if cols > 254:
            hit('shape.overflow')
            cols = 254
            self.overflow = True
        self.columns = cols
        grid = [0] * 32
        if w >= 0 and h >= 0 and cols > 1:
            xs = [math.floor(i * scale) for i in range(cols)]
            page = self.page
            for j in range(1, 30):
                y = math.floor(j * scale)
                bits = 0
                simple = y < h
                if simple:
                    rowbits = page.row(cell.sourceTop + y) >> cell.sourceLeft
                for i in range(1, cols):
                    x = xs[i]
                    if simple and x < w:
                        if x >= 0 and (rowbits >> x) & 1:
                            bits |= 1 << i
                    elif x >= 0 and cell_pixel(page, cell, x, y):
                        bits |= 1 << i
                grid[j] = bits
        self.grid = grid
        return not self.overflow

    def test_shape(self):
        n = self.columns
        grid = self.grid
        transitions = 0
        for r in range(32):
            g = grid[r]
            transitions += bin(g & ~(g << 1)).count('1')
        if transitions < 64:
            hit('shape.sparseStrokes')
            self._set(SOLID, 0, 32, 0, (0, 32, 0))
            return
        # Column spans: a row is inside a column's span when the column has ink
        # at or above it and at or below it.
        prefix = [0] * 32
        acc = 0
        for r in range(32):
            acc |= grid[r]
            prefix[r] = acc
        suffix = [0] * 32
        acc = 0
        for r in range(31, -1, -1):
            acc |= grid[r]
            suffix[r] = acc
        keep = (1 << (n + 2)) - 1
        span = [prefix[r] & suffix[r] & keep for r in range(32)]
        windows = []
        for c in range(n):
            if c <= 1:
                lo, hi = 0, c + 2
            else:
                lo, hi = c - 2, min(c + 2, n)
            windows.append(((1 << (hi - lo + 1)) - 1) << lo)
        coverage = []
        for r in range(32):
            row = span[r]
            spread = 0
            if row:
                for wmask in windows:
                    if row & wmask:
                        spread |= wmask
            coverage.append(bin(spread & keep).count('1'))
        max_cov = max(coverage)
        avg_top = sum(coverage[0:24]) // 24
        avg_bottom = sum(coverage[8:32]) // 24
        plateau = sum(1 for v in coverage if v > max_cov - 10)
        if plateau < 10:
            hit('shape.noPlateau')
            self._set(SOLID, 0, 32, 0, (0, 32, 0))
            return
        T = [0] * 32
        for r in range(1, 31):
            T[r] = (coverage[r - 1] + coverage[r] + coverage[r + 1]) // 3
        T[0] = T[1]
        T[31] = T[30]
        top_thr = trunc_int(avg_top * 0.87)
        top = 32
        for r in range(0, 25):
            if T[r] > top_thr and T[r + 1] > top_thr and T[r + 2] > top_thr and T[r + 3] > top_thr:
                top = r
                break
        bottom_thr = trunc_int(avg_bottom * 0.6)
        bottom = 31
        for r in range(31, 5, -1):
            if T[r] > bottom_thr and T[r - 1] > bottom_thr and T[r - 2] > bottom_thr:
                bottom = 31 - r
                break
        middle = 32 - top - bottom
        self.top_threshold, self.bottom_threshold = top_thr, bottom_thr
        shape_class, bands = decide_shape(top, middle, bottom)
        self._set(shape_class, top, middle, bottom, bands)

    def _set(self, shape_class, top, middle, bottom, bands):
        hit('shape.class%d' % shape_class)
        self.shape_class = shape_class
        self.raw_bands = (top, middle, bottom)
        self.bands = bands

    def classify(self, cell):
        self.setimage(cell)
        self.test_shape()
        return self.shape_class


# ---------------------------------------------------------------- labelling

def label_cells(cells, stats, store_used, shape):
    N = len(cells)
    mw, mh, hs = stats['meanWidth'], stats['meanHeight'], stats['heightStd']
    if mh == 0:
        # No ordinary glyph was measured: sizes say nothing.
        hit('label.zeroMeanHeight')
        for c in cells:
            c.kind = c.firstKind = UNSURE
        stats['gapLatin'], stats['gapMixed'], stats['gapFull'] = 1.0, 2.0, 1.0
        return
    q = cdiv(3.0 * hs, mh)
    t = F0_1 if q < 0.1 else f32(q)
    for j, c in enumerate(cells):
        h, w = c.height, c.width
        r = f32(h / mh)
        # The deviation is the exact |h / mh - 1|, rounded once.
        d = f32_exact(abs(Fraction(h) / Fraction(mh) - 1))
        left_gap = c.left - cells[j - 1].left - cells[j - 1].width if j > 0 else 100
        right_gap = cells[j + 1].left - c.left - c.width if j < N - 1 else 100
        span_gap = (cells[j + 1].left - cells[j - 1].left - cells[j - 1].width
                    if 0 < j < N - 1 else 100)
        centre = c.lineTop + c.lineHeight // 2
        covers = c.top <= centre <= c.top + h
        if centre == c.top or centre == c.top + h:
            hit('edge.label.centreOnBound')
        if d == t:
            hit('edge.label.dEqualsT')
        if w == 1.2 * h or 2 * w == mw or w == 0.8 * mw or w == 1.2 * mw:
            hit('edge.label.widthOnBound')
        if d == 0.5 or d == F0_6 or abs(d - t) == 0.02:
            hit('edge.label.heightOnBound')
        if c.pieceCount >= 3:
            rule = '1'
            kind = FULL
        elif c.bitmapOffset > store_used:
            rule = '2'
            kind = SINGLE
        elif d < t:
            rule = '3'
            if w > 1.2 * h:
                kind = FULL if shape.classify(c) == SOLID else LATIN
            elif abs(d - t) < 0.02 and h < mh:
                kind = UNSURE
            else:
                kind = FULL
        elif d < 0.6 and r > 1:
            rule = '4'
            if w > 1.2 * h:
                sc = shape.classify(c)
                kind = LATIN if sc in (SPARSE_BOTH, SPARSE_TOP) else FULL
            else:
                kind = FULL
        elif d < 0.6:
            rule = '5'
            if (not covers and d > 0.5 and span_gap >= 0.5 * mw and right_gap >= 3 and left_gap >= 3
                    and w < 0.5 * mw):
                kind = SINGLE
            else:
                kind = LATIN
        else:
            rule = '6.1'
            if j == 0 or j == N - 1:
                kind = UNSURE
            else:
                if c.runOrdinal == 0:
                    rule = '6.2'
                    kind = SINGLE
                elif c.runOrdinal == c.lineRunCount - 1:
                    rule = '6.3'
                    kind = SINGLE if w < 0.5 * mw else UNSURE
                else:
                    rule = '6.4'
                    if w >= 0.5 * mw:
                        kind = UNSURE
                    else:
                        if cells[j - 1].kind == SINGLE or span_gap >= 0.5 * mw:
                            kind = SINGLE
                        else:
                            kind = UNSURE
                        if covers and d < 0.75 and w > 0.4 * mw:
                            kind = LATIN
                if 0.8 * mw < w < 1.2 * mw:
                    rule += '+6.5'
                    kind = FULL
        c.kind = c.firstKind = kind
        hit('label.%s.%s' % (rule, KIND_NAMES[kind]))

    # Mean gaps between neighbouring cells of one line, by pair of kinds.
    sums = {'L': 0.0, 'M': 0.0, 'F': 0.0}
    counts = {'L': 0, 'M': 0, 'F': 0}
    for k in range(N - 1):
        a, b = cells[k], cells[k + 1]
        if a.lineIndex != b.lineIndex:
            continue
        g = b.left - a.left - a.width
        pair = None
        if a.kind == FULL and b.kind == FULL:
            pair = 'F'
        elif a.kind == LATIN and b.kind == LATIN:
            pair = 'L'
        elif (a.kind, b.kind) in ((LATIN, FULL), (FULL, LATIN)):
            pair = 'M'
        if pair:
            sums[pair] = f32(sums[pair] + g)
            counts[pair] += 1
    if N < 2 or 0 in counts.values():
        hit('gaps.missingPair')
        stats['gapLatin'], stats['gapMixed'], stats['gapFull'] = 1.0, 2.0, 1.0
        return
    full_mean = sums['F'] / counts['F']
    stats['gapLatin'] = f32(sums['L'] / counts['L'])
    stats['gapMixed'] = f32(sums['M'] / counts['M'])
    stats['gapFull'] = f32(full_mean)
    if full_mean >= 4:
        hit('gaps.wideFull')
        return
    hit('gaps.correctionPass')
    correct_kinds(cells, stats['gapLatin'], stats['gapMixed'], stats['gapFull'])


def correct_kinds(cells, gl, gm, gf):
    """A cell whose kind differs from both neighbours' in its line takes
    theirs when both its gaps lie nearer their mean gap than the mixed one."""
    N = len(cells)
    for m in range(1, N - 1):
        p, c, n = cells[m - 1], cells[m], cells[m + 1]
        if not (p.lineIndex == c.lineIndex == n.lineIndex):
            continue
        l = c.left - p.left - p.width
        r = n.left - c.left - c.width
        if c.kind == FULL and p.kind == LATIN and n.kind == LATIN:
            if abs(l - gl) < abs(l - gm) and abs(r - gl) < abs(r - gm):
                hit('correct.toLatin')
                c.kind = LATIN
        elif c.kind == LATIN and p.kind == FULL and n.kind == FULL:
            if abs(l - gf) < abs(l - gm) and abs(r - gf) < abs(r - gm):
                hit('correct.toFull')
                c.kind = FULL


# ---------------------------------------------------------------- grouping

def group_cells(cells, threshold):
    """Initial groups as [first, count, left, top, right, bottom], margins included."""
    N = len(cells)
    gaps = []
    for i in range(N):
        if i == N - 1 or cells[i + 1].lineIndex != cells[i].lineIndex:
            gaps.append(100)
        else:
            gaps.append(i32(cells[i + 1].left - (cells[i].left + cells[i].width)))
    groups = []
    current = None
    if threshold >= 100:
        hit('group.thresholdAcrossLines')
    for j, c in enumerate(cells):
        if c.kind == SINGLE:
            if current is not None:
                current[3] -= 1
                current[5] += 1
                groups.append(current)
                current = None
            groups.append([j, 1, c.left - 1, c.top - 1, c.right() + 1, c.bottom() + 1])
        elif current is None:
            current = [j, 1, c.left - 1, c.top, c.right() + 1, c.bottom()]
            if not gaps[j] <= threshold:
                current[3] -= 1
                current[5] += 1
                groups.append(current)
                current = None
        else:
            current[1] += 1
            current[4] = c.right() + 1
            current[3] = min(current[3], c.top)
            current[5] = max(current[5], c.bottom())
            if gaps[j] > threshold:
                current[3] -= 1
                current[5] += 1
                groups.append(current)
                current = None
    return groups


# ---------------------------------------------------------------- recognizer pass

SCORE_SLOTS = 102
OPEN_LIST = (0, 0)
Q_LIST = (-1, 81, 0)
CODE_O, CODE_Q, CODE_B, CODE_D, CODE_E, CODE_A, CODE_G = 79, 81, 66, 68, 69, 97, 103


def _hash_score_table():
    bits = (0x3F6E147B, 0x3F6E147C, 0x3F6E147A, 0x3F6B851F, 0x3F6B8520, 0x3F6B851E,
            0x3F666666, 0x3F666667, 0x3F666665, 0x3F000000, 0x3F733333, 0x3F7D70A4,
            0x00000000, 0x7FC00000, 0x3F733333, 0x3E99999A)
    return tuple(struct.unpack('<f', struct.pack('<I', b))[0] for b in bits)


HASH_OPEN_CODES = (79, 81, 66, 69, 68, 103, 97, 120, 121, 110, 101, 108, 84, 79, 120, 115)
HASH_SCORES = _hash_score_table()
HASH_BAD_INDEX = (-1, 102, 5000, -0x80000000)
HASH_DECOY_SCORE = f32(0.97)
HASH_DECOY_CODE = 81


def hash_char_distance(width, height, bitmap, candidates):
    """The test recognizer of hash_recognizer.c, call for call: returns
    (scores, candidate indices, codes, result) as that library fills them.
    bitmap is the cell's height rows of (width + 7) / 8 bytes."""
    FNV_PRIME, M = 16777619, 0xFFFFFFFF
    h = 2166136261

    def feed(h, byte):
        return ((h ^ byte) * FNV_PRIME) & M

    for v in (width, height):
        for i in range(4):
            h = feed(h, ((v & M) >> (8 * i)) & 0xFF)
    if width > 0 and height > 0:
        rb = (width + 7) // 8
        last = (0xFF << (8 - width % 8)) & 0xFF if width % 8 else 0xFF
        for r in range(height):
            row = bitmap[r * rb:(r + 1) * rb]
            for b in row[:-1]:
                h = feed(h, b)
            h = feed(h, row[-1] & last)
    restricted = candidates[0] == -1
    listed = []
    if restricted:
        h = feed(h, ord('R'))
        while len(listed) < SCORE_SLOTS and candidates[1 + len(listed)] != 0:
            c = candidates[1 + len(listed)] & 0xFFFF
            h = feed(h, c & 0xFF)
            h = feed(h, c >> 8)
            listed.append(c)
    else:
        h = feed(h, ord('O'))
    h ^= h >> 16
    h = (h * 0x85EBCA6B) & M
    h ^= h >> 13
    h = (h * 0xC2B2AE35) & M
    h ^= h >> 16
    if not restricted:
        code = HASH_OPEN_CODES[h % 16]
    elif not listed or (h >> 24) % 8 == 0:
        code = 0
    else:
        code = listed[(h >> 27) % len(listed)]
    index = HASH_BAD_INDEX[(h >> 12) % 4] if (h >> 8) % 16 == 0 else (h >> 16) % SCORE_SLOTS
    scores = [HASH_DECOY_SCORE] * SCORE_SLOTS
    if 0 <= index < SCORE_SLOTS:
        scores[index] = HASH_SCORES[(h >> 4) % 16]
    indices = list(range(SCORE_SLOTS))
    indices[0] = index
    codes = [code] + [HASH_DECOY_CODE] * 4
    return scores, indices, codes, 1 if code else 0


def cell_bitmap(page, cell):
    """A cell's bitmap as the store holds it: height rows of (width + 7) / 8
    bytes, leftmost pixel in the top bit, padding bits clear."""
    w, h = cell.width, cell.height
    if w <= 0 or h <= 0:
        return b''
    rb = (w + 7) // 8
    mask = (1 << w) - 1
    out = bytearray()
    for r in range(h):
        bits = (page.row(cell.sourceTop + r) >> cell.sourceLeft) & mask
        out += bits.to_bytes(rb, 'little').translate(_REVERSE)
    return bytes(out)


class HashRecognizer:
    """Recognizes a cell the way the engine does with hash_recognizer.c loaded:
    the code buffer's first code and the score that the first candidate index
    names. An index outside 0..101 reads as no match, score 0."""

    def __init__(self, page):
        self.page = page

    def recognize(self, cell, candidates):
        scores, indices, codes, _ = hash_char_distance(cell.width, cell.height, cell_bitmap(self.page, cell),
                                                       candidates)
        index = indices[0]
        if 0 <= index < SCORE_SLOTS:
            score = scores[index]
            if score != score:
                hit('rec.score.NaN')
        else:
            hit('rec.score.badIndex')
            score = 0.0
        return codes[0], score


def _score_edge(rule, s, t):
    """Counts the scores that sit on a threshold's single-precision value or
    next to it, per rule."""
    on = f32(t)
    if s == on:
        hit('edge.rec.%s.scoreOnF32' % rule)
    elif s == f32_next(on, True):
        hit('edge.rec.%s.scoreNextAbove' % rule)
    elif s == f32_next(on, False):
        hit('edge.rec.%s.scoreNextBelow' % rule)
    elif s != s:
        hit('edge.rec.%s.scoreNaN' % rule)


def score_above(s, t, rule):
    """A confident score: strictly above t. NaN never is."""
    _score_edge(rule, s, t)
    return s > t


def score_at_least(s, t, rule):
    """t or more; NaN never is (it counts as below every threshold)."""
    _score_edge(rule, s, t)
    return s >= t


def relabel_with_recognizer(cells, groups, stats, recognizer):
    """The recognizer pass over the initial groups: changes cell kinds only.
    recognizer is None when no recognizer library is loaded (nothing changes)."""
    if recognizer is None:
        hit('rec.noLibrary')
        return
    N = len(cells)
    mw, mh = stats['meanWidth'], stats['meanHeight']
    G = len(groups)

    def kind_at(i):
        # Neighbours past either end of the table count as not Full.
        if 0 <= i < N:
            return cells[i].kind
        hit('rec.neighbourPastEnd')
        return None

    def gap_between(a, b):
        return cells[b].left - cells[a].left - cells[a].width

    def same_line(a, b):
        return 0 <= a < N and 0 <= b < N and cells[a].lineIndex == cells[b].lineIndex

    for gi, g in enumerate(groups):
        first, n = g[0], g[1]
        end = first + n
        W = g[4] - g[2]
        kinds = [cells[k].kind for k in range(first, end)]
        n_latin, n_full = kinds.count(LATIN), kinds.count(FULL)
        if W == 0.5 * mw:
            hit('edge.rec.widthAtHalf')
        if W <= 0.5 * mw:
            hit('rec.narrowGroup')
            continue
        if W == 1.2 * mw:
            hit('rec.widthAtUpper')
            continue
        if W < 1.2 * mw:
            if n == 2:
                relabel_pair(cells, gi, G, first, n_full, n_latin, recognizer, same_line, gap_between)
            elif n == 1:
                if cells[first].kind != LATIN:
                    hit('rec.one.notLatin')
                    continue
                relabel_one(cells, gi, G, first, recognizer, same_line, gap_between, kind_at)
            else:
                hit('rec.glyphWide.threeOrMore')
            continue
        # A wide group.
        if n_latin == n or n_full == n:
            hit('rec.wide.uniform')
            continue
        for k in range(first, end):
            c = cells[k]
            if c.height == 0.6 * mh and c.kind == LATIN:
                hit('edge.rec.wide.latinHeightAtBound')
            if c.width == 0.8 * mw and c.kind == FULL:
                hit('edge.rec.wide.fullWidthAtBound')
            if c.kind == LATIN and c.height > 0.6 * mh:
                if 0.8 * mw < c.width < 1.2 * mw:
                    code, score = recognizer.recognize(c, OPEN_LIST)
                    if score_above(score, 0.93, 'wide.tallLatin') and code != CODE_O:
                        hit('rec.wide.tallLatin.confirmed')
                    else:
                        hit('rec.wide.tallLatin.%s' % ('codeO' if score > 0.93 else 'lowScore'))
                        c.kind = UNSURE
                elif c.width < 0.8 * mw:
                    hit('rec.wide.tallLatin.narrow')
                    c.kind = UNSURE
                else:
                    hit('rec.wide.tallLatin.%s' % ('widthAtLower' if c.width == 0.8 * mw else 'wide'))
            elif c.kind == LATIN:
                if kind_at(k - 1) == FULL and kind_at(k + 1) == FULL:
                    hit('rec.wide.lowLatin.toFull')
                    c.kind = FULL
                else:
                    hit('rec.wide.lowLatin.kept')
            elif c.kind == FULL and c.width < 0.8 * mw:
                left = k >= first + 2 and kind_at(k - 1) != FULL
                right = k <= end - 2 and kind_at(k + 1) != FULL
                if not (left or right):
                    hit('rec.wide.narrowFull.%s' % ('secondCell' if k == first + 1 and kind_at(k - 1) != FULL
                                                    else 'notExamined'))
                    continue
                code, score = recognizer.recognize(c, Q_LIST)
                if code == CODE_Q and score_above(score, 0.9, 'wide.narrowFull'):
                    hit('rec.wide.narrowFull.Q.%s' % ('both' if left and right else 'left' if left else 'right'))
                    for x in (k - 1, k + 1):
                        if 0 <= x < N:
                            cells[x].kind = cells[x].firstKind
                        else:
                            hit('rec.wide.restorePastEnd')
                    c.kind = LATIN
                else:
                    hit('rec.wide.narrowFull.%s' % ('notQ' if code != CODE_Q else 'lowScore'))
            else:
                hit('rec.wide.other')


def relabel_pair(cells, gi, G, first, n_full, n_latin, recognizer, same_line, gap_between):
    """A glyph-wide group of two cells."""
    a, b = cells[first], cells[first + 1]
    if n_full == 1:
        hit('rec.pair.fullAndOther')
        a.kind = b.kind = FULL
        return
    if n_latin != 2:
        hit('rec.pair.other')
        return
    c1, s1 = recognizer.recognize(a, OPEN_LIST)
    c2, s2 = recognizer.recognize(b, OPEN_LIST)
    right_gap = None
    if gi == 0:
        hit('rec.pair.firstGroup')
        left_gap = 100
    elif gi == G - 1:
        hit('rec.pair.lastGroup')
        left_gap = 10
    else:
        left_gap = gap_between(first - 1, first) if same_line(first - 1, first) else 10
        if same_line(first + 1, first + 2):
            right_gap = gap_between(first + 1, first + 2)
    if right_gap is not None:
        hit('rec.pair.rightGapMeasured')
    if left_gap in (5, 6) or right_gap in (5, 6):
        hit('edge.rec.pair.gapAt%d' % (5 if 5 in (left_gap, right_gap) else 6))
    if left_gap <= 5 or (right_gap is not None and right_gap <= 5):
        hit('rec.pair.tight%s' % ('Left' if left_gap <= 5 else 'Right'))
        kind = UNSURE
    elif score_above(s1, 0.93, 'pair') | score_above(s2, 0.93, 'pair'):
        hit('rec.pair.confident')
        kind = LATIN
    else:
        hit('rec.pair.doubtful')
        kind = UNSURE
    if c1 in (CODE_B, CODE_E) or c2 in (CODE_B, CODE_E):
        hit('rec.pair.codeBE.%s' % KIND_NAMES[kind])
        kind = UNSURE
    a.kind = b.kind = kind


def relabel_one(cells, gi, G, c, recognizer, same_line, gap_between, kind_at):
    """A glyph-wide group of one Latin cell."""
    cell = cells[c]
    if gi == 0:
        L, R = 100, (100 if G == 1 else 10)
    elif gi == G - 1:
        L, R = 10, 100
    else:
        L = gap_between(c - 1, c) if same_line(c - 1, c) else 10
        R = gap_between(c, c + 1) if same_line(c, c + 1) else 10
    if gi == 0:
        hit('rec.one.%s' % ('onlyGroup' if G == 1 else 'firstGroup'))
    elif gi == G - 1:
        hit('rec.one.lastGroup')
    if 2 in (L, R) or 3 in (L, R):
        hit('edge.rec.one.gapAt%d' % (3 if 3 in (L, R) else 2))
    if L >= 3 and R >= 3:
        code, score = recognizer.recognize(cell, OPEN_LIST)
        if not score_at_least(score, 0.92, 'one.confirm'):
            hit('rec.one.confirm.lowScore')
            cell.kind = UNSURE
        elif code in (CODE_E, CODE_B, CODE_D, CODE_G, CODE_A):
            hit('rec.one.confirm.code')
            cell.kind = UNSURE
        else:
            hit('rec.one.confirm.Latin')
    if gi == 0 or gi == G - 1:
        return
    if L < 3 and kind_at(c - 1) == FULL:
        code, score = recognizer.recognize(cell, OPEN_LIST)
        cell.kind = UNSURE if score_at_least(score, 0.92, 'one.leftFull') else FULL
        hit('rec.one.leftFull.%s' % KIND_NAMES[cell.kind])
    elif R < 3 and kind_at(c + 1) == FULL:
        code, score = recognizer.recognize(cell, OPEN_LIST)
        cell.kind = UNSURE if score_at_least(score, 0.92, 'one.rightFull') else FULL
        hit('rec.one.rightFull.%s' % KIND_NAMES[cell.kind])
    elif L < 3 or R < 3:
        hit('rec.one.squeezedKept')

def regroup_cells(cells, stats):
    """Regrouped table as [first, count, left, top, right, bottom], exact boxes."""
    N = len(cells)
    groups = []
    if N == 0:
        return groups
    mw = stats['meanWidth']
    gl, gm, gf = stats['gapLatin'], stats['gapMixed'], stats['gapFull']
    upper = f32(mw * F1_15)
    lower = f32(mw * F0_85)
    two_mw = trunc_int(2 * mw)
    FIRST, COUNT, LEFT, TOP, RIGHT, BOTTOM = range(6)

    def W(g):
        return g[RIGHT] - g[LEFT]

    def H(g):
        return g[BOTTOM] - g[TOP]

    def open_group(j):
        c = cells[j]
        groups.append([j, 1, c.left, c.top, c.right(), c.bottom()])
        return c.kind

    def append(g, j):
        c = cells[j]
        g[COUNT] += 1
        g[RIGHT] = c.right()
        g[TOP] = min(g[TOP], c.top)
        g[BOTTOM] = max(g[BOTTOM], c.bottom())

    def capped_gap(j):
        d = cells[j].left - cells[j - 1].right()
        return d if d <= 7 else 30

    s = open_group(0)
    for j in range(1, N):
        cj = cells[j]
        g = groups[-1]
        i = len(groups) - 1
        # Step 1: a narrow ideograph piece may be completed by its neighbour.
        if s == FULL and W(g) < lower:
            f = g[FIRST]
            k = f - 1
            if k >= 0 and cells[k].lineIndex == cells[f].lineIndex:
                WP = g[RIGHT] - cells[k].left
            else:
                WP = two_mw
            if i > 0 and WP < upper and 0.8 * H(g) < cells[k].height:
                hit('regroup.step1.leftPart')
                prev = groups[i - 1]
                if W(prev) < lower and prev[COUNT] == 1:
                    ck = cells[k]
                    prev[COUNT] = g[COUNT] + 1
                    prev[LEFT] = ck.left
                    prev[RIGHT] = g[RIGHT]
                    prev[TOP] = min(g[TOP], ck.top)
                    prev[BOTTOM] = max(g[BOTTOM], ck.bottom())
                    hit('regroup.step1.merge')
                    ck.kind = FULL
                    groups.pop()
                    g = prev
                    i -= 1
            else:
                NW = cj.right() - g[LEFT]
                NWp = NW if cj.lineIndex == cells[j - 1].lineIndex else two_mw
                if NWp < upper and cj.width < lower and 0.8 * H(g) < cj.height:
                    hit('regroup.step1.rightPart.%s' % KIND_NAMES[cj.kind])
                    append(g, j)
                    cj.kind = FULL
                    s = FULL
                    continue
        # Step 2: by line and state.
        NW = cj.right() - g[LEFT]
        if NW == upper:
            hit('edge.regroup.widthAtUpper')
        if W(g) == lower:
            hit('edge.regroup.widthAtLower')
        if cj.lineIndex != cells[j - 1].lineIndex:
            s = open_group(j)
        elif s == LATIN:
            gap = capped_gap(j)
            if ((cj.kind == LATIN and gap < 1.5 * gm) or
                    (cj.kind == UNSURE and gap < 0.8 * gl + 0.2 * gm)):
                hit('regroup.latin.join%s' % KIND_NAMES[cj.kind])
                append(g, j)
                cj.kind = LATIN
            else:
                s = open_group(j)
        elif s == FULL:
            if cj.kind == LATIN:
                s = open_group(j)
            elif NW < upper:
                hit('regroup.full.append%s' % KIND_NAMES[cj.kind])
                append(g, j)
            else:
                if W(g) < lower and g[COUNT] > 1:
                    hit('regroup.step3.notLone')
                if W(g) < lower and g[COUNT] == 1:
                    hit('regroup.step3.tried')
                    # Step 3: the lone cell j - 1 may be the right half of cell j - 2.
                    L = cells[j - 1].left - cells[j - 2].right() if j >= 2 else 100
                    f = g[FIRST]
                    K = g[RIGHT] - cells[f - 1].left if f > 0 else trunc_int(upper + 10)
                    if L > 0 and L < gm and L < gf and K < upper and i > 0:
                        prev = groups[i - 1]
                        if prev[COUNT] == 1:
                            hit('regroup.step3.join')
                            c1 = cells[j - 1]
                            prev[COUNT] += 1
                            prev[RIGHT] = c1.right()
                            prev[TOP] = min(prev[TOP], c1.top)
                            prev[BOTTOM] = max(prev[BOTTOM], c1.bottom())
                            groups.pop()
                        else:
                            hit('regroup.step3.move')
                            c2 = cells[j - 2]
                            prev[COUNT] -= 1
                            prev[RIGHT] = cells[j - 3].right()
                            g[FIRST] -= 1
                            g[COUNT] += 1
                            g[LEFT] = c2.left
                            g[TOP] = min(g[TOP], c2.top)
                            g[BOTTOM] = max(g[BOTTOM], c2.bottom())
                s = open_group(j)
        elif s == UNSURE:
            if capped_gap(j) >= 1.3 * gm:
                s = open_group(j)
                continue
            hit('regroup.unsure.next%s' % KIND_NAMES[cj.kind])
            if cj.kind == LATIN:
                append(g, j)
                s = LATIN
            elif cj.kind == UNSURE:
                append(g, j)
                s = UNSURE
            elif cj.kind == FULL:
                if NW < upper:
                    append(g, j)
                    s = FULL
                else:
                    s = open_group(j)
            else:
                s = open_group(j)
        else:
            s = open_group(j)
    limit = f32(mw * 1.5)
    for g in groups:
        if W(g) > limit and g[COUNT] > 1:
            hit('regroup.finalLatin')
            for x in range(g[FIRST], g[FIRST] + g[COUNT]):
                cells[x].kind = LATIN
    return groups


def accept_blocks(groups, cells, stats):
    if len(groups) <= 0:
        return False
    width_limit = trunc_int(stats['meanWidth'] * 1.5)
    low = f32(stats['meanHeight'] * F0_6)
    high = f32(stats['meanHeight'] * F0_9)
    n = 0
    for g in groups:
        first, count, left, top, right, bottom = g
        if right - left == width_limit:
            hit('edge.accept.widthAtLimit')
        if right - left <= width_limit:
            continue
        if any(cells[x].kind != LATIN for x in range(first, first + count)):
            continue
        h = bottom - top
        if h == low or h == high:
            hit('edge.accept.heightOnBound')
        if h > low and h < high:
            n += 1
    hit('accept.%s' % (n >= 3))
    return n >= 3


def select_blocks(groups, stats):
    limit = f32(stats['meanWidth'] * F1_2)
    if any(g[4] - g[2] == limit for g in groups):
        hit('edge.output.widthAtLimit')
    return [(g[2], g[3], g[4], g[5]) for g in groups if g[4] - g[2] > limit]


# ---------------------------------------------------------------- pipeline

STAT_KEYS = ('meanAspect', 'aspectStd', 'meanWidth', 'widthStd', 'meanHeight', 'heightStd',
             'gapLatin', 'gapMixed', 'gapFull')
CELL_KEYS = ('left', 'top', 'width', 'height', 'lineIndex', 'lineTop', 'lineHeight', 'lineCount',
             'lineRunCount', 'runOrdinal', 'pieceCount', 'bitmapOffset')


def kind_name(k):
    return KIND_NAMES.get(k, k)


def group_dict(g):
    return {'first': g[0], 'count': g[1], 'left': g[2], 'top': g[3], 'right': g[4], 'bottom': g[5]}


def run_model(width, height, data, blocks, recognizer=False):
    """The trace of one call, as a dict shaped like the tool's. recognizer:
    run the recognizer pass with the hash recognizer (hash_recognizer.c)
    loaded; otherwise no recognizer is loaded and the pass changes nothing."""
    page = Page(width, height, data)
    extracted = extract_cells(page, blocks)
    if extracted is None:
        return {}
    cells, used = extracted
    trace = {'width': width, 'height': height, 'storeUsed': used}
    stats = {k: 0.0 for k in STAT_KEYS}
    compute_page_stats(cells, stats)
    shape = ShapeTester(page)
    label_cells(cells, stats, used, shape)
    for c in cells:
        c.labelKind = c.kind
    threshold = trunc_int(stats['gapMixed'] - 1.0)
    initial = group_cells(cells, threshold)
    if recognizer:
        relabel_with_recognizer(cells, initial, stats, HashRecognizer(page))
    for c in cells:
        c.recognizerKind = c.kind
    groups = regroup_cells(cells, stats)
    accepted = accept_blocks(groups, cells, stats) if groups else False
    blocks_out = select_blocks(groups, stats) if accepted else []
    trace['cells'] = []
    for c in cells:
        d = {k: getattr(c, k) for k in CELL_KEYS}
        d['firstKind'] = kind_name(c.firstKind)
        d['labelKind'] = kind_name(c.labelKind)
        d['recognizerKind'] = kind_name(c.recognizerKind)
        d['kind'] = kind_name(c.kind)
        trace['cells'].append(d)
    trace['stats'] = dict(stats)
    trace['initialGroups'] = [group_dict(g) for g in initial]
    trace['groups'] = [group_dict(g) for g in groups]
    trace['accepted'] = accepted
    if accepted:
        trace['blocks'] = [{'left': b[0], 'top': b[1], 'right': b[2], 'bottom': b[3]} for b in blocks_out]
    return trace


def run_files(page_path, layout_path, recognizer=False):
    width, height, data = read_pbm(page_path)
    return run_model(width, height, data, read_layout(layout_path), recognizer)


def main(argv):
    import argparse
    ap = argparse.ArgumentParser(description='Reference model of the Latin-block finder.')
    ap.add_argument('page')
    ap.add_argument('--layout', required=True)
    ap.add_argument('--trace')
    ap.add_argument('--hash-recognizer', action='store_true',
                    help='run the recognizer pass with the hash recognizer')
    args = ap.parse_args(argv)
    trace = run_files(args.page, args.layout, args.hash_recognizer)
    for b in trace.get('blocks', []):
        print(b['left'], b['top'], b['right'], b['bottom'])
    if args.trace:
        with open(args.trace, 'w') as f:
            json.dump(trace, f)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
