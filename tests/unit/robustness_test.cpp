// Robustness of a whole call: whatever page and layout it is given, the engine
// never crashes, reads nothing outside the page block (the sanitizer build sees
// any such read: a page block is exactly its bytes long), leaves no global
// block behind and leaves the page handle's lock count as it found it.
//
//   Sweep      a few thousand random small pages (blank, full, noise, stripes,
//              blobs, typeset glyph rows) under random layouts with values far
//              off the page and at the int32 limits, some with a failed
//              allocation; fixed seeds
//   Nasty      fixed cases: sizes of 0 or less, short and unlockable handles,
//              int32 limits, extreme page shapes, the biggest cells, many lines
//   Threads    the sweep's first cases on four threads at once give the lists
//              they give alone
//   Pathological  a blank A4 page under a hundred lines of the page's full
//              height, and under 10^5 short lines down the page, gives the
//              list of a small equivalent layout; a disabled case prints the
//              cost per pixel of line-box area for growing layouts
#include <gtest/gtest.h>

#include <chrono>

#include <stdint.h>
#include <string.h>

#include <string>
#include <thread>
#include <vector>

#include "engblock.h"
#include "engine/block_finder.h"
#include "engine/messages.h"
#include "host/page_handle.h"
#include "host/page_image.h"
#include "host/page_layout.h"
#include "support/tool_folder.h"
#include "platform/platform.h"
#include "platform/platform_testing.h"

using namespace engblock;

namespace {

using Bitmap = DrawnPage;
using BlockSpec = LayoutBlock;

// The page in a moveable block of exactly blockBytes bytes (the page's own
// size unless a test asks for less), released with the object.
class PageHandle : public MoveablePage {
public:
    PageHandle(const Bitmap &page, size_t blockBytes) : MoveablePage(page.bits.data(), page.bits.size(), blockBytes) {}
    explicit PageHandle(const Bitmap &page) : PageHandle(page, page.bits.size()) {}
};

// Host records built from the specs.
class HostLayout : public LinkedLayout {
public:
    explicit HostLayout(const std::vector<BlockSpec> &specs) : LinkedLayout(PageLayout{specs}) {}
};

struct Rect {
    int32_t left, top, right, bottom;
    bool operator==(const Rect &o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

enum class Entry { NoRecognizer, Exported };

struct Outcome {
    std::vector<Rect> rects;
    bool wellFormed = true;
};

/*
 * Call: one engine call and the checks that hold after any call.
 * Notes
 *   1. Every node is a live fixed block of its own (GlobalSize), never empty,
 *      and inside the page: cells are cut from the page's rows and columns.
 *      A list longer than the group table could hold (2 x 5000 + 100) does
 *      not end.
 *   2. The global counters are shared by all threads, so the threads case
 *      checks leaks only after joining (counters = false).
 */
Outcome Call(Entry entry, HGLOBAL handle, int32_t width, int32_t height, const BlockRecord *blocks,
             bool counters = true) {
    const long liveBefore = counters ? PlatformLiveBlocks() : 0;
    const long librariesBefore = counters ? PlatformLoadedLibraries() : 0;
    const unsigned locksBefore = GlobalFlags(handle) & GMEM_LOCKCOUNT;
    EngineOptions options = {nullptr, ""};
    EngBlock *list = entry == Entry::Exported ? GetEngBlock(handle, width, height, blocks)
                                              : FindEngBlocks(handle, width, height, blocks, &options);
    Outcome out;
    size_t count = 0;
    for (const EngBlock *node = list; node != nullptr && out.wellFormed; node = node->next) {
        const Rect r = {node->left, node->top, node->right, node->bottom};
        const bool inPage = width >= 32768 || height >= 32768 ||
                            (r.left >= 0 && r.right <= width && r.top >= 0 && r.bottom <= height);
        out.wellFormed = ++count <= 2 * 5000 + 100 && GlobalSize(const_cast<EngBlock *>(node)) == sizeof(EngBlock) &&
                         r.right > r.left && r.bottom > r.top && inPage;
        out.rects.push_back(r);
    }
    EXPECT_TRUE(out.wellFormed);
    EXPECT_EQ(ReleaseEngBlock(list), nullptr);
    if ((GlobalFlags(handle) & GMEM_INVALID_HANDLE) == 0) {
        EXPECT_EQ(GlobalFlags(handle) & GMEM_LOCKCOUNT, locksBefore);
    }
    if (counters) {
        EXPECT_EQ(PlatformLiveBlocks(), liveBefore) << "a global block of the call was left behind";
        EXPECT_EQ(PlatformLoadedLibraries(), librariesBefore);
    }
    return out;
}

// Half of the values near the page, the rest far off, negative or at a limit.
int32_t Coordinate(Random *rng, int32_t side) {
    switch (rng->Range(0, 9)) {
        case 0: return -rng->Range(0, 1 << 20);
        case 1: return side + rng->Range(0, 1 << 20);
        case 2: return INT32_MAX - rng->Range(0, 63);
        case 3: return INT32_MIN + rng->Range(0, 63);
        case 4: return static_cast<int32_t>(static_cast<uint32_t>(rng->Next()));
        default: return rng->Range(-16, side + 16);
    }
}

// Rows of square glyphs and words of Latin-like letters (n, u, o, c), and a
// block of lines on the rows, two rows above and one below the glyphs.
void Typeset(Random *rng, Bitmap *page, std::vector<BlockSpec> *layout) {
    const int32_t size = rng->Range(10, 28);
    const int32_t gap = rng->Range(1, 5);
    const int32_t pitch = size + rng->Range(6, 12);
    BlockSpec block = {0, 0, page->width, {}};
    for (int32_t top = 3; top + size + 3 <= page->height; top += pitch) {
        block.lines.push_back({top - 2, top + size + 1});
        const int32_t bottom = top + size;
        int32_t x = 2;
        while (x + size < page->width) {
            for (int n = rng->Range(1, 3); n > 0 && x + size < page->width; --n) {  // square glyphs
                page->Frame(x, top, x + size, bottom);
                page->Fill(x, top + size / 2, x + size, top + size / 2 + 1);
                x += size + gap;
            }
            for (int n = rng->Range(3, 6); n > 0 && x + size < page->width; --n) {  // a word
                const int32_t shape = rng->Range(0, 3);
                const int32_t w = size * 7 / 20 + rng->Range(-1, 1) > 4 ? size * 7 / 20 + rng->Range(-1, 1) : 4;
                const int32_t y = bottom - size * 7 / 10;
                page->Fill(x, y, x + 1, bottom);
                if (shape != 3) page->Fill(x + w - 1, y, x + w, bottom);
                if (shape != 1) page->Fill(x, y, x + w, y + 1);
                if (shape != 0) page->Fill(x, bottom - 1, x + w, bottom);
                x += w + 2;
            }
            x += size / 2;
        }
    }
    layout->push_back(block);
}

struct Case {
    Bitmap page;
    std::vector<BlockSpec> layout;
    long failAt;  // allocation of the call that fails; 0: none
};

/*
 * MakeCase: case i of the sweep with the given seed.
 * Notes
 *   1. Pages up to 240 x 120 keep a case to about a millisecond in the
 *      sanitizer build; a typeset page is the one kind that gets through the
 *      acceptance to the output selection.
 *   2. One case in eight makes one allocation of the call fail.
 */
Case MakeCase(uint64_t seed, int i) {
    Random rng(seed * 1000003u + static_cast<uint64_t>(i));
    const int32_t width = rng.Range(1, 240);
    const int32_t height = rng.Range(1, 120);
    Case c = {Bitmap(width, height), {}, rng.OneIn(8) ? rng.Range(1, 30) : 0};
    const int kind = rng.Range(0, 6);
    switch (kind) {
        case 0: break;  // blank
        case 1: memset(c.page.bits.data(), 0xFF, c.page.bits.size()); break;
        case 2: {  // noise, padding bits too
            const uint64_t density = static_cast<uint64_t>(rng.Range(1, 7));
            for (uint8_t &b : c.page.bits)
                for (int bit = 0; bit < 8; ++bit)
                    if (rng.Next() % 8 < density) b = static_cast<uint8_t>(b | (1 << bit));
            break;
        }
        case 3: {  // horizontal stripes
            const int32_t on = rng.Range(1, 12), off = rng.Range(1, 12);
            for (int32_t y = 0; y < height; ++y)
                if (y % (on + off) < on) c.page.Fill(0, y, width, y + 1);
            break;
        }
        case 4: {  // vertical stripes
            const int32_t on = rng.Range(1, 12), off = rng.Range(1, 12);
            for (int32_t x = 0; x < width; ++x)
                if (x % (on + off) < on) c.page.Fill(x, 0, x + 1, height);
            break;
        }
        case 5:  // blobs of glyph-like sizes
            for (int n = rng.Range(1, 40); n > 0; --n) {
                const int32_t x = rng.Range(0, width - 1), y = rng.Range(0, height - 1);
                const int32_t w = rng.Range(1, 36), h = rng.Range(1, 36);
                if (rng.OneIn(2))
                    c.page.Fill(x, y, x + w, y + h);
                else
                    c.page.Frame(x, y, x + w, y + h);
            }
            break;
        default: Typeset(&rng, &c.page, &c.layout); break;
    }
    for (int b = rng.Range(kind == 6 ? 0 : 1, 4); b > 0; --b) {
        BlockSpec block = {static_cast<uint16_t>(rng.OneIn(8) ? rng.Range(1, 0xFFFF) : 0), Coordinate(&rng, width),
                           Coordinate(&rng, width), {}};
        if (rng.OneIn(3)) {  // a block over the whole width
            block.left = rng.Range(-4, 0);
            block.right = width + rng.Range(0, 4);
        }
        for (int l = rng.Range(0, 8); l > 0; --l) {
            const int32_t top = Coordinate(&rng, height);
            const bool near = rng.OneIn(2) && top > INT32_MIN + 3 && top < INT32_MAX - 40;
            block.lines.push_back({top, near ? top + rng.Range(-3, 40) : Coordinate(&rng, height)});
        }
        c.layout.push_back(block);
    }
    return c;
}

constexpr uint64_t kSeeds[] = {1, 2, 3, 4};
constexpr int kCasesPerSeed = 1500;

TEST(Robustness, RandomPagesAndLayoutsEndCleanly) {
    PlatformCaptureMessages(1);
    int lists = 0, failures = 0;
    for (uint64_t seed : kSeeds) {
        for (int i = 0; i < kCasesPerSeed; ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " case " + std::to_string(i));
            Case c = MakeCase(seed, i);
            PageHandle page(c.page);
            HostLayout layout(c.layout);
            PlatformClearMessages();
            if (c.failAt > 0) PlatformFailAllocation(c.failAt);
            const Entry entry = i % 4 == 3 ? Entry::Exported : Entry::NoRecognizer;
            const Outcome out = Call(entry, page.handle(), c.page.width, c.page.height, layout.first());
            PlatformFailAllocation(0);
            if (c.failAt == 0) {
                EXPECT_EQ(PlatformMessageCount(), 0) << "no message without a memory failure";
                lists += out.rects.empty() ? 0 : 1;
            } else {
                ++failures;
                for (int m = 0; m < PlatformMessageCount(); ++m) {
                    const std::string text = PlatformMessage(m);
                    EXPECT_TRUE(text == kMessageOutputMemory || text == kMessageRecognizerMemory || text == kMessageGlyphSize)
                        << text;
                    if (text == kMessageOutputMemory) {
                        EXPECT_TRUE(out.rects.empty()) << "a failed node gives no list";
                    }
                }
            }
        }
    }
    PlatformClearMessages();
    PlatformCaptureMessages(0);
    // The sweep reaches the output selection, not only the early exits.
    EXPECT_GT(lists, 50);
    EXPECT_GT(failures, 100);
}

// A typeset page and its lines, for the cases below that need cells to work on.
Case TypesetCase(int32_t width, int32_t height) {
    Random rng(77);
    Case c = {Bitmap(width, height), {}, 0};
    Typeset(&rng, &c.page, &c.layout);
    return c;
}

TEST(Robustness, SizesOfZeroOrLessGiveNull) {
    const Case c = TypesetCase(200, 100);
    PageHandle page(c.page);
    HostLayout layout(c.layout);
    ASSERT_FALSE(Call(Entry::NoRecognizer, page.handle(), 200, 100, layout.first()).rects.empty());
    const struct {
        int32_t width, height;
    } sizes[] = {{0, 100}, {200, 0}, {0, 0}, {-1, 100}, {200, -1}, {-200, -100}, {INT32_MIN, 100}, {200, INT32_MIN}};
    for (const auto &s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
        EXPECT_TRUE(Call(Entry::NoRecognizer, page.handle(), s.width, s.height, layout.first()).rects.empty());
        EXPECT_TRUE(Call(Entry::Exported, page.handle(), s.width, s.height, layout.first()).rects.empty());
    }
}

// A block shorter than the page it claims gives null without a read past it
// (the sanitizer build would see one); so does a page that claims more rows or
// columns than its block holds, up to the int32 limits.
TEST(Robustness, AHandleSmallerThanThePageGivesNull) {
    const Case c = TypesetCase(200, 100);
    HostLayout layout(c.layout);
    const size_t bytes = c.page.bits.size();
    for (size_t blockBytes : {bytes - 1, bytes - 15, bytes / 2, size_t{1}, size_t{0}}) {
        SCOPED_TRACE("a block of " + std::to_string(blockBytes) + " bytes for " + std::to_string(bytes));
        PageHandle page(c.page, blockBytes);
        EXPECT_TRUE(Call(Entry::NoRecognizer, page.handle(), 200, 100, layout.first()).rects.empty());
    }
    PageHandle page(c.page);
    for (const auto &size : {std::pair<int32_t, int32_t>{201 + 8, 100}, {200, 101}, {INT32_MAX, 100}, {200, INT32_MAX},
                             {INT32_MAX, INT32_MAX}}) {
        SCOPED_TRACE(std::to_string(size.first) + " x " + std::to_string(size.second));
        EXPECT_TRUE(Call(Entry::NoRecognizer, page.handle(), size.first, size.second, layout.first()).rects.empty());
    }
}

TEST(Robustness, AnUnlockableHandleGivesNull) {
    const Case c = TypesetCase(200, 100);
    HostLayout layout(c.layout);
    const long live = PlatformLiveBlocks();
    HGLOBAL freed = GlobalAlloc(GMEM_MOVEABLE, c.page.bits.size());
    ASSERT_EQ(GlobalFree(freed), nullptr);
    int notAHandle = 0;
    for (HGLOBAL handle : {freed, static_cast<HGLOBAL>(nullptr), static_cast<HGLOBAL>(&notAHandle)}) {
        EngineOptions options = {nullptr, ""};
        EXPECT_EQ(FindEngBlocks(handle, 200, 100, layout.first(), &options), nullptr);
        EXPECT_EQ(GetEngBlock(handle, 200, 100, layout.first()), nullptr);
        EXPECT_EQ(PlatformLiveBlocks(), live);
    }
}

// Layout values at and near the int32 limits on a page that has cells: every
// line box then reaches far outside the page, on one side or on all.
TEST(Robustness, LayoutsAtTheInt32LimitsEndCleanly) {
    Case c = TypesetCase(200, 100);
    PageHandle page(c.page);
    const int32_t lo = INT32_MIN, hi = INT32_MAX;
    const struct {
        int32_t left, right, top, bottom;
    } boxes[] = {{lo, hi, lo, hi}, {0, hi, 0, hi},       {lo, 200, lo, 40},    {hi, lo, hi, lo},
                 {hi - 1, hi, 3, 30}, {0, 200, hi - 1, hi}, {lo, lo + 3, 0, 99}, {0, 200, lo, lo + 1},
                 {-5, 165, 2, hi},  {-5, 165, lo, 30}};
    for (const auto &box : boxes) {
        SCOPED_TRACE(std::to_string(box.left) + ".." + std::to_string(box.right) + " x " + std::to_string(box.top) +
                     ".." + std::to_string(box.bottom));
        std::vector<BlockSpec> specs = c.layout;
        specs.insert(specs.begin(), BlockSpec{0, box.left, box.right, {{box.top, box.bottom}, {box.bottom, box.top}}});
        HostLayout layout(specs);
        Call(Entry::NoRecognizer, page.handle(), 200, 100, layout.first());
    }
}

struct Shape {
    const char *name;
    int32_t width, height;
    int pattern;  // 0 full ink, 1 vertical stripes of 4 with gaps of 2, 2 blank
};

// Extreme page shapes, each with a block over the whole page and lines over
// all of it, one row at a time and in bands.
TEST(Robustness, ExtremePageShapesEndCleanly) {
    const Shape shapes[] = {
        {"1 pixel wide", 1, 300, 0},          {"1 pixel tall", 300, 1, 0},
        {"1 x 1", 1, 1, 0},                   {"40000 x 2, full", 40000, 2, 0},
        {"40000 x 2, stripes", 40000, 2, 1},  {"2 x 40000, full", 2, 40000, 0},
        {"8 x 40000, full", 8, 40000, 0},     {"40000 x 2, blank", 40000, 2, 2},
    };
    for (const Shape &s : shapes) {
        SCOPED_TRACE(s.name);
        Bitmap bitmap(s.width, s.height);
        if (s.pattern == 0) memset(bitmap.bits.data(), 0xFF, bitmap.bits.size());
        if (s.pattern == 1)
            for (int32_t x = 0; x < s.width; x += 6) bitmap.Fill(x, 0, x + 4, s.height);
        PageHandle page(bitmap);
        BlockSpec block = {0, 0, s.width, {{0, s.height - 1}, {0, s.height}, {-1, s.height}}};
        for (int32_t y = 0; y < s.height && y < 64; ++y) block.lines.push_back({y, y});
        for (int32_t y = 0; y < s.height; y += 30) block.lines.push_back({y, y + 29});
        HostLayout layout({block});
        Call(Entry::NoRecognizer, page.handle(), s.width, s.height, layout.first());
    }
}

// One line box over the whole of a full-ink page: the biggest cell a page can
// give, as tall and as wide as the page, whose bitmap alone fills half the
// store; twice over, the third line overflows the store.
TEST(Robustness, TheBiggestCellsEndCleanly) {
    for (int32_t side : {64, 255, 512}) {
        SCOPED_TRACE(std::to_string(side) + " x " + std::to_string(side));
        Bitmap bitmap(side, side);
        memset(bitmap.bits.data(), 0xFF, bitmap.bits.size());
        PageHandle page(bitmap);
        HostLayout one({{0, 0, side, {{0, side - 1}}}});
        Call(Entry::NoRecognizer, page.handle(), side, side, one.first());
        HostLayout three({{0, INT32_MIN, INT32_MAX, {{0, side - 1}, {INT32_MIN, INT32_MAX}, {-1, side}}}});
        Call(Entry::NoRecognizer, page.handle(), side, side, three.first());
    }
}

// More than 256 lines (the cells' 8-bit line index repeats) and more than
// 5000 (the 5000-run limit stops the projection, and the store overflows).
TEST(Robustness, ManyLinesEndCleanly) {
    {
        // 300 lines of 10 rows, each with two 6 x 6 glyphs: 600 cells.
        Bitmap bitmap(40, 3000);
        for (int32_t y = 0; y < 3000; y += 10) {
            bitmap.Fill(4, y + 2, 10, y + 8);
            bitmap.Fill(20, y + 2, 26, y + 8);
        }
        PageHandle page(bitmap);
        BlockSpec block = {0, 0, 40, {}};
        for (int32_t y = 0; y < 3000; y += 10) block.lines.push_back({y, y + 9});
        HostLayout layout({block});
        Call(Entry::NoRecognizer, page.handle(), 40, 3000, layout.first());
    }
    {
        // 6000 overlapping lines over one stripe 3 columns wide: one run each.
        Bitmap bitmap(24, 6100);
        bitmap.Fill(8, 0, 11, 6100);
        PageHandle page(bitmap);
        BlockSpec block = {0, 0, 24, {}};
        for (int32_t y = 0; y < 6000; ++y) block.lines.push_back({y, y + 9});
        HostLayout layout({block, {1, 0, 24, {{0, 6099}}}, {0, 0, 24, {{0, 6099}}}});
        Call(Entry::NoRecognizer, page.handle(), 24, 6100, layout.first());
    }
}

// The engine keeps no shared state: the sweep's first cases on four threads
// at once give each the list it gives alone.
TEST(Robustness, ConcurrentCallsGiveTheListsOfLoneCalls) {
    constexpr int kCases = 100;
    std::vector<Case> cases;
    std::vector<std::vector<Rect>> alone;
    for (int i = 0; i < kCases; ++i) {
        cases.push_back(MakeCase(kSeeds[0], i));
        cases.back().failAt = 0;
        PageHandle page(cases.back().page);
        HostLayout layout(cases.back().layout);
        alone.push_back(Call(Entry::NoRecognizer, page.handle(), cases.back().page.width,
                             cases.back().page.height, layout.first())
                            .rects);
    }
    const long live = PlatformLiveBlocks();
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCases; ++i) {
                const Case &c = cases[static_cast<size_t>((i + 25 * t) % kCases)];
                PageHandle page(c.page);
                HostLayout layout(c.layout);
                const Outcome out =
                    Call(Entry::NoRecognizer, page.handle(), c.page.width, c.page.height, layout.first(), false);
                if (!(out.rects == alone[static_cast<size_t>((i + 25 * t) % kCases)])) ++mismatches[t];
            }
        });
    }
    for (std::thread &thread : threads) thread.join();
    EXPECT_EQ(PlatformLiveBlocks(), live);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

constexpr int32_t kA4Width = 2480, kA4Height = 3508;

// count lines of `rows` rows each, from the page's top to its bottom at an
// even step, in one block over the page's width.
std::vector<BlockSpec> LinesDownThePage(int32_t count, int32_t rows) {
    BlockSpec block = {0, 0, kA4Width, {}};
    block.lines.reserve(static_cast<size_t>(count));
    const int64_t span = kA4Height - rows;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t top = count == 1 ? 0 : static_cast<int32_t>(span * i / (count - 1));
        block.lines.push_back({top, top + rows - 1});
    }
    return {block};
}

// The line boxes of a blank page hold no ink, so however many there are, and
// however they overlap, the list is that of a single line: empty. The calls
// cost time in proportion to their line-box area (see the disabled case
// below), here about 10^9 pixels each.
TEST(Robustness, PathologicalLayoutsOnABlankA4PageGiveTheListOfASmallOne) {
    const Bitmap page(kA4Width, kA4Height);
    PageHandle handle(page);
    const struct {
        const char *name;
        int32_t lines, rows;
    } layouts[] = {{"100 lines of the page's full height", 100, kA4Height}, {"10^5 lines of 40 rows", 100000, 40}};
    const HostLayout small(LinesDownThePage(1, kA4Height));
    const std::vector<Rect> expected =
        Call(Entry::NoRecognizer, handle.handle(), kA4Width, kA4Height, small.first()).rects;
    for (const auto &layout : layouts) {
        SCOPED_TRACE(layout.name);
        const HostLayout records(LinesDownThePage(layout.lines, layout.rows));
        EXPECT_TRUE(Call(Entry::NoRecognizer, handle.handle(), kA4Width, kA4Height, records.first()).rects == expected);
        EXPECT_TRUE(Call(Entry::Exported, handle.handle(), kA4Width, kA4Height, records.first()).rects == expected);
    }
}

// A timing loop, not a test: run with --gtest_also_run_disabled_tests to print
// the cost of a call per pixel of line-box area, for full-height lines and
// for short lines, at growing counts (docs/benchmarks.md).
TEST(Robustness, DISABLED_PathologicalLayoutCostPerPixel) {
    const Bitmap page(kA4Width, kA4Height);
    PageHandle handle(page);
    const struct {
        int32_t lines, rows;
    } layouts[] = {{10, kA4Height}, {100, kA4Height}, {1000, kA4Height}, {10000, 40}, {100000, 40}, {1000000, 40}};
    for (const auto &layout : layouts) {
        const HostLayout records(LinesDownThePage(layout.lines, layout.rows));
        const auto start = std::chrono::steady_clock::now();
        Call(Entry::NoRecognizer, handle.handle(), kA4Width, kA4Height, records.first());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const double area = static_cast<double>(layout.lines) * layout.rows * kA4Width;
        printf("%8d lines of %4d rows: %.3g pixels of line boxes, %8.3f s, %.3f ns a pixel\n", layout.lines,
               layout.rows, area, seconds, seconds * 1e9 / area);
    }
}

}  // namespace
