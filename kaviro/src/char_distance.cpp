/*
 * char_distance.cpp - the recognizer's one operation.
 *
 *     CharDistance        glyph bitmap -> a score per character, best first
 *     CharDistanceKeepsNoState  says that answers depend on the arguments alone
 *     ClearAnswer         the "no match" answer (static)
 *     ReadCandidates      which classes a candidate list allows (static)
 *     ScoreOf             distance and size scale -> similarity 0..1 (static)
 *     RankCandidates      positions of the scores, best first (static)
 *
 * Decides which printed Latin character a glyph is closest to, and how
 * close. Reads the glyph bitmap and the candidate list; writes the caller's
 * score, candidate index and code buffers, nothing else. The glyph's features
 * (glyph_features.cpp) are compared with the templates of the allowed classes
 * (model.h, searched by prototype_search.cpp); a class scores by its nearest template.
 */
#include <stddef.h>
#include <stdint.h>

#include "glyph_features.h"
#include "kaviro.h"
#include "model.h"
#include "prototype_search.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kaviro {
namespace {

constexpr int32_t kSlots = KAVIRO_SCORE_SLOTS;
constexpr int32_t kCodes = KAVIRO_CODE_SLOTS;

// A list of this many codes after the -1 without its closing 0 is read no further.
constexpr int32_t kMaxListedCodes = kSlots;

// Drop of the score per size scale of distance up to one scale, and the score
// there: a distance equal to the glyph size's scale scores 0.93.
constexpr double kScoreSlope = 0.07;
constexpr double kEdgeScore = 0.93;

void ClearAnswer(float *scores, int32_t *candidateIndex, uint16_t *codes) {
    for (int32_t i = 0; i < kSlots; ++i) {
        if (scores != nullptr) scores[i] = 0.0f;
        if (candidateIndex != nullptr) candidateIndex[i] = i;
    }
    if (codes != nullptr) {
        for (int32_t i = 0; i < kCodes; ++i) codes[i] = 0;
    }
}

// The class of a character code, or -1 for a code the recognizer does not know.
int32_t ClassOfCode(int32_t code) {
    if (code >= '0' && code <= '9') return code - '0';
    if (code >= 'A' && code <= 'Z') return 10 + (code - 'A');
    if (code >= 'a' && code <= 'z') return 36 + (code - 'a');
    return -1;
}

/*
 * ReadCandidates: marks the allowed classes; returns how many there are.
 * Notes
 *   1. Only a list that starts with -1 restricts; it is read up to its 0, and
 *      never more than kMaxListedCodes codes, so a list missing its 0 does not
 *      lead the read astray. Any other list, and a null one, allows every class.
 */
int32_t ReadCandidates(const int16_t *candidates, uint8_t *allowed) {
    const int32_t open = (candidates == nullptr || candidates[0] != -1);
    for (int32_t c = 0; c < kClassCount; ++c) allowed[c] = static_cast<uint8_t>(open);
    if (open) return kClassCount;
    int32_t count = 0;
    for (int32_t i = 1; i <= kMaxListedCodes && candidates[i] != 0; ++i) {
        const int32_t c = ClassOfCode(candidates[i]);
        if (c >= 0 && !allowed[c]) {
            allowed[c] = 1;
            ++count;
        }
    }
    return count;
}

// The distance at which nothing is alike any more, in scales: the score is 0 there and beyond.
constexpr int32_t kFarScales = 2;

// The scale of a glyph size: the distance that scores 0.93.
int32_t ScaleOf(int32_t size) { return kSizeScale[size < kScaleSizes ? size : kScaleSizes]; }

/*
 * ScoreOf: similarity from distance d and the size's scale S, within 0 to 1:
 * 1 - 0.07 * d / S up to d = S (0.93), then falling straight to 0 at d = 2 * S.
 * Notes
 *   1. The scale is the distance by which clean glyphs of the template faces
 *      of that size are matched (calibrated by the model builder): small
 *      glyphs binarise more roughly and get a larger scale. So a score above
 *      0.93 means "as close as a clean known glyph", and the score drops fast
 *      past that point: 0.92 is reached at d = 1.011 S, 0.9 at 1.032 S.
 *   2. Formed in double precision from integers and rounded once to float:
 *      the same value on every build.
 */
float ScoreOf(int32_t distance, int32_t scale) {
    const double d = static_cast<double>(distance);
    const double s = static_cast<double>(scale);
    double score;
    if (distance <= scale) {
        score = 1.0 - kScoreSlope * d / s;
    } else if (distance < kFarScales * scale) {
        score = kEdgeScore * (kFarScales * s - d) / ((kFarScales - 1) * s);
    } else {
        score = 0.0;
    }
    if (score <= 0.0) return 0.0f;
    if (score >= 1.0) return 1.0f;
    return static_cast<float>(score);
}

/*
 * RankCandidates: candidateIndex gets every position 0..kSlots - 1: allowed
 * classes by rising distance (ties by position), then the other positions in
 * order. far is the limit of ClassDistances; near says some class came below it.
 * Notes
 *   1. The score falls as the distance grows, so this is the order of falling
 *      scores; the distance also orders classes that all score 0.
 *   2. When some class is near, every other distance is exactly far: the few
 *      near classes are sorted by insertion and the rest follow in class order.
 *   3. Otherwise each allowed class is placed at its rank, the number of
 *      allowed classes before it in the order; the key distance * 64 + class
 *      (distances capped at 2^24 - 1, beyond any real one) is unique, so the
 *      ranks are a permutation and the order is total.
 */
void RankCandidates(const int32_t *distance, const uint8_t *allowed, int32_t far, int32_t near,
                    int32_t *candidateIndex) {
    int32_t n = 0;
    if (near > 0) {
        for (int32_t c = 0; c < kClassCount; ++c) {
            if (!allowed[c] || distance[c] >= far) continue;
            int32_t k = n++;
            while (k > 0 && distance[candidateIndex[k - 1]] > distance[c]) {
                candidateIndex[k] = candidateIndex[k - 1];
                --k;
            }
            candidateIndex[k] = c;
        }
        for (int32_t c = 0; c < kClassCount; ++c) {
            candidateIndex[n] = c;
            n += allowed[c] != 0 && distance[c] >= far;
        }
    } else {
        constexpr int32_t kKeys = (kClassCount + 3) / 4 * 4;
        constexpr int32_t kMaxKeyDistance = (1 << 24) - 1;
        static_assert(kClassCount <= 64, "a class fits six bits of the key");
        alignas(16) int32_t key[kKeys];
        for (int32_t c = 0; c < kKeys; ++c) {
            const int32_t d = c < kClassCount && distance[c] < kMaxKeyDistance ? distance[c] : kMaxKeyDistance;
            key[c] = c < kClassCount && allowed[c] ? d << 6 | c : INT32_MAX;
        }
        for (int32_t c = 0; c < kClassCount; ++c) {
            if (!allowed[c]) continue;
#if defined(__SSE2__)
            const __m128i own = _mm_set1_epi32(key[c]);
            __m128i before = _mm_setzero_si128();
            for (int32_t i = 0; i < kKeys; i += 4) {
                before = _mm_sub_epi32(before, _mm_cmplt_epi32(_mm_load_si128(reinterpret_cast<const __m128i *>(key + i)), own));
            }
            before = _mm_add_epi32(before, _mm_srli_si128(before, 8));
            before = _mm_add_epi32(before, _mm_srli_si128(before, 4));
            const int32_t rank = _mm_cvtsi128_si32(before);
#else
            int32_t rank = 0;
            for (int32_t i = 0; i < kKeys; ++i) rank += key[i] < key[c];
#endif
            candidateIndex[rank] = c;
            ++n;
        }
    }
    for (int32_t i = 0; i < kSlots; ++i) {
        if (i >= kClassCount || !allowed[i]) candidateIndex[n++] = i;
    }
}

}  // namespace
}  // namespace kaviro

extern "C" KAVIRO_API int32_t KAVIRO_CALL CharDistance(int32_t width, int32_t height, const uint8_t *bitmap,
                                                       float *scores, int32_t *candidateIndex, uint16_t *codes,
                                                       const int16_t *candidates) {
    using namespace kaviro;
    ClearAnswer(scores, candidateIndex, codes);
    if (scores == nullptr || candidateIndex == nullptr || codes == nullptr || bitmap == nullptr) return -1;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return -1;

    uint8_t allowed[kClassCount];
    const int32_t count = ReadCandidates(candidates, allowed);
    if (count == 0) return 0;
    GlyphFeatures glyph;
    if (!ComputeFeatures(width, height, bitmap, &glyph)) return 0;
    SearchQuery query;
    MakeSearchQuery(glyph, &query);
    const int32_t scale = ScaleOf(glyph.size);
    const int32_t far = kFarScales * scale;

    // Distances up to far decide the scores. When no class comes that near,
    // every score is 0 and the exact distances (no limit) still rank the classes.
    int32_t distance[kClassCount];
    const int32_t near = ClassDistances(query, allowed, far, distance);
    for (int32_t c = 0; c < kClassCount; ++c) {
        if (allowed[c]) scores[c] = ScoreOf(distance[c], scale);
    }
    RankCandidates(distance, allowed, far, near, candidateIndex);
    for (int32_t i = 0; i < kCodes && i < count; ++i) {
        codes[i] = static_cast<uint16_t>(kClassCodes[candidateIndex[i]]);
    }
    return count;
}

extern "C" KAVIRO_API int32_t KAVIRO_CALL CharDistanceKeepsNoState(void) { return 1; }
