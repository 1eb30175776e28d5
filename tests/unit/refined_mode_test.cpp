// The refined mode through the internal entry: chosen per call by
// EngineOptions::refinements, the exact mode by default (and for bits that
// name no refinement), the stages it reports with its trail, and each
// refinement alone on every example page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engblock.h"
#include "engine/entry.h"
#include "engine/refinements.h"
#include "host/page_handle.h"
#include "support/fixtures.h"
#include "host/page_image.h"
#include "host/page_layout.h"

namespace {

using namespace engblock;

// Two tests loop over this list, the exact mode comparison and the repeat test, so a name added
// here is covered by both and must be one that ExamplePage can load.
const char *const kExamples[] = {"page-zh", "page-zh-2col", "page-zh-nolatin", "page-ja", "page-ja-2col", "page-ko",
                                 "page-ko-2"};


struct Box {
    int32_t left, top, right, bottom;
    // Comparing two vectors of boxes uses this, so results match only with the same count, the
    // same order and all four edges equal.
    bool operator==(const Box &o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

// What the observer saw of one report.
struct Seen {
    EngineStage stage;
    uint32_t refinements;
    // Only whether each pointer was set is kept, so no test reads the tables after the callback
    // has returned.
    bool cellChanges, groupChanges, groupDropped;
};

void Record(void *context, const StageReport *report) {
    // The cast holds because Call puts its vector pointer first in the observer, which comes back
    // here as the context.
    static_cast<std::vector<Seen> *>(context)->push_back(Seen{report->stage, report->refinements,
                                                              report->cellChanges != nullptr,
                                                              report->groupChanges != nullptr,
                                                              report->groupDropped != nullptr});
}

// A null seen runs the call with no observer at all; otherwise one entry is appended per report,
// in the order of the reports.
std::vector<Box> Call(ExamplePage &p, uint32_t refinements, const char *recognizer, std::vector<Seen> *seen) {
    // The options hold a pointer to this local, so it has to live until FindEngBlocks returns.
    EngineObserver observer = {seen, Record};
    EngineOptions options = {};
    options.observer = seen != nullptr ? &observer : nullptr;
    options.recognizerPath = recognizer;
    options.refinements = refinements;
    EngBlock *list = FindEngBlocks(p.page->handle(), p.image.width, p.image.height, p.records.first(), &options);
    std::vector<Box> boxes;
    // The boxes are copied out before the list is released. A null list skips the loop and gives
    // an empty vector.
    for (const EngBlock *b = list; b != nullptr; b = b->next) boxes.push_back(Box{b->left, b->top, b->right, b->bottom});
    ReleaseEngBlock(list);
    return boxes;
}

// The baseline for the exact mode: the same page arguments as in Call, but through the exported
// function, which takes no options.
std::vector<Box> Exported(ExamplePage &p) {
    EngBlock *list = GetEngBlock(p.page->handle(), p.image.width, p.image.height, p.records.first());
    std::vector<Box> boxes;
    for (const EngBlock *b = list; b != nullptr; b = b->next) boxes.push_back(Box{b->left, b->top, b->right, b->bottom});
    ReleaseEngBlock(list);
    return boxes;
}

TEST(RefinedMode, NoSwitchIsTheExactModeOfTheExportedOperation) {
    for (const char *name : kExamples) {
        SCOPED_TRACE(name);
        ExamplePage page(name);
        // A failed load ends the whole test here, not just this page's turn.
        ASSERT_TRUE(page.loaded);
        std::vector<Seen> seen;
        EXPECT_TRUE(Call(page, 0, nullptr, &seen) == Exported(page));
        // Without a report the loop below would check nothing and still pass.
        ASSERT_FALSE(seen.empty());
        for (const Seen &s : seen) {
            EXPECT_NE(s.stage, EngineStage::Refined);
            EXPECT_EQ(s.refinements, 0u);
            EXPECT_FALSE(s.cellChanges || s.groupChanges || s.groupDropped);
        }
    }
}

TEST(RefinedMode, BitsThatNameNoRefinementAreTheExactMode) {
    ExamplePage page("page-ko");
    ASSERT_TRUE(page.loaded);
    std::vector<Seen> seen;
    // The complement sets every bit outside the known mask. The reports must then show 0, not the
    // bits passed in.
    EXPECT_TRUE(Call(page, ~kAllRefinements, nullptr, &seen) == Exported(page));
    for (const Seen &s : seen) EXPECT_EQ(s.refinements, 0u);
}

TEST(RefinedMode, ReportsEveryStageWithItsTrail) {
    ExamplePage page("page-ko");
    ASSERT_TRUE(page.loaded);
    std::vector<Seen> seen;
    const std::vector<Box> refined = Call(page, kAllRefinements, nullptr, &seen);
    EXPECT_FALSE(refined.empty());
    const EngineStage order[] = {EngineStage::Extracted, EngineStage::PageStats, EngineStage::Labelled,
                                 EngineStage::Grouped,   EngineStage::Relabelled, EngineStage::Regrouped,
                                 EngineStage::Refined,   EngineStage::Accepted,  EngineStage::Selected};
    // This must stop the test on a mismatch, since the loop indexes order by the position in seen
    // and could run past its end.
    ASSERT_EQ(seen.size(), sizeof order / sizeof order[0]);
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].stage, order[i]);
        EXPECT_EQ(seen[i].refinements, kAllRefinements);
        // The trail is had after extraction; its group tables are shown with
        // the groups, the dropped marks from the output refinements on.
        EXPECT_EQ(seen[i].cellChanges, i >= 1);
        // Index 3 is Grouped and index 6 is Refined. So Labelled, at index 2, shows cell changes
        // only, and Regrouped, at index 5, shows cell and group changes but no dropped marks.
        EXPECT_EQ(seen[i].groupChanges, i >= 3);
        EXPECT_EQ(seen[i].groupDropped, i >= 6);
    }
    // The refined call leaves the exact one as it was.
    EXPECT_TRUE(Call(page, 0, nullptr, nullptr) == Exported(page));
}

TEST(RefinedMode, EachRefinementAloneAndAllOfThemRepeat) {
    for (const char *name : kExamples) {
        ExamplePage page(name);
        ASSERT_TRUE(page.loaded);
        // The cast gives both elements one type; a bare nullptr beside a string literal would not
        // deduce a list type.
        for (const char *recognizer : {static_cast<const char *>(nullptr), ""}) {
            // The extra round at -1 stands for all refinements together; from 0 on, r indexes
            // kRefinementNames and switches on one bit alone.
            for (int r = -1; r < kRefinementCount; ++r) {
                const uint32_t bits = r < 0 ? kAllRefinements : kRefinementNames[r].bit;
                SCOPED_TRACE(std::string(name) + " " + (r < 0 ? "all" : kRefinementNames[r].name) +
                             (recognizer == nullptr ? "" : ", no recognizer"));
                const std::vector<Box> first = Call(page, bits, recognizer, nullptr);
                // The second call uses the same page object, so state left behind by the first
                // would show as a difference.
                EXPECT_TRUE(Call(page, bits, recognizer, nullptr) == first);
                for (const Box &b : first) {
                    EXPECT_GE(b.left, 0);
                    EXPECT_GT(b.right, b.left);
                    EXPECT_GT(b.bottom, b.top);
                    // Touching the page edge is allowed: on a page 100 wide, a right edge of 100
                    // passes and 101 fails.
                    EXPECT_LE(b.right, page.image.width);
                    EXPECT_LE(b.bottom, page.image.height);
                }
            }
        }
    }
}

TEST(RefinedMode, FindsMoreWordsOnTheJapanesePage) {
    // The exact mode rejects this page (its capitals and digits are labelled
    // Full); the refined mode returns blocks on it.
    ExamplePage page("page-ja");
    // An empty result counts as evidence below only once the page is known to have loaded.
    ASSERT_TRUE(page.loaded);
    EXPECT_TRUE(Exported(page).empty());
    EXPECT_FALSE(Call(page, kAllRefinements, nullptr, nullptr).empty());
}

}  // namespace
