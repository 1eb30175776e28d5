// Many threads in the engine at once, as a host with a pool of workers calls it.
// Built in every native tree, and on its own in the thread-sanitizer tree
// (preset tsan), where any unordered access between the calls is reported.
//
//   ExamplePages         the example pages and layouts, with the lists each
//                        gives alone, through each entry
//   Rectangles           a returned list as plain values, released
//   DifferentPages       eight threads, each over every page in its own
//                        order, alternating the two entries
//   OneSharedHandle      eight threads on one page handle at once: each
//                        locks and unlocks it, and the count ends at zero
//   OneSharedEngine      eight threads through two open engines at once (exact
//                        with the recognizer, refined without), every page
#include <gtest/gtest.h>

#include <stdint.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engblock.h"
#include "engblock_native.h"
#include "engine/entry.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"
#include "platform/platform.h"
#include "platform/platform_testing.h"

using namespace engblock;

namespace {

constexpr int kThreads = 8;

using Rectangle = std::vector<int32_t>;  // left, top, right, bottom

std::vector<Rectangle> Rectangles(EngBlock *list) {
    std::vector<Rectangle> out;
    for (const EngBlock *b = list; b != nullptr; b = b->next) out.push_back({b->left, b->top, b->right, b->bottom});
    ReleaseEngBlock(list);
    return out;
}

// The two ways in: with no recognizer, and the exported operation, which
// loads the recognizer beside the program.
enum class Entry { NoRecognizer, WithRecognizer };

std::vector<Rectangle> Call(Entry entry, HGLOBAL handle, const PageImage &page, const BlockRecord *blocks) {
    if (entry == Entry::WithRecognizer) return Rectangles(GetEngBlock(handle, page.width, page.height, blocks));
    EngineOptions options;
    options.recognizerPath = "";
    return Rectangles(FindEngBlocks(handle, page.width, page.height, blocks, &options));
}

struct Example {
    PageImage page;
    PageLayout layout;
    std::unique_ptr<LinkedLayout> records;
    std::vector<Rectangle> alone[2];  // by Entry
};

/*
 * ExamplePages: every example page with its layout, and the list each gives
 * when called alone.
 * Notes
 *   1. Loaded once for the program: the lone calls are the slow part under
 *      the thread sanitizer.
 */
const std::vector<Example> &ExamplePages() {
    static const std::vector<Example> examples = [] {
        std::vector<Example> out;
        for (const char *name : {"page-ko", "page-zh", "page-zh-2col", "page-ko-2", "page-ja-2col", "page-zh-nolatin"}) {
            const std::string base = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/" + name;
            Example e;
            std::string error;
            if (!ReadPbmFile(base + ".pbm", &e.page, &error) || !ReadLayoutFile(base + ".layout.json", &e.layout, &error))
                ADD_FAILURE() << error;
            e.records.reset(new LinkedLayout(e.layout));
            MoveablePage block(e.page);
            for (Entry entry : {Entry::NoRecognizer, Entry::WithRecognizer})
                e.alone[static_cast<int>(entry)] = Call(entry, block.handle(), e.page, e.records->first());
            out.push_back(std::move(e));
        }
        return out;
    }();
    return examples;
}

// Each thread takes every page once, from its own starting page, each in
// its own block, alternating the entries so that recognizer loads, lookups
// and frees of several threads overlap.
TEST(Threads, DifferentPagesGiveTheirLoneLists) {
    const std::vector<Example> &examples = ExamplePages();
    ASSERT_FALSE(examples[0].alone[0].empty());
    ASSERT_FALSE(examples[0].alone[1].empty());
    const long live = PlatformLiveBlocks();
    const long loaded = PlatformLoadedLibraries();
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (size_t i = 0; i < examples.size(); ++i) {
                const Example &e = examples[(i + static_cast<size_t>(t)) % examples.size()];
                const Entry entry = (i + static_cast<size_t>(t)) % 2 == 0 ? Entry::NoRecognizer : Entry::WithRecognizer;
                MoveablePage block(e.page);
                if (Call(entry, block.handle(), e.page, e.records->first()) != e.alone[static_cast<int>(entry)])
                    ++mismatches;
                if (block.LockCount() != 0u) ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(PlatformLiveBlocks(), live);
    EXPECT_EQ(PlatformLoadedLibraries(), loaded);
}

// One page handle shared by every thread: the engine only reads the page, and
// the handle's lock count, raised and lowered by all at once, ends at zero.
TEST(Threads, OneSharedHandleGivesEveryThreadTheSameList) {
    const Example &e = ExamplePages()[2];
    MoveablePage block(e.page);
    const long live = PlatformLiveBlocks();
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < 2; ++round) {
                const Entry entry = (t + round) % 2 == 0 ? Entry::NoRecognizer : Entry::WithRecognizer;
                if (Call(entry, block.handle(), e.page, e.records->first()) != e.alone[static_cast<int>(entry)])
                    ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(block.LockCount(), 0u);
    EXPECT_EQ(PlatformLiveBlocks(), live);
}

// Two open engines shared by every thread at once, each thread over every
// page from its own start: an engine's calls only read it, so each gives
// the list it gives alone (the exact one GetEngBlock's), and the recognizer
// stays loaded once until the engines close.
TEST(Threads, OneSharedEngineGivesEveryThreadItsLoneLists) {
    const std::vector<Example> &examples = ExamplePages();
    const long loaded = PlatformLoadedLibraries();
    EngBlockOptions exact = ENGBLOCK_OPTIONS_INIT;
    EngBlockOptions refined = ENGBLOCK_OPTIONS_INIT;
    refined.recognizer = ENGBLOCK_RECOGNIZER_NONE;
    refined.mode = ENGBLOCK_MODE_REFINED;
    EngBlockEngine *engines[2] = {nullptr, nullptr};
    ASSERT_EQ(EngBlockEngineOpen(&exact, &engines[0]), ENGBLOCK_FOUND);
    ASSERT_EQ(EngBlockEngineOpen(&refined, &engines[1]), ENGBLOCK_FOUND);
    ASSERT_EQ(EngBlockEngineHasRecognizer(engines[0]), 1);

    struct Page {
        EngBlockPage page;
        std::vector<Rectangle> alone[2];  // by engine
    };
    std::vector<Page> pages;
    for (const Example &e : examples) {
        Page p;
        p.page = {e.page.bits.data(), e.page.bits.size(), e.page.width, e.page.height,
                  static_cast<size_t>(PageStride(e.page.width))};
        for (int k = 0; k < 2; ++k) {
            EngBlock *list = nullptr;
            EngBlockEngineFind(engines[k], &p.page, e.records->first(), &list);
            p.alone[k] = Rectangles(list);
        }
        pages.push_back(p);
    }
    ASSERT_EQ(pages[0].alone[0], examples[0].alone[static_cast<int>(Entry::WithRecognizer)]);
    ASSERT_FALSE(pages[0].alone[1].empty());

    const long live = PlatformLiveBlocks();
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (size_t i = 0; i < 2 * pages.size(); ++i) {
                const size_t at = (i / 2 + static_cast<size_t>(t)) % pages.size();
                const int k = static_cast<int>((i + static_cast<size_t>(t)) % 2);
                EngBlock *list = nullptr;
                EngBlockEngineFind(engines[k], &pages[at].page, examples[at].records->first(), &list);
                if (Rectangles(list) != pages[at].alone[k]) ++mismatches;
            }
        });
    }
    for (std::thread &thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
    EXPECT_EQ(PlatformLiveBlocks(), live);
    EXPECT_EQ(PlatformLoadedLibraries(), loaded + 1);
    EngBlockEngineClose(engines[0]);
    EngBlockEngineClose(engines[1]);
    EXPECT_EQ(PlatformLoadedLibraries(), loaded);
}

}  // namespace
