// Grouping invariants over many random cell tables (fixed seeds): after the
// initial grouping and after the regrouping the groups are consecutive runs of
// cells from cell 0, and their boxes agree with their cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/stages.h"
#include "platform/platform_testing.h"
#include "support/fixtures.h"
#include "support/group_fixtures.h"

using namespace engblock;

namespace {

struct RandomPage {
    std::vector<Cell> cells;
    PageStats stats;
    int32_t joinThreshold;
};

int Uniform(std::mt19937 &rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
float UniformReal(std::mt19937 &rng, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng);
}

// Lines of cells set left to right as column runs are (a blank column or more
// between neighbours, sometimes none), with the odd wide gap; a new line starts
// anywhere, often right of where the last one ended.
RandomPage MakeRandomPage(std::mt19937 &rng) {
    RandomPage page;
    const int cellCount = Uniform(rng, 0, 60);
    int lineIndex = 0;
    int lineTop = Uniform(rng, 0, 100);
    int next = Uniform(rng, 0, 50);
    for (int i = 0; i < cellCount; ++i) {
        if (i > 0 && Uniform(rng, 0, 99) < 15) {
            lineIndex = (lineIndex + Uniform(rng, 1, 2)) & 255;
            lineTop += Uniform(rng, 20, 60);
            next = Uniform(rng, 0, 300);
        }
        const int roll = Uniform(rng, 0, 99);
        const int gap = roll < 70 ? Uniform(rng, 0, 10) : roll < 90 ? Uniform(rng, 11, 40) : Uniform(rng, 100, 250);
        const int left = next;
        const int width = Uniform(rng, 0, 3) == 0 ? Uniform(rng, 1, 8) : Uniform(rng, 1, 40);
        const int height = Uniform(rng, 1, 40);
        const int kindRoll = Uniform(rng, 0, 99);
        const uint8_t kind = kindRoll < 30 ? Full : kindRoll < 65 ? Latin : kindRoll < 90 ? Unsure : Single;
        page.cells.push_back(MakeCell(left, lineTop + Uniform(rng, 0, 10), width, height, lineIndex, kind));
        next = left + width + gap;
    }
    const float meanWidth = Uniform(rng, 0, 4) == 0 ? static_cast<float>(Uniform(rng, 1, 40)) : UniformReal(rng, 1.0f, 40.0f);
    page.stats = MakeStats(meanWidth, UniformReal(rng, 1.0f, 40.0f), UniformReal(rng, 0.5f, 12.0f),
                           UniformReal(rng, 0.5f, 25.0f), UniformReal(rng, 0.5f, 12.0f));
    page.joinThreshold = Uniform(rng, 0, 4) == 0 ? Uniform(rng, 100, 300) : Uniform(rng, -1, 15);
    return page;
}

int32_t Right(const Cell &c) { return c.left + c.width; }
int32_t Bottom(const Cell &c) { return c.top + c.height; }

// The initial groups: consecutive runs from cell 0; two neighbours share a group
// exactly when neither is Single and the gap after the first is at most T (a
// line change counting 100); each box is its cells' union widened by one, the
// group left open at the end (T of 100 or more) without its top and bottom margins.
::testing::AssertionResult InitialGroupsAgree(const RandomPage &page, const Group *groups, int32_t groupCount) {
    const std::vector<Cell> &cells = page.cells;
    const int32_t n = static_cast<int32_t>(cells.size());
    int32_t next = 0;
    for (int32_t g = 0; g <= groupCount && next < n; ++g) {
        const Group &group = groups[g];
        const bool counted = g < groupCount;
        if (group.first != next || group.count < 1 || group.first + group.count > n)
            return ::testing::AssertionFailure() << "group " << g << " is not the next run of cells";
        if (!counted && group.first + group.count != n)
            return ::testing::AssertionFailure() << "the open group does not reach the last cell";
        int32_t top = INT32_MAX, bottom = INT32_MIN;
        for (int32_t c = group.first; c < group.first + group.count; ++c) {
            top = std::min(top, static_cast<int32_t>(cells[c].top));
            bottom = std::max(bottom, Bottom(cells[c]));
            if (c + 1 == n) continue;
            const int32_t gap = cells[c + 1].lineIndex != cells[c].lineIndex ? 100 : cells[c + 1].left - Right(cells[c]);
            const bool join = cells[c].kind != Single && cells[c + 1].kind != Single && gap <= page.joinThreshold;
            const bool together = c + 1 < group.first + group.count;
            if (join != together) return ::testing::AssertionFailure() << "cells " << c << " and " << c + 1 << " joined wrongly";
        }
        const int32_t margin = counted ? 1 : 0;
        const Cell &last = cells[group.first + group.count - 1];
        if (group.left != cells[group.first].left - 1 || group.right != Right(last) + 1 || group.top != top - margin ||
            group.bottom != bottom + margin)
            return ::testing::AssertionFailure() << "box of group " << g << " does not fit its cells";
        next = group.first + group.count;
    }
    if (next != n) return ::testing::AssertionFailure() << "cells from " << next << " belong to no group";
    if (page.joinThreshold < 100 && (groupCount == 0) != (n == 0))
        return ::testing::AssertionFailure() << "below 100 every group is counted";
    return ::testing::AssertionSuccess();
}

// The regrouped groups: consecutive runs from cell 0 covering every cell once;
// each box runs from its first cell's left to its last cell's right and
// encloses all its cells; a multi-cell group wider than 1.5 mean widths is all Latin.
::testing::AssertionResult RegroupsAgree(const std::vector<Cell> &cells, const PageStats &stats, const Group *groups,
                                         int32_t groupCount) {
    const int32_t n = static_cast<int32_t>(cells.size());
    const float wide = static_cast<float>(static_cast<double>(stats.meanWidth) * 1.5);
    int32_t next = 0;
    for (int32_t g = 0; g < groupCount; ++g) {
        const Group &group = groups[g];
        if (group.first != next || group.count < 1 || group.first + group.count > n)
            return ::testing::AssertionFailure() << "group " << g << " is not the next run of cells";
        if (group.left != cells[group.first].left || group.right != Right(cells[group.first + group.count - 1]))
            return ::testing::AssertionFailure() << "group " << g << " does not span its first and last cells";
        const bool latinWord = group.count > 1 && group.right - group.left > wide;
        for (int32_t c = group.first; c < group.first + group.count; ++c) {
            const Cell &cell = cells[c];
            if (cell.left < group.left || Right(cell) > group.right || cell.top < group.top || Bottom(cell) > group.bottom)
                return ::testing::AssertionFailure() << "group " << g << " does not enclose cell " << c;
            if (cell.kind < Full || cell.kind > Single) return ::testing::AssertionFailure() << "cell " << c << " lost its kind";
            if (latinWord && cell.kind != Latin)
                return ::testing::AssertionFailure() << "wide group " << g << " keeps a cell that is not Latin";
        }
        next = group.first + group.count;
    }
    if (next != n) return ::testing::AssertionFailure() << "cells from " << next << " belong to no group";
    return ::testing::AssertionSuccess();
}

TEST(GroupingProperty, RandomTablesKeepGroupsConsecutiveAndBoxesTrue) {
    const long live = PlatformLiveBlocks();
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 rng(seed);
        for (int table = 0; table < 1000; ++table) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << " table " << table);
            RandomPage page = MakeRandomPage(rng);
            const int32_t n = static_cast<int32_t>(page.cells.size());

            GroupTable groups(n);
            int32_t groupCount = -1;
            ASSERT_EQ(GroupCells(page.cells.data(), n, page.joinThreshold, groups.data(), &groupCount), 1);
            ASSERT_TRUE(InitialGroupsAgree(page, groups.data(), groupCount));

            // The regrouping ignores what the initial grouping left in the table.
            std::vector<Cell> fresh = page.cells;
            GroupTable clean(n);
            int32_t cleanCount = -1;
            ASSERT_EQ(RegroupCells(clean.data(), &cleanCount, fresh.data(), n, &page.stats), 1);
            ASSERT_EQ(RegroupCells(groups.data(), &groupCount, page.cells.data(), n, &page.stats), 1);
            ASSERT_EQ(groupCount, cleanCount);
            ASSERT_EQ(BoxesOf(groups.data(), groupCount), BoxesOf(clean.data(), cleanCount));
            ASSERT_EQ(KindsOf(page.cells), KindsOf(fresh));
            ASSERT_TRUE(RegroupsAgree(page.cells, page.stats, groups.data(), groupCount));
        }
    }
    EXPECT_EQ(PlatformLiveBlocks(), live);
}

}  // namespace
