/*
 * accept.cpp - whether the page holds Latin text worth returning at all.
 *
 *     AcceptBlocks    counts the word-like Latin groups of the regrouped table
 *
 * Runs after regrouping and before the driver's output selection. A group
 * counts when it is wider than 1.5 mean glyph widths, holds only Latin cells and
 * is between 0.6 and 0.9 mean glyph heights tall; the page needs three such
 * groups. Reads the groups and the kinds regrouping left; changes nothing.
 */
#include <stdint.h>

#include "engine/numeric.h"
#include "engine/stages.h"

namespace engblock {

/*
 * CountsAsWord: the group is wider than widthLimit, all Latin, and taller
 * than lowHeight and lower than highHeight.
 * Notes
 *   1. Widths and heights are taken in 64 bits: the boxes are read as given.
 *   2. The kinds are scanned only for a group wide enough; a width equal to
 *      the limit, or a height equal to either bound, does not count.
 */
bool CountsAsWord(const Group &group, const Cell *cells, int32_t widthLimit, float lowHeight, float highHeight) {
    const int64_t width = static_cast<int64_t>(group.right) - group.left;
    if (width <= widthLimit) return false;
    if (!AllLatin(group, cells)) return false;
    const double height = static_cast<double>(static_cast<int64_t>(group.bottom) - group.top);
    return height > static_cast<double>(lowHeight) && height < static_cast<double>(highHeight);
}

/*
 * AcceptBlocks: 1 when at least three groups look like Latin words, else 0.
 * Notes
 *   1. widthLimit is meanWidth x 1.5 in double, truncated to an integer; a
 *      group exactly widthLimit wide does not count.
 *   2. lowHeight and highHeight use the single-precision constants 0.6 and 0.9,
 *      the products rounded to single precision; a height equal to either bound
 *      does not count, so a mean height of 0 rejects every page.
 *   3. Each group is judged by CountsAsWord (the refined acceptance uses the
 *      same test with its own bounds). The test changes nothing, so the walk
 *      stops at the third word: the answer is the same.
 */
int32_t AcceptBlocks(const Group *groups, int32_t groupCount, const Cell *cells, const PageStats *stats) {
    if (groupCount <= 0) return 0;

    const int32_t widthLimit = TruncateToInt32(static_cast<double>(stats->meanWidth) * 1.5);
    const float lowHeight = static_cast<float>(static_cast<double>(stats->meanHeight) * static_cast<double>(0.6f));
    const float highHeight = static_cast<float>(static_cast<double>(stats->meanHeight) * static_cast<double>(0.9f));

    int32_t words = 0;
    for (int32_t g = 0; g < groupCount && words < 3; ++g)
        if (CountsAsWord(groups[g], cells, widthLimit, lowHeight, highHeight)) words += 1;
    return words >= 3 ? 1 : 0;
}

}  // namespace engblock
