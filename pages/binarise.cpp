/*
 * binarise.cpp - grey pages as ink and paper.
 *
 *     GreyView           the bytes of an 8 bpp PIX, row by row
 *     PaperLevels        the paper's level under every pixel, from tiles
 *     OtsuLevel          Otsu's level of a histogram
 *     MedianRun          the page's stroke width: the median run of ink
 *     MidpointBinarise   ink darker than halfway from paper to the ink near it
 *     ThresholdNormalised  background flattened, Otsu's level raised or not
 *     RemoveSpecks       ink too small to be print, away from glyphs, cleared
 *     BinariseGrey       the method asked for
 */
#include "pages/binarise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <leptonica/allheaders.h>

namespace engblock {
namespace pages {
namespace {

struct GreyView {
    explicit GreyView(Pix *pix)
        : data(pixGetData(pix)), wpl(pixGetWpl(pix)), width(pixGetWidth(pix)), height(pixGetHeight(pix)) {}
    l_uint32 *Row(int y) const { return data + static_cast<size_t>(y) * static_cast<size_t>(wpl); }
    l_uint32 *data;
    int wpl, width, height;
};

// The side of the tiles the paper level is taken in, and the share of each
// tile's pixels darker than its paper level.
constexpr int kPaperTile = 32;
constexpr int kPaperRank = 75;  // percent

/*
 * PaperLevels: the level of the paper under every pixel of smooth, as an
 * 8 bpp PIX.
 * Notes
 *   1. Each tile of kPaperTile pixels gives its 75th percentile: text covers
 *      well under half of any tile of a text line, so the level lies in the
 *      paper's own spread (its upper half on a blank tile, near its middle
 *      on a dense one), a few levels from the paper's mean at most.
 *   2. A tile mostly covered with ink (a bold heading, a thick rule) would
 *      give the ink's level; the largest of the 3 x 3 tiles around each tile
 *      is its paper, so such a tile takes its lighter neighbours'. The light
 *      over a page changes little across three tiles, so the shading is
 *      kept.
 *   3. Between tile centres the level is interpolated bilinearly, so a
 *      gradient of light gives no steps.
 */
PixPtr PaperLevels(Pix *smooth) {
    const GreyView s(smooth);
    const int nx = (s.width + kPaperTile - 1) / kPaperTile;
    const int ny = (s.height + kPaperTile - 1) / kPaperTile;
    std::vector<int> rank(static_cast<size_t>(nx) * static_cast<size_t>(ny), 255);
    std::vector<int> histogram(256);
    for (int ty = 0; ty < ny; ++ty) {
        for (int tx = 0; tx < nx; ++tx) {
            std::fill(histogram.begin(), histogram.end(), 0);
            const int x0 = tx * kPaperTile, x1 = std::min(s.width, x0 + kPaperTile);
            const int y0 = ty * kPaperTile, y1 = std::min(s.height, y0 + kPaperTile);
            for (int y = y0; y < y1; ++y) {
                const l_uint32 *row = s.Row(y);
                for (int x = x0; x < x1; ++x) ++histogram[GET_DATA_BYTE(row, x)];
            }
            const int count = (x1 - x0) * (y1 - y0);
            const int wanted = count * kPaperRank / 100;
            int seen = 0, level = 0;
            while (level < 255 && seen + histogram[level] <= wanted) seen += histogram[level++];
            rank[static_cast<size_t>(ty) * nx + tx] = level;
        }
    }
    std::vector<float> paper(rank.size());
    for (int ty = 0; ty < ny; ++ty) {
        for (int tx = 0; tx < nx; ++tx) {
            int best = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int ux = tx + dx, uy = ty + dy;
                    if (ux < 0 || uy < 0 || ux >= nx || uy >= ny) continue;
                    best = std::max(best, rank[static_cast<size_t>(uy) * nx + ux]);
                }
            }
            paper[static_cast<size_t>(ty) * nx + tx] = static_cast<float>(best);
        }
    }
    PixPtr out(pixCreate(s.width, s.height, 8));
    if (!out) return out;
    const GreyView o(out.get());
    std::vector<int> left(s.width), right(s.width);
    std::vector<float> share(s.width);
    for (int x = 0; x < s.width; ++x) {
        const double at = (x + 0.5) / kPaperTile - 0.5;
        const int i = std::max(0, std::min(nx - 1, static_cast<int>(std::floor(at))));
        left[x] = i;
        right[x] = std::min(nx - 1, i + 1);
        share[x] = static_cast<float>(std::max(0.0, std::min(1.0, at - i)));
    }
    for (int y = 0; y < s.height; ++y) {
        const double at = (y + 0.5) / kPaperTile - 0.5;
        const int j = std::max(0, std::min(ny - 1, static_cast<int>(std::floor(at))));
        const int j1 = std::min(ny - 1, j + 1);
        const double down = std::max(0.0, std::min(1.0, at - j));
        const float *top = &paper[static_cast<size_t>(j) * nx];
        const float *bottom = &paper[static_cast<size_t>(j1) * nx];
        l_uint32 *row = o.Row(y);
        for (int x = 0; x < s.width; ++x) {
            const double a = top[left[x]] + (static_cast<double>(top[right[x]]) - top[left[x]]) * share[x];
            const double b = bottom[left[x]] + (static_cast<double>(bottom[right[x]]) - bottom[left[x]]) * share[x];
            SET_DATA_BYTE(row, x, static_cast<int>(a + (b - a) * down + 0.5));
        }
    }
    return out;
}

// Otsu's level of a histogram: the first bin of the upper class.
int OtsuLevel(const std::vector<double> &histogram) {
    double total = 0, sum = 0;
    for (size_t i = 0; i < histogram.size(); ++i) {
        total += histogram[i];
        sum += static_cast<double>(i) * histogram[i];
    }
    double below = 0, belowSum = 0, best = -1;
    int level = 1;
    for (size_t i = 0; i + 1 < histogram.size(); ++i) {
        below += histogram[i];
        belowSum += static_cast<double>(i) * histogram[i];
        const double above = total - below;
        if (below <= 0 || above <= 0) continue;
        const double diff = belowSum / below - (sum - belowSum) / above;
        const double between = below * above * diff * diff;
        if (between > best) {
            best = between;
            level = static_cast<int>(i) + 1;
        }
    }
    return level;
}

/*
 * MedianRun: the median length of the horizontal runs of pixels of dark at
 * least `level`, over every second row: the stroke width of the page's
 * print. 0 when there is none.
 */
int MedianRun(Pix *dark, int level) {
    const GreyView d(dark);
    std::vector<size_t> runs(65);
    size_t count = 0;
    for (int y = 0; y < d.height; y += 2) {
        const l_uint32 *row = d.Row(y);
        int run = 0;
        for (int x = 0; x <= d.width; ++x) {
            if (x < d.width && static_cast<int>(GET_DATA_BYTE(row, x)) >= level) {
                ++run;
            } else if (run > 0) {
                ++runs[std::min(run, 64)];
                ++count;
                run = 0;
            }
        }
    }
    if (count == 0) return 0;
    size_t seen = 0;
    for (int n = 1; n <= 64; ++n) {
        seen += runs[n];
        if (2 * seen >= count) return n;
    }
    return 64;
}

// Darkness below paper that print has at least: a tenth of the grey range.
// A page whose ink is fainter holds no print (a blank sheet's noise, a stain).
constexpr int kLeastInkContrast = 25;

/*
 * MidpointBinarise: ink where a pixel is darker than halfway between the
 * paper under it and the darkest ink near it, and that ink is print.
 * Notes
 *   1. A scanner's blur spreads each edge symmetrically about where it was:
 *      the level halfway between paper and ink stays on the printed edge
 *      whatever the blur's width, so cutting there keeps the stroke's weight.
 *      A fixed level (or Otsu's) lies on the edge only when it happens to be
 *      that halfway level; a level nearer paper thickens every stroke.
 *   2. The page is smoothed over 3 x 3 pixels first: the mean keeps a
 *      straight edge's halfway point and cuts the noise to a third.
 *   3. The paper is PaperLevels'; the darkness of a pixel is the paper's
 *      level minus its own. Otsu's level of the darkness splits ink from
 *      paper; the darkness its darkest tenth reaches is the ink contrast,
 *      and the median horizontal run at half of it is the stroke width.
 *   4. The ink near a pixel is the darkest pixel within one stroke width:
 *      from just outside an edge that reaches the stroke's core. A stroke too
 *      thin for the blur to leave it its full darkness gets its own peak as
 *      ink level, so a hairline is kept at about its width instead of lost.
 *   5. Ink near a pixel fainter than a third of the page's ink contrast is
 *      not print: shading left after the paper level, show-through from the
 *      other side, paper texture and noise are all fainter than that.
 *   6. Specks are then removed at that stroke width (RemoveSpecks).
 */
PixPtr MidpointBinarise(Pix *grey) {
    const int width = pixGetWidth(grey), height = pixGetHeight(grey);
    if (width < 8 || height < 8) return PixPtr();
    PixPtr smooth(pixBlockconv(grey, 1, 1));
    if (!smooth) return smooth;
    PixPtr paper = PaperLevels(smooth.get());
    if (!paper) return paper;
    PixPtr dark(pixCreate(width, height, 8));
    if (!dark) return dark;
    const GreyView s(smooth.get()), p(paper.get()), d(dark.get());
    std::vector<double> histogram(256);
    for (int y = 0; y < height; ++y) {
        const l_uint32 *srow = s.Row(y), *prow = p.Row(y);
        l_uint32 *drow = d.Row(y);
        for (int x = 0; x < width; ++x) {
            const int v = std::max(0, static_cast<int>(GET_DATA_BYTE(prow, x)) - static_cast<int>(GET_DATA_BYTE(srow, x)));
            SET_DATA_BYTE(drow, x, v);
            histogram[v] += 1;
        }
    }
    const int split = OtsuLevel(histogram);
    double inked = 0;
    for (int v = split; v < 256; ++v) inked += histogram[v];
    // The page's ink contrast: the darkness of the strokes' cores, which the
    // darkest tenth of the ink reaches.
    int contrast = 0;
    double seen = 0;
    for (int v = 255; v >= split; --v) {
        seen += histogram[v];
        if (10 * seen >= inked) {
            contrast = v;
            break;
        }
    }
    PixPtr binary(pixCreate(width, height, 1));
    if (!binary) return binary;
    pixCopyResolution(binary.get(), grey);
    if (inked <= 0 || contrast < kLeastInkContrast) return binary;
    const int stroke = std::max(1, MedianRun(dark.get(), (contrast + 1) / 2));
    // The ink's own level near each pixel: the darkest pixel of the 3 x 3
    // tiles around its tile (the contrast falls with the light on a shaded
    // page), and the darkest within one stroke of it.
    const int nx = (width + kPaperTile - 1) / kPaperTile, ny = (height + kPaperTile - 1) / kPaperTile;
    std::vector<int> tileMax(static_cast<size_t>(nx) * ny, 0), region(tileMax.size(), 0);
    for (int y = 0; y < height; ++y) {
        const l_uint32 *drow = d.Row(y);
        int *tiles = &tileMax[static_cast<size_t>(y / kPaperTile) * nx];
        for (int x = 0; x < width; ++x) {
            const int v = static_cast<int>(GET_DATA_BYTE(drow, x));
            int &m = tiles[x / kPaperTile];
            if (v > m) m = v;
        }
    }
    for (int ty = 0; ty < ny; ++ty) {
        for (int tx = 0; tx < nx; ++tx) {
            int best = 0;
            for (int uy = std::max(0, ty - 1); uy <= std::min(ny - 1, ty + 1); ++uy)
                for (int ux = std::max(0, tx - 1); ux <= std::min(nx - 1, tx + 1); ++ux)
                    best = std::max(best, tileMax[static_cast<size_t>(uy) * nx + ux]);
            region[static_cast<size_t>(ty) * nx + tx] = best;
        }
    }
    PixPtr nearInk(pixDilateGray(dark.get(), 2 * stroke + 1, 2 * stroke + 1));
    if (!nearInk) return nearInk;
    const GreyView n(nearInk.get());
    const int least = (contrast + 3) / 4;
    l_uint32 *bdata = pixGetData(binary.get());
    const int bwpl = pixGetWpl(binary.get());
    const GreyView g(grey);
    for (int y = 0; y < height; ++y) {
        const l_uint32 *grow = g.Row(y), *prow = p.Row(y), *nrow = n.Row(y);
        const int *tiles = &region[static_cast<size_t>(y / kPaperTile) * nx];
        l_uint32 *brow = bdata + static_cast<size_t>(y) * static_cast<size_t>(bwpl);
        for (int x = 0; x < width; ++x) {
            const int v = static_cast<int>(GET_DATA_BYTE(prow, x)) - static_cast<int>(GET_DATA_BYTE(grow, x));
            const int peak = static_cast<int>(GET_DATA_BYTE(nrow, x));
            if (peak < least || v <= 0) continue;
            const int ink = tiles[x / kPaperTile];
            // Halfway to the ink's level; a stroke whose core does not get
            // halfway (thinner than the blur) is cut halfway to its own core.
            if (2 * peak >= ink ? 2 * v >= ink : 4 * v >= 3 * peak) SET_DATA_BIT(brow, x);
        }
    }
    RemoveSpecks(binary.get(), stroke);
    return binary;
}

/*
 * ThresholdNormalised: a grey page's background flattened to white, then
 * every level darker than Otsu's level raised `share` of the way to white
 * is ink; null when the page is too small to normalise.
 * Notes
 *   1. The background is that of tiles of 10 x 15 pixels whose pixels
 *      lighter than 100 are at least 50, smoothed over 2 tiles either way,
 *      mapped to 255 (Leptonica's pixBackgroundNorm).
 *   2. Otsu's level of the flattened page is taken in one tile, score
 *      fraction 0.1. The earlier default raised it by 0.3 of its distance to
 *      white so that thin blurred strokes were kept, which thickened every
 *      wide one (GreyMethod::RaisedOtsu).
 */
PixPtr ThresholdNormalised(Pix *grey, double share) {
    PixPtr flat(pixBackgroundNorm(grey, nullptr, nullptr, 10, 15, 100, 50, 255, 2, 2));
    if (!flat) return flat;
    PIX *levels = nullptr;
    if (pixOtsuAdaptiveThreshold(flat.get(), 5000, 5000, 0, 0, 0.1f, &levels, nullptr) != 0 || levels == nullptr)
        return PixPtr();
    PixPtr owned(levels);
    l_uint32 otsu = 0;
    if (pixGetPixel(levels, 0, 0, &otsu) != 0) return PixPtr();
    const int level = static_cast<int>(otsu) + static_cast<int>(share * (255 - static_cast<int>(otsu)) + 0.5);
    return PixPtr(pixThresholdToBinary(flat.get(), level));
}

// Sauvola's window (half-width in pixels) and weight of the deviation: the
// values of Sauvola and Pietikainen's paper for 300 dpi text.
constexpr int kSauvolaHalfWindow = 15;
constexpr float kSauvolaWeight = 0.34f;

}  // namespace

const char *GreyMethodName(GreyMethod method) {
    switch (method) {
        case GreyMethod::Midpoint: return "midpoint";
        case GreyMethod::RaisedOtsu: return "raised-otsu";
        case GreyMethod::FlatOtsu: return "flat-otsu";
        case GreyMethod::Sauvola: return "sauvola";
    }
    return "?";
}

/*
 * RemoveSpecks: see binarise.h.
 * Notes
 *   1. A piece no wider and no taller than half a stroke cannot be print
 *      drawn at that stroke: it goes wherever it lies.
 *   2. A piece smaller than a stroke each way may be the dot of an i or j, a
 *      period, a diacritic: those lie within two strokes of a glyph (their
 *      letter, the word they end), so only a piece with no other ink that
 *      near goes.
 */
int RemoveSpecks(Pix *binary, int stroke) {
    if (binary == nullptr || pixGetDepth(binary) != 1 || stroke < 1) return 0;
    PIXA *pieces = nullptr;
    BOXA *boxes = pixConnComp(binary, &pieces, 8);
    if (boxes == nullptr) return 0;
    int removed = 0;
    const int n = boxaGetCount(boxes);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            l_int32 x = 0, y = 0, w = 0, h = 0;
            boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
            const bool tiny = 2 * w <= stroke && 2 * h <= stroke;
            if (pass == 0 ? !tiny : (tiny || w >= stroke || h >= stroke)) continue;
            PIX *piece = pixaGetPix(pieces, i, L_CLONE);
            if (piece == nullptr) continue;
            bool clear = tiny;
            if (!clear) {
                BOX *around = boxCreate(x - 2 * stroke, y - 2 * stroke, w + 4 * stroke, h + 4 * stroke);
                PIX *near = around != nullptr ? pixClipRectangle(binary, around, nullptr) : nullptr;
                l_int32 all = 0, own = 0;
                if (near != nullptr && pixCountPixels(near, &all, nullptr) == 0 &&
                    pixCountPixels(piece, &own, nullptr) == 0)
                    clear = all == own;
                pixDestroy(&near);
                boxDestroy(&around);
            }
            if (clear) {
                pixRasterop(binary, x, y, w, h, PIX_DST & PIX_NOT(PIX_SRC), piece, 0, 0);
                ++removed;
            }
            pixDestroy(&piece);
        }
    }
    pixaDestroy(&pieces);
    boxaDestroy(&boxes);
    return removed;
}

PixPtr BinariseGrey(Pix *grey, GreyMethod method) {
    if (grey == nullptr || pixGetDepth(grey) != 8) return PixPtr();
    switch (method) {
        case GreyMethod::Midpoint: return MidpointBinarise(grey);
        case GreyMethod::RaisedOtsu: return ThresholdNormalised(grey, 0.3);
        case GreyMethod::FlatOtsu: return ThresholdNormalised(grey, 0.0);
        case GreyMethod::Sauvola: {
            PIX *out = nullptr;
            if (pixSauvolaBinarizeTiled(grey, kSauvolaHalfWindow, kSauvolaWeight, 1, 1, nullptr, &out) != 0)
                return PixPtr();
            return PixPtr(out);
        }
    }
    return PixPtr();
}

}  // namespace pages
}  // namespace engblock
