/*
 * glyph_features.cpp - from a packed glyph bitmap to the features it is compared by.
 *
 *     ComputeFeatures    ink box, sampled copy, area coverage grid, smoothing
 *     FindInkBox         tight box of the set bits (static)
 *     CopyBox            the ink box into a local bitmap, sampled if large (static)
 *     FillCoverage       exact area share of ink per grid cell (static)
 *     SmoothGrid         3x3 smoothing and scaling to bytes (static)
 *
 * The recognizer calls this once per glyph before it measures distances to
 * its templates; the model builder calls it on every rendered template. It
 * reads only the caller's bitmap and writes only the caller's record: all
 * working storage is on the stack, so calls on several threads share nothing.
 */
#include "glyph_features.h"

#include <stddef.h>
#include <string.h>

namespace kaviro {
namespace {

constexpr int32_t kTicks = 256;                  // sub-cell units per grid cell
constexpr int32_t kGridTicks = kGrid * kTicks;   // 3072: the grid side in ticks
constexpr int32_t kBoxWords = kMaxSampledSide / 64;

struct InkBox {
    int32_t left, top, right, bottom;  // inclusive
};

// Position of the leftmost (most significant) set bit of a non-zero byte, 0..7.
int32_t FirstBit(uint32_t byte) {
    int32_t n = 0;
    while ((byte & 0x80u) == 0) {
        byte <<= 1;
        ++n;
    }
    return n;
}

// Position of the rightmost (least significant) set bit of a non-zero byte, 0..7.
int32_t LastBit(uint32_t byte) {
    int32_t n = 7;
    while ((byte & 1u) == 0) {
        byte >>= 1;
        --n;
    }
    return n;
}

/*
 * FindInkBox: the smallest box holding every set bit.
 * Returns 0 for a blank bitmap.
 * Notes
 *   1. The last byte of a row is masked to the row's width, so padding bits
 *      never count as ink.
 *   2. Every row is read once, byte by byte, and ORed into one row of column
 *      ink: the rows holding ink give top and bottom, the column row left and
 *      right. No row is read beyond its (width + 7) / 8 bytes.
 */
int32_t FindInkBox(int32_t width, int32_t height, const uint8_t *bitmap, InkBox *box) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    const uint32_t lastMask = (width % 8) ? (0xFFu << (8 - width % 8)) & 0xFFu : 0xFFu;
    uint8_t columns[(kMaxSide + 7) / 8];
    memset(columns, 0, stride);
    int32_t top = -1, bottom = -1;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t *row = bitmap + static_cast<size_t>(y) * stride;
        uint32_t any = row[stride - 1] & lastMask;
        columns[stride - 1] = static_cast<uint8_t>(columns[stride - 1] | any);
        for (size_t i = 0; i + 1 < stride; ++i) {
            columns[i] = static_cast<uint8_t>(columns[i] | row[i]);
            any |= row[i];
        }
        if (any == 0) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    if (top < 0) return 0;
    size_t i = 0;
    while (columns[i] == 0) ++i;
    size_t j = stride - 1;
    while (columns[j] == 0) --j;
    box->left = static_cast<int32_t>(i * 8) + FirstBit(columns[i]);
    box->right = static_cast<int32_t>(j * 8) + LastBit(columns[j]);
    box->top = top;
    box->bottom = bottom;
    return 1;
}

// Bit x of a packed row.
inline uint32_t BitAt(const uint8_t *row, int64_t x) {
    return (row[x >> 3] >> (7 - (x & 7))) & 1u;
}

// Eight bytes of a row as a word, the first byte's leftmost pixel in the top bit.
inline uint64_t RowWord(const uint8_t *bytes) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    uint64_t v;
    memcpy(&v, bytes, sizeof v);
    return __builtin_bswap64(v);
#else
    uint64_t v = 0;
    for (int32_t i = 0; i < 8; ++i) v = (v << 8) | bytes[i];
    return v;
#endif
}

/*
 * CopyBox: the ink box into a local bitmap of sw x sh pixels, rows of
 * kBoxWords 64-bit words, the leftmost pixel in the top bit, of which the
 * first (sw + 63) / 64 are written: the pixels, then clear bits.
 * Notes
 *   1. A box up to kMaxSampledSide on both sides is copied whole, a word at
 *      a time: nine source bytes from the box's first byte, shifted by its
 *      bit offset. While nine bytes from there lie within the bitmap they
 *      are read at once (those past the row hold pixels right of the box,
 *      cleared with the rest); near its end, byte by byte, only those within
 *      the row. No byte past the last row is read.
 *   2. A larger box is sampled on a lattice that keeps its side ratio: pixel
 *      (i, j) of the copy is the box pixel (i * bw / sw, j * bh / sh), truncated.
 */
void CopyBox(int32_t width, int32_t height, const uint8_t *bitmap, const InkBox &ink, uint64_t *copy, int32_t *sw,
             int32_t *sh) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    const size_t total = stride * static_cast<size_t>(height);
    const int64_t bw = ink.right - ink.left + 1;
    const int64_t bh = ink.bottom - ink.top + 1;
    if (bw <= kMaxSampledSide && bh <= kMaxSampledSide) {
        const size_t first = static_cast<size_t>(ink.left) >> 3;
        const uint32_t shift = static_cast<uint32_t>(ink.left) & 7u;
        const int32_t words = static_cast<int32_t>((bw + 63) / 64);
        const int32_t tail = static_cast<int32_t>(bw - 64 * (words - 1));  // pixels of the last word, 1..64
        const uint64_t lastMask = tail == 64 ? ~uint64_t(0) : ~(~uint64_t(0) >> tail);
        for (int64_t j = 0; j < bh; ++j) {
            const size_t rowStart = static_cast<size_t>(ink.top + j) * stride;
            uint64_t *out = copy + j * kBoxWords;
            for (int32_t w = 0; w < words; ++w) {
                const size_t at = first + 8 * static_cast<size_t>(w);  // within the row
                uint64_t v;
                uint32_t next;
                if (rowStart + at + 9 <= total) {
                    v = RowWord(bitmap + rowStart + at);
                    next = bitmap[rowStart + at + 8];
                } else {
                    uint8_t bytes[9];
                    for (size_t k = 0; k < 9; ++k) bytes[k] = at + k < stride ? bitmap[rowStart + at + k] : 0;
                    v = RowWord(bytes);
                    next = bytes[8];
                }
                out[w] = (v << shift) | (next >> (8 - shift));
            }
            out[words - 1] &= lastMask;
        }
        *sw = static_cast<int32_t>(bw);
        *sh = static_cast<int32_t>(bh);
        return;
    }
    const int64_t longer = bw > bh ? bw : bh;
    int64_t w = bw * kMaxSampledSide / longer;
    int64_t h = bh * kMaxSampledSide / longer;
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    for (int64_t j = 0; j < h; ++j) {
        const int64_t y = ink.top + j * bh / h;
        const uint8_t *row = bitmap + static_cast<size_t>(y) * stride;
        uint64_t *out = copy + j * kBoxWords;
        for (int32_t k = 0; k < kBoxWords; ++k) out[k] = 0;
        for (int64_t i = 0; i < w; ++i) {
            const int64_t x = ink.left + i * bw / w;
            out[i >> 6] |= static_cast<uint64_t>(BitAt(row, x)) << (63 - (i & 63));
        }
    }
    *sw = static_cast<int32_t>(w);
    *sh = static_cast<int32_t>(h);
}

// Integer square root of v < 2^24: the largest r with r * r <= v, a bit at a
// time from the top (the result has at most 12 bits), without a branch.
uint32_t IntegerSqrt(uint32_t v) {
    uint32_t r = 0;
    for (uint32_t bit = 1u << 11; bit != 0; bit >>= 1) {
        const uint32_t t = r | bit;
        r = t * t <= v ? t : r;
    }
    return r;
}

/*
 * SpreadEdges: edges[i] = offset + i * span / n, truncated, for i = 0..n
 * (n at most kMaxSampledSide, span at most kGridTicks).
 * Notes
 *   1. The division is a multiplication by magic = 2^32 / n + 1, shifted:
 *      for x = i * span < 2^20 the product overshoots x / n by less than
 *      2^-12, less than the 1 / n that x / n stays below the next whole
 *      number, so the truncated result is exact. The entries do not depend
 *      on each other.
 */
void SpreadEdges(int32_t n, int32_t span, int32_t offset, int32_t *edges) {
    static_assert(kMaxSampledSide * kGridTicks < (1 << 20), "i * span stays below 2^20");
    const uint64_t magic = (uint64_t(1) << 32) / static_cast<uint32_t>(n) + 1;
    for (int32_t i = 0; i <= n; ++i) {
        const uint64_t x = static_cast<uint64_t>(i) * static_cast<uint32_t>(span);
        edges[i] = offset + static_cast<int32_t>((x * magic) >> 32);
    }
}

/*
 * Ramps: the ink of every grid row as a function of the tick t across:
 * C(t), the ink area left of t, is slope * t + base between grid column
 * edges, and slope[gy][k], base[gy][k] hold its changes at edge k (t = k *
 * kTicks). A run [a, b) adds nothing before a, t - a up to b, and b - a
 * after: a change at each end, at the first edge after it (at an edge on
 * the end itself, t - a and b - a agree, so either side gives the same
 * cells). Column kGrid + 1, after the last edge, takes changes that never
 * count, so that no update needs a test.
 */
struct Ramps {
    int32_t slope[kGrid][kGrid + 2];
    int32_t base[kGrid][kGrid + 2];
};

// Adds, weighted by w, the ink change of sign s (1: a run starts, -1: one ends) at tick e, changing at edge k.
inline void AddEdge(int32_t gy, int32_t w, int32_t s, int32_t e, int32_t k, Ramps *ramps) {
    ramps->slope[gy][k] += s * w;
    ramps->base[gy][k] -= s * e * w;
}

// Position of the leftmost (most significant) set bit of a non-zero word, 0..63.
inline int32_t LeadingZeros(uint64_t v) {
#if defined(__GNUC__)
    return __builtin_clzll(v);
#else
    int32_t n = 0;
    while ((v & (uint64_t(1) << 63)) == 0) {
        v <<= 1;
        ++n;
    }
    return n;
#endif
}

// The grid rows a source row overlaps, and the weight (ticks of overlap) of each.
struct OneRow {
    int32_t gy, w;
    void Add(int32_t sign, int32_t e, int32_t k, Ramps *ramps) const { AddEdge(gy, w, sign, e, k, ramps); }
};
struct TwoRows {
    int32_t gy, w0, w1;
    void Add(int32_t sign, int32_t e, int32_t k, Ramps *ramps) const {
        AddEdge(gy, w0, sign, e, k, ramps);
        AddEdge(gy + 1, w1, sign, e, k, ramps);
    }
};
struct ManyRows {
    int32_t gy, top, bottom;
    void Add(int32_t sign, int32_t e, int32_t k, Ramps *ramps) const {
        for (int32_t g = gy; g < kGrid && g * kTicks < bottom; ++g) {
            const int32_t lo = top > g * kTicks ? top : g * kTicks;
            const int32_t hi = bottom < (g + 1) * kTicks ? bottom : (g + 1) * kTicks;
            AddEdge(g, hi - lo, sign, e, k, ramps);
        }
    }
};

/*
 * AddRow: every start and end of a run of ink of one copied row (words
 * 64-pixel words, sw pixels), added to the grid rows it overlaps.
 * Notes
 *   1. Runs are found 64 pixels at a time: a pixel unlike its left neighbour
 *      starts (ink) or ends (blank) one, so a row costs its runs, not its pixels.
 *   2. Bits past sw are clear: only a full last word ends inked, and its run ends at sw.
 */
template <typename Rows>
inline void AddRow(const uint64_t *row, int32_t words, int32_t sw, const int32_t *colEdge, const int32_t *colStep,
                   const Rows &rows, Ramps *ramps) {
    uint64_t carry = 0;  // the last pixel of the previous word
    for (int32_t w = 0; w < words; ++w) {
        const uint64_t v = row[w];
        uint64_t edges = v ^ ((v >> 1) | (carry << 63));
        while (edges != 0) {
            const int32_t b = LeadingZeros(edges);
            const uint64_t bit = uint64_t(1) << (63 - b);
            const int32_t x = 64 * w + b;
            rows.Add((v & bit) ? 1 : -1, colEdge[x], colStep[x], ramps);
            edges ^= bit;
        }
        carry = v & 1u;
    }
    if (carry) rows.Add(-1, colEdge[sw], colStep[sw], ramps);
}

/*
 * FillCoverage: the ink area of the copy falling into each grid cell.
 * coverage[c] ends between 0 and kTicks * kTicks (a fully inked cell).
 * Notes
 *   1. Source column i covers the ticks [ox + i * tw / sw, ox + (i + 1) * tw / sw):
 *      neighbouring columns meet exactly, so a run of ink is one interval.
 *   2. The longer side of the original box spans the whole grid; the shorter
 *      one spans kGridTicks * sqrt(shorter / longer) ticks, centred.
 *   3. Each end of a run changes two entries of Ramps per grid row the
 *      source row overlaps, whatever its length; the cells are read off the
 *      ramps once at the end. All integers, exact: the sums are those of
 *      adding every overlap cell by cell (each term is at most kTicks *
 *      kTicks * kGrid per grid row, far within 32 bits).
 *   4. A source row overlaps one or two grid rows, each handled without a
 *      loop over rows; only rows of very short boxes, taller than a grid row,
 *      take one.
 */
void FillCoverage(const uint64_t *copy, int32_t sw, int32_t sh, int64_t bw, int64_t bh, int32_t *coverage) {
    const uint64_t full = kGridTicks;
    static_assert(kGridTicks * kGridTicks < (1 << 24), "the squared grid side fits IntegerSqrt");
    int64_t tw = kGridTicks, th = kGridTicks;
    // full * full * shorter / longer is at most full * full.
    if (bw >= bh) {
        th = IntegerSqrt(static_cast<uint32_t>(full * full * static_cast<uint64_t>(bh) / static_cast<uint64_t>(bw)));
    } else {
        tw = IntegerSqrt(static_cast<uint32_t>(full * full * static_cast<uint64_t>(bw) / static_cast<uint64_t>(bh)));
    }
    if (tw < 1) tw = 1;
    if (th < 1) th = 1;
    int32_t colEdge[kMaxSampledSide + 1];
    int32_t rowEdge[kMaxSampledSide + 1];
    SpreadEdges(sw, static_cast<int32_t>(tw), static_cast<int32_t>((kGridTicks - tw) / 2), colEdge);
    SpreadEdges(sh, static_cast<int32_t>(th), static_cast<int32_t>((kGridTicks - th) / 2), rowEdge);
    int32_t colStep[kMaxSampledSide + 1];  // the edge after each column edge: 1 to kGrid + 1
    for (int32_t i = 0; i <= sw; ++i) colStep[i] = colEdge[i] / kTicks + 1;

    Ramps ramps;
    memset(&ramps, 0, sizeof ramps);
    const int32_t words = (sw + 63) / 64;
    for (int32_t j = 0; j < sh; ++j) {
        const uint64_t *row = copy + j * kBoxWords;
        const int32_t top = rowEdge[j], bottom = rowEdge[j + 1];
        if (bottom <= top) continue;
        const int32_t gy = top / kTicks, split = (gy + 1) * kTicks;
        if (bottom <= split) {
            AddRow(row, words, sw, colEdge, colStep, OneRow{gy, bottom - top}, &ramps);
        } else if (bottom <= split + kTicks) {
            AddRow(row, words, sw, colEdge, colStep, TwoRows{gy, split - top, bottom - split}, &ramps);
        } else {
            AddRow(row, words, sw, colEdge, colStep, ManyRows{gy, top, bottom}, &ramps);
        }
    }
    // Each cell: C at its right edge less C at its left edge (C is 0 at edge 0).
    for (int32_t gy = 0; gy < kGrid; ++gy) {
        int32_t slope = 0, base = 0, left = 0;
        for (int32_t k = 1; k <= kGrid; ++k) {
            slope += ramps.slope[gy][k];
            base += ramps.base[gy][k];
            const int32_t right = slope * k * kTicks + base;
            coverage[gy * kGrid + k - 1] = right - left;
            left = right;
        }
    }
}

/*
 * SmoothGrid: 3x3 smoothing with weights 1 2 1 by 1 2 1 (outside the grid
 * counts as blank), scaled so that a full cell is kFullCell, rounded to nearest.
 * Notes
 *   1. The smoothing makes a one-pixel shift of a stroke a small change
 *      rather than a cell that flips from ink to blank.
 *   2. Done as two passes, across then down. A cell holds at most 65536, a
 *      smoothed one at most 16 * 65536, times kFullCell still within 32 bits; the
 *      division by 16 * 65536 is a shift of non-negative values.
 */
void SmoothGrid(const int32_t *coverage, uint8_t *grid) {
    int32_t across[(kGrid + 2) * kGrid];  // a blank row above and below
    for (int32_t x = 0; x < kGrid; ++x) across[x] = across[(kGrid + 1) * kGrid + x] = 0;
    for (int32_t y = 0; y < kGrid; ++y) {
        const int32_t *in = coverage + y * kGrid;
        int32_t *out = across + (y + 1) * kGrid;
        out[0] = 2 * in[0] + in[1];
        for (int32_t x = 1; x + 1 < kGrid; ++x) out[x] = in[x - 1] + 2 * in[x] + in[x + 1];
        out[kGrid - 1] = in[kGrid - 2] + 2 * in[kGrid - 1];
    }
    for (int32_t i = 0; i < kGridCells; ++i) {
        const int32_t sum = across[i] + 2 * across[i + kGrid] + across[i + 2 * kGrid];
        grid[i] = static_cast<uint8_t>((sum * kFullCell + (1 << 19)) >> 20);
    }
}

}  // namespace

int32_t ComputeFeatures(int32_t width, int32_t height, const uint8_t *bitmap, GlyphFeatures *out) {
    if (bitmap == nullptr || out == nullptr) return 0;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return 0;
    InkBox ink;
    if (!FindInkBox(width, height, bitmap, &ink)) return 0;

    uint64_t copy[kBoxWords * kMaxSampledSide];  // rows past sh are never read
    int32_t sw = 0, sh = 0;
    CopyBox(width, height, bitmap, ink, copy, &sw, &sh);

    const int64_t bw = ink.right - ink.left + 1;
    const int64_t bh = ink.bottom - ink.top + 1;
    int32_t coverage[kGridCells];
    FillCoverage(copy, sw, sh, bw, bh, coverage);
    SmoothGrid(coverage, out->grid);
    out->aspect = static_cast<uint8_t>(kFullCell * bw / (bw + bh));
    out->size = static_cast<int32_t>(bw > bh ? bw : bh);
    return 1;
}

}  // namespace kaviro
