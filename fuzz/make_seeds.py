#!/usr/bin/env python3
"""make_seeds.py - writes the small seed corpus of the fuzz targets.

    engine   header, layout and page bytes in the engine fuzzer's encoding
    pbm      a few P4 pages, one with a comment, one with trailing bytes
    layout   a few layout files, one at the int32 limits
    hocr     hOCR pages: nested blocks, loose lines, a nested page, a DTD
             with an entity, a bbox at the int32 limits
    native   call byte, sizes and layout in the native entry fuzzer's encoding
    finder   pages in the finder fuzzer's encoding: glyph rows, a thin page
    binarise pixels in the binarisation fuzzer's encoding: grey, RGB, RGBA
    page_run two option bytes, then a small file: grey and 1-bit PNG, a
             two-page uncompressed TIFF, a PBM, a PGM
    marshal  marshal.dumps(layout, 4) of plain layouts (tuples, skip, the
             int32 limits, repeated values as references) and of two that
             are not plain (a bool, another key)
    covered  sizes, rounds and layouts in the covered packing fuzzer's
             encoding over glyph rows: one round, a round at a new size, a
             missing row, a thin page, boxes at the int32 limits, lists
             that loop

Run from anywhere: python3 fuzz/make_seeds.py. The seeds only start the
fuzzer off; it finds the rest itself. Minimised inputs of mended faults
are kept in corpus/ beside the seeds, and are not touched here.
"""
import marshal
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def near(v):
    """A coordinate near the page: tag 0, value v (v >= -16)."""
    return struct.pack('<BH', 0, v + 16)


def tagged(tag, v):
    return struct.pack('<BH', tag, v)


SMALL_SIDE = 128
MAX_PAGE_SIDE = 65535


def side_field(side):
    """The header field of a page side: small (1..128), long (up to 65535),
    or just beyond the widest page the engine takes."""
    if side <= SMALL_SIDE:
        return side - 1
    if side == MAX_PAGE_SIDE:
        return 0xFFBF
    if side > MAX_PAGE_SIDE:
        return 0xFFC0 + side - MAX_PAGE_SIDE - 1
    step = (side - 1) // 16
    assert 1 + step * 16 + (step & 15) == side, side
    return 0xF000 + step


def header(surface, choice, width, height, mode):
    return struct.pack('<BBHHB', surface, choice, side_field(width), side_field(height), mode)


def block(skip, left, right, lines):
    out = struct.pack('<B', skip) + left + right + struct.pack('<B', len(lines))
    for top, bottom in lines:
        out += top + bottom
    return out


def layout(*blocks):
    return struct.pack('<B', len(blocks) - 1) + b''.join(blocks)


def typeset_text():
    # squares (< 160), letters (160..249), spaces (250..)
    word = bytes([170, 181, 192, 203, 250])
    squares = bytes([2, 3, 4, 5, 6, 250])
    return (squares + word * 3 + squares + word * 2) * 4


def engine_seeds():
    one_line = block(0, near(0), near(60), [(near(2), near(20))])
    seeds = {
        'typeset': header(0, 0, 128, 120, 6) + layout(block(0, near(0), near(10), [])) +
        bytes([16, 3, 8]) + typeset_text(),
        'typeset-small-glyphs': header(0, 0, 128, 100, 6) + layout(block(255, near(0), near(0), [])) +
        bytes([2, 2, 2]) + typeset_text(),
        'raw': header(0, 0, 64, 32, 0) + layout(one_line, block(0, near(10), near(40), [(near(0), near(31))])) +
        bytes([0x00, 0x7E, 0x42, 0x42, 0x7E, 0x00, 0xFF, 0x81]),
        'full-ink': header(0, 0, 100, 50, 2) + layout(block(0, near(0), near(100), [(near(0), near(49))])),
        'stripes-bulk-lines': header(0, 0, 128, 128, 4) + layout(
            block(0, near(0), near(128), [])[:-1] + bytes([0xF0]) + near(0) + bytes([4 + 2, 12 + 2])) +
        bytes([3, 2]),
        'limits': header(0, 0, 80, 40, 5) + layout(
            block(0, tagged(8, 0), tagged(7, 0), [(tagged(8, 0), tagged(7, 0)), (near(-5), near(60))]),
            block(0, tagged(5, 100), tagged(6, 100), [(tagged(9, 0xFFFF), near(10))])) +
        bytes([5, 0, 5, 0, 20, 30, 0, 5, 0, 40, 60, 0, 20, 0, 9]),
        'fail-allocation': header(7, 5, 128, 120, 6) + layout(block(0, near(0), near(10), [])) +
        bytes([16, 3, 8]) + typeset_text(),
        'declared-size': header(4 << 5, 6, 64, 32, 2) + layout(one_line),
        'short-block': header(5 << 5, 3, 64, 32, 2) + layout(one_line),
        'freed-handle': header(6 << 5, 0, 64, 32, 2) + layout(one_line),
        'no-layout': header(7 << 5, 0, 64, 32, 2) + layout(one_line),
        # Thin pages at the widest and tallest the engine takes, and one pixel beyond.
        'widest-page': header(0, 0, MAX_PAGE_SIDE, 8, 4) + layout(
            block(0, near(0), tagged(6, 0), [(near(0), near(7))])) + bytes([3, 2]),
        'tallest-page': header(0, 0, 8, MAX_PAGE_SIDE, 3) + layout(
            block(0, near(0), near(8), [(near(0), tagged(6, 0))])) + bytes([5, 3]),
        'beyond-widest-page': header(0, 0, MAX_PAGE_SIDE + 1, 4, 2) + layout(
            block(0, near(0), tagged(6, 0), [(near(0), near(3))])),
        'beyond-tallest-page': header(0, 0, 2, MAX_PAGE_SIDE + 1, 2) + layout(
            block(0, near(0), near(2), [(near(0), tagged(6, 0))])),
    }
    for name, data in seeds.items():
        with open(os.path.join(HERE, 'corpus', 'engine', name + '.bin'), 'wb') as f:
            f.write(data)


def pbm_seeds():
    glyphs = bytes([0x00, 0x7E, 0x42, 0x42, 0x42, 0x7E, 0x00, 0x18] * 4)
    seeds = {
        'small.pbm': b'P4\n16 16\n' + glyphs,
        'comment.pbm': b'P4 # a comment\n8 4#trailing comment\n' + bytes([0xFF, 0x81, 0x81, 0xFF]),
        'trailing.pbm': b'P4\n9 2\n' + bytes([0xFF, 0x80, 0x00, 0x7F]) + b'more bytes',
        'truncated.pbm': b'P4\n100 100\n' + bytes(10),
    }
    for name, data in seeds.items():
        with open(os.path.join(HERE, 'corpus', 'pbm', name), 'wb') as f:
            f.write(data)


def layout_seeds():
    seeds = {
        'two-rows.json': '{"blocks":[{"left":0,"right":160,"lines":[{"top":6,"bottom":25},'
                         '{"top":46,"bottom":65}]}]}',
        'skip.json': '{"blocks":[{"left":0,"right":160,"skip":1,"lines":[{"top":6,"bottom":25}]},'
                     '{"left":20,"right":100,"lines":[]}]}',
        'limits.json': '{"blocks":[{"left":-2147483648,"right":2147483647,"lines":'
                       '[{"top":-2147483648,"bottom":2147483647},{"top":90,"bottom":10}]}]}',
        'empty.json': '{"blocks":[]}',
    }
    for name, text in seeds.items():
        with open(os.path.join(HERE, 'corpus', 'layout', name), 'w') as f:
            f.write(text)


def write_seeds(target, seeds):
    folder = os.path.join(HERE, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data.encode() if isinstance(data, str) else data)


def hocr_seeds():
    line = "<span class='ocr_line' title='bbox %d %d %d %d; baseline 0 0'>x</span>"
    write_seeds('hocr', {
        'blocks.hocr': "<html><body><div class='ocr_page' title='bbox 0 0 64 48'>"
                       "<div class='ocr_carea' title='bbox 0 0 64 30'><p class='ocr_par'>" + line % (0, 0, 60, 10) +
                       line % (0, 12, 60, 22) + "</p></div>" + line % (2, 30, 40, 40) +
                       "</div><div class='ocr_page'><span class='ocrx_line' title='bbox 1 1 9 9'/></div></body></html>",
        'nested-page.hocr': "<html><body><div class='ocr_page'><p class='ocr_par'>" + line % (0, 0, 8, 8) +
                            "<div class='ocr_page'/>" + line % (0, 9, 8, 16) + "</p></div></body></html>",
        'entity.hocr': "<?xml version='1.0'?><!DOCTYPE html [<!ENTITY e 'ocr_line'>]>"
                       "<html><body class='&e;&e;'/></html>",
        'limits.hocr': "<html><body><div class='ocr_page'>" +
                       line % (-2147483647, -2147483647, 2147483647, 2147483647) + "</div></body></html>",
    })


def native_seeds():
    # call, sizes, width, height, extra stride, byte change (3 = none), blocks,
    # then per block: left, right (a how byte and two bytes each), lines and
    # their top and bottom, then page bytes.
    def coord(v):
        return bytes([0]) + struct.pack('<H', v + 8)
    rows = coord(0) + coord(60) + bytes([2]) + coord(4) + coord(20) + coord(30) + coord(46)
    page = bytes([0x00, 0xFF, 0xFF, 0x00, 0x3C, 0x3C, 0x00, 0x18]) * 8
    write_seeds('native', {
        'one-block.bin': bytes([0, 0, 63, 63, 0, 3, 1]) + rows + page,
        'refined.bin': bytes([4, 0, 63, 47, 2, 4, 1]) + rows + page,
        'loops.bin': bytes([0x40, 0, 31, 31, 0, 3, 2]) + rows + rows + page,
        'too-large.bin': bytes([0, 0x2F, 8, 8, 0, 3, 1]) + rows,
        'truncated.bin': bytes([0, 0, 63, 63, 0, 0, 1]) + rows + page,
    })


def finder_seeds():
    glyph_rows = bytes(([0xFF, 0xFF, 0x00] * 4 + [0x00] * 4) * 2 + [0x00] * 32)
    write_seeds('finder', {
        'glyphs.bin': struct.pack('<HHB', 95, 95, 1) + bytes(16),
        'rows.bin': struct.pack('<HHB', 127, 63, 0) + glyph_rows,
        'thin.bin': struct.pack('<HHB', 4, 8000, 0x71) + bytes([0xF0, 0x00]),
        'noise.bin': struct.pack('<HHB', 40, 40, 0) + bytes(range(0, 256, 7)),
    })


def binarise_seeds():
    grey = bytes(v for v in range(256))
    write_seeds('binarise', {
        'grey-otsu.bin': bytes([0, 63, 63, 0, 0, 0]) + grey,
        'grey-level.bin': bytes([0, 31, 15, 0, 0, 1]) + struct.pack('<H', 128) + grey,
        'rgb.bin': bytes([0, 47, 47, 1, 1, 0]) + grey,
        'rgba.bin': bytes([0, 20, 20, 2, 0, 0]) + bytes([0, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 255]),
        'thin.bin': bytes([7, 0, 0]) + struct.pack('<H', 4000) + bytes([0, 0, 0]) + grey,
    })


def glyph_rows(width, height):
    """Rows of a page with glyph-like squares (ink 1), as 0/1 lists."""
    return [[1 if (y % 12 < 8 and x % 12 < 8 and 2 <= y < height - 2) else 0 for x in range(width)]
            for y in range(height)]


def png(width, height, rows, depth):
    import zlib

    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    raw = b''
    for row in rows:
        if depth == 8:
            raw += b'\0' + bytes(0 if v else 255 for v in row)
        else:
            packed = bytearray((width + 7) // 8)
            for x, v in enumerate(row):
                if not v:
                    packed[x // 8] |= 0x80 >> (x % 8)  # 1 is white in a grey PNG
            raw += b'\0' + bytes(packed)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, depth, 0, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))


def tiff(pages):
    """An uncompressed 8-bit grey TIFF of several pages (width, height, rows)."""
    out = bytearray(b'II*\0' + struct.pack('<I', 0))
    previous_link = 4
    for width, height, rows in pages:
        data = bytes(0 if v else 255 for row in rows for v in row)
        data_at = len(out)
        out += data
        if len(out) % 2:
            out += b'\0'
        ifd_at = len(out)
        struct.pack_into('<I', out, previous_link, ifd_at)
        entries = [(256, 3, 1, width), (257, 3, 1, height), (258, 3, 1, 8), (259, 3, 1, 1), (262, 3, 1, 1),
                   (273, 4, 1, data_at), (277, 3, 1, 1), (278, 3, 1, height), (279, 4, 1, len(data))]
        out += struct.pack('<H', len(entries))
        for tag, kind, count, value in entries:
            out += struct.pack('<HHII', tag, kind, count, value)
        previous_link = len(out)
        out += struct.pack('<I', 0)
    return bytes(out)


def page_run_seeds():
    w, h = 48, 30
    rows = glyph_rows(w, h)
    pbm = b'P4\n%d %d\n' % (w, h) + b''.join(
        bytes(sum(row[x + k] << (7 - k) for k in range(8) if x + k < w) for x in range(0, w, 8)) for row in rows)
    pgm = b'P5\n%d %d\n255\n' % (w, h) + bytes(0 if v else 255 for row in rows for v in row)
    write_seeds('page_run', {
        'grey.png': bytes([0x00, 0]) + png(w, h, rows, 8),
        'bilevel.png': bytes([0x71, 0]) + png(w, h, rows, 1),
        'two-pages.tif': bytes([0x36, 128]) + tiff([(w, h, rows), (h, w, glyph_rows(h, w))]),
        'page.pbm': bytes([0xF1, 0]) + pbm,
        'page.pgm': bytes([0x1A, 100]) + pgm,
    })


def marshal_seeds():
    line = {"top": 4, "bottom": 20}
    plain = {"blocks": [{"left": 0, "right": 60, "lines": [line, {"top": 30, "bottom": 46}]}]}
    write_seeds('marshal', {
        'empty.bin': marshal.dumps({"blocks": []}, 4),
        'one-block.bin': marshal.dumps(plain, 4),
        'tuples-skip.bin': marshal.dumps({"blocks": ({"left": 5, "right": 9, "skip": 65535,
                                                      "lines": ({"top": 1, "bottom": 2},)},)}, 4),
        'limits.bin': marshal.dumps({"blocks": [{"lines": [{"bottom": 2 ** 31 - 1, "top": -2 ** 31}],
                                                 "right": -2 ** 31, "left": 2 ** 31 - 1}]}, 4),
        'many-lines.bin': marshal.dumps({"blocks": [{"left": 0, "right": 300,
                                                     "lines": [{"top": i, "bottom": i + 9} for i in range(40)]}]}, 4),
        'bool.bin': marshal.dumps({"blocks": [{"left": True, "right": 9, "lines": []}]}, 4),
        'other-key.bin': marshal.dumps({"blocks": [], "page": 1}, 4),
    })


def covered_seeds():
    def side(width, height):
        return bytes([0, width - 1, height - 1])

    def coord(v, extent):
        return bytes([0]) + struct.pack('<H', (v + 8) % (extent + 24))

    def lines_of(boxes, height):
        return bytes([len(boxes)]) + b''.join(coord(t, height) + coord(b, height) for t, b in boxes)

    def one_block(left, right, boxes, width, height, skip=0, count=1):
        return bytes([count, skip]) + coord(left, width) + coord(right, width) + lines_of(boxes, height)

    def limits():
        odd = bytes([6 | 0 << 3]), bytes([6 | 1 << 3])  # INT32_MIN, INT32_MAX
        return bytes([1, 0]) + odd[0] + odd[1] + bytes([2]) + odd[0] + odd[1] + coord(10, 48) + coord(30, 48)

    rows = glyph_rows(64, 48)
    bits = bytes(sum(rows[y][x + k] << k for k in range(8)) for y in range(48) for x in range(0, 64, 8))
    page = one_block(0, 60, [(4, 20), (30, 46)], 64, 48)
    write_seeds('covered', {
        'one-round.bin': side(64, 48) + bytes([1 | 0 << 1]) + bytes([0]) + page + bits,
        'new-size.bin': side(64, 48) + bytes([1 | 1 << 1]) + bytes([0]) + page + bytes([3]) + side(40, 30) +
        one_block(-5, 70, [(-3, 12), (20, 40)], 40, 30) + bits,
        'missing-row.bin': side(64, 48) + bytes([0 | 2 << 1 | 8]) + bytes([0]) + page + bytes([0x1C]) + page +
        bytes([0]) + page + bits,
        'thin.bin': bytes([7, 0, 2]) + struct.pack('<H', 3999) + bytes([1]) + bytes([0]) +
        one_block(0, 3, [(0, 3998), (100, 200)], 3, 4000) + bits,
        'limits.bin': side(64, 48) + bytes([1 | 1 << 1]) + bytes([0xE0]) + limits() + bytes([0]) + limits() + bits,
        # A block list back into itself (0xF1), then a line list (0xF9): refused, never walked.
        'loops.bin': side(64, 48) + bytes([1 | 2 << 1]) + bytes([0]) + one_block(0, 60, [(4, 20)], 64, 48, count=0xF1) +
        bytes([0]) + one_block(0, 60, [(4, 20), (30, 46)], 64, 48, count=0xF9) + bytes([0]) + page + bits,
    })


if __name__ == '__main__':
    engine_seeds()
    pbm_seeds()
    layout_seeds()
    hocr_seeds()
    native_seeds()
    finder_seeds()
    binarise_seeds()
    page_run_seeds()
    marshal_seeds()
    covered_seeds()
