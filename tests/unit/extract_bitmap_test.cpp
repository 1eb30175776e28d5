// Page access: pixel addressing at every edge of the page (padding bits,
// the last row, negative coordinates), the ink counts over ranges that reach
// off the page, and the run finder.
#include <gtest/gtest.h>
#include <limits.h>

#include <string>
#include <vector>

#include "extract/cell_extractor.h"
#include "support/extract_fixtures.h"

using namespace engblock;

namespace {

// An extractor that has read a page and an empty layout, so its page access
// works on that page.
class PageReader {
public:
    // The null layout gives the extraction no line to work on; the call is made only so that the
    // extractor knows the page's bits and size.
    PageReader(const uint8_t *bits, int32_t width, int32_t height) : extractor_(new CellExtractor()) {
        extractor_->ExtractCells(bits, width, height, nullptr);
    }
    // FreeCells comes before the delete, while the extractor still exists to be asked.
    ~PageReader() {
        extractor_->FreeCells();
        delete extractor_;
    }
    // Both operators give const access, so a test can query the page but can call only const
    // members of the extractor.
    const CellExtractor &operator*() const { return *extractor_; }
    const CellExtractor *operator->() const { return extractor_; }

private:
    CellExtractor *extractor_;
};

struct PixelCase {
    const char *name;
    uint8_t byte1;  // second byte of row 0; row 1 is 0x80 0x00
    int32_t x;
    int32_t y;
    // The bit as it stands in its byte, not 0 or 1: x = 9 is the second bit of its byte, so ink
    // there reads as 0x40.
    int32_t expected;
};

// A page 10 wide and 2 high: stride 2, exactly 4 bytes.
TEST(PixelAt, AddressesBitsAndReadsEverythingOffThePageAsBackground) {
    // Columns 10 .. 15 exist as bits in the 2-byte row but are padding, hence the cases with 0x3F.
    // The case x = -8, y = 1 matters because plain address arithmetic would give byte 2 - 1 = 1,
    // which is inside the buffer and holds 0xFF; only a check of x itself makes it background.
    const PixelCase cases[] = {
        {"(9,0) is bit 0x40 of byte 1", 0x40, 9, 0, 0x40},
        {"(9,0) ignores the other bits of byte 1", 0xBF, 9, 0, 0},
        {"(8,0) is bit 0x80 of byte 1", 0x80, 8, 0, 0x80},
        {"(10,0) is background whatever the low bits hold", 0x3F, 10, 0, 0},
        {"(15,0) is background whatever the low bits hold", 0x3F, 15, 0, 0},
        {"(0,0) is not in byte 1", 0xFF, 0, 0, 0},
        {"the last row is read", 0x00, 0, 1, 0x80},
        {"y = height is background", 0xFF, 0, 2, 0},
        {"x = -1 is background", 0xFF, -1, 0, 0},
        {"x = -8 is background", 0xFF, -8, 1, 0},
        {"y = -1 is background", 0xFF, 9, -1, 0},
        {"the most negative coordinates are background", 0xFF, INT32_MIN, INT32_MIN, 0},
        {"the largest coordinates are background", 0xFF, INT32_MAX, INT32_MAX, 0},
    };
    for (const PixelCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly the 4 bytes of the page, so row 2 would start just past the end of the buffer.
        std::vector<uint8_t> bits = {0x00, c.byte1, 0x80, 0x00};
        PageReader page(bits.data(), 10, 2);
        EXPECT_EQ(page->PixelAt(c.x, c.y), c.expected);
    }
}

// The buffer is full of ink, so a 0 can only come from the size check and not from the bits.
TEST(PixelAt, APageWithoutWidthOrHeightIsBlank) {
    std::vector<uint8_t> ink(16, 0xFF);
    const int32_t sizes[][2] = {{0, 4}, {8, 0}, {0, 0}};
    for (const auto &size : sizes) {
        SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
        PageReader page(ink.data(), size[0], size[1]);
        // The range takes in one row above the page and one column on either side of an 8-wide
        // page.
        for (int32_t y = -1; y < 3; ++y)
            for (int32_t x = -1; x < 9; ++x) EXPECT_EQ(page->PixelAt(x, y), 0) << x << "," << y;
    }
}

struct CountCase {
    const char *name;
    // The first pixel and the number of pixels from there, down for a column and to the right for
    // a row.
    int32_t x, y, n;
    int32_t expected;
};

// Column 3 inked in rows 1..4 and row 2 inked in columns 0..9 (one shared
// pixel) of a 10 x 6 page.
TEST(InkCounts, CountOnlyThePixelsOnThePage) {
    PageBits page(10, 6);
    page.FillRect(3, 1, 4, 5);
    page.FillRect(0, 2, 10, 3);
    PageReader reader(page.bytes.data(), page.width, page.height);

    // From row -3, 5 pixels cover rows -3 .. 1, and only row 1 is inked. Starting at row 2 with n
    // = INT32_MAX, the end 2 + n does not fit in 32 bits, yet rows 2 .. 4 must still give 3. From
    // INT32_MIN the same n ends before row -1, so nothing is counted.
    const CountCase columns[] = {
        {"whole column", 3, 0, 6, 4},
        {"one row", 3, 2, 1, 1},
        {"n = 0", 3, 1, 0, 0},
        {"negative n", 3, 1, -5, 0},
        {"from above the page", 3, -3, 5, 1},
        {"from the most negative row (ends above the page)", 3, INT32_MIN, INT32_MAX, 0},
        {"from row -1 to the int32 limit", 3, -1, INT32_MAX, 4},
        {"to the int32 limit", 3, 2, INT32_MAX, 3},
        {"below the page", 3, 6, 100, 0},
        {"column left of the page", -1, 0, 6, 0},
        {"column right of the page", 10, 0, 6, 0},
        {"a row-2-only column", 0, 0, 6, 1},
    };
    for (const CountCase &c : columns) {
        // The prefix tells the two tables apart, since both have cases named "n = 0" and "negative
        // n".
        SCOPED_TRACE(std::string("column: ") + c.name);
        EXPECT_EQ(reader->CountColumnInk(c.x, c.y, c.n), c.expected);
    }

    // From column -4, 6 pixels cover columns -4 .. 1, of which 0 and 1 are on the page. From
    // column 8, only 8 and 9 are left, whatever n is.
    const CountCase rows[] = {
        {"whole row", 0, 2, 10, 10},
        {"n = 0", 0, 2, 0, 0},
        {"negative n", 5, 2, -1, 0},
        {"from left of the page", -4, 2, 6, 2},
        {"past the right edge", 8, 2, 100, 2},
        {"from the most negative column", INT32_MIN, 2, INT32_MAX, 0},
        {"from column 0 to the int32 limit", 0, 2, INT32_MAX, 10},
        {"row above the page", 0, -1, 10, 0},
        {"row below the page", 0, 6, 10, 0},
        {"row with the column only", 0, 4, 10, 1},
    };
    for (const CountCase &c : rows) {
        SCOPED_TRACE(std::string("row: ") + c.name);
        EXPECT_EQ(reader->CountRowInk(c.x, c.y, c.n), c.expected);
    }
}

struct RunsCase {
    const char *name;
    std::vector<int32_t> values;
    int32_t threshold;
    std::vector<RowRun> expected;  // an end of -7 means "never written"
};

// Compares the ends too, so an end that should have stayed unwritten fails the case if it was set.
bool SameRuns(const std::vector<RowRun> &a, const std::vector<RowRun> &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].start != b[i].start || a[i].end != b[i].end) return false;
    return true;
}

std::string Describe(const std::vector<RowRun> &runs) {
    std::string text;
    for (const RowRun &r : runs) text += "(" + std::to_string(r.start) + "," + std::to_string(r.end) + ")";
    return text.empty() ? "none" : text;
}

// An entry equal to the threshold belongs to a run: {1, 2, 3, 1, 0} with threshold 2 gives entries
// 1 and 2, the run (1,3). A run is closed by the first entry below the threshold. In {0, 4, 4}
// there is none, so the run is counted but its end stays as the caller left it; a caller that
// needs the end must supply a low last entry.
TEST(FindRuns, CutsAProfileIntoHalfOpenRuns) {
    const RunsCase cases[] = {
        {"two runs", {0, 2, 3, 0, 1, 0}, 1, {{1, 3}, {4, 5}}},
        {"all zero", {0, 0, 0, 0}, 1, {}},
        {"a run from the first entry", {5, 0}, 1, {{0, 1}}},
        {"empty profile", {}, 1, {}},
        {"entries equal to the threshold are inside", {1, 2, 3, 1, 0}, 2, {{1, 3}}},
        {"a run open at the end keeps its end unwritten", {0, 4, 4}, 1, {{1, -7}}},
        {"alternating", {1, 0, 1, 0, 1, 0}, 1, {{0, 1}, {2, 3}, {4, 5}}},
    };
    for (const RunsCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Runs are at least one entry apart, so n entries hold at most (n + 1) / 2 of them: 3 for
        // the 6 alternating values. The extra element keeps the buffer from being empty for an
        // empty profile, and -7 marks what was not written.
        std::vector<RowRun> runs((c.values.size() + 1) / 2 + 1, RowRun{-7, -7});
        const int32_t n = FindRuns(c.values.data(), runs.data(), static_cast<int32_t>(c.values.size()), c.threshold);
        // Must hold before the resize below, which takes n as a size.
        ASSERT_EQ(n, static_cast<int32_t>(c.expected.size()));
        // Cuts off the unused elements, as SameRuns compares sizes first.
        runs.resize(static_cast<size_t>(n));
        EXPECT_TRUE(SameRuns(runs, c.expected)) << Describe(runs) << " expected " << Describe(c.expected);
    }
}

}  // namespace
