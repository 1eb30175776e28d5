// Regrouping by labels: the Latin, Full and Unsure states, the narrow-piece and
// fragment repairs, the final Latin relabelling and the exact boxes. Mean width
// 20 throughout: upper bound exactly 23, lower bound exactly 17.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/stages.h"
#include "support/fixtures.h"
#include "support/group_fixtures.h"

using namespace engblock;

namespace {

constexpr uint8_t F = Full, L = Latin, U = Unsure, S = Single;

// gapLatin 3, gapMixed 5, gapFull 4: a Latin neighbour joins below 7.5
// columns, an Unsure one below 3.4, an Unsure group splits from 6.5 on.
PageStats Stats(float gapMixed = 5.0f, float gapFull = 4.0f) { return MakeStats(20.0f, 20.0f, 3.0f, gapMixed, gapFull); }

struct RegroupCase {
    const char *name;
    PageStats stats;
    std::vector<Cell> cells;
    std::vector<Box> groups;
    std::vector<uint8_t> kinds;  // after the call
};

// Failures name the case, not its bytes.
void PrintTo(const RegroupCase &c, std::ostream *out) { *out << c.name; }

class RegroupCellsTest : public ::testing::TestWithParam<RegroupCase> {};

TEST_P(RegroupCellsTest, BuildsTheGroupsAndKinds) {
    const RegroupCase &c = GetParam();
    std::vector<Cell> cells = c.cells;
    const int32_t cellCount = static_cast<int32_t>(cells.size());
    GroupTable table(cellCount);
    int32_t groupCount = 55;  // ignored on the way in

    ASSERT_EQ(RegroupCells(table.data(), &groupCount, cells.data(), cellCount, &c.stats), 1);

    ASSERT_EQ(groupCount, static_cast<int32_t>(c.groups.size()));
    EXPECT_EQ(BoxesOf(table.data(), groupCount), c.groups);
    EXPECT_EQ(KindsOf(cells), c.kinds);
    if (cellCount == 0) {
        EXPECT_TRUE(table.UntouchedFrom(0));
    }
}

const RegroupCase kRegroupCases[] = {
    {"NoCells", Stats(), {}, {}, {}},
    {"OneCellHasItsExactBox", Stats(), {MakeCell(10, 5, 8, 20, 0, L)}, {{0, 1, 10, 5, 18, 25}}, {L}},
    {"LineChangeOpensAGroupAndTheLastGroupCounts",
     Stats(),
     {MakeCell(0, 0, 6, 12, 0, L), MakeCell(8, 0, 6, 12, 1, L), MakeCell(16, 0, 6, 12, 2, L)},
     {{0, 1, 0, 0, 6, 12}, {1, 1, 8, 0, 14, 12}, {2, 1, 16, 0, 22, 12}},
     {L, L, L}},

    // State Latin.
    {"LatinSevenColumnsAwayJoins",
     Stats(),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(15, 0, 8, 12, 0, L)},
     {{0, 2, 0, 0, 23, 12}},
     {L, L}},
    {"LatinEightColumnsAwayCountsAsThirty",
     Stats(),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(16, 0, 8, 12, 0, L)},
     {{0, 1, 0, 0, 8, 12}, {1, 1, 16, 0, 24, 12}},
     {L, L}},
    {"ThirtyIsNotBelowOneAndAHalfTimesGapMixed20",
     Stats(20.0f),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(16, 0, 8, 12, 0, L)},
     {{0, 1, 0, 0, 8, 12}, {1, 1, 16, 0, 24, 12}},
     {L, L}},
    {"AnyGapJoinsWhenGapMixedIsAbove20",
     Stats(20.5f),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(58, 0, 8, 12, 0, L)},
     {{0, 2, 0, 0, 66, 12}},
     {L, L}},
    // An Unsure neighbour joins a Latin group below 0.8 gapLatin + 0.2 gapMixed,
    // here exactly 0.8 x 2.5 + 0.2 x 10 = 4.
    {"UnsureJoiningALatinGroupBecomesLatin",
     MakeStats(20.0f, 20.0f, 2.5f, 10.0f, 4.0f),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(11, 1, 6, 12, 0, U)},
     {{0, 2, 0, 0, 17, 13}},
     {L, L}},
    {"UnsureAtTheUnsureJoinGapOpensAGroup",
     MakeStats(20.0f, 20.0f, 2.5f, 10.0f, 4.0f),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(12, 0, 6, 12, 0, U)},
     {{0, 1, 0, 0, 8, 12}, {1, 1, 12, 0, 18, 12}},
     {L, U}},
    {"FullAfterLatinOpensAGroup",
     Stats(),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(9, 0, 8, 20, 0, F)},
     {{0, 1, 0, 0, 8, 12}, {1, 1, 9, 0, 17, 20}},
     {L, F}},
    {"SingleAfterLatinOpensAGroup",
     Stats(),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(9, 0, 3, 3, 0, S)},
     {{0, 1, 0, 0, 8, 12}, {1, 1, 9, 0, 12, 3}},
     {L, S}},

    // State Full, the current group not narrow (18 >= 17).
    {"FullGroupExactly23WideIsNotMade",
     Stats(),
     {MakeCell(0, 0, 18, 20, 0, F), MakeCell(20, 0, 3, 20, 0, U)},
     {{0, 1, 0, 0, 18, 20}, {1, 1, 20, 0, 23, 20}},
     {F, U}},
    {"FullGroupTakesUnsureUnderUpperKeepingItsKind",
     Stats(),
     {MakeCell(0, 0, 18, 20, 0, F), MakeCell(20, 2, 2, 10, 0, U)},
     {{0, 2, 0, 0, 22, 20}},
     {F, U}},
    {"FullGroupTakesSingleUnderUpperKeepingItsKind",
     Stats(),
     {MakeCell(0, 0, 18, 20, 0, F), MakeCell(20, 22, 2, 2, 0, S)},
     {{0, 2, 0, 0, 22, 24}},
     {F, S}},
    {"LatinAfterFullOpensAGroup",
     Stats(),
     {MakeCell(0, 0, 18, 20, 0, F), MakeCell(20, 0, 2, 10, 0, L)},
     {{0, 1, 0, 0, 18, 20}, {1, 1, 20, 0, 22, 10}},
     {F, L}},
    // The lower bound is exactly 17 (rounded to single precision): a group 17
    // wide is not a narrow piece, so its neighbour keeps its kind.
    {"GroupExactly17WideIsNotANarrowPiece",
     Stats(),
     {MakeCell(0, 0, 17, 20, 0, F), MakeCell(18, 0, 3, 20, 0, U)},
     {{0, 2, 0, 0, 21, 20}},
     {F, U}},

    // Step 1: narrow ideograph pieces.
    {"NarrowPieceAtLineStartTakesItsRightPartAsFull",
     Stats(),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(0, 30, 10, 20, 1, F), MakeCell(12, 31, 8, 18, 1, L)},
     {{0, 1, 0, 0, 8, 12}, {1, 2, 0, 30, 20, 50}},
     {L, F, F}},
    {"RightPartNoTallerThanFourFifthsIsNotTaken",
     Stats(),
     {MakeCell(0, 0, 8, 12, 0, L), MakeCell(0, 30, 10, 20, 1, F), MakeCell(12, 31, 8, 16, 1, L)},
     {{0, 1, 0, 0, 8, 12}, {1, 1, 0, 30, 10, 50}, {2, 1, 12, 31, 20, 47}},
     {L, F, L}},
    {"NarrowPieceMergesIntoTheOneCellGroupBefore",
     Stats(),
     {MakeCell(0, 2, 8, 20, 0, L), MakeCell(10, 0, 8, 20, 0, F), MakeCell(40, 0, 8, 20, 0, U)},
     {{0, 2, 0, 0, 18, 22}, {2, 1, 40, 0, 48, 20}},
     {F, F, U}},
    // The left-part test passes, the group before holds two cells: no merge,
    // and the cell goes to step 2 (appended, kind kept), not to the right-part test.
    {"NarrowPieceDoesNotMergeIntoALongerGroup",
     Stats(),
     {MakeCell(0, 0, 6, 20, 0, L), MakeCell(8, 0, 6, 20, 0, L), MakeCell(16, 0, 8, 20, 0, F),
      MakeCell(25, 0, 3, 20, 0, U)},
     {{0, 2, 0, 0, 14, 20}, {2, 2, 16, 0, 28, 20}},
     {L, L, F, U}},

    // Step 3: fragment repair (cell before the narrow group too short for step 1).
    {"FragmentJoinsTheOneCellGroupBefore",
     Stats(),
     {MakeCell(0, 0, 6, 10, 0, L), MakeCell(8, 0, 8, 20, 0, F), MakeCell(30, 0, 10, 20, 0, U)},
     {{0, 2, 0, 0, 16, 20}, {2, 1, 30, 0, 40, 20}},
     {L, F, U}},
    {"FragmentTakesTheLastCellOfALongerGroupBefore",
     Stats(),
     {MakeCell(0, 0, 6, 10, 0, L), MakeCell(8, 0, 6, 10, 0, L), MakeCell(16, 0, 8, 20, 0, F),
      MakeCell(40, 0, 10, 20, 0, U)},
     {{0, 1, 0, 0, 6, 10}, {1, 2, 8, 0, 24, 20}, {3, 1, 40, 0, 50, 20}},
     {L, L, F, U}},
    {"FragmentGapEqualToGapFullIsNoRepair",
     Stats(5.0f, 2.0f),
     {MakeCell(0, 0, 6, 10, 0, L), MakeCell(8, 0, 8, 20, 0, F), MakeCell(30, 0, 10, 20, 0, U)},
     {{0, 1, 0, 0, 6, 10}, {1, 1, 8, 0, 16, 20}, {2, 1, 30, 0, 40, 20}},
     {L, F, U}},
    // The narrow group took a right part first, so it holds two cells: no repair.
    {"FragmentRepairSkipsAMultiCellGroup",
     Stats(),
     {MakeCell(0, 0, 6, 10, 0, L), MakeCell(8, 0, 6, 20, 0, F), MakeCell(16, 0, 4, 20, 0, U),
      MakeCell(40, 0, 10, 20, 0, U)},
     {{0, 1, 0, 0, 6, 10}, {1, 2, 8, 0, 20, 20}, {3, 1, 40, 0, 50, 20}},
     {L, F, F, U}},

    // State Unsure.
    {"UnsureGroupTakesLatinThenUnsureAsLatin",
     Stats(),
     {MakeCell(0, 0, 6, 12, 0, U), MakeCell(8, 0, 6, 12, 0, L), MakeCell(16, 0, 6, 12, 0, U)},
     {{0, 3, 0, 0, 22, 12}},
     {U, L, L}},
    {"UnsureGroupSplitsAtOnePointThreeGapMixed",
     Stats(),
     {MakeCell(0, 0, 6, 12, 0, U), MakeCell(13, 0, 6, 12, 0, U)},
     {{0, 1, 0, 0, 6, 12}, {1, 1, 13, 0, 19, 12}},
     {U, U}},
    {"UnsureGroupTakesFullUnderUpper",
     Stats(),
     {MakeCell(0, 0, 6, 12, 0, U), MakeCell(8, 0, 14, 20, 0, F)},
     {{0, 2, 0, 0, 22, 20}},
     {U, F}},
    {"UnsureGroupTakesNoSingle",
     Stats(),
     {MakeCell(0, 0, 6, 12, 0, U), MakeCell(7, 0, 3, 3, 0, S)},
     {{0, 1, 0, 0, 6, 12}, {1, 1, 7, 0, 10, 3}},
     {U, S}},

    // Final pass: wider than 1.5 mean widths (30) and more than one cell.
    {"ThreeUnsureWiderThanThirtyBecomeLatin",
     Stats(),
     {MakeCell(0, 0, 10, 12, 0, U), MakeCell(12, 0, 10, 12, 0, U), MakeCell(24, 0, 10, 12, 0, U)},
     {{0, 3, 0, 0, 34, 12}},
     {L, L, L}},
    {"TwoUnsureExactlyThirtyWideKeepTheirKinds",
     Stats(),
     {MakeCell(0, 0, 14, 12, 0, U), MakeCell(16, 0, 14, 12, 0, U)},
     {{0, 2, 0, 0, 30, 12}},
     {U, U}},
    {"WideSingleUnsureCellKeepsItsKind", Stats(), {MakeCell(0, 0, 31, 12, 0, U)}, {{0, 1, 0, 0, 31, 12}}, {U}},
};

INSTANTIATE_TEST_SUITE_P(Cases, RegroupCellsTest, ::testing::ValuesIn(kRegroupCases),
                         [](const ::testing::TestParamInfo<RegroupCase> &info) { return info.param.name; });

}  // namespace
