/*
 * prototype_search.cpp - nearest prototypes by lower bounds first.
 *
 *     MakeSearchQuery    grid, aspect and the two summaries of a glyph
 *     ClassDistances     the search over the allowed classes
 *     TheIndex           the prototypes' summaries and class groups (static)
 *     CoarseLimit        a limit on distances as a limit on coarse differences (static)
 *     CoarseDifferences  coarse differences of eight prototypes at a time (static)
 *     FineDistance       city-block distance of two fine summaries (static)
 *     AppendSlots        the prototypes of a group's mask onto a list (static)
 *     KeepFine           the listed prototypes whose fine bound is below their class's limit (static)
 *     MeasureAll         the distances of listed prototypes, least per class (static)
 *     ExactNearest       the nearest prototype of every class, however far (static)
 *
 * Every prototype of an allowed class gets a coarse lower bound of its
 * distance (block sums cut to bytes, eight prototypes per step); the few
 * whose bound is below far get a finer one (2x2 sums), and only those still
 * below are measured. A lower bound never exceeds the distance, so a
 * prototype it rules out is not nearer than far. When no class comes near at
 * all, each class measures its prototype of the lowest coarse bound and then
 * those whose bounds are below that distance: the minimum is that of
 * measuring them all. Each step is a straight run over a list, without a
 * branch per prototype. The summaries are constant tables made from those
 * of model.cpp (prototype_index.h); the class groups are listed on first use
 * (thread-safe, never written again); per call
 * everything is on the stack.
 */
#include "prototype_search.h"

#include "prototype_index.h"

#include <stddef.h>
#include <string.h>

#include <vector>

namespace kaviro {
namespace {

// The slots of group g (of first to end - 1) that hold prototypes of the range first..end - 1.
inline uint32_t RangeMask(int32_t g, int32_t first, int32_t end) {
    const int32_t lo = first - g * kGroup, hi = end - g * kGroup;  // lo < kGroup, hi > 0
    const uint32_t from = lo > 0 ? 0xFFu << lo : 0xFFu;
    const uint32_t to = hi < kGroup ? (1u << hi) - 1u : 0xFFu;
    return from & to & 0xFFu;
}

// One group of one class: the group, the class and the group's slots that hold its prototypes.
struct ClassGroup {
    uint16_t group;
    uint8_t cls;
    uint8_t mask;
};

/*
 * Index: the prototypes' summaries (the constant tables of prototype_index.h)
 * and what the search derives from the class table once per process.
 * Notes
 *   1. coarse holds the block sums of two prototypes side by side in 32
 *      bytes: the first eight sums of each, then the last eight of each. One
 *      byte-difference sum over 16 bytes then gives half of each bound.
 *   2. The last group is filled up with padding prototypes whose bounds are
 *      beyond most limits; they belong to no class and are never measured:
 *      real has a bit for each slot of a group that holds a prototype.
 *   3. classOf gives the class of each prototype, so that the prototypes that
 *      pass the coarse bound can be taken in one list whatever their class.
 */
struct Index {
    int32_t groups = kIndexGroupCount;
    const uint8_t *coarse = kIndexCoarse;    // groups * kGroup * kCoarseBytes
    const uint8_t *fine = kIndexFine;        // groups * kGroup * kFineBytes
    const uint8_t *aspect = reinterpret_cast<const uint8_t *>(kPrototypeAspect);  // plus kTextOffset (model.h)
    const uint8_t *classOf = kIndexClassOf;  // groups * kGroup classes (kPadding for padding)
    const uint8_t *real = kIndexReal;        // groups masks of the slots holding prototypes
    std::vector<ClassGroup> parts;           // every group of every class, class by class
    int32_t partFirst[kClassCount + 1];      // the parts of class c are partFirst[c] to partFirst[c + 1] - 1
    uint8_t slotOf[256][kGroup];             // the set bits of a mask, lowest first (then 0)
    uint8_t slotCount[256];                  // how many bits a mask has set
    alignas(16) int16_t slotKey[256][kGroup];  // per slot of a mask: the slot if set, 0x7FFF if not
    struct alignas(16) Lanes {
        uint16_t lane[kGroup];
    };
    // Per group, its first prototype in every lane. Kept in the object (static storage) rather than on
    // the heap: 32-bit Windows allocations are only 8-byte aligned, and the table is read by aligned loads.
    Lanes groupFirst[(kMaxPrototypeCount + kGroup - 1) / kGroup];

    Index() {
        for (int32_t cl = 0; cl < kClassCount; ++cl) {
            partFirst[cl] = static_cast<int32_t>(parts.size());
            const int32_t first = kClassFirst[cl], end = kClassFirst[cl + 1];
            if (first >= end) continue;
            for (int32_t g = first / kGroup; g <= (end - 1) / kGroup; ++g) {
                parts.push_back(ClassGroup{static_cast<uint16_t>(g), static_cast<uint8_t>(cl),
                                           static_cast<uint8_t>(RangeMask(g, first, end))});
            }
        }
        partFirst[kClassCount] = static_cast<int32_t>(parts.size());
        for (int32_t g = 0; g < (kMaxPrototypeCount + kGroup - 1) / kGroup; ++g) {
            for (int32_t j = 0; j < kGroup; ++j) groupFirst[g].lane[j] = static_cast<uint16_t>(g * kGroup);
        }
        for (uint32_t m = 0; m < 256; ++m) {
            uint8_t n = 0;
            for (uint8_t j = 0; j < kGroup; ++j) {
                slotOf[m][j] = 0;
                slotKey[m][j] = (m & (1u << j)) ? static_cast<int16_t>(j) : static_cast<int16_t>(0x7FFF);
                if (m & (1u << j)) slotOf[m][n++] = j;
            }
            slotCount[m] = n;
        }
    }
};

const Index &TheIndex() {
    static const Index index;
    return index;
}

/*
 * CoarseLimit: the coarse difference below which a prototype's coarse bound
 * is below limit.
 * Notes
 *   1. The coarse bound of a prototype is kCoarseDivisor * coarse - kCoarseSlack,
 *      where coarse is the byte-difference sum of its block sums and the
 *      glyph's (0 to kCoarseBytes * 0xFF): never above FeatureDistance, since
 *      the block sums' distance is not. It is below limit exactly when coarse
 *      is below ceil((limit + kCoarseSlack) / kCoarseDivisor); the searches
 *      keep the differences and compare them so.
 */
inline int16_t CoarseLimit(int32_t limit) {
    static_assert(kCoarseBytes * 0xFF < 0x7FFF, "every coarse difference is below the largest limit");
    const int64_t x = static_cast<int64_t>(limit) + kCoarseSlack;
    const int64_t ceiling = x <= 0 ? 0 : (x + kCoarseDivisor - 1) / kCoarseDivisor;
    return static_cast<int16_t>(ceiling < 0x7FFF ? ceiling : 0x7FFF);
}

/*
 * CoarseDifferences: the coarse differences (CoarseLimit) of the kGroup
 * prototypes of group g into coarse[0..7]; returns a bit per prototype
 * whose difference is below limit (a CoarseLimit).
 */
inline uint32_t CoarseDifferences(const Index &index, int32_t g, const SearchQuery &query, int16_t limit, int16_t *coarse) {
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
    _mm_storeu_si128(reinterpret_cast<__m128i *>(coarse), sums);
    const __m128i below = _mm_cmplt_epi16(sums, _mm_set1_epi16(limit));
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
        coarse[j] = static_cast<int16_t>(sad);
        bits |= static_cast<uint32_t>(sad < limit) << j;
    }
    return bits;
#endif
}

// How many list entries ahead KeepFine and MeasureAll ask for the summary or
// grid they will read: the tables lie beyond the first-level cache, and a
// read asked for early has arrived when its turn comes.
constexpr int32_t kFineAhead = 16;
constexpr int32_t kGridAhead = 8;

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

// Appends to list the prototypes of group g whose bits are set in mask (at most 8 entries written past count).
inline int32_t AppendSlots(const Index &index, int32_t g, uint32_t mask, uint16_t *list, int32_t count) {
#if defined(__SSE2__)
    const __m128i slots = _mm_unpacklo_epi8(
        _mm_loadl_epi64(reinterpret_cast<const __m128i *>(index.slotOf[mask])), _mm_setzero_si128());
    const __m128i first = _mm_load_si128(reinterpret_cast<const __m128i *>(index.groupFirst[g].lane));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(list + count), _mm_add_epi16(slots, first));
#else
    for (int32_t j = 0; j < kGroup; ++j) list[count + j] = static_cast<uint16_t>(g * kGroup + index.slotOf[mask][j]);
#endif
    return count + index.slotCount[mask];
}

/*
 * KeepFine: keeps, in order, the prototypes of list whose fine bound is
 * below limit[class]; returns how many.
 * Notes
 *   1. Every prototype listed has its coarse bound below its class's limit
 *      already (the lists are made so), so only the fine bound is compared.
 *   2. The query's summary is read into registers once: the stores into
 *      list might otherwise make the compiler read it again for every prototype.
 */
int32_t KeepFine(const Index &index, const SearchQuery &query, const int32_t *limit, uint16_t *list, int32_t count) {
#if defined(__SSE2__)
    __m128i q[kFineBytes / 16];
    for (int32_t k = 0; k < kFineBytes / 16; ++k) q[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(query.fine + 16 * k));
#endif
    // The fine bound kFineDivisor * sad - kFineSlack (sad: the fine sums' and aspect's difference, at least 0)
    // is below limit exactly when sad is below ceil((limit + kFineSlack) / kFineDivisor): compared so.
    int32_t below[kClassCount];
    for (int32_t c = 0; c < kClassCount; ++c) {
        const int64_t x = static_cast<int64_t>(limit[c]) + kFineSlack;
        const int64_t ceiling = x <= 0 ? 0 : (x + kFineDivisor - 1) / kFineDivisor;
        below[c] = ceiling < INT32_MAX ? static_cast<int32_t>(ceiling) : INT32_MAX;
    }
    int32_t kept = 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t p = list[i];
        const uint8_t *f = index.fine + static_cast<size_t>(p) * kFineBytes;
#if defined(__SSE2__)
        {
            const int32_t ahead = list[i + kFineAhead < count ? i + kFineAhead : count - 1];
            const char *next = reinterpret_cast<const char *>(index.fine) + static_cast<size_t>(ahead) * kFineBytes;
            _mm_prefetch(next, _MM_HINT_T0);
            _mm_prefetch(next + kFineBytes - 1, _MM_HINT_T0);
        }
#endif
#if defined(__SSE2__)
        __m128i acc = _mm_sad_epu8(_mm_load_si128(reinterpret_cast<const __m128i *>(f)), q[0]);
        for (int32_t k = 1; k < kFineBytes / 16; ++k)
            acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_load_si128(reinterpret_cast<const __m128i *>(f + 16 * k)), q[k]));
        const int32_t sad = _mm_cvtsi128_si32(_mm_add_epi64(acc, _mm_shuffle_epi32(acc, _MM_SHUFFLE(1, 0, 3, 2))));
#else
        const int32_t sad = FineDistance(f, query.fine);
#endif
        list[kept] = static_cast<uint16_t>(p);
        kept += sad < below[index.classOf[p]];
    }
    return kept;
}

/*
 * MeasureAll: best[class] becomes the least of itself and the distances of
 * the prototypes of list.
 * Notes
 *   1. The query's grid is read into registers once (as in KeepFine).
 */
void MeasureAll(const Index &index, const SearchQuery &query, const uint16_t *list, int32_t count, int32_t *best) {
    const uint8_t *grids = reinterpret_cast<const uint8_t *>(kPrototypeGrid);
#if defined(__SSE2__)
    __m128i q[kGridCells / 16];
    for (int32_t k = 0; k < kGridCells / 16; ++k) q[k] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(query.grid + 16 * k));
#endif
    const int32_t qa = query.aspect;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t p = list[i];
        const int32_t c = index.classOf[p];
        const int32_t pa = index.aspect[p];
        const uint8_t *g = grids + static_cast<size_t>(p) * kGridCells;
#if defined(__SSE2__)
        {
            const int32_t ahead = list[i + kGridAhead < count ? i + kGridAhead : count - 1];
            const char *next = reinterpret_cast<const char *>(grids) + static_cast<size_t>(ahead) * kGridCells;
            _mm_prefetch(next, _MM_HINT_T0);
            _mm_prefetch(next + 64, _MM_HINT_T0);
            _mm_prefetch(next + 128, _MM_HINT_T0);
            _mm_prefetch(next + kGridCells - 1, _MM_HINT_T0);
        }
#endif
#if defined(__SSE2__)
        __m128i acc = _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(g)), q[0]);
        for (int32_t k = 1; k < kGridCells / 16; ++k)
            acc = _mm_add_epi64(acc, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(g + 16 * k)), q[k]));
        const int32_t sad = _mm_cvtsi128_si32(_mm_add_epi64(acc, _mm_shuffle_epi32(acc, _MM_SHUFFLE(1, 0, 3, 2))));
#else
        const int32_t sad = GridDistance(query.grid, g);
#endif
        const int32_t d = kAspectWeight * (pa > qa ? pa - qa : qa - pa) + sad;
        best[c] = d < best[c] ? d : best[c];
    }
}

/*
 * ExactNearest: distance[c] = the distance to the nearest prototype of class
 * c, however far, for every allowed class c (INT32_MAX for a class without
 * prototypes); coarse holds the coarse differences (CoarseLimit) of all
 * their prototypes (the entries of the starts below are overwritten).
 * Notes
 *   1. Each class first measures its prototype of the lowest coarse bound,
 *      that is of the lowest coarse difference (of ties, any prototype of
 *      the class would do as well). That distance is mostly close to the
 *      class's minimum and rules out most other prototypes by their coarse
 *      bounds; of the rest, those whose fine bound is below it are
 *      measured, and the class keeps the least.
 *      A prototype left out has a bound, so a distance, not below a measured
 *      one: the minimum is that of measuring them all.
 *   2. Each step is one run over the allowed classes, each over its own
 *      groups (Index::partFirst), without a branch per prototype: lists
 *      grow by a count, minima by a comparison, and one class's minimum
 *      does not wait on another's.
 *   3. coarse holds entries for every group of an allowed class; no other
 *      group is read.
 */
void ExactNearest(const Index &index, const SearchQuery &query, const uint8_t *allowed, int16_t *coarse,
                  const int32_t *seed, int32_t *distance) {
    const ClassGroup *parts = index.parts.data();
    // The start of each class: key (coarse difference times 8, plus slot) << 12 | group, lowest
    // wins; slots of other classes get 0x7FFF, above every key of the class's own.
    static_assert(kCoarseBytes * 0xFF * kGroup + kGroup - 1 < 0x7FFF, "keys of the class's own slots stay below 0x7FFF");
    static_assert((kMaxPrototypeCount + kGroup - 1) / kGroup <= 0x1000, "a group number fits 12 bits");
    uint32_t start[kClassCount];
    for (int32_t c = 0; c < kClassCount; ++c) {
        uint32_t least = UINT32_MAX;
        if (allowed[c]) {
            for (int32_t i = index.partFirst[c]; i < index.partFirst[c + 1]; ++i) {
                const ClassGroup part = parts[i];
                const int16_t *b = coarse + part.group * kGroup;
#if defined(__SSE2__)
                // Difference times 8 or slot: the slot's number; or 0x7FFF (on a value below 0x8000): 0x7FFF.
                __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b));
                k = _mm_or_si128(_mm_slli_epi16(k, 3), _mm_load_si128(reinterpret_cast<const __m128i *>(index.slotKey[part.mask])));
                k = _mm_min_epi16(k, _mm_shuffle_epi32(k, _MM_SHUFFLE(1, 0, 3, 2)));
                k = _mm_min_epi16(k, _mm_shuffle_epi32(k, _MM_SHUFFLE(2, 3, 0, 1)));
                k = _mm_min_epi16(k, _mm_shufflelo_epi16(k, _MM_SHUFFLE(2, 3, 0, 1)));
                const uint32_t key = static_cast<uint32_t>(_mm_cvtsi128_si32(k)) & 0xFFFFu;
#else
                uint32_t key = 0x7FFF;
                for (int32_t j = 0; j < kGroup; ++j) {
                    const uint32_t v = static_cast<uint32_t>(b[j]) * 8u + static_cast<uint32_t>(j);
                    if ((part.mask >> j) & 1u) key = v < key ? v : key;
                }
#endif
                const uint32_t full = key << 12 | part.group;
                least = full < least ? full : least;
            }
        }
        start[c] = least;
    }
    int32_t best[kClassCount];
    uint16_t listed[kMaxPrototypeCount + kGroup];
    int32_t count = 0;
    for (int32_t c = 0; c < kClassCount; ++c) {
        best[c] = seed[c];
        if (!allowed[c] || start[c] == UINT32_MAX) continue;
        listed[count++] = static_cast<uint16_t>((start[c] & 0xFFFu) * kGroup + ((start[c] >> 12) & 7u));
    }
    MeasureAll(index, query, listed, count, best);
    // A start's coarse bound is mostly below its own distance: its difference is raised above every
    // limit, so that it is not listed and measured again.
    for (int32_t i = 0; i < count; ++i) coarse[listed[i]] = 0x7FFF;

    // Prototypes whose coarse bound is below their class's start, class by class.
    count = 0;
    for (int32_t c = 0; c < kClassCount; ++c) {
        if (!allowed[c]) continue;
        const int16_t limit = CoarseLimit(best[c]);
#if defined(__SSE2__)
        const __m128i limits = _mm_set1_epi16(limit);
#endif
        for (int32_t i = index.partFirst[c]; i < index.partFirst[c + 1]; ++i) {
            const ClassGroup part = parts[i];
            const int16_t *b = coarse + part.group * kGroup;
#if defined(__SSE2__)
            const __m128i below = _mm_cmplt_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(b)), limits);
            const uint32_t mask = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(below, _mm_setzero_si128()))) & part.mask;
#else
            uint32_t mask = 0;
            for (int32_t j = 0; j < kGroup; ++j) mask |= static_cast<uint32_t>(b[j] < limit) << j;
            mask &= part.mask;
#endif
            count = AppendSlots(index, part.group, mask, listed, count);
        }
    }
    // Of those, the ones whose fine bound is below it too.
    count = KeepFine(index, query, best, listed, count);
    MeasureAll(index, query, listed, count, best);
    for (int32_t c = 0; c < kClassCount; ++c) {
        if (allowed[c]) distance[c] = best[c];
    }
}

}  // namespace

void MakeSearchQuery(const GlyphFeatures &glyph, SearchQuery *query) {
    for (int32_t i = 0; i < kGridCells; ++i) query->grid[i] = static_cast<uint8_t>(glyph.grid[i] + kTextOffset);
    query->aspect = glyph.aspect + kTextOffset;
    Summaries(glyph.grid, glyph.aspect, query->coarse, query->fine);
}

/*
 * Notes
 *   1. The first pass bounds every prototype of the allowed classes against
 *      far, eight at a time, and lists the groups where some bound is below
 *      it; the prototypes of those whose fine bound is below far too are
 *      measured. The nearest of a class below far is among them.
 *   2. When no class comes below far, ExactNearest finds each class's
 *      nearest prototype, starting from the distances measured here.
 */
int32_t ClassDistances(const SearchQuery &query, const uint8_t *allowed, int32_t far, int32_t *distance) {
    const Index &index = TheIndex();
    constexpr int32_t kMaxGroups = (kMaxPrototypeCount + kGroup - 1) / kGroup;
    int16_t coarse[kMaxGroups * kGroup];  // coarse differences (CoarseLimit)
    const int16_t farCoarse = CoarseLimit(far);
    uint8_t live[kMaxGroups];   // slots of allowed prototypes, per group
    uint16_t listed[kMaxGroups];
    int32_t open = 1;
    for (int32_t c = 0; c < kClassCount; ++c) open &= allowed[c] != 0;

    int32_t count = 0;
    if (open) {
        for (int32_t g = 0; g < index.groups; ++g) {
            const uint32_t below = CoarseDifferences(index, g, query, farCoarse, coarse + g * kGroup) & index.real[g];
            live[g] = static_cast<uint8_t>(below);
            listed[count] = static_cast<uint16_t>(g);
            count += below != 0;
        }
    } else {
        memset(live, 0, static_cast<size_t>(index.groups));
        // Groups of no allowed class are not bounded and their entries stay unset: ExactNearest
        // reads only the groups of allowed classes, all of whose entries are set here.
        for (int32_t c = 0; c < kClassCount; ++c) {
            if (!allowed[c] || kClassFirst[c] >= kClassFirst[c + 1]) continue;
            const int32_t g0 = kClassFirst[c] / kGroup, g1 = (kClassFirst[c + 1] - 1) / kGroup;
            for (int32_t g = g0; g <= g1; ++g) live[g] = static_cast<uint8_t>(live[g] | RangeMask(g, kClassFirst[c], kClassFirst[c + 1]));
        }
        for (int32_t g = 0; g < index.groups; ++g) {
            if (live[g] == 0) continue;
            const uint32_t below = CoarseDifferences(index, g, query, farCoarse, coarse + g * kGroup) & live[g];
            live[g] = static_cast<uint8_t>(below);
            listed[count] = static_cast<uint16_t>(g);
            count += below != 0;
        }
    }

    // The prototypes of the listed groups whose bounds are below far, measured.
    uint16_t protos[kMaxGroups * kGroup + kGroup];
    int32_t n = 0;
    for (int32_t i = 0; i < count; ++i) n = AppendSlots(index, listed[i], live[listed[i]], protos, n);
    int32_t best[kClassCount];
    for (int32_t c = 0; c < kClassCount; ++c) best[c] = far;
    n = KeepFine(index, query, best, protos, n);
    int32_t measured[kClassCount];
    for (int32_t c = 0; c < kClassCount; ++c) measured[c] = INT32_MAX;
    MeasureAll(index, query, protos, n, measured);
    int32_t near = 0;
    for (int32_t c = 0; c < kClassCount; ++c) {
        if (!allowed[c]) continue;
        distance[c] = measured[c] < far ? measured[c] : far;
        near += measured[c] < far;
    }
    if (near > 0) return near;

    ExactNearest(index, query, allowed, coarse, measured, distance);
    return 0;
}

}  // namespace kaviro
