// Line boxes and column runs: which columns of a line make a run, which rows
// of a line count, the page's 5000-run limit, skipped blocks and line
// numbering, and layouts that reach outside the page.
#include <gtest/gtest.h>
#include <limits.h>

#include <string>
#include <vector>

#include "extract/cell_extractor.h"
#include "platform/platform_testing.h"
#include "support/extract_fixtures.h"
#include "support/fixtures.h"

using namespace engblock;

namespace {

struct Stretch {
    int32_t left, right;  // ink columns left .. right - 1
};

struct ColumnCase {
    const char *name;
    std::vector<Stretch> ink;
    int32_t blockLeft, blockRight;
    std::vector<ColumnRun> runs;
};

// One line, rows 10 .. 20 of a 40 x 30 page; every stretch is inked in rows
// 12 .. 17.
TEST(ColumnRuns, AreStretchesOfAtLeastThreeInkedColumnsOfTheBlock) {
    const ColumnCase cases[] = {
        {"2 columns are dropped, 3 are kept", {{1, 3}, {5, 8}}, 0, 40, {{0, 5, 8, 0}}},
        {"one blank column splits two runs", {{2, 6}, {7, 11}}, 0, 40, {{0, 2, 6, 0}, {0, 7, 11, 1}}},
        {"the ordinal counts kept runs only", {{2, 4}, {5, 9}, {10, 12}, {13, 16}}, 0, 40,
         {{0, 5, 9, 0}, {0, 13, 16, 1}}},
        {"the block's columns bound the projection", {{0, 20}}, 5, 12, {{0, 5, 12, 0}}},
        {"ink at the block's right edge closes its run", {{30, 40}}, 0, 40, {{0, 30, 40, 0}}},
        {"an empty block gives no run", {{0, 40}}, 12, 12, {}},
        {"a block with right < left gives no run", {{0, 40}}, 20, 10, {}},
    };
    for (const ColumnCase &c : cases) {
        SCOPED_TRACE(c.name);
        PageBits page(40, 30);
        for (const Stretch &s : c.ink) page.FillRect(s.left, 12, s.right, 18);
        TestLayout layout;
        layout.AddLine(layout.AddBlock(c.blockLeft, c.blockRight), 10, 20);
        Extraction run(page, layout.blocks());
        EXPECT_EQ(RunsOf(run.extractor()), c.runs);
        ASSERT_EQ(run.count(), static_cast<int32_t>(c.runs.size()));
        for (int32_t i = 0; i < run.count(); ++i) {
            EXPECT_EQ(run.cell(i).left, c.runs[static_cast<size_t>(i)].start);
            EXPECT_EQ(run.cell(i).width, c.runs[static_cast<size_t>(i)].end - c.runs[static_cast<size_t>(i)].start);
            EXPECT_EQ(run.cell(i).runOrdinal, c.runs[static_cast<size_t>(i)].runOrdinal);
            EXPECT_EQ(run.cell(i).lineRunCount, static_cast<int>(c.runs.size()));
        }
    }
}

struct RowCase {
    const char *name;
    int32_t top, bottom;           // of the line
    int32_t inkTop, inkBottom;     // inked rows inkTop .. inkBottom - 1, columns 4 .. 10
    bool run;                      // the projection finds a run
    bool cell;                     // cell building keeps it
};

TEST(ColumnRuns, CountTheRowsTopToBottomInclusive) {
    const RowCase cases[] = {
        {"ink only in row bottom counts", 10, 20, 20, 21, true, true},
        {"ink only in row bottom + 1 does not", 10, 20, 21, 22, false, false},
        {"ink only in row top counts", 10, 20, 10, 11, true, true},
        {"ink only in row top - 1 does not", 10, 20, 9, 10, false, false},
        {"bottom < top projects nothing", 20, 10, 0, 30, false, false},
        {"bottom = top projects one row but builds no cell", 15, 15, 15, 16, true, false},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.name);
        PageBits page(20, 30);
        page.FillRect(4, c.inkTop, 11, c.inkBottom);
        TestLayout layout;
        layout.AddLine(layout.AddBlock(0, 20), c.top, c.bottom);
        Extraction run(page, layout.blocks());
        const std::vector<ColumnRun> expectedRuns =
            c.run ? std::vector<ColumnRun>{{0, 4, 11, 0}} : std::vector<ColumnRun>{};
        EXPECT_EQ(RunsOf(run.extractor()), expectedRuns);
        EXPECT_EQ(run.count(), c.cell ? 1 : 0);
        EXPECT_EQ(run.used() != 0, c.cell);
    }
}

// 45 lines of 120 runs each (3 inked columns, 1 blank) on a page 480 wide:
// the 5000th run is the 80th of line 41.
TEST(ColumnRuns, StopAtTheFiveThousandthRunInTheMiddleOfALine) {
    PageBits page(480, 135);
    TestLayout layout;
    const int block = layout.AddBlock(0, 480);
    for (int32_t line = 0; line < 45; ++line) {
        layout.AddLine(block, 3 * line, 3 * line + 1);
        for (int32_t j = 0; j < 120; ++j) page.FillRect(4 * j, 3 * line, 4 * j + 3, 3 * line + 1);
    }
    Extraction run(page, layout.blocks());
    ASSERT_EQ(run.count(), kMaxColumnRuns);
    EXPECT_EQ(run.used(), kMaxColumnRuns);  // one byte per 3 x 1 cell

    const Cell &last = run.cell(kMaxColumnRuns - 1);
    EXPECT_EQ(last.lineIndex, 41);
    EXPECT_EQ(last.runOrdinal, 79);
    EXPECT_EQ(last.left, 4 * 79);
    for (int32_t i = 0; i < run.count(); ++i) {
        const Cell &cell = run.cell(i);
        ASSERT_LE(cell.lineIndex, 41) << "cell " << i;
        ASSERT_EQ(cell.lineRunCount, cell.lineIndex == 41 ? 80 : 120) << "cell " << i;
        ASSERT_EQ(cell.lineCount, 45) << "cell " << i;
    }
    EXPECT_EQ(run.cell(40 * 120).lineIndex, 40);
    EXPECT_EQ(run.cell(41 * 120).lineIndex, 41);
    EXPECT_EQ(run.cell(41 * 120).runOrdinal, 0);
}

// A dash of 3 x 1 pixels at the start of every line.
void AddDashLine(PageBits *page, TestLayout *layout, int block, int32_t top) {
    layout->AddLine(block, top, top + 1);
    page->FillRect(1, top, 4, top + 1);
}

TEST(LineBoxes, SkippedBlocksGiveNoLineAndAreNotCounted) {
    PageBits page(8, 30);
    TestLayout layout;
    const int skippedFirst = layout.AddBlock(0, 8, 1);
    AddDashLine(&page, &layout, skippedFirst, 0);
    AddDashLine(&page, &layout, skippedFirst, 3);
    const int kept = layout.AddBlock(0, 8);
    AddDashLine(&page, &layout, kept, 6);
    AddDashLine(&page, &layout, kept, 9);
    const int skippedMiddle = layout.AddBlock(0, 8, 0x8000);
    AddDashLine(&page, &layout, skippedMiddle, 12);
    layout.AddBlock(0, 8);  // a block without lines
    const int last = layout.AddBlock(0, 8);
    AddDashLine(&page, &layout, last, 15);

    Extraction run(page, layout.blocks());
    EXPECT_EQ(run.extractor().GetLineBoxCount(), 3);
    ASSERT_EQ(run.count(), 3);
    const int32_t tops[] = {6, 9, 15};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(run.cell(i).lineIndex, i);
        EXPECT_EQ(run.cell(i).lineTop, tops[i]);
        EXPECT_EQ(run.cell(i).top, tops[i]);
        EXPECT_EQ(run.cell(i).lineCount, 3);
    }
}

TEST(LineBoxes, ALayoutWithoutLinesGivesNothing) {
    PageBits page(8, 8);
    page.FillRect(0, 0, 8, 8);
    TestLayout skippedOnly;
    skippedOnly.AddLine(skippedOnly.AddBlock(0, 8, 1), 0, 7);
    TestLayout noLines;
    noLines.AddBlock(0, 8);
    for (TestLayout *layout : {&skippedOnly, &noLines}) {
        Extraction run(page, layout->blocks());
        EXPECT_EQ(run.used(), 0);
        EXPECT_EQ(run.count(), 0);
        EXPECT_EQ(run.extractor().GetLineBoxCount(), 0);
    }
}

TEST(LineBoxes, MoreThan256LinesRepeatTheLineIndex) {
    PageBits page(8, 780);
    TestLayout layout;
    const int block = layout.AddBlock(0, 8);
    for (int32_t line = 0; line < 260; ++line) AddDashLine(&page, &layout, block, 3 * line);
    Extraction run(page, layout.blocks());
    ASSERT_EQ(run.count(), 260);
    EXPECT_EQ(run.cell(3).lineIndex, 3);
    EXPECT_EQ(run.cell(259).lineIndex, 3);
    EXPECT_EQ(run.cell(256).lineIndex, 0);
    EXPECT_EQ(run.cell(259).lineTop, 777);
    EXPECT_EQ(run.cell(259).lineCount, 260);
    EXPECT_EQ(run.extractor().GetColumnRuns()[259].lineIndex, 259);
}

// Cell extraction takes six blocks: the line box table, the run counts, the
// profile and run buffer that projection and cell building share, the cell
// table and the store. Whichever fails, the call gives 0
// and holds neither a cell table nor a store; the fixture checks that every
// block is released.
TEST(ExtractCells, AFailedBufferReleasesEverything) {
    PageBits page(40, 30);
    page.FillRect(2, 12, 6, 18);
    page.FillRect(10, 12, 20, 18);
    TestLayout layout;
    layout.AddLine(layout.AddBlock(0, 40), 10, 20);

    const long before = PlatformAllocationCount();
    {
        Extraction run(page, layout.blocks());
        ASSERT_EQ(run.count(), 2);
    }
    const long allocations = PlatformAllocationCount() - before;
    EXPECT_EQ(allocations, 6);
    for (long k = 1; k <= allocations; ++k) {
        SCOPED_TRACE("allocation " + std::to_string(k));
        PlatformFailAllocation(k);
        Extraction run(page, layout.blocks());
        PlatformFailAllocation(0);
        EXPECT_EQ(run.used(), 0);
        EXPECT_EQ(run.extractor().GetCells(), nullptr);
        EXPECT_EQ(run.extractor().GetBitmapStore(), nullptr);
    }
}

// A page whose store (2 x stride x height) would pass the signed 32-bit range
// fails as an allocation would. No line reads the small buffer handed in.
TEST(ExtractCells, AStoreBeyondTheInt32RangeFails) {
    std::vector<uint8_t> bits(16, 0);
    CellExtractor *extractor = new CellExtractor();
    const long live = PlatformLiveBlocks();
    EXPECT_EQ(extractor->ExtractCells(bits.data(), 8 * 32768, 32769, nullptr), 0);
    EXPECT_EQ(extractor->GetCells(), nullptr);
    EXPECT_EQ(extractor->GetBitmapStore(), nullptr);
    EXPECT_EQ(PlatformLiveBlocks(), live);
    extractor->FreeCells();
    delete extractor;
}

// ---------------------------------------------------------------------------
// Layouts reaching outside the page.

// A 64 x 48 page with ink at all four edges: blobs at the top and bottom-right
// corners, a stroke down column 0, a comb of 17 dashes, specks near lines.
PageBits EdgePage() {
    PageBits page(64, 48);
    page.FillRect(2, 0, 14, 12);
    page.FillRect(50, 36, 64, 48);
    page.FillRect(0, 5, 1, 41);
    page.FillRect(1, 20, 3, 22);
    for (int32_t i = 0; i < 17; ++i) page.FillRect(30, 1 + 2 * i, 34, 2 + 2 * i);
    page.FillRect(20, 14, 26, 30);
    page.FillRect(22, 11, 24, 13);
    page.FillRect(40, 44, 46, 48);
    page.FillRect(58, 0, 64, 3);
    return page;
}

struct Box {
    int32_t left, right, top, bottom;
};

struct OutsideCase {
    const char *name;
    std::vector<Box> lines;  // each line in a block of its own
};

TestLayout LayoutOf(const std::vector<Box> &lines, int32_t shift) {
    TestLayout layout;
    for (const Box &b : lines)
        layout.AddLine(layout.AddBlock(b.left + shift, b.right + shift), b.top + shift, b.bottom + shift);
    return layout;
}

// Every cell field as the page-with-margin run gives it, moved back by the margin.
CellBox Unshifted(const Cell &cell, int32_t margin) {
    CellBox box = BoxOf(cell);
    box.left -= margin;
    box.top -= margin;
    box.lineTop = static_cast<uint16_t>(box.lineTop - margin);
    return box;
}

void ExpectSameCells(const Extraction &outside, const Extraction &reference, int32_t margin) {
    ASSERT_EQ(outside.count(), reference.count());
    EXPECT_EQ(outside.used(), reference.used());
    for (int32_t i = 0; i < outside.count(); ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(BoxOf(outside.cell(i)), Unshifted(reference.cell(i), margin));
        EXPECT_EQ(outside.Bitmap(i), reference.Bitmap(i));
    }
}

// The same layout on the page set in blank margins wide enough to hold it
// gives the same cells: off the page everything is background.
TEST(OutsideLayouts, GiveTheCellsOfThePageSetInBlankMargins) {
    constexpr int32_t kMargin = 160;
    const OutsideCase cases[] = {
        {"a box round the whole page", {{-30, 90, -20, 70}}},
        {"a box over the top-left corner", {{-10, 20, -3, 10}}},
        {"a box over the bottom-right corner", {{40, 200, 30, 100}}},
        {"a line starting at row 1", {{0, 64, 1, 30}}},
        {"a line from row 0", {{0, 64, 0, 30}}},
        {"lines taller than the page", {{-150, 150, -150, 150}, {-5, 70, -40, 47}}},
        {"boxes wholly left, right, above and below",
         {{-100, -1, 0, 47}, {64, 200, 0, 47}, {0, 64, -50, -2}, {0, 64, 48, 150}}},
        {"overlapping lines crossing every edge", {{-20, 30, -8, 24}, {10, 100, 20, 60}, {-3, 67, 40, 49}}},
    };
    const PageBits page = EdgePage();
    const PageBits framed = page.Embedded(kMargin);
    for (const OutsideCase &c : cases) {
        SCOPED_TRACE(c.name);
        TestLayout layout = LayoutOf(c.lines, 0);
        TestLayout shifted = LayoutOf(c.lines, kMargin);
        Extraction outside(page, layout.blocks());
        Extraction reference(framed, shifted.blocks());
        ExpectSameCells(outside, reference, kMargin);
    }
}

// Columns beyond the page, even at the int32 limits, change nothing: the same
// line clipped to the page's columns by hand gives the same cells.
TEST(OutsideLayouts, HugeColumnExtentsGiveTheCellsOfTheClippedBlock) {
    const OutsideCase cases[] = {
        {"the whole int32 range", {{INT32_MIN, INT32_MAX, 0, 47}}},
        {"from the most negative column", {{INT32_MIN, 30, 5, 40}}},
        {"to the largest column", {{20, INT32_MAX, 10, 47}}},
        {"a million columns past the page", {{-5, 1000000, 2, 45}}},
    };
    const PageBits page = EdgePage();
    for (const OutsideCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Box> clipped = c.lines;
        for (Box &b : clipped) {
            b.left = b.left < 0 ? 0 : b.left;
            b.right = b.right > page.width ? page.width : b.right;
        }
        TestLayout layout = LayoutOf(c.lines, 0);
        TestLayout byHand = LayoutOf(clipped, 0);
        Extraction outside(page, layout.blocks());
        Extraction reference(page, byHand.blocks());
        ExpectSameCells(outside, reference, 0);
    }
}

// Rows at the int32 limits: the line height is formed in 64 bits and stored in
// its low 16 bits. Such a line is so high that every one of the first 15
// pieces is short and light; only the comb of 17 dashes keeps its last two.
TEST(OutsideLayouts, HugeRowExtentsKeepOnlyPiecesBeyondTheFifteenth) {
    struct HugeCase {
        const char *name;
        int32_t top, bottom;
        uint16_t lineTop, lineHeight;
    };
    const HugeCase cases[] = {
        {"the whole int32 range", INT32_MIN, INT32_MAX, 0x0000, 0xFFFF},
        {"near both limits", INT32_MIN + 5, INT32_MAX - 5, 0x0005, 0xFFF5},
        {"from the most negative row to the page", INT32_MIN, 47, 0x0000, 0x002F},
        {"from row 0 to the largest row", 0, INT32_MAX, 0x0000, 0xFFFF},
    };
    const PageBits page = EdgePage();
    for (const HugeCase &c : cases) {
        SCOPED_TRACE(c.name);
        TestLayout layout;
        layout.AddLine(layout.AddBlock(0, 64), c.top, c.bottom);
        Extraction run(page, layout.blocks());
        ASSERT_EQ(run.count(), 1);
        const Cell &comb = run.cell(0);
        EXPECT_EQ(RectOf(comb), (CellRect{30, 31, 4, 3}));
        EXPECT_EQ(comb.pieceCount, 2);
        EXPECT_EQ(comb.lineTop, c.lineTop);
        EXPECT_EQ(comb.lineHeight, c.lineHeight);
        EXPECT_EQ(run.Bitmap(0), PackRows(page, 30, 31, 4, 3));
    }
}

TEST(OutsideLayouts, LinesWhollyOffThePageGiveNoRun) {
    const Box boxes[] = {
        {0, 64, 1000000000, 2000000000},
        {0, 64, INT32_MIN, -1},
        {INT32_MIN, 0, 0, 47},
        {64, INT32_MAX, 0, 47},
        {INT32_MAX, INT32_MIN, 0, 47},
    };
    const PageBits page = EdgePage();
    for (const Box &b : boxes) {
        SCOPED_TRACE(std::to_string(b.left) + ".." + std::to_string(b.right) + " x " + std::to_string(b.top) + ".." +
                     std::to_string(b.bottom));
        TestLayout layout = LayoutOf({b}, 0);
        Extraction run(page, layout.blocks());
        EXPECT_TRUE(RunsOf(run.extractor()).empty());
        EXPECT_EQ(run.count(), 0);
        EXPECT_EQ(run.used(), 0);
    }
}

}  // namespace
