/*
 * binarise.cpp - grey pages as ink and paper.
 *
 *     GreyView           the bytes of an 8 bpp PIX, row by row
 *     SplitRow           a row of an 8 bpp PIX as one byte a pixel
 *     Smoother           the 3 x 3 mean, a row at a time
 *     Paper, PaperTiles  the paper's level under every pixel, from tiles
 *     OtsuLevel          Otsu's level of a histogram
 *     MedianRun          the page's stroke width: the median run of ink
 *     MaxInto, RowMax    byte maxima; the row pass of a square grey dilation
 *     MidpointBinarise   ink darker than halfway from paper to the ink near it
 *     ThresholdNormalised  background flattened, Otsu's level raised or not
 *     Faint              a piece with no core as dark as print (show-through)
 *     ClearPieces        faint pieces and specks cleared
 *     RemoveSpecks       ink too small to be print, away from glyphs, cleared
 *     RemoveSurround     the page's surround, met at the picture's edge, cleared
 *     BinariseGrey       the method asked for
 *     MedianInkRun       the median run of ink of a binary page
 *     ThinInk            a binary page eroded by a square
 */
#include "pages/binarise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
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
 * SplitRow: one row of an 8 bpp PIX as one byte a pixel. A PIX keeps four
 * pixels in each 32-bit word, the first the most significant, so each word
 * is read once and split.
 */
void SplitRow(const GreyView &g, int y, uint8_t *row) {
    const l_uint32 *words = g.Row(y);
    int x = 0;
    for (; x + 4 <= g.width; x += 4) {
        const l_uint32 w = words[x / 4];
        row[x] = static_cast<uint8_t>(w >> 24);
        row[x + 1] = static_cast<uint8_t>(w >> 16);
        row[x + 2] = static_cast<uint8_t>(w >> 8);
        row[x + 3] = static_cast<uint8_t>(w);
    }
    for (; x < g.width; ++x) row[x] = static_cast<uint8_t>(GET_DATA_BYTE(words, x));
}

/*
 * Smoother: the mean of the 3 x 3 pixels around each pixel of a row,
 * rounded; at the page's edge the edge pixels stand in for those beyond it.
 * Three rows are summed a whole row at a time, then three neighbours along
 * it; the division by 9 is a multiplication by 7282 / 65536, exact for
 * every sum of nine bytes.
 */
struct Smoother {
    explicit Smoother(const GreyView &grey)
        : g(grey), rows(3 * static_cast<size_t>(grey.width)), sum(static_cast<size_t>(grey.width) + 2) {}

    // Row y of the page as bytes, split when first asked for; the three
    // rows last asked for are kept, so going down the page splits each row
    // once.
    const uint8_t *Split(int y) {
        uint8_t *slot = rows.data() + static_cast<size_t>(y % 3) * g.width;
        if (held[y % 3] != y) {
            SplitRow(g, y, slot);
            held[y % 3] = y;
        }
        return slot;
    }

    void Row(int y, uint8_t *__restrict out) {
        const uint8_t *__restrict ra = Split(std::max(0, y - 1));
        const uint8_t *__restrict rb = Split(y);
        const uint8_t *__restrict rc = Split(std::min(g.height - 1, y + 1));
        uint16_t *__restrict s = sum.data() + 1;
        const int w = g.width;
        for (int x = 0; x < w; ++x) s[x] = static_cast<uint16_t>(ra[x] + rb[x] + rc[x]);
        s[-1] = s[0];
        s[w] = s[w - 1];
        for (int x = 0; x < w; ++x) out[x] = static_cast<uint8_t>(((s[x - 1] + s[x] + s[x + 1] + 4u) * 7282u) >> 16);
    }

    const GreyView &g;
    std::vector<uint8_t> rows;
    int held[3] = {-1, -1, -1};
    std::vector<uint16_t> sum;
};

/*
 * Paper: the paper's level of each tile of kPaperTile pixels of the
 * smoothed page (PaperTiles), and Row its level under every pixel of a row.
 * Notes
 *   1. Each tile gives its 75th percentile: text covers well under half of
 *      any tile of a text line, so the level lies in the paper's own spread
 *      (its upper half on a blank tile, near its middle on a dense one), a
 *      few levels from the paper's mean at most. Every second pixel of
 *      every second row of the smoothed page is counted: the 256 pixels
 *      left of a tile place a percentile as well as its 1024 (the smoothing
 *      has already spread each pixel over its neighbours).
 *   2. A tile mostly covered with ink (a bold heading, a thick rule) would
 *      give the ink's level; the largest of the 3 x 3 tiles around each tile
 *      is its paper, so such a tile takes its lighter neighbours'. The light
 *      over a page changes little across three tiles, so the shading is
 *      kept.
 *   3. Between tile centres the level is interpolated bilinearly, so a
 *      gradient of light gives no steps. Tile centres lie at 32 i + 15.5,
 *      so the share of the next tile at any pixel is a whole number of
 *      64ths and the interpolation is exact in integers. The level is made
 *      a row at a time when it is wanted and never kept for the whole page.
 */
struct Paper {
    int width = 0, nx = 0, ny = 0;
    std::vector<int> tiles;
    std::vector<int> column;  // one row's level at each tile column, times 64

    static int Share(int at, int n, int *i) {
        const int num = 2 * at - (kPaperTile - 1);
        *i = std::max(0, std::min(n - 1, num >= 0 ? num / (2 * kPaperTile) : -1));
        return std::max(0, std::min(64, num - 2 * kPaperTile * *i));
    }

    void Row(int y, uint8_t *out) {
        int j = 0;
        const int down = Share(y, ny, &j);
        const int j1 = std::min(ny - 1, j + 1);
        const int *top = &tiles[static_cast<size_t>(j) * nx];
        const int *bottom = &tiles[static_cast<size_t>(j1) * nx];
        for (int i = 0; i < nx; ++i) column[i] = top[i] * (64 - down) + bottom[i] * down;
        // Before the first tile centre and after the last the level is the
        // edge tile's; between two centres the next tile's share grows by
        // 2/64 a pixel from 1/64.
        const int first = std::min(width, kPaperTile / 2), last = std::min(width, (nx - 1) * kPaperTile + kPaperTile / 2);
        std::fill(out, out + first, static_cast<uint8_t>((column[0] + 32) >> 6));
        for (int i = 0, x0 = first; x0 < last; ++i, x0 += kPaperTile) {
            const int base = column[i] * 64 + 2048, step = column[i + 1] - column[i];
            const int n = std::min(kPaperTile, last - x0);
            for (int k = 0; k < n; ++k) out[x0 + k] = static_cast<uint8_t>((base + step * (2 * k + 1)) >> 12);
        }
        std::fill(out + last, out + width, static_cast<uint8_t>((column[nx - 1] + 32) >> 6));
    }
};

Paper PaperTiles(const GreyView &g, Smoother *smoother) {
    const int width = g.width, height = g.height;
    Paper p;
    p.width = width;
    p.nx = (width + kPaperTile - 1) / kPaperTile;
    p.ny = (height + kPaperTile - 1) / kPaperTile;
    const int nx = p.nx, ny = p.ny;
    std::vector<int> rank(static_cast<size_t>(nx) * static_cast<size_t>(ny), 255);
    std::vector<int> histograms(static_cast<size_t>(nx) * 256);
    std::vector<uint8_t> row(width);
    for (int ty = 0; ty < ny; ++ty) {
        std::fill(histograms.begin(), histograms.end(), 0);
        const int y0 = ty * kPaperTile, y1 = std::min(height, y0 + kPaperTile);
        for (int y = y0; y < y1; y += 2) {
            smoother->Row(y, row.data());
            for (int x = 0; x < width; x += 2) ++histograms[static_cast<size_t>(x / kPaperTile) * 256 + row[x]];
        }
        for (int tx = 0; tx < nx; ++tx) {
            const int *histogram = &histograms[static_cast<size_t>(tx) * 256];
            const int x0 = tx * kPaperTile, x1 = std::min(width, x0 + kPaperTile);
            const int wanted = ((x1 - x0 + 1) / 2) * ((y1 - y0 + 1) / 2) * kPaperRank / 100;
            int seen = 0, level = 0;
            while (level < 255 && seen + histogram[level] <= wanted) seen += histogram[level++];
            rank[static_cast<size_t>(ty) * nx + tx] = level;
        }
    }
    p.tiles.resize(rank.size());
    for (int ty = 0; ty < ny; ++ty) {
        for (int tx = 0; tx < nx; ++tx) {
            int best = 0;
            for (int uy = std::max(0, ty - 1); uy <= std::min(ny - 1, ty + 1); ++uy)
                for (int ux = std::max(0, tx - 1); ux <= std::min(nx - 1, tx + 1); ++ux)
                    best = std::max(best, rank[static_cast<size_t>(uy) * nx + ux]);
            p.tiles[static_cast<size_t>(ty) * nx + tx] = best;
        }
    }
    p.column.resize(nx);
    return p;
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
 * MedianRun: the median length of the horizontal runs of the `width` x
 * `height` darkness bytes `dark` at least `level`, over every fourth row:
 * the stroke width of the page's print. 0 when there is none. A line of
 * text is many rows high and crosses its strokes in each, so a quarter of
 * the rows gives as many runs as a median wants.
 */
int MedianRun(const uint8_t *dark, int width, int height, int level) {
    std::vector<size_t> runs(65);
    size_t count = 0;
    for (int y = 0; y < height; y += 4) {
        const uint8_t *row = dark + static_cast<size_t>(y) * width;
        int run = 0;
        for (int x = 0; x <= width; ++x) {
            // Paper outside any run is passed 16 pixels at a time.
            if (run == 0 && x + 16 <= width) {
                int most = 0;
                for (int k = 0; k < 16; ++k) most = std::max(most, static_cast<int>(row[x + k]));
                if (most < level) {
                    x += 15;
                    continue;
                }
            }
            if (x < width && static_cast<int>(row[x]) >= level) {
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

// dst[i] = max(dst[i], src[i]) for n bytes (pages/CMakeLists.txt lets the
// compiler run such loops many bytes at a time).
inline void MaxInto(uint8_t *__restrict dst, const uint8_t *__restrict src, int n) {
    for (int i = 0; i < n; ++i) dst[i] = dst[i] > src[i] ? dst[i] : src[i];
}

// Max of src along the row over `reach` pixels either way, at the edges
// over the pixels there are: the row pass of a square grey dilation, one
// shifted pass over the row for each distance.
void RowMax(const uint8_t *src, int width, int reach, uint8_t *dst) {
    std::copy(src, src + width, dst);
    for (int k = 1; k <= reach && k < width; ++k) {
        MaxInto(dst, src + k, width - k);
        MaxInto(dst + k, src, width - k);
    }
}

// left[x] = row[x - k] and right[x] = row[x + k] for a row of width bytes,
// the edge byte standing in beyond either edge.
void Shifted(const uint8_t *row, int width, int k, uint8_t *left, uint8_t *right) {
    const int n = std::max(0, width - k);
    std::fill(left, left + std::min(k, width), row[0]);
    std::copy(row, row + n, left + (width - n));
    std::copy(row + (width - n), row + width, right);
    std::fill(right + n, right + width, row[width - 1]);
}

// Darkness below paper that print has at least: a tenth of the grey range.
// A page whose ink is fainter holds no print (a blank sheet's noise, a stain).
constexpr int kLeastInkContrast = 25;

// A piece of ink that meets the picture's edge and is larger than this many
// strokes either way is the page's surround, not print (RemoveSurround).
constexpr int kSurroundStrokes = 20;

/*
 * RemoveSurround: clears in binary (1 = ink) every 8-connected piece that
 * meets the picture's edge and is longer than kSurroundStrokes strokes
 * either way; the count of pieces cleared is the result.
 * Notes
 *   1. What lies around a photographed page (the table under its corners,
 *      seen through the perspective) or at a scanned page's edge (the lid's
 *      shadow, the sheet's rim) is darker than the paper next to it and
 *      cuts as ink, in wedges and bands along the edge far larger than any
 *      glyph (a glyph is about ten strokes across). Print that runs off the
 *      edge is cut off anyway.
 *   2. Only the pieces that meet the edge are labelled (Leptonica's seed
 *      fill from the border), so a page of text costs one fill.
 */
int RemoveSurround(Pix *binary, int stroke) {
    if (binary == nullptr || pixGetDepth(binary) != 1 || stroke < 1) return 0;
    PixPtr border(pixExtractBorderConnComps(binary, 8));
    if (!border) return 0;
    l_int32 empty = 0;
    pixZero(border.get(), &empty);
    if (empty) return 0;
    PIXA *pieces = nullptr;
    BOXA *boxes = pixConnComp(border.get(), &pieces, 8);
    if (boxes == nullptr) return 0;
    int cleared = 0;
    const l_int32 longest = kSurroundStrokes * stroke;
    for (l_int32 i = 0; i < boxaGetCount(boxes); ++i) {
        l_int32 x = 0, y = 0, w = 0, h = 0;
        boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
        if (w <= longest && h <= longest) continue;
        PIX *piece = pixaGetPix(pieces, i, L_CLONE);
        if (piece == nullptr) continue;
        pixRasterop(binary, x, y, w, h, PIX_DST & PIX_NOT(PIX_SRC), piece, 0, 0);
        pixDestroy(&piece);
        ++cleared;
    }
    pixaDestroy(&pieces);
    boxaDestroy(&boxes);
    return cleared;
}

// A page, its paper and its ink level near each tile, for Faint.
struct Faintness {
    const GreyView *grey;
    const std::vector<int> *paper, *ink;  // a level a tile
    int nx;
};

/*
 * Faint: whether a piece of ink (its box x, y, w, h on the page) has no pixel
 * of the page as dark below its tile's paper as half the ink level near it
 * (`ink`, one level a tile of kPaperTile pixels, nx tiles a row).
 * ClearPieces clears such pieces.
 * Notes
 *   1. Every printed piece has a stroke's core, and a core reaches the ink's
 *      level, or, in a hairline thinner than the blur, most of it; a glyph's
 *      hairlines belong to the piece of its other strokes. What is cut as
 *      ink without such a core is the other side's print showing through,
 *      or paper texture and noise where they add up: grey blots as large as
 *      a glyph's strokes, which RemoveSpecks keeps, in the gaps between
 *      lines, where they make the lines found there taller than their
 *      glyphs.
 *   2. Kept as is: a hairline thinner than the blur can be faint and a
 *      piece of its own too (the thin horizontals of a light face at 600
 *      dpi), and goes with the blots. Sparing faint pieces no thicker than
 *      half a stroke kept those but also the thinner blots, and read no
 *      better (docs/quality.md, "Faint pieces"); the fragments such a
 *      hairline is cut into are read as glyphs of their own anyway.
 *   3. A piece smaller than a stroke both ways is left to RemoveSpecks: a
 *      period or the dot of an i blurred at a small size is faint too, and
 *      stays when it lies near its glyph.
 *   4. The ink level is the one the cut used (the darkest pixel of the 3 x 3
 *      tiles around), taken at the piece's centre, so a shaded part of the
 *      page is measured against its own ink. The pixels are the page's own,
 *      not the smoothed ones the cut reads: smoothing leaves a sharp line
 *      one pixel wide a third of its darkness.
 */
bool Faint(const Faintness &f, Pix *piece, l_int32 x, l_int32 y, l_int32 w, l_int32 h) {
    const size_t tile = static_cast<size_t>((y + h / 2) / kPaperTile) * f.nx + (x + w / 2) / kPaperTile;
    const int level = (*f.ink)[tile], paper = (*f.paper)[tile];
    const l_uint32 *data = pixGetData(piece);
    const int wpl = pixGetWpl(piece);
    for (l_int32 v = 0; v < h; ++v) {
        const l_uint32 *words = data + static_cast<size_t>(v) * wpl;
        const l_uint32 *greyRow = f.grey->Row(y + v);
        // A piece of print meets its core early: its first dark pixel ends
        // the walk.
        for (l_int32 u = 0; u < w; ++u)
            if (GET_DATA_BIT(words, u) && 2 * (paper - static_cast<int>(GET_DATA_BYTE(greyRow, x + u))) >= level)
                return false;
    }
    return true;
}

/*
 * ClearPieces: clears in binary (1 = ink) the specks of RemoveSpecks
 * (binarise.h) and, when faint is given, every piece at least a stroke wide
 * or tall that is Faint (its note 3); the count of pieces cleared is the
 * result.
 * Notes
 *   1. A piece no wider and no taller than half a stroke cannot be print
 *      drawn at that stroke: it goes wherever it lies.
 *   2. A piece smaller than a stroke each way may be the dot of an i or j, a
 *      period, a diacritic: those lie within two strokes of a glyph (their
 *      letter, the word they end), so only a piece with no other ink that
 *      near goes. Tiny and faint pieces are cleared first, so they are
 *      no glyph's neighbours.
 */
int ClearPieces(Pix *binary, int stroke, const Faintness *faint) {
    if (binary == nullptr || pixGetDepth(binary) != 1 || stroke < 1) return 0;
    PIXA *pieces = nullptr;
    BOXA *boxes = pixConnComp(binary, &pieces, 8);
    if (boxes == nullptr) return 0;
    l_int32 *sums = makePixelSumTab8();
    int removed = 0;
    const int n = boxaGetCount(boxes);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < n; ++i) {
            l_int32 x = 0, y = 0, w = 0, h = 0;
            boxaGetBoxGeometry(boxes, i, &x, &y, &w, &h);
            const bool tiny = 2 * w <= stroke && 2 * h <= stroke;
            if (pass == 1 && (tiny || w >= stroke || h >= stroke)) continue;
            PIX *piece = pixaGetPix(pieces, i, L_CLONE);
            if (piece == nullptr) continue;
            const bool dotSized = w < stroke && h < stroke;
            if (pass == 0 && !tiny && (faint == nullptr || dotSized || !Faint(*faint, piece, x, y, w, h))) {
                pixDestroy(&piece);
                continue;
            }
            bool clear = pass == 0;
            if (!clear) {
                // Counted in place: the ink around the piece is its own when
                // the counts agree.
                BOX *around = boxCreate(x - 2 * stroke, y - 2 * stroke, w + 4 * stroke, h + 4 * stroke);
                l_int32 all = 0, own = 0;
                if (around != nullptr && pixCountPixelsInRect(binary, around, &all, sums) == 0 &&
                    pixCountPixels(piece, &own, sums) == 0)
                    clear = all == own;
                boxDestroy(&around);
            }
            if (clear) {
                pixRasterop(binary, x, y, w, h, PIX_DST & PIX_NOT(PIX_SRC), piece, 0, 0);
                ++removed;
            }
            pixDestroy(&piece);
        }
    }
    LEPT_FREE(sums);
    pixaDestroy(&pieces);
    boxaDestroy(&boxes);
    return removed;
}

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
 *   3. The paper is Paper's; the darkness of a pixel is the paper's level
 *      minus its own. Otsu's level of the darkness splits ink from paper;
 *      the darkness its darkest tenth reaches is the ink contrast, and the
 *      median horizontal run at half of it is the stroke width.
 *   4. The ink near a pixel is the darkest pixel within one stroke width:
 *      from just outside an edge that reaches the stroke's core. A stroke too
 *      thin for the blur to leave it its full darkness gets its own peak as
 *      ink level, so a hairline is kept at about its width instead of lost.
 *      The square's maximum is taken along each row, kept for the rows one
 *      stroke either way, and down the columns as each row is cut.
 *   5. A light face draws its horizontals as hairlines thinner than the
 *      blur, which join heavy uprights: the ink near them is the upright's,
 *      so note 4 cuts them at the page's halfway level, which their cores
 *      do not reach, and they break or go (the Hangul and Song horizontals
 *      of the photos and light print scans). A pixel is also ink where its
 *      column within a stroke rises to a core under half the ink level
 *      and falls to under half that core a stroke above and below (a
 *      stroke's edge does not: along the edge the column stays level), the
 *      row keeps half that core a stroke to either side (a hairline runs
 *      on; past the end of a stroke the row does not), the core is not in a
 *      dip between the cores a stroke to either side (no bridge from a bar
 *      to the period beside it), and the pixel is at least 7/8 of the
 *      core. That level about keeps the hairline's ink: a line blurred to a
 *      bell of height P carries the ink of P / ink times its width, and
 *      the bell is that wide at P exp(-pi/4 (P / ink)^2), 0.95 P to 0.82 P
 *      for cores of a quarter to a half of the ink's level. Upright
 *      hairlines are not looked for: the faces set here draw their
 *      uprights heavy.
 *   6. Ink near a pixel fainter than a quarter of the page's ink contrast is
 *      not print: shading left after the paper level, show-through from the
 *      other side, paper texture and noise are all fainter than that.
 *   7. Speed: the page is read three times row by row (paper tiles, the
 *      darkness, the cut) and only the darkness is kept whole: every fresh
 *      page-sized buffer costs the kernel a fault for each of its memory
 *      pages, which took longer than the arithmetic. The darkness is counted
 *      in four histograms in turn, so that runs of equal values do not wait
 *      on one counter. Each row is cut into bytes of 0 and 1 in one pass the
 *      compiler can run many pixels at a time, then packed into words; a row
 *      with no print within a stroke of it is not cut at all.
 *   8. Then the pieces with no core of print go (Faint) and the specks at
 *      that stroke width (RemoveSpecks), in one labelling of the pieces
 *      (ClearPieces), then the surround of the page (RemoveSurround).
 */
PixPtr MidpointBinarise(Pix *grey) {
    const int width = pixGetWidth(grey), height = pixGetHeight(grey);
    if (width < 8 || height < 8) return PixPtr();
    const GreyView g(grey);
    Smoother smoother(g);
    Paper paper = PaperTiles(g, &smoother);
    const int nx = paper.nx, ny = paper.ny;
    // Every byte is written below before it is read.
    std::unique_ptr<uint8_t[]> darkBytes(new (std::nothrow) uint8_t[static_cast<size_t>(width) * height]);
    if (!darkBytes) return PixPtr();
    uint8_t *const dark = darkBytes.get();
    std::vector<uint8_t> paperRow(width), row(width);
    std::vector<size_t> counts(4 * 256);
    // The darkest pixel of each tile, for the ink's own level near a pixel.
    std::vector<int> tileMax(static_cast<size_t>(nx) * ny, 0), region(tileMax.size(), 0);
    for (int y = 0; y < height; ++y) {
        paper.Row(y, paperRow.data());
        smoother.Row(y, row.data());
        uint8_t *drow = dark + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) drow[x] = paperRow[x] > row[x] ? static_cast<uint8_t>(paperRow[x] - row[x]) : 0;
        int x = 0;
        for (; x + 4 <= width; x += 4) {
            ++counts[drow[x]];
            ++counts[256 + drow[x + 1]];
            ++counts[512 + drow[x + 2]];
            ++counts[768 + drow[x + 3]];
        }
        for (; x < width; ++x) ++counts[drow[x]];
        int *tiles = &tileMax[static_cast<size_t>(y / kPaperTile) * nx];
        for (int tx = 0; tx < nx; ++tx) {
            const uint8_t *from = drow + tx * kPaperTile, *to = drow + std::min(width, (tx + 1) * kPaperTile);
            tiles[tx] = std::max(tiles[tx], static_cast<int>(*std::max_element(from, to)));
        }
    }
    std::vector<double> histogram(256);
    for (int v = 0; v < 256; ++v)
        histogram[v] = static_cast<double>(counts[v] + counts[256 + v] + counts[512 + v] + counts[768 + v]);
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
    const int stroke = std::max(1, MedianRun(dark, width, height, (contrast + 1) / 2));
    // The ink's own level near each pixel: the darkest pixel of the 3 x 3
    // tiles around its tile (the contrast falls with the light on a shaded
    // page).
    for (int ty = 0; ty < ny; ++ty) {
        for (int tx = 0; tx < nx; ++tx) {
            int best = 0;
            for (int uy = std::max(0, ty - 1); uy <= std::min(ny - 1, ty + 1); ++uy)
                for (int ux = std::max(0, tx - 1); ux <= std::min(nx - 1, tx + 1); ++ux)
                    best = std::max(best, tileMax[static_cast<size_t>(uy) * nx + ux]);
            region[static_cast<size_t>(ty) * nx + tx] = best;
        }
    }
    // Row maxima of the rows within one stroke of the row being cut, a ring
    // indexed by row modulo its size.
    const int ringRows = 2 * stroke + 1;
    std::vector<uint8_t> ring(static_cast<size_t>(ringRows) * width), near(width), mask(width), column(width);
    std::vector<uint8_t> hereLeft(width), hereRight(width), columnLeft(width), columnRight(width);
    std::vector<int16_t> inkRow(width);
    auto ringRow = [&](int u) { return ring.data() + static_cast<size_t>(u % ringRows) * width; };
    int made = 0;  // rows of row maxima made so far
    const int least = (contrast + 3) / 4;
    l_uint32 *bdata = pixGetData(binary.get());
    const int bwpl = pixGetWpl(binary.get());
    for (int y = 0; y < height; ++y) {
        const int y0 = std::max(0, y - stroke), y1 = std::min(height - 1, y + stroke);
        for (; made <= y1; ++made) RowMax(dark + static_cast<size_t>(made) * width, width, stroke, ringRow(made));
        std::copy(ringRow(y0), ringRow(y0) + width, near.begin());
        for (int u = y0 + 1; u <= y1; ++u) MaxInto(near.data(), ringRow(u), width);
        // A row with no print near it (between lines, in the margins) stays
        // blank, as pixCreate made it.
        if (*std::max_element(near.begin(), near.end()) < least) continue;
        paper.Row(y, paperRow.data());
        SplitRow(g, y, row.data());
        // The darkest pixel of each column within one stroke of the row (a
        // horizontal hairline's core), the rows a stroke above and below,
        // and the row itself, all of the smoothed darkness.
        std::copy(dark + static_cast<size_t>(y0) * width, dark + static_cast<size_t>(y0 + 1) * width, column.begin());
        for (int u = y0 + 1; u <= y1; ++u) MaxInto(column.data(), dark + static_cast<size_t>(u) * width, width);
        const uint8_t *__restrict above = dark + static_cast<size_t>(y0) * width;
        const uint8_t *__restrict below = dark + static_cast<size_t>(y1) * width;
        const uint8_t *__restrict here = dark + static_cast<size_t>(y) * width;
        // The row and the column maxima a stroke to the left and right of
        // each pixel, the edge pixel standing in beyond the edge.
        Shifted(here, width, stroke, hereLeft.data(), hereRight.data());
        Shifted(column.data(), width, stroke, columnLeft.data(), columnRight.data());
        const int *tiles = &region[static_cast<size_t>(y / kPaperTile) * nx];
        l_uint32 *brow = bdata + static_cast<size_t>(y) * static_cast<size_t>(bwpl);
        for (int t = 0; t < nx; ++t)
            std::fill(inkRow.begin() + t * kPaperTile, inkRow.begin() + std::min(width, (t + 1) * kPaperTile),
                      static_cast<int16_t>(tiles[t]));
        const uint8_t *__restrict pr = paperRow.data(), *__restrict gr = row.data(), *__restrict nr = near.data();
        const uint8_t *__restrict cr = column.data(), *__restrict hl = hereLeft.data(), *__restrict hr = hereRight.data();
        const uint8_t *__restrict cl = columnLeft.data(), *__restrict cr2 = columnRight.data();
        const int16_t *__restrict ir = inkRow.data();
        const int16_t least16 = static_cast<int16_t>(least);
        uint8_t *__restrict m = mask.data();
        for (int x = 0; x < width; ++x) {
            // 16 bits hold every value here (4 v and 3 peak are at most 1020).
            const int16_t v = static_cast<int16_t>(pr[x] - gr[x]), peak = nr[x], ink = ir[x];
            // Halfway to the ink's level; a stroke whose core does not get
            // halfway (thinner than the blur) is cut halfway to its own core.
            const int16_t high = static_cast<int16_t>(-static_cast<int16_t>(2 * peak >= ink));
            const int16_t half = static_cast<int16_t>(2 * v >= ink), own = static_cast<int16_t>(4 * v >= 3 * peak);
            // A horizontal hairline beside a heavy stroke (note 5).
            const int16_t core = cr[x], end = std::max(above[x], below[x]), d = here[x];
            const int16_t along = std::min(hl[x], hr[x]), sides = std::min(cl[x], cr2[x]);
            const int16_t keeps = static_cast<int16_t>(8 * d >= 7 * core);
            const int16_t hair = static_cast<int16_t>(
                static_cast<int16_t>(2 * end < core) & static_cast<int16_t>(core >= least16) &
                static_cast<int16_t>(2 * core < ink) & static_cast<int16_t>(2 * along >= core) &
                static_cast<int16_t>(4 * core >= 3 * sides) & keeps);
            const int16_t cut = static_cast<int16_t>((high & (half | hair)) | (~high & own));
            m[x] = static_cast<uint8_t>(static_cast<int16_t>(peak >= least16) & static_cast<int16_t>(v > 0) & cut);
        }
        for (int x0 = 0, t = 0; x0 < width; x0 += 32, ++t) {
            l_uint32 word = 0;
            if (x0 + 32 <= width) {
                for (int k = 0; k < 32; ++k) word |= static_cast<l_uint32>(m[x0 + k]) << (31 - k);
            } else {
                for (int k = 0; x0 + k < width; ++k) word |= static_cast<l_uint32>(m[x0 + k]) << (31 - k);
            }
            brow[t] = word;
        }
    }
    const Faintness faint{&g, &paper.tiles, &region, nx};
    ClearPieces(binary.get(), stroke, &faint);
    RemoveSurround(binary.get(), stroke);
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

int RemoveSpecks(Pix *binary, int stroke) { return ClearPieces(binary, stroke, nullptr); }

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

int32_t MedianInkRun(const PageImage &page) {
    const int64_t stride = PageStride(page.width);
    if (page.width <= 0 || page.height <= 0 || static_cast<int64_t>(page.bits.size()) < stride * page.height) return 0;
    std::vector<size_t> runs(65);
    size_t count = 0;
    for (int32_t y = 0; y < page.height; y += 4) {
        const uint8_t *row = page.bits.data() + y * stride;
        int32_t run = 0;
        for (int32_t x = 0; x <= page.width; ++x) {
            const bool ink = x < page.width && (row[x >> 3] & (0x80 >> (x & 7))) != 0;
            if (ink) {
                ++run;
            } else if (run > 0) {
                ++runs[std::min(run, 64)];
                ++count;
                run = 0;
            }
            // A byte with no ink and no run open is passed at once.
            if (!ink && run == 0 && (x & 7) == 7 && x + 8 < page.width && row[(x + 1) >> 3] == 0) x += 8;
        }
    }
    if (count == 0) return 0;
    size_t seen = 0;
    for (int32_t n = 1; n <= 64; ++n) {
        seen += runs[n];
        if (2 * seen >= count) return n;
    }
    return 64;
}

bool ThinInk(const PageImage &page, int32_t pixels, PageImage *out) {
    if (pixels <= 0) return false;
    PixPtr pix = PixFromPage(page);
    if (!pix) return false;
    const l_int32 side = 2 * pixels + 1;
    PixPtr thin(pixErodeBrick(nullptr, pix.get(), side, side));
    if (!thin) return false;
    std::string error;
    return PageFromPix(thin.get(), out, &error);
}

}  // namespace pages
}  // namespace engblock
