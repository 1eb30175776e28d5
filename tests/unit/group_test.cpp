// Initial grouping: joins by gap against the threshold, Single cells alone,
// one-pixel margins, lines kept apart below a threshold of 100, and the gap
// array's allocation failure.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/stages.h"
#include "platform/platform_testing.h"
#include "support/fixtures.h"
#include "support/group_fixtures.h"

using namespace engblock;

namespace {

struct GroupCase {
    const char *name;
    int32_t joinThreshold;
    std::vector<Cell> cells;
    std::vector<Box> groups;  // the counted groups
    bool pending;             // a group left open after the last cell
    Box open;                 // its record, just past the counted ones
};

// Failures name the case, not its bytes.
void PrintTo(const GroupCase &c, std::ostream *out) { *out << c.name; }

class GroupCellsTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupCellsTest, WritesTheGroupsOfTheTable) {
    const GroupCase &c = GetParam();
    const int32_t cellCount = static_cast<int32_t>(c.cells.size());
    GroupTable table(cellCount);
    const long live = PlatformLiveBlocks();
    const long allocations = PlatformAllocationCount();
    int32_t groupCount = -7;

    ASSERT_EQ(GroupCells(c.cells.data(), cellCount, c.joinThreshold, table.data(), &groupCount), 1);

    ASSERT_EQ(groupCount, static_cast<int32_t>(c.groups.size()));
    EXPECT_EQ(BoxesOf(table.data(), groupCount), c.groups);
    int32_t written = groupCount;
    if (c.pending) {
        EXPECT_EQ(BoxOf(table[groupCount]), c.open);
        written += 1;
    }
    EXPECT_TRUE(table.UntouchedFrom(written));
    // One gap array per call, even for an empty table, and it is given back.
    EXPECT_EQ(PlatformAllocationCount() - allocations, 1);
    EXPECT_EQ(PlatformLiveBlocks(), live);
}

const GroupCase kGroupCases[] = {
    {"NoCells", 1, {}, {}, false, {}},
    {"OneCellWidenedByOnePixel", 1, {MakeCell(10, 5, 8, 20, 0, Full)}, {{0, 1, 9, 4, 19, 26}}, false, {}},
    {"CellAtTheCornerGivesMinusOne", 1, {MakeCell(0, 0, 5, 5, 0, Latin)}, {{0, 1, -1, -1, 6, 6}}, false, {}},
    {"GapEqualToThresholdJoins",
     3,
     {MakeCell(10, 5, 8, 20, 0, Full), MakeCell(21, 3, 6, 10, 0, Latin)},
     {{0, 2, 9, 2, 28, 26}},
     false,
     {}},
    {"GapOneAboveThresholdSplits",
     3,
     {MakeCell(10, 5, 8, 20, 0, Full), MakeCell(22, 3, 6, 10, 0, Latin)},
     {{0, 1, 9, 4, 19, 26}, {1, 1, 21, 2, 29, 14}},
     false,
     {}},
    {"GapOf200Separates",
     1,
     {MakeCell(10, 5, 8, 20, 0, Full), MakeCell(218, 5, 8, 20, 0, Full)},
     {{0, 1, 9, 4, 19, 26}, {1, 1, 217, 4, 227, 26}},
     false,
     {}},
    // The gap is not capped at the line-end value: 200 > 150 still splits.
    {"GapOf200SeparatesAboveTheLineEndGap",
     150,
     {MakeCell(10, 5, 8, 20, 0, Full), MakeCell(218, 5, 8, 20, 0, Full)},
     {{0, 1, 9, 4, 19, 26}},
     true,
     {1, 1, 217, 5, 227, 25}},
    {"SingleBetweenJoinableCellsStandsAlone",
     5,
     {MakeCell(10, 5, 8, 20, 0, Full), MakeCell(20, 0, 3, 4, 0, Single), MakeCell(25, 6, 8, 18, 0, Latin)},
     {{0, 1, 9, 4, 19, 26}, {1, 1, 19, -1, 24, 5}, {2, 1, 24, 5, 34, 25}},
     false,
     {}},
    {"LineChangeNeverJoinsBelow100",
     99,
     {MakeCell(10, 5, 8, 20, 0, Full), MakeCell(18, 40, 8, 20, 1, Full)},
     {{0, 1, 9, 4, 19, 26}, {1, 1, 17, 39, 27, 61}},
     false,
     {}},
    // From 100 on a group runs into the next line (its right edge is the last
    // cell's, not the widest), and the group open at the end is not counted.
    {"ThresholdOf100RunsAcrossLines",
     100,
     {MakeCell(50, 5, 8, 20, 0, Full), MakeCell(10, 40, 8, 20, 1, Latin), MakeCell(20, 40, 3, 5, 1, Single),
      MakeCell(30, 40, 8, 20, 1, Unsure)},
     {{0, 2, 49, 4, 19, 61}, {2, 1, 19, 39, 24, 46}},
     true,
     {3, 1, 29, 40, 39, 60}},
};

INSTANTIATE_TEST_SUITE_P(Cases, GroupCellsTest, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase> &info) { return info.param.name; });

// Without its gap array the stage writes nothing at all and leaks nothing.
TEST(GroupCellsFailure, GapArrayRefusedLeavesEverythingUntouched) {
    for (int32_t cellCount : {0, 3}) {
        SCOPED_TRACE(cellCount);
        std::vector<Cell> cells;
        for (int32_t i = 0; i < cellCount; ++i) cells.push_back(MakeCell(10 * i, 0, 8, 20, 0, Full));
        GroupTable table(cellCount);
        const long live = PlatformLiveBlocks();
        int32_t groupCount = 77;

        PlatformFailAllocation(1);
        EXPECT_EQ(GroupCells(cells.data(), cellCount, 5, table.data(), &groupCount), 0);
        PlatformFailAllocation(0);

        EXPECT_EQ(groupCount, 77);
        EXPECT_TRUE(table.UntouchedFrom(0));
        EXPECT_EQ(PlatformLiveBlocks(), live);
    }
}

}  // namespace
