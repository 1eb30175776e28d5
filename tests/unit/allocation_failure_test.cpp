// Every global allocation of one whole call, failed in turn: the call never
// crashes, releases every block it took, leaves the page handle unlocked, and
// gives no list unless the failed buffer was one the pipeline can go on
// without (a recognizer-pass buffer). Run on a small synthetic page and on an
// example page of the generator.
#include <gtest/gtest.h>

#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "engblock.h"
#include "engine/block_finder.h"
#include "engine/messages.h"
#include "engine/refinements.h"
#include "platform/platform_testing.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"
#include "support/fixtures.h"

namespace {

using namespace engblock;


// Latin-like letters of 1-pixel strokes, 7 x 14, with their top at row y.
void DrawLetter(TestPage *page, char letter, int32_t x, int32_t y) {
    const int32_t r = x + 6;
    const int32_t b = y + 13;
    switch (letter) {
        case 'o':
            page->FillRect(x, y, r + 1, y + 1);
            page->FillRect(x, b, r + 1, b + 1);
            page->FillRect(x, y, x + 1, b + 1);
            page->FillRect(r, y, r + 1, b + 1);
            break;
        case 'n':
            page->FillRect(x, y, r + 1, y + 1);
            page->FillRect(x, y, x + 1, b + 1);
            page->FillRect(r, y, r + 1, b + 1);
            break;
        case 'u':
            page->FillRect(x, b, r + 1, b + 1);
            page->FillRect(x, y, x + 1, b + 1);
            page->FillRect(r, y, r + 1, b + 1);
            break;
        default:  // 'c'
            page->FillRect(x, y, r + 1, y + 1);
            page->FillRect(x, b, r + 1, b + 1);
            page->FillRect(x, y, x + 1, b + 1);
            break;
    }
}

// Square blobs of 20 x 20 with a gap of 4, and words of thin letters set on
// the same baseline, in three lines of one block.
struct SyntheticPage {
    SyntheticPage() : page(320, 100) {
        const int block = layout.AddBlock(8, 312);
        for (int32_t line = 0; line < 3; ++line) {
            const int32_t top = 10 + 30 * line;
            layout.AddLine(block, top, top + 23);
            for (int32_t x : {10, 34, 58, 82, 210, 234}) page.FillRect(x, top + 2, x + 20, top + 22);
            const std::string words[] = {"noun", "cucon", "onc"};
            const int32_t starts[] = {110, 155, 262};
            for (int w = 0; w < 3; ++w)
                for (size_t i = 0; i < words[w].size(); ++i)
                    DrawLetter(&page, words[w][i], starts[w] + 9 * static_cast<int32_t>(i), top + 8);
        }
    }
    HGLOBAL handle() const { return page.handle(); }
    int32_t width() const { return page.width(); }
    int32_t height() const { return page.height(); }
    const BlockRecord *blocks() { return layout.blocks(); }
    unsigned LockCount() const { return page.LockCount(); }

    TestPage page;
    TestLayout layout;
};


// One whole call on a page: GetEngBlock, or FindEngBlocks without a recognizer.
template <typename Page>
EngBlock *CallGetEngBlock(Page &p) {
    return GetEngBlock(p.handle(), p.width(), p.height(), p.blocks());
}

template <typename Page>
EngBlock *CallWithoutRecognizer(Page &p) {
    EngineOptions options = {};
    options.observer = nullptr;
    options.recognizerPath = "";
    return FindEngBlocks(p.handle(), p.width(), p.height(), p.blocks(), &options);
}

// The refined mode (every refinement), with the recognizer beside the engine
// or with none: its trail, its recognizer session and the readings it keeps
// are global blocks too.
template <typename Page>
EngBlock *CallRefined(Page &p) {
    EngineOptions options = {};
    options.refinements = kAllRefinements;
    return FindEngBlocks(p.handle(), p.width(), p.height(), p.blocks(), &options);
}

template <typename Page>
EngBlock *CallRefinedWithoutRecognizer(Page &p) {
    EngineOptions options = {};
    options.recognizerPath = "";
    options.refinements = kAllRefinements;
    return FindEngBlocks(p.handle(), p.width(), p.height(), p.blocks(), &options);
}

std::vector<std::string> CapturedMessages() {
    std::vector<std::string> texts;
    for (int i = 0; i < PlatformMessageCount(); ++i) texts.push_back(PlatformMessage(i));
    return texts;
}

bool Contains(const std::vector<std::string> &texts, const char *text) {
    for (const std::string &t : texts)
        if (t == text) return true;
    return false;
}

template <typename Page>
void SweepAllocations(EngBlock *(*call)(Page &), bool expectList) {
    Page synthetic;
    PlatformCaptureMessages(1);
    PlatformClearMessages();
    const long liveStart = PlatformLiveBlocks();
    const long librariesStart = PlatformLoadedLibraries();

    const long before = PlatformAllocationCount();
    EngBlock *normal = call(synthetic);
    const long allocations = PlatformAllocationCount() - before;
    if (expectList) {
        EXPECT_NE(normal, nullptr) << "the page is accepted, so the sweep reaches the output nodes";
    }
    ReleaseEngBlock(normal);
    EXPECT_EQ(PlatformMessageCount(), 0) << "a normal call shows no message";
    EXPECT_EQ(PlatformLiveBlocks(), liveStart);
    // At least both per-call objects and the buffers of cell extraction.
    ASSERT_GE(allocations, 10);

    for (long k = 1; k <= allocations; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k) + " of " + std::to_string(allocations) + " fails");
        PlatformClearMessages();
        const long start = PlatformAllocationCount();
        PlatformFailAllocation(k);
        EngBlock *result = call(synthetic);
        PlatformFailAllocation(0);
        EXPECT_GE(PlatformAllocationCount() - start, k) << "the failing allocation was never reached";

        const std::vector<std::string> messages = CapturedMessages();
        for (const std::string &text : messages)
            EXPECT_TRUE(text == kMessageOutputMemory || text == kMessageRecognizerMemory) << text;
        const bool pipelineGoesOn = Contains(messages, kMessageRecognizerMemory);
        if (Contains(messages, kMessageOutputMemory) || !pipelineGoesOn) {
            EXPECT_EQ(result, nullptr);
        }

        ReleaseEngBlock(result);
        EXPECT_EQ(PlatformLiveBlocks(), liveStart);
        EXPECT_EQ(PlatformLoadedLibraries(), librariesStart) << "the recognizer is unloaded on every way out";
        EXPECT_EQ(synthetic.LockCount(), 0u);
    }
    PlatformClearMessages();
    PlatformCaptureMessages(0);
}

TEST(AllocationFailure, EveryFailedAllocationOfGetEngBlockEndsCleanly) {
    SweepAllocations<SyntheticPage>(CallGetEngBlock<SyntheticPage>, false);
}

TEST(AllocationFailure, EveryFailedAllocationWithoutARecognizerEndsCleanly) {
    SweepAllocations<SyntheticPage>(CallWithoutRecognizer<SyntheticPage>, false);
}

TEST(AllocationFailure, EveryFailedAllocationInTheRefinedModeEndsCleanly) {
    SweepAllocations<SyntheticPage>(CallRefined<SyntheticPage>, false);
    SweepAllocations<SyntheticPage>(CallRefinedWithoutRecognizer<SyntheticPage>, false);
    SweepAllocations<ExamplePage>(CallRefined<ExamplePage>, true);
    SweepAllocations<ExamplePage>(CallRefinedWithoutRecognizer<ExamplePage>, true);
}

TEST(AllocationFailure, EveryFailedAllocationOnAnExamplePageEndsCleanly) {
    SweepAllocations<ExamplePage>(CallGetEngBlock<ExamplePage>, true);
    SweepAllocations<ExamplePage>(CallWithoutRecognizer<ExamplePage>, true);
}

}  // namespace
