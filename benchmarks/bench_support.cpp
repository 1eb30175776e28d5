/*
 * bench_support.cpp - pages, cases, timed runs and the summary of both
 * benchmark programs.
 *
 *     MakePage, LoadPage, TiledPage, RepeatedLines, BlankPageWithLines
 *     LineBoxArea, FloorRead
 *     RunCase          one floor pass, or one call timed whole or by stage
 *     EngineFor        the open engine of an Engine case, opened once for it
 *     BuildSuite       the pages and the list of cases
 *     Results          best samples; PrintSummary: tables and PASS/FAIL lines
 *
 * Times are std::chrono::steady_clock. The peak global memory of a call is
 * read from the stand-in platform's per-thread count; Windows has no such
 * count, and its figure is shown as n/a.
 */
#include "bench_support.h"

#include <string.h>

#include <algorithm>
#include <chrono>
#include <utility>

#if !defined(_WIN32)
#include "engblock_native.h"
#endif
#include "engine/entry.h"
#include "engine/refinements.h"
#include "platform/platform.h"
#if !defined(_WIN32)
#include "platform/platform_testing.h"
#endif

namespace engblock {
namespace bench {

// Listed in the order of StagePart, so that a part's number finds its name: kRecognizer is 2 and
// gives "recognizer". A part added to the enum before kStageParts needs a name at the same place
// here, or its entry is null.
const char *const kStagePartNames[kStageParts] = {"extraction", "classification", "recognizer", "grouping"};

namespace {

using Clock = std::chrono::steady_clock;

// Turns a span of the steady clock into seconds as a double. The result is negative if the two
// points are passed in the wrong order.
double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Where FloorRead's result goes, so no run of it can be left out.
volatile uint64_t gFloorSink = 0;

// Columns are half open while rows include the last one, so the width is right - left but the
// height is bottom - top + 1. The fields are 64-bit so that products of them need no cast.
struct Clip {
    int64_t left, right, top, bottom;  // columns left .. right - 1, rows top .. bottom
    bool empty() const { return left >= right || top > bottom; }
};

// Columns come from the block and rows from the line. On a page 100 wide and 50 high, a block of
// -5 to 120 with a line of rows 40 to 60 gives columns 0 to 99 and rows 40 to 49. A box beside the
// page comes out reversed: a block from 120 to 150 gives left 120 and right 100. Callers must
// therefore test empty() before they use the sizes.
Clip ClipBox(const BlockRecord *block, const LineRecord *line, int32_t width, int32_t height) {
    Clip c;
    c.left = std::max<int64_t>(block->left, 0);
    c.right = std::min<int64_t>(block->right, width);
    c.top = std::max<int64_t>(line->top, 0);
    c.bottom = std::min<int64_t>(line->bottom, static_cast<int64_t>(height) - 1);
    return c;
}

// BuildSuite loads each of these twice, under this name and under the one it makes by cutting the
// first three characters and putting "a4x2-" in front. A new entry must begin with "a4-", both for
// that cut and for IsA4At300.
const char *const kAllPages[] = {
    "a4-zh-1col", "a4-zh-2col", "a4-ja-1col", "a4-ja-2col", "a4-ko-1col", "a4-ko-2col",
};
const char *const kExamplePages[] = {
    "page-zh", "page-ja", "page-ko", "page-zh-nolatin", "page-ja-2col", "page-ko-2", "page-zh-2col",
};
// Must be the name of one of the pages loaded into suite->pages, here one of kExamplePages.
// BuildSuite looks it up by name and uses the result without a null test.
const char *const kGrowthBase = "page-zh";

// One slot for each stage number. A slot of at[] means something only where seen[] is true, which
// is how RunCase tells a stage that reported from one that did not.
struct StageClock {
    Clock::time_point at[8];
    bool seen[8] = {false, false, false, false, false, false, false, false};
    int32_t cells = 0;
};

// The engine calls this through EngineObserver with the StageClock of the running case as context.
// It stores the moment of the report, so the length of a stage comes out later as the difference
// of two slots. A stage reported twice keeps its later time, and cells keeps the count of the last
// report.
void AfterStage(void *context, const StageReport *report) {
    StageClock *clock = static_cast<StageClock *>(context);
    const int stage = static_cast<int>(report->stage);
    // The stage number is used as an index into eight slots, so a number outside 0 to 7 is dropped
    // before it can write past the arrays.
    if (stage < 0 || stage >= 8) return;
    clock->at[stage] = Clock::now();
    clock->seen[stage] = true;
    clock->cells = report->cellCount;
}

// Counts first, because the nodes may not be read once the list is released. RunCase calls this
// after taking the end time, so neither the walk nor the release is part of the measured call. An
// empty list counts as 0.
int CountAndRelease(EngBlock *list) {
    int n = 0;
    for (EngBlock *node = list; node != nullptr; node = node->next) ++n;
    ReleaseEngBlock(list);
    return n;
}

}  // namespace

// Builds the key that ties a timed case to its row: BuildSuite stores it in the case, and
// PrintSummary builds it again to look up the sample. Call on "page-zh" with the recognizer gives
// "call/page-zh/kaviro"; Floor ignores the flag and gives "floor/page-zh". The kinds array must
// follow the order of CaseKind, since the enum value is its index.
std::string CaseName(CaseKind kind, const std::string &page, bool recognizer) {
    static const char *const kinds[] = {"floor", "call", "perpixel", "stages", "refined", "onecall", "engine"};
    std::string name = std::string(kinds[static_cast<int>(kind)]) + "/" + page;
    if (kind != CaseKind::Floor) name += recognizer ? "/kaviro" : "/none";
    return name;
}

// The order matters: image and layout are moved in first, then the records are linked and the
// global block made from the page's own members, and the area is summed last because it walks the
// linked records. The page lives on the heap, so its address stays the same when the pointer to it
// is moved into a vector.
std::unique_ptr<BenchPage> MakePage(const std::string &name, PageImage image, PageLayout layout) {
    std::unique_ptr<BenchPage> page(new BenchPage);
    page->name = name;
    page->image = std::move(image);
    page->layout = std::move(layout);
    page->linked.Link(page->layout);
    page->block.reset(new MoveablePage(page->image));
    page->boxArea = LineBoxArea(page->linked.first(), page->image.width, page->image.height);
    return page;
}

// The layout is not read if the bitmap fails, so the error text is that of the first file that
// could not be read.
std::unique_ptr<BenchPage> LoadPage(const std::string &name, const std::string &base, std::string *error) {
    PageImage image;
    PageLayout layout;
    if (!ReadPbmFile(base + ".pbm", &image, error) || !ReadLayoutFile(base + ".layout.json", &layout, error))
        return nullptr;
    return MakePage(name, std::move(image), std::move(layout));
}

// Builds the larger bitmap pixel by pixel, since a tile need not start on a byte boundary: with a
// width of 2481 the second tile starts at bit 1 of byte 310. This is slow, but it runs while the
// suite is built, outside the timings.
std::unique_ptr<BenchPage> TiledPage(const BenchPage &page, const std::string &name, int across, int down) {
    const PageImage &from = page.image;
    PageImage image = BlankPage(from.width * across, from.height * down);
    const int64_t stride = PageStride(from.width);
    PageLayout layout;
    for (int ty = 0; ty < down; ++ty)
        for (int tx = 0; tx < across; ++tx) {
            const int32_t dx = from.width * tx;
            const int32_t dy = from.height * ty;
            // The leftmost pixel of a byte is its highest bit. Pixel x = 10 lies in byte 1 under
            // the mask 0x80 >> 2 = 0x20. Just the set bits are copied, as the target starts blank.
            for (int32_t y = 0; y < from.height; ++y)
                for (int32_t x = 0; x < from.width; ++x)
                    if (from.bits[static_cast<size_t>(y * stride + x / 8)] & (0x80u >> (x % 8)))
                        SetInk(&image, dx + x, dy + y);
            // The block is taken by value because each tile shifts its own copy. Columns belong to
            // the block and rows to its lines, so dx goes to one and dy to the other. In the lower
            // right tile of 2 x 2 copies of a 2480 x 3508 page, a left of 200 becomes 2680 and a
            // top of 100 becomes 3608.
            for (LayoutBlock block : page.layout.blocks) {
                block.left += dx;
                block.right += dx;
                for (LayoutLine &line : block.lines) {
                    line.top += dy;
                    line.bottom += dy;
                }
                layout.blocks.push_back(block);
            }
        }
    return MakePage(name, image, std::move(layout));
}

// The bitmap stays the same while the box area grows k times, because LineBoxArea counts a box
// again for each line that lists it. Comparing such pages shows the cost of more lines on one
// page, where TiledPage makes the page grow as well.
std::unique_ptr<BenchPage> RepeatedLines(const BenchPage &page, const std::string &name, int k) {
    PageLayout layout = page.layout;
    for (LayoutBlock &block : layout.blocks) {
        // The copies go into a new vector, since appending to block.lines while walking it could
        // invalidate the iterators of the loop.
        std::vector<LayoutLine> lines;
        for (const LayoutLine &line : block.lines)
            for (int i = 0; i < k; ++i) lines.push_back(line);
        block.lines = std::move(lines);
    }
    return MakePage(name, page.image, std::move(layout));
}

// Needs rows between 1 and height, and a line count that is not negative. When rows equals height,
// every line covers the whole page.
std::unique_ptr<BenchPage> BlankPageWithLines(const std::string &name, int32_t width, int32_t height, int64_t lines,
                                              int32_t rows) {
    PageLayout layout;
    layout.blocks.resize(1);
    layout.blocks[0].left = 0;
    layout.blocks[0].right = width;
    layout.blocks[0].lines.resize(static_cast<size_t>(lines));
    // For height 3508 and 40 rows the span is 3468, so the last line covers rows 3468 to 3507 and
    // ends on the last row of the page.
    const int64_t span = static_cast<int64_t>(height) - rows;  // the last top
    for (int64_t i = 0; i < lines; ++i) {
        LayoutLine &line = layout.blocks[0].lines[static_cast<size_t>(i)];
        // The product is taken in 64 bits: with a million lines, 999999 * 3468 is about 3.47e9 and
        // would overflow int32_t. A single line gets top 0, which also avoids dividing by lines -
        // 1 = 0. With more lines than possible tops, neighbouring lines share a top.
        line.top = static_cast<int32_t>(lines > 1 ? i * span / (lines - 1) : 0);
        line.bottom = line.top + rows - 1;
    }
    return MakePage(name, BlankPage(width, height), std::move(layout));
}

// Overlapping boxes are counted once for each line, not merged, so the sum can exceed the page
// many times over: 1000 lines that each cover a 2480 x 3508 page give about 8.7e9 pixels, more
// than 32 bits hold. It skips the same blocks and clips the same way as FloorRead, so a time
// divided by this area is a cost per pixel of the same boxes.
int64_t LineBoxArea(const BlockRecord *blocks, int32_t width, int32_t height) {
    int64_t area = 0;
    for (const BlockRecord *block = blocks; block != nullptr; block = block->next) {
        if (block->skip != 0) continue;
        for (const LineRecord *line = block->lines; line != nullptr; line = line->next) {
            const Clip c = ClipBox(block, line, width, height);
            if (!c.empty()) area += (c.right - c.left) * (c.bottom - c.top + 1);
        }
    }
    return area;
}

/*
 * FloorRead: the least any extraction must do, reading each box once.
 * Notes
 *   1. The bytes of a row that hold the box's columns are read from the first
 *      such byte: eight at a time as one 64-bit word (memcpy, so any
 *      alignment), the rest one by one. Nothing is skipped for being blank.
 *   2. Kept out of line, and its result is stored by the caller to a volatile,
 *      so the compiler can neither drop the reads nor share them between runs.
 */
#if defined(__GNUC__)
__attribute__((noinline))
#endif
uint64_t FloorRead(const uint8_t *bits, int32_t width, int32_t height, const BlockRecord *blocks) {
    // Has to be the row length the bitmap was stored with, since each row is found by multiplying
    // y by it.
    const int64_t stride = PageStride(width);
    uint64_t seen = 0;
    for (const BlockRecord *block = blocks; block != nullptr; block = block->next) {
        if (block->skip != 0) continue;
        for (const LineRecord *line = block->lines; line != nullptr; line = line->next) {
            const Clip c = ClipBox(block, line, width, height);
            if (c.empty()) continue;
            // The byte range is widened to whole bytes. Columns 10 to 74 (left 10, right 75) lie
            // in bytes 1 to 9, so first is 1 and count is 74 / 8 + 1 - 1 = 9: one word and one
            // single byte. The result may thus include bits just outside the box. The box must not
            // be empty here, which the test above ensures.
            const int64_t first = c.left / 8;
            const int64_t count = (c.right - 1) / 8 + 1 - first;
            for (int64_t y = c.top; y <= c.bottom; ++y) {
                const uint8_t *row = bits + y * stride + first;
                int64_t i = 0;
                // A word is read only when all eight bytes lie in the range, so the loop does not
                // run past the row's part of the box. With count 20 it reads words at 0 and 8 and
                // leaves bytes 16 to 19 to the next loop.
                for (; i + 8 <= count; i += 8) {
                    uint64_t word;
                    memcpy(&word, row + i, sizeof word);
                    seen |= word;
                }
                for (; i < count; ++i) seen |= row[i];
            }
        }
    }
    return seen;
}

#if !defined(_WIN32)
/*
 * EngineFor: the open engine of an Engine case, exact mode, with the
 * recognizer beside the program or none; null closes the one held.
 * Notes
 *   1. Opened on the case's first run, before its timing, and held while
 *      the same case runs again; any other case closes it first, so that no
 *      other case finds the recognizer held loaded by it (EngBlockFind's
 *      own load must be a real one, as in a host that opens no engine).
 */
EngBlockEngine *EngineFor(const Case *c) {
    // The case is recognised by its address, not by its contents. A case must therefore stay in
    // place while it is run again, and a copy of it counts as another case.
    static const Case *heldFor = nullptr;
    static EngBlockEngine *held = nullptr;
    if (c == heldFor) return held;
    EngBlockEngineClose(held);
    held = nullptr;
    // Noted before the open, so a second run of the same case returns at the test above and does
    // not try to open again.
    heldFor = c;
    if (c == nullptr) return nullptr;
    EngBlockOptions options = ENGBLOCK_OPTIONS_INIT;
    options.recognizer = c->recognizer ? ENGBLOCK_RECOGNIZER_DEFAULT : ENGBLOCK_RECOGNIZER_NONE;
    EngBlockEngineOpen(&options, &held);
    return held;
}
#endif

// Each path does its setup before the first clock reading and its counting and release after the
// last one. Fields that a path does not fill keep their defaults, such as peakBytes at -1, which
// the summary shows as n/a.
Sample RunCase(const Case &c) {
    const BenchPage &page = *c.page;
    void *handle = page.block->handle();
    const int32_t width = page.image.width;
    const int32_t height = page.image.height;
    const BlockRecord *blocks = page.linked.first();
    Sample sample;
#if !defined(_WIN32)
    // Called for each kind of case, since passing null is what closes an engine left open by an
    // earlier one. It comes before the memory count further down, so a held engine is gone before
    // a staged call is measured.
    EngineFor(c.kind == CaseKind::Engine ? &c : nullptr);
#endif

    if (c.kind == CaseKind::Floor) {
        // The bitmap lies in a moveable block, so it has to be locked to get an address and
        // unlocked again once the reads are done. Both are left out of the measured time.
        const uint8_t *bits = static_cast<const uint8_t *>(GlobalLock(static_cast<HGLOBAL>(handle)));
        const Clock::time_point start = Clock::now();
        gFloorSink = FloorRead(bits, width, height, blocks);
        sample.seconds = Seconds(start, Clock::now());
        GlobalUnlock(static_cast<HGLOBAL>(handle));
        return sample;
    }

#if !defined(_WIN32)
    if (c.kind == CaseKind::OneCall || c.kind == CaseKind::Engine) {
        // The page's rows where they lie, as a host holds them.
        const EngBlockPage bytes = {page.image.bits.data(), page.image.bits.size(), width, height,
                                    static_cast<size_t>(PageStride(width))};
        // These options serve EngBlockFind alone; an open engine got its own in EngineFor. The two
        // must be set alike, or the find/eng ratio in the summary would compare different modes.
        EngBlockOptions native = ENGBLOCK_OPTIONS_INIT;
        native.recognizer = c.recognizer ? ENGBLOCK_RECOGNIZER_DEFAULT : ENGBLOCK_RECOGNIZER_NONE;
        // The case has the same address as in the call above, so this returns the engine already
        // held and opens nothing.
        EngBlockEngine *engine = c.kind == CaseKind::Engine ? EngineFor(&c) : nullptr;
        EngBlock *list = nullptr;
        const Clock::time_point start = Clock::now();
        if (engine != nullptr)
            EngBlockEngineFind(engine, &bytes, blocks, &list);
        else
            EngBlockFind(&bytes, blocks, &native, &list, nullptr);
        sample.seconds = Seconds(start, Clock::now());
        sample.blocks = CountAndRelease(list);
        return sample;
    }
#endif

    EngineOptions options;
    options.recognizerPath = c.recognizer ? nullptr : "";
    options.pixelByPixel = c.kind == CaseKind::PerPixel ? 1 : 0;
    options.refinements = c.kind == CaseKind::Refined ? kAllRefinements : 0;
    StageClock clock;
    // Both the clock and the observer live on this stack frame, and the options hold just a
    // pointer, so they must stay in scope until the call returns.
    EngineObserver observer = {&clock, AfterStage};
    // Other kinds run without the observer, so their times hold no clock readings between stages.
    // Their cells count stays 0.
    if (c.kind == CaseKind::Stages) options.observer = &observer;
#if !defined(_WIN32)
    // What is already held, such as the global blocks of the loaded pages, is noted here and taken
    // off the peak later. With 10 MiB held before and a peak of 13 MiB, the call is charged 3 MiB.
    // The peak is reset right before the call so that an earlier run does not count.
    const size_t held = PlatformHeldBytes();
    PlatformResetPeakBytes();
#endif
    const Clock::time_point start = Clock::now();
    // GetEngBlock takes no options, so a case that needs some of them set, like the staged one
    // with its observer, goes through FindEngBlocks even with the recognizer.
    EngBlock *list = c.kind == CaseKind::Call && c.recognizer
                         ? GetEngBlock(handle, width, height, blocks)
                         : FindEngBlocks(handle, width, height, blocks, &options);
    const Clock::time_point end = Clock::now();
#if !defined(_WIN32)
    if (c.kind == CaseKind::Stages) sample.peakBytes = static_cast<int64_t>(PlatformPeakBytes() - held);
#endif
    sample.blocks = CountAndRelease(list);
    sample.cells = clock.cells;
    sample.seconds = Seconds(start, end);
    if (c.kind == CaseKind::Stages) {
        // A stage that did not report (the call ended early) takes no time.
        auto at = [&](EngineStage stage, Clock::time_point otherwise) {
            const int s = static_cast<int>(stage);
            return clock.seen[s] ? clock.at[s] : otherwise;
        };
        // With reports at 5, 9, 10 and 14 ms and the end at 16, the parts are 5, 4 and 4 ms, and
        // grouping gets 1 + 2 = 3, which adds up to 16.
        const Clock::time_point extracted = at(EngineStage::Extracted, end);
        const Clock::time_point labelled = at(EngineStage::Labelled, end);
        const Clock::time_point grouped = at(EngineStage::Grouped, end);
        // Falls back to grouped and not to end: without a relabelling report the recognizer part
        // becomes 0, and the time after grouping goes to the grouping part.
        const Clock::time_point relabelled = at(EngineStage::Relabelled, grouped);
        sample.parts[kExtraction] = Seconds(start, extracted);
        sample.parts[kClassification] = Seconds(extracted, labelled);
        sample.parts[kRecognizer] = Seconds(grouped, relabelled);
        // Grouping is two spans, before and after the recognizer. Each boundary is the end of one
        // span and the start of the next, so the four parts add up to seconds apart from rounding.
        sample.parts[kGrouping] = Seconds(labelled, grouped) + Seconds(relabelled, end);
    }
    return sample;
}

// Appends to the suite, so it expects an empty one. The cases hold plain pointers to pages that
// the suite owns, so the pages must live as long as the cases are run. On failure the pages loaded
// so far stay in the suite, but no case has been listed yet.
bool BuildSuite(const SuiteOptions &options, Suite *suite, std::string *error) {
    auto load = [&](const std::string &name, const std::string &dir) -> const BenchPage * {
        std::unique_ptr<BenchPage> page = LoadPage(name, dir + "/" + name, error);
        if (page == nullptr) return nullptr;
        suite->pages.push_back(std::move(page));
        return suite->pages.back().get();
    };
    std::vector<std::string> generated;
    for (const char *name : kAllPages) generated.push_back(name);
    // name + 3 drops "a4-", so "a4-zh-1col" becomes "a4x2-zh-1col". The new prefix fails the test
    // of IsA4At300, which keeps these pages in the tables but out of the time targets.
    for (const char *name : kAllPages) generated.push_back(std::string("a4x2-") + (name + 3));
    for (const std::string &name : generated)
        if (load(name, options.generatedDir) == nullptr) return false;
    for (const char *name : kExamplePages)
        if (load(name, options.examplesDir) == nullptr) return false;

    // The cases are listed once all pages are loaded. A page gives one floor case, with twice the
    // runs (10 for the default of 5), and then its calls, first without and then with the
    // recognizer.
    for (const auto &page : suite->pages) {
        suite->cases.push_back({CaseName(CaseKind::Floor, page->name, false), CaseKind::Floor, page.get(), false,
                                options.runs * 2});
        for (bool recognizer : {false, true})
            for (CaseKind kind : {CaseKind::Call, CaseKind::PerPixel, CaseKind::Stages, CaseKind::Refined,
                                  CaseKind::OneCall, CaseKind::Engine}) {
#if defined(_WIN32)
                // The native entry is not built for Windows.
                if (kind == CaseKind::OneCall || kind == CaseKind::Engine) continue;
#endif
                suite->cases.push_back(
                    {CaseName(kind, page->name, recognizer), kind, page.get(), recognizer, options.runs});
            }
    }

    const BenchPage *base = nullptr;
    for (const auto &page : suite->pages)
        if (page->name == kGrowthBase) base = page.get();
    // PrintSummary finds these pages by putting "area" or "lines" together with "-1x", "-2x" or
    // "-4x", so the names must match there. In the area series both page and box area grow; in the
    // lines series the page stays the same.
    suite->growth.push_back(TiledPage(*base, "area-1x", 1, 1));
    suite->growth.push_back(TiledPage(*base, "area-2x", 2, 1));
    suite->growth.push_back(TiledPage(*base, "area-4x", 2, 2));
    suite->growth.push_back(RepeatedLines(*base, "lines-1x", 1));
    suite->growth.push_back(RepeatedLines(*base, "lines-2x", 2));
    suite->growth.push_back(RepeatedLines(*base, "lines-4x", 4));
    for (const auto &page : suite->growth)
        for (CaseKind kind : {CaseKind::Call, CaseKind::Stages})
            suite->cases.push_back({CaseName(kind, page->name, false), kind, page.get(), false, options.runs});

    // These runs are fixed at three for the floor and one for the call, whatever options.runs
    // says. The million lines of 40 rows across 2480 columns make 99.2e9 pixels of box area.
    if (options.pathological) {
        suite->pathological.push_back(BlankPageWithLines("tall-1000-lines", 2480, 3508, 1000, 3508));
        suite->pathological.push_back(BlankPageWithLines("short-1e6-lines", 2480, 3508, 1000000, 40));
        for (const auto &page : suite->pathological) {
            suite->cases.push_back({CaseName(CaseKind::Floor, page->name, false), CaseKind::Floor, page.get(), false,
                                    3});
            suite->cases.push_back(
                {CaseName(CaseKind::Call, page->name, false), CaseKind::Call, page.get(), false, 1});
        }
    }
    return true;
}

// The whole sample is replaced, so parts, blocks and peakBytes come from the fastest run and are
// not the best of each. On equal times the earlier run stays.
void Results::Offer(const std::string &name, const Sample &sample) {
    auto found = best_.find(name);
    if (found == best_.end() || sample.seconds < found->second.seconds) best_[name] = sample;
}

// Null means the case was not run, for instance because it was filtered out or is not built on
// this platform. The pointer leads into the map, so a later Offer of a faster run changes what it
// shows.
const Sample *Results::Find(const std::string &name) const {
    auto found = best_.find(name);
    return found == best_.end() ? nullptr : &found->second;
}

namespace {

// A time in milliseconds, or n/a.
std::string Ms(const Sample *s) {
    if (s == nullptr) return "n/a";
    char text[32];
    snprintf(text, sizeof text, "%.3f", s->seconds * 1e3);
    return text;
}

// Rounded to one decimal for display, while the targets compare the unrounded seconds. A ratio of
// 4.04 prints as 4.0 and still misses a limit of 4.
std::string Ratio(const Sample *over, const Sample *under) {
    if (over == nullptr || under == nullptr || under->seconds <= 0) return "n/a";
    char text[32];
    snprintf(text, sizeof text, "%.1f", over->seconds / under->seconds);
    return text;
}

// A negative count is the mark for "not measured"; 0 is a real value and prints as 0.00.
std::string Mib(int64_t bytes) {
    if (bytes < 0) return "n/a";
    char text[32];
    snprintf(text, sizeof text, "%.2f", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

bool IsA4At300(const std::string &name) { return name.compare(0, 3, "a4-") == 0; }

}  // namespace

// Targets are judged while the tables are printed but listed together at the end. A target whose
// samples are missing is left out altogether: it counts neither as failed nor in the total.
int Results::PrintSummary(const Suite &suite, FILE *out) const {
    std::vector<std::string> verdicts;
    int failures = 0;
    auto verdict = [&](bool pass, const std::string &what) {
        verdicts.push_back(std::string(pass ? "PASS  " : "FAIL  ") + what);
        if (!pass) ++failures;
    };
    // Shared by the size column and the growth targets. Reusing it is fine because verdict copies
    // the text into a string before the next snprintf.
    char line[512];

    fprintf(out, "\n== whole call against the floor (best runs, ms; ratios of times in this run)\n");
    fprintf(out, "%-17s %11s %8s %9s | %9s %8s %9s %8s | %9s %8s %9s %8s\n", "page", "size", "box Mpx", "floor",
            "none", "/floor", "perpixel", "pp/call", "kaviro", "/floor", "perpixel", "pp/call");
    for (const auto &page : suite.pages) {
        const Sample *floor = Find(CaseName(CaseKind::Floor, page->name, false));
        const Sample *none = Find(CaseName(CaseKind::Call, page->name, false));
        const Sample *kaviro = Find(CaseName(CaseKind::Call, page->name, true));
        const Sample *ppNone = Find(CaseName(CaseKind::PerPixel, page->name, false));
        const Sample *ppKaviro = Find(CaseName(CaseKind::PerPixel, page->name, true));
        snprintf(line, sizeof line, "%dx%d", page->image.width, page->image.height);
        fprintf(out, "%-17s %11s %8.2f %9s | %9s %8s %9s %8s | %9s %8s %9s %8s\n", page->name.c_str(), line,
                static_cast<double>(page->boxArea) / 1e6, Ms(floor).c_str(), Ms(none).c_str(),
                Ratio(none, floor).c_str(), Ms(ppNone).c_str(), Ratio(ppNone, none).c_str(), Ms(kaviro).c_str(),
                Ratio(kaviro, floor).c_str(), Ms(ppKaviro).c_str(), Ratio(ppKaviro, kaviro).c_str());
        // Comes after the row is printed, so each page appears in the table while the limits below
        // apply to the "a4-" pages. The limits multiply the floor instead of dividing by it, so a
        // floor time of 0 causes no division: with a floor of 2 ms the call may take up to 8 ms.
        if (!IsA4At300(page->name)) continue;
        if (none != nullptr && floor != nullptr)
            verdict(none->seconds <= 4 * floor->seconds,
                    page->name + ": whole call, no recognizer / floor = " + Ratio(none, floor) + " (at most 4)");
        if (kaviro != nullptr && floor != nullptr)
            verdict(kaviro->seconds <= 10 * floor->seconds,
                    page->name + ": whole call, recognizer / floor = " + Ratio(kaviro, floor) + " (at most 10)");
        if (ppNone != nullptr && none != nullptr)
            verdict(ppNone->seconds >= 100 * none->seconds, page->name + ": per-pixel call / whole call, no recognizer = " +
                                                                Ratio(ppNone, none) + " (at least 100)");
    }

#if !defined(_WIN32)
    fprintf(out, "\n== the native entry, exact mode: EngBlockFind (open, find, close) and an open engine"
                 " (best runs, ms)\n");
    fprintf(out, "%-17s %9s | %9s %9s %8s %8s | %9s %9s %8s %8s\n", "page", "floor", "find", "engine", "find/eng",
            "/floor", "find+k", "engine+k", "find/eng", "/floor");
    for (const auto &page : suite.pages) {
        const Sample *floor = Find(CaseName(CaseKind::Floor, page->name, false));
        // Index 0 is without the recognizer and 1 with it, in step with k == 1 in the names below.
        const Sample *find[2], *engine[2];
        for (int k = 0; k < 2; ++k) {
            find[k] = Find(CaseName(CaseKind::OneCall, page->name, k == 1));
            engine[k] = Find(CaseName(CaseKind::Engine, page->name, k == 1));
        }
        fprintf(out, "%-17s %9s | %9s %9s %8s %8s | %9s %9s %8s %8s\n", page->name.c_str(), Ms(floor).c_str(),
                Ms(find[0]).c_str(), Ms(engine[0]).c_str(), Ratio(find[0], engine[0]).c_str(),
                Ratio(engine[0], floor).c_str(), Ms(find[1]).c_str(), Ms(engine[1]).c_str(),
                Ratio(find[1], engine[1]).c_str(), Ratio(engine[1], floor).c_str());
        // The limits are set on the open engine; the EngBlockFind times are shown for comparison
        // and not judged.
        if (!IsA4At300(page->name) || floor == nullptr) continue;
        if (engine[0] != nullptr)
            verdict(engine[0]->seconds <= 6 * floor->seconds,
                    page->name + ": open engine, no recognizer / floor = " + Ratio(engine[0], floor) + " (at most 6)");
        if (engine[1] != nullptr)
            verdict(engine[1]->seconds <= 15 * floor->seconds,
                    page->name + ": open engine, recognizer / floor = " + Ratio(engine[1], floor) + " (at most 15)");
    }
#endif

    fprintf(out, "\n== the refined mode against the exact call (best runs, ms)\n");
    fprintf(out, "%-17s %9s %9s %8s | %9s %9s %8s\n", "page", "none", "refined", "ratio", "kaviro", "refined",
            "ratio");
    for (const auto &page : suite.pages) {
        const Sample *none = Find(CaseName(CaseKind::Call, page->name, false));
        const Sample *kaviro = Find(CaseName(CaseKind::Call, page->name, true));
        const Sample *refinedNone = Find(CaseName(CaseKind::Refined, page->name, false));
        const Sample *refinedKaviro = Find(CaseName(CaseKind::Refined, page->name, true));
        fprintf(out, "%-17s %9s %9s %8s | %9s %9s %8s\n", page->name.c_str(), Ms(none).c_str(), Ms(refinedNone).c_str(),
                Ratio(refinedNone, none).c_str(), Ms(kaviro).c_str(), Ms(refinedKaviro).c_str(),
                Ratio(refinedKaviro, kaviro).c_str());
        // The limit is relative to the Call case of the same page and recognizer setting: an exact
        // call of 10 ms allows a refined one of 15 ms.
        if (!IsA4At300(page->name)) continue;
        if (none != nullptr && refinedNone != nullptr)
            verdict(refinedNone->seconds <= 1.5 * none->seconds,
                    page->name + ": refined call / exact call, no recognizer = " + Ratio(refinedNone, none) +
                        " (at most 1.5)");
        if (kaviro != nullptr && refinedKaviro != nullptr)
            verdict(refinedKaviro->seconds <= 1.5 * kaviro->seconds,
                    page->name + ": refined call / exact call, recognizer = " + Ratio(refinedKaviro, kaviro) +
                        " (at most 1.5)");
    }

    fprintf(out, "\n== stages of a call (ms; grouping = grouping + regrouping + acceptance + selection)\n");
    fprintf(out, "%-17s %-7s %11s %15s %11s %11s %11s %7s\n", "page", "recog.", "extraction", "classification",
            "recognizer", "grouping", "whole", "blocks");
    // The "whole" column is the time of the staged run itself, not of the Call case, so that it
    // matches the sum of the parts beside it.
    for (const auto &page : suite.pages)
        for (bool recognizer : {false, true}) {
            const Sample *s = Find(CaseName(CaseKind::Stages, page->name, recognizer));
            if (s == nullptr) continue;
            fprintf(out, "%-17s %-7s %11.3f %15.3f %11.3f %11.3f %11.3f %7d\n", page->name.c_str(),
                    recognizer ? "kaviro" : "none", s->parts[kExtraction] * 1e3, s->parts[kClassification] * 1e3,
                    s->parts[kRecognizer] * 1e3, s->parts[kGrouping] * 1e3, s->seconds * 1e3, s->blocks);
        }

    fprintf(out, "\n== peak global memory of a call (MiB; the host's page not counted)\n");
    fprintf(out, "%-17s %12s %14s %14s %10s %10s\n", "page", "page bitmap", "store (2x)", "limit (+1MiB)", "none",
            "kaviro");
    for (const auto &page : suite.pages) {
        const Sample *none = Find(CaseName(CaseKind::Stages, page->name, false));
        const Sample *kaviro = Find(CaseName(CaseKind::Stages, page->name, true));
        const int64_t bitmap = page->BitmapBytes();
        // A bitmap of 1,000,000 bytes gives a limit of 2,000,000 + 1,048,576 = 3,048,576 bytes.
        // Unlike the time targets, this one applies to all of suite.pages.
        const int64_t limit = 2 * bitmap + 1024 * 1024;
        const int64_t peakNone = none != nullptr ? none->peakBytes : -1;
        const int64_t peakKaviro = kaviro != nullptr ? kaviro->peakBytes : -1;
        fprintf(out, "%-17s %12s %14s %14s %10s %10s\n", page->name.c_str(), Mib(bitmap).c_str(),
                Mib(2 * bitmap).c_str(), Mib(limit).c_str(), Mib(peakNone).c_str(), Mib(peakKaviro).c_str());
        // The larger of the two peaks is judged, so one measured case is enough. If neither was
        // measured, both are -1 and no target is recorded.
        const int64_t peak = std::max(peakNone, peakKaviro);
        if (peak >= 0)
            verdict(peak <= limit, page->name + ": peak memory " + Mib(peak) + " MiB (at most " + Mib(limit) +
                                       " = 2 x page bitmap + 1 MiB)");
    }

    fprintf(out, "\n== growth (%s, no recognizer): cost per pixel of line-box area\n", kGrowthBase);
    fprintf(out, "%-17s %11s %10s %10s %9s %10s %14s %7s\n", "layout", "size", "box Mpx", "call ms", "ns/px", "vs 1x",
            "extraction ms", "cells");
    for (const char *series : {"area", "lines"}) {
        // Starts at 0 for each series and is set by its 1x row, so "1x" must stay first in the
        // list. If that row has no sample, the others print 0.00 and are not judged.
        double base = 0;
        for (const char *scale : {"1x", "2x", "4x"}) {
            const std::string name = std::string(series) + "-" + scale;
            const BenchPage *page = nullptr;
            for (const auto &p : suite.growth)
                if (p->name == name) page = p.get();
            const Sample *s = page != nullptr ? Find(CaseName(CaseKind::Call, name, false)) : nullptr;
            // s is null whenever page is, so the first test also guards the use of page->boxArea.
            // The second avoids dividing by an area of 0.
            if (s == nullptr || page->boxArea == 0) continue;
            // Seconds to nanoseconds over the box area: 2 ms for 4,000,000 pixels is 0.5 ns per
            // pixel.
            const double perPixel = s->seconds * 1e9 / static_cast<double>(page->boxArea);
            if (strcmp(scale, "1x") == 0) base = perPixel;
            snprintf(line, sizeof line, "%dx%d", page->image.width, page->image.height);
            const Sample *staged = Find(CaseName(CaseKind::Stages, name, false));
            fprintf(out, "%-17s %11s %10.2f %10.3f %9.3f %10.2f %14.3f %7d\n", name.c_str(), line,
                    static_cast<double>(page->boxArea) / 1e6, s->seconds * 1e3, perPixel,
                    base > 0 ? perPixel / base : 0.0, staged ? staged->parts[kExtraction] * 1e3 : 0.0,
                    staged ? staged->cells : 0);
            if (base > 0 && strcmp(scale, "1x") != 0) {
                snprintf(line, sizeof line, "growth %s: cost per pixel %.2f x that of 1x (linear: 0.80 to 1.20)",
                         name.c_str(), perPixel / base);
                // With 0.50 ns per pixel at 1x, the 2x and 4x pages must cost between 0.40 and
                // 0.60. A cost that falls too far fails just like one that rises.
                verdict(perPixel >= 0.8 * base && perPixel <= 1.2 * base, line);
            }
        }
    }

    if (!suite.pathological.empty()) {
        fprintf(out, "\n== pathological layouts on a blank A4 page, no recognizer (one run each)\n");
        fprintf(out, "%-17s %9s %9s %10s %10s %11s %11s %9s\n", "layout", "lines", "box Gpx", "floor s", "call s",
                "floor ns/px", "call ns/px", "/floor");
        // These rows are informative and add no targets. A missing sample prints as 0 in the time
        // columns and as n/a in the ratio.
        for (const auto &page : suite.pathological) {
            const Sample *floor = Find(CaseName(CaseKind::Floor, page->name, false));
            const Sample *call = Find(CaseName(CaseKind::Call, page->name, false));
            const double area = static_cast<double>(page->boxArea);
            fprintf(out, "%-17s %9llu %9.2f %10.3f %10.3f %11.4f %11.4f %9s\n", page->name.c_str(),
                    static_cast<unsigned long long>(page->linked.lineCount()), area / 1e9, floor ? floor->seconds : 0.0, call ? call->seconds : 0.0,
                    floor ? floor->seconds * 1e9 / area : 0.0, call ? call->seconds * 1e9 / area : 0.0,
                    Ratio(call, floor).c_str());
        }
    }

    fprintf(out, "\n== targets\n");
    for (const std::string &v : verdicts) fprintf(out, "%s\n", v.c_str());
    fprintf(out, "%d of %d targets failed\n", failures, static_cast<int>(verdicts.size()));
    return failures;
}

}  // namespace bench
}  // namespace engblock
