/*
 * glyph_features.h - the shape of one glyph as the recognizer compares it.
 *
 *     GlyphFeatures      smoothed ink-coverage grid, aspect code, box size
 *     ComputeFeatures    packed glyph bitmap -> GlyphFeatures
 *     FeatureDistance    city-block distance of two feature records
 *
 * Shared by the recognizer (kaviro/src/char_distance.cpp) and the model
 * builder (kaviro/generator/build_model.cpp), so that templates and queries
 * go through exactly the same arithmetic. Everything here is integer
 * arithmetic: the same glyph gives the same bytes on every build.
 */
#ifndef KAVIRO_GLYPH_FEATURES_H
#define KAVIRO_GLYPH_FEATURES_H

#include <stdint.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kaviro {

// The glyph is mapped onto a kGrid x kGrid grid of coverage values.
constexpr int32_t kGrid = 12;
constexpr int32_t kGridCells = kGrid * kGrid;  // 144: nine blocks of 16 bytes

// Coverage of a fully inked cell, and the top of the aspect code: 95 levels,
// so that each value is one printable character (value + 32) in the
// committed template tables.
constexpr int32_t kFullCell = 94;

// Weight of one step of the aspect code against one step of grid coverage.
constexpr int32_t kAspectWeight = 2;

// A side of the ink box longer than this is sampled down before the grid is
// filled; the ink box itself is still measured on every row.
constexpr int32_t kMaxSampledSide = 256;

// Widths and heights beyond this are refused without reading the bitmap.
constexpr int32_t kMaxSide = 65535;

struct GlyphFeatures {
    uint8_t grid[kGridCells];  // ink coverage per cell, 0 (blank) to kFullCell (full), row by row
    uint8_t aspect;            // kFullCell * inkWidth / (inkWidth + inkHeight), truncated
    int32_t size;              // the longer side of the ink box, in pixels
};

/*
 * ComputeFeatures: the features of a packed 1-bit glyph bitmap.
 * Returns 1 when the bitmap holds ink, 0 when it is blank or its size is out
 * of range (out then holds nothing meaningful).
 * Notes
 *   1. The bitmap is height rows of (width + 7) / 8 bytes, the most
 *      significant bit leftmost, a set bit ink. Bits of a row's last byte
 *      beyond width are ignored, whatever they hold; no byte past the last
 *      row is read.
 *   2. The glyph is first cut to its own ink box, so blank margins do not
 *      change the result.
 *   3. The box is placed in the grid keeping part of its shape: the longer
 *      side fills the grid and the shorter one is stretched to the square
 *      root of the side ratio, centred. A thin stroke stays thin, a square
 *      glyph fills the grid. Each grid cell gets the exact share of ink area
 *      that falls into it (in 1/256 of a cell), then a 3x3 smoothing.
 */
int32_t ComputeFeatures(int32_t width, int32_t height, const uint8_t *bitmap, GlyphFeatures *out);

// Sum of absolute differences of two 144-byte grids.
inline int32_t GridDistance(const uint8_t *a, const uint8_t *b) {
#if defined(__SSE2__)
    // Sums of absolute byte differences, 16 bytes at a time, into two 64-bit halves.
    __m128i acc = _mm_setzero_si128();
    for (int32_t i = 0; i < kGridCells; i += 16) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        acc = _mm_add_epi64(acc, _mm_sad_epu8(va, vb));
    }
    return _mm_cvtsi128_si32(acc) + _mm_cvtsi128_si32(_mm_srli_si128(acc, 8));
#else
    int32_t sum = 0;
    for (int32_t i = 0; i < kGridCells; ++i) sum += a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
    return sum;
#endif
}

// The grid summed in 3x3 blocks: a 4x4 summary whose city-block distance is
// never more than the grid's, so it can rule templates out cheaply.
constexpr int32_t kBlockSide = 3;
constexpr int32_t kBlocks = (kGrid / kBlockSide) * (kGrid / kBlockSide);  // 16

inline void BlockSums(const uint8_t *grid, uint16_t *blocks) {
    const int32_t side = kGrid / kBlockSide;
    for (int32_t b = 0; b < kBlocks; ++b) blocks[b] = 0;
    for (int32_t y = 0; y < kGrid; ++y) {
        for (int32_t x = 0; x < kGrid; ++x) {
            uint16_t &sum = blocks[(y / kBlockSide) * side + x / kBlockSide];
            sum = static_cast<uint16_t>(sum + grid[y * kGrid + x]);
        }
    }
}

// Sum of absolute differences of two block summaries (each sum at most 9 * kFullCell).
inline int32_t BlockDistance(const uint16_t *a, const uint16_t *b) {
#if defined(__SSE2__)
    // |a - b| = max - min on 16-bit lanes (the sums fit signed 16 bits), then pairwise sums to 32 bits.
    const __m128i ones = _mm_set1_epi16(1);
    const __m128i a0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a));
    const __m128i b0 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
    const __m128i a1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + 8));
    const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + 8));
    const __m128i d0 = _mm_sub_epi16(_mm_max_epi16(a0, b0), _mm_min_epi16(a0, b0));
    const __m128i d1 = _mm_sub_epi16(_mm_max_epi16(a1, b1), _mm_min_epi16(a1, b1));
    __m128i s = _mm_add_epi32(_mm_madd_epi16(d0, ones), _mm_madd_epi16(d1, ones));
    s = _mm_add_epi32(s, _mm_srli_si128(s, 8));
    s = _mm_add_epi32(s, _mm_srli_si128(s, 4));
    return _mm_cvtsi128_si32(s);
#else
    int32_t sum = 0;
    for (int32_t i = 0; i < kBlocks; ++i) sum += a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
    return sum;
#endif
}

// Distance of a glyph to a template: grid difference plus the weighted aspect difference.
inline int32_t FeatureDistance(const uint8_t *gridA, uint8_t aspectA, const uint8_t *gridB, uint8_t aspectB) {
    const int32_t da = aspectA > aspectB ? aspectA - aspectB : aspectB - aspectA;
    return GridDistance(gridA, gridB) + kAspectWeight * da;
}

}  // namespace kaviro

#endif  // KAVIRO_GLYPH_FEATURES_H
