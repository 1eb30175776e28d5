"""make_scan_example.py - the scan-like example page examples/scan-zh.png.

Draws examples/page-zh.pbm as a grey scan would show it: turned by 1.2
degrees, strokes softened, paper that darkens towards one corner and ink that
is not quite black. The tool reads it with no layout given, straightens it,
binarises it and finds its lines (scripts/example.sh).

    /usr/bin/python3 scripts/make_scan_example.py [OUT.png]
"""
import os
import sys

from PIL import Image, ImageFilter

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "examples", "scan-zh.png")

page = Image.open(os.path.join(root, "examples", "page-zh.pbm")).convert("L")
page = page.rotate(1.2, resample=Image.BICUBIC, expand=True, fillcolor=255)
page = page.filter(ImageFilter.GaussianBlur(0.8))
w, h = page.size
# Paper from 236 to 196 towards the lower right, ink about 40; quantised to
# 16 levels, which keeps the file small.
paper = Image.linear_gradient("L").resize((w, h)).point(lambda v: 236 - v * 40 // 255)
ink = Image.new("L", (w, h), 40)
scan = Image.composite(paper, ink, page)
scan = scan.point(lambda v: v // 16 * 16 + 8)
scan.save(out, optimize=True)
print(out, w, h, os.path.getsize(out))
