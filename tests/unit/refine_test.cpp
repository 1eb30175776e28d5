// The refined mode's refinements, one table per refinement on small hand-made
// cell tables: for each the case it mends and the cases it must leave alone.
// Mean width and mean height 30 throughout (output limit 36 columns); one line
// with its top at row 100 and 34 rows high unless told otherwise. The
// recognizer is a stand-in answering from a table (no library is loaded).
#include <gtest/gtest.h>

#include <string.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/block_finder.h"
#include "engine/refine.h"
#include "engine/refinements.h"
#include "engine/stages.h"
#include "support/classify_fixtures.h"
#include "support/fixtures.h"
#include "support/group_fixtures.h"

using namespace engblock;

namespace {

constexpr uint8_t F = Full, L = Latin, U = Unsure, S = Single;
constexpr int32_t kLineTop = 100;
constexpr int32_t kLineHeight = 34;

// ---------------------------------------------------------------------------
// The recognizer stand-in: each cell's bitmap has its own place in the store,
// and the answer for a cell is looked up by that place. A cell with no answer
// reads as no match (code 0, score 0).

struct Answer {
    char code;
    float score;
};
std::map<const uint8_t *, Answer> gAnswers;
int gCalls = 0;

int32_t ClassOf(char code) {
    if (code >= '0' && code <= '9') return code - '0';
    if (code >= 'A' && code <= 'Z') return 10 + (code - 'A');
    if (code >= 'a' && code <= 'z') return 36 + (code - 'a');
    return 0;
}

int32_t StandInCharDistance(int32_t, int32_t, const uint8_t *bitmap, float *scores, int32_t *candidateIndex,
                            uint16_t *codes, const int16_t *) {
    ++gCalls;
    for (int i = 0; i < 102; ++i) {
        scores[i] = 0.0f;
        candidateIndex[i] = i;
    }
    for (int i = 0; i < 5; ++i) codes[i] = 0;
    const auto it = gAnswers.find(bitmap);
    if (it == gAnswers.end()) return 0;
    const int32_t cls = ClassOf(it->second.code);
    scores[cls] = it->second.score;
    candidateIndex[0] = cls;
    candidateIndex[cls] = 0;
    codes[0] = static_cast<uint16_t>(it->second.code);
    return 62;
}

// ---------------------------------------------------------------------------
// One cell of a page: its size and kind, the blank columns before it (the
// first cell of a line starts at column 10), its top below the line's top,
// and what the recognizer reads in it.
struct CellPlan {
    int w;
    int h;
    uint8_t kind = L;
    int gap = 3;
    int top = 4;
    char code = 0;
    float score = 0.0f;
    int line = 0;
    int pieces = 1;
};

// A kept or dropped group of the table after a pass: its cells, and the name
// of the refinement that dropped it ("" when kept).
struct Outcome {
    int32_t first;
    int32_t count;
    std::string dropped;
};
bool operator==(const Outcome &a, const Outcome &b) {
    return a.first == b.first && a.count == b.count && a.dropped == b.dropped;
}
void PrintTo(const Outcome &o, std::ostream *out) {
    *out << "{" << o.first << "+" << o.count << (o.dropped.empty() ? "" : " dropped by " + o.dropped) << "}";
}

struct Page {
    std::vector<Cell> cells;
    std::vector<Group> groups;
    CellStore store;
    std::vector<uint32_t> cellChanges, groupChanges, dropped;
    std::vector<float> scores = std::vector<float>(102);
    std::vector<int32_t> candidateIndex = std::vector<int32_t>(102);
    std::vector<uint16_t> codes = std::vector<uint16_t>(5);
    std::vector<float> cellScores;
    std::vector<uint16_t> cellCodes;
    RecognizerSession session;
    PageStats stats = MakeStats(30.0f, 30.0f);

    // The context of one pass: the refinements given, this page's trail, and
    // the stand-in recognizer when asked for.
    RefineContext Context(uint32_t refinements, bool recognizer) {
        RefineContext context;
        context.refinements = refinements;
        context.stats = &stats;
        context.trail.cells = cellChanges.data();
        context.trail.groups = groupChanges.data();
        context.trail.dropped = dropped.data();
        context.store = store.data();
        if (recognizer) {
            session.charDistance = reinterpret_cast<FARPROC>(reinterpret_cast<void (*)(void)>(&StandInCharDistance));
            session.scores = scores.data();
            session.candidateIndex = candidateIndex.data();
            session.codes = codes.data();
            cellScores.assign(cells.size(), -1.0f);
            cellCodes.assign(cells.size(), 0);
            session.cellScores = cellScores.data();
            session.cellCodes = cellCodes.data();
            session.cellCount = static_cast<int32_t>(cells.size());
            context.session = &session;
        }
        return context;
    }

    std::vector<Outcome> Outcomes() const {
        std::vector<Outcome> out;
        for (size_t g = 0; g < groups.size(); ++g) {
            const char *name = RefinementName(dropped[g]);
            out.push_back(Outcome{groups[g].first, groups[g].count, name != nullptr ? name : ""});
        }
        return out;
    }
    int32_t count() const { return static_cast<int32_t>(cells.size()); }
    int32_t groupCount() const { return static_cast<int32_t>(groups.size()); }
};

// The cells laid out left to right, and the groups of partition (consecutive
// runs of that many cells) with the exact boxes of the regrouping.
Page Build(const std::vector<CellPlan> &plans, const std::vector<int> &partition) {
    Page page;
    gAnswers.clear();
    gCalls = 0;
    int left = 10;
    int line = 0;
    for (const CellPlan &s : plans) {
        if (s.line != line) {
            line = s.line;
            left = 10;
        } else if (!page.cells.empty()) {
            left += s.gap;
        }
        const int lineTop = kLineTop + 100 * s.line;
        Cell cell = MakeCell(left, lineTop + s.top, s.w, s.h, s.line, s.kind);
        cell.lineTop = static_cast<uint16_t>(lineTop);
        cell.lineHeight = kLineHeight;
        cell.pieceCount = static_cast<uint8_t>(s.pieces);
        cell.bitmapOffset = page.store.Add(CellBitmap(s.w, s.h));
        page.cells.push_back(cell);
        left += s.w;
    }
    for (size_t i = 0; i < plans.size(); ++i)
        if (plans[i].code != 0) gAnswers[page.store.data() + page.cells[i].bitmapOffset] = {plans[i].code, plans[i].score};
    int first = 0;
    for (int n : partition) {
        Group group = {};
        group.first = first;
        group.count = n;
        group.left = page.cells[first].left;
        group.right = CellRight(page.cells[first + n - 1]);
        group.top = page.cells[first].top;
        group.bottom = CellBottom(page.cells[first]);
        for (int c = first; c < first + n; ++c) {
            if (page.cells[c].top < group.top) group.top = page.cells[c].top;
            if (CellBottom(page.cells[c]) > group.bottom) group.bottom = CellBottom(page.cells[c]);
        }
        page.groups.push_back(group);
        first += n;
    }
    page.cellChanges.assign(page.cells.size(), 0);
    page.groupChanges.assign(page.groups.size(), 0);
    page.dropped.assign(page.groups.size(), 0);
    return page;
}

// Stores rebuild the pointers the answers are keyed by, so a page is built
// once per case and kept in place.
CellPlan Letter(char code = 'a', float score = 0.96f, int gap = 3) { return CellPlan{15, 20, L, gap, 10, code, score}; }
CellPlan Ideograph(int gap = 3) { return CellPlan{30, 30, F, gap, 2}; }

std::vector<uint8_t> Kinds(const Page &page) { return KindsOf(page.cells); }

// ---------------------------------------------------------------------------
// height-tolerance (labelling)

TEST(HeightTolerance, ExactIsThreeSpreadsAtLeastATenth) {
    PageStats stats = MakeStats(30.0f, 30.0f);
    stats.heightStd = 2.0f;  // 3 x 2 / 30 = 0.2
    EXPECT_FLOAT_EQ(HeightTolerance(&stats, 0), 0.2f);
    stats.heightStd = 0.5f;  // 0.05: the floor
    EXPECT_FLOAT_EQ(HeightTolerance(&stats, 0), 0.1f);
}

TEST(HeightTolerance, CappedWithTheRefinement) {
    PageStats stats = MakeStats(30.0f, 30.0f);
    stats.heightStd = 2.0f;
    EXPECT_FLOAT_EQ(HeightTolerance(&stats, kRefineHeightTolerance), kToleranceCap);
    // A spread below the cap is left as it is, the floor too.
    stats.heightStd = 1.1f;  // 0.11
    EXPECT_FLOAT_EQ(HeightTolerance(&stats, kRefineHeightTolerance), HeightTolerance(&stats, 0));
    stats.heightStd = 0.5f;
    EXPECT_FLOAT_EQ(HeightTolerance(&stats, kRefineHeightTolerance), 0.1f);
    // Other refinements leave it exact.
    stats.heightStd = 2.0f;
    EXPECT_FLOAT_EQ(HeightTolerance(&stats, kAllRefinements & ~kRefineHeightTolerance), 0.2f);
}

struct ToleranceCase {
    const char *name;
    float heightStd;
    int probeHeight;
    uint8_t exact;    // the probe's kind in the exact mode
    uint8_t refined;  // and with height-tolerance
    bool marked;      // the trail names height-tolerance for it
};
void PrintTo(const ToleranceCase &c, std::ostream *out) { *out << c.name; }

class LabelToleranceTest : public ::testing::TestWithParam<ToleranceCase> {};

// A capital between two ideographs of the mean size, labelled once in each mode.
TEST_P(LabelToleranceTest, ProbeKind) {
    const ToleranceCase &c = GetParam();
    for (const bool refined : {false, true}) {
        SCOPED_TRACE(refined ? "refined" : "exact");
        Page page = Build({CellPlan{30, 30, 0, 0, 0}, CellPlan{18, c.probeHeight, 0, 10, 30 - c.probeHeight}, CellPlan{30, 30, 0, 10, 0}},
                          {1, 1, 1});
        for (Cell &cell : page.cells) cell.lineHeight = 30;
        PageStats stats = MakeStats(30.0f, 30.0f);
        stats.heightStd = c.heightStd;
        EngineOptions options;
        options.refinements = refined ? static_cast<uint32_t>(kRefineHeightTolerance) : 0u;
        BlockFinder *finder = new BlockFinder(&options);
        RefinementTrail trail;
        trail.cells = page.cellChanges.data();
        if (refined) finder->SetTrail(trail);
        finder->LabelCells(page.count(), page.cells.data(), &stats, page.store.data(), page.store.used());
        EXPECT_EQ(page.cells[1].firstKind, refined ? c.refined : c.exact);
        EXPECT_EQ(page.cellChanges[1] == kRefineHeightTolerance, refined && c.marked);
        EXPECT_EQ(page.cellChanges[0] | page.cellChanges[2], 0u);
        delete finder;
    }
}

const ToleranceCase kToleranceCases[] = {
    // Tolerance 0.2 (kana spreading the heights): a capital at 0.87 of the
    // ideograph height is within it in the exact mode, outside the cap.
    {"CapitalWithinTheSpreadIsLatinUnderTheCap", 2.0f, 26, F, L, true},
    // Leave alone: a glyph of about the mean height is Full either way.
    {"GlyphOfMeanHeightStaysFull", 2.0f, 29, F, F, false},
    // Leave alone: a page whose spread gives 0.1 labels alike.
    {"NarrowSpreadLabelsAlike", 0.5f, 26, L, L, false},
};
INSTANTIATE_TEST_SUITE_P(Refined, LabelToleranceTest, ::testing::ValuesIn(kToleranceCases),
                         [](const ::testing::TestParamInfo<ToleranceCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// letter-gap (regrouping)

TEST(LetterGapCap, ScalesWithTheType) {
    PageStats stats = MakeStats(48.0f, 48.0f);
    EXPECT_EQ(LetterGapCap(&stats, 0), kExactLetterGapCap);
    EXPECT_EQ(LetterGapCap(&stats, kRefineLetterGap), 12);  // 0.25 x 48
    stats.meanHeight = 20.0f;                                 // 5: the exact 7 stays
    EXPECT_EQ(LetterGapCap(&stats, kRefineLetterGap), 7);
}

struct GapCase {
    const char *name;
    int gap;
    std::vector<Box> exact;
    std::vector<Box> refined;
    bool marked;
};
void PrintTo(const GapCase &c, std::ostream *out) { *out << c.name; }

class LetterGapTest : public ::testing::TestWithParam<GapCase> {};

// Two letters of 48 px type (mean height 48, cap 12); gapMixed 8, so a Latin
// neighbour joins below 12 columns.
TEST_P(LetterGapTest, Groups) {
    const GapCase &c = GetParam();
    const PageStats stats = MakeStats(40.0f, 48.0f, 4.0f, 8.0f, 6.0f);
    for (const bool refined : {false, true}) {
        SCOPED_TRACE(refined ? "refined" : "exact");
        std::vector<Cell> cells = {MakeCell(0, 0, 20, 30, 0, L), MakeCell(20 + c.gap, 0, 20, 30, 0, L)};
        std::vector<uint32_t> cellChanges(2, 0), groupChanges(GroupTableRoom(2), 0);
        GroupTable table(2);
        int32_t groupCount = 0;
        RegroupTuning tuning;
        tuning.letterGapCap = LetterGapCap(&stats, refined ? static_cast<uint32_t>(kRefineLetterGap) : 0u);
        tuning.cellChanges = cellChanges.data();
        tuning.groupChanges = groupChanges.data();
        ASSERT_EQ(RegroupCells(table.data(), &groupCount, cells.data(), 2, &stats, tuning), 1);
        EXPECT_EQ(BoxesOf(table.data(), groupCount), refined ? c.refined : c.exact);
        EXPECT_EQ(cellChanges[1] == kRefineLetterGap, refined && c.marked);
        EXPECT_EQ(groupChanges[0] == kRefineLetterGap, refined && c.marked);
    }
}

const GapCase kGapCases[] = {
    // 10 columns: counted as 30 by the exact cap, as itself under 12.
    {"LetterGapOfLargeTypeJoins", 10, {{0, 1, 0, 0, 20, 30}, {1, 1, 30, 0, 50, 30}}, {{0, 2, 0, 0, 50, 30}}, true},
    // Leave alone: 13 columns is over the scaled cap too.
    {"GapOverTheScaledCapSplits", 13, {{0, 1, 0, 0, 20, 30}, {1, 1, 33, 0, 53, 30}},
     {{0, 1, 0, 0, 20, 30}, {1, 1, 33, 0, 53, 30}}, false},
    // Leave alone: 5 columns joins either way, and is not marked.
    {"SmallGapJoinsAlike", 5, {{0, 2, 0, 0, 45, 30}}, {{0, 2, 0, 0, 45, 30}}, false},
};
INSTANTIATE_TEST_SUITE_P(Refined, LetterGapTest, ::testing::ValuesIn(kGapCases),
                         [](const ::testing::TestParamInfo<GapCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The passes over the regrouped table: one table each.

struct PassCase {
    const char *name;
    std::vector<CellPlan> cells;
    std::vector<int> partition;
    bool recognizer;
    std::vector<Outcome> outcome;
    std::vector<uint8_t> kinds;  // empty: as given
    int calls;                   // recognizer calls, -1: not checked
};
void PrintTo(const PassCase &c, std::ostream *out) { *out << c.name; }

using Pass = void (*)(Group *, int32_t, Cell *, int32_t, const RefineContext &);

void RunPass(const PassCase &c, uint32_t bit, Pass pass) {
    Page page = Build(c.cells, c.partition);
    const std::vector<uint8_t> before = Kinds(page);
    // Off: nothing changes.
    {
        Page off = Build(c.cells, c.partition);
        const RefineContext context = off.Context(kAllRefinements & ~bit, c.recognizer);
        pass(off.groups.data(), off.groupCount(), off.cells.data(), off.count(), context);
        for (const Outcome &o : off.Outcomes()) EXPECT_EQ(o.dropped, "") << "with the refinement off";
        EXPECT_EQ(Kinds(off), before) << "with the refinement off";
        EXPECT_EQ(gCalls, 0) << "with the refinement off";
    }
    page = Build(c.cells, c.partition);
    const RefineContext context = page.Context(bit, c.recognizer);
    pass(page.groups.data(), page.groupCount(), page.cells.data(), page.count(), context);
    EXPECT_EQ(page.Outcomes(), c.outcome);
    EXPECT_EQ(Kinds(page), c.kinds.empty() ? before : c.kinds);
    if (c.calls >= 0) {
        EXPECT_EQ(gCalls, c.calls);
    }
    // Every cell of a group joined into another is marked in the trail with
    // the refinement that joined it.
    for (int32_t g = 0; g < page.groupCount(); ++g) {
        if (page.dropped[g] == 0 || page.dropped[g] == kRefineWideCells || page.dropped[g] == kRefineVerify ||
            page.dropped[g] == kRefineKanaPieces)
            continue;
        for (int32_t k = page.groups[g].first; k < page.groups[g].first + page.groups[g].count; ++k)
            EXPECT_EQ(page.cellChanges[k], bit) << "cell " << k;
    }
}

void ConstPass(void (*pass)(const Group *, int32_t, const Cell *, int32_t, const RefineContext &), Group *groups,
               int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    pass(groups, groupCount, cells, cellCount, context);
}

// join-pieces: limit 7.5 columns.
class JoinPiecesTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(JoinPiecesTest, Table) { RunPass(GetParam(), kRefineJoinPieces, JoinPieces); }
const PassCase kJoinPiecesCases[] = {
    {"SplitWordJoins", {Letter(), Letter(), Letter('a', 0.96f, 6), Letter()}, {2, 2}, false,
     {{0, 4, ""}, {2, 2, "join-pieces"}}, {}, 0},
    {"UnsureLetterJoinsAndBecomesLatin", {Letter(), Letter(), CellPlan{15, 20, U}}, {2, 1}, false,
     {{0, 3, ""}, {2, 1, "join-pieces"}}, {L, L, L}, 0},
    {"PiecesJoinInTurn", {Letter(), Letter('a', 0.96f, 5), Letter('a', 0.96f, 5)}, {1, 1, 1}, false,
     {{0, 3, ""}, {1, 1, "join-pieces"}, {2, 1, "join-pieces"}}, {}, 0},
    // Leave alone: a word space, an ideograph, two doubtful groups, a new line.
    {"WordSpaceStaysApart", {Letter(), Letter(), Letter('a', 0.96f, 8), Letter()}, {2, 2}, false,
     {{0, 2, ""}, {2, 2, ""}}, {}, 0},
    {"IdeographStaysApart", {Letter(), Letter(), Ideograph()}, {2, 1}, false, {{0, 2, ""}, {2, 1, ""}}, {}, 0},
    {"TwoUnsureGroupsStayApart", {CellPlan{15, 20, U}, CellPlan{15, 20, U}}, {1, 1}, false, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
    {"NextLineStaysApart", {Letter(), Letter(), CellPlan{15, 20, L, 3, 10, 0, 0, 1}}, {2, 1}, false,
     {{0, 2, ""}, {2, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, JoinPiecesTest, ::testing::ValuesIn(kJoinPiecesCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// marks: at most 10.5 columns from the letters; a mark is at most 13.5 wide
// and 6 high, or 13.5 high in the lower half of the line (from row 117).
CellPlan Point(int gap = 3) { return CellPlan{4, 4, S, gap, 26}; }
CellPlan Underscore(int gap = 3) { return CellPlan{14, 3, S, gap, 31}; }
class JoinMarksTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(JoinMarksTest, Table) { RunPass(GetParam(), kRefineMarks, JoinMarks); }
const PassCase kJoinMarksCases[] = {
    {"PointJoinsANumber", {Letter('3'), Point(), Letter('1'), Letter('1')}, {1, 1, 2}, false,
     {{0, 4, ""}, {1, 1, "marks"}, {2, 2, "marks"}}, {L, L, L, L}, 0},
    {"CommaJoinsThousands", {Letter('1'), Letter('2'), CellPlan{5, 9, S, 3, 24}, Letter('4'), Letter('8'), Letter('0')},
     {2, 1, 3}, false, {{0, 6, ""}, {2, 1, "marks"}, {3, 3, "marks"}}, {L, L, L, L, L, L}, 0},
    {"HyphenJoinsAndTheUnsureLetterBehindIt", {Letter('W'), Letter('i'), CellPlan{9, 3, U, 3, 16}, CellPlan{15, 20, U}},
     {2, 1, 1}, false, {{0, 4, ""}, {2, 1, "marks"}, {3, 1, "marks"}}, {L, L, L, L}, 0},
    {"SlashJoinsTwoWords", {Letter('T'), Letter('C'), Letter('P'), CellPlan{8, 32, F, 2, 3}, Letter('I', 0.96f, 2), Letter('P')},
     {3, 1, 2}, false, {{0, 6, ""}, {3, 1, "marks"}, {4, 2, "marks"}}, {L, L, L, L, L, L}, 0},
    // An underscore 14 columns wide (no point: over 13.5) on the baseline.
    {"UnderscoreJoinsAName", {Letter('E'), Underscore(), Letter('V'), Letter('A')}, {1, 1, 2}, false,
     {{0, 4, ""}, {1, 1, "marks"}, {2, 2, "marks"}}, {L, L, L, L}, 0},
    // Leave alone: a mark too far, before an ideograph, high in the line;
    // a stroke from the top of the line (a Hangul vowel bar); a slash
    // beside a single letter.
    {"FarPointStaysApart", {Letter('3'), Point(12), Letter('1')}, {1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"PointBeforeAnIdeographStaysApart", {Letter('3'), Point(), Ideograph()}, {1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"SmallPieceHighInTheLineIsNoMark", {Letter('3'), CellPlan{5, 9, S, 3, 4}, Letter('1')}, {1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"StrokeFromTheLineTopIsNoSlash", {Letter('T'), Letter('C'), CellPlan{8, 32, F, 2, 0}, Letter('I', 0.96f, 2), Letter('P')},
     {2, 1, 2}, false, {{0, 2, ""}, {2, 1, ""}, {3, 2, ""}}, {}, 0},
    {"SlashBesideOneLetterStaysApart", {Letter('A'), CellPlan{8, 32, F, 2, 3}, Letter('B', 0.96f, 2), Letter('C')},
     {1, 1, 2}, false, {{0, 1, ""}, {1, 1, ""}, {2, 2, ""}}, {}, 0},
    // Leave alone: a flat stroke at mid-height (a long vowel mark), one
    // wider than a glyph.
    {"FlatStrokeAtMidHeightStaysApart", {Letter('E'), CellPlan{14, 3, S, 3, 18}, Letter('V'), Letter('A')}, {1, 1, 2},
     false, {{0, 1, ""}, {1, 1, ""}, {2, 2, ""}}, {}, 0},
    {"StrokeWiderThanAGlyphStaysApart", {Letter('E'), CellPlan{32, 3, S, 3, 31}, Letter('V'), Letter('A')}, {1, 1, 2},
     false, {{0, 1, ""}, {1, 1, ""}, {2, 2, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, JoinMarksTest, ::testing::ValuesIn(kJoinMarksCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// particles: glyph-wide from 27 columns; a percent sign is at least 21 wide
// after a cell that reads as a digit.
CellPlan Syllable(int gap = 3) { return CellPlan{28, 20, L, gap, 10}; }
class ParticlesTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(ParticlesTest, Table) { RunPass(GetParam(), kRefineParticles, SplitParticles); }
const PassCase kParticlesCases[] = {
    // 45 and the two syllables after it: the number stays, the syllables go
    // with the Korean word after them.
    {"NumberPartsFromTheSyllablesAfterIt", {Letter('4'), Letter('5'), Syllable(), Syllable(), Ideograph()}, {4, 1}, true,
     {{0, 2, ""}, {2, 3, ""}}, {L, L, F, F, F}, 0},
    {"OneSyllableAfterLettersParts", {Letter('a'), Letter('b'), Syllable(), Ideograph()}, {3, 1}, false,
     {{0, 2, ""}, {2, 2, ""}}, {L, L, F, F}, 0},
    // Leave alone: a percent sign after a digit, a wide letter first, a
    // narrow cell after the wide one, a Latin word after, the end of the
    // table, a group on the next line.
    {"PercentAfterADigitStays", {Letter('5'), Letter('9'), Syllable(), Ideograph()}, {3, 1}, true,
     {{0, 3, ""}, {3, 1, ""}}, {}, 1},
    {"WideFirstLetterStays", {Syllable(), Letter(), Letter(), Ideograph()}, {3, 1}, false, {{0, 3, ""}, {3, 1, ""}}, {}, 0},
    {"NarrowCellAfterTheWideOneStays", {Letter(), Syllable(), Letter(), Ideograph()}, {3, 1}, false,
     {{0, 3, ""}, {3, 1, ""}}, {}, 0},
    {"LatinWordAfterStays", {Letter(), Letter(), Syllable(), Syllable(), Letter(), Letter()}, {4, 2}, false,
     {{0, 4, ""}, {4, 2, ""}}, {}, 0},
    {"EndOfTheTableStays", {Letter(), Letter(), Syllable(), Syllable()}, {4}, false, {{0, 4, ""}}, {}, 0},
    {"GroupOnTheNextLineStays", {Letter(), Letter(), Syllable(), Syllable(), CellPlan{30, 30, F, 3, 2, 0, 0.0f, 1}},
     {4, 1}, false, {{0, 4, ""}, {4, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, ParticlesTest, ::testing::ValuesIn(kParticlesCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// wide-cells: glyph-wide from 27 columns; in a short word from 26.4; a
// piece is lower than 12 rows.
void WideCellsPass(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    ConstPass(DropWideCells, groups, groupCount, cells, cellCount, context);
}
CellPlan WideLetter(char code, float score) { return CellPlan{28, 20, L, 3, 10, code, score}; }
class WideCellsTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(WideCellsTest, Table) { RunPass(GetParam(), kRefineWideCells, WideCellsPass); }
const PassCase kWideCellsCases[] = {
    {"FlatSyllablesGo", {WideLetter(0, 0), WideLetter(0, 0)}, {2}, false, {{0, 2, "wide-cells"}}, {}, 0},
    {"HeadingIdeographGoes", {CellPlan{40, 40, F, 3, 0}}, {1}, false, {{0, 1, "wide-cells"}}, {}, 0},
    {"ShortWordWithAWideCellGoesWithoutARecognizer", {Letter(), WideLetter('M', 0.96f), Letter()}, {3}, false,
     {{0, 3, "wide-cells"}}, {}, 0},
    {"ShortWordWithAWideCellThatReadsPoorlyGoes", {Letter(), WideLetter('W', 0.4f), Letter()}, {3}, true,
     {{0, 3, "wide-cells"}}, {}, 1},
    {"ShortWordWithAPieceGoes", {Letter(), CellPlan{10, 10, L, 3, 8}, Letter()}, {3}, false, {{0, 3, "wide-cells"}}, {}, 0},
    // Leave alone: a wide letter that reads as one, a percent sign after a
    // digit, a long word, a point, a group of ideographs and a narrow piece.
    {"WideLetterThatReadsWellStays", {Letter(), WideLetter('M', 0.96f), Letter()}, {3}, true, {{0, 3, ""}}, {}, 1},
    {"PercentAfterADigitStays", {Letter('4'), Letter('2'), WideLetter(0, 0)}, {3}, true, {{0, 3, ""}}, {}, 1},
    {"LongWordWithOneWideLetterStays", {Letter(), WideLetter(0, 0), Letter(), Letter(), Letter()}, {5}, false,
     {{0, 5, ""}}, {}, 0},
    {"PointIsNoPiece", {Letter('3'), Point(), Letter('1')}, {3}, false, {{0, 3, ""}}, {}, 0},
    {"FullGroupWithAPieceIsNoShortWord", {CellPlan{20, 30, F, 3, 2}, CellPlan{10, 10, F, 1, 8}, CellPlan{20, 30, F, 1, 2}}, {3},
     false, {{0, 3, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, WideCellsTest, ::testing::ValuesIn(kWideCellsCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// verify: a word is 51 columns (output size); the bar is 0.7 x the page's level.
void VerifyPass(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    ConstPass(VerifyGroups, groups, groupCount, cells, cellCount, context);
}
std::vector<CellPlan> Word(int letters, float score, int gap = 10) {
    std::vector<CellPlan> word;
    for (int i = 0; i < letters; ++i) word.push_back(Letter('a', score, i == 0 ? gap : 3));
    return word;
}
std::vector<CellPlan> Join(std::vector<CellPlan> a, const std::vector<CellPlan> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
class VerifyTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(VerifyTest, Table) { RunPass(GetParam(), kRefineVerify, VerifyPass); }
const PassCase kVerifyCases[] = {
    {"PoorlyReadShortWordGoes", Word(3, 0.3f), {3}, true, {{0, 3, "verify"}}, {}, 3},
    // A page whose long words read at 0.95: the bar is 0.665.
    {"ShortWordBelowAWellReadPageGoes", Join(Word(3, 0.55f), Word(6, 0.95f)), {3, 6}, true,
     {{0, 3, "verify"}, {3, 6, ""}}, {}, 4},
    // Leave alone: a word that reads well (one call: a first letter of 0.95
    // or more is enough), a short word of a page whose words all read
    // poorly (level 0.6, bar 0.42), a long word, a percent sign, a narrow
    // group, no recognizer.
    {"WellReadWordStaysAfterOneCall", Word(3, 0.96f), {3}, true, {{0, 3, ""}}, {}, 1},
    {"ShortWordOfAPoorlyReadPageStays", Join(Word(3, 0.55f), Word(6, 0.6f)), {3, 6}, true,
     {{0, 3, ""}, {3, 6, ""}}, {}, 7},
    {"LongWordStaysUnread", Word(6, 0.0f), {6}, true, {{0, 6, ""}}, {}, 0},
    {"PercentIsNotRead", {Letter('4', 0.96f), Letter('2', 0.96f), WideLetter(0, 0)}, {3}, true, {{0, 3, ""}}, {}, 2},
    {"NarrowGroupCostsNoCall", Word(2, 0.0f), {2}, true, {{0, 2, ""}}, {}, 0},
    {"WithoutARecognizerNothingGoes", Word(3, 0.0f), {3}, false, {{0, 3, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, VerifyTest, ::testing::ValuesIn(kVerifyCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// A long word is read too when the capped tolerance made one of its letters
// (here the third): beside a word that reads well it goes.
TEST(Verify, LongWordThatTheToleranceMadeIsRead) {
    Page page = Build(Join(Word(6, 0.2f), Word(6, 0.96f)), {6, 6});
    page.cellChanges[2] = kRefineHeightTolerance;
    const RefineContext context = page.Context(kRefineVerify, true);
    VerifyGroups(page.groups.data(), page.groupCount(), page.cells.data(), page.count(), context);
    EXPECT_EQ(page.Outcomes(), (std::vector<Outcome>{{0, 6, "verify"}, {6, 6, ""}}));
}

// narrow-full: a Full cell narrower than 30 columns, at most 7.5 from a word
// of output size, joins it when it reads above 0.93.
void GrowPass(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    GrowWords(groups, groupCount, cells, cellCount, context);
}
CellPlan TallCapital(char code, float score, int width = 15, int top = 2) { return CellPlan{width, 28, F, 3, top, code, score}; }
class NarrowFullTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(NarrowFullTest, Table) { RunPass(GetParam(), kRefineNarrowFull, GrowPass); }
const PassCase kNarrowFullCases[] = {
    {"CapitalLabelledFullJoinsTheWord", {Ideograph(), TallCapital('J', 0.96f), Letter(), Letter(), Letter()},
     {1, 1, 3}, true, {{0, 1, ""}, {1, 4, ""}, {2, 3, "narrow-full"}}, {F, L, L, L, L}, 1},
    {"LastCellOfAFullGroupIsTaken", {Ideograph(), TallCapital('Q', 0.96f), Letter(), Letter(), Letter()},
     {2, 3}, true, {{0, 1, ""}, {1, 4, ""}}, {F, L, L, L, L}, 1},
    {"DigitsOnBothSidesAndTheWordBeyond",
     {Letter('3'), Letter('4'), Letter('5'), TallCapital('1', 0.96f), Letter('7'), Letter('8'), Letter('9')},
     {3, 1, 3}, true, {{0, 7, ""}, {3, 1, "narrow-full"}, {4, 3, "narrow-full"}}, {L, L, L, L, L, L, L}, 1},
    // Leave alone: a poor reading, an ideograph (as wide as the mean), a
    // vowel bar from the top of the line, a narrow word (not output size),
    // no recognizer.
    {"PoorReadingStaysFull", {Ideograph(), TallCapital('J', 0.5f), Letter(), Letter(), Letter()}, {1, 1, 3}, true,
     {{0, 1, ""}, {1, 1, ""}, {2, 3, ""}}, {}, 1},
    {"IdeographBesideTheWordIsNotRead", {Ideograph(), Letter(), Letter(), Letter()}, {1, 3}, true,
     {{0, 1, ""}, {1, 3, ""}}, {}, 0},
    {"VowelBarIsNotRead", {Ideograph(), CellPlan{5, 31, F, 3, 0, 'l', 0.97f}, Letter(), Letter(), Letter()}, {1, 1, 3}, true,
     {{0, 1, ""}, {1, 1, ""}, {2, 3, ""}}, {}, 0},
    {"NoWordNoCall", {TallCapital('J', 0.96f), Letter(), Letter()}, {1, 2}, true, {{0, 1, ""}, {1, 2, ""}}, {}, 0},
    {"WithoutARecognizerNothingGrows", {TallCapital('J', 0.96f), Letter(), Letter(), Letter()}, {1, 3}, false,
     {{0, 1, ""}, {1, 3, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, NarrowFullTest, ::testing::ValuesIn(kNarrowFullCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// latin-lines: the line is 34 rows high; a glyph of ideograph size is at
// least 0.85 of the line's tallest cell and at least 0.8 as wide as tall;
// words part at more than 6.8 columns. A heading's bracket spans the line
// (34 rows), so its 26-row capitals are below the 28.9 an ideograph needs.
CellPlan HeadingCapital(int gap = 3) { return CellPlan{22, 26, F, gap, 2}; }
CellPlan LineBracket(int gap = 3) { return CellPlan{8, 34, S, gap, 0}; }
// A photographed line of ideographs: the box (34 rows) is taller than the
// 26-row glyphs, which are the line's tallest cells.
CellPlan SlantedIdeograph(int gap = 3) { return CellPlan{26, 26, F, gap, 2}; }
class LatinLinesTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(LatinLinesTest, Table) { RunPass(GetParam(), kRefineLatinLines, LatinLines); }
const PassCase kLatinLinesCases[] = {
    {"HeadingLettersBecomeWordsOfTheLine",
     {LineBracket(), HeadingCapital(), HeadingCapital(), HeadingCapital(), HeadingCapital(10), HeadingCapital()},
     {1, 1, 1, 1, 1, 1}, false,
     {{0, 4, ""}, {1, 1, "latin-lines"}, {2, 1, "latin-lines"}, {3, 1, "latin-lines"}, {4, 2, ""},
      {5, 1, "latin-lines"}},
     {L, L, L, L, L, L}, 0},
    {"HeadingWithADescenderBecomesLatin", {HeadingCapital(), HeadingCapital(), CellPlan{16, 32, F, 3, 2}}, {1, 1, 1},
     false, {{0, 3, ""}, {1, 1, "latin-lines"}, {2, 1, "latin-lines"}}, {L, L, L}, 0},
    {"MarkOfALatinLineStaysAMark", {LineBracket(), HeadingCapital(), HeadingCapital(), Point(10)}, {1, 1, 1, 1}, false,
     {{0, 3, ""}, {1, 1, "latin-lines"}, {2, 1, "latin-lines"}, {3, 1, ""}}, {L, L, L, S}, 0},
    // Leave alone: a line with one ideograph, a line of ideographs whose box
    // is taller than its glyphs, a line of one cell.
    {"LineWithAnIdeographStays", {LineBracket(), HeadingCapital(), HeadingCapital(), Ideograph()}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    {"IdeographsInATallBoxStay", {SlantedIdeograph(), SlantedIdeograph(), SlantedIdeograph()}, {1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"LineOfOneCellStays", {HeadingCapital()}, {1}, false, {{0, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, LatinLinesTest, ::testing::ValuesIn(kLatinLinesCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// wide-cells leaves the letters of a Latin line alone: 28 columns is
// glyph-wide for the page, not for a heading (whose descender letter, 32
// rows, is its tallest glyph).
TEST(LatinLines, WideCellsSparesTheLettersOfALatinLine) {
    const std::vector<CellPlan> letters = {CellPlan{28, 26, L, 3, 2}, CellPlan{28, 26, L, 3, 2}, CellPlan{28, 26, L, 3, 2},
                                           CellPlan{16, 32, L, 3, 2}};
    for (const bool latinLines : {false, true}) {
        SCOPED_TRACE(latinLines ? "with latin-lines" : "without");
        Page page = Build(letters, {4});
        const RefineContext context =
            page.Context(kRefineWideCells | (latinLines ? static_cast<uint32_t>(kRefineLatinLines) : 0u), false);
        DropWideCells(page.groups.data(), page.groupCount(), page.cells.data(), page.count(), context);
        EXPECT_EQ(page.Outcomes(), (std::vector<Outcome>{{0, 4, latinLines ? "" : "wide-cells"}}));
    }
}

// between-letters: a Full cell narrower than 30 columns, at most 7.5 from a
// letter on either side (letters end on row 130), not from the line's top
// (row 100) and ending on row 133 or below.
CellPlan Descender(int gap = 3, int width = 15, int top = 10, int height = 26) { return CellPlan{width, height, F, gap, top}; }
class BetweenLettersTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(BetweenLettersTest, Table) { RunPass(GetParam(), kRefineBetweenLetters, BetweenLetters); }
const PassCase kBetweenLettersCases[] = {
    {"DescenderBetweenLettersIsALetter", {Letter(), Descender(), Letter()}, {1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {L, L, L}, 0},
    // Leave alone: a stroke from the top of the line (Hangul), a glyph-wide
    // cell, a cell on the letters' baseline, a cell a word space away, a
    // cell with a letter on one side only.
    {"StrokeFromTheLineTopStays", {Letter(), Descender(3, 6, 0, 32), Letter()}, {1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"GlyphWideCellStays", {Letter(), Descender(3, 30), Letter()}, {1, 1, 1}, false, {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}},
     {}, 0},
    {"CellOnTheBaselineStays", {Letter(), Descender(3, 15, 10, 20), Letter()}, {1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"CellAWordSpaceAwayStays", {Letter(), Descender(8), Letter()}, {1, 1, 1}, false, {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}},
     {}, 0},
    {"LetterOnOneSideOnly", {Ideograph(), Descender(), Letter()}, {1, 1, 1}, false, {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}},
     {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, BetweenLettersTest, ::testing::ValuesIn(kBetweenLettersCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// tall-letters: a Full cell narrower than 18 columns, not from the line's top
// (row 100), at most 7.5 columns and half the width it lacks from a letter
// beside it, ending within 2.1 rows of that letter's bottom (row 130), and
// read with a score of 0.9 or more.
CellPlan Ascender(int gap = 3, int width = 6, int top = 2, int height = 28, float score = 0.95f) {
    return CellPlan{width, height, F, gap, top, 'l', score};
}
class TallLettersTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(TallLettersTest, Table) { RunPass(GetParam(), kRefineTallLetters, TallLetters); }
const PassCase kTallLettersCases[] = {
    // The ll of valloc: the run follows the letter before it, and the one after.
    {"AscendersAfterALetterAreLetters", {Letter(), Ascender(), Ascender()}, {1, 1, 1}, true,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {L, L, L}, 2},
    {"AscendersBeforeALetterAreLetters", {Ascender(), Ascender(), Letter()}, {1, 1, 1}, true,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {L, L, L}, 2},
    // 12 columns from a letter 15 wide: 7.5 + 4.5 is room enough.
    {"AscenderOfAMonospacedFaceIsALetter", {Letter(), Ascender(11)}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {L, L}, 1},
    // Leave alone: a piece that reads poorly (a kana's stroke), a stroke
    // from the line's top (a Hangul vowel bar), a kana-wide cell, a cell
    // ending below the letter's baseline, one a word space away, one beside
    // an ideograph only, and any without a recognizer.
    {"PieceThatReadsPoorlyStays", {Letter(), Ascender(3, 6, 2, 28, 0.41f)}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {},
     1},
    {"StrokeFromTheLineTopStays", {Letter(), Ascender(3, 6, 0, 30)}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
    {"KanaWideCellStays", {Letter(), Ascender(3, 20)}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
    {"CellOffTheBaselineStays", {Letter(), Ascender(3, 6, 2, 31)}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
    {"CellAWordSpaceAwayStays", {Letter(), Ascender(13)}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
    {"BesideAnIdeographStays", {Ideograph(), Ascender()}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
    {"NothingWithoutARecognizer", {Letter(), Ascender()}, {1, 1}, false, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, TallLettersTest, ::testing::ValuesIn(kTallLettersCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// pitch-letters: letters 15 columns wide, 3 apart, step by 18 columns (36 in
// twice the columns); a Full cell whose centre is one step (within 15 %) from
// the last of three such letters, no wider than 0.9 of the step, becomes
// Latin. Steps over 24 columns (0.8 mean widths) are a glyph's; steps under
// 13.3 columns are too short to tell.
CellPlan OnPitch(int width, int gap, int top = 2, int height = 28) { return CellPlan{width, height, F, gap, top}; }
class PitchLettersTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(PitchLettersTest, Table) { RunPass(GetParam(), kRefinePitchLetters, PitchLetters); }
const PassCase kPitchLettersCases[] = {
    // The l of memalign in a CJK face's own half-width Latin.
    {"TallLetterOnTheLettersPitchIsALetter", {Letter(), Letter(), Letter(), OnPitch(11, 5)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {L, L, L, L}, 0},
    // A run before the letters follows them, the nearest first.
    {"RunBeforeTheLettersFollowsThem", {OnPitch(11, 0), OnPitch(11, 7), Letter('a', 0.96f, 5), Letter(), Letter()},
     {2, 1, 1, 1}, false, {{0, 2, ""}, {2, 1, ""}, {3, 1, ""}, {4, 1, ""}}, {L, L, L, L, L}, 0},
    // A bracket of the face reaches the line's top.
    {"BracketFromTheLineTopIsTaken", {Letter(), Letter(), Letter(), OnPitch(9, 6, 0, 30)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {L, L, L, L}, 0},
    // Leave alone: a glyph off the pitch, letters set one to an em, a cell
    // wider than its advance, a piece of an ideograph and a Hangul vowel bar
    // from the line's top, two letters only, letters of uneven steps.
    {"GlyphOffThePitchStays", {Letter(), Letter(), Letter(), OnPitch(11, 11)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    {"GlyphsOfAnEmStepStay", {Letter(), Letter('a', 0.96f, 12), Letter('a', 0.96f, 12), OnPitch(11, 14)}, {1, 1, 1, 1},
     false, {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    {"CellWiderThanItsAdvanceStays", {Letter(), Letter(), Letter(), OnPitch(17, 2)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    {"IdeographPieceFromTheLineTopStays", {Letter(), Letter(), Letter(), OnPitch(13, 4, 0, 30)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    {"VowelBarStays", {Letter(), Letter(), Letter(), OnPitch(7, 7, 0, 30)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    // On a scan the line box takes specks, and the bar starts below its top.
    {"VowelBarBelowTheLineTopStays", {Letter(), Letter(), Letter(), OnPitch(7, 7, 2, 30)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    {"TwoLettersAreTooFew", {Ideograph(), Letter(), Letter(), OnPitch(11, 5)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    {"UnevenLettersStay", {Letter(), Letter(), Letter('a', 0.96f, 7), OnPitch(11, 5)}, {1, 1, 1, 1}, false,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    // Steps of 8 columns: 15 % of them is not two columns, too small a
    // spread to tell a fixed advance from pieces of glyphs.
    {"StepsTooShortToTellStay",
     {CellPlan{7, 10, L, 1, 20}, CellPlan{7, 10, L, 1, 20}, CellPlan{7, 10, L, 1, 20}, OnPitch(5, 2)}, {1, 1, 1, 1},
     false, {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, PitchLettersTest, ::testing::ValuesIn(kPitchLettersCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// The trail names pitch-letters for the cells it made Latin, and only those.
TEST(PitchLetters, TrailNamesTheCellsItChanged) {
    Page page = Build({Letter(), Letter(), Letter(), OnPitch(11, 5), Ideograph(8)}, {3, 1, 1});
    const RefineContext context = page.Context(kRefinePitchLetters, false);
    PitchLetters(page.groups.data(), page.groupCount(), page.cells.data(), page.count(), context);
    EXPECT_EQ(page.cellChanges, (std::vector<uint32_t>{0, 0, 0, kRefinePitchLetters, 0}));
}

// The S of JSON, made a letter by tall-letters inside the regrouping's group
// of J and S (both labelled Full), joins the word ONE beside it without
// another reading; narrow-full alone does not take it (0.92 is not above
// 0.93), and the J that reads poorly stays Full either way.
TEST(TallLetters, LetterInAGroupOfIdeographsCellsJoinsTheWord) {
    const std::vector<CellPlan> plans = {TallCapital('J', 0.5f), Ascender(3, 6, 2, 28, 0.92f), Letter('O'), Letter('N'),
                                         Letter('E')};
    for (const bool tall : {false, true}) {
        SCOPED_TRACE(tall ? "with tall-letters" : "narrow-full alone");
        Page page = Build(plans, {2, 3});
        const RefineContext context =
            page.Context(kRefineNarrowFull | (tall ? static_cast<uint32_t>(kRefineTallLetters) : 0u), true);
        TallLetters(page.groups.data(), page.groupCount(), page.cells.data(), page.count(), context);
        GrowWords(page.groups.data(), page.groupCount(), page.cells.data(), page.count(), context);
        EXPECT_EQ(page.Outcomes(), tall ? (std::vector<Outcome>{{0, 1, ""}, {1, 4, ""}})
                                        : (std::vector<Outcome>{{0, 2, ""}, {2, 3, ""}}));
        EXPECT_EQ(Kinds(page), tall ? (std::vector<uint8_t>{F, L, L, L, L}) : (std::vector<uint8_t>{F, F, L, L, L}));
    }
}

// narrow-gap: digits 15 columns wide and a 1 of 6; join-pieces' limit is 7.5
// columns, and beside the 1 the blank may be below 7.5 + 4.5.
CellPlan Digit(char code, int gap = 3, float score = 0.4f) { return CellPlan{15, 20, L, gap, 10, code, score}; }
CellPlan One(int gap = 3) { return CellPlan{6, 20, L, gap, 10, 'j', 0.46f}; }
class NarrowGapTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(NarrowGapTest, Table) { RunPass(GetParam(), kRefineNarrowGap, JoinPieces); }
const PassCase kNarrowGapCases[] = {
    // 282,1 | 52 of a scan: the 5 reads poorly, but as a digit.
    {"OneOfANumberJoinsTheDigitsAfterIt", {Digit('2'), One(), Digit('5', 10), Digit('2')}, {2, 2}, true,
     {{0, 4, ""}, {2, 2, "narrow-gap"}}, {}, 1},
    {"OneJoinsTheDigitsBeforeIt", {Digit('4'), Digit('2'), One(10)}, {2, 1}, true, {{0, 3, ""}, {2, 1, "narrow-gap"}},
     {}, 1},
    // Leave alone: digits of one width 10 apart, a narrow cell beside a
    // letter (a word space after an l), a word space beside a 1, a point
    // after a digit, and any of it without a recognizer.
    {"DigitsOfOneWidthStayApart", {Digit('2'), Digit('5', 10)}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
    {"NarrowCellBesideALetterStaysApart", {One(), Letter('b', 0.96f, 10)}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}}, {},
     1},
    {"WordSpaceBesideAOneStaysApart", {Digit('2'), One(), Digit('5', 12)}, {2, 1}, true, {{0, 2, ""}, {2, 1, ""}}, {},
     0},
    {"PointAfterADigitStaysApart", {Digit('2'), CellPlan{4, 4, L, 10, 26}}, {1, 1}, true, {{0, 1, ""}, {1, 1, ""}},
     {}, 0},
    {"NothingWithoutARecognizer", {Digit('2'), One(), Digit('5', 10)}, {2, 1}, false, {{0, 2, ""}, {2, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, NarrowGapTest, ::testing::ValuesIn(kNarrowGapCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// mono-pitch: letters whose centres step by 20 columns (a monospaced face);
// a narrow letter (5 columns) leaves 10-column gaps beside it.
CellPlan MonoLetter(int width, int gap) { return CellPlan{width, 20, L, gap, 10}; }
class MonoPitchTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(MonoPitchTest, Table) { RunPass(GetParam(), kRefineMonoPitch, JoinPitch); }
const PassCase kMonoPitchCases[] = {
    {"NarrowLetterOfAMonospacedWordJoins",
     {MonoLetter(15, 0), MonoLetter(15, 5), MonoLetter(5, 10), MonoLetter(15, 10), MonoLetter(15, 5)}, {3, 2}, false,
     {{0, 5, ""}, {3, 2, "mono-pitch"}}, {}, 0},
    // Leave alone: a word space of one advance more, letters of a
    // proportional face (steps of 16, 9 and 17 columns).
    {"WordSpaceOfAMonospacedFaceStaysApart",
     {MonoLetter(15, 0), MonoLetter(15, 5), MonoLetter(5, 10), MonoLetter(15, 30), MonoLetter(15, 5)}, {3, 2}, false,
     {{0, 3, ""}, {3, 2, ""}}, {}, 0},
    {"ProportionalLettersStayApart",
     {MonoLetter(20, 0), MonoLetter(6, 3), MonoLetter(6, 3), MonoLetter(22, 3), MonoLetter(20, 10)}, {4, 1}, false,
     {{0, 4, ""}, {4, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, MonoPitchTest, ::testing::ValuesIn(kMonoPitchCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// attach-marks: a mark joins at most 4.6 columns away (the page's Latin gap
// 1 and 0.12 x 30); the letters stand on row 130. A bracket is at most 10.5
// wide, 21 high or more and ends on row 133 or below; a hyphen is flat, its
// middle 4.5 rows or more above the baseline.
CellPlan Bracket(int gap = 2, int top = 6) { return CellPlan{6, 28, F, gap, top}; }
CellPlan Hyphen(int gap = 2) { return CellPlan{8, 3, S, gap, 17}; }
class AttachMarksTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(AttachMarksTest, Table) { RunPass(GetParam(), kRefineAttachMarks, AttachMarks); }
const PassCase kAttachMarksCases[] = {
    {"BracketAfterAWordJoins", Join(Word(3, 0.96f), {Bracket()}), {3, 1}, false, {{0, 4, ""}, {3, 1, "attach-marks"}},
     {L, L, L, L}, 0},
    {"BracketBetweenTwoWordsJoinsThem", Join(Join(Word(3, 0.96f), {Bracket()}), {Letter('a', 0.96f, 2), Letter()}),
     {3, 1, 2}, false, {{0, 6, ""}, {3, 1, "attach-marks"}, {4, 2, "attach-marks"}}, {L, L, L, L, L, L}, 0},
    {"HyphensBeforeAnOptionJoin", Join({Hyphen(), Hyphen()}, {Letter('a', 0.96f, 2), Letter(), Letter()}), {1, 1, 3},
     false, {{0, 5, ""}, {1, 4, "attach-marks"}, {2, 3, "attach-marks"}}, {L, L, L, L, L}, 0},
    // __STDC: underscores on the baseline, one after the other.
    {"UnderscoresBeforeANameJoin", Join({Underscore(), Underscore(2)}, {Letter('a', 0.96f, 2), Letter(), Letter()}),
     {1, 1, 3}, false, {{0, 5, ""}, {1, 4, "attach-marks"}, {2, 3, "attach-marks"}}, {L, L, L, L, L}, 0},
    // Leave alone: a bracket a word space away, a stroke that ends on the
    // baseline, a stroke from the top of the line (a Hangul vowel bar), a
    // point after the word (an ideographic full stop looks the same), a word
    // too narrow to be returned.
    {"BracketAWordSpaceAwayStaysApart", Join(Word(3, 0.96f), {Bracket(8)}), {3, 1}, false, {{0, 3, ""}, {3, 1, ""}},
     {}, 0},
    {"StrokeEndingOnTheBaselineStaysApart", Join(Word(3, 0.96f), {Bracket(2, 2)}), {3, 1}, false,
     {{0, 3, ""}, {3, 1, ""}}, {}, 0},
    {"StrokeFromTheLineTopStaysApart", Join(Word(3, 0.96f), {CellPlan{6, 34, F, 2, 0}}), {3, 1}, false,
     {{0, 3, ""}, {3, 1, ""}}, {}, 0},
    {"PointAfterTheWordStaysApart", Join(Word(3, 0.96f), {Point(2)}), {3, 1}, false, {{0, 3, ""}, {3, 1, ""}}, {}, 0},
    {"NarrowWordTakesNoBracket", {Letter(), Bracket()}, {1, 1}, false, {{0, 1, ""}, {1, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, AttachMarksTest, ::testing::ValuesIn(kAttachMarksCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// narrow-words (output selection)

struct OutputCase {
    const char *name;
    std::vector<CellPlan> cells;
    std::vector<int> partition;
    int probe;  // the group asked about
    bool recognizer;
    bool exact;    // returned without narrow-words
    bool refined;  // returned with it
};
void PrintTo(const OutputCase &c, std::ostream *out) { *out << c.name; }

class NarrowWordsTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(NarrowWordsTest, Returned) {
    const OutputCase &c = GetParam();
    Page page = Build(c.cells, c.partition);
    uint32_t changedBy = 99;
    const RefineContext off = page.Context(kAllRefinements & ~kRefineNarrowWords, c.recognizer);
    EXPECT_EQ(OutputsGroup(page.groups.data(), page.groupCount(), c.probe, page.cells.data(), page.count(), off,
                           &changedBy),
              c.exact);
    EXPECT_EQ(changedBy, 0u);
    const RefineContext on = page.Context(kRefineNarrowWords, c.recognizer);
    EXPECT_EQ(OutputsGroup(page.groups.data(), page.groupCount(), c.probe, page.cells.data(), page.count(), on,
                           &changedBy),
              c.refined);
    EXPECT_EQ(changedBy, c.refined && !c.exact ? kRefineNarrowWords : 0u);
}

CellPlan Capital(char code, float score, int width = 15, int gap = 3) { return CellPlan{width, 22, L, gap, 6, code, score}; }
const OutputCase kNarrowWordsCases[] = {
    {"TwoLetterWordThatReadsWell", {Capital('A', 0.97f), Capital('I', 0.96f, 4)}, {2}, 0, true, false, true},
    {"DigitOfAPhrase", Join(Word(3, 0.96f), {Capital('4', 0.92f, 15, 8)}), {3, 1}, 1, true, false, true},

    // Leave alone: a wide group (returned either way), a poor reading, a
    // lone letter with no word beside it, a digit a word space too far, a
    // low group, no recognizer.
    {"WideGroupIsReturnedAnyway", Word(3, 0.96f), {3}, 0, false, true, true},
    {"TwoLettersThatReadPoorly", {Capital('A', 0.97f), Capital('I', 0.5f, 4)}, {2}, 0, true, false, false},
    {"LoneLetter", {Capital('A', 0.99f)}, {1}, 0, true, false, false},
    {"LettersAtTwoHeightsOutsideAPhrase", {Capital('G', 0.97f), CellPlan{15, 14, L, 3, 14, 'o', 0.97f}}, {2}, 0, true,
     false, false},
    {"DigitTooFarFromTheWord", Join(Word(3, 0.96f), {Capital('4', 0.99f, 15, 19)}), {3, 1}, 1, true, false, false},
    {"LowGroup", {CellPlan{15, 12, L, 3, 14, 'a', 0.99f}, CellPlan{15, 12, L, 3, 14, 'a', 0.99f}}, {2}, 0, true, false,
     false},
    {"TwoLettersWithoutARecognizer", {Capital('A', 0.97f), Capital('I', 0.96f, 4)}, {2}, 0, false, false, false},
    {"DigitOfAPhraseWithoutARecognizer", Join(Word(3, 0.96f), {Capital('4', 0.96f, 15, 8)}), {3, 1}, 1, false, false,
     false},
};
INSTANTIATE_TEST_SUITE_P(Refined, NarrowWordsTest, ::testing::ValuesIn(kNarrowWordsCases),
                         [](const ::testing::TestParamInfo<OutputCase> &info) { return std::string(info.param.name); });

// narrow-single: a digit 14 x 22 beside an ideograph of rows 102 to 131 (a
// letter more than 15 rows high);
// its bottom at most 4.5 rows above the ideograph's, its top 1.5 rows or
// more below the ideograph's; at least 9 columns from the cells beside it,
// or closer to a glyph-wide Full cell (27 columns) when it reads as a digit.
// A glyph-wide cell of another kind (kana labelled Latin) counts as the
// ideograph for a digit that keeps off the line's top.
CellPlan Digit(char code, float score, int top = 8, int height = 22) { return CellPlan{14, height, L, 3, top, code, score}; }
CellPlan Kana(int gap = 3) { return CellPlan{28, 24, L, gap, 6}; }
struct SingleCase {
    const char *name;
    std::vector<CellPlan> cells;
    bool recognizer;
    bool returned;
};
void PrintTo(const SingleCase &c, std::ostream *out) { *out << c.name; }
class NarrowSingleTest : public ::testing::TestWithParam<SingleCase> {};
TEST_P(NarrowSingleTest, Returned) {
    const SingleCase &c = GetParam();
    Page page = Build(c.cells, std::vector<int>(c.cells.size(), 1));
    uint32_t changedBy = 99;
    const RefineContext off = page.Context(kAllRefinements & ~kRefineNarrowSingle, c.recognizer);
    EXPECT_FALSE(
        OutputsGroup(page.groups.data(), page.groupCount(), 1, page.cells.data(), page.count(), off, &changedBy));
    const RefineContext on = page.Context(kRefineNarrowSingle, c.recognizer);
    EXPECT_EQ(OutputsGroup(page.groups.data(), page.groupCount(), 1, page.cells.data(), page.count(), on, &changedBy),
              c.returned);
    EXPECT_EQ(changedBy, c.returned ? kRefineNarrowSingle : 0u);
}
const SingleCase kNarrowSingleCases[] = {
    {"DigitOnTheIdeographsBaseline", {Ideograph(), Digit('3', 0.97f), Ideograph()}, true, true},
    {"CapitalSetApart", {Ideograph(), CellPlan{14, 22, L, 10, 8, 'D', 0.97f}, Letter('a', 0.96f, 10)}, true, true},
    {"LowerCaseLetterSetApart", {Ideograph(), CellPlan{14, 22, L, 10, 8, 'x', 0.97f}, Ideograph(10)}, true, true},
    {"XHeightLetterSetApart", {Ideograph(), CellPlan{12, 16, L, 10, 14, 's', 0.97f}, Ideograph(10)}, true, true},
    // Kana 28 columns wide labelled Latin by their height: a digit on their
    // baseline is one.
    {"DigitBesideKanaLabelledLatin", {Kana(), CellPlan{14, 22, L, 10, 8, '1', 0.97f}, Kana(10)}, true, true},
    // Leave alone: a letter close to the glyphs beside it (a piece of a
    // kana), a digit close to a Latin letter (a letter of a longer word) or
    // to a narrow piece, a poor reading, a piece that ends below the
    // ideograph or starts at its top, no ideograph beside it, no recognizer.
    {"LetterCloseToTheGlyphs", {Ideograph(), Digit('l', 0.99f), Ideograph()}, true, false},
    {"DigitCloseToALatinLetter", {Ideograph(), Digit('3', 0.97f), Letter()}, true, false},
    {"LowerThanAnXHeight", {Ideograph(), CellPlan{12, 14, L, 10, 16, 's', 0.97f}, Ideograph(10)}, true, false},
    {"DigitCloseToANarrowPiece", {Ideograph(10), Digit('3', 0.97f), CellPlan{10, 30, F, 3, 2}}, true, false},
    {"PoorReading", {Ideograph(), Digit('3', 0.8f), Ideograph()}, true, false},
    {"PieceEndingBelowTheIdeograph", {Ideograph(), Digit('3', 0.97f, 12), Ideograph()}, true, false},
    {"PieceFromTheIdeographsTop", {Ideograph(), Digit('3', 0.97f, 3, 27), Ideograph()}, true, false},
    {"NoIdeographBeside", {Letter('a', 0.96f), Digit('3', 0.97f), Letter('a', 0.96f, 10)}, true, false},
    {"CellLabelledFullIsNotRead", {Ideograph(), CellPlan{14, 22, F, 3, 8, '9', 0.97f}, Ideograph()}, true, false},
    {"WithoutARecognizer", {Ideograph(), Digit('3', 0.97f), Ideograph()}, false, false},
    // Beside kana only a digit, and none from the line's top.
    {"LetterBesideKanaStays", {Kana(), CellPlan{14, 22, L, 10, 8, 'x', 0.97f}, Kana(10)}, true, false},
    {"DigitFromTheLineTopBesideKanaStays", {Kana(), CellPlan{14, 28, L, 10, 1, '1', 0.97f}, Kana(10)}, true, false},
};
INSTANTIATE_TEST_SUITE_P(Refined, NarrowSingleTest, ::testing::ValuesIn(kNarrowSingleCases),
                         [](const ::testing::TestParamInfo<SingleCase> &info) { return std::string(info.param.name); });

// kana-pieces: a one-cell group and the Full cell beside it (15 columns wide
// or more) span at most 33 columns; a cell in two pieces is 9 columns wide or
// more. The pass reads nothing.
void KanaPiecesPass(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    ConstPass(DropKanaPieces, groups, groupCount, cells, cellCount, context);
}
CellPlan Radical(int gap = 2) { return CellPlan{12, 26, L, gap, 4}; }
CellPlan RestOfTheGlyph() { return CellPlan{19, 30, F, 1, 2}; }
CellPlan TwoStrokes(int width = 16) { return CellPlan{width, 24, L, 2, 6, 0, 0.0f, 0, 2}; }
class KanaPiecesTest : public ::testing::TestWithParam<PassCase> {};
TEST_P(KanaPiecesTest, Table) { RunPass(GetParam(), kRefineKanaPieces, KanaPiecesPass); }
const PassCase kKanaPiecesCases[] = {
    // The radical at the left of an ideograph; the stroke and the two
    // strokes of a kana standing at one height.
    {"RadicalOfAnIdeographGoes", {Ideograph(), Radical(), RestOfTheGlyph(), Ideograph()}, {1, 1, 1, 1}, true,
     {{0, 1, ""}, {1, 1, "kana-pieces"}, {2, 1, ""}, {3, 1, ""}}, {}, 0},
    {"RestAfterTheRadicalCounts", {Ideograph(), RestOfTheGlyph(), Radical(1)}, {1, 1, 1}, true,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, "kana-pieces"}}, {}, 0},
    {"KanaOfAStrokeAndTwoStrokesGoes", {Ideograph(), CellPlan{7, 27, L, 3, 4}, TwoStrokes(), Ideograph()}, {1, 2, 1},
     true, {{0, 1, ""}, {1, 2, "kana-pieces"}, {3, 1, ""}}, {}, 0},
    // Leave alone: a digit beside an ideograph (a glyph and a half), a cell
    // beside a Latin letter, a narrow letter labelled Full beside it,
    // capitals in one piece each, an i with its dot, a digit beside a word,
    // a group wider than the output limit.
    {"DigitBesideAnIdeographStays", {Ideograph(), Digit('3', 0.97f), Ideograph()}, {1, 1, 1}, true,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"CellBesideALatinLetterStays", {RestOfTheGlyph(), Radical(), Letter()}, {1, 1, 1}, true,
     {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"NarrowLetterLabelledFullIsNoGlyph", {CellPlan{6, 26, F, 3, 4}, Radical(), CellPlan{6, 26, F, 1, 4}}, {1, 1, 1},
     true, {{0, 1, ""}, {1, 1, ""}, {2, 1, ""}}, {}, 0},
    {"CapitalsInOnePieceStay", {Ideograph(), Capital('A', 0.97f), Capital('I', 0.96f, 4), Ideograph()}, {1, 2, 1}, true,
     {{0, 1, ""}, {1, 2, ""}, {3, 1, ""}}, {}, 0},
    {"LetterIWithItsDotStays", {Ideograph(), Capital('L', 0.97f), CellPlan{5, 22, L, 3, 6, 0, 0.0f, 0, 2}, Ideograph()},
     {1, 2, 1}, true, {{0, 1, ""}, {1, 2, ""}, {3, 1, ""}}, {}, 0},
    {"BesideAWordStays", Join(Word(3, 0.96f), {CellPlan{7, 24, L, 8, 6}, TwoStrokes()}), {3, 2}, true,
     {{0, 3, ""}, {3, 2, ""}}, {}, 0},
    {"WiderThanTheLimitStays", {Ideograph(), TwoStrokes(), TwoStrokes(), TwoStrokes(), Ideograph()}, {1, 3, 1}, true,
     {{0, 1, ""}, {1, 3, ""}, {4, 1, ""}}, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(Refined, KanaPiecesTest, ::testing::ValuesIn(kKanaPiecesCases),
                         [](const ::testing::TestParamInfo<PassCase> &info) { return std::string(info.param.name); });

TEST(NarrowWords, DroppedGroupIsNeverReturned) {
    Page page = Build({Capital('A', 0.97f), Capital('I', 0.96f, 4)}, {2});
    page.dropped[0] = kRefineVerify;
    uint32_t changedBy = 0;
    const RefineContext context = page.Context(kAllRefinements, true);
    EXPECT_FALSE(OutputsGroup(page.groups.data(), page.groupCount(), 0, page.cells.data(), page.count(), context,
                              &changedBy));
}

// ---------------------------------------------------------------------------
// accept-one (acceptance): a word is wider than 45 columns; its height must
// lie between 18 and 27 rows exactly, between 18 and 39 with accept-one.

struct AcceptCase {
    const char *name;
    int words;
    int height;
    bool droppedFirst;
    bool exact;
    bool refined;
};
void PrintTo(const AcceptCase &c, std::ostream *out) { *out << c.name; }

class AcceptOneTest : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(AcceptOneTest, Accepted) {
    const AcceptCase &c = GetParam();
    std::vector<CellPlan> plans;
    std::vector<int> partition;
    for (int w = 0; w < c.words; ++w) {
        for (int i = 0; i < 3; ++i) plans.push_back(CellPlan{15, c.height, L, i == 0 ? 20 : 3, 2});
        partition.push_back(3);
    }
    Page page = Build(plans, partition);
    if (c.droppedFirst) page.dropped[0] = kRefineVerify;
    EXPECT_EQ(AcceptRefined(page.groups.data(), page.groupCount(), page.cells.data(), page.count(),
                            page.Context(kAllRefinements & ~kRefineAcceptOne, false)),
              c.exact ? 1 : 0);
    EXPECT_EQ(AcceptRefined(page.groups.data(), page.groupCount(), page.cells.data(), page.count(),
                            page.Context(kRefineAcceptOne, false)),
              c.refined ? 1 : 0);
}

const AcceptCase kAcceptCases[] = {
    {"OneWordAcceptsThePage", 1, 22, false, false, true},
    {"OneWordInAFaceLargerThanTheIdeographs", 1, 32, false, false, true},
    // Leave alone: three words accept either way; no word, a dropped word,
    // a group too tall for Latin do not.
    {"ThreeWordsAcceptEitherWay", 3, 22, false, true, true},
    {"DroppedWordDoesNotCount", 1, 22, true, false, false},
    {"ThreeWordsOneDropped", 3, 22, true, false, true},
    {"GroupTooTall", 1, 40, false, false, false},
};
INSTANTIATE_TEST_SUITE_P(Refined, AcceptOneTest, ::testing::ValuesIn(kAcceptCases),
                         [](const ::testing::TestParamInfo<AcceptCase> &info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The names.

TEST(RefinementNames, EveryBitHasOneNameAndBack) {
    uint32_t seen = 0;
    for (const RefinementNameEntry &entry : kRefinementNames) {
        EXPECT_EQ(entry.bit & (entry.bit - 1), 0u) << entry.name << " is one bit";
        EXPECT_EQ(seen & entry.bit, 0u) << entry.name;
        seen |= entry.bit;
        EXPECT_STREQ(RefinementName(entry.bit), entry.name);
        EXPECT_EQ(FindRefinement(entry.name, strlen(entry.name)), entry.bit);
    }
    EXPECT_EQ(seen, kAllRefinements);
    EXPECT_EQ(kRefinementCount, 19);
    EXPECT_EQ(FindRefinement("marks-", 6), 0u);
    EXPECT_EQ(FindRefinement("mark", 4), 0u);
    EXPECT_EQ(RefinementName(1u << 31), nullptr);
}

}  // namespace
