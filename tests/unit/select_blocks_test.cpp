// Output selection of the driver: every group wider than 1.2 mean widths, in
// table order, box copied unchanged; and the message when an output node
// cannot be had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/block_finder.h"
#include "engine/messages.h"
#include "platform/platform_testing.h"
#include "support/group_fixtures.h"

using namespace engblock;

namespace {

// Each test hand-builds a table of groups, runs SelectBlocks on it and compares the list from
// TakeOutput with the expected boxes. The fixture keeps one finder per test and the number of live
// global blocks before selection, so a leaked node shows as a difference. TakeOutput hands the
// list over, so a test that takes a non-empty list must release it.
Group GroupAt(int32_t left, int32_t width, int32_t top = 10, int32_t height = 15) {
    Group group;
    group.first = 0;
    group.count = 1;
    group.left = left;
    group.right = left + width;
    group.top = top;
    group.bottom = top + height;
    return group;
}

struct Rect {
    int32_t left, top, right, bottom;
    bool operator==(const Rect &o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

void PrintTo(const Rect &r, std::ostream *out) {
    *out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}

// Copies the boxes in link order, so comparing two vectors checks the order of the nodes too. A
// null list gives an empty vector, and the nodes stay the caller's to release.
std::vector<Rect> Rects(const EngBlock *list) {
    std::vector<Rect> rects;
    for (; list != nullptr; list = list->next) rects.push_back(Rect{list->left, list->top, list->right, list->bottom});
    return rects;
}

class SelectBlocksTest : public ::testing::Test {
protected:
    void SetUp() override {
        finder = new BlockFinder();
        // Read after the finder is built, so later differences leave out whatever its construction
        // allocated.
        live = PlatformLiveBlocks();
    }
    void TearDown() override {
        // Comes before the delete because it needs the finder; it frees a list that a failed
        // ASSERT kept the test from taking.
        ReleaseEngBlock(finder->TakeOutput());
        delete finder;
        PlatformFailAllocation(0);
        PlatformCaptureMessages(0);
        PlatformClearMessages();
    }
    BlockFinder *finder = nullptr;
    long live = 0;
};

// With mean width 20 the limit is 24: a group 24 wide is not taken, 25 is.
TEST_F(SelectBlocksTest, TakesGroupsWiderThanTheLimitInTableOrder) {
    // Widths 25, 60 and 26 pass the limit of 24. Their left edges run 300, 100, -5, so a list
    // sorted by position would not match.
    const std::vector<Group> groups = {GroupAt(300, 25, 7, 9), GroupAt(0, 24), GroupAt(100, 60, 1, 30),
                                       GroupAt(50, 10), GroupAt(-5, 26, -1, 4)};
    const PageStats stats = MakeStats(20.0f, 20.0f);

    ASSERT_EQ(finder->SelectBlocks(groups.data(), static_cast<int32_t>(groups.size()), &stats), 1);

    EngBlock *list = finder->TakeOutput();
    const std::vector<Rect> expected = {{300, 7, 325, 16}, {100, 1, 160, 31}, {-5, -1, 21, 3}};
    EXPECT_EQ(Rects(list), expected);
    EXPECT_EQ(PlatformLiveBlocks() - live, 3);
    ReleaseEngBlock(list);
    EXPECT_EQ(PlatformLiveBlocks(), live);
}

TEST_F(SelectBlocksTest, NoWideGroupGivesAnEmptyList) {
    const std::vector<Group> groups = {GroupAt(0, 24), GroupAt(40, 3)};
    const PageStats stats = MakeStats(20.0f, 20.0f);
    EXPECT_EQ(finder->SelectBlocks(groups.data(), 2, &stats), 1);
    EXPECT_EQ(finder->TakeOutput(), nullptr);
    // A count of zero also succeeds with an empty list, here on a finder that has already run.
    EXPECT_EQ(finder->SelectBlocks(groups.data(), 0, &stats), 1);
    EXPECT_EQ(finder->TakeOutput(), nullptr);
    EXPECT_EQ(PlatformLiveBlocks(), live);
}

// Whichever node is refused, the user is told once and the nodes already
// built are given back.
TEST_F(SelectBlocksTest, RefusedNodeShowsTheMessageAndReleasesTheList) {
    const std::vector<Group> groups = {GroupAt(0, 30), GroupAt(40, 30), GroupAt(80, 30)};
    const PageStats stats = MakeStats(20.0f, 20.0f);
    // Each group is 30 wide and needs a node, so refusing allocation 2, 1 or 3 leaves one, zero or
    // two built nodes to give back. The rounds share a finder, so a failure must not spoil the
    // next call.
    for (long refused : {2L, 1L, 3L}) {
        SCOPED_TRACE(refused);
        PlatformCaptureMessages(1);
        PlatformClearMessages();
        PlatformFailAllocation(refused);

        // 0 marks the failure; an empty selection returns 1.
        EXPECT_EQ(finder->SelectBlocks(groups.data(), 3, &stats), 0);

        ASSERT_EQ(PlatformMessageCount(), 1);
        EXPECT_EQ(std::string(PlatformMessage(0)), kMessageOutputMemory);
        EXPECT_EQ(finder->TakeOutput(), nullptr);
        EXPECT_EQ(PlatformLiveBlocks(), live);
    }
}

}  // namespace
