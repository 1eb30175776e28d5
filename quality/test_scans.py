#!/usr/bin/python3
"""test_scans.py - pagegen's scans on a few small pages: the truth boxes in
the scan's coordinates hold the words' ink, the files are those scans, and
asking for scans leaves the clean pages as they were.

    MappingTest     every kind: ink of the words inside their mapped boxes,
                    the boxes tight around it, the file's pixels the scan's
    ModelsTest      the grey models at varied resolutions and weights
    CorpusTest      clean files unchanged by --scan, scans repeatable,
                    frames of the multi-page file, the drawn skew angles
    ToolTest        the tool given the scans with no layout (ENGBLOCK_TOOL
                    names it; skipped without): lossless files give the
                    clean page's blocks, skewed pages are straightened by
                    their angle, and the words are found as with the true
                    layouts on the clean pages

Needs /usr/bin/python3 with python3-pil and pagegen's fonts:
    /usr/bin/python3 -m unittest -v test_scans      (in quality/)
"""
import filecmp
import json
import math
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
PAGEGEN_DIR = os.path.join(os.path.dirname(HERE), "pagegen")
sys.path.insert(0, PAGEGEN_DIR)

from PIL import Image, ImageChops, ImageDraw, ImageMath  # noqa: E402
import scans  # noqa: E402

sys.path.insert(0, HERE)
import score  # noqa: E402

PAGEGEN = os.path.join(PAGEGEN_DIR, "pagegen.py")
SEED = "scan-test"
PAGES = 3          # zh, ja, ko; half pages
KINDS = ("grey-jpeg", "skew-png", "g4-tiff", "multi-tiff")


def generate(out, *extra):
    cmd = [sys.executable, PAGEGEN, "--seed", SEED, "--pages", str(PAGES), "--size", "half",
           "--out", out] + list(extra)
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def clean_page(path):
    """A clean PBM as pagegen draws it: mode "1", ink 255."""
    return ImageChops.invert(Image.open(path).convert("L")).convert("1")


def box_mask(size, boxes, grow=0):
    mask = Image.new("1", size, 0)
    draw = ImageDraw.Draw(mask)
    for left, top, right, bottom in boxes:
        if right > left and bottom > top:
            draw.rectangle((left - grow, top - grow, right - 1 + grow, bottom - 1 + grow), fill=255)
    return mask


def ink(kind, image, params, size):
    """The ink of a scan (mode "1", ink 255). Grey is cut halfway between the
    scan's own paper and ink levels at each pixel, so that the shading does
    not count."""
    if kind != "grey-jpeg":
        return image.convert("L").point(lambda v: 255 if v < 128 else 0, mode="1")
    flat = dict(params, noise=0)
    paper = scans.render(kind, Image.new("1", size, 0), flat)
    dark = scans.render(kind, Image.new("1", size, 255), flat)
    return ImageMath.eval("convert((2 * g < p + d) * 255, 'L')", g=image.convert("L"), p=paper, d=dark) \
        .convert("1")


def count(image):
    return image.histogram()[255]


class Corpus:
    """One generated corpus with every scan kind, made once for all tests."""
    folder = None

    @classmethod
    def get(cls):
        if cls.folder is None:
            cls._temp = tempfile.TemporaryDirectory(prefix="engblock-scans-")
            cls.folder = cls._temp.name
            generate(os.path.join(cls.folder, "with"), "--scan", "all")
        return os.path.join(cls.folder, "with")


class MappingTest(unittest.TestCase):
    def check_kind(self, kind):
        corpus = Corpus.get()
        for index in range(PAGES):
            name = "page-%04d" % index
            truth = load(os.path.join(corpus, kind, name + ".truth.json"))
            params = truth["scan"]
            page = clean_page(os.path.join(corpus, name + ".pbm"))
            size = page.size
            self.assertEqual(size, (truth["width"], truth["height"]))
            words = truth["words"]
            self.assertTrue(words, name)
            clean_boxes = [tuple(w["page_box"]) for w in words]
            boxes = [(w["left"], w["top"], w["right"], w["bottom"]) for w in words]
            # The words' ink alone, scanned as the page was: none of it may
            # fall outside the mapped boxes (grown by what blur and the turn's
            # resampling may add).
            only_words = ImageChops.logical_and(page, box_mask(size, clean_boxes))
            scanned = ink(kind, scans.render(kind, only_words, dict(params, noise=0)), params, size)
            grow = 2 if kind == "grey-jpeg" else 1
            outside = ImageChops.logical_and(scanned, ImageChops.invert(box_mask(size, boxes, grow).convert("L"))
                                             .convert("1"))
            self.assertIsNone(outside.getbbox(), "%s %s: word ink outside the mapped boxes" % (kind, name))
            # Each box is tight around its word's ink: the turn widens it by
            # at most the word's other side times the sine of the angle.
            sine = abs(math.sin(math.radians(params.get("angle", 0.0))))
            for w, box, clean in zip(words, boxes, clean_boxes):
                got = scanned.crop(box).getbbox()
                self.assertIsNotNone(got, "%s %s: no ink in the box of %r" % (kind, name, w["text"]))
                slack_x = grow + math.ceil((clean[3] - clean[1]) * sine)
                slack_y = grow + math.ceil((clean[2] - clean[0]) * sine)
                width, height = box[2] - box[0], box[3] - box[1]
                self.assertLessEqual(got[0], slack_x, (kind, name, w["text"], box, got))
                self.assertLessEqual(got[1], slack_y, (kind, name, w["text"], box, got))
                self.assertGreaterEqual(got[2], width - slack_x, (kind, name, w["text"], box, got))
                self.assertGreaterEqual(got[3], height - slack_y, (kind, name, w["text"], box, got))
            # The file holds this scan: dark ink on light paper at the words.
            with Image.open(os.path.join(corpus, kind, truth["image"])) as image:
                if "frame" in truth:
                    image.seek(truth["frame"])
                self.assertEqual(image.size, size)
                self.assertEqual(image.mode, "L" if kind == "grey-jpeg" else "1")
                self.assertEqual(round(image.info["dpi"][0]), params["dpi"])
                read = ink(kind, image, params, size)
            kept = count(ImageChops.logical_and(read, scanned)) / float(count(scanned))
            self.assertGreater(kept, 0.95 if kind == "grey-jpeg" else 0.999, "%s %s" % (kind, name))

    def test_grey_jpeg(self):
        self.check_kind("grey-jpeg")

    def test_skew_png(self):
        self.check_kind("skew-png")

    def test_g4_tiff(self):
        self.check_kind("g4-tiff")

    def test_multi_tiff(self):
        self.check_kind("multi-tiff")


class ModelsTest(unittest.TestCase):
    """The grey scan models drawn at varied resolutions and weights: sizes,
    resolution tags and truth scaled alike, the printed ink of every word
    inside its box, and the same files from the same seed."""

    def test_varied_scans_are_scaled_with_their_truth_and_repeat(self):
        kinds = ("grey-jpeg",) + scans.VARIED
        with tempfile.TemporaryDirectory() as folder:
            runs = [os.path.join(folder, name) for name in ("one", "two")]
            for out in runs:
                generate(out, "--scan", ",".join(kinds), "--scan-vary")
            seen = set()
            for kind in kinds:
                names = sorted(os.listdir(os.path.join(runs[0], kind)))
                _, differ, missing = filecmp.cmpfiles(os.path.join(runs[0], kind), os.path.join(runs[1], kind),
                                                      names, shallow=False)
                self.assertEqual((differ, missing), ([], []), kind)
                for index in range(PAGES):
                    name = "page-%04d" % index
                    truth = load(os.path.join(runs[0], kind, name + ".truth.json"))
                    params = truth["scan"]
                    seen.add((params["dpi"], params["weight"]))
                    page = clean_page(os.path.join(runs[0], name + ".pbm"))
                    size = scans.scan_size(params, *page.size)
                    self.assertEqual(size, (truth["width"], truth["height"]))
                    with Image.open(os.path.join(runs[0], kind, truth["image"])) as image:
                        self.assertEqual(image.size, size)
                        self.assertEqual(image.mode, "RGB" if kind == "phone-photo" else "L")
                        self.assertEqual(round(image.info["dpi"][0]), params["dpi"])
                    if kind == "phone-photo":
                        continue  # its boxes also take the perspective
                    boxes = [(w["left"], w["top"], w["right"], w["bottom"]) for w in truth["words"]]
                    clean_boxes = [tuple(w["page_box"]) for w in truth["words"]]
                    words = ImageChops.logical_and(page, box_mask(page.size, clean_boxes, 1))
                    printed = scans.reference(words, params)
                    outside = ImageChops.logical_and(printed, ImageChops.invert(
                        box_mask(size, boxes, 2).convert("L")).convert("1"))
                    self.assertIsNone(outside.getbbox(), "%s %s" % (kind, name))
            self.assertGreater(len(seen), 2)


class CorpusTest(unittest.TestCase):
    def test_clean_files_are_unchanged_and_scans_repeat(self):
        corpus = Corpus.get()
        with tempfile.TemporaryDirectory() as other:
            plain = os.path.join(other, "plain")
            generate(plain)
            names = sorted(os.listdir(plain))
            self.assertEqual(len(names), 3 * PAGES)
            _, differ, missing = filecmp.cmpfiles(plain, corpus, names, shallow=False)
            self.assertEqual((differ, missing), ([], []))
            again = os.path.join(other, "again")
            generate(again, "--scan", "skew-png,grey-jpeg", "--scan", "g4-tiff,multi-tiff")
            for kind in KINDS:
                names = sorted(os.listdir(os.path.join(corpus, kind)))
                self.assertEqual(sorted(os.listdir(os.path.join(again, kind))), names)
                _, differ, missing = filecmp.cmpfiles(os.path.join(corpus, kind), os.path.join(again, kind),
                                                      names, shallow=False)
                self.assertEqual((differ, missing), ([], []), kind)

    def test_multi_page_file_holds_the_pages_in_order(self):
        folder = os.path.join(Corpus.get(), "multi-tiff")
        with Image.open(os.path.join(folder, "pages-0000-%04d.tif" % (PAGES - 1))) as image:
            self.assertEqual(image.n_frames, PAGES)
            for index in range(PAGES):
                truth = load(os.path.join(folder, "page-%04d.truth.json" % index))
                self.assertEqual(truth["frame"], index)
                image.seek(index)
                self.assertEqual(image.info.get("compression"), "group4")
                page = clean_page(os.path.join(os.path.dirname(folder), "page-%04d.pbm" % index))
                self.assertIsNone(ImageChops.difference(ink("g4-tiff", image, {}, page.size), page).getbbox())

    def test_skew_angles_cover_both_ways_within_their_range(self):
        truth = {"params": {"size": "full"}}
        angles = [scans.draw_params("1", i, "skew-png", truth)["angle"] for i in range(400)]
        self.assertTrue(all(scans.SKEW_MIN <= abs(a) <= scans.SKEW_MAX for a in angles))
        self.assertTrue(any(a > 0 for a in angles) and any(a < 0 for a in angles))
        self.assertLess(min(abs(a) for a in angles), 0.4)
        self.assertGreater(max(abs(a) for a in angles), 1.9)
        # Pages differ, and one kind's draws are not another's.
        self.assertGreater(len(set(angles)), 390)
        self.assertNotEqual(scans.draw_params("1", 0, "skew-png", truth),
                            scans.draw_params("2", 0, "skew-png", truth))


@unittest.skipUnless(os.environ.get("ENGBLOCK_TOOL"), "ENGBLOCK_TOOL names no engblock program")
class ToolTest(unittest.TestCase):
    # The least share of the true layouts' F1 (clean pages) that a scan kind
    # keeps with the tool finding the layout; on these 54 words the kinds
    # keep 0.97 to 1.00 of it.
    MIN_RATIO = 0.85

    @classmethod
    def setUpClass(cls):
        cls.tool = os.environ["ENGBLOCK_TOOL"]
        cls.corpus = Corpus.get()

    def found(self, image):
        return score.run_tool_json(self.tool, image)

    def f1(self, kind):
        tally = score.Tally()
        for name, image, layout, truth in score.load_scans(self.corpus, kind):
            blocks, _ = self.found(image)[truth.get("frame", 0)]
            tally.add(score.PageScore(name, truth, blocks))
        return tally.strict()[2]

    def test_lossless_files_give_the_clean_pages_blocks(self):
        multi = self.found(os.path.join(self.corpus, "multi-tiff", "pages-0000-%04d.tif" % (PAGES - 1)))
        self.assertEqual(sorted(multi), list(range(PAGES)))
        for index in range(PAGES):
            name = "page-%04d" % index
            clean = self.found(os.path.join(self.corpus, name + ".pbm"))[0]
            self.assertTrue(clean[0], name)
            self.assertEqual(self.found(os.path.join(self.corpus, "g4-tiff", name + ".tif"))[0], clean, name)
            self.assertEqual(multi[index], clean, name)

    def test_skewed_pages_are_straightened_by_their_angle(self):
        for name, image, _, truth in score.load_scans(self.corpus, "skew-png"):
            _, angle = self.found(image)[0]
            self.assertAlmostEqual(angle, truth["scan"]["angle"], delta=0.1, msg=name)
        for name, image, _, truth in score.load_scans(self.corpus, "grey-jpeg"):
            self.assertEqual(self.found(image)[0][1], 0.0, name)

    def test_words_are_found_with_no_layout_given(self):
        reference = score.Tally()
        for name, pbm, layout, truth in score.load_corpus(self.corpus):
            reference.add(score.PageScore(name, truth, score.run_tool(self.tool, pbm, layout)))
        base = reference.strict()[2]
        self.assertGreater(base, 0.3)
        for kind in ("grey-jpeg", "skew-png"):
            self.assertGreaterEqual(self.f1(kind), self.MIN_RATIO * base, kind)


if __name__ == "__main__":
    unittest.main()
