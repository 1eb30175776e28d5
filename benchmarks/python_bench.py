#!/usr/bin/python3
"""python_bench.py - the Python module's Engine.find on A4 pages against
the C call under it, in the same process (outside CI).

    usage: ENGBLOCK_LIBRARY=BUILD/bin/libengblock.so PYTHONPATH=python \\
           /usr/bin/python3 benchmarks/python_bench.py BUILD/pages [RUNS]

For each A4 page of make_pages.py (300 dpi, with its layout), exact mode,
the recognizer beside the library and none, best of RUNS (default 20):
    c call       EngBlockEngineFind through ctypes on an engine opened once,
                 the page's bytes and the layout's records made beforehand
                 (the C call and nothing else)
    packed       Engine.find(bytes, layout, width, height)
    prepared     the same with an engblock.Layout made once
    PIL "1"      Engine.find(PIL image of mode "1", layout)
    PIL prep.    the same with the Layout made once
    bool         Engine.find(numpy bool array, layout)
    bool prep.   the same with the Layout made once
    pack         the bool array's packing alone, whole (EngBlockPagesPackRows),
                 and numpy.packbits of it
    covered      the PIL image's packing where the layout's boxes are read,
                 as Engine.find packs it (EngBlockPagesPackCovered): what a
                 page a byte a pixel costs beyond the C call
and each one's ratio to the C call. The layout is the layout file's object,
read once; every find call without a prepared Layout converts it as a
caller's would be.
"""
import ctypes
import json
import os
import sys
import time

import numpy
from PIL import Image

import engblock
from engblock import _native

PAGES = ["a4-zh-1col", "a4-zh-2col", "a4-ja-1col", "a4-ja-2col", "a4-ko-1col", "a4-ko-2col"]


def best(runs, call):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        call()
        times.append(time.perf_counter() - start)
    return min(times)


def main():
    folder = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    print("nproc %d; %s" % (os.cpu_count(), open("/proc/cpuinfo").read().split("model name")[1].split("\n")[0]
                                .strip(" :\t")))
    print("%-12s %-4s %7s %7s %5s %7s %5s %7s %5s %7s %5s %7s %5s %7s %5s %7s %8s %7s" % (
        "page", "rec", "c ms", "packed", "/c", "prep.", "/c", "PIL 1", "/c", "PIL pr.", "/c", "bool", "/c",
        "bool pr.", "/c", "pack", "packbits", "covered"))
    for name in PAGES:
        base = os.path.join(folder, name)
        image = Image.open(base + ".pbm")
        image.load()
        layout = json.load(open(base + ".layout.json"))
        ink = numpy.array(image) == 0
        width, height = image.size
        packed = image.tobytes().translate(bytes(255 - b for b in range(256)))
        for recognizer in (engblock.DEFAULT, None):
            with engblock.Engine(recognizer=recognizer, exact=True) as engine:
                records = engblock._Layout(layout)
                page = _native.EngBlockPage()
                page.bits = ctypes.cast(ctypes.c_char_p(packed), ctypes.c_void_p)
                page.byteLength = len(packed)
                page.width, page.height, page.stride = width, height, (width + 7) // 8
                library = _native.engine()

                def c_call():
                    found = ctypes.POINTER(_native.EngBlock)()
                    library.EngBlockEngineFind(engine._handle, ctypes.byref(page), records.first, ctypes.byref(found))
                    library.ReleaseEngBlock(found)

                expected = engine.find(ink, layout)
                assert engine.find(packed, layout, width=width, height=height) == expected
                assert engine.find(image, layout) == expected
                assert engblock._from_pil(image, None)[0] == packed == engblock._from_array(ink, None)[0]
                c = best(runs, c_call)
                prepared = engblock.Layout(layout)
                figures = [best(runs, lambda: engine.find(packed, layout, width=width, height=height)),
                           best(runs, lambda: engine.find(packed, prepared, width=width, height=height)),
                           best(runs, lambda: engine.find(image, layout)),
                           best(runs, lambda: engine.find(image, prepared)),
                           best(runs, lambda: engine.find(ink, layout)),
                           best(runs, lambda: engine.find(ink, prepared))]
                rows = engblock._pil_rows(image)
                bits, size, error = ctypes.c_void_p(), ctypes.c_size_t(), ctypes.c_void_p()

                def covered():
                    _native.pages().EngBlockPagesPackCovered(rows, width, height, 1, records.first, ctypes.byref(bits),
                                                             ctypes.byref(size), ctypes.byref(error))

                packing = [best(runs, lambda: engblock._from_array(ink, None)),
                           best(runs, lambda: numpy.packbits(ink, axis=1).tobytes()),
                           best(runs, covered)]
                print("%-12s %-4s %7.3f %s %7.3f %8.3f %7.3f" % (
                    name, "none" if recognizer is None else "kav", c * 1e3,
                    " ".join("%7.3f %5.2f" % (f * 1e3, f / c) for f in figures), *(p * 1e3 for p in packing)))


if __name__ == "__main__":
    main()
