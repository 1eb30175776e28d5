// The exported operations on the simplest inputs: no layout, an empty list.
#include <gtest/gtest.h>

#include "engblock.h"
#include "platform/platform_testing.h"
#include "support/fixtures.h"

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
