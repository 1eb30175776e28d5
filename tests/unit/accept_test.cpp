// Block acceptance: three wide, all-Latin groups of Latin height are needed.
// Mean width 20 and mean height 20: widthLimit 30, heights strictly between
// 12 and 18.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/stages.h"
#include "support/fixtures.h"
#include "support/group_fixtures.h"

using namespace engblock;

namespace {

constexpr uint8_t F = Full, L = Latin, U = Unsure, S = Single;

// A page of two groups that qualify (40 wide, 15 tall, two Latin cells each)
// and one probe group of the given size and kinds after them.
struct Page {
    std::vector<Cell> cells;
    // first and count select a run of the page's cells: the fixed groups cover cells 0 to 1 and 2
    // to 3, and the probe starts at cell 4.
    std::vector<Group> groups;
};

// Right and bottom are left + width and top + height: left 50 and width 40 give right 90. The
// fields are set by name because a Group stores right before left and bottom before top.
Group GroupOf(int32_t first, int32_t count, int32_t left, int32_t width, int32_t top, int32_t height) {
    Group group;
    group.first = first;
    group.count = count;
    group.left = left;
    group.right = left + width;
    group.top = top;
    group.bottom = top + height;
    return group;
}

Page TwoWordsAnd(int32_t width, int32_t height, const std::vector<uint8_t> &kinds) {
    Page page;
    for (int i = 0; i < 4; ++i) page.cells.push_back(MakeCell(0, 0, 1, 1, 0, L));
    page.groups.push_back(GroupOf(0, 2, 0, 40, 100, 15));
    page.groups.push_back(GroupOf(2, 2, 50, 40, 100, 15));
    // These cells differ from the first four in their kind alone.
    for (uint8_t kind : kinds) page.cells.push_back(MakeCell(0, 0, 1, 1, 0, kind));
    page.groups.push_back(GroupOf(4, static_cast<int32_t>(kinds.size()), 100, width, 100, height));
    return page;
}

struct ProbeCase {
    const char *name;
    int32_t width;
    int32_t height;
    std::vector<uint8_t> kinds;
    // True when the probe qualifies and so becomes the third group.
    bool counts;
};

// Failures name the case, not its bytes.
void PrintTo(const ProbeCase &c, std::ostream *out) { *out << c.name; }

class AcceptProbeTest : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(AcceptProbeTest, ThirdGroupDecides) {
    const ProbeCase &c = GetParam();
    const Page page = TwoWordsAnd(c.width, c.height, c.kinds);
    const PageStats stats = MakeStats(20.0f, 20.0f);
    // The two fixed groups qualify but are one short of three, so the result is the verdict on the
    // probe alone.
    EXPECT_EQ(AcceptBlocks(page.groups.data(), static_cast<int32_t>(page.groups.size()), page.cells.data(), &stats),
              c.counts ? 1 : 0);
}

// Each limit is tried on both sides: width at 30 and 31, height at 12 and 13, and at 17 and 18.
const ProbeCase kProbeCases[] = {
    {"ThirdWordAccepts", 40, 15, {L, L, L}, true},
    {"WidthEqualToLimitDoesNotCount", 30, 15, {L, L}, false},
    {"OneColumnOverTheLimitCounts", 31, 15, {L, L}, true},
    {"HeightEqualToLowHeightDoesNotCount", 40, 12, {L, L}, false},
    {"HeightJustAboveLowHeightCounts", 40, 13, {L, L}, true},
    {"HeightEqualToHighHeightDoesNotCount", 40, 18, {L, L}, false},
    {"HeightJustBelowHighHeightCounts", 40, 17, {L, L}, true},
    {"OneFullCellSpoilsTheGroup", 40, 15, {L, F, L}, false},
    {"OneUnsureCellSpoilsTheGroup", 40, 15, {L, L, U}, false},
    {"OneSingleCellSpoilsTheGroup", 40, 15, {S, L, L}, false},
    {"WideOneCellLatinGroupCounts", 40, 15, {L}, true},
    {"WideOneCellUnsureGroupDoesNotCount", 40, 15, {U}, false},
};

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, AcceptProbeTest, ::testing::ValuesIn(kProbeCases),
                         [](const ::testing::TestParamInfo<ProbeCase> &info) { return info.param.name; });

TEST(AcceptBlocks, NoGroupsRejects) {
    const PageStats stats = MakeStats(20.0f, 20.0f);
    const Cell cell = MakeCell(0, 0, 1, 1, 0, L);
    // With a count of 0 the null group pointer must not be read.
    EXPECT_EQ(AcceptBlocks(nullptr, 0, &cell, &stats), 0);
}

TEST(AcceptBlocks, TwoWordsAloneReject) {
    Page page = TwoWordsAnd(40, 15, {L});
    // Drops the probe group; its cell stays behind, but no group covers it.
    page.groups.pop_back();
    const PageStats stats = MakeStats(20.0f, 20.0f);
    EXPECT_EQ(AcceptBlocks(page.groups.data(), 2, page.cells.data(), &stats), 0);
}

TEST(AcceptBlocks, MeanHeightZeroRejectsEveryPage) {
    const Page page = TwoWordsAnd(40, 15, {L, L});
    // Height 15 is accepted when the mean height is 20, so its rejection here comes from the zero
    // mean.
    for (int32_t height : {0, 1, 15}) {
        Page flat = page;
        // Moves just the bottom edges, so the groups stay 40 wide and all Latin, and height is the
        // one ground left for rejecting them.
        for (Group &group : flat.groups) group.bottom = group.top + height;
        const PageStats stats = MakeStats(20.0f, 0.0f);
        EXPECT_EQ(AcceptBlocks(flat.groups.data(), 3, flat.cells.data(), &stats), 0) << height;
    }
}

}  // namespace
