/*
 * prototype_search.cpp - nearest prototypes by lower bounds first.
 *
 *     MakeSearchQuery    grid, aspect and the two summaries of a glyph
 *     ClassDistances     the search over the allowed classes
 *     TheIndex           the prototypes' summaries, built once (static)
 *     CoarseBounds       lower bounds of eight prototypes at a time (static)
 *     FineDistance       city-block distance of two fine summaries (static)
 *     Measure            the distance of a prototype that survives both bounds (static)
 *     NearestBelow       the nearest prototype of one class below a limit (static)
 *
 * Every prototype of an allowed class gets a coarse lower bound of its
 * distance (block sums cut to bytes, eight prototypes per step); the few
 * whose bound is below the best distance of their class so far get a finer
 * one (2x2 sums), and only those still below are measured. A lower bound
 * never exceeds the distance, so a prototype it rules out cannot be nearer
 * than the best one measured: the minimum is that of measuring them all.
 * When no class comes near at all, every prototype is measured, in a
 * straight run. The summaries are derived from the constant tables of model.cpp on first
 * use (thread-safe, never written again); per call everything is on the stack.
 */
#include "prototype_search.h"

#include <stddef.h>
#include <string.h>

#include <vector>

namespace kaviro {
namespace {

// Prototypes are summarised and bounded in groups of this many.
constexpr int32_t kGroup = 8;

// A block sum is at most 9 * kFullCell = 846; divided by kCoarseDivisor it fits a byte.
// Each byte difference stands for at least kCoarseDivisor times it, less
// kCoarseDivisor - 1: the coarse bound is kCoarseDivisor * SAD - kCoarseSlack.
constexpr int32_t kCoarseDivisor = 4;
constexpr int32_t kCoarseSlack = kBlocks * (kCoarseDivisor - 1);  // 48

// A 2x2 sum is at most 4 * kFullCell = 376; halved it fits a byte.
constexpr int32_t kFineDivisor = 2;
constexpr int32_t kFineSlack = kFineCells * (kFineDivisor - 1);  // 36

// Summary bytes of the padding prototypes that fill the last group: far from any glyph.
constexpr uint8_t kPadding = 0xFF;

static_assert(9 * kFullCell / kCoarseDivisor <= 0xFF, "coarse sums fit a byte");
static_assert(4 * kFullCell / kFineDivisor <= 0xFF, "fine sums fit a byte");
// The coarse bound of a padding prototype, the largest there is, fits int16.
static_assert(kCoarseDivisor * kBlocks * 0xFF + kAspectWeight * 0xFF < 0x8000, "coarse bounds fit int16");

// 3x3 block sums and halved 2x2 sums of a grid of values 0..kFullCell.
void Summaries(const uint8_t *grid, uint8_t *coarse, uint8_t *fine) {
    uint16_t blocks[kBlocks];
    BlockSums(grid, blocks);
    for (int32_t b = 0; b < kBlocks; ++b) coarse[b] = static_cast<uint8_t>(blocks[b] / kCoarseDivisor);
    const int32_t side = kGrid / 2;
    for (int32_t y = 0; y < side; ++y) {
        for (int32_t x = 0; x < side; ++x) {
            const uint8_t *cell = grid + 2 * y * kGrid + 2 * x;
            const int32_t sum = cell[0] + cell[1] + cell[kGrid] + cell[kGrid + 1];
            fine[y * side + x] = static_cast<uint8_t>(sum / kFineDivisor);
        }
    }
    for (int32_t i = kFineCells; i < kFineBytes; ++i) fine[i] = 0;
}

/*
 * Index: the summaries of every prototype, in 16-byte aligned storage.
 * Notes
 *   1. coarse holds the block sums of two prototypes side by side in 32
 *      bytes: the first eight sums of each, then the last eight of each. One
 *      byte-difference sum over 16 bytes then gives half of each bound.
 *   2. The last group is filled up with padding prototypes whose bounds are
 *      beyond every limit; they belong to no class and are never measured.
 */
struct Index {
    int32_t groups = 0;
    std::vector<uint8_t> storage;
    const uint8_t *coarse = nullptr;  // groups * kGroup * kCoarseBytes
    const uint8_t *fine = nullptr;    // groups * kGroup * kFineBytes
    const uint8_t *aspect = nullptr;  // groups * kGroup aspect codes plus kTextOffset

    Index() {
        groups = (kPrototypeCount + kGroup - 1) / kGroup;
        const size_t slots = static_cast<size_t>(groups) * kGroup;
        const size_t coarseSize = slots * kCoarseBytes, fineSize = slots * kFineBytes;
        storage.assign(coarseSize + fineSize + slots + 16, kPadding);
        uint8_t *base = storage.data();
        base += (16 - reinterpret_cast<uintptr_t>(base) % 16) % 16;
        uint8_t *c = base, *f = base + coarseSize, *a = base + coarseSize + fineSize;
        const uint8_t *grids = reinterpret_cast<const uint8_t *>(kPrototypeGrid);
        const uint8_t *aspects = reinterpret_cast<const uint8_t *>(kPrototypeAspect);
        for (int32_t p = 0; p < kPrototypeCount; ++p) {
            uint8_t grid[kGridCells], sums[kCoarseBytes];
            for (int32_t i = 0; i < kGridCells; ++i) {
                grid[i] = static_cast<uint8_t>(grids[static_cast<size_t>(p) * kGridCells + i] - kTextOffset);
            }
            Summaries(grid, sums, f + static_cast<size_t>(p) * kFineBytes);
            uint8_t *pair = c + static_cast<size_t>(p / 2) * 2 * kCoarseBytes + (p % 2) * 8;
            memcpy(pair, sums, 8);
            memcpy(pair + 16, sums + 8, 8);
            a[p] = aspects[p];
        }
        coarse = c;
        fine = f;
        aspect = a;
    }
};

const Index &TheIndex() {
    static const Index index;
    return index;
}

/*
 * CoarseBounds: the coarse lower bounds of the kGroup prototypes of group g
 * into bound[0..7]; returns a bit per prototype whose bound is below limit
 * (at most INT16_MAX).
 * Notes
 *   1. The bound is kCoarseDivisor * (byte SAD of the block sums) -
 *      kCoarseSlack + kAspectWeight * (aspect difference): never above
 *      FeatureDistance, since the block sums' distance is not.
 */
inline uint32_t CoarseBounds(const Index &index, int32_t g, const SearchQuery &query, int32_t limit, int16_t *bound) {
    const uint8_t *c = index.coarse + static_cast<size_t>(g) * kGroup * kCoarseBytes;
#if defined(__SSE2__)
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i *>(query.coarse));
    const __m128i qlo = _mm_unpacklo_epi64(q, q);
    const __m128i qhi = _mm_unpackhi_epi64(q, q);
    __m128i pairs[kGroup / 2];
    for (int32_t k = 0; k < kGroup / 2; ++k) {
        const __m128i lo = _mm_load_si128(reinterpret_cast<const __m128i *>(c + 32 * k));
        const __m128i hi = _mm_load_si128(reinterpret_cast<const __m128i *>(c + 32 * k + 16));
        pairs[k] = _mm_add_epi64(_mm_sad_epu8(lo, qlo), _mm_sad_epu8(hi, qhi));
    }
    // Each 64-bit lane holds a sum below 2^15: two signed packs bring the eight sums to 16-bit lanes in order.
    const __m128i sums = _mm_packs_epi32(_mm_packs_epi32(pairs[0], pairs[1]), _mm_packs_epi32(pairs[2], pairs[3]));
    const __m128i b = _mm_sub_epi16(_mm_slli_epi16(sums, 2), _mm_set1_epi16(kCoarseSlack));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(bound), b);
    const __m128i below = _mm_cmplt_epi16(b, _mm_set1_epi16(static_cast<int16_t>(limit)));
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(below, _mm_setzero_si128()))) & 0xFFu;
#else
    uint32_t bits = 0;
    for (int32_t j = 0; j < kGroup; ++j) {
        const uint8_t *pair = c + (j / 2) * 2 * kCoarseBytes + (j % 2) * 8;
        int32_t sad = 0;
        for (int32_t i = 0; i < 8; ++i) {
            const int32_t d0 = pair[i] - query.coarse[i], d1 = pair[16 + i] - query.coarse[8 + i];
            sad += (d0 < 0 ? -d0 : d0) + (d1 < 0 ? -d1 : d1);
        }
        bound[j] = static_cast<int16_t>(kCoarseDivisor * sad - kCoarseSlack);
        bits |= static_cast<uint32_t>(bound[j] < limit) << j;
    }
    return bits;
#endif
}

// Sum of absolute differences of two fine summaries (the first aligned, the second not).
inline int32_t FineDistance(const uint8_t *a, const uint8_t *b) {
#if defined(__SSE2__)
    __m128i acc = _mm_setzero_si128();
    for (int32_t i = 0; i < kFineBytes; i += 16) {
        const __m128i va = _mm_load_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        acc = _mm_add_epi64(acc, _mm_sad_epu8(va, vb));
    }
    return _mm_cvtsi128_si32(acc) + _mm_cvtsi128_si32(_mm_srli_si128(acc, 8));
#else
    int32_t sum = 0;
    for (int32_t i = 0; i < kFineBytes; ++i) sum += a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
    return sum;
#endif
}

/*
 * Measure: the distance of prototype p when its fine bound is below best;
 * INT32_MAX when the fine bound rules it out (it cannot be nearer than best).
 */
inline int32_t Measure(const Index &index, const SearchQuery &query, int32_t p, int32_t best) {
    const uint8_t *grids = reinterpret_cast<const uint8_t *>(kPrototypeGrid);
    const int32_t pa = index.aspect[p];
    const int32_t aspectPart = kAspectWeight * (pa > query.aspect ? pa - query.aspect : query.aspect - pa);
    const int32_t fine = kFineDivisor * FineDistance(index.fine + static_cast<size_t>(p) * kFineBytes, query.fine);
    if (aspectPart + fine - kFineSlack >= best) return INT32_MAX;
    return aspectPart + GridDistance(query.grid, grids + static_cast<size_t>(p) * kGridCells);
}

inline int32_t LowestBit(uint32_t bits) {
#if defined(__GNUC__)
    return __builtin_ctz(bits);
#else
    int32_t n = 0;
    while ((bits & 1u) == 0) {
        bits >>= 1;
        ++n;
    }
    return n;
#endif
}

/*
 * NearestBelow: the distance to the nearest prototype of class c when that is
 * below limit, else limit; bound holds the coarse bounds of the class's
 * groups, below a bit per prototype whose bound is below limit.
 */
int32_t NearestBelow(const Index &index, const SearchQuery &query, int32_t c, const int16_t *bound,
                     const uint8_t *below, int32_t limit) {
    const int32_t first = kClassFirst[c], end = kClassFirst[c + 1];
    int32_t best = limit;
    if (first < end) {
        const int32_t g0 = first / kGroup, g1 = (end - 1) / kGroup;
        for (int32_t g = g0; g <= g1; ++g) {
            uint32_t bits = below[g];
            if (g == g0) bits &= 0xFFu << (first - g * kGroup);
            if (g == g1) bits &= 0xFFu >> (kGroup * (g + 1) - end);
            while (bits != 0) {
                const int32_t p = g * kGroup + LowestBit(bits);
                bits &= bits - 1;
                if (bound[p] >= best) continue;
                const int32_t d = Measure(index, query, p, best);
                if (d < best) best = d;
            }
        }
    }
    return best;
}

}  // namespace

void MakeSearchQuery(const GlyphFeatures &glyph, SearchQuery *query) {
    for (int32_t i = 0; i < kGridCells; ++i) query->grid[i] = static_cast<uint8_t>(glyph.grid[i] + kTextOffset);
    query->aspect = glyph.aspect + kTextOffset;
    Summaries(glyph.grid, query->coarse, query->fine);
}

/*
 * Notes
 *   1. The first pass limits every class to far. When no class comes below
 *      it, every prototype of every allowed class is measured: the bounds
 *      are loose against distances that large and would let most prototypes
 *      through anyway, and a straight run of distances without a branch per
 *      prototype is faster than a pruned one that mispredicts.
 */
int32_t ClassDistances(const SearchQuery &query, const uint8_t *allowed, int32_t far, int32_t *distance) {
    const Index &index = TheIndex();
    int16_t bound[(kMaxPrototypeCount + kGroup - 1) / kGroup * kGroup];
    uint8_t below[(kMaxPrototypeCount + kGroup - 1) / kGroup];
    int32_t computed = 0;  // groups before this one have their bounds
    int32_t near = 0;
    for (int32_t c = 0; c < kClassCount; ++c) {
        if (!allowed[c] || kClassFirst[c] >= kClassFirst[c + 1]) continue;
        const int32_t g0 = kClassFirst[c] / kGroup, g1 = (kClassFirst[c + 1] - 1) / kGroup;
        for (int32_t g = computed > g0 ? computed : g0; g <= g1; ++g) {
            below[g] = static_cast<uint8_t>(CoarseBounds(index, g, query, far, bound + g * kGroup));
        }
        if (g1 + 1 > computed) computed = g1 + 1;
    }
    for (int32_t c = 0; c < kClassCount; ++c) {
        if (!allowed[c]) continue;
        distance[c] = NearestBelow(index, query, c, bound, below, far);
        near += distance[c] < far;
    }
    if (near > 0) return near;

    const uint8_t *grids = reinterpret_cast<const uint8_t *>(kPrototypeGrid);
    for (int32_t c = 0; c < kClassCount; ++c) {
        if (!allowed[c]) continue;
        int32_t best = INT32_MAX;
        for (int32_t p = kClassFirst[c]; p < kClassFirst[c + 1]; ++p) {
            const int32_t pa = index.aspect[p];
            const int32_t d = kAspectWeight * (pa > query.aspect ? pa - query.aspect : query.aspect - pa) +
                              GridDistance(query.grid, grids + static_cast<size_t>(p) * kGridCells);
            best = d < best ? d : best;
        }
        distance[c] = best;
    }
    return 0;
}

}  // namespace kaviro
