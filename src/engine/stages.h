/*
 * stages.h - the map of the engine: every stage of a call in call order, and
 * the grouping stages, free functions over plain tables, declared here.
 *
 * One call (FindEngBlocks, image.cpp), in order; each line says what the
 * stage reads and what it writes:
 *     CellExtractor::ExtractCells   (extract/extract_cells.cpp, build_cells.cpp)
 *         reads the page's bits and the layout; writes the cell table (boxes,
 *         line fields) and the bitmap store
 *     BlockFinder::ComputePageStats (page_stats.cpp)
 *         reads each cell's box and line height; writes the six size fields
 *         of PageStats
 *     BlockFinder::LabelCells       (label.cpp; the shape test in shape.cpp)
 *         reads boxes, bitmaps and the statistics; writes kind and firstKind
 *         of every cell and the three gap means
 *     GroupCells                    (group.cpp)
 *         reads boxes and kinds; writes the initial group table
 *     BlockFinder::RelabelWithRecognizer (recognizer_pass.cpp)
 *         reads the initial groups, kinds, bitmaps and mean sizes, asks the
 *         recognizer; writes cell kinds
 *     RegroupCells                  (regroup.cpp)
 *         reads boxes and kinds; rebuilds the group table, writes kinds of
 *         joined cells
 *     refined mode only (BlockFinder::FindBlocksRefined, refine.cpp):
 *         RefineGroups: JoinPieces, JoinMarks, DropWideCells, VerifyGroups,
 *         GrowWords; read the regrouped table, cells and statistics, ask the
 *         recognizer; write group boxes and counts, cell kinds and the trail
 *     AcceptBlocks                  (accept.cpp; AcceptRefined in refine.cpp)
 *         reads the groups and their cells' kinds; writes nothing, answers
 *         whether the page is kept
 *     BlockFinder::SelectBlocks     (image.cpp; SelectRefinedBlocks in refine.cpp)
 *         reads the group boxes and the mean width; writes the output list
 * The observer (entry.h) is told after each of them.
 *
 * Declared here:
 *     GroupCells     initial grouping by gaps (group.cpp)
 *     RegroupTuning  what the refined mode changes in the regrouping
 *     RegroupCells   regrouping by labels (regroup.cpp), with the refined
 *                    mode's letter-gap cap when tuned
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
int32_t RegroupCells(Group *groups, int32_t *groupCount, Cell *cells, int32_t cellCount, const PageStats *stats,
                     const RegroupTuning &tuning = RegroupTuning());
int32_t AcceptBlocks(const Group *groups, int32_t groupCount, const Cell *cells, const PageStats *stats);
// One group of the acceptance: wide enough, all Latin, of a word's height (accept.cpp).
bool CountsAsWord(const Group &group, const Cell *cells, int32_t widthLimit, float lowHeight, float highHeight);

}  // namespace engblock

#endif  // ENGBLOCK_STAGES_H
