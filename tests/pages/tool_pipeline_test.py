#!/usr/bin/env python3
"""tool_pipeline_test.py - the engblock tool in the pipelines it is put in:
the same pages from every kind of input, per-page layouts, TSV, the outputs
by file format, crops and the text read.

    RoundTrips     PNG files, a multi-page G4 TIFF, a PDF of the same scans
                   (img2pdf) and standard input give the same rectangles;
                   --pages picks pages; a PDF drawn from shapes, no image,
                   is within 2 pixels of the same page drawn to PNG by
                   another renderer (pdftocairo) at the same resolution
    Layouts        per-page hOCR layouts named by a template (Tesseract's,
                   when it is installed, else made here); an hOCR made for
                   another page, image or size is refused with one line
    Outputs        --tsv read back by a small reader against --json; the
                   overlay as PNG, JPEG and TIFF, an unknown one refused;
                   --crops; -H, --no-filename, --list and @FILE
    Reading        --read into --json, --hocr and --tsv (a build with
                   Tesseract), or refused with one line

Run by ctest with ENGBLOCK_TOOL naming the tool; needs the imaging library
(python3-pil), img2pdf and poppler-utils (scripts/deps.sh test).
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from PIL import Image

TOOL = os.environ.get("ENGBLOCK_TOOL", "")
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
PAGES = ("page-zh", "page-ja", "page-ko")
# The example pages' resolution: A4 at 150 dpi.
DPI = 150


def run(*args, stdin=None, check=True):
    """The tool's (status, stdout, stderr)."""
    proc = subprocess.run([TOOL, *args], input=stdin, capture_output=True, timeout=240)
    if check and proc.returncode != 0:
        raise AssertionError("engblock %s failed (%d): %s" % (" ".join(args), proc.returncode, proc.stderr.decode()))
    return proc.returncode, proc.stdout, proc.stderr.decode("utf-8", "replace")


def records(out):
    return [json.loads(line) for line in out.decode().splitlines()]


def blocks(record):
    return [(b["left"], b["top"], b["right"], b["bottom"]) for b in record["blocks"]]


def read_tsv(text):
    """Rows of a TSV with its header as dicts; every row has every column."""
    lines = text.split("\n")
    assert lines[-1] == "", "the TSV ends in a line break"
    header = lines[0].split("\t")
    rows = []
    for line in lines[1:-1]:
        cells = line.split("\t")
        assert len(cells) == len(header), line
        row = dict(zip(header, cells))
        for key in header[:-2]:
            row[key] = int(row[key])
        row["conf"] = float(row["conf"])
        rows.append(row)
    return header, rows


@unittest.skipUnless(TOOL, "ENGBLOCK_TOOL names no engblock program")
class Fixture(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="engblock-pipeline-")
        cls.pngs = []
        images = []
        for name in PAGES:
            with Image.open(os.path.join(EXAMPLES, name + ".pbm")) as page:
                image = page.convert("1")
            path = os.path.join(cls.work, name + ".png")
            image.save(path, dpi=(DPI, DPI))
            cls.pngs.append(path)
            images.append(image)
        cls.tiff = os.path.join(cls.work, "book.tif")
        images[0].save(cls.tiff, compression="group4", save_all=True, append_images=images[1:], dpi=(DPI, DPI))
        # The scans as a PDF, each page one G4 image (img2pdf keeps the
        # TIFF's data as it is).
        cls.pdf = os.path.join(cls.work, "book.pdf")
        subprocess.run(["img2pdf", "-o", cls.pdf, cls.tiff], check=True, capture_output=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.work, name)


class RoundTrips(Fixture):
    def test_png_tiff_pdf_and_standard_input_give_the_same_rectangles(self):
        png = [blocks(records(run(p, "--json")[1])[0]) for p in self.pngs]
        self.assertTrue(all(png), "every example page has rectangles")
        tiff = records(run(self.tiff, "--json")[1])
        pdf = records(run(self.pdf, "--json")[1])
        self.assertEqual([blocks(r) for r in tiff], png)
        self.assertEqual([blocks(r) for r in pdf], png)
        self.assertEqual([(r["file"], r["page"]) for r in pdf], [(self.pdf, i) for i in range(3)])
        # Scans are taken at their own resolution, which --json gives.
        self.assertEqual({r["dpi"] for r in pdf}, {DPI})
        self.assertNotIn("dpi", tiff[0])
        for path in (self.pngs[0], self.tiff, self.pdf):
            with open(path, "rb") as f:
                piped = records(run("-", "--json", stdin=f.read())[1])
            self.assertEqual([blocks(r) for r in piped], [blocks(r) for r in records(run(path, "--json")[1])], path)
            self.assertEqual({r["file"] for r in piped}, {"-"})

    def test_pages_picks_pages_counted_from_one(self):
        for path in (self.tiff, self.pdf):
            picked = records(run(path, "--json", "--pages", "2-3")[1])
            self.assertEqual([r["page"] for r in picked], [1, 2], path)
            self.assertEqual([r["page"] for r in records(run(path, "--json", "--pages", "3,1")[1])], [0, 2])
            plain = run(path, "--pages", "2", "-H")[1].decode()
            self.assertTrue(plain and all(line.startswith(path + ":1\t") for line in plain.splitlines()), plain)
        status, out, err = run(self.tiff, "--pages", "4-", check=False)
        self.assertEqual((status, out), (2, b""))
        self.assertIn("picks none of its 3 pages", err)
        status, _, err = run(self.tiff, "--pages", "0", check=False)
        self.assertEqual(status, 2)
        self.assertEqual(len(err.splitlines()), 1, err)

    def test_a_pdf_of_shapes_is_within_two_pixels_of_another_renderers_png(self):
        # The page drawn as filled rectangles (each row's ink runs, rows of
        # the same runs joined), in points at DPI.
        with Image.open(self.pngs[0]) as page:
            image = page.convert("L")
        width, height = image.size
        pixels = image.load()
        runs = {}
        for y in range(height):
            x = 0
            while x < width:
                if pixels[x, y] < 128:
                    start = x
                    while x < width and pixels[x, y] < 128:
                        x += 1
                    runs.setdefault(y, []).append((start, x))
                x += 1
        scale = 72.0 / DPI
        shapes = []
        open_runs = {}
        for y in range(height + 1):
            row = set(runs.get(y, []))
            for run_ in list(open_runs):
                if run_ not in row:
                    top = open_runs.pop(run_)
                    shapes.append("%.3f %.3f %.3f %.3f re" % (run_[0] * scale, (height - y) * scale,
                                                              (run_[1] - run_[0]) * scale, (y - top) * scale))
            for run_ in row:
                open_runs.setdefault(run_, y)
        content = ("0 g\n" + "\n".join(shapes) + "\nf\n").encode()
        pdf = self.path("shapes.pdf")
        write_pdf(pdf, width * scale, height * scale, content)
        base = self.path("shapes-cairo")
        subprocess.run(["pdftocairo", "-png", "-gray", "-r", str(DPI), "-singlefile", pdf, base], check=True)
        drawn = records(run(pdf, "--json", "--dpi", str(DPI))[1])[0]
        other = records(run(base + ".png", "--json")[1])[0]
        self.assertEqual((drawn["width"], drawn["height"]), (other["width"], other["height"]))
        self.assertEqual(drawn["dpi"], DPI)
        self.assertTrue(blocks(other))
        self.assertEqual(len(blocks(drawn)), len(blocks(other)))
        for a, b in zip(sorted(blocks(drawn)), sorted(blocks(other))):
            self.assertLessEqual(max(abs(p - q) for p, q in zip(a, b)), 2, (a, b))


def write_pdf(path, width, height, content):
    """A one-page PDF drawing content, with its cross-reference table."""
    objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
               b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               ("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.3f %.3f] /Contents 4 0 R >>" % (width, height)).encode(),
               b"<< /Length %d >>\nstream\n" % len(content) + content + b"\nendstream"]
    out = b"%PDF-1.4\n"
    offsets = []
    for n, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % n + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % o for o in offsets)
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    with open(path, "wb") as f:
        f.write(out)


def hand_hocr(image, width, height, lines, ppageno=0):
    """An hOCR page naming its image, with one text area holding lines."""
    body = "".join('<span class="ocr_line" title="bbox %d %d %d %d"></span>' % line for line in lines)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<html xmlns="http://www.w3.org/1999/xhtml"><body>'
            '<div class="ocr_page" title="image &quot;%s&quot;; bbox 0 0 %d %d; ppageno %d">'
            '<div class="ocr_carea">%s</div></div></body></html>\n' % (image, width, height, ppageno, body))


class Layouts(Fixture):
    def hocr_of(self, png):
        """Tesseract's hOCR of the page, or, without Tesseract, the tool's
        own layout written as hOCR."""
        base = os.path.splitext(png)[0]
        if shutil.which("tesseract"):
            subprocess.run(["tesseract", png, base, "-l", "eng", "hocr"], check=True, capture_output=True,
                           timeout=120)
            return base + ".hocr"
        layout = self.path("found.json")
        run(png, "--print-layout", layout)
        with open(layout) as f:
            found = json.load(f)
        lines = [(b["left"], l["top"], b["right"], l["bottom"] + 1) for b in found["blocks"] for l in b["lines"]]
        with Image.open(png) as image, open(base + ".hocr", "w") as f:
            f.write(hand_hocr(os.path.basename(png), image.size[0], image.size[1], lines))
        return base + ".hocr"

    def test_per_page_hocr_layouts_in_a_batch_and_mismatched_ones_refused(self):
        folder = self.path("batch")
        os.makedirs(os.path.join(folder, "tess"), exist_ok=True)
        pages = []
        for png in self.pngs[:2]:
            pages.append(shutil.copy(png, folder))
            shutil.copy(self.hocr_of(png), os.path.join(folder, "tess"))
        template = os.path.join(folder, "tess", "{name}.hocr")
        got = records(run(*pages, "--layout", template, "--json")[1])
        self.assertEqual([r["file"] for r in got], pages)
        self.assertTrue(all(r["blocks"] for r in got), got)
        # The second page's hOCR given for the first: refused by its name.
        a, b = (os.path.join(folder, "tess", os.path.basename(os.path.splitext(p)[0]) + ".hocr") for p in pages)
        shutil.copy(b, a)
        status, out, err = run(*pages, "--layout", template, "--json", check=False)
        self.assertEqual(status, 1)
        self.assertIn('"error"', out.decode().splitlines()[0])
        self.assertEqual(len(err.splitlines()), 1, err)
        self.assertIn("the hOCR was made for", err)
        self.assertEqual(len(records(out)[1]["blocks"]) > 0, True)

    def test_hocr_of_another_size_page_or_image_is_refused_and_a_scaled_one_taken(self):
        png = self.pngs[0]
        with Image.open(png) as image:
            width, height = image.size
        line = (100, 100, 1100, 140)
        cases = [
            ("same.hocr", hand_hocr("page-zh.png", width, height, [line]), None),
            ("half.hocr", hand_hocr("page-zh.png", width // 2, height // 2,
                                    [tuple(v // 2 for v in line)]), None),
            ("wide.hocr", hand_hocr("page-zh.png", width, height // 2, [line]), "not the same page"),
            ("other.hocr", hand_hocr("page-ja.png", width, height, [line]), "made for page-ja.png"),
            ("page2.hocr", hand_hocr("page-zh.png", width, height, [line], ppageno=2), "page 2"),
        ]
        for name, text, refusal in cases:
            with self.subTest(name):
                path = self.path(name)
                with open(path, "w") as f:
                    f.write(text)
                status, out, err = run(png, "--layout", path, "--print-layout", self.path("used.json"), check=False)
                if refusal is None:
                    self.assertEqual(status, 0, err)
                    with open(self.path("used.json")) as f:
                        used = json.load(f)["blocks"][0]
                    self.assertEqual((used["left"], used["right"]), (line[0], line[2]))
                else:
                    self.assertEqual((status, out), (2, b""))
                    self.assertEqual(len(err.splitlines()), 1, err)
                    self.assertIn(refusal, err)


class Outputs(Fixture):
    def test_tsv_reads_back_as_the_json_rectangles_in_their_lines(self):
        tsv = run(self.tiff, "--tsv", "--pages", "1-2")[1].decode()
        header, rows = read_tsv(tsv)
        self.assertEqual(header, "level page_num block_num par_num line_num word_num left top width height conf "
                                 "text".split())
        self.assertEqual(tsv.count("level\t"), 1)
        json_pages = records(run(self.tiff, "--json", "--pages", "1-2")[1])
        for number, page in enumerate(json_pages, 1):
            mine = [r for r in rows if r["page_num"] == number]
            self.assertEqual([(r["width"], r["height"]) for r in mine if r["level"] == 1],
                             [(page["width"], page["height"])])
            words = [r for r in mine if r["level"] == 5]
            self.assertEqual(sorted((w["left"], w["top"], w["left"] + w["width"], w["top"] + w["height"])
                                    for w in words), sorted(blocks(page)))
            for w in words:
                self.assertEqual((w["conf"], w["text"]), (-1, ""))
                holders = [r for r in mine if r["level"] == 4 and r["block_num"] == w["block_num"]
                           and r["line_num"] == w["line_num"]]
                self.assertEqual(len(holders), 1, w)
            numbers = [(w["block_num"], w["line_num"], w["word_num"]) for w in words]
            self.assertEqual(len(set(numbers)), len(numbers))

    def test_the_overlay_is_written_in_the_format_its_name_says(self):
        for name, magic, kind in (("o.png", b"\x89PNG", "PNG"), ("o.jpg", b"\xff\xd8", "JPEG"),
                                  ("o.tiff", b"II*\x00", "TIFF")):
            with self.subTest(name):
                run(self.pngs[0], "--overlay", self.path(name))
                with open(self.path(name), "rb") as f:
                    self.assertEqual(f.read(len(magic)), magic)
                with Image.open(self.path(name)) as image:
                    self.assertEqual((image.format, image.size), (kind, (1240, 1754)))
        status, out, err = run(self.pngs[0], "--overlay", self.path("o.gif"), check=False)
        self.assertEqual((status, out), (2, b""))
        self.assertEqual(len(err.splitlines()), 1, err)
        self.assertFalse(os.path.exists(self.path("o.gif")))

    def test_crops_are_the_rectangles_numbered_from_one(self):
        folder = self.path("crops")
        os.makedirs(folder, exist_ok=True)
        found = blocks(records(run(self.pngs[0], "--json", "--crops", folder + "/{name}.{n}.png")[1])[0])
        names = sorted(os.listdir(folder), key=lambda n: int(n.split(".")[1]))
        self.assertEqual(names, ["page-zh.%d.png" % (i + 1) for i in range(len(found))])
        for name, (left, top, right, bottom) in zip(names, found):
            with Image.open(os.path.join(folder, name)) as image:
                self.assertEqual(image.size, (right - left, bottom - top))
        status, _, err = run(self.pngs[0], "--crops", folder + "/c.png", check=False)
        self.assertEqual(status, 2)
        self.assertIn("{n}", err)

    def test_file_names_lists_and_standard_input_once(self):
        one = run(self.pngs[0])[1].decode()
        self.assertTrue(one and "\t" not in one)
        self.assertEqual(run(self.pngs[0], "-H")[1].decode(),
                         "".join(self.pngs[0] + "\t" + line + "\n" for line in one.splitlines()))
        both = run(self.pngs[0], self.pngs[1], "--no-filename")[1].decode()
        self.assertTrue(both.startswith(one) and "\t" not in both)
        listing = self.path("list.txt")
        with open(listing, "w") as f:
            f.write("%s\r\n\n%s\n" % (self.pngs[1], self.pngs[2]))
        expected = run(*self.pngs)[1]
        self.assertEqual(run(self.pngs[0], "@" + listing)[1], expected)
        self.assertEqual(run(self.pngs[0], "--list", listing)[1], expected)
        with open(listing, "rb") as f:
            self.assertEqual(run(self.pngs[0], "--list", "-", stdin=f.read())[1], expected)
        status, _, err = run("-", "--list", "-", stdin=b"", check=False)
        self.assertEqual(status, 2)
        self.assertIn("standard input", err)


class Reading(Fixture):
    def test_read_text_goes_into_json_hocr_and_tsv_or_is_refused(self):
        status, out, err = run(self.pngs[0], "--read", "--json", check=False)
        if status != 0:
            self.assertEqual((status, out), (2, b""))
            self.assertEqual(len(err.splitlines()), 1, err)
            self.assertIn("without Tesseract", err)
            return
        record = records(out)[0]
        self.assertTrue(record["blocks"])
        self.assertTrue(all(isinstance(b["text"], str) and 0 <= b["conf"] <= 100 for b in record["blocks"]))
        self.assertTrue(any(b["text"] for b in record["blocks"]))
        hocr = run(self.pngs[0], "--read", "--hocr")[1].decode()
        self.assertEqual(hocr.count("x_wconf"), len(record["blocks"]))
        _, rows = read_tsv(run(self.pngs[0], "--read", "--tsv")[1].decode())
        words = [r for r in rows if r["level"] == 5]
        self.assertEqual(sorted(w["text"] for w in words), sorted(b["text"] for b in record["blocks"]))
        self.assertTrue(all(w["conf"] >= 0 for w in words))


if __name__ == "__main__":
    unittest.main()
