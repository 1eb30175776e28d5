/*
 * deskew.cpp - skew of a page, its straightening, and the way back.
 *
 *     MeasureSkew              Leptonica's sweep and search on the page
 *     WorthStraightening       the angle and confidence thresholds
 *     MarginPage, AnyInk       the page's bits with a blank margin; any
 *                              ink in a box
 *     TurnPage                 pad, turn each pixel by area mapping on the
 *                              bits, ink where more than half is
 *     StraightenPage           measure, then turn when worth it
 *     ScalePageDown            filtered to grey, cut at half
 *     PageTransform::ToInput   scale a box back (Unscale), turn its corners
 *                              back, take their bounds, then undo a quarter
 *                              or half turn (Unturn)
 *     PageTransform::FromInput a point of the page as read, turned forward
 *     BestRowProfile, LooksVertical
 *                              row structure of the page against its turn by
 *                              90°, each at its best slope up to 3°
 *
 * Angles are in degrees here and clockwise positive (y grows downwards), as
 * Leptonica gives and takes them (in radians) .
 */
#include "pages/deskew.h"

#include <math.h>

#include <algorithm>
#include <new>

#include <leptonica/allheaders.h>

#include "pages/pix_page.h"

namespace engblock {
namespace pages {
namespace {

constexpr double kPi = 3.14159265358979323846;


}  // namespace

Skew MeasureSkew(const PageImage &page) {
    Skew skew;
    PixPtr pix = PixFromPage(page);
    if (!pix) return skew;
    l_float32 angle = 0, conf = 0;
    if (pixFindSkewSweepAndSearch(pix.get(), &angle, &conf, 4, 2, 7.0f, 1.0f, 0.01f) == 0) {
        skew.degrees = angle;
        skew.confidence = conf;
    }
    return skew;
}

bool WorthStraightening(const Skew &skew) {
    return fabs(skew.degrees) >= kMinDeskewAngle && skew.confidence >= kMinSkewConfidence;
}

namespace {

// The page's bits with a blank margin of kMargin bytes on each side of every
// row and kMargin rows above and below, so that the pixels around any point
// near the page are read without a bound check.
constexpr int32_t kMargin = 2;

struct MarginPage {
    int64_t stride = 0;
    std::vector<uint8_t> bits;
    const uint8_t *origin = nullptr;  // the page's first byte

    bool Make(const PageImage &page) {
        stride = PageStride(page.width) + 2 * kMargin;
        try {
            bits.assign(static_cast<size_t>(stride * (int64_t{page.height} + 2 * kMargin)), 0);
        } catch (const std::bad_alloc &) {
            return false;
        }
        const int64_t in = PageStride(page.width);
        for (int32_t y = 0; y < page.height; ++y)
            std::copy(page.bits.begin() + y * in, page.bits.begin() + (y + 1) * in,
                      bits.begin() + (y + kMargin) * stride + kMargin);
        origin = bits.data() + kMargin * stride + kMargin;
        return true;
    }

    // Pixels x .. x + 8 of row y (bit 8 x, bit 0 x + 8); x from -16, y from
    // -kMargin.
    unsigned Nine(int32_t x, int32_t y) const {
        const uint8_t *p = origin + y * stride + (x >> 3);
        const unsigned window = (static_cast<unsigned>(p[0]) << 16) | (static_cast<unsigned>(p[1]) << 8) | p[2];
        return (window >> (15 - (x & 7))) & 0x1FFu;
    }

    // Pixels x and x + 1 of row y (bit 1 x, bit 0 x + 1); x from -16, y from
    // -kMargin.
    unsigned Pair(int32_t x, int32_t y) const {
        const uint8_t *p = origin + y * stride + (x >> 3);
        const unsigned window = (static_cast<unsigned>(p[0]) << 8) | p[1];
        return (window >> (14 - (x & 7))) & 3u;
    }
};

// Whether any pixel of rows y0 .. y1 and columns x0 .. x1 (inclusive, clipped
// to the page) is ink.
bool AnyInk(const PageImage &page, const MarginPage &m, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    x0 = std::max(x0, 0), y0 = std::max(y0, 0);
    x1 = std::min(x1, page.width - 1), y1 = std::min(y1, page.height - 1);
    if (x1 < x0 || y1 < y0) return false;
    const int32_t b0 = x0 / 8, b1 = x1 / 8;
    const uint8_t first = static_cast<uint8_t>(0xFFu >> (x0 % 8));
    const uint8_t last = static_cast<uint8_t>(0xFFu << (7 - x1 % 8));
    for (int32_t y = y0; y <= y1; ++y) {
        const uint8_t *row = m.origin + y * m.stride;
        if (b0 == b1) {
            if (row[b0] & first & last) return true;
            continue;
        }
        if ((row[b0] & first) || (row[b1] & last)) return true;
        for (int32_t k = b0 + 1; k < b1; ++k)
            if (row[k]) return true;
    }
    return false;
}

}  // namespace

/*
 * TurnPage: the page turned by degrees.
 * Notes
 *   1. The canvas is padded so that no ink is cut at the corners: the turned
 *      page needs w·cos + h·sin by w·sin + h·cos.
 *   2. Each pixel of the turned page takes the ink of the area it comes
 *      from: its centre is taken back onto the page (to a sixteenth of a
 *      pixel), the four pixels around that point are weighed by their
 *      nearness, and the pixel is ink when more than half of the weight is
 *      ink. A glyph keeps its outline and its strokes their weight within a
 *      fraction of a pixel, and two glyphs a blank pixel apart stay apart.
 *      Turning the binary page by shears instead moves whole runs of pixels
 *      by whole pixels: every stroke edge gets steps of one pixel, and a gap
 *      of one pixel between two glyphs closes wherever the steps of both
 *      edges meet (the stems of 아 and 요, of n and i), which joins the
 *      glyphs into one piece. On generated pages turned by 1 to 3 degrees
 *      the words' F1 after the shears was about 2 % lower (docs/quality.md,
 *      "A given layout on a skewed page").
 *   3. The mapping and its rounding are those of Leptonica's area-mapped
 *      turn of a grey page (pixRotateAMGray: ink 0, paper 255, cut at 128
 *      gives exactly this page), done on the bits: a run of 32 pixels whose
 *      source holds no ink, most of a page, is left blank without weighing,
 *      and a byte of eight pixels whose sources lie side by side on one row
 *      (nearly all of them below a few degrees) reads their ink at once and
 *      weighs only the pixels at a stroke's edge. A dense 300 dpi page still
 *      takes about twice the shears' time (docs/quality.md).
 */
bool TurnPage(const PageImage &page, double degrees, PageImage *out, PageTransform *transform) {
    PageTransform t;
    t.inputWidth = page.width;
    t.inputHeight = page.height;
    const double radians = degrees * kPi / 180.0;
    const double c = fabs(cos(radians)), s = fabs(sin(radians));
    const double needW = page.width * c + page.height * s;
    const double needH = page.width * s + page.height * c;
    t.padX = static_cast<int32_t>(ceil(std::max(0.0, needW - page.width) / 2)) + 1;
    t.padY = static_cast<int32_t>(ceil(std::max(0.0, needH - page.height) / 2)) + 1;
    const int64_t wide = int64_t{page.width} + 2 * int64_t{t.padX};
    const int64_t tall = int64_t{page.height} + 2 * int64_t{t.padY};
    if (wide > INT32_MAX / 16 || tall > INT32_MAX / 16) return false;
    const int32_t width = static_cast<int32_t>(wide), height = static_cast<int32_t>(tall);
    PageImage turned;
    turned.width = width;
    turned.height = height;
    const int64_t outStride = PageStride(width);
    MarginPage source;
    try {
        turned.bits.assign(static_cast<size_t>(outStride * height), 0);
    } catch (const std::bad_alloc &) {
        return false;
    }
    if (!source.Make(page)) return false;
    // Where each pixel comes from, as Leptonica works it out: float
    // sixteenths of a pixel about the centre, truncated, then split into
    // whole pixels (arithmetic shift) and sixteenths.
    const l_float32 angle = static_cast<l_float32>(radians);
    const l_float32 sina = static_cast<l_float32>(16. * sin(angle));
    const l_float32 cosa = static_cast<l_float32>(16. * cos(angle));
    const int32_t xcen = width / 2, ycen = height / 2;
    const int32_t wm2 = width - 2, hm2 = height - 2;
    constexpr int32_t kRun = 32;
    struct Source {
        l_int32 xpm, ypm;  // sixteenths about the centre
        l_int32 xp, yp;    // the pixel of the canvas
    };
    l_int32 ydif = 0;
    const auto SourceOf = [&](int32_t j) {
        const l_int32 xdif = xcen - j;
        Source at;
        at.xpm = static_cast<l_int32>(-xdif * cosa - ydif * sina);
        at.ypm = static_cast<l_int32>(-ydif * cosa + xdif * sina);
        at.xp = xcen + (at.xpm >> 4);
        at.yp = ycen + (at.ypm >> 4);
        return at;
    };
    // More than half of the weight on ink: grey (255 (256 - weight) + 128) /
    // 256 below 128. top and bottom: the pixel pairs at and below the source.
    const auto Inked = [](const Source &at, unsigned top, unsigned bottom) {
        const l_int32 xf = at.xpm & 0x0f, yf = at.ypm & 0x0f;
        const int32_t weight = (16 - xf) * (16 - yf) * static_cast<int32_t>(top >> 1) +
                               xf * (16 - yf) * static_cast<int32_t>(top & 1u) +
                               (16 - xf) * yf * static_cast<int32_t>(bottom >> 1) +
                               xf * yf * static_cast<int32_t>(bottom & 1u);
        return weight > 128;
    };
    for (int32_t i = 0; i < height; ++i) {
        uint8_t *line = turned.bits.data() + i * outStride;
        ydif = ycen - i;
        for (int32_t j0 = 0; j0 < width; j0 += kRun) {
            const int32_t j1 = std::min(width, j0 + kRun);
            // The source of the run lies between the sources of its ends.
            int32_t xs[2], ys[2];
            for (int e = 0; e < 2; ++e) {
                const l_int32 xdif = xcen - (e == 0 ? j0 : j1 - 1);
                xs[e] = xcen + (static_cast<l_int32>(-xdif * cosa - ydif * sina) >> 4) - t.padX;
                ys[e] = ycen + (static_cast<l_int32>(-ydif * cosa + xdif * sina) >> 4) - t.padY;
            }
            if (!AnyInk(page, source, std::min(xs[0], xs[1]) - 1, std::max(xs[0], xs[1]) + 2,
                        std::min(ys[0], ys[1]) - 1, std::max(ys[0], ys[1]) + 2))
                continue;
            for (int32_t j = j0; j < j1;) {
                if (j + 8 <= j1) {
                    // Eight pixels (one byte) whose sources are eight pixels
                    // side by side on one row: their ink read at once.
                    const Source first = SourceOf(j), last = SourceOf(j + 7);
                    if (last.xp - first.xp == 7 && last.yp == first.yp && first.xp >= 0 && first.yp >= 0 &&
                        last.xp <= wm2 && first.yp <= hm2) {
                        const int32_t x = first.xp - t.padX, y = first.yp - t.padY;
                        if (x >= -8 && x <= page.width && y >= -1 && y <= page.height) {
                            const unsigned top = source.Nine(x, y), bottom = source.Nine(x, y + 1);
                            if ((top | bottom) == 0) {
                                j += 8;
                                continue;
                            }
                            if ((top & bottom) == 0x1FFu) {
                                line[j / 8] = 0xFF;
                                j += 8;
                                continue;
                            }
                            for (int32_t k = 0; k < 8; ++k, ++j) {
                                const unsigned t2 = (top >> (7 - k)) & 3u, b2 = (bottom >> (7 - k)) & 3u;
                                if ((t2 | b2) == 0) continue;
                                if ((t2 & b2) != 3u && !Inked(SourceOf(j), t2, b2)) continue;
                                line[j / 8] = static_cast<uint8_t>(line[j / 8] | (0x80u >> (j % 8)));
                            }
                            continue;
                        }
                    }
                }
                // Else the byte's pixels one by one.
                for (const int32_t end = std::min(j1, j + 8); j < end; ++j) {
                    const Source at = SourceOf(j);
                    if (at.xp < 0 || at.yp < 0 || at.xp > wm2 || at.yp > hm2) continue;
                    const int32_t x = at.xp - t.padX, y = at.yp - t.padY;
                    if (x >= -1 && y >= -1 && x < page.width && y < page.height &&
                        Inked(at, source.Pair(x, y), source.Pair(x, y + 1)))
                        line[j / 8] = static_cast<uint8_t>(line[j / 8] | (0x80u >> (j % 8)));
                }
            }
        }
    }
    *out = std::move(turned);
    t.rotated = true;
    t.degrees = degrees;
    t.width = out->width;
    t.height = out->height;
    *transform = t;
    return true;
}

bool StraightenPage(const PageImage &page, PageImage *out, PageTransform *transform, Skew *skew) {
    *skew = MeasureSkew(page);
    if (WorthStraightening(*skew)) return TurnPage(page, skew->degrees, out, transform);
    PageTransform t;
    t.inputWidth = t.width = page.width;
    t.inputHeight = t.height = page.height;
    *transform = t;
    *out = page;
    return true;
}

bool ScalePageDown(const PageImage &page, double scale, PageImage *out, PageTransform *transform) {
    if (!(scale > 0 && scale < 1) || page.width <= 0 || page.height <= 0) return false;
    PixPtr pix = PixFromPage(page);
    if (!pix) return false;
    PixPtr grey(pixScaleToGray(pix.get(), static_cast<l_float32>(scale)));
    if (!grey) return false;
    pix.reset();
    PixPtr small(pixThresholdToBinary(grey.get(), 128));
    if (!small) return false;
    grey.reset();
    PageImage scaled;
    std::string error;
    if (!PageFromPix(small.get(), &scaled, &error)) return false;
    PageTransform t = *transform;
    if (!t.rotated) {
        t.inputWidth = page.width;
        t.inputHeight = page.height;
    }
    t.width = page.width;
    t.height = page.height;
    t.scale = scale;
    t.scaledWidth = scaled.width;
    t.scaledHeight = scaled.height;
    *out = std::move(scaled);
    *transform = t;
    return true;
}

/*
 * ToInput: a box of the straightened page on the page as read.
 * Notes
 *   1. A point p of the canvas went to c + R(θ)(p − c); its way back is
 *      p = c + R(−θ)(q − c), then minus the padding.
 *   2. The four corners of the box (right and bottom exclusive, so the
 *      corners are pixel edges) are mapped and bounded outwards.
 */
namespace {

// Notes
//   1. A box of the page turned by q quarter turns clockwise, on the page
//      before the turn (w x h): one turn took (x, y) to (h - y, x).
Box Unturn(const Box &b, int32_t quarterTurns, int32_t w, int32_t h) {
    switch (quarterTurns & 3) {
        case 1: return Box{b.top, h - b.right, b.bottom, h - b.left};
        case 2: return Box{w - b.right, h - b.bottom, w - b.left, h - b.top};
        case 3: return Box{w - b.bottom, b.left, w - b.top, b.right};
        default: return b;
    }
}

// Notes
//   1. A box of the scaled page on the straightened one (width x height),
//      its edges taken outwards, so it still holds all it held.
Box Unscale(const Box &b, const PageGeometry &g) {
    if (g.scale >= 1 || g.scaledWidth <= 0 || g.scaledHeight <= 0) return b;
    if (b.right <= b.left || b.bottom <= b.top) return Box{};
    const double fx = static_cast<double>(g.width) / g.scaledWidth;
    const double fy = static_cast<double>(g.height) / g.scaledHeight;
    Box r;
    r.left = static_cast<int32_t>(std::max(0.0, floor(b.left * fx)));
    r.top = static_cast<int32_t>(std::max(0.0, floor(b.top * fy)));
    r.right = static_cast<int32_t>(std::min(static_cast<double>(g.width), ceil(b.right * fx)));
    r.bottom = static_cast<int32_t>(std::min(static_cast<double>(g.height), ceil(b.bottom * fy)));
    if (r.right <= r.left || r.bottom <= r.top) return Box{};
    return r;
}

}  // namespace

Box PageTransform::ToInput(const Box &box) const {
    const Box unscaled = Unscale(box, *this);
    if (quarterTurns == 0) return Straight(unscaled);
    const Box b = Straight(unscaled);
    if (b.right <= b.left || b.bottom <= b.top) return Box{};
    return Unturn(b, quarterTurns, readWidth, readHeight);
}

Box PageTransform::Straight(const Box &box) const {
    if (!rotated) return box;
    if (box.right <= box.left || box.bottom <= box.top) return Box{};
    const double radians = degrees * kPi / 180.0;
    const double c = cos(radians), s = sin(radians);
    const double cx = width / 2, cy = height / 2;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    const double xs[2] = {static_cast<double>(box.left), static_cast<double>(box.right)};
    const double ys[2] = {static_cast<double>(box.top), static_cast<double>(box.bottom)};
    for (double qx : xs)
        for (double qy : ys) {
            const double dx = qx - cx, dy = qy - cy;
            const double px = cx + dx * c + dy * s - padX;
            const double py = cy - dx * s + dy * c - padY;
            minX = std::min(minX, px);
            maxX = std::max(maxX, px);
            minY = std::min(minY, py);
            maxY = std::max(maxY, py);
        }
    Box result;
    result.left = static_cast<int32_t>(std::max(0.0, floor(minX)));
    result.top = static_cast<int32_t>(std::max(0.0, floor(minY)));
    result.right = static_cast<int32_t>(std::min(static_cast<double>(inputWidth), ceil(maxX)));
    result.bottom = static_cast<int32_t>(std::min(static_cast<double>(inputHeight), ceil(maxY)));
    if (result.right <= result.left || result.bottom <= result.top) return Box{};
    return result;
}

// Notes
//   1. The inverse of ToInput's turn: the point plus the padding, turned by
//      R(θ) about the canvas's centre.
//   2. Then scaled as the page was (ScalePageDown).
void PageTransform::FromInput(double x, double y, double *sx, double *sy) const {
    if (!rotated) {
        *sx = x;
        *sy = y;
    } else {
        const double radians = degrees * kPi / 180.0;
        const double c = cos(radians), s = sin(radians);
        const double cx = width / 2, cy = height / 2;
        const double dx = x + padX - cx, dy = y + padY - cy;
        *sx = cx + dx * c - dy * s;
        *sy = cy + dx * s + dy * c;
    }
    if (scale < 1 && width > 0 && height > 0) {
        *sx *= static_cast<double>(scaledWidth) / width;
        *sy *= static_cast<double>(scaledHeight) / height;
    }
}

namespace {

// The highest differential square sum of the row profile of pix sheared
// upright by each of kProfileSlopes: the lines of a page skewed by a few
// degrees blur its row profile as much as a page of columns would, until
// they are sheared level.
constexpr double kProfileSlopes[] = {0.0, -1.5, 1.5, -3.0, 3.0};

bool BestRowProfile(Pix *pix, l_float32 *best) {
    *best = 0;
    for (double degrees : kProfileSlopes) {
        PixPtr sheared;
        Pix *measured = pix;
        if (degrees != 0) {
            sheared.reset(pixVShearCenter(nullptr, pix, static_cast<l_float32>(degrees * kPi / 180.0), L_BRING_IN_WHITE));
            if (!sheared) return false;
            measured = sheared.get();
        }
        l_float32 sum = 0;
        if (pixFindDifferentialSquareSum(measured, &sum) != 0) return false;
        *best = std::max(*best, sum);
    }
    return true;
}

}  // namespace

bool LooksVertical(const PageImage &page) {
    PixPtr pix = PixFromPage(page);
    if (!pix) return false;
    PixPtr small(pixReduceRankBinaryCascade(pix.get(), 1, 1, 0, 0));
    if (!small) return false;
    pix.reset();
    l_int32 ink = 0;
    pixCountPixels(small.get(), &ink, nullptr);
    if (ink < 200) return false;
    PixPtr turned(pixRotate90(small.get(), 1));
    if (!turned) return false;
    l_float32 rows = 0, columns = 0;
    if (!BestRowProfile(small.get(), &rows) || !BestRowProfile(turned.get(), &columns)) return false;
    return columns > rows * 1.25f;
}

}  // namespace pages
}  // namespace engblock
