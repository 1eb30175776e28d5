// The exported operations on the simplest inputs: no layout, an empty list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engblock.h"
#include "engine/entry.h"
#include "engine/messages.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"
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

// Cells keep their positions in 16 bits: a page wider or taller than 65535
// gives no list, unread, where it once gave rectangles at positions modulo
// 65536; a page of exactly 65535 works to its last columns.
TEST(Interface, PagesBeyond65535PixelsGiveNullAndTheLargestWorks) {
    const std::string base = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/page-ko";
    PageImage example;
    PageLayout layout;
    std::string error;
    ASSERT_TRUE(ReadPbmFile(base + ".pbm", &example, &error) && ReadLayoutFile(base + ".layout.json", &layout, &error))
        << error;
    auto rectangles = [](EngBlock *list) {
        std::vector<std::vector<int32_t>> out;
        for (const EngBlock *b = list; b != nullptr; b = b->next) out.push_back({b->left, b->top, b->right, b->bottom});
        ReleaseEngBlock(list);
        return out;
    };
    const std::vector<std::vector<int32_t>> expected = [&] {
        MoveablePage block(example);
        return rectangles(GetEngBlock(block.handle(), example.width, example.height, LinkedLayout(layout).first()));
    }();
    ASSERT_FALSE(expected.empty());

    // The example moved right (or down) so that it ends at the page's last
    // column (or row) of a page 65535 long that way.
    struct Case {
        int32_t width, height;
        bool right;  // moved right, else down
    };
    for (const Case c : {Case{65535, example.height, true}, Case{65536, example.height, true},
                         Case{70000, example.height, true}, Case{example.width, 65535, false},
                         Case{example.width, 65536, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const int32_t dx = c.right ? 65535 - example.width : 0;
        const int32_t dy = c.right ? 0 : 65535 - example.height;
        PageImage page = BlankPage(c.width, c.height);
        for (int32_t y = 0; y < example.height; ++y)
            for (int32_t x = 0; x < example.width; ++x)
                if (example.bits[static_cast<size_t>(y) * PageStride(example.width) + x / 8] & (0x80 >> (x % 8)))
                    SetInk(&page, x + dx, y + dy);
        PageLayout moved = layout;
        for (LayoutBlock &b : moved.blocks) {
            b.left += dx;
            b.right += dx;
            for (LayoutLine &l : b.lines) {
                l.top += dy;
                l.bottom += dy;
            }
        }
        MoveablePage block(page);
        const auto found = rectangles(
            GetEngBlock(block.handle(), c.width, c.height, LinkedLayout(moved).first()));
        EXPECT_EQ(block.LockCount(), 0u);
        if (c.width > 65535 || c.height > 65535) {
            EXPECT_TRUE(found.empty());
            continue;
        }
        ASSERT_EQ(found.size(), expected.size());
        for (size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i], (std::vector<int32_t>{expected[i][0] + dx, expected[i][1] + dy, expected[i][2] + dx,
                                                      expected[i][3] + dy}));
    }
}

// A host that links its block or line list into a loop gets null, with the
// page never locked, where the call once ran forever; a list that merely
// shares records with another block's is still taken.
TEST(Interface, LoopedLayoutListsGiveNull) {
    TestPage page(64, 32);
    page.FillRect(2, 2, 30, 30);
    struct Case {
        const char *name;
        int loopAt;       // the block (or line) that the last one links back to; -1 none
        bool lines;       // loop in the first block's lines, else in the blocks
        bool expectLoop;
    };
    const Case cases[] = {
        {"no loop", -1, false, false},  {"blocks back to the first", 0, false, true},
        {"last block to itself", 2, false, true}, {"blocks into the middle", 1, false, true},
        {"lines back to the first", 0, true, true}, {"last line to itself", 3, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LineRecord> lines(4, LineRecord{});
        std::vector<BlockRecord> blocks(3, BlockRecord{});
        for (size_t i = 0; i < lines.size(); ++i) {
            lines[i].top = static_cast<int32_t>(i) * 8;
            lines[i].bottom = lines[i].top + 7;
            lines[i].next = i + 1 < lines.size() ? &lines[i + 1] : nullptr;
        }
        for (size_t i = 0; i < blocks.size(); ++i) {
            blocks[i].left = 0;
            blocks[i].right = 64;
            blocks[i].lines = lines.data();  // every block shares the one line list
            blocks[i].next = i + 1 < blocks.size() ? &blocks[i + 1] : nullptr;
        }
        if (c.loopAt >= 0 && c.lines) lines.back().next = &lines[static_cast<size_t>(c.loopAt)];
        if (c.loopAt >= 0 && !c.lines) blocks.back().next = &blocks[static_cast<size_t>(c.loopAt)];
        EXPECT_EQ(LayoutLoops(blocks.data()), c.expectLoop);
        if (c.expectLoop) EXPECT_EQ(GetEngBlock(page.handle(), 64, 32, blocks.data()), nullptr);
        else ReleaseEngBlock(GetEngBlock(page.handle(), 64, 32, blocks.data()));
        EXPECT_EQ(page.LockCount(), 0u);
    }
}
