"""Pages kept a byte a pixel (PIL mode "1", bool arrays) with a layout: only
the rows the layout's boxes cover are packed (EngBlockPagesPackCovered), and
the engine finds on that page what it finds on the whole page packed, for
the example pages' layouts and random ones (boxes across the edges, outside
the page, overlapping, upside down, skipped, empty), in both modes, with and
without the recognizer. A page packed one row short is told apart."""
import ctypes
import json
import random

import numpy
import pytest
from PIL import Image

import engblock
from engblock import _native
from conftest import PAGES, example, random_layout


def shifted_layout(rng, layout):
    """The layout with every line moved and stretched a little: its boxes
    then cut through glyphs, whose rows above and below the box count."""
    blocks = []
    for block in layout["blocks"]:
        lines = []
        for line in block["lines"]:
            move = (line["bottom"] - line["top"]) // 4
            lines.append({"top": line["top"] + rng.randint(-move, move),
                          "bottom": line["bottom"] + rng.randint(-move, move)})
        blocks.append(dict(block, lines=lines))
    return {"blocks": blocks}


def pages_and_layouts():
    rng = random.Random(20270102)
    for name in PAGES:
        image = Image.open(example(name, ".pbm"))
        image.load()
        width, height = image.size
        given = json.load(open(example(name, ".layout.json")))
        layouts = [given, {"blocks": []}, {"blocks": given["blocks"][:1] + given["blocks"]}]
        layouts += [random_layout(rng, width, height) for _ in range(6)]
        layouts += [shifted_layout(rng, given) for _ in range(3)]
        yield name, image, layouts


def whole_page(image):
    """The page packed from end to end, 1 is ink."""
    return image.tobytes().translate(bytes(255 - b for b in range(256)))


def read_bytes(image, layout, reach_cut=0):
    """The page's packed bytes that the layout's boxes cover by the rule the
    packer follows, 0 elsewhere; reach_cut rows fewer above and below each
    box, to make a page packed short."""
    width, height = image.size
    stride = (width + 7) // 8
    page = numpy.frombuffer(whole_page(image), dtype=numpy.uint8).reshape(height, stride)
    first = numpy.full(height, stride, dtype=numpy.int64)
    end = numpy.zeros(height, dtype=numpy.int64)
    for block in layout["blocks"]:
        left, right = max(block["left"], 0), min(block["right"], width)
        if block.get("skip", 0) or right <= left:
            continue
        for line in block["lines"]:
            if line["bottom"] < line["top"]:
                continue
            reach = (line["bottom"] - line["top"]) // 10
            rows = slice(max(line["top"] - reach + reach_cut, 0),
                         max(min(line["bottom"] + max(reach, 1) - reach_cut, height), 0))
            first[rows] = numpy.minimum(first[rows], left // 8)
            end[rows] = numpy.maximum(end[rows], (right + 7) // 8)
    columns = numpy.arange(stride)
    keep = (columns >= first[:, None]) & (columns < end[:, None])
    return numpy.where(keep, page, 0).astype(numpy.uint8).tobytes()


def packed_covered(image, layout):
    """What EngBlockPagesPackCovered leaves in the thread's page."""
    width, height = image.size
    records = engblock._Layout(layout)
    bits, size, error = ctypes.c_void_p(), ctypes.c_size_t(), ctypes.c_void_p()
    assert _native.pages().EngBlockPagesPackCovered(engblock._pil_rows(image), width, height, 1, records.first,
                                                   ctypes.byref(bits), ctypes.byref(size), ctypes.byref(error)) == 0
    return ctypes.string_at(bits.value, size.value)


@pytest.mark.parametrize("options", [{"exact": True, "recognizer": None}, {"exact": True},
                                     {"recognizer": None}, {}], ids=["exact", "exact+rec", "refined", "refined+rec"])
def test_a_page_packed_where_its_layout_reads_finds_what_the_whole_page_finds(options):
    with engblock.Engine(**options) as engine:
        for name, image, layouts in pages_and_layouts():
            width, height = image.size
            whole = whole_page(image)
            ink = numpy.array(image) == 0
            for layout in layouts:
                expected = engine.find(whole, layout, width=width, height=height)
                assert engine.find(image, layout) == expected, (name, layout)
                assert engine.find(ink, engblock.Layout(layout)) == expected, (name, layout)


def test_the_packed_page_is_the_whole_page_where_boxes_read_and_a_page_packed_short_is_told_apart():
    told_apart = 0
    with engblock.Engine(exact=True, recognizer=None) as engine:
        for name, image, layouts in pages_and_layouts():
            width, height = image.size
            whole = whole_page(image)
            for layout in layouts:
                # Each call clears what the one before packed and this one does not.
                assert packed_covered(image, layout) == read_bytes(image, layout), (name, layout)
                expected = engine.find(whole, layout, width=width, height=height)
                if engine.find(read_bytes(image, layout, reach_cut=1), layout, width=width, height=height) != expected:
                    told_apart += 1
    # The comparisons of both tests see a packer that leaves out a row at
    # the reach of the boxes (20 of the 84 layouts here).
    assert told_apart >= 10


def test_pages_the_covered_packing_leaves_to_the_whole_page():
    # Too large for the engine: refused by it, as for the whole page packed.
    with engblock.Engine(exact=True, recognizer=None) as engine:
        wide = numpy.zeros((2, _native.MAX_PAGE_SIDE + 1), dtype=bool)
        with pytest.raises(engblock.EngBlockError, match="larger than 65535") as raised:
            engine.find(wide, {"blocks": [{"left": 0, "right": 10, "lines": [{"top": 0, "bottom": 1}]}]})
        assert raised.value.status == 5
        # A PIL image of another mode, and bool views with strides, still give the whole page's lists.
        image = Image.open(example("page-zh", ".pbm"))
        layout = json.load(open(example("page-zh", ".layout.json")))
        ink = numpy.array(image) == 0
        expected = engine.find(ink, layout)
        assert engine.find(image.convert("L"), layout) == expected
        doubled = numpy.repeat(ink, 2, axis=1)[:, ::2]
        assert engine.find(doubled, layout) == expected
