// The exported operations on the simplest inputs: no layout, an empty list.
#include <gtest/gtest.h>

#include "engblock.h"
#include "engine/messages.h"
#include "platform/platform_testing.h"
#include "support/fixtures.h"

using namespace engblock;

TEST(Interface, NoLayoutGivesNullAndLeavesTheHandleUnlocked) {
    TestPage page(16, 16);
    EXPECT_EQ(GetEngBlock(page.handle(), 16, 16, nullptr), nullptr);
    EXPECT_EQ(page.LockCount(), 0u);
}

TEST(Interface, ReleaseOfNullDoesNothing) {
    const long live = PlatformLiveBlocks();
    EXPECT_EQ(ReleaseEngBlock(nullptr), nullptr);
    EXPECT_EQ(PlatformLiveBlocks(), live);
}

// The texts a user sees are fixed: every other test compares with the constants.
TEST(Interface, MessageTextsStayAsUsersKnowThem) {
    EXPECT_STREQ(kMessageOutputMemory, "error in memory, image,line189");
    EXPECT_STREQ(kMessageRecognizerMemory, "error in memory, image,line494");
    EXPECT_STREQ(kMessageGlyphSize, "setimage_o: memory error");
}
