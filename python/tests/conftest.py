"""Shared fixtures of the module's tests: the tool, the example pages, random layouts.

CTest sets ENGBLOCK_LIBRARY (the engine library of the build tree),
ENGBLOCK_TOOL (the engblock tool of the same tree) and ENGBLOCK_EXAMPLES.
"""
import json
import os
import subprocess

import pytest

EXAMPLES = os.environ.get("ENGBLOCK_EXAMPLES", os.path.join(os.path.dirname(__file__), "..", "..", "examples"))
PAGES = ["page-ja-2col", "page-ja", "page-ko-2", "page-ko", "page-zh-2col", "page-zh-nolatin", "page-zh"]


def example(name, suffix):
    return os.path.join(EXAMPLES, name + suffix)


def random_layout(rng, width, height):
    """Blocks of random lines, many of them reaching past an edge of the page."""
    blocks = []
    for _ in range(rng.randint(0, 5)):
        left = rng.choice([rng.randint(-50, width), rng.randint(-3, 3), rng.randint(width - 80, width + 40)])
        right = left + rng.choice([rng.randint(-5, 20), rng.randint(20, width), width + 100])
        lines = []
        for _ in range(rng.randint(0, 6)):
            top = rng.choice([rng.randint(-30, height), rng.randint(-5, 5), rng.randint(height - 60, height + 5)])
            lines.append({"top": top, "bottom": top + rng.choice([rng.randint(-3, 9), rng.randint(10, 120)])})
        block = {"left": left, "right": right, "lines": lines}
        if rng.random() < 0.15:
            block["skip"] = 1
        blocks.append(block)
    return {"blocks": blocks}


def tool(*args):
    """The tool's standard output; it must succeed. Without a mode in args
    the tool runs in its default mode, the refined one, the module's too."""
    result = subprocess.run([os.environ["ENGBLOCK_TOOL"], *args], capture_output=True, text=True, timeout=60,
                            stdin=subprocess.DEVNULL)
    assert result.returncode == 0, result.stderr
    return result.stdout


def tool_rectangles(*args):
    return [tuple(int(v) for v in line.split()) for line in tool(*args).splitlines()]


@pytest.fixture
def layouts():
    return {name: json.load(open(example(name, ".layout.json"))) for name in PAGES}
