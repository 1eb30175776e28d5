/*
 * deskew.cpp - skew of a page, its straightening, and the way back.
 *
 *     MeasureSkew              Leptonica's sweep and search on the page
 *     WorthStraightening       the angle and confidence thresholds
 *     TurnPage                 pad, turn by shear (sampling past 3°), unpack
 *     StraightenPage           measure, then turn when worth it
 *     ScalePageDown            filtered to grey, cut at half
 *     PageTransform::ToInput   scale a box back (Unscale), turn its corners
 *                              back, take their bounds, then undo a quarter
 *                              or half turn (Unturn)
 *     PageTransform::FromInput a point of the page as read, turned forward
 *     LooksVertical            row structure of the page against its turn by 90°
 *
 * Angles are in degrees here and clockwise positive (y grows downwards), as
 * Leptonica gives and takes them (in radians) .
 */
#include "pages/deskew.h"

#include <math.h>

#include <algorithm>

#include <leptonica/allheaders.h>

#include "pages/pix_page.h"

namespace engblock {
namespace pages {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Three-shear turns stay accurate up to a few degrees; beyond, sampling.
constexpr double kMaxShearDegrees = 3.0;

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

/*
 * TurnPage: the page turned by degrees.
 * Notes
 *   1. The canvas is padded so that no ink is cut at the corners: the turned
 *      page needs w·cos + h·sin by w·sin + h·cos.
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
    PixPtr pix = PixFromPage(page);
    if (!pix) return false;
    PixPtr canvas(pixAddBorderGeneral(pix.get(), t.padX, t.padX, t.padY, t.padY, 0));
    if (!canvas) return false;
    pix.reset();
    const l_int32 type = fabs(degrees) <= kMaxShearDegrees ? L_ROTATE_SHEAR : L_ROTATE_SAMPLING;
    PixPtr turned(pixRotate(canvas.get(), static_cast<l_float32>(radians), type, L_BRING_IN_WHITE, 0, 0));
    if (!turned) return false;
    std::string error;
    if (!PageFromPix(turned.get(), out, &error)) return false;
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
    if (pixFindDifferentialSquareSum(small.get(), &rows) != 0) return false;
    if (pixFindDifferentialSquareSum(turned.get(), &columns) != 0) return false;
    return columns > rows * 1.25f;
}

}  // namespace pages
}  // namespace engblock
