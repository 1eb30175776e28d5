// Cell building: how far the examined rows reach beyond the line, which
// vertical pieces are removed, the tight box, the bitmap store layout and
// its overflow rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "extract/cell_extractor.h"
#include "support/extract_fixtures.h"
#include "support/fixtures.h"

using namespace engblock;

namespace {

// Draws ink on a blank page, lays one or more lines over it, runs the cell extraction and compares
// the resulting cells with values worked out by hand. The tables of piece and row cases go through
// RunCases, which makes a fresh page, layout and Extraction for each case, so no case sees the ink
// of another. The store tests set up their own pages and also check byte offsets, the used size
// and the packed rows. Ink and lines must be in place before the Extraction is constructed,
// because its constructor does the whole run.
struct Rect {
    int32_t left, top, right, bottom;  // right, bottom exclusive
};

// The box is the tight one round the ink that is left, and pieces counts what was kept in it. When
// cell is false the other three fields are not compared.
struct Expected {
    bool cell;
    int32_t top, height, pieces;
};

struct BuildCase {
    const char *name;
    // The height H is lineBottom - lineTop, so 30 .. 70 gives 40 and row 70 already counts as
    // outside the line.
    int32_t lineTop, lineBottom;
    std::vector<Rect> ink;
    Expected expected;
};

constexpr Expected kNoCell = {false, 0, 0, 0};

// The main body of a glyph in a line 30 .. 70 (H = 40: at most 4 rows of
// extension each way; short is 5 rows or fewer, light 8 pixels or fewer; a
// piece reaching outside the line is removed below 13 pixels).
const Rect kBody = {4, 42, 12, 58};
// 58 - 42 = 16 rows in one piece: the result whenever all ink beside the body is removed or never
// reached.
constexpr Expected kBodyOnly = {true, 42, 16, 1};

// Extra ink has to stay within the body's columns 4 .. 11, so that both project onto one column
// run and form one cell. It is a piece of its own only with a blank row between it and the body.
std::vector<Rect> WithBody(std::vector<Rect> extra) {
    extra.insert(extra.begin(), kBody);
    return extra;
}

// n dashes of 3 x 1 pixels from row first on, one blank row between them.
std::vector<Rect> Dashes(int32_t n, int32_t first) {
    std::vector<Rect> dashes;
    // Dash i lies on row first + 2 * i: from row 31 the 16th dash (i = 15) is on row 61.
    for (int32_t i = 0; i < n; ++i) dashes.push_back(Rect{4, first + 2 * i, 7, first + 2 * i + 1});
    return dashes;
}

void RunCases(const std::vector<BuildCase> &cases) {
    for (const BuildCase &c : cases) {
        SCOPED_TRACE(c.name);
        PageBits page(16, 100);
        for (const Rect &r : c.ink) page.FillRect(r.left, r.top, r.right, r.bottom);
        TestLayout layout;
        layout.AddLine(layout.AddBlock(0, 16), c.lineTop, c.lineBottom);
        Extraction run(page, layout.blocks());
        if (!c.expected.cell) {
            EXPECT_EQ(run.count(), 0);
            // A run that builds no cell must not take any byte of the store either.
            EXPECT_EQ(run.used(), 0);
            continue;
        }
        // Leaves the function when the count is wrong, since cell(0) is read next; the remaining
        // cases of the table are then not run.
        ASSERT_EQ(run.count(), 1);
        const Cell &cell = run.cell(0);
        EXPECT_EQ(cell.top, c.expected.top);
        EXPECT_EQ(cell.height, c.expected.height);
        EXPECT_EQ(cell.pieceCount, c.expected.pieces);
        EXPECT_EQ(cell.lineTop, c.lineTop);
        EXPECT_EQ(cell.lineHeight, c.lineBottom - c.lineTop);
        // The expected bytes are packed from the page at the box the cell reports, so this checks
        // the copy, while top and height are checked on their own above.
        EXPECT_EQ(run.Bitmap(0), PackRows(page, cell.left, cell.top, cell.width, cell.height));
    }
}

// The cases sit on either side of a limit. Inside the line a piece goes only if it is both short
// and light: 5 rows of 8 pixels go, 6 rows of 8 or 5 rows of 9 stay. Ten pixels in rows 61 .. 70
// touch row bottom and go; in rows 60 .. 69 they stay, and the box 42 .. 69 has 28 rows.
TEST(BuildCells, RemovesShortLightPiecesAndLightPiecesReachingOutside) {
    // Pieces above top also ink row 30, without which the extension would not reach them and the
    // case would prove nothing. In the dash cases the first 15 lie on rows 31 .. 59 and go; 17
    // dashes leave rows 61 and 63, a box of 3 rows with 2 pieces.
    RunCases({
        {"the body alone", 30, 70, {kBody}, kBodyOnly},
        {"3 rows of 6 pixels inside are removed", 30, 70, WithBody({{4, 32, 6, 35}}), kBodyOnly},
        {"3 rows of 6 pixels above top are removed", 30, 70, WithBody({{4, 29, 6, 32}}), kBodyOnly},
        {"3 rows of 6 pixels on row bottom are removed", 30, 70, WithBody({{4, 68, 6, 71}}), kBodyOnly},
        {"10 rows of 10 pixels inside are kept", 30, 70, WithBody({{4, 31, 5, 41}}), {true, 31, 27, 2}},
        {"10 rows of 10 pixels reaching above top are removed", 30, 70, WithBody({{4, 29, 5, 39}}), kBodyOnly},
        {"10 rows of 10 pixels down to row bottom are removed", 30, 70, WithBody({{4, 61, 5, 71}}), kBodyOnly},
        {"10 rows of 10 pixels ending above row bottom are kept", 30, 70, WithBody({{4, 60, 5, 70}}),
         {true, 42, 28, 2}},
        {"13 pixels reaching above top are kept", 30, 70, WithBody({{4, 27, 5, 40}}), {true, 27, 31, 2}},
        {"3 rows of 12 pixels inside are kept", 30, 70, WithBody({{4, 33, 8, 36}}), {true, 33, 25, 2}},
        {"3 rows of 12 pixels above top are removed", 30, 70, WithBody({{4, 29, 8, 32}}), kBodyOnly},
        {"3 rows of 13 pixels above top are kept", 30, 70, WithBody({{4, 29, 8, 32}, {8, 30, 9, 31}}),
         {true, 29, 29, 2}},
        {"5 rows of 8 pixels are short and light", 30, 70, WithBody({{4, 33, 5, 38}, {5, 33, 6, 36}}), kBodyOnly},
        {"6 rows of 8 pixels inside are kept", 30, 70, WithBody({{4, 33, 5, 39}, {5, 33, 6, 35}}),
         {true, 33, 25, 2}},
        {"5 rows of 9 pixels inside are kept", 30, 70, WithBody({{4, 33, 5, 38}, {5, 33, 6, 37}}),
         {true, 33, 25, 2}},
        {"only light pieces: no cell", 30, 70, {{4, 32, 7, 34}, {4, 50, 7, 51}}, kNoCell},
        {"15 short light pieces: no cell", 30, 70, Dashes(15, 31), kNoCell},
        {"the 16th piece is kept whatever its size", 30, 70, Dashes(16, 31), {true, 61, 1, 1}},
        {"17 pieces keep the 16th and 17th", 30, 70, Dashes(17, 31), {true, 61, 3, 2}},
    });
}

// The examined rows start as top .. bottom - 1 and grow by at most H / 10 each way, rounded down:
// 4 for H = 40, 0 for H = 9. Upwards, ink in row 30 takes in row 29, and so on to row 26.
// Downwards row 70 is itself the first row gained, so the fourth is row 73 and the box 42 .. 73
// has 32 rows.
TEST(BuildCells, ExtendTheRowsWhileNeighbouringRowsHoldInk) {
    RunCases({
        {"up at most H/10 = 4 rows", 30, 70, WithBody({{4, 20, 5, 42}}), {true, 26, 32, 1}},
        {"down at most H/10 = 4 rows", 30, 70, WithBody({{4, 58, 5, 80}}), {true, 42, 32, 1}},
        {"up: row top is tested first, so ink only above it is not reached", 30, 70,
         WithBody({{4, 25, 12, 30}}), kBodyOnly},
        {"down: row bottom is tested first, so ink only below it is not reached", 30, 70,
         WithBody({{4, 71, 12, 76}}), kBodyOnly},
        {"up: ink in row top and top - 1 takes in top - 1", 30, 70, WithBody({{4, 29, 12, 31}, {4, 31, 5, 42}}),
         {true, 29, 29, 1}},
        {"H = 9: no extension, rows top .. bottom - 1", 30, 39, {{4, 25, 12, 45}}, {true, 30, 9, 1}},
        {"H = 9: ink in row bottom never reaches the cell", 30, 39, {{4, 32, 12, 37}, {4, 39, 12, 40}},
         {true, 32, 5, 1}},
        {"H = 10: one row each way", 30, 40, {{4, 25, 12, 45}}, {true, 29, 12, 1}},
        {"row 0 is examined from a line at row 1", 1, 25, {{4, 0, 12, 10}}, {true, 0, 10, 1}},
        {"row 0 is not reached past a blank row 1", 1, 25, {{4, 0, 12, 1}, {4, 3, 12, 10}}, {true, 3, 7, 1}},
        {"a line at row 0 starts at row 0", 0, 24, {{4, 0, 12, 10}}, {true, 0, 10, 1}},
        {"down to the last page row", 80, 99, {{4, 85, 12, 100}}, {true, 85, 15, 1}},
        {"a line of one row examines none", 50, 50, {{4, 45, 12, 55}}, kNoCell},
    });
}

// A piece count wider than 8 bits: 15 light dashes are removed, the rest kept.
// 271 pieces leave 256, an 8-bit 0: no cell; 272 leave 1.
TEST(BuildCells, KeepThePieceCountInEightBits) {
    const struct {
        int32_t pieces;
        bool cell;
        int32_t pieceCount;
    } cases[] = {{271, false, 0}, {272, true, 1}, {270, true, 255}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pieces);
        PageBits page(8, 600);
        for (const Rect &r : Dashes(c.pieces, 10)) page.FillRect(r.left, r.top, r.right, r.bottom);
        TestLayout layout;
        // The 272nd dash lies on row 10 + 2 * 271 = 552, so every dash is inside the line and is
        // judged by the rule for inside pieces.
        layout.AddLine(layout.AddBlock(0, 8), 5, 590);
        Extraction run(page, layout.blocks());
        ASSERT_EQ(run.count(), c.cell ? 1 : 0);
        if (!c.cell) continue;
        EXPECT_EQ(run.cell(0).pieceCount, c.pieceCount);
        EXPECT_EQ(run.cell(0).top, 10 + 2 * 15);
        // The wrap affects the count, not the box: 272 - 15 = 257 pieces are stored as 1, yet the
        // height is 2 * 257 - 1 = 513.
        EXPECT_EQ(run.cell(0).height, 2 * (c.pieces - 15) - 1);
    }
}

// Two 9-wide cells, 9 x 5 and 9 x 12, at columns that do not start a byte.
TEST(CellStore, PacksEachCellFromTheFirstBitWithClearPadding) {
    PageBits page(40, 30);
    // Column 8 is inked in every row, which holds the shape together as one vertical piece and
    // makes it 9 wide.
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t x = 0; x < 9; ++x)
            if ((x + r) % 3 == 0 || x == 8) page.Set(3 + x, 5 + r);
    // Here column 0 joins the rows, and column 8 keeps the width at 9 with ink on even rows only.
    for (int32_t r = 0; r < 12; ++r)
        for (int32_t x = 0; x < 9; ++x)
            if ((3 * x + r) % 4 == 0 || x == 0 || (x == 8 && r % 2 == 0)) page.Set(20 + x, 4 + r);
    TestLayout layout;
    layout.AddLine(layout.AddBlock(0, 40), 2, 22);
    Extraction run(page, layout.blocks());

    ASSERT_EQ(run.count(), 2);
    EXPECT_EQ(RectsOf(run), (std::vector<CellRect>{{3, 5, 9, 5}, {20, 4, 9, 12}}));
    EXPECT_EQ(run.cell(0).bitmapOffset, 0);
    // Nine pixels take 2 bytes a row, so 5 rows fill 10 bytes and the 12 rows of the next cell
    // fill 24.
    EXPECT_EQ(run.cell(1).bitmapOffset, 10);
    EXPECT_EQ(run.used(), 10 + 24);
    for (int32_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Cell &cell = run.cell(i);
        const std::vector<uint8_t> bitmap = run.Bitmap(i);
        EXPECT_EQ(bitmap, PackRows(page, cell.left, cell.top, 9, cell.height));
        // Only the top bit of the second byte carries a pixel, the ninth; the other 7 are padding.
        for (int32_t r = 0; r < cell.height; ++r) EXPECT_EQ(bitmap[2 * r + 1] & 0x7F, 0) << "padding of row " << r;
    }
    // Row 0 of the first cell: pixels 0, 3, 6 and 8.
    EXPECT_EQ(run.Bitmap(0)[0], 0x92);
    EXPECT_EQ(run.Bitmap(0)[1], 0x80);
}

// A cell taller than a 16-bit height: its bitmap size and copy follow the
// stored height, and a stored height of 0 or less takes no byte of the store.
TEST(CellStore, SizesBitmapsByTheStoredSixteenBitHeight) {
    PageBits page(8, 70000);
    // Columns 1 .. 3 pack to the single byte 0xE0, so a bitmap takes as many bytes as its stored
    // height.
    page.FillRect(1, 0, 4, 70000);
    TestLayout layout;
    const int block = layout.AddBlock(0, 8);
    layout.AddLine(block, 0, 69999);   // 70000 rows: stored as 4464
    // Rows 0 .. 39998 are 39999 rows, and H / 10 adds 3999 below them.
    layout.AddLine(block, 0, 39999);   // 43998 rows with its extension: stored negative
    layout.AddLine(block, 100, 119);   // 21 rows
    Extraction run(page, layout.blocks());
    ASSERT_EQ(run.count(), 3);
    EXPECT_EQ(run.cell(0).height, 70000 - 65536);
    EXPECT_EQ(run.cell(1).height, static_cast<int16_t>(43998 - 65536));
    EXPECT_EQ(RectOf(run.cell(2)), (CellRect{1, 99, 3, 21}));
    EXPECT_EQ(run.cell(0).bitmapOffset, 0);
    EXPECT_EQ(run.cell(1).bitmapOffset, 4464);
    // The negative height before it adds nothing, so this cell starts at the same offset.
    EXPECT_EQ(run.cell(2).bitmapOffset, 4464);
    EXPECT_EQ(run.used(), 4464 + 21);
    EXPECT_EQ(run.Bitmap(0), std::vector<uint8_t>(4464, 0xE0));
    EXPECT_EQ(run.Bitmap(2), std::vector<uint8_t>(21, 0xE0));
}

struct LineKind {
    int32_t top, bottom;
};
// On a page 8 x 50 (store of 100 bytes): a 4 x 10 cell (10 bytes), a 4 x 40
// cell (40 bytes), and a line of one row that keeps a run but builds no cell.
constexpr LineKind kSmall = {15, 34};
// H = 39 allows 3 more rows; the ink needs only row 44 of them.
constexpr LineKind kBig = {5, 44};
// Both kinds of ink cross row 20, so the projection finds a run here.
constexpr LineKind kSkipped = {20, 20};

struct OverflowCase {
    const char *name;
    Rect ink;
    std::vector<LineKind> lines;
    int32_t cells;
    // After an overflow this can include the bitmap that did not fit.
    int32_t used;
    int32_t cellBytes;
};

// Lines in before come first, so one skipped line there takes run number 0 and moves the others up
// by one.
std::vector<LineKind> Repeat(LineKind kind, int n, std::vector<LineKind> before = {}) {
    for (int i = 0; i < n; ++i) before.push_back(kind);
    return before;
}

// Runs are numbered from 0. Of eleven small cells, runs 0 .. 9 fill the 100 bytes and run 10 would
// end at 110: it goes with the two before it, 8 remain, and used stays 110. Three big cells
// overflow at run 2 and give 0 for both. Behind a skipped run the same overflow falls at run 3:
// again no cell remains, but used stays 120.
TEST(CellStore, OverflowDropsTheOverflowingCellAndTheTwoBeforeIt) {
    const Rect smallInk = {2, 20, 6, 30};
    const Rect bigInk = {2, 5, 6, 45};
    const OverflowCase cases[] = {
        {"a bitmap ending exactly at the capacity fits", smallInk, Repeat(kSmall, 10), 10, 100, 10},
        {"overflow at run 10 leaves 8 cells", smallInk, Repeat(kSmall, 11), 8, 110, 10},
        {"two big cells fit", bigInk, Repeat(kBig, 2), 2, 80, 40},
        {"overflow at run 2 leaves none and gives 0", bigInk, Repeat(kBig, 3), 0, 0, 40},
        {"a skipped run counts for the run number", smallInk, Repeat(kSmall, 11, {kSkipped}), 8, 110, 10},
        {"overflow at run 3 after a skipped run leaves none", bigInk, Repeat(kBig, 3, {kSkipped}), 0, 120, 40},
    };
    for (const OverflowCase &c : cases) {
        SCOPED_TRACE(c.name);
        PageBits page(8, 50);
        page.FillRect(c.ink.left, c.ink.top, c.ink.right, c.ink.bottom);
        TestLayout layout;
        const int block = layout.AddBlock(0, 8);
        for (const LineKind &line : c.lines) layout.AddLine(block, line.top, line.bottom);
        Extraction run(page, layout.blocks());
        EXPECT_EQ(run.extractor().GetStoreCapacity(), 100);
        EXPECT_EQ(run.used(), c.used);
        ASSERT_EQ(run.count(), c.cells);
        for (int32_t i = 0; i < run.count(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(run.cell(i).bitmapOffset, i * c.cellBytes);
            EXPECT_EQ(run.Bitmap(i), PackRows(page, 2, run.cell(i).top, 4, run.cell(i).height));
        }
    }
}

}  // namespace
