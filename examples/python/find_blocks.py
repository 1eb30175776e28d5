"""find_blocks.py - the Latin blocks of a page image, through the engblock module.
usage: python3 find_blocks.py PAGE LAYOUT.json"""
import json
import sys

from PIL import Image

import engblock

page = Image.open(sys.argv[1])  # 1-bit: black is ink; grey or colour: binarised as the tool does
with open(sys.argv[2]) as stream:
    layout = json.load(stream)
try:
    for block in engblock.find(page, layout):
        print(block.left, block.top, block.right, block.bottom)
except engblock.EngBlockError as error:
    sys.exit("find_blocks: %s" % error)
