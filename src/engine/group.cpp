/*
 * group.cpp - the initial grouping of the page's cells by their gaps.
 *
 *     GroupCells    joins neighbouring cells of one line into groups
 *
 * Runs after labelling and before the recognizer pass, which is the only reader
 * of these groups. Two cells that follow each other in the table share a group
 * exactly when neither is Single and the blank columns between them are at most
 * the join threshold. The group table is written from record 0; every box is the
 * union of its cells widened by one pixel on each side. Regrouping later
 * rebuilds the table from the cells.
 */
#include <stdint.h>

#include "engine/stages.h"
#include "platform/platform.h"

namespace engblock {

namespace {

// The gap after the last cell of a line (or of the page): larger than any
// threshold the page's mean gaps give, so lines do not run together.
constexpr int32_t kLineEndGap = 100;


// Closing applies the top and bottom margins; left and right got theirs when
// they were written.
inline void CloseGroup(Group *group, int32_t *closed, bool *open) {
    group->top -= 1;
    group->bottom += 1;
    *closed += 1;
    *open = false;
}

}  // namespace

/*
 * GroupCells: one group per run of joined cells, Single cells alone.
 * Returns 1 with *groupCount set, or 0 (nothing written) when the gap array
 * cannot be had.
 * Notes
 *   1. gap(i) is the count of blank columns between cell i and cell i + 1, or
 *      100 after the last cell of a line. A gap equal to the threshold joins.
 *   2. The group being built is always record n (the groups closed so far). Its
 *      right edge is replaced by each appended cell's, not maximised: within a
 *      line cells come left to right.
 *   3. With a threshold of 100 or more a group runs on into the next line, and
 *      the one still open after the last cell is not counted: its record keeps
 *      the values written so far (no top or bottom margin) and lies beyond
 *      *groupCount.
 *   4. Cell coordinates are 16-bit, so every sum and gap fits in 32 bits; no
 *      box is clamped at the page edge (a cell at column 0 gives left -1).
 */
int32_t GroupCells(const Cell *cells, int32_t cellCount, int32_t joinThreshold, Group *groups,
                   int32_t *groupCount) {
    const int32_t count = cellCount > 0 ? cellCount : 0;
    if (static_cast<uint64_t>(count) > SIZE_MAX / sizeof(int32_t)) return 0;
    // Even an empty table takes its (empty) gap array, so a failing allocator
    // fails every page alike.
    int32_t *gaps = static_cast<int32_t *>(GlobalAlloc(GMEM_FIXED, sizeof(int32_t) * static_cast<SIZE_T>(count)));
    if (gaps == nullptr) return 0;

    for (int32_t i = 0; i < count; ++i) {
        if (i + 1 == count || cells[i + 1].lineIndex != cells[i].lineIndex)
            gaps[i] = kLineEndGap;
        else
            gaps[i] = static_cast<int32_t>(cells[i + 1].left) - CellRight(cells[i]);
    }

    int32_t closed = 0;
    bool open = false;
    for (int32_t j = 0; j < count; ++j) {
        const Cell &cell = cells[j];
        Group *group = &groups[closed];
        if (cell.kind == Single) {
            if (open) {
                CloseGroup(group, &closed, &open);
                group = &groups[closed];
            }
            group->first = j;
            group->count = 1;
            group->left = static_cast<int32_t>(cell.left) - 1;
            group->top = static_cast<int32_t>(cell.top) - 1;
            group->right = CellRight(cell) + 1;
            group->bottom = CellBottom(cell) + 1;
            closed += 1;
            continue;
        }
        if (!open) {
            group->first = j;
            group->count = 1;
            group->left = static_cast<int32_t>(cell.left) - 1;
            group->right = CellRight(cell) + 1;
            group->top = cell.top;
            group->bottom = CellBottom(cell);
        } else {
            group->count += 1;
            group->right = CellRight(cell) + 1;
            if (static_cast<int32_t>(cell.top) < group->top) group->top = cell.top;
            if (CellBottom(cell) > group->bottom) group->bottom = CellBottom(cell);
        }
        if (gaps[j] <= joinThreshold)
            open = true;
        else
            CloseGroup(group, &closed, &open);
    }

    GlobalFree(gaps);
    // Every group begins at a distinct cell, so the count stays within the
    // table's room; the check only states the bound.
    if (static_cast<int64_t>(closed) > 2 * static_cast<int64_t>(count)) return 0;
    *groupCount = closed;
    return 1;
}

}  // namespace engblock
