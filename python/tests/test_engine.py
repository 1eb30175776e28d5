"""engblock.Engine: one open engine for many pages; the modes and their
contradictions; pages as files (several pages a file) and without a layout
as the tool finds it; layouts as JSON and hOCR, text or file; numpy
integers in layouts; plain layouts read from marshal's data, the others by
the tool's reader; every bad argument named."""
import ctypes
import json
import random
import threading

import numpy
import pytest
from PIL import Image

import engblock
from engblock import _native
from conftest import example, random_layout, tool_rectangles


def hocr_of(layout, width, height):
    """An hOCR document with the layout's blocks and lines as ocr_carea and ocr_line."""
    parts = ['<html><body><div class="ocr_page" title="bbox 0 0 %d %d">' % (width, height)]
    for block in layout["blocks"]:
        if not block["lines"]:
            continue
        top, bottom = block["lines"][0]["top"], block["lines"][-1]["bottom"] + 1
        parts.append('<div class="ocr_carea" title="bbox %d %d %d %d">' % (block["left"], top, block["right"], bottom))
        for line in block["lines"]:
            parts.append('<span class="ocr_line" title="bbox %d %d %d %d">x</span>'
                         % (block["left"], line["top"], block["right"], line["bottom"] + 1))
        parts.append("</div>")
    parts.append("</div></body></html>\n")
    return "".join(parts)


def test_one_engine_gives_every_page_the_one_call_lists(layouts):
    names = ["page-ko", "page-zh", "page-ja-2col"]
    pages = {name: numpy.array(Image.open(example(name, ".pbm"))) == 0 for name in names}
    for options in ({}, {"exact": True}, {"recognizer": None, "refine": True}):
        with engblock.Engine(**options) as engine:
            assert engine.exact == (options.get("exact") is True)
            for name in names + names:  # each page twice through the same engine
                assert engine.find(pages[name], layouts[name]) == engblock.find(pages[name], layouts[name], **options)
        with pytest.raises(ValueError, match="closed"):
            engine.find(pages["page-ko"], layouts["page-ko"])
    # Threads sharing one engine.
    with engblock.Engine(exact=True) as engine:
        expected = {name: engine.find(pages[name], layouts[name]) for name in names}
        failures = []

        def work(t):
            for name in names[t % 3:] + names[:t % 3]:
                if engine.find(pages[name], layouts[name]) != expected[name]:
                    failures.append(name)

        threads = [threading.Thread(target=work, args=(t,)) for t in range(4)]
        for thread in threads:
            thread.start()
        for thread in threads:
            thread.join()
        assert failures == []


def test_modes_and_their_contradictions():
    blank = numpy.zeros((8, 8), dtype=bool)
    for exact, refine, is_exact in [(None, None, False), (True, None, True), (None, False, True),
                                    (False, None, False), (None, True, False), (True, False, True),
                                    (False, True, False)]:
        with engblock.Engine(recognizer=None, exact=exact, refine=refine) as engine:
            assert engine.exact == is_exact, (exact, refine)
    for exact, refine, error, words in [(True, True, ValueError, "contradict"), (False, False, ValueError, "contradict"),
                                        (None, ["marks"], TypeError, "every refinement or none"),
                                        (1, None, TypeError, "exact is True or False")]:
        with pytest.raises(error, match=words):
            engblock.find(blank, {"blocks": []}, exact=exact, refine=refine)


def test_files_and_pages_without_a_layout_give_the_tools_rectangles(tmp_path):
    scan = example("page-zh", ".pbm")
    found = tool_rectangles(scan)
    assert found
    assert engblock.find(scan) == found
    image = Image.open(scan)
    assert engblock.find(image) == found
    assert engblock.find(numpy.array(image) == 0) == found
    assert engblock.find(example("page-zh", ".pbm"), exact=True) == tool_rectangles(scan, "--exact")
    # A file of two pages: a list per page.
    both = str(tmp_path / "two.tif")
    Image.open(example("page-ko", ".pbm")).save(both, save_all=True, append_images=[image])
    assert engblock.find(both) == [tool_rectangles(example("page-ko", ".pbm")), found]


def test_layouts_as_json_and_hocr_text_or_file(tmp_path, layouts):
    name = "page-ko-2"
    page = example(name, ".pbm")
    ink = numpy.array(Image.open(page)) == 0
    layout = layouts[name]
    expected = tool_rectangles(page, "--layout", example(name, ".layout.json"))
    assert expected
    hocr = hocr_of(layout, ink.shape[1], ink.shape[0])
    hocr_file = tmp_path / "page.hocr"
    hocr_file.write_text(hocr)
    from_hocr = tool_rectangles(page, "--layout", str(hocr_file))
    assert from_hocr
    # numpy integers anywhere in the layout object.
    numpy_layout = {"blocks": [{"left": numpy.int64(b["left"]), "right": numpy.int32(b["right"]),
                                "lines": [{"top": numpy.int64(l["top"]), "bottom": l["bottom"]} for l in b["lines"]]}
                               for b in layout["blocks"]]}
    prepared = engblock.Layout(layout)
    assert engblock.Layout(prepared)._records is prepared._records
    with pytest.raises(TypeError, match="hOCR"):
        engblock.Layout(hocr)
    for given, wanted in [(layout, expected), (prepared, expected), (example(name, ".layout.json"), expected),
                          (json.dumps(layout), expected), (numpy_layout, expected),
                          (hocr, from_hocr), (str(hocr_file), from_hocr), (hocr_file, from_hocr)]:
        what = given if isinstance(given, str) and len(given) < 200 else type(given).__name__
        assert engblock.find(ink, given) == wanted, what
        assert engblock.find(page, given) == wanted, what


def test_bad_arguments_are_named(tmp_path):
    blank = numpy.zeros((8, 8), dtype=bool)
    bad_json = tmp_path / "bad.json"
    bad_json.write_text("not json")
    deep = []
    for _ in range(100000):
        deep = [deep]
    block = {"left": 0, "right": 8, "lines": [{"top": 0, "bottom": 5}]}
    # Values the JSON reader could only call no integer, or JSON cannot
    # hold: named by their key, on a page in memory and on a file.
    values = [
        ({"blocks": [dict(block, left=10 ** 400)]}, ValueError, r"layout: blocks\[0\]\.left is out of range"),
        ({"blocks": [dict(block, right=-10 ** 30)]}, ValueError, r"layout: blocks\[0\]\.right is out of range"),
        ({"blocks": [dict(block, skip=2 ** 70)]}, ValueError, r"blocks\[0\]\.skip is out of range \(0 to 65535\)"),
        ({"blocks": [dict(block, lines=[{"top": 0, "bottom": float("nan")}])]}, TypeError,
         r"layout: blocks\[0\]\.lines\[0\]\.bottom must be an integer"),
        ({"blocks": [dict(block, left=float("-inf"))]}, TypeError, r"layout: blocks\[0\]\.left must be an integer"),
        ({"blocks": [block], "notes": deep}, ValueError, "layout: nested too deeply"),
        ({"blocks": [{(0, 1): 2}]}, TypeError, "layout: .*keys must be str"),
    ]
    for layout, error, words in values:
        for page in (blank, example("page-zh", ".pbm")):
            with pytest.raises(error, match=words):
                engblock.find(page, layout)
    cases = [
        ({"layout": {"blocks": [{"right": 8, "lines": []}]}}, TypeError, "layout: .*left"),
        ({"layout": {"blocks": [{"left": 0.5, "right": 8, "lines": []}]}}, TypeError, "layout"),
        ({"layout": {"blocks": [{"left": object(), "right": 8, "lines": []}]}}, TypeError, "layout: .*not a JSON value"),
        ({"layout": 7}, TypeError, "layout is"),
        ({"layout": str(tmp_path / "missing.json")}, ValueError, "layout: cannot read .*missing.json"),
        ({"layout": str(bad_json)}, ValueError, "layout: .*bad.json is not JSON"),
        ({"layout": "{broken"}, ValueError, "layout: the text is not JSON"),
        ({"width": 8}, TypeError, "width and height are only for packed"),
        ({"recognizer": 5}, TypeError, "recognizer is"),
    ]
    for arguments, error, words in cases:
        arguments = dict({"layout": {"blocks": []}}, **arguments)
        with pytest.raises(error, match=words):
            engblock.find(blank, **arguments)
    with pytest.raises(TypeError, match="width must be an integer"):
        engblock.find(bytes(8), {"blocks": []}, width="8", height=8)
    assert engblock.find(bytes(8), {"blocks": []}, width=numpy.int64(8), height=numpy.int64(8)) == []


def test_the_version_is_the_librarys():
    assert engblock.__version__ == engblock._native.engine().EngBlockVersion().decode()
    assert [int(part) for part in engblock.__version__.split(".")] >= [0, 2, 0]


def records_of(first):
    """The linked block and line records from first, as plain values."""
    blocks = []
    block = ctypes.cast(first, ctypes.POINTER(_native.BlockRecord)) if first else None
    while block:
        lines, line = [], block.contents.lines
        while line:
            lines.append((line.contents.top, line.contents.bottom))
            line = line.contents.next
        blocks.append((block.contents.skip, block.contents.left, block.contents.right, lines))
        block = block.contents.next
    return blocks


def test_plain_layouts_are_read_from_marshal_and_every_other_by_the_tools_reader(layouts):
    def reader_records(layout):
        owner, first, error = ctypes.c_void_p(), ctypes.c_void_p(), ctypes.c_void_p()
        library = _native.pages()
        assert library.EngBlockPagesLayoutRecords(engblock._layout_json(layout).encode(), ctypes.byref(owner),
                                                  ctypes.byref(first), ctypes.byref(error)) == 0
        try:
            return records_of(first.value)
        finally:
            library.EngBlockPagesLayoutRecordsFree(owner.value)

    rng = random.Random(5)
    line = {"top": -2 ** 31, "bottom": 2 ** 31 - 1}
    plain = [{"blocks": []}, {"blocks": [{"left": 5, "right": -5, "lines": []}]},
             {"blocks": ({"left": 0, "right": 9, "skip": 0xFFFF, "lines": (line, dict(line))},)},
             {"blocks": [{"lines": [{"bottom": 3, "top": 1}], "skip": 0, "right": 1, "left": 0}]},
             {"blocks": [{"left": 2 ** 30, "right": 300, "lines": [{"top": i, "bottom": i} for i in range(300)]}]}]
    plain += list(layouts.values()) + [random_layout(rng, 2000, 3000) for _ in range(30)]
    for layout in plain:
        records = engblock._Layout(layout)
        assert records.plain, layout
        assert records_of(records.first) == reader_records(layout)
    # Left to the reader: what it takes (other keys, numpy's integers, an
    # object twice) and what it refuses, with its words.
    block = {"left": 0, "right": 9, "lines": [{"top": 0, "bottom": 5}]}
    others = [({"blocks": [dict(block, note="x")]}, None), ({"blocks": [block], "page": 1}, None),
              ({"blocks": [dict(block, left=numpy.int32(3))]}, None), ({"blocks": [block, block]}, None),
              ({"blocks": [dict(block, lines=[{"top": 0, "bottom": 5, "id": 1}])]}, None),
              ({"blocks": [dict(block, left=True)]}, (TypeError, "left must be an integer")),
              ({"blocks": [dict(block, skip=0x10000)]}, (ValueError, "skip is out of range")),
              ({"blocks": [dict(block, right=2 ** 31)]}, (ValueError, "right is out of range")),
              ({"blocks": [dict(block, lines=[{"top": 0}])]}, (TypeError, "bottom is missing")),
              ({"blocks": [dict(block, lines=[{"top": 0, "bottom": 5.0}])]}, (TypeError, "must be an integer")),
              ({"blocks": [dict(block, lines=[{"top": b"\0\0\0\0", "bottom": 5}])]}, (TypeError, "not a JSON value"))]
    for layout, refusal in others:
        if refusal is None:
            records = engblock._Layout(layout)
            assert not records.plain, layout
            assert records_of(records.first) == reader_records(layout)
        else:
            with pytest.raises(refusal[0], match=refusal[1]):
                engblock._Layout(layout)
