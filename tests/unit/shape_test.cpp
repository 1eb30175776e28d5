// Glyph normalisation and the shape test: grid sizes and sampling, the
// stroke-density and plateau exits, the band search on glyphs worked out by
// hand, the band decision, the column cap and bad sizes.
#include <gtest/gtest.h>

#include <string.h>

#include <ostream>

#include "platform/platform_testing.h"
#include "engine/messages.h"
#include "support/classify_fixtures.h"

using namespace engblock;

namespace {

constexpr int32_t kUntouched = -77;  // thresholds a test did not reach keep this

struct Bands {
    int32_t top, middle, bottom;
};
bool operator==(const Bands &a, const Bands &b) {
    return a.top == b.top && a.middle == b.middle && a.bottom == b.bottom;
}
void PrintTo(const Bands &b, std::ostream *out) { *out << "(" << b.top << ", " << b.middle << ", " << b.bottom << ")"; }

Bands Of(const ShapeBands &b) { return {b.top, b.middle, b.bottom}; }

struct Outcome {
    int32_t shape;
    Bands merged;     // what the caller's record receives
    Bands unmerged;   // the finder's band fields
    int32_t topThreshold;
    int32_t bottomThreshold;
    int32_t runs;     // horizontal ink runs of the grid
};

Outcome RunShapeTest(BlockFinder *finder, const CellBitmap &bitmap) {
    finder->ShapeWorkspaceForTesting().topThreshold = kUntouched;
    finder->ShapeWorkspaceForTesting().bottomThreshold = kUntouched;
    finder->setimage_o(bitmap.width(), bitmap.height(), bitmap.data());
    ShapeBands bands = {-1, -1, -1};
    finder->TestShape(&bands);
    int32_t runs = 0;
    for (int16_t r : finder->ShapeWorkspaceForTesting().RowTransitions) runs += r;
    return {finder->GetShapeClass(), Of(bands), {finder->ShapeWorkspaceForTesting().topBand, finder->ShapeWorkspaceForTesting().middleBand, finder->ShapeWorkspaceForTesting().bottomBand},
            finder->ShapeWorkspaceForTesting().topThreshold, finder->ShapeWorkspaceForTesting().bottomThreshold, runs};
}

// A body of whole-width bars over rows 15..29 with ascender stems 5, 6, 20 and
// 21 over rows 1..14. Rows 15..20 are cut at columns 30 and 40 (three runs),
// rows 21..29 at column 40 (two runs): 28 + 18 + 18 = 64 runs. Closing one cut
// takes a run away without changing any row's coverage.
CellBitmap BarsWithRuns(int32_t runs) {
    CellBitmap bitmap(61, 30);
    for (int32_t y = 15; y <= 29; ++y) bitmap.Bar(y, 1, 59);
    for (int32_t y = 15; y <= 20; ++y) bitmap.Clear(30, y);
    for (int32_t y = 15; y <= 29; ++y) bitmap.Clear(40, y);
    for (int32_t x : {5, 6, 20, 21}) bitmap.Stem(x, 1, 14);
    for (int32_t closed = 0; closed < 64 - runs; ++closed) bitmap.Set(30, 15 + closed);
    return bitmap;
}

CellBitmap SolidInk() {
    CellBitmap bitmap(61, 30);
    bitmap.Fill();
    return bitmap;
}

// Strokes over rows 6..19 only: the top band starts at row 6, too low to count
// beside a middle of 15; the bottom band of 11 counts.
CellBitmap HighBody() {
    CellBitmap bitmap(61, 30);
    bitmap.Strokes(6, 19);
    return bitmap;
}

// Strokes over rows 8..26 with two single stems down to row 29: a top of 8
// counts by its size alone, a bottom of 4 does not.
CellBitmap BodyFromRowEight() {
    CellBitmap bitmap(61, 30);
    bitmap.Strokes(8, 26);
    bitmap.Stem(10, 8, 29);
    bitmap.Stem(40, 8, 29);
    return bitmap;
}

struct GlyphCase {
    const char *name;
    CellBitmap (*make)();
    int32_t shape;
    Bands merged;
    Bands unmerged;
    int32_t topThreshold;  // kUntouched: not written
    int32_t bottomThreshold;
};
void PrintTo(const GlyphCase &c, std::ostream *out) { *out << c.name; }

class ShapeGlyphTest : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(ShapeGlyphTest, ClassAndBands) {
    const GlyphCase &c = GetParam();
    auto finder = NewFinder();
    const Outcome out = RunShapeTest(finder.get(), c.make());
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, 60);
    EXPECT_EQ(out.shape, c.shape);
    EXPECT_EQ(out.merged, c.merged);
    EXPECT_EQ(out.unmerged, c.unmerged);
    EXPECT_EQ(out.topThreshold, c.topThreshold);
    EXPECT_EQ(out.bottomThreshold, c.bottomThreshold);
}

// The same glyph at twice the size samples every other pixel and is classed alike.
TEST_P(ShapeGlyphTest, DoubledGlyphSamplesTheSameGrid) {
    const GlyphCase &c = GetParam();
    auto finder = NewFinder();
    const Outcome small = RunShapeTest(finder.get(), c.make());
    uint8_t grid[kGridRows][kGridColumns];
    memcpy(grid, finder->ShapeWorkspaceForTesting().GlyphGrid, sizeof grid);
    const Outcome large = RunShapeTest(finder.get(), Doubled(c.make()));
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridScale, 2.0f);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, 60);
    EXPECT_EQ(memcmp(grid, finder->ShapeWorkspaceForTesting().GlyphGrid, sizeof grid), 0);
    EXPECT_EQ(large.shape, small.shape);
    EXPECT_EQ(large.merged, small.merged);
}

const GlyphCase kGlyphCases[] = {
    {"EvenStrokesAreSolid", EvenStrokes, Solid, {0, 32, 0}, {2, 28, 2}, 50, 33},
    {"AscenderStemsGiveSparseTop", AscenderBody, SparseTop, {14, 18, 0}, {14, 16, 2}, 29, 25},
    {"DescenderStemGivesSparseBottom", DescenderBody, SparseBottom, {0, 17, 15}, {0, 17, 15}, 35, 15},
    {"StemsBothWaysGiveSparseBoth", AscenderAndDescender, SparseBoth, {10, 12, 10}, {10, 12, 10}, 27, 19},
    {"TopOfSixBesideFifteenDoesNotCount", HighBody, SparseBottom, {0, 21, 11}, {6, 15, 11}, 30, 18},
    {"TopOfEightCountsBySize", BodyFromRowEight, SparseTop, {8, 24, 0}, {8, 20, 4}, 34, 30},
    {"SolidInkHasTooFewRuns", SolidInk, Solid, {0, 32, 0}, {0, 32, 0}, kUntouched, kUntouched},
};
INSTANTIATE_TEST_SUITE_P(Worked, ShapeGlyphTest, ::testing::ValuesIn(kGlyphCases),
                         [](const ::testing::TestParamInfo<GlyphCase> &info) { return info.param.name; });

// Fewer than 64 horizontal runs (an average below two a row) is Solid before
// anything else is looked at; exactly 64 goes on to the band search.
TEST(ShapeDensityTest, SixtyFourRunsPassTheDensityStep) {
    auto finder = NewFinder();
    const Outcome pass = RunShapeTest(finder.get(), BarsWithRuns(64));
    EXPECT_EQ(pass.runs, 64);
    EXPECT_EQ(pass.shape, SparseTop);
    EXPECT_EQ(pass.merged, (Bands{14, 18, 0}));
    EXPECT_EQ(pass.topThreshold, 29);

    const Outcome fail = RunShapeTest(finder.get(), BarsWithRuns(63));
    EXPECT_EQ(fail.runs, 63);
    EXPECT_EQ(fail.shape, Solid);
    EXPECT_EQ(fail.merged, (Bands{0, 32, 0}));
    EXPECT_EQ(fail.unmerged, (Bands{0, 32, 0}));
    EXPECT_EQ(fail.topThreshold, kUntouched);
    EXPECT_EQ(fail.bottomThreshold, kUntouched);
}

// Fewer than 10 rows within 10 of the widest coverage: Solid, thresholds kept.
// Ten such rows go on to the band search.
TEST(ShapeDensityTest, PlateauNeedsTenRows) {
    auto finder = NewFinder();
    CellBitmap nine(61, 30);
    nine.Strokes(1, 9);  // nine rows of full coverage, the rest blank
    const Outcome shortPlateau = RunShapeTest(finder.get(), nine);
    EXPECT_GE(shortPlateau.runs, 64);
    EXPECT_EQ(shortPlateau.shape, Solid);
    EXPECT_EQ(shortPlateau.merged, (Bands{0, 32, 0}));
    EXPECT_EQ(shortPlateau.unmerged, (Bands{0, 32, 0}));
    EXPECT_EQ(shortPlateau.topThreshold, kUntouched);
    EXPECT_EQ(shortPlateau.bottomThreshold, kUntouched);

    CellBitmap ten(61, 30);
    ten.Strokes(1, 10);
    const Outcome plateau = RunShapeTest(finder.get(), ten);
    EXPECT_EQ(plateau.shape, SparseBottom);
    EXPECT_EQ(plateau.merged, (Bands{0, 12, 20}));
    EXPECT_EQ(plateau.topThreshold, 21);
    EXPECT_EQ(plateau.bottomThreshold, 4);
}

TEST(ShapeTransitionsTest, CountsRunsDownColumnsAndAlongRows) {
    CellBitmap bitmap(61, 30);
    bitmap.Stem(9, 2, 3);
    bitmap.Set(9, 6);
    bitmap.Stem(9, 10, 29);  // reaches the last sampled row
    bitmap.Bar(4, 1, 3);
    bitmap.Bar(4, 57, 59);  // reaches the last sampled column
    auto finder = NewFinder();
    finder->setimage_o(bitmap.width(), bitmap.height(), bitmap.data());
    finder->CountTransitions();
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().ColumnTransitions[9], 3);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().ColumnTransitions[2], 1);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().ColumnTransitions[60], 0);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().RowTransitions[4], 2);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().RowTransitions[6], 1);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().RowTransitions[0], 0);
}

struct DecisionCase {
    const char *name;
    Bands found;
    int32_t shape;
    Bands merged;
};
void PrintTo(const DecisionCase &c, std::ostream *out) { *out << c.name; }

class ShapeDecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(ShapeDecisionTest, ClassAndMergedBands) {
    const DecisionCase &c = GetParam();
    ShapeBands merged = {-1, -1, -1};
    EXPECT_EQ(DecideShape(c.found.top, c.found.middle, c.found.bottom, &merged), c.shape);
    EXPECT_EQ(Of(merged), c.merged);
}

const DecisionCase kDecisionCases[] = {
    // 6 is not above 0.4 x 15 and below 8; 11 is above 0.27 x 21.
    {"TopEqualToBoundJoinsMiddle", {6, 15, 11}, SparseBottom, {0, 21, 11}},
    {"TopAboveBoundCounts", {7, 15, 10}, SparseBoth, {7, 15, 10}},
    // 8 counts by its size; 4 is not above 0.4 x 20.
    {"TopOfEightCounts", {8, 20, 4}, SparseTop, {8, 24, 0}},
    // Neither band end found: the middle is negative and both zones count.
    {"NoBandEndFound", {32, -31, 31}, SparseBoth, {32, -31, 31}},
    // 7 > 0.27 x 25 = 6.75, 6 is not above 0.27 x 26 = 7.02.
    {"BottomAboveItsBound", {2, 23, 7}, SparseBottom, {0, 25, 7}},
    {"BottomBelowItsBound", {2, 24, 6}, Solid, {0, 32, 0}},
};
INSTANTIATE_TEST_SUITE_P(Decision, ShapeDecisionTest, ::testing::ValuesIn(kDecisionCases),
                         [](const ::testing::TestParamInfo<DecisionCase> &info) { return info.param.name; });

struct SizeCase {
    const char *name;
    int32_t width;
    int32_t height;
    int32_t columns;
    float scale;
};
void PrintTo(const SizeCase &c, std::ostream *out) { *out << c.name; }

class ShapeGridSizeTest : public ::testing::TestWithParam<SizeCase> {};

// A cell of solid ink: exactly the grid cells 1..columns-1 x 1..29 are set.
TEST_P(ShapeGridSizeTest, ColumnsScaleAndSampledArea) {
    const SizeCase &c = GetParam();
    CellBitmap bitmap(c.width, c.height);
    bitmap.Fill();
    auto finder = NewFinder();
    EXPECT_EQ(finder->setimage_o(c.width, c.height, c.height ? bitmap.data() : nullptr), 1);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, c.columns);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridRows, 30);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridScale, c.scale);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridOverflow, 0);
    for (int32_t r = 0; r < kGridRows; ++r)
        for (int32_t i = 0; i < kGridColumns; ++i) {
            const bool sampled = r >= 1 && r <= 29 && i >= 1 && i < c.columns;
            ASSERT_EQ(finder->ShapeWorkspaceForTesting().GlyphGrid[r][i], sampled ? 1 : 0) << "row " << r << " column " << i;
        }
    ShapeBands bands;
    finder->TestShape(&bands);
    EXPECT_EQ(finder->GetShapeClass(), Solid);  // one run a row at most
}

const SizeCase kSizeCases[] = {
    // The single-precision 1/30 lies above the true value: an exact multiple
    // of height / 30 loses one column.
    {"SquareThirtyGetsTwentyNine", 30, 30, 29, 1.0f},
    {"ThirtySixByThirtyGetsThirtyFive", 36, 30, 35, 1.0f},
    {"SixtyOneByThirtyGetsSixty", 61, 30, 60, 1.0f},
    {"TenHighThirteenWide", 13, 10, 38, 10 * (1.0f / 30.0f)},
    {"ZeroHeightHasNoColumns", 61, 0, 0, 0.0f},
    {"ZeroWidthHasNoColumns", 0, 30, 0, 1.0f},
};
INSTANTIATE_TEST_SUITE_P(Sizes, ShapeGridSizeTest, ::testing::ValuesIn(kSizeCases),
                         [](const ::testing::TestParamInfo<SizeCase> &info) { return info.param.name; });

// More than 254 columns: the grid keeps the left part, the call and every later
// call on the page report it.
TEST(ShapeOverflowTest, CapAtTwoHundredFiftyFourColumnsSticks) {
    CellBitmap wide(300, 30);
    wide.Fill();
    auto finder = NewFinder();
    EXPECT_EQ(finder->setimage_o(61, 30, EvenStrokes().data()), 1);
    EXPECT_EQ(finder->setimage_o(wide.width(), wide.height(), wide.data()), 0);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, 254);
    EXPECT_NE(finder->ShapeWorkspaceForTesting().gridOverflow, 0);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().GlyphGrid[1][253], 1);  // source column 253 is the last one sampled
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().GlyphGrid[1][254], 0);

    CellBitmap strokes(300, 30);
    strokes.Strokes(1, 29);
    EXPECT_EQ(finder->setimage_o(strokes.width(), strokes.height(), strokes.data()), 0);
    ShapeBands bands;
    finder->TestShape(&bands);  // clears and counts columns 0 to 255, the whole grid width
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().RowCoverage[1], 255);  // the windows reach column 254
    EXPECT_EQ(finder->GetShapeClass(), Solid);

    const CellBitmap even = EvenStrokes();
    EXPECT_EQ(finder->setimage_o(even.width(), even.height(), even.data()), 0);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, 60);
    EXPECT_EQ(finder->setimage_o(30, 30, CellBitmap(30, 30).data()), 0);
}

// The cap applies to the truncated column count: 255 / (30 x s30) is just under
// 255 and gives 254 columns without overflow, 256 wide gives 255 and is capped.
TEST(ShapeOverflowTest, CapComparesTheTruncatedCount) {
    auto finder = NewFinder();
    CellBitmap justUnder(255, 30);
    justUnder.Fill();
    EXPECT_EQ(finder->setimage_o(justUnder.width(), justUnder.height(), justUnder.data()), 1);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, 254);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridOverflow, 0);

    CellBitmap over(256, 30);
    over.Fill();
    EXPECT_EQ(finder->setimage_o(over.width(), over.height(), over.data()), 0);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, 254);
    EXPECT_NE(finder->ShapeWorkspaceForTesting().gridOverflow, 0);
}

// A negative size is told once per call and leaves an empty grid: no pixel is
// read (the bitmap is null here), and the shape test calls it Solid.
TEST(ShapeBadSizeTest, NegativeSizeShowsOneMessageAndIsSolid) {
    const int32_t sizes[][2] = {{-1, 30}, {61, -1}, {-5, -5}, {-30, -30}};
    PlatformCaptureMessages(1);
    for (const auto &size : sizes) {
        SCOPED_TRACE(::testing::Message() << size[0] << " x " << size[1]);
        PlatformClearMessages();
        auto finder = NewFinder();
        finder->setimage_o(61, 30, EvenStrokes().data());  // a full grid to clear
        finder->setimage_o(size[0], size[1], nullptr);
        ASSERT_EQ(PlatformMessageCount(), 1);
        EXPECT_STREQ(PlatformMessage(0), kMessageGlyphSize);
        EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, 0);
        uint8_t blank[kGridRows][kGridColumns] = {};
        EXPECT_EQ(memcmp(finder->ShapeWorkspaceForTesting().GlyphGrid, blank, sizeof blank), 0);
        ShapeBands bands;
        finder->TestShape(&bands);
        EXPECT_EQ(finder->GetShapeClass(), Solid);
        EXPECT_EQ(Of(bands), (Bands{0, 32, 0}));
    }
    PlatformClearMessages();
    auto finder = NewFinder();
    finder->setimage_o(61, 0, nullptr);
    EXPECT_EQ(PlatformMessageCount(), 0);  // a zero height is no error
    PlatformCaptureMessages(0);
}

}  // namespace
