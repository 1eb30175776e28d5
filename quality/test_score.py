#!/usr/bin/env python3
"""test_score.py - the scorer's matching and counting on hand-made boxes.

    MatchingTest    IoU, one-to-one matching, runs of adjacent words
    CountingTest    precision, recall and F1 at their edges
    CommandTest     the command on a hand-made corpus with block files
    ScanTest        scans scored with no layout, against the true layouts' F1

Standard library only: python3 -m unittest quality/test_score.py
"""
import io
import json
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import score  # noqa: E402


def word(text, left, top, right, bottom, line=0, run=0):
    return {"text": text, "left": left, "top": top, "right": right, "bottom": bottom, "line": line, "run": run}


class MatchingTest(unittest.TestCase):
    def test_iou_of_exclusive_boxes(self):
        cases = [
            ((0, 0, 10, 10), (0, 0, 10, 10), 1.0),
            ((0, 0, 10, 10), (10, 0, 20, 10), 0.0),   # touching edges share no pixel
            ((0, 0, 10, 10), (5, 0, 15, 10), 50 / 150.0),
            ((0, 0, 10, 10), (0, 0, 5, 10), 0.5),
            ((0, 0, 0, 10), (0, 0, 0, 10), 0.0),      # empty box
        ]
        for a, b, want in cases:
            self.assertAlmostEqual(score.iou(a, b), want, msg="%r %r" % (a, b))

    def test_strict_is_one_to_one_and_takes_iou_of_one_half(self):
        words = [word("ab", 0, 0, 10, 10), word("cd", 20, 0, 30, 10)]
        # Block 0 is exactly 0.5 with word 0; blocks 1 and 2 both fit word 1,
        # the better one (2) wins and 1 stays unmatched.
        blocks = [(0, 0, 5, 10), (20, 0, 34, 10), (20, 0, 31, 10)]
        self.assertEqual(sorted(score.match_strict(blocks, words)), [(0, 0), (2, 1)])

    def test_strict_does_not_take_a_block_over_two_words(self):
        words = [word("ab", 0, 0, 10, 10), word("cd", 12, 0, 22, 10)]
        self.assertEqual(score.match_strict([(0, 0, 22, 10)], words), [])

    def test_merged_block_covers_a_run_of_adjacent_words(self):
        words = [word("Visual", 0, 0, 30, 10, run=0), word("Studio", 34, 0, 64, 10, run=0),
                 word("Code", 68, 0, 90, 10, run=0), word("API", 120, 0, 140, 10, run=1)]
        blocks = [(0, 0, 64, 10), (68, 0, 90, 10), (0, 0, 140, 10)]
        got = score.match_merged(blocks, words)
        self.assertIn((0, [0, 1]), got)
        self.assertIn((1, [2]), got)
        # The wide block spans two runs (words with ideographs between): it
        # matches neither, and no word is counted twice.
        self.assertEqual(len(got), 2)

    def test_merged_runs_do_not_cross_lines(self):
        words = [word("Go", 0, 0, 20, 10, line=0, run=0), word("1.21", 0, 20, 30, 30, line=1, run=1)]
        self.assertEqual(score.match_merged([(0, 0, 30, 30)], words), [])


class CountingTest(unittest.TestCase):
    def test_prf_edges(self):
        self.assertEqual(score.prf(0, 0, 0, 0), (1.0, 1.0, 1.0))     # nothing to find, nothing found
        self.assertEqual(score.prf(0, 3, 0, 0), (0.0, 1.0, 0.0))     # only false blocks
        self.assertEqual(score.prf(0, 0, 0, 4), (1.0, 0.0, 0.0))     # nothing found
        p, r, f = score.prf(3, 4, 3, 6)
        self.assertAlmostEqual(f, 2 * 0.75 * 0.5 / 1.25)

    def test_read_blocks_refuses_a_bad_line(self):
        self.assertEqual(score.read_blocks("1 2 3 4\n\n5 6 7 8\n", "x"), [(1, 2, 3, 4), (5, 6, 7, 8)])
        with self.assertRaises(SystemExit):
            score.read_blocks("1 2 3\n", "x")


class CommandTest(unittest.TestCase):
    def make_corpus(self, folder):
        truth = {"page": "p", "language": "zh", "ideograph": {"width": 20, "height": 20, "em": 22},
                 "params": {"size": "half", "columns": 1, "latin_font": "own"},
                 "words": [word("alpha", 0, 0, 50, 20), word("beta", 60, 0, 100, 20, run=1),
                           word("ok", 200, 0, 215, 20, run=2)]}
        for name, lang in (("a", "zh"), ("b", "ko")):
            t = dict(truth, page=name, language=lang)
            with open(os.path.join(folder, name + ".truth.json"), "w") as f:
                json.dump(t, f)
            for ext in (".pbm", ".layout.json"):
                open(os.path.join(folder, name + ext), "w").close()
        with open(os.path.join(folder, "a.blocks.txt"), "w") as f:
            f.write("0 0 50 20\n60 0 100 20\n")      # two of three words
        with open(os.path.join(folder, "b.blocks.txt"), "w") as f:
            f.write("300 0 400 20\n")               # one false block

    def run_score(self, folder, *extra):
        out = io.StringIO()
        with redirect_stdout(out):
            code = score.main(["--blocks-dir", folder, "--corpus", folder, "--json",
                               os.path.join(folder, "fig.json")] + list(extra))
        with open(os.path.join(folder, "fig.json")) as f:
            return code, out.getvalue(), json.load(f)

    def test_table_and_threshold(self):
        with tempfile.TemporaryDirectory() as folder:
            self.make_corpus(folder)
            code, text, fig = self.run_score(folder, "--min-f1", "0.44")
            overall = fig["languages"]["all"]
            # 2 of 3 blocks right, 2 of 6 words found: P 2/3, R 1/3, F1 4/9.
            self.assertAlmostEqual(overall["precision"], 2 / 3.0)
            self.assertAlmostEqual(overall["recall"], 1 / 3.0)
            self.assertAlmostEqual(overall["f1"], 4 / 9.0)
            self.assertEqual(fig["languages"]["ko"]["precision"], 0.0)
            # "ok" is narrower than 1.2 ideograph widths: 4 wide words, 2 found.
            self.assertAlmostEqual(overall["wide_recall"], 0.5)
            self.assertEqual(code, 0)
            self.assertIn("PASS", text)
            code, text, _ = self.run_score(folder, "--min-f1", "0.45")
            self.assertEqual(code, 1)
            self.assertIn("FAIL", text)


class ScanTest(unittest.TestCase):
    """A clean corpus (two of three words found with the true layout) and its
    scans in CORPUS/skew-png/, whose boxes lie 15 rows lower."""

    def make(self, folder, scan_blocks):
        CommandTest().make_corpus(folder)
        scans = os.path.join(folder, "skew-png")
        os.makedirs(scans)
        for name, lang in (("a", "zh"), ("b", "ko")):
            with open(os.path.join(folder, name + ".truth.json")) as f:
                t = json.load(f)
            for w in t["words"]:
                w["page_box"] = [w["left"], w["top"], w["right"], w["bottom"]]
                w["top"] += 15
                w["bottom"] += 15
            t["image"] = name + ".png"
            with open(os.path.join(scans, name + ".truth.json"), "w") as f:
                json.dump(t, f)
            open(os.path.join(scans, name + ".png"), "w").close()
            with open(os.path.join(scans, name + ".blocks.txt"), "w") as f:
                f.write(scan_blocks.get(name, ""))

    def run_score(self, folder, *extra):
        out = io.StringIO()
        with redirect_stdout(out):
            code = score.main(["--blocks-dir", folder, "--corpus", folder, "--scan", "skew-png",
                               "--json", os.path.join(folder, "fig.json")] + list(extra))
        with open(os.path.join(folder, "fig.json")) as f:
            return code, out.getvalue(), json.load(f)

    def test_scan_boxes_are_scored_in_the_scan_and_against_the_reference(self):
        cases = [
            # blocks of the scan, min ratio, wanted F1, wanted status
            ({"a": "0 15 50 35\n60 15 100 35\n", "b": "300 15 400 35\n"}, "1.0", 4 / 9.0, 0),
            # The clean page's boxes are not the scan's: nothing matches.
            ({"a": "0 0 50 20\n60 0 100 20\n", "b": "300 15 400 35\n"}, "0.5", 0.0, 1),
            # One word of three and no false block: P 1, R 1/6, F1 2/7 >= 0.6 x 4/9.
            ({"a": "0 15 50 35\n"}, "0.6", 2 / 7.0, 0),
            ({"a": "0 15 50 35\n"}, "0.65", 2 / 7.0, 1),
        ]
        for blocks, ratio, want, status in cases:
            with tempfile.TemporaryDirectory() as folder:
                self.make(folder, blocks)
                code, text, fig = self.run_score(folder, "--min-ratio", ratio)
                self.assertAlmostEqual(fig["languages"]["all"]["f1"], 4 / 9.0)
                self.assertAlmostEqual(fig["scans"]["skew-png"]["languages"]["all"]["f1"], want, msg=blocks)
                self.assertEqual(code, status, msg=(blocks, ratio, text))
                self.assertIn("PASS" if status == 0 else "FAIL", text)
                self.assertIn("skew-png", text)

    def test_a_scan_truth_without_its_image_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            self.make(folder, {})
            os.remove(os.path.join(folder, "skew-png", "b.png"))
            with self.assertRaises(SystemExit) as caught, redirect_stdout(io.StringIO()):
                self.run_score(folder)
            self.assertIn("b.truth.json", str(caught.exception))


if __name__ == "__main__":
    unittest.main()
