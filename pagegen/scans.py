"""scans.py - scanned versions of a clean generated page, with the truth
boxes mapped into the scan's coordinates.

    KINDS           the scan kinds, their folder and file name
    draw_params     the drawn parameters of one page's scan of one kind
    render          the scan image of a clean page
    map_box         a truth box in the scan's coordinates
    scan_truth      the truth of the scan: the page's truth, boxes mapped
    write_scans     every asked scan of one page (the multi-page file apart)
    write_multi     the pages of a run as the frames of one G4 TIFF

A clean page is a mode "1" image with ink 255 (pagegen.py). A scan is dark
ink on light paper, as a scanner writes it: 0 is black in the 1-bit scans.
Every scan of page i of seed S is drawn from random.Random("S/i/scan/KIND")
alone, so it does not change the clean page (drawn from "S/i") and one kind
does not change another. The page size is kept in every kind.
"""

import math
import os
import random

from PIL import Image, ImageChops, ImageFilter, ImageMath, TiffImagePlugin

# kind -> (file extension, what it is)
KINDS = {
    "grey-jpeg": (".jpg", "8-bit grey JPEG: blur, uneven shading and noise"),
    "skew-png": (".png", "1-bit PNG of the page rotated by 0.3 to 2 degrees either way"),
    "g4-tiff": (".tif", "1-bit TIFF, CCITT Group 4, the clean page's pixels"),
    "multi-tiff": (".tif", "the pages of a run as the frames of one Group 4 TIFF"),
}
SKEW_MIN, SKEW_MAX = 0.3, 2.0


def dpi_of(truth):
    """Full pages stand for 300 dpi, half pages for 150 dpi."""
    return 300 if truth["params"].get("size") == "full" else 150


def draw_params(seed, index, kind, truth):
    """The parameters of page index's scan of this kind (a dict, written into
    the scan's truth)."""
    rng = random.Random("%s/%d/scan/%s" % (seed, index, kind))
    dpi = dpi_of(truth)
    params = {"dpi": dpi}
    if kind == "grey-jpeg":
        # Blur in pixels of the page: a 300 dpi scan is softer in pixels than
        # a 150 dpi one of the same optics.
        params["blur"] = round(rng.uniform(0.5, 1.3) if dpi == 300 else rng.uniform(0.4, 0.9), 3)
        params["paper"] = rng.randint(215, 250)
        # Shading: the light falls off to this share of the brightest part,
        # smoothly over a 4 x 4 grid of drawn levels.
        params["shade"] = round(rng.uniform(0.72, 0.95), 3)
        # Ink at least 100 levels below the darkest paper.
        params["ink"] = rng.randint(10, min(70, int(params["paper"] * params["shade"]) - 100))
        params["shade_grid"] = [round(rng.uniform(params["shade"], 1.0), 3) for _ in range(16)]
        params["noise"] = rng.randint(3, 12)
        params["quality"] = rng.randint(60, 90)
        params["noise_seed"] = rng.getrandbits(32)
    elif kind == "skew-png":
        magnitude = rng.uniform(SKEW_MIN, SKEW_MAX)
        params["angle"] = round(magnitude if rng.random() < 0.5 else -magnitude, 4)
    return params


def to_grey(page, paper=255, ink=0):
    """A clean page (mode "1", ink 255) as grey: paper and ink levels."""
    return page.convert("L").point(lambda v: ink if v else paper)


def rotation(angle, width, height):
    """The forward map of a rotation by angle degrees about the page centre,
    counter-clockwise as the page is seen (a line then rises to the right),
    in pixel-edge coordinates (a pixel x spans x to x + 1). It is the map
    that Image.rotate(angle) applies to the pixels."""
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    cx, cy = width / 2.0, height / 2.0

    def forward(x, y):
        dx, dy = x - cx, y - cy
        return cx + c * dx + s * dy, cy - s * dx + c * dy
    return forward


def render(kind, page, params):
    """The scan image of a clean page: mode "L" for grey-jpeg, mode "1"
    (0 black) for the others."""
    width, height = page.size
    if kind == "grey-jpeg":
        grey = to_grey(page, params["paper"], params["ink"])
        grey = grey.filter(ImageFilter.GaussianBlur(params["blur"]))
        grid = Image.new("L", (4, 4))
        grid.putdata([int(round(255 * v)) for v in params["shade_grid"]])
        field = grid.resize((width, height), Image.BICUBIC)
        grey = ImageChops.multiply(grey, field)
        # Noise: the sum of three uniform bytes per pixel, near normal, with
        # a standard deviation of params["noise"] grey levels.
        rng = random.Random(params["noise_seed"])
        u = [Image.frombytes("L", (width, height), rng.randbytes(width * height)) for _ in range(3)]
        return ImageMath.eval("convert(g + ((a + b + c - 382) * k) / 128, 'L')",
                              g=grey, a=u[0], b=u[1], c=u[2], k=params["noise"])
    if kind == "skew-png":
        grey = to_grey(page)
        turned = grey.rotate(params["angle"], resample=Image.BICUBIC, expand=False, fillcolor=255)
        return turned.point(lambda v: 255 if v >= 128 else 0, mode="1")
    if kind in ("g4-tiff", "multi-tiff"):
        return to_grey(page).convert("1")
    raise ValueError("unknown scan kind %r" % kind)


def map_box(kind, params, box, width, height):
    """A truth box (left, top, right, bottom; right and bottom exclusive) in
    the scan's coordinates. A rotation gives the bounding box of the rotated
    box, in whole pixels, cut to the page; the other kinds keep the box."""
    if kind != "skew-png":
        return tuple(box)
    forward = rotation(params["angle"], width, height)
    left, top, right, bottom = box
    xs, ys = zip(*(forward(x, y) for x, y in ((left, top), (right, top), (left, bottom), (right, bottom))))
    return (max(0, int(math.floor(min(xs)))), max(0, int(math.floor(min(ys)))),
            min(width, int(math.ceil(max(xs)))), min(height, int(math.ceil(max(ys)))))


def scan_truth(truth, kind, params, image, frame=None):
    """The truth of a scan: the clean page's truth with every word's box in
    the scan's coordinates (the clean box kept as "page_box"), the scan's
    file and, in a multi-page file, its frame (from 0)."""
    out = dict(truth)
    out["image"] = image
    if frame is not None:
        out["frame"] = frame
    out["scan"] = dict(params, kind=kind, source=truth["page"] + ".pbm", expand=False)
    words = []
    for w in truth["words"]:
        box = (w["left"], w["top"], w["right"], w["bottom"])
        left, top, right, bottom = map_box(kind, params, box, truth["width"], truth["height"])
        words.append(dict(w, left=left, top=top, right=right, bottom=bottom, page_box=list(box)))
    out["words"] = words
    return out


def save(kind, image, path, params):
    dpi = (params["dpi"], params["dpi"])
    if kind == "grey-jpeg":
        image.save(path, "JPEG", quality=params["quality"], dpi=dpi)
    elif kind == "skew-png":
        image.save(path, "PNG", dpi=dpi)
    else:
        image.save(path, "TIFF", compression="group4", dpi=dpi)


def write_truth(path, truth, dump):
    with open(path, "w", encoding="utf-8") as f:
        dump(truth, f)


def write_scans(out_dir, kinds, seed, index, page, truth, dump):
    """Writes OUT/KIND/NAME.EXT and OUT/KIND/NAME.truth.json for every kind
    but multi-tiff; dump(truth, file) writes a truth as pagegen does."""
    name = truth["page"]
    for kind in kinds:
        if kind == "multi-tiff":
            continue
        folder = os.path.join(out_dir, kind)
        os.makedirs(folder, exist_ok=True)
        params = draw_params(seed, index, kind, truth)
        image_name = name + KINDS[kind][0]
        save(kind, render(kind, page, params), os.path.join(folder, image_name), params)
        write_truth(os.path.join(folder, name + ".truth.json"), scan_truth(truth, kind, params, image_name), dump)


def write_multi(out_dir, file_name, pages, dump):
    """pages: [(seed, index, packed page, truth)] -> OUT/multi-tiff/FILE_NAME.tif
    with one Group 4 frame per page in this order, and one truth per page.
    A packed page is the clean page's tobytes(); frames are made one at a
    time as the file is written, so a long run is never held unpacked; each
    frame has its own resolution tag."""
    if not pages:
        return
    folder = os.path.join(out_dir, "multi-tiff")
    os.makedirs(folder, exist_ok=True)
    image_name = file_name + KINDS["multi-tiff"][0]

    # Frame by frame, as the imaging library's own multi-page writer does.
    with open(os.path.join(folder, image_name), "w+b") as f, TiffImagePlugin.AppendingTiffWriter(f) as tiff:
        for frame, (seed, index, packed, truth) in enumerate(pages):
            params = draw_params(seed, index, "multi-tiff", truth)
            page = Image.frombytes("1", (truth["width"], truth["height"]), packed)
            render("multi-tiff", page, params).save(tiff, "TIFF", compression="group4",
                                                    dpi=(params["dpi"], params["dpi"]))
            tiff.newFrame()
            write_truth(os.path.join(folder, truth["page"] + ".truth.json"),
                        scan_truth(truth, "multi-tiff", params, image_name, frame), dump)
