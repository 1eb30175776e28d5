// The recognizer pass against a scripted recognizer: which cells are asked,
// with which candidate list, what each reading does to the kinds, and that the
// library and the three result buffers are let go on every path.
#include <gtest/gtest.h>
#include <limits.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/block_finder.h"
#include "engine/messages.h"
#include "engine/recognizer_library.h"
#include "platform/platform.h"
#include "platform/platform_testing.h"
#include "recognizer_double/kaviro_double.h"
#include "support/extract_fixtures.h"
#include "support/fixtures.h"

using namespace engblock;

namespace {

// ---------------------------------------------------------------------------
// The double, loaded by the test for the whole program so that its script
// survives the engine's own load and unload.

struct DoubleLibrary {
    HMODULE module = nullptr;
    DoubleResetProc reset = nullptr;
    DoubleQueueProc queue = nullptr;
    DoubleQueueIndexProc queueIndex = nullptr;
    DoubleCallCountProc callCount = nullptr;
    DoubleGetCallProc getCall = nullptr;
    DoubleSetKeepsNoStateProc setKeepsNoState = nullptr;
};

DoubleLibrary &Double() {
    static DoubleLibrary library;
    return library;
}

template <typename T>
T Lookup(HMODULE module, const char *name) {
    return reinterpret_cast<T>(reinterpret_cast<void (*)(void)>(GetProcAddress(module, name)));
}

class DoubleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        DoubleLibrary &d = Double();
        d.module = LoadLibraryA(KAVIRO_DOUBLE_PATH);
        ASSERT_NE(d.module, nullptr) << KAVIRO_DOUBLE_PATH;
        d.reset = Lookup<DoubleResetProc>(d.module, "DoubleReset");
        d.queue = Lookup<DoubleQueueProc>(d.module, "DoubleQueue");
        d.queueIndex = Lookup<DoubleQueueIndexProc>(d.module, "DoubleQueueIndex");
        d.callCount = Lookup<DoubleCallCountProc>(d.module, "DoubleCallCount");
        d.getCall = Lookup<DoubleGetCallProc>(d.module, "DoubleGetCall");
        d.setKeepsNoState = Lookup<DoubleSetKeepsNoStateProc>(d.module, "DoubleSetKeepsNoState");
        ASSERT_TRUE(d.reset && d.queue && d.queueIndex && d.callCount && d.getCall && d.setKeepsNoState);
    }
    void TearDown() override {
        if (Double().module != nullptr) FreeLibrary(Double().module);
        Double() = DoubleLibrary();
    }
};

::testing::Environment *const kDoubleEnvironment = ::testing::AddGlobalTestEnvironment(new DoubleEnvironment);

// ---------------------------------------------------------------------------
// Hand-made pages: cells of one line (unless told otherwise), each with a
// bitmap of its own in an exactly sized store, and groups boxed the way the
// initial grouping boxes them (one pixel of margin on every side).

uint8_t KindOf(char c) {
    switch (c) {
        case 'F': return Full;
        case 'L': return Latin;
        case 'U': return Unsure;
        case 'S': return Single;
        default: return 0;
    }
}

char LetterOf(uint8_t kind) {
    switch (kind) {
        case Full: return 'F';
        case Latin: return 'L';
        case Unsure: return 'U';
        case Single: return 'S';
        default: return '?';
    }
}

struct CellShape {
    int left;
    int width;
    char kind;
    int height = 20;
    char firstKind = 0;  // 0: as kind
    int line = 0;
};

struct GroupSpan {
    int first;
    int count;
};

struct Page {
    std::vector<Cell> cells;
    std::vector<uint8_t> store;
    std::vector<Group> groups;
    PageStats stats;
};

Page MakePage(const std::vector<CellShape> &shapes, const std::vector<GroupSpan> &groups) {
    Page page;
    page.stats = PageStats{1.0f, 0.0f, 20.0f, 0.0f, 20.0f, 0.0f, 1.0f, 2.0f, 1.0f};  // mw = mh = 20
    int32_t used = 0;
    page.cells.reserve(shapes.size());  // no room past the last cell: a look beyond it is caught
    for (size_t i = 0; i < shapes.size(); ++i) {
        const CellShape &s = shapes[i];
        Cell cell = MakeCell(s.left, 10, s.width, s.height, s.line, KindOf(s.kind));
        cell.firstKind = KindOf(s.firstKind != 0 ? s.firstKind : s.kind);
        cell.bitmapOffset = used;
        used += (s.width + 7) / 8 * s.height;
        page.cells.push_back(cell);
    }
    page.store.resize(used > 0 ? static_cast<size_t>(used) : 1u);
    for (size_t i = 0; i < page.store.size(); ++i) page.store[i] = static_cast<uint8_t>(i * 7 + 1);
    for (const GroupSpan &g : groups) {
        const Cell &a = page.cells[g.first];
        const Cell &b = page.cells[g.first + g.count - 1];
        Group group;
        group.first = g.first;
        group.count = g.count;
        group.left = a.left - 1;
        group.right = b.left + b.width + 1;
        group.top = a.top - 1;
        group.bottom = a.top + a.height + 1;
        page.groups.push_back(group);
    }
    return page;
}

std::string Kinds(const Page &page) {
    std::string kinds;
    for (const Cell &cell : page.cells) kinds += LetterOf(cell.kind);
    return kinds;
}

// The calls the double saw, as cell index and list per call: "1o2o" is cell 1
// then cell 2 with the open list, "2q" cell 2 with the Q list.
std::string Calls(const Page &page) {
    std::string calls;
    for (int32_t i = 0; i < Double().callCount(); ++i) {
        DoubleCall call;
        Double().getCall(i, &call);
        const ptrdiff_t offset = call.bitmap - page.store.data();
        int cell = -1;
        for (size_t k = 0; k < page.cells.size(); ++k)
            if (page.cells[k].bitmapOffset == offset) cell = static_cast<int>(k);
        if (cell < 0) {
            calls += "??";
            continue;
        }
        const Cell &c = page.cells[cell];
        EXPECT_EQ(call.width, c.width) << "call " << i;
        EXPECT_EQ(call.height, c.height) << "call " << i;
        calls += static_cast<char>('0' + cell);
        if (call.candidateCount == 2 && call.candidates[0] == 0 && call.candidates[1] == 0)
            calls += 'o';
        else if (call.candidateCount == 3 && call.candidates[0] == -1 && call.candidates[1] == 81 &&
                 call.candidates[2] == 0)
            calls += 'q';
        else
            calls += '?';
    }
    return calls;
}

struct Answer {
    int code;
    float score;
    bool chosenIndex = false;  // score then fills every entry and index is named
    int index = 0;
};

struct PassCase {
    const char *name;
    std::vector<CellShape> cells;
    std::vector<GroupSpan> groups;
    std::vector<Answer> answers;
    const char *kinds;  // after the pass
    const char *calls;  // see Calls
};

const float kNaN = std::nanf("");
const float kBelow092 = std::nextafter(0.92f, 0.0f);  // 0.9199999571
const float kBelow093 = std::nextafter(0.93f, 0.0f);  // 0.9299999475

Answer BadIndex(int index, float fill) { return Answer{120, fill, true, index}; }

class RecognizerPass : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(Double().module, nullptr);
        Double().reset();
        PlatformCaptureMessages(1);
        PlatformClearMessages();
        options.observer = nullptr;
        options.recognizerPath = KAVIRO_DOUBLE_PATH;
    }
    void TearDown() override {
        PlatformFailAllocation(0);
        PlatformClearMessages();
        PlatformCaptureMessages(0);
    }

    // One pass on a finder of its own; the library and every block are back
    // to what they were before, whatever the path.
    void Run(Page &page, const EngineOptions *finderOptions) {
        const long libraries = PlatformLoadedLibraries();
        const long blocks = PlatformLiveBlocks();
        BlockFinder *finder = new BlockFinder(finderOptions);
        finder->RelabelWithRecognizer(static_cast<int32_t>(page.groups.size()), page.groups.data(),
                                      static_cast<int32_t>(page.cells.size()), page.cells.data(), &page.stats,
                                      page.store.data());
        delete finder;
        EXPECT_EQ(PlatformLoadedLibraries(), libraries);
        EXPECT_EQ(PlatformLiveBlocks(), blocks);
    }

    void Check(const std::vector<PassCase> &cases) {
        for (const PassCase &c : cases) {
            SCOPED_TRACE(c.name);
            Double().reset();
            for (const Answer &a : c.answers) {
                if (a.chosenIndex)
                    Double().queueIndex(a.code, a.index, a.score);
                else
                    Double().queue(a.code, a.score);
            }
            Page page = MakePage(c.cells, c.groups);
            Run(page, &options);
            EXPECT_EQ(Kinds(page), c.kinds);
            EXPECT_EQ(Calls(page), c.calls);
            EXPECT_EQ(PlatformMessageCount(), 0);
        }
    }

    EngineOptions options;
};

// A Full cell, a pair of Latin cells 8 columns from it and 8 columns from the
// next Full cell, in the middle of the table; lefts of the pair and of the
// next cell as given.
std::vector<CellShape> PairInLine(int pairLeft, int nextLeft) {
    return {{0, 18, 'F'}, {pairLeft, 8, 'L'}, {pairLeft + 9, 8, 'L'}, {nextLeft, 18, 'F'}};
}
const std::vector<GroupSpan> kPairGroups = {{0, 1}, {1, 2}, {3, 1}};

TEST_F(RecognizerPass, GlyphWidePairs) {
    Check({
        // Width classes: more than 0.5 and less than 1.2 mean widths.
        {"width 10 is too narrow", {{0, 3, 'L'}, {4, 4, 'F'}}, {{0, 2}}, {}, "LF", ""},
        {"width 11 is glyph-wide", {{0, 3, 'L'}, {4, 5, 'F'}}, {{0, 2}}, {}, "FF", ""},
        {"width exactly 24 is neither glyph-wide nor wide", {{0, 10, 'F'}, {11, 11, 'L'}}, {{0, 2}}, {}, "FL", ""},
        {"width 25 is wide", {{0, 17, 'F'}, {18, 5, 'L'}}, {{0, 2}}, {}, "FU", ""},
        // One Full cell makes the pair one Full glyph, without a call.
        {"Full and Unsure", {{0, 8, 'F'}, {9, 8, 'U'}}, {{0, 2}}, {}, "FF", ""},
        {"Single and Full", {{0, 8, 'S'}, {9, 8, 'F'}}, {{0, 2}}, {}, "FF", ""},
        {"two Full cells", {{0, 8, 'F'}, {9, 8, 'F'}}, {{0, 2}}, {}, "FF", ""},
        {"Latin and Unsure", {{0, 8, 'L'}, {9, 8, 'U'}}, {{0, 2}}, {}, "LU", ""},
        {"three cells are left alone", {{0, 4, 'L'}, {5, 4, 'L'}, {10, 4, 'F'}}, {{0, 3}}, {}, "LLF", ""},
        // Two Latin cells between neighbours 8 columns away: one good score
        // confirms both, B or E anywhere or no good score makes both Unsure.
        {"0.95 and 0.5", PairInLine(26, 51), kPairGroups, {{120, 0.95f}, {121, 0.5f}}, "FLLF", "1o2o"},
        {"0.5 and 0.95", PairInLine(26, 51), kPairGroups, {{120, 0.5f}, {121, 0.95f}}, "FLLF", "1o2o"},
        {"0.92 and 0.91", PairInLine(26, 51), kPairGroups, {{120, 0.92f}, {121, 0.91f}}, "FUUF", "1o2o"},
        {"B in the first cell", PairInLine(26, 51), kPairGroups, {{66, 0.95f}, {121, 0.95f}}, "FUUF", "1o2o"},
        {"B in the second cell", PairInLine(26, 51), kPairGroups, {{120, 0.95f}, {66, 0.95f}}, "FUUF", "1o2o"},
        {"E in the first cell", PairInLine(26, 51), kPairGroups, {{69, 0.95f}, {121, 0.95f}}, "FUUF", "1o2o"},
        // Neighbours 5 columns away or nearer make both Unsure whatever the scores.
        {"left gap 5", PairInLine(23, 48), kPairGroups, {{120, 0.95f}, {121, 0.95f}}, "FUUF", "1o2o"},
        {"left gap 6", PairInLine(24, 49), kPairGroups, {{120, 0.95f}, {121, 0.5f}}, "FLLF", "1o2o"},
        {"right gap 5", PairInLine(26, 48), kPairGroups, {{120, 0.95f}, {121, 0.95f}}, "FUUF", "1o2o"},
        {"previous cell on another line",
         {{20, 18, 'F', 20, 0, 0}, {26, 8, 'L', 20, 0, 1}, {35, 8, 'L', 20, 0, 1}, {51, 18, 'F', 20, 0, 1}},
         kPairGroups, {{120, 0.95f}, {121, 0.5f}}, "FLLF", "1o2o"},
        // First and last groups: no right gap, left gap 100 or an unmeasured 10.
        {"first group, next cell 1 column away", {{0, 8, 'L'}, {9, 8, 'L'}, {18, 18, 'F'}}, {{0, 2}, {2, 1}},
         {{120, 0.95f}, {121, 0.5f}}, "LLF", "0o1o"},
        {"first group, no good score", {{0, 8, 'L'}, {9, 8, 'L'}, {18, 18, 'F'}}, {{0, 2}, {2, 1}},
         {{120, 0.6f}, {121, 0.5f}}, "UUF", "0o1o"},
        {"first group, E", {{0, 8, 'L'}, {9, 8, 'L'}, {18, 18, 'F'}}, {{0, 2}, {2, 1}},
         {{120, 0.95f}, {69, 0.95f}}, "UUF", "0o1o"},
        {"last group, previous cell 1 column away", {{0, 18, 'F'}, {19, 8, 'L'}, {28, 8, 'L'}}, {{0, 1}, {1, 2}},
         {{120, 0.95f}, {121, 0.5f}}, "FLL", "1o2o"},
    });
}

// One Latin cell between Full cells, 3 columns from each (the inclusive bound).
const std::vector<CellShape> kLoneRoomy = {{0, 18, 'F'}, {21, 10, 'L'}, {34, 18, 'F'}};
// 2 columns after a Full cell, 3 before the next.
const std::vector<CellShape> kLoneAfterFull = {{0, 18, 'F'}, {20, 10, 'L'}, {33, 18, 'F'}};
// 2 columns after a narrow Latin cell (its group is too narrow to look at),
// 1 column before a Full cell.
const std::vector<CellShape> kLoneBeforeFull = {{0, 6, 'L'}, {8, 10, 'L'}, {19, 18, 'F'}};
const std::vector<GroupSpan> kLoneGroups = {{0, 1}, {1, 1}, {2, 1}};

TEST_F(RecognizerPass, LoneLatinCells) {
    Check({
        {"room on both sides, x 0.95", kLoneRoomy, kLoneGroups, {{120, 0.95f}}, "FLF", "1o"},
        {"room on both sides, a", kLoneRoomy, kLoneGroups, {{97, 0.95f}}, "FUF", "1o"},
        {"room on both sides, B", kLoneRoomy, kLoneGroups, {{66, 0.95f}}, "FUF", "1o"},
        {"room on both sides, D", kLoneRoomy, kLoneGroups, {{68, 0.95f}}, "FUF", "1o"},
        {"room on both sides, E", kLoneRoomy, kLoneGroups, {{69, 0.95f}}, "FUF", "1o"},
        {"room on both sides, g", kLoneRoomy, kLoneGroups, {{103, 0.95f}}, "FUF", "1o"},
        {"room on both sides, 0.5", kLoneRoomy, kLoneGroups, {{120, 0.5f}}, "FUF", "1o"},
        {"after a Full cell, 0.95", kLoneAfterFull, kLoneGroups, {{120, 0.95f}}, "FUF", "1o"},
        {"after a Full cell, 0.5", kLoneAfterFull, kLoneGroups, {{120, 0.5f}}, "FFF", "1o"},
        {"before a Full cell, 0.95", kLoneBeforeFull, kLoneGroups, {{120, 0.95f}}, "LUF", "1o"},
        {"before a Full cell, 0.5", kLoneBeforeFull, kLoneGroups, {{120, 0.5f}}, "LFF", "1o"},
        {"no Full neighbour", {{0, 18, 'U'}, {20, 10, 'L'}, {31, 18, 'U'}}, kLoneGroups, {}, "ULU", ""},
        {"lone Unsure cell", {{0, 18, 'F'}, {20, 10, 'U'}, {33, 18, 'F'}}, kLoneGroups, {}, "FUF", ""},
        // The first and the last group are only ever confirmed or demoted.
        {"first group beside a Full cell", {{0, 10, 'L'}, {11, 18, 'F'}}, {{0, 1}, {1, 1}}, {{120, 0.5f}}, "UF",
         "0o"},
        {"last group beside a Full cell", {{0, 18, 'F'}, {19, 10, 'L'}}, {{0, 1}, {1, 1}}, {{120, 0.5f}}, "FU",
         "1o"},
    });
}

// A Latin cell of the given width and height between two Full cells, all in one wide group.
std::vector<CellShape> LatinBetweenFull(int width, int height) {
    return {{0, 18, 'F'}, {19, width, 'L', height}, {20 + width, 18, 'F'}};
}
const std::vector<GroupSpan> kOneGroup3 = {{0, 3}};

TEST_F(RecognizerPass, WideGroups) {
    Check({
        {"15 high 20 wide read as O", LatinBetweenFull(20, 15), kOneGroup3, {{79, 0.99f}}, "FUF", "1o"},
        {"15 high 20 wide read as x", LatinBetweenFull(20, 15), kOneGroup3, {{120, 0.99f}}, "FLF", "1o"},
        {"15 high 10 wide", LatinBetweenFull(10, 15), kOneGroup3, {}, "FUF", ""},
        {"15 high 24 wide", LatinBetweenFull(24, 15), kOneGroup3, {}, "FLF", ""},
        {"15 high exactly 16 wide", LatinBetweenFull(16, 15), kOneGroup3, {}, "FLF", ""},
        {"13 high 10 wide is tall", LatinBetweenFull(10, 13), kOneGroup3, {}, "FUF", ""},
        {"12 high between two Full", LatinBetweenFull(10, 12), kOneGroup3, {}, "FFF", ""},
        {"10 high between two Full", LatinBetweenFull(10, 10), kOneGroup3, {}, "FFF", ""},
        {"10 high after an Unsure cell", {{0, 18, 'U'}, {19, 10, 'L', 10}, {30, 18, 'F'}}, kOneGroup3, {}, "ULF", ""},
        {"10 high, the Full cell after is in the next group", {{0, 18, 'F'}, {19, 10, 'L', 10}, {40, 18, 'F'}},
         {{0, 2}, {2, 1}}, {}, "FFF", ""},
        {"all Latin is left alone", {{0, 10, 'L'}, {11, 10, 'L'}, {22, 10, 'L'}}, kOneGroup3, {}, "LLL", ""},
    });
}

TEST_F(RecognizerPass, CapitalQ) {
    // Full 10 wide as the group's third cell, after a Latin cell; both
    // neighbours carry first kinds of their own.
    const std::vector<CellShape> third = {{0, 18, 'F'}, {19, 24, 'L', 20, 'U'}, {44, 10, 'F'}, {55, 24, 'F', 20, 'L'}};
    // The same, with the cell after narrow: once given back its first kind
    // (Latin) it is judged as a Latin cell, not looked at again as Full.
    const std::vector<CellShape> thirdNarrowAfter = {
        {0, 18, 'F'}, {19, 24, 'L', 20, 'U'}, {44, 10, 'F'}, {55, 10, 'F', 20, 'L'}};
    Check({
        {"Q 0.95", third, {{0, 4}}, {{81, 0.95f}}, "FULL", "2q"},
        {"Q 0.9 is not enough", third, {{0, 4}}, {{81, 0.9f}}, "FLFF", "2q"},
        {"O 0.95", third, {{0, 4}}, {{79, 0.95f}}, "FLFF", "2q"},
        {"Q NaN", third, {{0, 4}}, {{81, kNaN}}, "FLFF", "2q"},
        {"later cells see the kinds given back", thirdNarrowAfter, {{0, 4}}, {{81, 0.95f}}, "FULU", "2q"},
        // On the left the neighbour must not be the group's first cell ...
        {"second cell after a Latin first cell", {{0, 24, 'L'}, {25, 10, 'F'}, {36, 18, 'F'}}, kOneGroup3, {},
         "LFF", ""},
        // ... on the right it may be the group's last cell, and the cell before
        // may belong to the group before.
        {"first cell of its group, before the last", {{0, 18, 'F', 20, 'U'}, {19, 10, 'F'}, {30, 24, 'L', 20, 'U'}},
         {{0, 1}, {1, 2}}, {{81, 0.95f}}, "ULU", "1q"},
        // Past either end of the table there is no neighbour: none is Full and
        // none is given back.
        {"table start", {{0, 10, 'F'}, {11, 24, 'L', 20, 'U'}, {36, 18, 'F'}}, kOneGroup3, {{81, 0.95f}}, "LUF",
         "0q"},
        {"table end", {{0, 18, 'F'}, {19, 24, 'L', 20, 'U'}, {44, 10, 'F'}}, kOneGroup3, {{81, 0.95f}}, "FUL",
         "2q"},
        {"low Latin first in the table", {{0, 10, 'L', 10}, {11, 18, 'F'}, {30, 18, 'F'}}, kOneGroup3, {}, "LFF", ""},
        {"low Latin last in the table", {{0, 18, 'F'}, {19, 18, 'F'}, {38, 10, 'L', 10}}, kOneGroup3, {}, "FFL", ""},
    });
}

TEST_F(RecognizerPass, ScoresAtTheSinglePrecisionBounds) {
    Check({
        // 0.93f (0.930000007) is above 0.93; the float just below it is not.
        {"pair 0.93f", PairInLine(26, 51), kPairGroups, {{120, 0.93f}, {121, 0.5f}}, "FLLF", "1o2o"},
        {"pair below 0.93f", PairInLine(26, 51), kPairGroups, {{120, kBelow093}, {121, 0.5f}}, "FUUF", "1o2o"},
        {"wide 0.93f", LatinBetweenFull(20, 15), kOneGroup3, {{120, 0.93f}}, "FLF", "1o"},
        {"wide below 0.93f", LatinBetweenFull(20, 15), kOneGroup3, {{120, kBelow093}}, "FUF", "1o"},
        // 0.92f counts as 0.92 or more; the float just below it does not.
        {"lone 0.92f", kLoneRoomy, kLoneGroups, {{120, 0.92f}}, "FLF", "1o"},
        {"lone below 0.92f", kLoneRoomy, kLoneGroups, {{120, kBelow092}}, "FUF", "1o"},
        {"squeezed 0.92f", kLoneAfterFull, kLoneGroups, {{120, 0.92f}}, "FUF", "1o"},
        {"squeezed below 0.92f", kLoneAfterFull, kLoneGroups, {{120, kBelow092}}, "FFF", "1o"},
        // 0.9f (0.899999976) is not above 0.9 (CapitalQ); the float just above is.
        {"Q just above 0.9f", {{0, 18, 'F'}, {19, 24, 'L', 20, 'U'}, {44, 10, 'F'}}, kOneGroup3,
         {{81, std::nextafter(0.9f, 1.0f)}}, "FUL", "2q"},
    });
}

TEST_F(RecognizerPass, UnreadableAnswersAreNoMatch) {
    Check({
        {"NaN, room on both sides", kLoneRoomy, kLoneGroups, {{120, kNaN}}, "FUF", "1o"},
        {"NaN, after a Full cell", kLoneAfterFull, kLoneGroups, {{120, kNaN}}, "FFF", "1o"},
        {"NaN in a pair", PairInLine(26, 51), kPairGroups, {{120, kNaN}, {121, kNaN}}, "FUUF", "1o2o"},
        {"index 102", kLoneRoomy, kLoneGroups, {BadIndex(102, 0.99f)}, "FUF", "1o"},
        {"index -1", kLoneRoomy, kLoneGroups, {BadIndex(-1, 0.99f)}, "FUF", "1o"},
        {"index far out", kLoneRoomy, kLoneGroups, {BadIndex(INT_MIN, 0.99f)}, "FUF", "1o"},
        {"index 101 is in the buffer", kLoneRoomy, kLoneGroups, {BadIndex(101, 0.99f)}, "FLF", "1o"},
        {"index 0 is in the buffer", kLoneRoomy, kLoneGroups, {BadIndex(0, 0.99f)}, "FLF", "1o"},
    });
}

// Cell to gets the bitmap bytes of cell from (both of one size).
void CopyBitmap(Page &page, int from, int to) {
    const Cell &a = page.cells[from];
    const Cell &b = page.cells[to];
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    const size_t bytes = static_cast<size_t>((a.width + 7) / 8) * a.height;
    std::memcpy(page.store.data() + b.bitmapOffset, page.store.data() + a.bitmapOffset, bytes);
}

// A bitmap met again in one pass (the same glyph printed twice) takes the
// first call's reading; a reading is only ever reused for the very same
// arguments: size, every byte (padding bits too) and candidate list, and only
// from a recognizer that states it keeps no state.
TEST_F(RecognizerPass, RepeatedBitmapsAreReadOnce) {
    struct RepeatCase {
        const char *name;
        bool keepsNoState;
        std::vector<CellShape> cells;
        std::vector<GroupSpan> groups;
        std::vector<std::pair<int, int>> copies;  // from, to
        int paddingFlip;                          // a cell whose last row's last padding bit is flipped, or -1
        std::vector<Answer> answers;
        const char *kinds;
        const char *calls;
    };
    // Three 20 x 15 Latin cells between Full ones, in one wide group: each is read.
    const std::vector<CellShape> three = {{0, 18, 'F'},  {19, 20, 'L', 15}, {40, 18, 'F'}, {59, 20, 'L', 15},
                                          {80, 18, 'F'}, {99, 20, 'L', 15}, {120, 18, 'F'}};
    // A lone 10 x 20 Latin cell read with the open list, then a narrow Full one read with the Q list.
    const std::vector<CellShape> lists = {
        {0, 10, 'L'}, {14, 18, 'F'}, {33, 24, 'L', 20, 'U'}, {58, 10, 'F'}, {69, 24, 'F', 20, 'L'}};
    const std::vector<RepeatCase> cases = {
        {"all different", true, three, {{0, 7}}, {}, -1, {{120, 0.99f}, {79, 0.99f}, {120, 0.99f}}, "FLFUFLF",
         "1o3o5o"},
        {"second like the first", true, three, {{0, 7}}, {{1, 3}}, -1, {{120, 0.99f}, {79, 0.99f}}, "FLFLFUF",
         "1o5o"},
        {"all alike", true, three, {{0, 7}}, {{1, 3}, {1, 5}}, -1, {{79, 0.99f}}, "FUFUFUF", "1o"},
        {"all alike, a recognizer that keeps state", false, three, {{0, 7}}, {{1, 3}, {1, 5}}, -1,
         {{79, 0.99f}, {120, 0.99f}, {79, 0.99f}}, "FUFLFUF", "1o3o5o"},
        {"alike but for a padding bit", true, three, {{0, 7}}, {{1, 3}, {1, 5}}, 5, {{120, 0.99f}, {79, 0.99f}},
         "FLFLFUF", "1o5o"},
        {"same bitmap, other list", true, lists, {{0, 1}, {1, 4}}, {{0, 3}}, -1, {{120, 0.99f}, {81, 0.95f}},
         "LFULL", "0o3q"},
    };
    for (const RepeatCase &c : cases) {
        SCOPED_TRACE(c.name);
        Double().reset();
        Double().setKeepsNoState(c.keepsNoState ? 1 : 0);
        for (const Answer &a : c.answers) Double().queue(a.code, a.score);
        Page page = MakePage(c.cells, c.groups);
        for (const auto &copy : c.copies) CopyBitmap(page, copy.first, copy.second);
        if (c.paddingFlip >= 0) {
            const Cell &cell = page.cells[c.paddingFlip];
            ASSERT_NE(cell.width % 8, 0);
            page.store[cell.bitmapOffset + (cell.width + 7) / 8 * cell.height - 1] ^= 1;
        }
        Run(page, &options);
        EXPECT_EQ(Kinds(page), c.kinds);
        EXPECT_EQ(Calls(page), c.calls);
    }
}

// More different bitmaps than the pass keeps readings of: every one is read,
// and the readings kept still serve the bitmaps that come again later.
TEST_F(RecognizerPass, RepeatsPastAFullMemoAreStillReadOnce) {
    constexpr int kLatin = 450;
    std::vector<CellShape> shapes;
    for (int i = 0; i < kLatin; ++i) {
        shapes.push_back({40 * i, 18, 'F'});
        shapes.push_back({40 * i + 19, 20, 'L', 15});
    }
    shapes.push_back({40 * kLatin, 18, 'F'});
    for (int repeats : {0, 50}) {
        SCOPED_TRACE(repeats);
        Double().reset();
        Double().setKeepsNoState(1);
        Page page = MakePage(shapes, {{0, static_cast<int>(shapes.size())}});
        for (int i = 0; i < kLatin; ++i) {  // every Latin bitmap its own
            uint8_t *bitmap = page.store.data() + page.cells[2 * i + 1].bitmapOffset;
            bitmap[0] = static_cast<uint8_t>(i);
            bitmap[1] = static_cast<uint8_t>(i >> 8);
        }
        for (int i = 0; i < repeats; ++i) CopyBitmap(page, 2 * i + 1, 2 * (kLatin - repeats + i) + 1);
        Run(page, &options);
        EXPECT_EQ(Double().callCount(), kLatin - repeats);
    }
}

TEST_F(RecognizerPass, MissingBufferIsShownAndChangesNothing) {
    for (long k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Double().reset();
        PlatformClearMessages();
        Double().queue(120, 0.5f);
        Page page = MakePage(kLoneRoomy, kLoneGroups);
        PlatformFailAllocation(k);
        Run(page, &options);
        PlatformFailAllocation(0);
        ASSERT_EQ(PlatformMessageCount(), 1);
        EXPECT_STREQ(PlatformMessage(0), kMessageRecognizerMemory);
        EXPECT_EQ(Kinds(page), "FLF");
        EXPECT_EQ(Double().callCount(), 0);
    }
}

TEST_F(RecognizerPass, NoRecognizerChangesNothingAndShowsNothing) {
    const char *const paths[] = {"/nonexistent/folder/libkaviro.so", KAVIRO_NOEXPORT_PATH, ""};
    for (const char *path : paths) {
        SCOPED_TRACE(path);
        Double().queue(120, 0.5f);
        Page page = MakePage(kLoneRoomy, kLoneGroups);
        options.recognizerPath = path;
        const long allocations = PlatformAllocationCount();
        Run(page, &options);
        EXPECT_EQ(PlatformAllocationCount(), allocations) << "no buffer is asked for without a recognizer";
        EXPECT_EQ(Kinds(page), "FLF");
        EXPECT_EQ(PlatformMessageCount(), 0);
        EXPECT_EQ(Double().callCount(), 0);
    }
}

TEST_F(RecognizerPass, EmptyOrStrayGroupTablesAreReleasedCleanly) {
    Page page = MakePage(kLoneRoomy, kLoneGroups);
    Double().queue(120, 0.5f);
    const long allocations = PlatformAllocationCount();
    page.groups.clear();
    Run(page, &options);
    EXPECT_EQ(PlatformAllocationCount(), allocations + 3);
    EXPECT_EQ(Double().callCount(), 0);

    // A group that reaches past the table is passed over.
    Group stray = {};
    stray.first = 2;
    stray.count = 2;
    stray.left = 33;
    stray.right = 45;
    page.groups = {stray};
    page.cells[2].kind = Latin;
    Run(page, &options);
    EXPECT_EQ(Double().callCount(), 0);
    EXPECT_EQ(Kinds(page), "FLL");
}

// The folder of this test program, with its trailing separator.
std::string ProgramDirectory() {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return std::string();
    std::string path(exe, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1);
}

TEST(RecognizerLibraryPath, DefaultIsBesideTheEngineByFullPath) {
    const std::string expected = ProgramDirectory() + "libkaviro.so";
    ASSERT_EQ(expected[0], '/');
    char buffer[4096];
    EXPECT_STREQ(RecognizerLibraryPath(nullptr, buffer, sizeof buffer), expected.c_str());
    EngineOptions defaults = {nullptr, nullptr};
    EXPECT_STREQ(RecognizerLibraryPath(&defaults, buffer, sizeof buffer), expected.c_str());

    // Exactly room for the name and its end; one byte less loads nothing
    // rather than a bare name that would be searched for.
    EXPECT_STREQ(RecognizerLibraryPath(nullptr, buffer, expected.size() + 1), expected.c_str());
    EXPECT_EQ(RecognizerLibraryPath(nullptr, buffer, expected.size()), nullptr);
    EXPECT_EQ(RecognizerLibraryPath(nullptr, buffer, 2), nullptr);
}

TEST(RecognizerLibraryPath, OptionsOverride) {
    char buffer[64];
    EngineOptions none = {nullptr, ""};
    EXPECT_EQ(RecognizerLibraryPath(&none, buffer, sizeof buffer), nullptr);
    const char *own = "/some/where/else.so";
    EngineOptions other = {nullptr, own};
    EXPECT_EQ(RecognizerLibraryPath(&other, buffer, sizeof buffer), own);
}

TEST_F(RecognizerPass, DefaultLoadWithoutALibraryBesideTheProgram) {
    const std::string beside = ProgramDirectory() + "libkaviro.so";
    const bool present = access(beside.c_str(), F_OK) == 0;
    Double().queue(120, 0.5f);
    Page page = MakePage(kLoneRoomy, kLoneGroups);
    Run(page, nullptr);  // released and unloaded either way
    EXPECT_EQ(Double().callCount(), 0) << "the double is never found by the default path";
    if (present) {
        std::cout << "note: " << beside << " exists; only the release was checked\n";
        return;
    }
    EXPECT_EQ(Kinds(page), "FLF");
    EXPECT_EQ(PlatformMessageCount(), 0);
}

// The exact call writes the cells' bitmaps only as they are read: every
// bitmap the recognizer is sent is one that writing them all up front gives
// (same size, same bytes), on example pages of two scripts.
TEST_F(RecognizerPass, DeferredBitmapsAreSentAsWrittenUpFront) {
    for (const char *name : {"page-ko", "page-ja"}) {
        SCOPED_TRACE(name);
        ExamplePage page(name);
        ASSERT_TRUE(page.loaded);
        PageBits bits(page.width(), page.height());
        bits.bytes = page.image.bits;
        std::set<std::tuple<int32_t, int32_t, uint32_t>> upFront;
        {
            const Extraction extraction(bits, page.blocks());
            for (int32_t i = 0; i < extraction.count(); ++i) {
                const std::vector<uint8_t> bitmap = extraction.Bitmap(i);
                uint32_t sum = 0;
                for (uint8_t b : bitmap) sum += b;
                upFront.insert({extraction.cell(i).width, extraction.cell(i).height, sum});
            }
        }
        Double().reset();
        Double().setKeepsNoState(0);  // every cell asked about is sent
        EngineOptions exact = {};
        exact.recognizerPath = KAVIRO_DOUBLE_PATH;
        ReleaseEngBlock(FindEngBlocks(page.handle(), page.width(), page.height(), page.blocks(), &exact));
        ASSERT_GT(Double().callCount(), 10);
        for (int32_t i = 0; i < Double().callCount(); ++i) {
            DoubleCall call;
            ASSERT_NE(Double().getCall(i, &call), 0);
            EXPECT_EQ(upFront.count({call.width, call.height, call.bitmapSum}), 1u)
                << "call " << i << ": " << call.width << " x " << call.height << ", sum " << call.bitmapSum;
        }
    }
}

}  // namespace
