"""engblock.find: the tool's rectangles for every kind of page, and its errors."""
import os
import shutil
import subprocess
import sys

import numpy
import pytest
from PIL import Image

import engblock
from conftest import PAGES, example, tool_rectangles


def read_pbm(path):
    with open(path, "rb") as stream:
        data = stream.read()
    magic, width, height, rest = data.split(maxsplit=3)
    assert magic == b"P4"
    return int(width), int(height), rest[: (int(width) + 7) // 8 * int(height)]


@pytest.mark.parametrize("name", PAGES)
def test_every_kind_of_page_gives_the_tools_rectangles(name, layouts):
    expected = tool_rectangles(example(name, ".pbm"), "--layout", example(name, ".layout.json"))
    width, height, packed = read_pbm(example(name, ".pbm"))
    image = Image.open(example(name, ".pbm"))
    assert image.mode == "1"
    ink = numpy.array(image) == 0
    pages = {
        "PIL mode 1": {"image": image},
        "packed bytes": {"image": packed, "width": width, "height": height},
        "bool array": {"image": ink},
        "grey array": {"image": numpy.where(ink, 0, 255).astype(numpy.uint8)},
        "float array": {"image": numpy.where(ink, 0.0, 1.0)},
    }
    for what, page in pages.items():
        found = engblock.find(layout=layouts[name], **page)
        assert found == expected, what
        assert all(isinstance(block, engblock.Block) for block in found)
    without = tool_rectangles(example(name, ".pbm"), "--layout", example(name, ".layout.json"), "--no-recognizer")
    assert engblock.find(ink, layouts[name], recognizer=None) == without
    exact = tool_rectangles(example(name, ".pbm"), "--layout", example(name, ".layout.json"), "--exact")
    assert engblock.find(ink, layouts[name], exact=True) == exact
    assert engblock.find(ink, layouts[name], refine=False) == exact


def exported(image):
    """PIL's own export of a mode "1" image as our packed rows: tobytes()
    (1 is white) inverted, the bits past the last column cleared."""
    width, height = image.size
    stride = (width + 7) // 8
    rows = numpy.frombuffer(image.tobytes(), numpy.uint8).reshape(height, stride) ^ 0xFF
    rows[:, -1] &= (0xFF << (stride * 8 - width)) & 0xFF
    return rows.tobytes()


def test_mode_1_images_and_bool_arrays_are_packed_as_pil_exports_them(monkeypatch):
    """Read where PIL and numpy keep them (a byte a pixel), the pages are
    PIL's tobytes(), bit for bit: widths around each step of the packer (64
    pixels, 16, one), one row, all white, all black, a mode "1" image
    holding bytes other than 0 and 255 (any non-zero byte is white to PIL),
    arrays read through views; and the same where PIL gives no row table."""
    rng = numpy.random.default_rng(22)
    for width in (1, 7, 8, 9, 15, 16, 17, 63, 64, 65, 79, 80, 81, 127, 128, 129, 143, 2480, 2481):
        for height, kind in ((1, "random"), (3, "random"), (2, "white"), (2, "black")):
            ink = {"random": rng.random((height, width)) < 0.5, "white": numpy.zeros((height, width), bool),
                   "black": numpy.ones((height, width), bool)}[kind]
            image = Image.fromarray(~ink)
            assert image.mode == "1"
            expected = exported(image)
            assert expected == numpy.packbits(ink, axis=1).tobytes()
            assert engblock._page_bytes(image, None, None, None) == (expected, width, height), (width, kind)
            assert engblock._page_bytes(ink, None, None, None) == (expected, width, height), (width, kind)
            assert engblock._page_bytes(numpy.ascontiguousarray(ink[::-1])[::-1], None, None, None)[0] == expected
            assert engblock._page_bytes(numpy.asfortranarray(ink), None, None, None)[0] == expected
    wide = numpy.ones((3, 300), bool)
    assert engblock._page_bytes(wide[:, ::3], None, None, None)[0] == numpy.packbits(wide[:, ::3], axis=1).tobytes()
    image = Image.new("1", (37, 9))
    image.putdata([value % 7 for value in range(37 * 9)])
    assert sorted(set(image.getdata())) == list(range(7))
    assert engblock._page_bytes(image, None, None, None)[0] == exported(image)
    monkeypatch.setattr(engblock, "_pil_rows", lambda image: None)
    assert engblock._page_bytes(image, None, None, None)[0] == exported(image)


def test_grey_and_colour_pages_are_binarised_as_the_tool_binarises_them(tmp_path, layouts):
    """page-zh as a grey scan: uneven paper, grey ink. The tool reads the PNG
    through Leptonica; find gets the same pixels from PIL."""
    ink = numpy.array(Image.open(example("page-zh", ".pbm"))) == 0
    rows, columns = numpy.mgrid[0:ink.shape[0], 0:ink.shape[1]]
    paper = 235 - (columns * 40 // ink.shape[1]) - (rows % 7)
    grey = Image.fromarray(numpy.where(ink, 60 + rows % 11, paper).astype(numpy.uint8), "L")
    scan = str(tmp_path / "scan.png")
    grey.save(scan)
    layout_file = example("page-zh", ".layout.json")
    expected = tool_rectangles(scan, "--layout", layout_file)
    assert expected
    layout = layouts["page-zh"]
    assert engblock.find(Image.open(scan), layout) == expected
    # The same grey levels as RGB and as RGBA with every pixel opaque.
    assert engblock.find(grey.convert("RGB"), layout) == expected
    assert engblock.find(grey.convert("RGBA"), layout) == expected
    fixed = tool_rectangles(scan, "--layout", layout_file, "--threshold", "128")
    assert engblock.find(grey, layout, threshold=128) == fixed


def test_failures_raise_with_the_librarys_message(layouts):
    layout = layouts["page-ko"]
    one_row = bytes(8)
    cases = [
        ({"image": one_row, "width": 0, "height": 1}, engblock.EngBlockError, "bad argument"),
        ({"image": one_row, "width": 64, "height": 2}, engblock.EngBlockError, "page bytes shorter"),
        ({"image": one_row, "width": 65536, "height": 1}, engblock.EngBlockError, "larger than 65535"),
        ({"image": one_row}, TypeError, "need width and height"),
        ({"image": numpy.zeros((4, 4), dtype=complex)}, TypeError, "bools, integers or floats"),
        ({"image": numpy.zeros(4, dtype=bool)}, ValueError, "height x width"),
        ({"image": numpy.ones((4, 4), dtype=numpy.int64)}, ValueError, "astype\\(bool\\)"),
        ({"image": "/nowhere/page.png"}, engblock.EngBlockError, "/nowhere/page.png"),
        ({"image": 3}, TypeError, "image is a file path"),
    ]
    for page, error, words in cases:
        with pytest.raises(error, match=words):
            engblock.find(layout=layout, **page)
    blank = numpy.zeros((8, 8), dtype=bool)
    for bad, error in [({"blocks": [{"left": "0", "right": 8, "lines": []}]}, TypeError),
                       ({"blocks": [{"left": 0, "right": 2 ** 31, "lines": []}]}, ValueError),
                       ([], TypeError)]:
        with pytest.raises(error):
            engblock.find(blank, bad)
    with pytest.raises(engblock.EngBlockError) as raised:
        engblock.find(one_row, layout, width=64, height=2)
    assert raised.value.status == 4
    with pytest.raises(OSError, match="cannot load the recognizer"):
        engblock.find(blank, {"blocks": []}, recognizer="/nowhere/libkaviro.so")
    assert engblock.find(blank, {"blocks": []}) == []


def test_thresholds_are_checked_as_the_tool_checks_them(layouts):
    grey = Image.new("L", (64, 32), 200)
    layout = {"blocks": []}
    for threshold, error, words in [(0, ValueError, "1 to 256, not 0"), (2 ** 40, ValueError, "not 1099511627776"),
                                    (-5, ValueError, "not -5"), (300, ValueError, "not 300"),
                                    (128.5, TypeError, "an integer"), (True, TypeError, "an integer"),
                                    ("128", TypeError, "an integer")]:
        with pytest.raises(error, match=words):
            engblock.find(grey, layout, threshold=threshold)
    for threshold in (None, 1, 128, 256):
        assert engblock.find(grey, layout, threshold=threshold) == []


def test_transparent_paper_is_white_in_every_mode_with_alpha(layouts):
    """page-ko as black everywhere, the ink opaque and the paper transparent:
    LA and PA (a palette of black) both read as the page itself."""
    name = "page-ko"
    page = Image.open(example(name, ".pbm")).convert("L")
    alpha = page.point(lambda v: 255 - v)
    black = Image.new("L", page.size, 0)
    palette = Image.new("P", page.size, 0)
    palette.putpalette([0, 0, 0] * 256)
    expected = tool_rectangles(example(name, ".pbm"), "--layout", example(name, ".layout.json"))
    assert expected
    for image in (Image.merge("LA", (black, alpha)), Image.merge("PA", (palette, alpha))):
        assert engblock.find(image, layouts[name]) == expected, image.mode


def run_python(code, env):
    return subprocess.run([sys.executable, "-c", code], capture_output=True, text=True, timeout=60, env=env,
                          stdin=subprocess.DEVNULL)


def test_the_library_is_found_by_the_variable_beside_the_module_and_warns_without_recognizer(tmp_path):
    """A copy of the engine (and of the page library, whose reader checks the
    layout) without the recognizer beside it: the default recognizer is
    missing, which find says in a warning."""
    library = os.environ["ENGBLOCK_LIBRARY"]
    alone = tmp_path / "alone"
    alone.mkdir()
    shutil.copy(library, alone / "libengblock.so")
    shutil.copy(os.path.join(os.path.dirname(library), "libengblock_pages.so"), alone / "libengblock_pages.so")
    env = dict(os.environ, ENGBLOCK_LIBRARY=str(alone / "libengblock.so"))
    code = ("import warnings, numpy, engblock\n"
            "with warnings.catch_warnings(record=True) as w:\n"
            "    warnings.simplefilter('always')\n"
            "    engblock.find(numpy.ones((8, 8), bool), {'blocks': [{'left': 0, 'right': 8, 'lines': [{'top': 0, 'bottom': 7}]}]})\n"
            "print(w[0].message)\n")
    result = run_python(code, env)
    assert result.returncode == 0, result.stderr
    assert "no recognizer library" in result.stdout

    env["ENGBLOCK_LIBRARY"] = str(tmp_path / "nowhere.so")
    result = run_python("import numpy, engblock; engblock.find(numpy.ones((8, 8), bool), {'blocks': []})", env)
    assert result.returncode != 0 and "nowhere.so" in result.stderr

    # Without the variable, a copy of the module with the libraries beside it.
    package = tmp_path / "site" / "engblock"
    shutil.copytree(os.path.dirname(engblock.__file__), package)
    folder = os.path.dirname(library)
    for name in ("libengblock.so", "libkaviro.so"):
        shutil.copy(os.path.join(folder, name), package / name)
    env = {key: value for key, value in os.environ.items() if key not in ("ENGBLOCK_LIBRARY", "LD_LIBRARY_PATH")}
    env["PYTHONPATH"] = str(tmp_path / "site")
    result = run_python("import engblock._native as n, engblock; n.engine(); print(n._loaded['engine']._name)", env)
    assert result.returncode == 0, result.stderr
    assert result.stdout.strip() == str(package / "libengblock.so")
