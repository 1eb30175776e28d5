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
    "print-scan": (".png", "8-bit grey PNG of a printed and scanned page: toner spread or dropout, paper "
                           "texture, bleed-through, the scanner's blur and gamma"),
    "phone-photo": (".jpg", "colour JPEG of a photographed page: uneven light, slight perspective, "
                            "defocus, colour noise, strong JPEG"),
    "skew-png": (".png", "1-bit PNG of the page rotated by 0.3 to 2 degrees either way"),
    "g4-tiff": (".tif", "1-bit TIFF, CCITT Group 4, the clean page's pixels"),
    "multi-tiff": (".tif", "the pages of a run as the frames of one Group 4 TIFF"),
}
SKEW_MIN, SKEW_MAX = 0.3, 2.0


def dpi_of(truth):
    """Full pages stand for 300 dpi, half pages for 150 dpi."""
    return 300 if truth["params"].get("size") == "full" else 150


# The resolutions a varied scan is drawn at, for a page of 300 dpi (a half
# page of 150 dpi gets half of each), and the stroke weights of its print.
RESOLUTIONS = (200, 300, 400, 600)
WEIGHTS = ("light", "heavy")
# The kinds drawn at every resolution and weight; grey-jpeg only with vary.
VARIED = ("print-scan", "phone-photo")
GREY_KINDS = ("grey-jpeg", "print-scan", "phone-photo")


def draw_params(seed, index, kind, truth, vary=False):
    """The parameters of page index's scan of this kind (a dict, written into
    the scan's truth). vary: grey-jpeg too at a drawn resolution and stroke
    weight (print-scan and phone-photo always are); they come from a stream
    of their own, so grey-jpeg's other parameters stay those drawn without."""
    rng = random.Random("%s/%d/scan/%s" % (seed, index, kind))
    dpi = dpi_of(truth)
    params = {"dpi": dpi}
    if kind in VARIED or (vary and kind == "grey-jpeg"):
        vrng = random.Random("%s/%d/scan/%s/vary" % (seed, index, kind))
        params["dpi"] = vrng.choice(RESOLUTIONS) * dpi // 300
        params["scale"] = params["dpi"] / float(dpi)
        params["weight"] = vrng.choice(WEIGHTS)
    # Blur and other sizes in pixels are drawn for the page's own
    # resolution and grow with the scan's.
    k = params.get("scale", 1.0)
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
    elif kind == "print-scan":
        # Toner: spread (the print's edges pushed out by up to a third of a
        # pixel of the page) or dropout (small holes in the ink).
        params["toner"] = rng.choice(["spread", "dropout"])
        params["spread"] = round(rng.uniform(0.0, 0.33), 3) if params["toner"] == "spread" else 0.0
        params["dropout"] = round(rng.uniform(0.02, 0.08), 3) if params["toner"] == "dropout" else 0.0
        params["paper"] = rng.randint(205, 245)
        params["ink"] = rng.randint(15, 60)
        # Paper texture: a coarse field of +-texture levels and a fine grain.
        params["texture"] = rng.randint(3, 10)
        params["grain"] = rng.randint(2, 6)
        # Bleed-through: the other side's text, mirrored and blurred, this
        # share of the ink's contrast.
        params["bleed"] = round(rng.uniform(0.05, 0.2), 3)
        params["blur"] = round(rng.uniform(0.6, 1.4) * k * (1.0 if dpi == 300 else 0.7), 3)
        params["gamma"] = round(rng.uniform(0.6, 1.6), 3)
        params["noise_seed"] = rng.getrandbits(32)
    elif kind == "phone-photo":
        # Light: brightest at a drawn point, falling to `light` of it at the
        # farthest corner, with a linear slope across the page besides.
        params["light"] = round(rng.uniform(0.5, 0.85), 3)
        params["light_at"] = [round(rng.uniform(0.1, 0.9), 3), round(rng.uniform(0.1, 0.9), 3)]
        params["paper_rgb"] = [rng.randint(200, 250), rng.randint(190, 240), rng.randint(170, 230)]
        params["ink_rgb"] = [rng.randint(10, 60), rng.randint(10, 60), rng.randint(20, 80)]
        # Perspective: each corner moved by up to 1.2 % of the page's width.
        params["corners"] = [round(rng.uniform(-0.012, 0.012), 4) for _ in range(8)]
        params["blur"] = round(rng.uniform(0.8, 1.6) * k * (1.0 if dpi == 300 else 0.7), 3)
        params["noise"] = rng.randint(4, 10)
        params["quality"] = rng.randint(30, 55)
        params["noise_seed"] = rng.getrandbits(32)
    elif kind == "skew-png":
        magnitude = rng.uniform(SKEW_MIN, SKEW_MAX)
        params["angle"] = round(magnitude if rng.random() < 0.5 else -magnitude, 4)
    if kind == "grey-jpeg" and "scale" in params:
        params["blur"] = round(params["blur"] * k, 3)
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


def scan_size(params, width, height):
    """The scan's size in pixels: the page's, times its scale."""
    k = params.get("scale", 1.0)
    return int(round(width * k)), int(round(height * k))


def printed(page, params):
    """The ink that the printed page carries, at the scan's resolution: mode
    "L", 255 where the page is covered with ink, the share of a pixel
    covered at an edge. A heavy weight is the page's ink grown by one pixel
    of the page on every side."""
    cover = page.convert("L")
    if params.get("weight") == "heavy":
        cover = cover.filter(ImageFilter.MaxFilter(3))
    size = scan_size(params, *page.size)
    if size != page.size:
        cover = cover.resize(size, Image.BOX if size[0] < page.size[0] else Image.BILINEAR)
    return cover


def reference(page, params):
    """The ink a binarised scan should have (mode "1", ink 255): the printed
    page at the scan's resolution, a pixel ink when at least half of it is
    covered. The 1-bit kinds' reference is the clean page itself."""
    if "scale" not in params and "weight" not in params:
        return page
    return printed(page, params).point(lambda v: 255 if v >= 128 else 0, mode="1")


def levels(cover, paper, ink):
    """Coverage (255 ink) as grey levels from paper to ink."""
    return cover.point(lambda v: int(round(paper + (ink - paper) * v / 255.0)))


def noise_image(rng, size, sigma):
    """Near-normal noise of standard deviation sigma about level 128: the sum
    of three uniform bytes per pixel."""
    width, height = size
    u = [Image.frombytes("L", size, rng.randbytes(width * height)) for _ in range(3)]
    return ImageMath.eval("convert(128 + ((a + b + c - 382) * k) / 128, 'L')", a=u[0], b=u[1], c=u[2], k=sigma)


def add_noise(grey, rng, sigma):
    n = noise_image(rng, grey.size, sigma)
    return ImageMath.eval("convert(g + n - 128, 'L')", g=grey, n=n)


def solve(matrix, rhs):
    """The solution of a small linear system (Gaussian elimination with
    partial pivoting)."""
    n = len(rhs)
    a = [list(row) + [v] for row, v in zip(matrix, rhs)]
    for col in range(n):
        pivot = max(range(col, n), key=lambda r: abs(a[r][col]))
        a[col], a[pivot] = a[pivot], a[col]
        for r in range(n):
            if r != col:
                f = a[r][col] / a[col][col]
                for c in range(col, n + 1):
                    a[r][c] -= f * a[col][c]
    return [a[r][n] / a[r][r] for r in range(n)]


def homography(src, dst):
    """The 8 coefficients (a..h) of the map taking each src point to its dst
    point: x' = (a x + b y + c) / (g x + h y + 1), y' = (d x + e y + f) / (...)."""
    rows, rhs = [], []
    for (x, y), (u, v) in zip(src, dst):
        rows.append([x, y, 1, 0, 0, 0, -u * x, -u * y])
        rhs.append(u)
        rows.append([0, 0, 0, x, y, 1, -v * x, -v * y])
        rhs.append(v)
    return solve(rows, rhs)


def apply_homography(h, x, y):
    a, b, c, d, e, f, g, k = h
    w = g * x + k * y + 1.0
    return (a * x + b * y + c) / w, (d * x + e * y + f) / w


def photo_corners(params, width, height):
    """The page's corners and where the photo shows them."""
    src = [(0.0, 0.0), (width, 0.0), (width, height), (0.0, height)]
    m = params["corners"]
    dst = [(x + m[2 * i] * width, y + m[2 * i + 1] * width) for i, (x, y) in enumerate(src)]
    return src, dst


def render(kind, page, params):
    """The scan image of a clean page: mode "L" for grey-jpeg and print-scan,
    "RGB" for phone-photo, mode "1" (0 black) for the others."""
    width, height = page.size
    if kind == "grey-jpeg":
        if "scale" in params:
            grey = levels(printed(page, params), params["paper"], params["ink"])
            width, height = grey.size
        else:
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
    if kind == "print-scan":
        return render_print_scan(page, params)
    if kind == "phone-photo":
        return render_phone_photo(page, params)
    if kind == "skew-png":
        grey = to_grey(page)
        turned = grey.rotate(params["angle"], resample=Image.BICUBIC, expand=False, fillcolor=255)
        return turned.point(lambda v: 255 if v >= 128 else 0, mode="1")
    if kind in ("g4-tiff", "multi-tiff"):
        return to_grey(page).convert("1")
    raise ValueError("unknown scan kind %r" % kind)


def render_print_scan(page, params):
    """Printed, then scanned: the toner's spread or dropout on the print, the
    paper's texture and the other side's text showing through, then the
    scanner's blur, gamma and a little noise."""
    rng = random.Random(params["noise_seed"])
    cover = printed(page, params)
    size = cover.size
    width, height = size
    if params["spread"] > 0:
        # Edges pushed out by `spread` pixels: the coverage blurred by one
        # pixel and cut below half, where a blurred edge lies that far out.
        cut = 255 * 0.5 * math.erfc(params["spread"] / math.sqrt(2.0))
        cover = cover.filter(ImageFilter.GaussianBlur(1.0)).point(lambda v: 255 if v >= cut else 0)
    if params["dropout"] > 0:
        holes = Image.frombytes("L", (width // 2 + 1, height // 2 + 1), rng.randbytes((width // 2 + 1) * (height // 2 + 1)))
        holes = holes.resize(size, Image.NEAREST).point(lambda v: 0 if v < params["dropout"] * 256 else 255)
        cover = ImageChops.multiply(cover, holes)
    paper, ink = params["paper"], params["ink"]
    grey = levels(cover, paper, ink)
    # The other side: the page mirrored and shifted, its ink a faint blur.
    back = ImageChops.offset(cover.transpose(Image.FLIP_LEFT_RIGHT), int(width * 0.013), int(height * 0.021))
    back = back.filter(ImageFilter.GaussianBlur(2.0 * params.get("scale", 1.0)))
    share = params["bleed"] * (paper - ink) / 255.0
    grey = ImageChops.subtract(grey, back.point(lambda v: int(round(v * share))))
    # Texture: a coarse field of about 64 pixels and a grain of one or two.
    cells = (width // 64 + 2, height // 64 + 2)
    coarse = noise_image(rng, cells, params["texture"]).resize(size, Image.BICUBIC)
    grain = noise_image(rng, size, params["grain"]).filter(ImageFilter.GaussianBlur(0.7))
    grey = ImageMath.eval("convert(g + c + n - 256, 'L')", g=grey, c=coarse, n=grain)
    grey = grey.filter(ImageFilter.GaussianBlur(params["blur"]))
    gamma = params["gamma"]
    grey = grey.point(lambda v: int(round(255.0 * (v / 255.0) ** gamma)))
    return add_noise(grey, rng, 2)


def render_phone_photo(page, params):
    """Photographed: the page in colour under uneven light, seen in slight
    perspective, out of focus, with colour noise (the JPEG comes at save)."""
    rng = random.Random(params["noise_seed"])
    cover = printed(page, params)
    size = cover.size
    width, height = size
    channels = [levels(cover, p, i) for p, i in zip(params["paper_rgb"], params["ink_rgb"])]
    # Light: falls off linearly with the distance from light_at to `light`
    # at the farthest corner, made on a coarse grid and smoothed.
    gw, gh = 33, max(2, int(round(33.0 * height / width)))
    lx, ly = params["light_at"][0] * (gw - 1), params["light_at"][1] * (gh - 1)
    far = max(math.hypot(cx - lx, cy - ly) for cx in (0, gw - 1) for cy in (0, gh - 1))
    grid = Image.new("L", (gw, gh))
    grid.putdata([int(round(255 * (1.0 - (1.0 - params["light"]) * math.hypot(x - lx, y - ly) / far)))
                  for y in range(gh) for x in range(gw)])
    field = grid.resize(size, Image.BICUBIC)
    channels = [ImageChops.multiply(c, field) for c in channels]
    photo = Image.merge("RGB", channels)
    src, dst = photo_corners(params, width, height)
    fill = tuple(int(p * params["light"]) for p in params["paper_rgb"])
    photo = photo.transform(size, Image.PERSPECTIVE, homography(dst, src), resample=Image.BICUBIC, fillcolor=fill)
    photo = photo.filter(ImageFilter.GaussianBlur(params["blur"]))
    return Image.merge("RGB", [add_noise(c, rng, params["noise"]) for c in photo.split()])


def map_box(kind, params, box, width, height):
    """A truth box (left, top, right, bottom; right and bottom exclusive) in
    the scan's coordinates. A rotation or a perspective gives the bounding
    box of the mapped box, in whole pixels, cut to the page; a scale scales
    the box; the other kinds keep it."""
    k = params.get("scale", 1.0)
    if kind not in ("skew-png", "phone-photo") and k == 1.0:
        return tuple(box)
    left, top, right, bottom = box
    corners = ((left, top), (right, top), (left, bottom), (right, bottom))
    if kind == "skew-png":
        forward = rotation(params["angle"], width, height)
    elif kind == "phone-photo":
        sw, sh = scan_size(params, width, height)
        h = homography(*photo_corners(params, sw, sh))
        forward = lambda x, y: apply_homography(h, x * k, y * k)  # noqa: E731
    else:
        forward = lambda x, y: (x * k, y * k)  # noqa: E731
    width, height = scan_size(params, width, height)
    xs, ys = zip(*(forward(x, y) for x, y in corners))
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
    if "scale" in params:
        k = params["scale"]
        out["width"], out["height"] = scan_size(params, truth["width"], truth["height"])
        out["ideograph"] = {key: int(round(v * k)) for key, v in truth["ideograph"].items()}
    return out


def save(kind, image, path, params):
    dpi = (params["dpi"], params["dpi"])
    if kind in ("grey-jpeg", "phone-photo"):
        image.save(path, "JPEG", quality=params["quality"], dpi=dpi)
    elif kind == "print-scan":
        image.save(path, "PNG", dpi=dpi)
    elif kind == "skew-png":
        image.save(path, "PNG", dpi=dpi)
    else:
        image.save(path, "TIFF", compression="group4", dpi=dpi)


def write_truth(path, truth, dump):
    with open(path, "w", encoding="utf-8") as f:
        dump(truth, f)


def write_scans(out_dir, kinds, seed, index, page, truth, dump, vary=False):
    """Writes OUT/KIND/NAME.EXT and OUT/KIND/NAME.truth.json for every kind
    but multi-tiff; dump(truth, file) writes a truth as pagegen does."""
    name = truth["page"]
    for kind in kinds:
        if kind == "multi-tiff":
            continue
        folder = os.path.join(out_dir, kind)
        os.makedirs(folder, exist_ok=True)
        params = draw_params(seed, index, kind, truth, vary)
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
