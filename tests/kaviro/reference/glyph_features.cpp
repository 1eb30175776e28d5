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
constexpr int32_t kBoxBytes = kMaxSampledSide / 8;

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
 *   2. A blank row is read once from the left; an inked row from the left up
 *      to its first ink and from the right down to its last: no row is read
 *      beyond its (width + 7) / 8 bytes.
 */
int32_t FindInkBox(int32_t width, int32_t height, const uint8_t *bitmap, InkBox *box) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    const uint32_t lastMask = (width % 8) ? (0xFFu << (8 - width % 8)) & 0xFFu : 0xFFu;
    int32_t found = 0;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t *row = bitmap + static_cast<size_t>(y) * stride;
        size_t i = 0;
        uint32_t byte = 0;
        for (; i < stride; ++i) {
            byte = row[i];
            if (i + 1 == stride) byte &= lastMask;
            if (byte != 0) break;
        }
        if (i == stride) continue;
        const int32_t first = static_cast<int32_t>(i * 8) + FirstBit(byte);
        size_t j = stride - 1;
        for (;; --j) {
            byte = row[j];
            if (j + 1 == stride) byte &= lastMask;
            if (byte != 0) break;
        }
        const int32_t last = static_cast<int32_t>(j * 8) + LastBit(byte);
        if (!found) {
            box->left = first;
            box->right = last;
            box->top = y;
            found = 1;
        } else {
            if (first < box->left) box->left = first;
            if (last > box->right) box->right = last;
        }
        box->bottom = y;
    }
    return found;
}

// Bit x of a packed row.
inline uint32_t BitAt(const uint8_t *row, int64_t x) {
    return (row[x >> 3] >> (7 - (x & 7))) & 1u;
}

/*
 * CopyBox: the ink box into a local bitmap of sw x sh pixels (rows of
 * kBoxBytes bytes, of which the first (sw + 7) / 8 are written, padding
 * bits cleared).
 * Notes
 *   1. A box up to kMaxSampledSide on both sides is copied whole, a byte at
 *      a time: each copied byte joins two source bytes shifted by the box's
 *      bit offset; the second is read only while it is within the row.
 *   2. A larger box is sampled on a lattice that keeps its side ratio: pixel
 *      (i, j) of the copy is the box pixel (i * bw / sw, j * bh / sh), truncated.
 */
void CopyBox(int32_t width, const uint8_t *bitmap, const InkBox &ink, uint8_t *copy, int32_t *sw, int32_t *sh) {
    const size_t stride = (static_cast<size_t>(width) + 7) / 8;
    const int64_t bw = ink.right - ink.left + 1;
    const int64_t bh = ink.bottom - ink.top + 1;
    if (bw <= kMaxSampledSide && bh <= kMaxSampledSide) {
        const size_t first = static_cast<size_t>(ink.left) >> 3;
        const uint32_t shift = static_cast<uint32_t>(ink.left) & 7u;
        const int32_t bytes = static_cast<int32_t>((bw + 7) / 8);
        const uint32_t lastMask = (bw % 8) ? (0xFFu << (8 - bw % 8)) & 0xFFu : 0xFFu;
        for (int64_t j = 0; j < bh; ++j) {
            const uint8_t *row = bitmap + static_cast<size_t>(ink.top + j) * stride;
            uint8_t *out = copy + j * kBoxBytes;
            for (int32_t k = 0; k < bytes; ++k) {
                const size_t at = first + static_cast<size_t>(k);
                uint32_t v = static_cast<uint32_t>(row[at]) << shift;
                if (shift != 0 && at + 1 < stride) v |= static_cast<uint32_t>(row[at + 1]) >> (8 - shift);
                out[k] = static_cast<uint8_t>(v & 0xFFu);
            }
            out[bytes - 1] = static_cast<uint8_t>(out[bytes - 1] & lastMask);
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
        uint8_t *out = copy + j * kBoxBytes;
        memset(out, 0, kBoxBytes);
        for (int64_t i = 0; i < w; ++i) {
            const int64_t x = ink.left + i * bw / w;
            if (BitAt(row, x)) out[i >> 3] = static_cast<uint8_t>(out[i >> 3] | (0x80u >> (i & 7)));
        }
    }
    *sw = static_cast<int32_t>(w);
    *sh = static_cast<int32_t>(h);
}

// Integer square root: the largest r with r * r <= v.
uint64_t IntegerSqrt(uint64_t v) {
    uint64_t r = 0;
    uint64_t bit = uint64_t(1) << 62;
    while (bit > v) bit >>= 2;
    while (bit != 0) {
        if (v >= r + bit) {
            v -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return r;
}

// edges[i] = offset + i * span / n, truncated, for i = 0..n, by exact stepping (no division per entry).
void SpreadEdges(int32_t n, int32_t span, int32_t offset, int32_t *edges) {
    const int32_t step = span / n;
    const int32_t rest = span % n;
    int32_t at = offset, carry = 0;
    for (int32_t i = 0; i <= n; ++i) {
        edges[i] = at;
        at += step;
        carry += rest;
        if (carry >= n) {
            carry -= n;
            ++at;
        }
    }
}

// Adds the overlap of the tick interval [a, b) with each grid cell to acc.
inline void AddInterval(int32_t a, int32_t b, int32_t *acc) {
    for (int32_t g = a / kTicks; g < kGrid && g * kTicks < b; ++g) {
        const int32_t lo = a > g * kTicks ? a : g * kTicks;
        const int32_t hi = b < (g + 1) * kTicks ? b : (g + 1) * kTicks;
        if (hi > lo) acc[g] += hi - lo;
    }
}

/*
 * FillCoverage: the ink area of the copy falling into each grid cell.
 * coverage[c] ends between 0 and kTicks * kTicks (a fully inked cell).
 * Notes
 *   1. Source column i covers the ticks [ox + i * tw / sw, ox + (i + 1) * tw / sw):
 *      neighbouring columns meet exactly, so a run of ink is one interval.
 *   2. The longer side of the original box spans the whole grid; the shorter
 *      one spans kGridTicks * sqrt(shorter / longer) ticks, centred.
 */
void FillCoverage(const uint8_t *copy, int32_t sw, int32_t sh, int64_t bw, int64_t bh, int32_t *coverage) {
    const uint64_t full = kGridTicks;
    int64_t tw = kGridTicks, th = kGridTicks;
    if (bw >= bh) {
        th = static_cast<int64_t>(IntegerSqrt(full * full * static_cast<uint64_t>(bh) / static_cast<uint64_t>(bw)));
    } else {
        tw = static_cast<int64_t>(IntegerSqrt(full * full * static_cast<uint64_t>(bw) / static_cast<uint64_t>(bh)));
    }
    if (tw < 1) tw = 1;
    if (th < 1) th = 1;
    int32_t colEdge[kMaxSampledSide + 1];
    int32_t rowEdge[kMaxSampledSide + 1];
    SpreadEdges(sw, static_cast<int32_t>(tw), static_cast<int32_t>((kGridTicks - tw) / 2), colEdge);
    SpreadEdges(sh, static_cast<int32_t>(th), static_cast<int32_t>((kGridTicks - th) / 2), rowEdge);

    memset(coverage, 0, sizeof(int32_t) * kGridCells);
    const int32_t bytes = (sw + 7) / 8;
    for (int32_t j = 0; j < sh; ++j) {
        const uint8_t *row = copy + j * kBoxBytes;
        int32_t acc[kGrid] = {0};
        uint32_t inked = 0;
        int32_t runStart = -1;  // first column of the open run of ink, or -1
        for (int32_t k = 0; k < bytes; ++k) {
            const uint32_t byte = row[k];
            inked |= byte;
            if (byte == 0 || byte == 0xFFu) {  // a whole byte blank or inked: no run ends inside it
                if (byte == 0 && runStart >= 0) {
                    AddInterval(colEdge[runStart], colEdge[k * 8], acc);
                    runStart = -1;
                } else if (byte != 0 && runStart < 0) {
                    runStart = k * 8;
                }
                continue;
            }
            for (int32_t b = 0; b < 8; ++b) {
                const int32_t x = k * 8 + b;
                if ((byte >> (7 - b)) & 1u) {
                    if (runStart < 0) runStart = x;
                } else if (runStart >= 0) {
                    AddInterval(colEdge[runStart], colEdge[x], acc);
                    runStart = -1;
                }
            }
        }
        if (!inked) continue;
        if (runStart >= 0) AddInterval(colEdge[runStart], colEdge[sw], acc);  // padding bits are clear: a run ends by sw
        const int32_t a = rowEdge[j];
        const int32_t b = rowEdge[j + 1];
        for (int32_t gy = a / kTicks; gy < kGrid && gy * kTicks < b; ++gy) {
            const int32_t lo = a > gy * kTicks ? a : gy * kTicks;
            const int32_t hi = b < (gy + 1) * kTicks ? b : (gy + 1) * kTicks;
            if (hi <= lo) continue;
            int32_t *out = coverage + gy * kGrid;
            for (int32_t g = 0; g < kGrid; ++g) out[g] += acc[g] * (hi - lo);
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
    int32_t across[kGridCells];
    for (int32_t y = 0; y < kGrid; ++y) {
        const int32_t *in = coverage + y * kGrid;
        for (int32_t x = 0; x < kGrid; ++x) {
            int32_t sum = 2 * in[x];
            if (x > 0) sum += in[x - 1];
            if (x + 1 < kGrid) sum += in[x + 1];
            across[y * kGrid + x] = sum;
        }
    }
    for (int32_t y = 0; y < kGrid; ++y) {
        for (int32_t x = 0; x < kGrid; ++x) {
            int32_t sum = 2 * across[y * kGrid + x];
            if (y > 0) sum += across[(y - 1) * kGrid + x];
            if (y + 1 < kGrid) sum += across[(y + 1) * kGrid + x];
            grid[y * kGrid + x] = static_cast<uint8_t>((sum * kFullCell + (1 << 19)) >> 20);
        }
    }
}

}  // namespace

int32_t ComputeFeatures(int32_t width, int32_t height, const uint8_t *bitmap, GlyphFeatures *out) {
    if (bitmap == nullptr || out == nullptr) return 0;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return 0;
    InkBox ink;
    if (!FindInkBox(width, height, bitmap, &ink)) return 0;

    uint8_t copy[kBoxBytes * kMaxSampledSide];  // rows past sh are never read
    int32_t sw = 0, sh = 0;
    CopyBox(width, bitmap, ink, copy, &sw, &sh);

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
