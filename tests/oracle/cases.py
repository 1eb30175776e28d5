#!/usr/bin/python3
"""cases.py - adversarial pages and layouts for the engine/model comparison.

    Canvas             a small page drawn with rectangles, written as P4
    draw_*             glyph shapes: ideographs (whole or split), touching
                       Latin letters, marks, stacked bars, tall strokes
    random_page        a page of random lines of those shapes and its layout
    mutate_layout      layouts that reach outside the page, invert, flatten,
                       shrink, duplicate and skip lines
    recognizer_page    lone letters, letter pairs and mixed wide groups for
                       the recognizer pass, at the page's ends too
    recognizer_bounds_page  groups exactly 0.5 and 1.2 mean widths wide
    write_cases        every case written to a folder, as (page, layout) pairs

The synthetic pages are made to reach the labelling rules (pieces, marks,
doubtful heights, wide cells that go through the shape test), the gap
correction, the recognizer pass's rules, the regrouping repairs and the
limits of extraction (5000 runs, more than 256 lines or runs in a line, 256
row pieces, store overflow). Every
case is a pure function of its name and seed, so a failing case can be made
again alone.
"""
import copy
import json
import os
import random


# ---------------------------------------------------------------- canvas

class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [bytearray(width) for _ in range(height)]

    def rect(self, x0, y0, x1, y1):
        """Ink in columns x0..x1-1 and rows y0..y1-1, clipped to the page."""
        x0, x1 = max(x0, 0), min(x1, self.width)
        for y in range(max(y0, 0), min(y1, self.height)):
            if x0 < x1:
                self.rows[y][x0:x1] = b'\x01' * (x1 - x0)

    def save(self, path):
        stride = (self.width + 7) // 8
        out = bytearray(b'P4\n%d %d\n' % (self.width, self.height))
        for row in self.rows:
            bits = 0
            for x in range(self.width):
                if row[x]:
                    bits |= 0x80 >> (x & 7) << (8 * (stride - 1 - (x >> 3)))
            out += bits.to_bytes(stride, 'big')
        with open(path, 'wb') as f:
            f.write(out)


def save_layout(path, blocks):
    with open(path, 'w') as f:
        json.dump({'blocks': blocks}, f)


def block(left, right, lines, skip=0):
    return {'left': left, 'right': right, 'skip': skip,
            'lines': [{'top': t, 'bottom': b} for t, b in lines]}


# ---------------------------------------------------------------- glyphs

def draw_ideograph(c, rng, x, y, w, h):
    """A square glyph: a frame and a few inner strokes spread over its height."""
    sw = max(1, h // 14)
    c.rect(x, y, x + w, y + sw)
    c.rect(x, y + h - sw, x + w, y + h)
    c.rect(x, y, x + sw, y + h)
    c.rect(x + w - sw, y, x + w, y + h)
    for _ in range(rng.randint(1, 3)):
        yy = y + rng.randint(sw + 1, max(sw + 1, h - 2 * sw - 1))
        c.rect(x + sw, yy, x + w - sw, yy + sw)
    for _ in range(rng.randint(1, 3)):
        xx = x + rng.randint(sw + 1, max(sw + 1, w - 2 * sw - 1))
        c.rect(xx, y + sw, xx + sw, y + h - sw)


def draw_open_ideograph(c, rng, x, y, w, h, parts):
    """An ideograph made of vertical parts side by side with blank columns
    between them (so it is cut into several narrow cells)."""
    sw = max(1, h // 14)
    edges = sorted(rng.sample(range(3, max(4, w - 3)), min(parts - 1, max(0, w - 6))))
    bounds = [0] + edges + [w]
    for i in range(len(bounds) - 1):
        a, b = x + bounds[i], x + bounds[i + 1] - (rng.randint(1, 2) if i < len(bounds) - 2 else 0)
        if b - a < 1:
            continue
        c.rect(a, y, a + sw, y + h)
        c.rect(max(a, b - sw), y + rng.randint(0, 2), b, y + h - rng.randint(0, 2))
        for k in range(rng.randint(2, 4)):
            yy = y + rng.randint(0, h - sw)
            c.rect(a, yy, b, yy + sw)


def draw_latin(c, rng, x, base, xh, letters, asc, desc, pitch, touch=False):
    """Touching (or nearly touching) Latin letters on a baseline: an x-height
    body of stems and bars, some stems rising to `asc` above the body and some
    falling `desc` below the baseline. Returns the right edge."""
    sw = max(1, xh // 6)
    for _ in range(letters):
        kind = rng.random()
        top = base - xh
        c.rect(x, top, x + pitch, top + sw)
        c.rect(x, base - sw, x + pitch, base)
        c.rect(x, top, x + sw, base)
        c.rect(x + pitch - sw, top, x + pitch, base)
        if kind < 0.3 and asc:
            c.rect(x, top - asc, x + sw, base)
        elif kind < 0.5 and desc:
            c.rect(x + pitch - sw, top, x + pitch, base + desc)
        x += pitch + (0 if touch else rng.choice((0, 0, 1, 1, 2)))
    return x


def draw_bars(c, x, y, w, h, n):
    """n horizontal bars with blank rows between them: n vertical pieces."""
    step = max(2, h // n)
    for i in range(n):
        c.rect(x, y + i * step, x + w, y + i * step + max(1, step // 2))


# ---------------------------------------------------------------- random pages

def random_page(seed, path_pbm, path_layout):
    rng = random.Random('oracle-page/%d' % seed)
    mh = rng.randint(12, 46)
    width = rng.randint(20, 40) * mh // 2
    nlines = rng.randint(2, 9)
    spacing = int(mh * rng.uniform(0.35, 0.9))
    height = 2 * mh + nlines * (int(mh * 1.6) + spacing)
    c = Canvas(width, height)
    gap_full = rng.choice((0, 1, 2, 3, 4, 6))
    gap_mixed = rng.choice((0, 1, 2, 3, 5, 8, 12))
    lines = []
    y = mh
    margin = rng.randint(2, mh)
    for _ in range(nlines):
        top = y + int(mh * 0.35)
        base = top + mh
        x = margin + rng.randint(0, 2 * mh)
        state = 'full'
        lo, hi = top, base
        while x < width - 2 * mh:
            r = rng.random()
            if state == 'full':
                gap = gap_full + rng.choice((0, 0, 0, 1, -1 if gap_full else 0))
                if r < 0.55:
                    w = int(mh * rng.uniform(0.85, 1.1))
                    h = int(mh * rng.uniform(0.88, 1.06))
                    draw_ideograph(c, rng, x, base - h, w, h)
                    lo = min(lo, base - h)
                    x += w + gap
                elif r < 0.65:
                    w = int(mh * rng.uniform(0.9, 1.1))
                    draw_open_ideograph(c, rng, x, base - mh, w, mh, rng.randint(2, 3))
                    x += w + gap
                elif r < 0.7:
                    w = int(mh * rng.uniform(0.3, 1.0))
                    h = int(mh * rng.uniform(0.3, 1.0))
                    draw_bars(c, x, base - h, w, h, rng.choice((3, 3, 4)))
                    x += w + gap
                elif r < 0.75:
                    # a mark: dot at the baseline or a tick at the top
                    s = max(2, mh // rng.randint(5, 9))
                    yy = base - s if rng.random() < 0.6 else top
                    c.rect(x, yy, x + s, yy + s)
                    x += s + rng.randint(1, 6)
                elif r < 0.8:
                    # a tall thin stroke (bracket) or a low wide one (dash)
                    if rng.random() < 0.5:
                        h = int(mh * rng.uniform(1.2, 1.7))
                        c.rect(x, base - h + mh // 6, x + max(2, mh // 5), base + mh // 6)
                        hi = max(hi, base + mh // 6)
                        lo = min(lo, base - h + mh // 6)
                        x += max(2, mh // 5) + gap + 1
                    else:
                        w = int(mh * rng.uniform(0.6, 1.4))
                        c.rect(x, base - mh // 2, x + w, base - mh // 2 + max(2, mh // 10))
                        x += w + gap
                elif r < 0.86:
                    # two glyphs touching: a wide cell of full height
                    w = int(mh * rng.uniform(0.85, 1.0))
                    draw_ideograph(c, rng, x, base - mh, w, mh)
                    draw_ideograph(c, rng, x + w, base - mh, w, mh)
                    x += 2 * w + gap
                else:
                    state = 'latin'
                    x += gap_mixed
            else:
                xh = int(mh * rng.uniform(0.45, 0.7))
                asc = rng.choice((0, int(mh * rng.uniform(0.15, 0.4))))
                desc = rng.choice((0, 0, int(mh * rng.uniform(0.15, 0.35))))
                if rng.random() < 0.15:
                    asc, desc = int(mh * 0.3), int(mh * 0.3)
                pitch = max(3, int(xh * rng.uniform(0.6, 1.0)))
                letters = rng.choice((1, 1, 2, 3, 4, 6, 8))
                if rng.random() < 0.5:
                    # letters of one word standing apart
                    for _ in range(letters):
                        x = draw_latin(c, rng, x, base, xh, 1, asc, desc, pitch) + rng.randint(1, 3)
                else:
                    x = draw_latin(c, rng, x, base, xh, letters, asc, desc, pitch, touch=rng.random() < 0.5)
                lo = min(lo, base - xh - asc)
                hi = max(hi, base + desc)
                x += rng.randint(2, max(3, mh // 3))
                if rng.random() < 0.5:
                    state = 'full'
                    x += gap_mixed
        if rng.random() < 0.3:
            # the line ends with a narrow piece and a tall thin stroke
            w = int(mh * rng.uniform(0.3, 0.5))
            draw_ideograph(c, rng, x, base - mh, w, mh)
            x += w + rng.randint(1, 3)
            h = int(mh * rng.uniform(1.0, 1.7))
            c.rect(x, base - h, x + max(2, mh // 6), base)
            lo = min(lo, base - h)
        jt, jb = rng.choice((0, 0, 0, 1, 2, -1, -2)), rng.choice((0, 0, 0, 1, -1, -2, 2))
        lines.append((lo - jt, hi - 1 + jb))
        y = hi + spacing
    c.save(path_pbm)
    save_layout(path_layout, [block(margin - rng.randint(0, 3), width - rng.randint(0, 5), lines)])
    return width, height


def mutate_layout(layout_path, out_path, width, height, seed):
    """A harsher layout for the same page: lines moved outside, inverted,
    flattened, cut into strips, repeated; blocks stretched and skipped."""
    rng = random.Random('oracle-layout/%d' % seed)
    with open(layout_path) as f:
        blocks = json.load(f)['blocks']
    out = []
    for b in blocks:
        b = copy.deepcopy(b)
        if rng.random() < 0.3:
            b['left'] = -rng.choice((1, 50, 100000))
        if rng.random() < 0.3:
            b['right'] = width + rng.choice((1, 50, 100000))
        lines = []
        for ln in b['lines']:
            t, bt = ln['top'], ln['bottom']
            r = rng.random()
            if r < 0.08:
                t, bt = bt, t
            elif r < 0.14:
                bt = t
            elif r < 0.25:
                hh = rng.choice((2, 4, 7, 9, 11, 15, 19))
                y = t
                while y <= bt:
                    lines.append((y, y + hh))
                    y += hh
                continue
            elif r < 0.35:
                lines.append((t - rng.randint(1, 6), bt + rng.randint(1, 6)))
            elif r < 0.42:
                t -= height
            elif r < 0.5:
                bt += height * 3
            elif r < 0.56:
                t, bt = t + rng.randint(-5, 5), bt + rng.randint(-5, 5)
            lines.append((t, bt))
        b['lines'] = [{'top': t, 'bottom': bt} for t, bt in lines]
        out.append(b)
        if rng.random() < 0.2:
            extra = copy.deepcopy(b)
            extra['skip'] = rng.choice((0, 1))
            out.append(extra)
    with open(out_path, 'w') as f:
        json.dump({'blocks': out}, f)


def draw_box_glyph(c, x, y, w, h):
    """A glyph filling exactly w x h: frame columns, stems every third
    column and a bottom bar, so its cell box is the box itself."""
    c.rect(x, y, x + 1, y + h)
    c.rect(x + w - 1, y, x + w, y + h)
    c.rect(x, y + h - 1, x + w, y + h)
    for xx in range(x + 3, x + w - 1, 3):
        c.rect(xx, y + (h // 3 if (xx // 3) % 2 else 0), xx + 1, y + h)


def exact_page(seed, path_pbm, path_layout):
    """Ideographs of one exact size S (so the means are S and the height
    spread 0) among glyphs whose sizes, gaps and places sit on the bounds of
    the rules: 0.4, 0.5, 0.6, 0.75, 0.8, 0.85, 0.9, 1.1, 1.15, 1.2, 1.5, 1.6 S."""
    rng = random.Random('oracle-exact/%d' % seed)
    S = rng.choice((10, 20, 20, 30, 40, 40, 50, 60))
    fr = (0.4, 0.5, 0.6, 0.75, 0.8, 0.85, 0.9, 1.0, 1.1, 1.15, 1.2, 1.5, 1.6)
    sizes = sorted({max(1, int(round(S * f)) + d) for f in fr for d in (-1, 0, 1)})
    nlines = rng.randint(3, 7)
    width = 24 * S
    pitch = 2 * S + 8
    c = Canvas(width, nlines * pitch + S)
    lines = []
    for l in range(nlines):
        top = S // 2 + l * pitch
        base = top + S
        centre = top + S // 2
        x = rng.randint(0, 3)
        while x < width - 3 * S:
            r = rng.random()
            if r < 0.45:
                draw_ideograph(c, rng, x, top, S, S)
                x += S
            else:
                w = max(3, rng.choice(sizes))
                h = min(rng.choice(sizes), S + S // 2)
                place = rng.random()
                if place < 0.5:
                    y = base - h
                elif place < 0.7:
                    y = top
                else:
                    y = centre - h + rng.randint(-1, 1) if rng.random() < 0.5 else centre + rng.randint(-1, 1)
                y = max(top - S // 3, min(y, base + S // 3 - h))
                draw_box_glyph(c, x, y, w, h)
                x += w
            x += rng.choice((0, 1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 9, 12))
        lines.append((top, base - 1 + rng.choice((0, 0, 1))))
    c.save(path_pbm)
    save_layout(path_layout, [block(0, width, lines)])


def padded_page(folder):
    """A page 61 wide whose row padding bits are all set in the file: they
    must read as background."""
    rng = random.Random('oracle-padding')
    c = Canvas(61, 80)
    draw_ideograph(c, rng, 2, 4, 20, 20)
    draw_ideograph(c, rng, 24, 4, 20, 20)
    c.rect(46, 8, 49, 24)
    c.rect(52, 8, 61, 24)
    draw_ideograph(c, rng, 5, 40, 20, 20)
    c.rect(58, 40, 61, 60)
    page = os.path.join(folder, 'padding.pbm')
    c.save(page)
    with open(page, 'rb') as f:
        data = bytearray(f.read())
    header = len(b'P4\n61 80\n')
    for y in range(80):
        data[header + y * 8 + 7] |= 0x07
    with open(page, 'wb') as f:
        f.write(data)
    layout = os.path.join(folder, 'padding.json')
    save_layout(layout, [block(0, 100, [(4, 23), (40, 59)])])
    return [(page, layout)]


def empty_layouts(folder, page):
    pairs = []
    for name, blocks in (('no-blocks', []), ('no-lines', [block(0, 100, [])]),
                         ('all-skipped', [block(0, 100, [(0, 50)], skip=1), block(0, 100, [(0, 60)], skip=7)])):
        layout = os.path.join(folder, name + '.json')
        save_layout(layout, blocks)
        pairs.append((page, layout))
    return pairs


def tall_line_page(folder):
    """A line box 65566 rows high: its 16-bit line height reads 30, so the
    stored height and top, not the box, decide the line centre."""
    rng = random.Random('oracle-tall')
    c = Canvas(400, 200)
    x = 2
    for i in range(8):
        c.rect(x, 60, x + 150 if i == 0 else x + 28, 60 + (100 if i == 0 else 30))
        x += 160 if i == 0 else 30
        if x > 370:
            break
    draw_ideograph(c, rng, 2, 170, 28, 28)
    page = os.path.join(folder, 'tall.pbm')
    c.save(page)
    layout = os.path.join(folder, 'tall.json')
    save_layout(layout, [block(0, 400, [(-65536 + 100, 130), (-10, 100), (165, 199)])])
    return [(page, layout)]


# ---------------------------------------------------------------- fixed cases

def case_store_overflow(folder):
    """Whole-page cells repeated until the store (twice the page) is full."""
    pairs = []
    c = Canvas(64, 40)
    c.rect(0, 0, 64, 40)
    c.rect(10, 0, 13, 1)
    page = os.path.join(folder, 'store.pbm')
    c.save(page)
    full = (0, 39)
    flat = (0, 0)
    for name, lines in (('store-3', [full] * 3), ('store-flat1', [flat, full, full, full]),
                        ('store-flat2', [flat, flat, full, full, full]),
                        ('store-flat-late', [full, flat, full, full, full])):
        layout = os.path.join(folder, name + '.json')
        save_layout(layout, [block(0, 64, lines)])
        pairs.append((page, layout))
    # Small cells first, the overflow comes late: two fewer cells than completed.
    c = Canvas(200, 60)
    c.rect(0, 0, 200, 60)
    for x in range(0, 200, 20):
        c.rect(x + 10, 0, x + 20, 60)
    page = os.path.join(folder, 'store-late.pbm')
    c.save(page)
    layout = os.path.join(folder, 'store-late.json')
    save_layout(layout, [block(0, 200, [(5, 20)] * 3 + [(0, 59)] * 3)])
    pairs.append((page, layout))
    return pairs


def case_run_limit(folder):
    """Bars 3 columns wide with 1 blank between, among square glyphs: about
    330 runs a line, so the 5000-run limit cuts line 15, and a line's run
    count and the runs' ordinals pass 255 (their 8-bit fields wrap)."""
    c = Canvas(1500, 18 * 20)
    for line in range(18):
        y = line * 20 + 4
        x = 0
        k = 0
        while x < 1490:
            if k % 40 == 7:
                c.rect(x, y, x + 12, y + 12)
                c.rect(x + 3, y + 3, x + 9, y + 9)
                x += 14
            else:
                h = 3 + (k * 7 + line) % 11
                c.rect(x, y + 12 - h, x + 3, y + 12)
                x += 4 + (k % 17 == 5) * 6
            k += 1
    page = os.path.join(folder, 'runs.pbm')
    c.save(page)
    layout = os.path.join(folder, 'runs.json')
    save_layout(layout, [block(0, 1500, [(l * 20 + 2, l * 20 + 15) for l in range(18)])])
    return [(page, layout)]


def case_line_index_wrap(folder):
    """Lines 0 and 256 hold glyphs and the 255 lines between them none: their
    cells meet in the table with the same 8-bit line index, so gaps, groups
    and the regrouping take them for one line."""
    rng = random.Random('oracle-wrap')
    c = Canvas(420, 120)
    x = 2
    for i in range(8):
        if i in (3, 4):
            x = draw_latin(c, rng, x, 30, 12, 3, 6, 0, 6) + 3
        else:
            draw_ideograph(c, rng, x, 6, 24, 24)
            x += 26
    x = 10
    for i in range(10):
        if i in (2, 5, 6):
            x = draw_latin(c, rng, x, 90, 12, 2, 6, 0, 6) + 2
        else:
            draw_ideograph(c, rng, x, 66, 24, 24)
            x += 25
    page = os.path.join(folder, 'wrap.pbm')
    c.save(page)
    lines = [(6, 29)] + [(50, 40)] * 255 + [(66, 89)]
    pairs = []
    for name, lines_ in (('wrap', lines), ('wrap-blank', [(6, 29)] + [(100, 119)] * 255 + [(66, 89)])):
        layout = os.path.join(folder, name + '.json')
        save_layout(layout, [block(0, 420, lines_)])
        pairs.append((page, layout))
    return pairs


def case_many_lines(folder):
    """300 short lines: line indices wrap at 256."""
    rng = random.Random('oracle-many-lines')
    c = Canvas(160, 300 * 14)
    lines = []
    for l in range(300):
        y = l * 14 + 2
        x = 2
        while x < 150:
            w = rng.choice((3, 4, 6, 9, 10, 11))
            h = rng.choice((4, 6, 9, 10, 10, 10, 11))
            c.rect(x, y + 10 - h, x + w, y + 10)
            x += w + rng.choice((1, 2, 3, 5))
        lines.append((y, y + 10))
    page = os.path.join(folder, 'lines300.pbm')
    c.save(page)
    layout = os.path.join(folder, 'lines300.json')
    save_layout(layout, [block(0, 160, lines)])
    return [(page, layout)]


def case_piece_wrap(folder):
    """Wide cells of 256 to 259 one-row stripes: the piece count is kept in 8
    bits, so 256 pieces read as none and the cell is dropped."""
    rng = random.Random('oracle-pieces')
    c = Canvas(5 * 220, 600)
    for k, n in enumerate((255, 256, 257, 258, 259)):
        x = k * 220
        for i in range(n):
            c.rect(x, 20 + 2 * i, x + 200, 21 + 2 * i)
    for x in range(4, 5 * 220 - 40, 34):
        draw_ideograph(c, rng, x, 555, 30, 30)
    page = os.path.join(folder, 'pieces.pbm')
    c.save(page)
    layout = os.path.join(folder, 'pieces.json')
    save_layout(layout, [block(0, 5 * 220, [(20, 540), (555, 584)])])
    return [(page, layout)]


def case_narrow_only(folder):
    """Only narrow strokes: no ordinary glyph, a zero mean height."""
    c = Canvas(200, 60)
    for x in range(5, 190, 9):
        c.rect(x, 10, x + 3, 40)
    page = os.path.join(folder, 'narrow.pbm')
    c.save(page)
    layout = os.path.join(folder, 'narrow.json')
    save_layout(layout, [block(0, 200, [(10, 39)])])
    # One cell 3 wide and 4 high on a line 4 high: first pass only.
    c = Canvas(40, 20)
    c.rect(10, 5, 13, 9)
    page2 = os.path.join(folder, 'firstpass.pbm')
    c.save(page2)
    layout2 = os.path.join(folder, 'firstpass.json')
    save_layout(layout2, [block(0, 40, [(5, 9)])])
    return [(page, layout), (page2, layout2)]


def case_far_apart(folder):
    """Ideographs and Latin letters 150 columns apart: a mixed gap mean above
    100, so the initial groups run on into the next line."""
    rng = random.Random('oracle-far')
    c = Canvas(900, 120)
    lines = []
    for l in range(3):
        y = 10 + l * 36
        x = 5
        for _ in range(3):
            draw_ideograph(c, rng, x, y, 24, 24)
            x += 26
            draw_ideograph(c, rng, x, y, 24, 24)
            x += 24 + 150
            x = draw_latin(c, rng, x, y + 24, 12, 1, 0, 0, 7) + 2
            x = draw_latin(c, rng, x, y + 24, 12, 1, 0, 0, 7) + 150
        lines.append((y, y + 23))
    page = os.path.join(folder, 'far.pbm')
    c.save(page)
    layout = os.path.join(folder, 'far.json')
    save_layout(layout, [block(0, 900, lines)])
    return [(page, layout)]


def case_correction(folder):
    """Tight ideographs (Full gaps below 4) with lone Latin letters between
    them and lone ideographs between Latin letters."""
    rng = random.Random('oracle-correct')
    c = Canvas(700, 200)
    lines = []
    for l in range(5):
        y = 8 + l * 38
        x = 4
        while x < 640:
            r = rng.random()
            if r < 0.5:
                draw_ideograph(c, rng, x, y, 26, 26)
                x += 26 + rng.choice((1, 2, 2, 3))
            else:
                x = draw_latin(c, rng, x, y + 26, rng.choice((14, 16, 18)), 1, rng.choice((0, 6)), 0,
                               rng.choice((8, 10))) + rng.choice((1, 2, 3, 4, 6))
        lines.append((y - 6, y + 25))
    page = os.path.join(folder, 'correct.pbm')
    c.save(page)
    layout = os.path.join(folder, 'correct.json')
    save_layout(layout, [block(0, 700, lines)])
    return [(page, layout)]


def case_shapes(folder):
    """Wide cells of every stroke layout among ordinary 30-pixel glyphs:
    touching ideographs (solid), Latin words with ascenders, descenders or
    both, at about the mean height and taller than it."""
    rng = random.Random('oracle-shapes')
    c = Canvas(1100, 12 * 56)
    lines = []
    styles = [(14, 8, 8), (18, 12, 0), (18, 0, 12), (16, 7, 7), (20, 10, 0), (20, 0, 10),
              (18, 10, 10), (20, 14, 0), (20, 0, 14), (16, 12, 12), (22, 8, 8), (12, 9, 9)]
    for l, (xh, asc, desc) in enumerate(styles):
        y = 16 + l * 56
        base = y + 30
        x = 4
        while x < 1000:
            for _ in range(rng.randint(2, 5)):
                draw_ideograph(c, rng, x, y, 30, 30)
                x += 30 + rng.choice((2, 3, 4))
            if rng.random() < 0.2:
                draw_ideograph(c, rng, x, y, 30, 30)
                draw_ideograph(c, rng, x + 30, y, 30, 30)
                x += 64
            x += rng.choice((0, 2, 4))
            x = draw_latin(c, rng, x, base - (desc if l % 2 else 0) // 3, xh, rng.randint(4, 9), asc, desc,
                           rng.choice((5, 6, 7, 8)), touch=True) + rng.choice((2, 4))
        lines.append((y - asc - 2, y + 30 + desc + 1))
    page = os.path.join(folder, 'shapes.pbm')
    c.save(page)
    layout = os.path.join(folder, 'shapes.json')
    save_layout(layout, [block(0, 1100, lines)])
    layout2 = os.path.join(folder, 'shapes-tight.json')
    save_layout(layout2, [block(0, 1100, [(t + 6, b - 6) for t, b in lines])])
    return [(page, layout), (page, layout2)]


def case_extremes(folder, example_pair):
    """A real page with layouts at the ends of the 32-bit range."""
    page, layout = example_pair
    with open(layout) as f:
        blocks = json.load(f)['blocks']
    lines = [(ln['top'], ln['bottom']) for b in blocks for ln in b['lines']]
    pairs = []
    big = 2 ** 31 - 1
    variants = {
        'ext-whole': [block(-big - 1, big, [(-big - 1, big)])],
        'ext-wide': [block(-big - 1, big, lines)],
        'ext-tall': [block(0, 400, [(-70000, 100), (200, 70000)])],
        'ext-neg': [block(-100, 300, [(-40, 30), (-5, 60)] + lines[:3])],
        'ext-edge': [block(1000, 5000, [(t, b + 4000) for t, b in lines[-2:]])],
    }
    for name, blks in variants.items():
        out = os.path.join(folder, name + '.json')
        save_layout(out, blks)
        pairs.append((page, out))
    return pairs


def case_big_coordinates(folder):
    """Coordinates at the edge of the 16-bit cell fields: a page 65535 wide
    (the widest taken) with glyphs up to its last columns and a bar wider
    than 32767 (the stored width turns negative); a page 65535 high with
    glyphs down to its last rows and a bar taller than 32767."""
    rng = random.Random('oracle-big')
    pairs = []
    wide = Canvas(65535, 60)
    for x0, latin in ((100, False), (65535 - 1700, True)):
        x = x0
        for i in range(40):
            if latin and i % 5 == 2:
                x = draw_latin(wide, rng, x, 40, 18, 6, 12, 0, 7, touch=True) + 3
            else:
                draw_ideograph(wide, rng, x, 10, 30, 30)
                x += 33
    wide.rect(30000, 12, 63000, 38)
    page = os.path.join(folder, 'wide.pbm')
    wide.save(page)
    layout = os.path.join(folder, 'wide.json')
    save_layout(layout, [block(0, 70000, [(10, 39)])])
    pairs.append((page, layout))
    tall = Canvas(200, 65535)
    tall.rect(20, 100, 60, 33300)
    for y0 in (40000, 65535 - 60):
        x = 2
        if y0 > 60000:
            # a word over the rows whose 16-bit values fall on the tall bar
            x = draw_latin(tall, rng, 20, y0 + 30, 18, 6, 12, 0, 7, touch=True) + 3
        while x < 160:
            draw_ideograph(tall, rng, x, y0, 30, 30)
            x += 32
        tall.rect(x, y0 + 22, x + 4, y0 + 26)
    page = os.path.join(folder, 'tall65535.pbm')
    tall.save(page)
    layout = os.path.join(folder, 'tall65535.json')
    save_layout(layout, [block(0, 200, [(100, 33299), (40000, 40029), (65535 - 60, 65535 - 31)])])
    pairs.append((page, layout))
    return pairs


def recognizer_page(seed, path_pbm, path_layout):
    """Ideographs with lone Latin letters, glyph-wide letter pairs and
    letters touching ideographs, with mixed gaps of 2 to 4 (a join threshold
    of 1 to 3): the page's first and last groups are a letter (as wide as
    half a glyph or more) or a letter pair, lone letters stand 1 to 5 columns
    from their neighbours, squeezed against ideographs or not, and wide
    groups mix ideographs, narrow ideograph pieces and letters."""
    rng = random.Random('oracle-recognizer/%d' % seed)
    S = rng.choice((24, 30, 36))
    width = 26 * S
    nlines = rng.randint(2, 4)
    pitch = 2 * S
    c = Canvas(width, nlines * pitch + S)
    lines = []
    first_end = None

    def letters(x, base, n, gap, wide=False):
        xh = int(S * rng.uniform(0.45, 0.65))
        asc = rng.choice((0, 0, int(S * 0.3)))
        p = max(4, int(S * (rng.uniform(0.5, 0.9) if wide else rng.uniform(0.28, 0.4))))
        for _ in range(n):
            # an inner bar at a random height makes every letter's bitmap,
            # and so the recognizer's answer, its own
            yy = base - xh + rng.randint(2, max(2, xh - 3))
            c.rect(x + 1, yy, x + p - 1, yy + 1)
            x = draw_latin(c, rng, x, base, xh, 1, asc, 0, p, touch=True) + gap
        return x - gap

    for l in range(nlines):
        top = S // 2 + l * pitch
        base = top + S
        x = 2
        tokens = [('L2', 'L1')[seed % 2]] if l == 0 else []
        while len(tokens) < 18:
            tokens.append(rng.choice(('F', 'F', 'F', 'L1', 'L2', 'W', 'P')))
        if l == nlines - 1:
            tokens.append(rng.choice(('L1', 'L2')))
        prev = None
        for t in tokens:
            latin = t in ('L1', 'L2')
            if prev is not None and x == first_end:
                # after the page's first group: 2 or 4 blank columns
                x += (2, 4)[(seed // 2) % 2]
            elif prev is not None:
                if latin or prev in ('L1', 'L2'):
                    x += rng.choice((1, 2, 2, 3, 3, 4, 5))
                else:
                    x += rng.choice((2, 3, 5, 6))
            if x > width - 3 * S:
                break
            if t == 'F':
                draw_ideograph(c, rng, x, top, S, S)
                x += S
            elif t == 'L1':
                x = letters(x, base, 1, 0, wide=rng.random() < 0.7)
            elif t == 'L2':
                x = letters(x, base, 2, 1)
            elif t == 'P':
                # an ideograph cut into narrow pieces, with letters after it
                draw_open_ideograph(c, rng, x, top, S, S, rng.randint(2, 3))
                x += S + rng.choice((0, 1))
                x = letters(x, base, rng.randint(1, 3), rng.choice((0, 1)))
            else:
                # letters touching an ideograph on either side
                if rng.random() < 0.5:
                    draw_ideograph(c, rng, x, top, S, S)
                    x = letters(x + S + rng.choice((0, 1)), base, rng.randint(1, 3), rng.choice((0, 1)))
                else:
                    x = letters(x, base, rng.randint(1, 3), rng.choice((0, 1))) + rng.choice((0, 1))
                    draw_ideograph(c, rng, x, top, S, S)
                    x += S
            if prev is None and l == 0:
                first_end = x
            prev = t
        lines.append((top - S // 3, base - 1))
    c.save(path_pbm)
    save_layout(path_layout, [block(0, width, lines)])


def recognizer_bounds_page(seed, path_pbm, path_layout):
    """Ideographs exactly 20 x 20 (mean width and height 20) with letters
    11 rows high whose initial groups sit on the recognizer pass's width
    bounds: letter pairs 10 + 1 + 11 wide (a group width of exactly 24,
    1.2 mean widths), single letters 8 wide (exactly 10, half a mean width)
    and 9 wide, a letter between two narrow ideograph pieces (again exactly
    24), pairs and single letters of ordinary widths. Letters stand 2
    or 3 columns from an ideograph (a mixed gap mean of 2 to 3, a join
    threshold of 1) and 8 from another letter."""
    rng = random.Random('oracle-recognizer-bounds/%d' % seed)
    S, xh = 20, 11
    width = 40 * S
    nlines = 5
    c = Canvas(width, nlines * 2 * S + S)
    lines = []

    def letter(x, base, w):
        draw_box_glyph(c, x, base - xh, w, xh)
        yy = base - xh + rng.randint(1, xh - 3)
        c.rect(x + 1, yy, x + w - 1, yy + 1)
        return x + w

    for l in range(nlines):
        top = S // 2 + l * 2 * S
        base = top + S
        x = 2
        prev_full = False
        while x < width - 4 * S:
            t = rng.choice(('F', 'F', 'pair24', 'pair24', 'pair', 'one10', 'one11', 'one', 'mix24'))
            if t == 'F':
                x += rng.choice((2, 3)) if not prev_full and x > 2 else 8
                draw_ideograph(c, rng, x, top, S, S)
                x += S
                prev_full = True
                continue
            x += rng.choice((2, 3)) if prev_full else 8
            if t == 'pair24':
                x = letter(letter(x, base, 10) + 1, base, 11)
            elif t == 'pair':
                x = letter(letter(x, base, rng.randint(5, 8)) + 1, base, rng.randint(5, 8))
            elif t == 'mix24':
                # ideograph piece, letter, ideograph piece: 7 + 1 + 6 + 1 + 7
                draw_box_glyph(c, x, top, 7, S)
                x = letter(x + 8, base, 6) + 1
                draw_box_glyph(c, x, top, 7, S)
                x += 7
            elif t == 'one10':
                x = letter(x, base, 8)
            elif t == 'one11':
                x = letter(x, base, 9)
            else:
                x = letter(x, base, rng.randint(12, 21))
            prev_full = False
        lines.append((top, base - 1))
    c.save(path_pbm)
    save_layout(path_layout, [block(0, width, lines)])

def seeded_pages(folder, name, make, seeds):
    """Pages NAME-0 to NAME-(seeds - 1) by make(seed, page, layout), as
    (page, layout) pairs."""
    pairs = []
    for seed in range(seeds):
        page = os.path.join(folder, '%s-%d.pbm' % (name, seed))
        layout = os.path.join(folder, '%s-%d.json' % (name, seed))
        make(seed, page, layout)
        pairs.append((page, layout))
    return pairs


def write_cases(folder, examples=None, quick=False):
    """Writes every case into folder and returns the (page, layout) pairs."""
    os.makedirs(folder, exist_ok=True)
    pairs = []
    for make in (case_store_overflow, case_run_limit, case_many_lines, case_piece_wrap, case_narrow_only,
                 case_far_apart, case_correction, case_shapes, padded_page, tall_line_page,
                 case_big_coordinates, case_line_index_wrap):
        pairs += make(folder)
    pairs += empty_layouts(folder, pairs[0][0])
    pairs += seeded_pages(folder, 'exact', exact_page, 12 if quick else 200)
    if examples:
        example = (os.path.join(examples, 'page-zh.pbm'), os.path.join(examples, 'page-zh.layout.json'))
        if os.path.exists(example[0]):
            pairs += case_extremes(folder, example)
            for seed in range(3 if quick else 12):
                out = os.path.join(folder, 'zh-mutated-%d.json' % seed)
                mutate_layout(example[1], out, 1240, 1754, 1000 + seed)
                pairs.append((example[0], out))
    pairs += seeded_pages(folder, 'recognizer', recognizer_page, 20 if quick else 60)
    pairs += seeded_pages(folder, 'recognizer-bounds', recognizer_bounds_page, 3 if quick else 12)
    for seed in range(24 if quick else 200):
        page = os.path.join(folder, 'random-%d.pbm' % seed)
        layout = os.path.join(folder, 'random-%d.json' % seed)
        w, h = random_page(seed, page, layout)
        pairs.append((page, layout))
        if seed % 3 == 0:
            mutated = os.path.join(folder, 'random-%d-mutated.json' % seed)
            mutate_layout(layout, mutated, w, h, seed)
            pairs.append((page, mutated))
    return pairs


if __name__ == '__main__':
    import sys
    for p, l in write_cases(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else None):
        print(p, l)
