// Cell labelling: the size rules at their bounds, when the shape test runs and
// what its class gives, the gap means and their defaults, the correction pass,
// and a page without an ordinary glyph.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "support/classify_fixtures.h"
#include "support/fixtures.h"

using namespace engblock;

namespace {

constexpr uint8_t F = Full, L = Latin, U = Unsure, S = Single;
constexpr int32_t kNotTested = -1;  // gridColumns until a shape test runs
constexpr float kLeftOver = 7.5f;

// One cell of a line: its size, its top within the line, the blank columns
// before it (for the first cell of a line: its left edge), its pieces and, for
// shape-tested cells, its glyph (a blank bitmap otherwise).
struct Slot {
    int w;
    int h;
    int top = 0;
    int gap = 10;
    int pieces = 1;
    CellBitmap (*glyph)() = nullptr;
};
using Lines = std::vector<std::vector<Slot>>;

struct Page {
    std::vector<Cell> cells;
    CellStore store;
};

// Line i has top 100 x i and the given height; runs are numbered per line.
Page Build(const Lines &lines, int lineHeight) {
    Page page;
    for (size_t li = 0; li < lines.size(); ++li) {
        int left = 0;
        for (size_t k = 0; k < lines[li].size(); ++k) {
            const Slot &s = lines[li][k];
            left += s.gap;
            const int lineTop = 100 * static_cast<int>(li);
            Cell cell = MakeCell(left, lineTop + s.top, s.w, s.h, static_cast<int>(li), 0);
            cell.lineTop = static_cast<uint16_t>(lineTop);
            cell.lineHeight = static_cast<uint16_t>(lineHeight);
            cell.lineRunCount = static_cast<uint8_t>(lines[li].size());
            cell.runOrdinal = static_cast<uint8_t>(k);
            cell.pieceCount = static_cast<uint8_t>(s.pieces);
            cell.firstKind = 0;
            cell.bitmapOffset = page.store.Add(s.glyph ? s.glyph() : CellBitmap(s.w, s.h));
            page.cells.push_back(cell);
            left += s.w;
        }
    }
    return page;
}

PageStats Stats(float meanHeight, float meanWidth, float heightStd = 0.0f) {
    PageStats stats;
    stats.meanAspect = stats.aspectStd = stats.widthStd = kLeftOver;
    stats.gapLatin = stats.gapMixed = stats.gapFull = kLeftOver;
    stats.meanHeight = meanHeight;
    stats.meanWidth = meanWidth;
    stats.heightStd = heightStd;
    return stats;
}

// Labels the page and returns the finder, whose gridColumns tells whether a
// shape test ran.
std::unique_ptr<BlockFinder> Label(Page &page, PageStats *stats) {
    auto finder = NewFinder();
    finder->ShapeWorkspaceForTesting().gridColumns = kNotTested;
    finder->LabelCells(static_cast<int32_t>(page.cells.size()), page.cells.data(), stats, page.store.data(),
                       page.store.used());
    return finder;
}

std::vector<uint8_t> Kinds(const std::vector<Cell> &cells, bool first = false) {
    std::vector<uint8_t> kinds;
    for (const Cell &c : cells) kinds.push_back(first ? c.firstKind : c.kind);
    return kinds;
}

// Placements of a probe cell among square neighbours of side sq.
Slot Square(int sq) { return {sq, sq}; }
Lines Between(int sq, Slot probe) { return {{Square(sq), probe, Square(sq)}}; }
Lines FirstRun(int sq, Slot probe) { return {{Square(sq)}, {probe, Square(sq), Square(sq)}}; }
Lines LastRun(int sq, Slot probe) { return {{Square(sq), Square(sq), probe}, {Square(sq)}}; }
Lines FirstOfTable(int sq, Slot probe) { return {{probe, Square(sq), Square(sq)}}; }
Lines LastOfTable(int sq, Slot probe) { return {{Square(sq), Square(sq), probe}}; }

struct SizeCase {
    const char *name;
    float meanHeight, meanWidth, heightStd;
    int lineHeight;
    Lines lines;
    int probe;  // table index of the cell under test
    uint8_t kind;
    bool shapeTested;
};
void PrintTo(const SizeCase &c, std::ostream *out) { *out << c.name; }

class LabelSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LabelSizeTest, KindOfProbe) {
    const SizeCase &c = GetParam();
    Page page = Build(c.lines, c.lineHeight);
    PageStats stats = Stats(c.meanHeight, c.meanWidth, c.heightStd);
    auto finder = Label(page, &stats);
    const Cell &probe = page.cells[c.probe];
    EXPECT_EQ(probe.kind, c.kind);
    EXPECT_EQ(probe.firstKind, c.kind);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns != kNotTested, c.shapeTested);
}

// Mean height 10, mean width 10, tolerance 0.1; line 10 high, centre row 5.
const SizeCase kTenCases[] = {
    {"SquareOfMeanHeightIsFull", 10, 10, 0, 10, Between(10, {10, 10}), 1, F, false},
    {"ThirteenWideIsShapeTested", 10, 10, 0, 10, Between(10, {13, 10}), 1, F, true},
    {"TwelveWideIsNotShapeTested", 10, 10, 0, 10, Between(10, {12, 10}), 1, F, false},
    // 9 and 11 high have d equal to t: outside the tolerance.
    {"NineHighIsOutsideTolerance", 10, 10, 0, 10, Between(10, {9, 9}), 1, L, false},
    {"ElevenHighIsTallerThanMean", 10, 10, 0, 10, Between(10, {11, 11}), 1, F, false},
    {"ElevenHighFourteenWideIsShapeTested", 10, 10, 0, 10, Between(10, {14, 11}), 1, F, true},
    {"ElevenHighThirteenWideIsNotShapeTested", 10, 10, 0, 10, Between(10, {13, 11}), 1, F, false},
    // A wider tolerance: 0.1 lies 0.02 from 0.12 only in exact arithmetic.
    {"ToleranceOfPoint12KeepsNineFull", 10, 10, 0.4f, 10, Between(10, {9, 9}), 1, F, false},
    {"ToleranceOfPoint117MakesNineUnsure", 10, 10, 0.39f, 10, Between(10, {9, 9}), 1, U, false},
    // 0.4 and 1.6 mean heights have d = 0.6000000238: far from the mean. Half
    // and one and a half have d = 0.5: somewhat lower and somewhat taller.
    {"SixteenHighIsFarFromMean", 10, 10, 0, 10, Between(10, {5, 16}), 1, U, false},
    {"FifteenHighIsSomewhatTaller", 10, 10, 0, 10, Between(10, {5, 15}), 1, F, false},
    {"FiveHighIsSomewhatLower", 10, 10, 0, 10, Between(10, {3, 5}), 1, L, false},
    {"FourHighFirstRunNineWideIsFull", 10, 10, 0, 10, FirstRun(10, {9, 4}), 1, F, false},
    {"FourHighFirstRunFiveWideIsSingle", 10, 10, 0, 10, FirstRun(10, {5, 4}), 1, S, false},
    {"FourHighLastRunFourWideIsSingle", 10, 10, 0, 10, LastRun(10, {4, 4}), 2, S, false},
    {"FourHighLastRunFiveWideIsUnsure", 10, 10, 0, 10, LastRun(10, {5, 4}), 2, U, false},
    {"FourHighLastRunNineWideIsFull", 10, 10, 0, 10, LastRun(10, {9, 4}), 2, F, false},
    {"FourHighFirstOfTableIsUnsure", 10, 10, 0, 10, FirstOfTable(10, {9, 4}), 0, U, false},
    {"FourHighLastOfTableIsUnsure", 10, 10, 0, 10, LastOfTable(10, {9, 4}), 2, U, false},
    {"FourHighBetweenFiveWideIsUnsure", 10, 10, 0, 10, Between(10, {5, 4}), 1, U, false},
    {"FourHighBetweenNineWideIsFull", 10, 10, 0, 10, Between(10, {9, 4}), 1, F, false},
    {"ThreePiecesAreFull", 10, 10, 0, 10, Between(10, {3, 4, 0, 10, 3}), 1, F, false},
    {"TwoPiecesAreNotFull", 10, 10, 0, 10, FirstRun(10, {5, 4, 0, 10, 2}), 1, S, false},
};
INSTANTIATE_TEST_SUITE_P(MeanTen, LabelSizeTest, ::testing::ValuesIn(kTenCases),
                         [](const ::testing::TestParamInfo<SizeCase> &info) { return info.param.name; });

// Mean height 100: |d - t| against 0.02 and h against the mean.
const SizeCase kHundredCases[] = {
    {"NinetyOneHighIsUnsure", 100, 100, 0, 100, Between(100, {91, 91}), 1, U, false},
    {"OneHundredNineHighIsFull", 100, 100, 0, 100, Between(100, {109, 109}), 1, F, false},
    {"NinetyTwoHighIsFull", 100, 100, 0, 100, Between(100, {92, 92}), 1, F, false},
    {"NinetyHighIsSomewhatLower", 100, 100, 0, 100, Between(100, {90, 90}), 1, L, false},
};
INSTANTIATE_TEST_SUITE_P(MeanHundred, LabelSizeTest, ::testing::ValuesIn(kHundredCases),
                         [](const ::testing::TestParamInfo<SizeCase> &info) { return info.param.name; });

// Mean height and width 20, line top 0 and height 20 (centre row 10): a mark
// 9 high (d = 0.55) and 8 wide with gaps of 30 stands alone unless it reaches
// the centre or comes close to a neighbour.
Lines Mark(int top, int leftGap = 30, int rightGap = 30, int w = 8, int h = 9) {
    return {{Square(20), {w, h, top, leftGap}, {20, 20, 0, rightGap}}};
}
const SizeCase kTwentyCases[] = {
    {"BelowCentreIsSingle", 20, 20, 0, 20, Mark(11), 1, S, false},
    {"EndingAboveCentreIsSingle", 20, 20, 0, 20, Mark(0), 1, S, false},
    {"RowJustBelowReachingCentreIsLatin", 20, 20, 0, 20, Mark(1), 1, L, false},
    {"LeftGapTwoIsLatin", 20, 20, 0, 20, Mark(11, 2), 1, L, false},
    {"LeftGapThreeIsSingle", 20, 20, 0, 20, Mark(11, 3), 1, S, false},
    {"RightGapTwoIsLatin", 20, 20, 0, 20, Mark(11, 30, 2), 1, L, false},
    {"HalfMeanWidthIsLatin", 20, 20, 0, 20, Mark(11, 30, 30, 10), 1, L, false},
    {"HeightHalfTheMeanIsLatin", 20, 20, 0, 20, Mark(11, 30, 30, 8, 10), 1, L, false},
    // Span gap 3 + 3 + 3 = 9 is below 0.5 x 20; 3 + 3 + 4 = 10 is not.
    {"SpanGapNineIsLatin", 20, 20, 0, 20, Mark(11, 3, 3, 3), 1, L, false},
    {"SpanGapTenIsSingle", 20, 20, 0, 20, Mark(11, 3, 4, 3), 1, S, false},
    // First of its line: the left gap runs back to the previous line's end.
    {"FirstOfLineHasNegativeLeftGap", 20, 20, 0, 20, {{Square(20), Square(20)}, {{8, 9, 11, 30}, {20, 20, 0, 60}}}, 2,
     L, false},
};
INSTANTIATE_TEST_SUITE_P(MeanTwenty, LabelSizeTest, ::testing::ValuesIn(kTwentyCases),
                         [](const ::testing::TestParamInfo<SizeCase> &info) { return info.param.name; });

// Marks far from the mean height between two cells of their line (mean height
// 10, mean width 20, line centre row 5): Single or Unsure by the span gap and
// the cell before, Latin when covering the centre and not too flat.
const SizeCase kFarCases[] = {
    {"WideGapsMakeSingle", 10, 20, 0, 10, Between(20, {9, 4}), 1, S, false},
    {"NarrowGapsMakeUnsure", 10, 20, 0, 10, {{{9, 4, 0, 0}, {9, 4, 0, 0}, {9, 4, 0, 0}, Square(20)}}, 1, U, false},
    {"SingleBeforeMakesSingle", 10, 20, 0, 10, {{Square(20)}, {{5, 4, 0, 0}, {9, 4, 0, 0}, {9, 4, 0, 0}}}, 2, S,
     false},
    {"CoveringCentreMakesLatin", 10, 20, 0, 10, Between(20, {9, 4, 1}), 1, L, false},
    {"FlatCoveringCentreStaysSingle", 10, 20, 0, 10, Between(20, {9, 2, 4}), 1, S, false},
    {"NarrowCoveringCentreStaysSingle", 10, 20, 0, 10, Between(20, {8, 4, 1}), 1, S, false},
};
INSTANTIATE_TEST_SUITE_P(FarFromMean, LabelSizeTest, ::testing::ValuesIn(kFarCases),
                         [](const ::testing::TestParamInfo<SizeCase> &info) { return info.param.name; });

struct ShapeCase {
    const char *name;
    CellBitmap (*glyph)();
    uint8_t atMeanHeight;  // mean height 30: within tolerance
    uint8_t taller;        // mean height 24: 30 is 1.25 means
};
void PrintTo(const ShapeCase &c, std::ostream *out) { *out << c.name; }

class LabelShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// A 61 x 30 glyph between two squares: the class decides the kind.
TEST_P(LabelShapeTest, ClassGivesKind) {
    const ShapeCase &c = GetParam();
    for (float meanHeight : {30.0f, 24.0f}) {
        SCOPED_TRACE(meanHeight);
        Page page = Build({{Square(30), {61, 30, 0, 10, 1, c.glyph}, Square(30)}}, 30);
        PageStats stats = Stats(meanHeight, 30);
        auto finder = Label(page, &stats);
        EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, 60);
        EXPECT_EQ(page.cells[1].kind, meanHeight == 30.0f ? c.atMeanHeight : c.taller);
    }
}

const ShapeCase kShapeCases[] = {
    {"Solid", EvenStrokes, F, F},
    {"SparseTop", AscenderBody, L, L},
    {"SparseBottom", DescenderBody, L, F},
    {"SparseBoth", AscenderAndDescender, L, L},
};
INSTANTIATE_TEST_SUITE_P(Classes, LabelShapeTest, ::testing::ValuesIn(kShapeCases),
                         [](const ::testing::TestParamInfo<ShapeCase> &info) { return info.param.name; });

// A bitmap offset beyond the used store makes the cell Single without a look
// at its bitmap (a wide cell would otherwise be shape-tested); an offset equal
// to the used size is not beyond it.
TEST(LabelStoreTest, OffsetBeyondStoreIsSingleAndUnread) {
    Page page = Build(Between(10, {13, 10}), 10);
    page.cells[1].bitmapOffset = page.store.used() + 1;
    PageStats stats = Stats(10, 10);
    auto finder = Label(page, &stats);
    EXPECT_EQ(page.cells[1].kind, S);
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, kNotTested);

    Page square = Build(Between(10, {10, 10}), 10);
    square.cells[1].bitmapOffset = square.store.used();
    stats = Stats(10, 10);
    Label(square, &stats);
    EXPECT_EQ(square.cells[1].kind, F);
}

// Cells for the gap pages: mean height and width 10, lines 10 high.
Slot FullAt(int gap) { return {10, 10, 0, gap}; }
Slot LatinAt(int gap) { return {5, 5, 2, gap}; }  // covers the line centre: Latin

struct GapResult {
    float latin, mixed, full;
};

GapResult LabelGaps(Page &page) {
    PageStats stats = Stats(10, 10);
    Label(page, &stats);
    return {stats.gapLatin, stats.gapMixed, stats.gapFull};
}

TEST(LabelGapTest, MeansOfEachPairOfKinds) {
    // Latin-Latin 1, 1, 2; Latin-Full 7; Full-Full 1; the pairs with an
    // Unsure cell, or across a line change, give no sample.
    Page page = Build({{LatinAt(10), LatinAt(1), LatinAt(1), LatinAt(2)},
                       {FullAt(10), LatinAt(7)},
                       {FullAt(10), FullAt(1), {6, 4, 0, 50}, FullAt(50)},
                       {LatinAt(10)}},
                      10);
    const GapResult gaps = LabelGaps(page);
    EXPECT_EQ(Kinds(page.cells), (std::vector<uint8_t>{L, L, L, L, F, L, F, F, U, F, L}));
    EXPECT_EQ(gaps.latin, 4.0f / 3.0f);
    EXPECT_EQ(gaps.mixed, 7.0f);
    EXPECT_EQ(gaps.full, 1.0f);
}

// Gaps whose sums pass 2^24: the means are those of single-precision running
// sums, each add rounded (here the Full-Full sum drifts from 300 x 60001).
TEST(LabelGapTest, LargeSumsAreRoundedAsTheyRun) {
    Lines lines(300, std::vector<Slot>{FullAt(10), FullAt(60001)});
    lines.push_back({LatinAt(10), LatinAt(1), FullAt(7)});
    Page page = Build(lines, 10);
    float running = 0.0f;
    for (int i = 0; i < 300; ++i) running = static_cast<float>(running + 60001.0);
    const float expected = static_cast<float>(running / 300.0);
    ASSERT_NE(expected, 60001.0f);
    const GapResult gaps = LabelGaps(page);
    EXPECT_EQ(gaps.full, expected);
    EXPECT_EQ(gaps.latin, 1.0f);
    EXPECT_EQ(gaps.mixed, 7.0f);
}

struct DefaultCase {
    const char *name;
    Lines lines;
};
void PrintTo(const DefaultCase &c, std::ostream *out) { *out << c.name; }

class LabelGapDefaultTest : public ::testing::TestWithParam<DefaultCase> {};

// A missing kind of sample gives 1, 2, 1 for all three, and no correction.
TEST_P(LabelGapDefaultTest, DefaultsWhenAPairIsMissing) {
    Page page = Build(GetParam().lines, 10);
    const GapResult gaps = LabelGaps(page);
    EXPECT_EQ(gaps.latin, 1.0f);
    EXPECT_EQ(gaps.mixed, 2.0f);
    EXPECT_EQ(gaps.full, 1.0f);
    EXPECT_EQ(Kinds(page.cells), Kinds(page.cells, true));
}

const DefaultCase kDefaultCases[] = {
    {"OneCell", {{FullAt(10)}}},
    {"NoLatinFullPair", {{FullAt(10), FullAt(3)}, {LatinAt(10), LatinAt(5)}}},
    // The only Latin-Full neighbours lie on different lines.
    {"MixedPairOnlyAcrossLines", {{LatinAt(10), LatinAt(2)}, {FullAt(10), FullAt(1)}, {LatinAt(10)}}},
    {"NoLatinPair", {{LatinAt(10), FullAt(2), LatinAt(2)}, {FullAt(10), FullAt(1)}}},
};
INSTANTIATE_TEST_SUITE_P(Gaps, LabelGapDefaultTest, ::testing::ValuesIn(kDefaultCases),
                         [](const ::testing::TestParamInfo<DefaultCase> &info) { return info.param.name; });

struct CorrectionCase {
    const char *name;
    Lines lines;
    GapResult means;
    std::vector<uint8_t> kinds;       // after correction
    std::vector<uint8_t> firstKinds;  // as the size rules gave them
};
void PrintTo(const CorrectionCase &c, std::ostream *out) { *out << c.name; }

class LabelCorrectionTest : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(LabelCorrectionTest, KindsAfterCorrection) {
    const CorrectionCase &c = GetParam();
    Page page = Build(c.lines, 10);
    const GapResult gaps = LabelGaps(page);
    EXPECT_EQ(gaps.latin, c.means.latin);
    EXPECT_EQ(gaps.mixed, c.means.mixed);
    EXPECT_EQ(gaps.full, c.means.full);
    EXPECT_EQ(Kinds(page.cells), c.kinds);
    EXPECT_EQ(Kinds(page.cells, true), c.firstKinds);
}

// Every page also holds a Latin pair 2 apart and a Full pair, so that the
// means are gapLatin 2, gapMixed 6 and the gapFull of its last line.
const CorrectionCase kCorrectionCases[] = {
    // Gaps 2 and 3 lie nearer to 2 than to 6.
    {"FullBetweenLatinsBecomesLatin",
     {{LatinAt(10), FullAt(2), LatinAt(3)}, {FullAt(10), LatinAt(13)}, {LatinAt(10), LatinAt(2)},
      {FullAt(10), FullAt(1)}},
     {2, 6, 1},
     {L, L, L, F, L, L, L, F, F},
     {L, F, L, F, L, L, L, F, F}},
    // 4 is as far from 2 as from 6: not nearer, no change.
    {"GapEquallyFarStaysFull",
     {{LatinAt(10), FullAt(2), LatinAt(4)}, {FullAt(10), LatinAt(12)}, {LatinAt(10), LatinAt(2)},
      {FullAt(10), FullAt(1)}},
     {2, 6, 1},
     {L, F, L, F, L, L, L, F, F},
     {L, F, L, F, L, L, L, F, F}},
    // In place: the third cell sees the second as Latin already and stays Latin.
    {"ChainIsCorrectedInPlace",
     {{LatinAt(10), FullAt(2), LatinAt(2), FullAt(2), LatinAt(2)}, {FullAt(10), LatinAt(22)},
      {LatinAt(10), LatinAt(2)}, {FullAt(10), FullAt(1)}},
     {2, 6, 1},
     {L, L, L, L, L, F, L, L, L, F, F},
     {L, F, L, F, L, F, L, L, L, F, F}},
    // Gaps 1 and 1 lie nearer to gapFull 1 than to 6.
    {"LatinBetweenFullsBecomesFull",
     {{FullAt(10), LatinAt(1), FullAt(1)}, {FullAt(10), LatinAt(16)}, {LatinAt(10), LatinAt(2)},
      {FullAt(10), FullAt(1)}},
     {2, 6, 1},
     {F, F, F, F, L, L, L, F, F},
     {F, L, F, F, L, L, L, F, F}},
    // A mean Full-Full gap of 4 ends the stage before the correction.
    {"FullGapOfFourIsNotCorrected",
     {{LatinAt(10), FullAt(2), LatinAt(2)}, {FullAt(10), LatinAt(14)}, {LatinAt(10), LatinAt(2)},
      {FullAt(10), FullAt(4)}},
     {2, 6, 4},
     {L, F, L, F, L, L, L, F, F},
     {L, F, L, F, L, L, L, F, F}},
    {"FullGapOfThreeAndAHalfIsCorrected",
     {{LatinAt(10), FullAt(2), LatinAt(2)}, {FullAt(10), LatinAt(14)}, {LatinAt(10), LatinAt(2)},
      {FullAt(10), FullAt(4), FullAt(3)}},
     {2, 6, 3.5f},
     {L, L, L, F, L, L, L, F, F, F},
     {L, F, L, F, L, L, L, F, F, F}},
    // The three cells must share a line: the Full cell's right neighbour starts
    // the next line, 2 columns after it, and is not looked at.
    {"NeighbourOnAnotherLineIsNotCorrected",
     {{LatinAt(10), FullAt(2)}, {LatinAt(29), LatinAt(2)}, {FullAt(10), FullAt(1)}, {FullAt(10), LatinAt(10)}},
     {2, 6, 1},
     {L, F, L, L, F, F, F, L},
     {L, F, L, L, F, F, F, L}},
};
INSTANTIATE_TEST_SUITE_P(Correction, LabelCorrectionTest, ::testing::ValuesIn(kCorrectionCases),
                         [](const ::testing::TestParamInfo<CorrectionCase> &info) { return info.param.name; });

// No ordinary glyph: nothing is divided by the zero mean (the sanitizer build
// traps a float division by zero), every cell is Unsure and the gaps default.
TEST(LabelNoMeanTest, EveryCellUnsure) {
    Page page = Build({{FullAt(10), {3, 4, 0, 2, 3}, {13, 10, 0, 1}, LatinAt(2)}, {FullAt(10), FullAt(1)}}, 10);
    page.cells[3].bitmapOffset = page.store.used() + 8;
    PageStats stats = Stats(0, 0, 0.5f);
    auto finder = Label(page, &stats);
    EXPECT_EQ(Kinds(page.cells), std::vector<uint8_t>(6, U));
    EXPECT_EQ(Kinds(page.cells, true), std::vector<uint8_t>(6, U));
    EXPECT_EQ(finder->ShapeWorkspaceForTesting().gridColumns, kNotTested);
    EXPECT_EQ(stats.gapLatin, 1.0f);
    EXPECT_EQ(stats.gapMixed, 2.0f);
    EXPECT_EQ(stats.gapFull, 1.0f);
}

}  // namespace
