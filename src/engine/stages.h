/*
 * stages.h - the grouping stages, free functions over plain tables.
 *
 *     GroupCells     initial grouping by gaps (group.cpp)
 *     RegroupCells   regrouping by labels (regroup.cpp)
 *     RegroupCellsTuned  the same with the refined mode's letter-gap cap
 *     AcceptBlocks   page-level acceptance (accept.cpp)
 *
 * Each returns 1 on success (or acceptance) and 0 otherwise.
 */
#ifndef ENGBLOCK_STAGES_H
#define ENGBLOCK_STAGES_H

#include <stdint.h>

#include "engine/records.h"

namespace engblock {

int32_t GroupCells(const Cell *cells, int32_t cellCount, int32_t joinThreshold, Group *groups,
                   int32_t *groupCount);
int32_t RegroupCells(Group *groups, int32_t *groupCount, Cell *cells, int32_t cellCount,
                     const PageStats *stats);

// Within a word letters stand at most this many columns apart (the exact
// regrouping counts a wider gap as 30).
constexpr int32_t kExactLetterGapCap = 7;

// What the refined mode changes in the regrouping: the letter-gap cap, and
// the trail tables that record the cells and groups joined only by a wider
// cap (null: not recorded). The default is the exact regrouping.
struct RegroupTuning {
    int32_t letterGapCap = kExactLetterGapCap;
    uint32_t *cellChanges = nullptr;
    uint32_t *groupChanges = nullptr;
};
int32_t RegroupCellsTuned(Group *groups, int32_t *groupCount, Cell *cells, int32_t cellCount,
                          const PageStats *stats, const RegroupTuning &tuning);
int32_t AcceptBlocks(const Group *groups, int32_t groupCount, const Cell *cells, const PageStats *stats);
// One group of the acceptance: wide enough, all Latin, of a word's height (accept.cpp).
bool CountsAsWord(const Group &group, const Cell *cells, int32_t widthLimit, float lowHeight, float highHeight);

}  // namespace engblock

#endif  // ENGBLOCK_STAGES_H
