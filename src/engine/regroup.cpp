/*
 * regroup.cpp - the page's final groups, built from the cells and their kinds.
 *
 *     RegroupCells       rebuilds the group table by a walk over the cells
 *                        (with the refined mode's letter-gap cap when tuned)
 *       RepairFragment   two narrow halves of one ideograph back together
 *     LetterGapCap       that cap (letter-gap)
 *
 * Runs after the recognizer pass has corrected the kinds and before the
 * acceptance test. A small state machine, whose state is the kind of the cell
 * that shaped the current group, puts broken ideographs back together (labelled
 * Full) and joins Latin glyphs into words (doubtful glyphs that join become
 * Latin); a last pass labels Latin every cell of a multi-cell group wider than
 * 1.5 mean widths. Boxes are exact, with exclusive right and bottom.
 */
#include <stdint.h>

#include "engine/numeric.h"
#include "engine/refine.h"
#include "engine/refinements.h"
#include "engine/stages.h"

namespace engblock {

namespace {

// The walk's state between cells.
struct Walk {
    Group *groups;
    Cell *cells;
    int32_t i;      // index of the current group
    uint8_t state;  // kind of the cell that shaped the current group
};

// The gaps the exact cap gives and the tuning's cap gives, for cell j.
struct CappedGaps {
    int32_t exact;
    int32_t tuned;
};

void OpenGroup(Walk *walk, int32_t j) {
    const Cell &cell = walk->cells[j];
    walk->i += 1;
    Group &group = walk->groups[walk->i];
    group.first = j;
    group.count = 1;
    group.left = cell.left;
    group.right = CellRight(cell);
    group.top = cell.top;
    group.bottom = CellBottom(cell);
    walk->state = cell.kind;
}

// The right edge is replaced, not maximised: within a line cells come left to right.
void AppendCell(Group *group, const Cell &cell) {
    group->count += 1;
    group->right = CellRight(cell);
    if (static_cast<int32_t>(cell.top) < group->top) group->top = cell.top;
    if (CellBottom(cell) > group->bottom) group->bottom = CellBottom(cell);
}

// The blank columns before cell j, with any gap wider than 7 (the exact
// cap) counted as 30: within a word letters stand at most 7 columns apart.
// The tuning's cap may be wider (letter-gap).
CappedGaps CappedGap(const Cell *cells, int32_t j, int32_t cap) {
    const int32_t gap = GapBetween(cells[j - 1], cells[j]);
    return CappedGaps{gap <= kExactLetterGapCap ? gap : 30, gap <= cap ? gap : 30};
}

// Cell j joined the current group only because the tuning's cap is wider:
// the cell and the group are marked in the trail.
void MarkWiderCap(const Walk &walk, const RegroupTuning &tuning, int32_t j) {
    MarkChange(tuning.cellChanges, j, kRefineLetterGap);
    MarkChange(tuning.groupChanges, walk.i, kRefineLetterGap);
}

/*
 * RepairFragment: the current group, the single cell j - 1, and the cell j - 2
 * before it may be two halves of one glyph set close together.
 * Notes
 *   1. Only a one-cell current group is repaired (its first cell is j - 1): for
 *      a longer group the cell ranges and boxes would no longer agree, so cell j
 *      simply opens the next group.
 *   2. Cell j - 2 need not share a line with cell j - 1; the gap between them
 *      must be positive, so cell j - 2 lies left of cell j - 1 and the joined
 *      box, from its left edge to the current right edge, holds both.
 *   3. When the previous group holds one cell, cell j - 1 joins it and the
 *      current record is dropped, to be reused by the group cell j opens.
 *      Otherwise cell j - 2, the previous group's last cell, moves over.
 */
void RepairFragment(Walk *walk, int32_t j, float upper, const PageStats *stats) {
    Group *groups = walk->groups;
    const Cell *cells = walk->cells;
    const int32_t i = walk->i;
    Group &current = groups[i];
    if (current.first != j - 1 || current.count != 1) return;
    if (i <= 0) return;  // also gives j >= 2: groups are consecutive runs from cell 0

    const int32_t gapBefore = GapBetween(cells[j - 2], cells[j - 1]);
    const int32_t pairWidth = current.right - static_cast<int32_t>(cells[current.first - 1].left);
    // Strict bounds: a gap equal to a mean gap, or a pair as wide as the upper
    // bound, is not a split glyph.
    if (!(gapBefore > 0)) return;
    if (!(static_cast<double>(gapBefore) < static_cast<double>(stats->gapMixed))) return;
    if (!(static_cast<double>(gapBefore) < static_cast<double>(stats->gapFull))) return;
    if (!(static_cast<double>(pairWidth) < static_cast<double>(upper))) return;

    Group &previous = groups[i - 1];
    if (previous.count == 1) {
        AppendCell(&previous, cells[j - 1]);
        walk->i = i - 1;
        return;
    }
    const Cell &moved = cells[j - 2];
    previous.count -= 1;
    previous.right = CellRight(cells[j - 3]);
    current.first -= 1;
    current.count += 1;
    current.left = moved.left;
    if (static_cast<int32_t>(moved.top) < current.top) current.top = moved.top;
    if (CellBottom(moved) > current.bottom) current.bottom = CellBottom(moved);
}

}  // namespace

/*
 * RegroupCells: rebuilds the group table from record 0 and sets *groupCount.
 * Returns 1 on success; the table's room of 2 x cellCount + 100 records always
 * suffices, since every group begins at a distinct cell.
 * Notes
 *   1. upper and lower are meanWidth x 1.15 and x 0.85 with single-precision
 *      constants and the products rounded to single precision: with a mean
 *      width of 20 they are exactly 23 and 17. The other factors are double.
 *   2. Every comparison is strict: a Full group exactly as wide as upper takes
 *      no more cells, one exactly as wide as lower is not narrow.
 *   3. Step 1 (state Full, narrow current group) first tries the cell before
 *      the group as its missing left part, merging into a one-cell previous
 *      group; failing that test, cell j as its missing right part.
 *   4. A change of line always opens a group in step 2; step 1 uses twice the
 *      mean width in place of a width measured across lines.
 *   5. A state other than the four kinds (a cell never labelled) takes no
 *      further cell.
 *   6. The incoming *groupCount and table contents are not read: the table is
 *      rebuilt from the cells alone.
 */
/*
 * LetterGapCap: the regrouping's letter-gap cap for the page.
 * Notes
 *   1. Exact: 7 columns. letter-gap: at least 7, and kLetterGapShare of the
 *      mean glyph height (truncated), so that the gaps between the letters
 *      of large type count as themselves: at 300 dpi with 48 to 59 px
 *      ideographs they are 8 to 14 columns.
 */
int32_t LetterGapCap(const PageStats *stats, uint32_t refinements) {
    if ((refinements & kRefineLetterGap) == 0) return kExactLetterGapCap;
    const int32_t scaled = TruncateToInt32(kLetterGapShare * static_cast<double>(stats->meanHeight));
    return scaled > kExactLetterGapCap ? scaled : kExactLetterGapCap;
}

/*
 * RegroupCells: the regrouping, with the letter-gap cap of the tuning.
 * Notes
 *   1. The default tuning (a cap of 7, no trail) is the exact regrouping.
 *   2. A cell that joins only because its gap is within the tuning's cap
 *      but over the exact one is marked in the trail, with its group.
 */
int32_t RegroupCells(Group *groups, int32_t *groupCount, Cell *cells, int32_t cellCount, const PageStats *stats,
                     const RegroupTuning &tuning) {
    if (cellCount <= 0) {
        *groupCount = 0;
        return 1;
    }

    const double meanWidth = stats->meanWidth;
    const float upper = static_cast<float>(meanWidth * static_cast<double>(1.15f));
    const float lower = static_cast<float>(meanWidth * static_cast<double>(0.85f));
    const int32_t twoMeanWidths = TruncateToInt32(2.0 * meanWidth);
    const double latinJoin = 1.5 * static_cast<double>(stats->gapMixed);
    const double unsureJoin = 0.8 * static_cast<double>(stats->gapLatin) + 0.2 * static_cast<double>(stats->gapMixed);
    const double unsureSplit = 1.3 * static_cast<double>(stats->gapMixed);

    Walk walk = {groups, cells, -1, 0};
    OpenGroup(&walk, 0);

    for (int32_t j = 1; j < cellCount; ++j) {
        Cell &cell = cells[j];
        const bool sameLine = cell.lineIndex == cells[j - 1].lineIndex;

        // Step 1: a narrow piece of an ideograph.
        if (walk.state == Full && static_cast<double>(GroupWidth(groups[walk.i])) < static_cast<double>(lower)) {
            Group &current = groups[walk.i];
            const int32_t firstCell = current.first;
            const int32_t before = firstCell - 1;  // the cell before the group
            const int32_t withLeft = (before >= 0 && cells[before].lineIndex == cells[firstCell].lineIndex)
                                         ? current.right - static_cast<int32_t>(cells[before].left)
                                         : twoMeanWidths;
            if (walk.i > 0 && static_cast<double>(withLeft) < static_cast<double>(upper) &&
                0.8 * GroupHeight(current) < static_cast<double>(cells[before].height)) {
                Group &previous = groups[walk.i - 1];
                if (static_cast<double>(GroupWidth(previous)) < static_cast<double>(lower) && previous.count == 1) {
                    const Cell &piece = cells[before];
                    previous.count = current.count + 1;
                    previous.left = piece.left;
                    previous.right = current.right;
                    previous.top = current.top < static_cast<int32_t>(piece.top) ? current.top : piece.top;
                    previous.bottom = current.bottom > CellBottom(piece) ? current.bottom : CellBottom(piece);
                    cells[before].kind = Full;
                    walk.i -= 1;
                }
            } else {
                const int32_t withCell = sameLine ? CellRight(cell) - current.left : twoMeanWidths;
                if (static_cast<double>(withCell) < static_cast<double>(upper) &&
                    static_cast<double>(cell.width) < static_cast<double>(lower) &&
                    0.8 * GroupHeight(current) < static_cast<double>(cell.height)) {
                    AppendCell(&current, cell);
                    cell.kind = Full;
                    continue;
                }
            }
        }

        // Step 2: by line and state.
        Group &current = groups[walk.i];
        const int32_t withCell = CellRight(cell) - current.left;
        if (!sameLine) {
            OpenGroup(&walk, j);
            continue;
        }
        switch (walk.state) {
        case Latin: {
            const CappedGaps gap = CappedGap(cells, j, tuning.letterGapCap);
            auto joins = [&](int32_t g) {
                return (cell.kind == Latin && g < latinJoin) || (cell.kind == Unsure && g < unsureJoin);
            };
            if (joins(gap.tuned)) {
                if (!joins(gap.exact)) MarkWiderCap(walk, tuning, j);
                AppendCell(&current, cell);
                cell.kind = Latin;
            } else {
                OpenGroup(&walk, j);
            }
            break;
        }
        case Full:
            if (cell.kind == Latin) {
                OpenGroup(&walk, j);
            } else if (static_cast<double>(withCell) < static_cast<double>(upper)) {
                AppendCell(&current, cell);
            } else {
                if (static_cast<double>(GroupWidth(current)) < static_cast<double>(lower))
                    RepairFragment(&walk, j, upper, stats);
                OpenGroup(&walk, j);
            }
            break;
        case Unsure: {
            const CappedGaps gap = CappedGap(cells, j, tuning.letterGapCap);
            if (gap.tuned >= unsureSplit) {
                OpenGroup(&walk, j);
                break;
            }
            const bool widerCap = gap.exact >= unsureSplit;
            if (cell.kind == Latin) {
                if (widerCap) MarkWiderCap(walk, tuning, j);
                AppendCell(&current, cell);
                walk.state = Latin;
            } else if (cell.kind == Unsure) {
                if (widerCap) MarkWiderCap(walk, tuning, j);
                AppendCell(&current, cell);
            } else if (cell.kind == Full && static_cast<double>(withCell) < static_cast<double>(upper)) {
                if (widerCap) MarkWiderCap(walk, tuning, j);
                AppendCell(&current, cell);
                walk.state = Full;
            } else {
                OpenGroup(&walk, j);
            }
            break;
        }
        default:  // Single, or a kind never given
            OpenGroup(&walk, j);
            break;
        }
    }

    // Final pass: a multi-cell group wider than 1.5 mean widths is a Latin word.
    const float wide = static_cast<float>(meanWidth * 1.5);
    for (int32_t g = 0; g <= walk.i; ++g) {
        const Group &group = groups[g];
        if (!(static_cast<double>(GroupWidth(group)) > static_cast<double>(wide)) || group.count <= 1) continue;
        for (int32_t c = group.first; c < group.first + group.count; ++c) cells[c].kind = Latin;
    }

    const int32_t built = walk.i + 1;
    if (static_cast<int64_t>(built) > GroupTableRoom(cellCount)) return 0;
    *groupCount = built;
    return 1;
}

}  // namespace engblock
