#!/usr/bin/env python3
"""pdf_timing.py - a scanned PDF (one CCITT G4 image a page) through the tool
against the same pages as 1-bit PNG files, one page at a time (-j 1).

    main   make the pages, time both runs in turn (best of --repeat), check
           they give the same rectangles, print the times and their ratio

The pages are the example pages (examples/*.pbm, A4 at 150 dpi) in turn
until --pages are made, enlarged --scale times (2: A4 at 300 dpi, as a
scanner gives it); the PDF holds the G4 TIFF's data as it is (img2pdf).

Usage: pdf_timing.py --tool build/native/bin/engblock [--pages 20] [--repeat 3] [--scale 2]
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
import time

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "examples")


def timed(command):
    start = time.perf_counter()
    proc = subprocess.run(command, capture_output=True, check=True)
    return time.perf_counter() - start, proc.stdout


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tool", required=True)
    ap.add_argument("--pages", type=int, default=20)
    ap.add_argument("--repeat", type=int, default=3)
    ap.add_argument("--scale", type=int, default=2, help="each page enlarged so many times (2: A4 at 300 dpi)")
    args = ap.parse_args(argv)
    sources = sorted(n for n in os.listdir(EXAMPLES) if n.endswith(".pbm"))
    with tempfile.TemporaryDirectory(prefix="engblock-pdf-timing-") as work:
        images, pngs = [], []
        for i in range(args.pages):
            with Image.open(os.path.join(EXAMPLES, sources[i % len(sources)])) as page:
                image = page.convert("1")
            if args.scale > 1:
                image = image.resize((image.size[0] * args.scale, image.size[1] * args.scale), Image.NEAREST)
            path = os.path.join(work, "p%02d.png" % i)
            image.save(path, dpi=(150 * args.scale, 150 * args.scale))
            images.append(image)
            pngs.append(path)
        tiff = os.path.join(work, "book.tif")
        images[0].save(tiff, compression="group4", save_all=True, append_images=images[1:],
                       dpi=(150 * args.scale, 150 * args.scale))
        pdf = os.path.join(work, "book.pdf")
        subprocess.run(["img2pdf", "-o", pdf, tiff], check=True, capture_output=True)
        runs = {"pdf": [args.tool, pdf, "-j", "1", "--json"], "png": [args.tool, *pngs, "-j", "1", "--json"]}
        best, outs = {}, {}
        for _ in range(args.repeat):
            for name, command in runs.items():
                seconds, out = timed(command)
                best[name] = min(best.get(name, seconds), seconds)
                outs[name] = out
        same = [json.loads(a)["blocks"] for a in outs["pdf"].splitlines()] == \
               [json.loads(b)["blocks"] for b in outs["png"].splitlines()]
        print("%d pages, -j 1, best of %d: PDF (G4) %.3f s, PNG (1-bit) %.3f s, ratio %.2f; same rectangles: %s"
              % (args.pages, args.repeat, best["pdf"], best["png"], best["pdf"] / best["png"], same))
        return 0 if same else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
