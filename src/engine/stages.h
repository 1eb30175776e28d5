/*
 * stages.h - the grouping stages, free functions over plain tables.
 *
 *     GroupCells     initial grouping by gaps (group.cpp)
 *     RegroupCells   regrouping by labels (regroup.cpp)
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
int32_t AcceptBlocks(const Group *groups, int32_t groupCount, const Cell *cells, const PageStats *stats);

}  // namespace engblock

#endif  // ENGBLOCK_STAGES_H
