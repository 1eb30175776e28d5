// Page statistics: the open bounds of both selections, what the record holds
// after each way out, the single- and double-precision steps on pages worked
// out by hand, and the scratch buffer on every path.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/platform_testing.h"
#include "support/classify_fixtures.h"
#include "support/fixtures.h"

using namespace engblock;

namespace {

constexpr float kLeftOver = 7.5f;  // what the caller left in the record

struct Glyph {
    int width;
    int height;
    int lineHeight;
};

std::vector<Cell> CellsOf(const std::vector<Glyph> &glyphs) {
    std::vector<Cell> cells;
    int left = 0;
    for (const Glyph &g : glyphs) {
        Cell cell = MakeCell(left, 0, g.width, g.height);
        cell.lineHeight = static_cast<uint16_t>(g.lineHeight);
        cells.push_back(cell);
        left += g.width + 2;
    }
    return cells;
}

PageStats LeftOverStats() {
    PageStats stats;
    float *fields = &stats.meanAspect;
    for (int i = 0; i < 9; ++i) fields[i] = kLeftOver;
    return stats;
}

struct Expected {
    int32_t result;
    float meanAspect, meanWidth, meanHeight;
    float aspectStd, widthStd, heightStd;  // kLeftOver: not touched
};

void ExpectStats(const PageStats &stats, const Expected &e) {
    EXPECT_EQ(stats.meanAspect, e.meanAspect);
    EXPECT_EQ(stats.meanWidth, e.meanWidth);
    EXPECT_EQ(stats.meanHeight, e.meanHeight);
    EXPECT_EQ(stats.aspectStd, e.aspectStd);
    EXPECT_EQ(stats.widthStd, e.widthStd);
    EXPECT_EQ(stats.heightStd, e.heightStd);
    // The gap fields belong to labelling.
    EXPECT_EQ(stats.gapLatin, kLeftOver);
    EXPECT_EQ(stats.gapMixed, kLeftOver);
    EXPECT_EQ(stats.gapFull, kLeftOver);
}

struct PageCase {
    const char *name;
    std::vector<Glyph> glyphs;
    Expected expected;
};
void PrintTo(const PageCase &c, std::ostream *out) { *out << c.name; }

class PageStatsTest : public ::testing::TestWithParam<PageCase> {};

// Every page obtains one scratch buffer and gives it back.
TEST_P(PageStatsTest, MeansDeviationsAndBuffer) {
    const PageCase &c = GetParam();
    const std::vector<Cell> cells = CellsOf(c.glyphs);
    PageStats stats = LeftOverStats();
    auto finder = NewFinder();
    const long blocks = PlatformLiveBlocks();
    const long allocations = PlatformAllocationCount();
    EXPECT_EQ(finder->ComputePageStats(static_cast<int32_t>(cells.size()), cells.data(), &stats), c.expected.result);
    EXPECT_EQ(PlatformAllocationCount() - allocations, 1);
    EXPECT_EQ(PlatformLiveBlocks(), blocks);
    ExpectStats(stats, c.expected);
}

constexpr float L = kLeftOver;

const PageCase kPageCases[] = {
    // Aspect 1 and a width between 7 and 12: the only cell is the mean, exactly.
    {"NineByNineOnLineTen", {{9, 9, 10}}, {1, 1.0f, 9, 9, 0, 0, 0}},
    {"EightWideOnLineTenIsTaken", {{8, 8, 10}}, {1, 1.0f, 8, 8, 0, 0, 0}},
    // 0.7 and 1.2 line heights are open bounds.
    {"SevenWideOnLineTenIsNotTaken", {{7, 7, 10}}, {0, 0, 0, 0, L, L, L}},
    {"TwelveWideOnLineTenIsNotTaken", {{12, 12, 10}}, {0, 0, 0, 0, L, L, L}},
    // Single 4/5 lies above 0.8: taken by the first pass; its width 3 is not
    // above 0.8 x the mean height 4, so the second pass keeps nothing.
    {"AspectFourFifthsPassesFirstPassOnly", {{3, 4, 4}}, {0, 0.8f, 3, 4, 0, 0, 0}},
    // Single 6/5 lies above 1.2.
    {"AspectSixFifthsIsNotTaken", {{5, 4, 5}}, {0, 0, 0, 0, L, L, L}},
    {"NarrowGlyphsOnly", {{3, 10, 10}, {4, 10, 10}, {5, 9, 10}, {6, 10, 10}}, {0, 0, 0, 0, L, L, L}},
    {"OneOrdinaryGlyphAmongMarks", {{3, 10, 12}, {12, 11, 12}, {2, 2, 12}}, {1, 13.0f / 12.0f, 12, 11, 0, 0, 0}},
    {"EmptyPage", {}, {0, 0, 0, 0, L, L, L}},
};
INSTANTIATE_TEST_SUITE_P(Pages, PageStatsTest, ::testing::ValuesIn(kPageCases),
                         [](const ::testing::TestParamInfo<PageCase> &info) { return info.param.name; });

/*
 * Nine cells on lines 30 high, worked by hand:
 *   aspects (single): 28/31 = 0x1.ce739cp-1, 25/27 = 0x1.da12f6p-1,
 *   27/26 = 0x1.09d89ep+0, 28/29 = 0x1.ee5846p-1, 32/34 = 0x1.e1e1e2p-1,
 *   23/34 = 0x1.5a5a5ap-1 (below 0.8), 23/20 = 0x1.266666p+0,
 *   34/37 = 0x1.d67c8ap-1, 26/24 = 0x1.155556p+0.
 *   First pass: eight cells; single-precision running sums give
 *   A1 = 0x1.fb4cc2p-1, W1 = 215/8 = 26.875, H1 = 220/8 = 27.5.
 *   Second pass: 33 x 36 falls out (33 is not below 1.2 x H1 = 33), 22 x 19
 *   and 25 x 23 too (not above 0.85 x H1 = 23.375, although 23 is above
 *   0.85 x W1); five remain. Widths 135 / 5 = 27, heights 142 / 5 = 28.4f; the
 *   aspect sum in double / 5 = 0x1.e8e398p-1 (a single-precision sum would
 *   give 0x1.e8e396p-1). The deviations about A1, W1, H1, squared in double
 *   and summed in single precision: sqrt(sum / 5) = 0x1.e149d4p-5,
 *   0x1.2452b8p+1, 0x1.8110b0p+1. Double sums, squares rounded before they
 *   are added, double aspects, double first-pass sums or a quotient rounded
 *   under the root each change at least one of these.
 */
TEST(PageStatsPrecisionTest, HandWorkedPage) {
    const std::vector<Cell> cells = CellsOf({{27, 30, 30}, {24, 26, 30}, {26, 25, 30}, {27, 28, 30}, {31, 33, 30},
                                             {22, 33, 30}, {22, 19, 30}, {33, 36, 30}, {25, 23, 30}});
    PageStats stats = LeftOverStats();
    auto finder = NewFinder();
    EXPECT_EQ(finder->ComputePageStats(static_cast<int32_t>(cells.size()), cells.data(), &stats), 1);
    ExpectStats(stats, {1, 0x1.e8e398p-1f, 27.0f, 28.4f, 0x1.e149d4p-5f, 0x1.2452b8p+1f, 0x1.8110b0p+1f});
}

/*
 * Aspects 33/40, 23/20 and 9/10 give A1 = 0x1.eaaaaap-1 (0.958333313). The
 * 22 x 19 cell deviates by 0x1.888888p-3, exactly the double 0.2 x A1 and just
 * below the single-precision 0.2 x A1: it is kept, alone (the other two are
 * too narrow for the mean height 22.33).
 */
TEST(PageStatsPrecisionTest, AspectDeviationBoundUsesSinglePrecisionFifth) {
    const std::vector<Cell> cells = CellsOf({{32, 39, 32}, {22, 19, 22}, {8, 9, 8}});
    PageStats stats = LeftOverStats();
    auto finder = NewFinder();
    EXPECT_EQ(finder->ComputePageStats(3, cells.data(), &stats), 1);
    ExpectStats(stats, {1, 1.15f, 22.0f, 19.0f, 0x1.888888p-3f, 22.0f - 62.0f / 3.0f, 67.0f / 3.0f - 19.0f});
}

// No buffer: nothing is read, the means are 0 and the deviations kept.
TEST(PageStatsBufferTest, FailedBufferLeavesDeviations) {
    const std::vector<Cell> cells = CellsOf({{9, 9, 10}});
    PageStats stats = LeftOverStats();
    auto finder = NewFinder();
    const long blocks = PlatformLiveBlocks();
    PlatformFailAllocation(1);
    EXPECT_EQ(finder->ComputePageStats(1, cells.data(), &stats), 0);
    PlatformFailAllocation(0);
    EXPECT_EQ(PlatformLiveBlocks(), blocks);
    ExpectStats(stats, {0, 0, 0, 0, L, L, L});
}

// A negative count asks for an empty buffer, releases it and reads no cell.
TEST(PageStatsBufferTest, NegativeCountReadsNothing) {
    PageStats stats = LeftOverStats();
    auto finder = NewFinder();
    const long blocks = PlatformLiveBlocks();
    EXPECT_EQ(finder->ComputePageStats(-3, nullptr, &stats), 0);
    EXPECT_EQ(PlatformLiveBlocks(), blocks);
    ExpectStats(stats, {0, 0, 0, 0, L, L, L});
}

}  // namespace
