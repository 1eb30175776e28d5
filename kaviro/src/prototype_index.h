/*
 * prototype_index.h - the prototypes' summaries in the layout the search reads.
 *
 *     kGroup ... kFineAspect  the layout's constants
 *     Summaries               block sums and 2x2 sums of one grid
 *     BuildPrototypeIndex     the tables, made from the template tables (model.h)
 *     kIndex*                 the same tables as constant data: kaviro/data/prototype_index.cpp,
 *                             which kaviro/generator/build_index writes
 *
 * The library reads the constant tables, so loading it does no work per
 * prototype (the engine loads the recognizer for each page). The test
 * kaviro_index_current makes the tables afresh and checks that they are the
 * committed ones, byte for byte; generator/generate.sh writes both files.
 */
#ifndef KAVIRO_PROTOTYPE_INDEX_H
#define KAVIRO_PROTOTYPE_INDEX_H

#include <stdint.h>

#include <vector>

#include "glyph_features.h"
#include "model.h"
#include "prototype_search.h"

namespace kaviro {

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

// The aspect code rides in the fine summary after the 2x2 sums: its weight
// kAspectWeight is kFineDivisor, so one byte-difference sum gives both parts.
constexpr int32_t kFineAspect = kFineCells;
static_assert(kAspectWeight == kFineDivisor, "the aspect difference counts as a fine difference");
static_assert(kFineAspect < kFineBytes, "the aspect code fits the fine summary");

// Block sums (cut to bytes) and halved 2x2 sums of a grid of values 0 to
// kFullCell, the aspect code in the fine summary's byte kFineAspect.
void Summaries(const uint8_t *grid, uint8_t aspect, uint8_t *coarse, uint8_t *fine);

/*
 * PrototypeIndexBytes: the tables of kPrototypeCount prototypes in groups of
 * kGroup, the last group filled up with padding (kPadding in every byte).
 *   coarse   groups * kGroup * kCoarseBytes: two prototypes side by side in
 *            32 bytes, the first eight block sums of each, then the last eight
 *   fine     groups * kGroup * kFineBytes: each prototype's fine summary
 *   classOf  groups * kGroup classes
 *   real     groups masks, a bit for each slot that holds a prototype
 */
struct PrototypeIndexBytes {
    int32_t groups = 0;
    std::vector<uint8_t> coarse, fine, classOf, real;
};

PrototypeIndexBytes BuildPrototypeIndex();

// The tables of BuildPrototypeIndex for the committed model.
extern const int32_t kIndexGroupCount;
alignas(16) extern const uint8_t kIndexCoarse[];
alignas(16) extern const uint8_t kIndexFine[];
extern const uint8_t kIndexClassOf[];
extern const uint8_t kIndexReal[];

}  // namespace kaviro

#endif  // KAVIRO_PROTOTYPE_INDEX_H
