/*
 * page_run.cpp - one page from its file to its outputs.
 *
 *     PageMemory       the decoded pages in flight, bounded together
 *     ReadTaskPage     the page source's reader; pages over kMaxPageSide refused
 *     StraightensGivenLayout  whether a given layout is straightened with its page
 *     ChooseLayout     the user's JSON or hOCR (with a skewed page straightened
 *                      with it), or the built-in finder on the straightened
 *                      page (page_source.h)
 *     MedianLineHeight, ToEngineSize   a page with no layout whose text is far
 *                      larger than the engine's scaled down to it
 *     ThinningOf       how much a grey page's heavy strokes are thinned
 *     MapLayout        the layout used, in the page's own coordinates
 *     ReadTexts        --read: the text of every rectangle
 *     TsvRows          --tsv: the layout's rows and the rectangles'
 *     RunEngine        layout and engine over one page
 *     ChecksHalfTurn, HalfTurnedLayout, RunTurned, TurnBackIfUpsideDown,
 *     TryQuarterTurns, FindTurn   a page found upside down or on its side
 *                      (its marks, its Latin letters, its strokes) and run
 *                      turned
 *     RunPage          the steps in order, outputs in memory
 *     FailedPageRecord the JSON record of a page that failed
 *
 * Coordinates: the engine sees the page turned upright (when it lay upside
 * down or on its side), then straightened, then (no layout given, large
 * text) scaled down; every rectangle, the printed layout and the overlay are
 * mapped back to the page as read (the bounding box of each turned box). The
 * trace keeps the engine's own coordinates and gives the quarter turns, the
 * angle and the scale.
 */
#include "pipeline/page_run.h"

#include <stdint.h>

#include <algorithm>
#include <new>
#if !defined(_WIN32)
#include <condition_variable>
#include <mutex>
#endif

#include "engine/entry.h"
#include "pipeline/tsv.h"

namespace engblock {
namespace pipeline {

namespace {

/*
 * PageMemory: the decoded size of the pages being worked on, together.
 * Notes
 *   1. A page is admitted when nothing is held or when it fits beside what
 *      is, within kPagesInFlightBytes; otherwise its worker waits for pages
 *      to finish. One page over the bound alone is still worked on, alone.
 *   2. A worker waits only before it holds anything, so no two wait on
 *      each other; the batch's window (tool_system.h) keeps small pages
 *      from passing a waiting large one without end.
 */
#if defined(_WIN32)
// The Windows build works on one page after another (tools/engblock/
// tool_system_win.cpp) and its runtime has no std::mutex: nothing to bound.
class PageMemory {
public:
    void Take(int64_t) {}
    void Give(int64_t) {}
};
#else
class PageMemory {
public:
    void Take(int64_t bytes) {
        std::unique_lock<std::mutex> lock(mutex_);
        freed_.wait(lock, [&] { return held_ == 0 || held_ + bytes <= kPagesInFlightBytes; });
        held_ += bytes;
    }
    void Give(int64_t bytes) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            held_ -= bytes;
        }
        freed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable freed_;
    int64_t held_ = 0;
};
#endif

PageMemory &Memory() {
    static PageMemory memory;
    return memory;
}

// A page's share of PageMemory, held until the page's run ends.
class Reservation {
public:
    Reservation() = default;
    Reservation(const Reservation &) = delete;
    Reservation &operator=(const Reservation &) = delete;
    ~Reservation() {
        if (bytes_ > 0) Memory().Give(bytes_);
    }
    void Take(int64_t bytes) {
        if (bytes <= 0 || bytes_ > 0) return;
        Memory().Take(bytes);
        bytes_ = bytes;
    }

private:
    int64_t bytes_ = 0;
};

bool ReadTaskPage(const PageTask &task, const Settings &settings, PageImage *page, PageRead *read,
                  Reservation *reservation, std::string *error) {
    PageReading how;
    how.threshold = settings.threshold;
    how.dpi = settings.dpi;
    how.keepPicture = settings.crops || settings.read;
    if (!ReadPage(task.file, task.bytes.get(), task.page, how, page, read, error,
                  [reservation](int64_t bytes) { reservation->Take(bytes); }))
        return false;
    if (page->width > kMaxPageSide || page->height > kMaxPageSide) {
        *error = task.file + ": " + kPageTooLarge;
        return false;
    }
    return true;
}

/*
 * StraightensGivenLayout: whether a page with a given layout is measured and
 * straightened with it.
 * Notes
 *   1. Only a page the image library decoded, never in the exact mode: a
 *      binary PBM with its layout, and every page of the exact mode with
 *      its layout, go to the engine as they are, as every build reads them.
 */
bool StraightensGivenLayout(const Settings &settings, bool decoded) {
    return settings.deskew && decoded && settings.engine.refinements != 0;
}

// The median height (rows) of the layout's lines; 0 when it has none.
int32_t MedianLineHeight(const PageLayout &layout) {
    std::vector<int32_t> heights;
    for (const LayoutBlock &block : layout.blocks)
        for (const LayoutLine &line : block.lines) heights.push_back(line.bottom - line.top + 1);
    if (heights.empty()) return 0;
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights[heights.size() / 2];
}

/*
 * ToEngineSize: a page with no layout given whose text lines are far taller
 * than the engine reads best, scaled down to that size (*work, *mapping)
 * and its layout found again there.
 * Notes
 *   1. The text's size is the median height of the lines the finder found
 *      (each line's inked rows and its margin: about one ideograph), so the
 *      rule follows the print on the page, not the file's resolution tag.
 *   2. The engine's labelling and grouping keep pixel sizes (the gaps that
 *      cut words, the smallest pieces) that suit the lines of body text of 9
 *      to 14 points at 300 dpi: ideographs of 30 to 60 rows, lines of about
 *      34 to 68. A page whose median line is taller than the tallest of
 *      those (kMaxEngineLine) is scaled so that it becomes one in their
 *      middle (kEngineLine); smaller text is left as it is. Chosen on
 *      generated grey JPEG scans at 200 to 600 dpi (docs/quality.md,
 *      "Scans"): a 600 dpi page kept about half the F1 of its 300 dpi page
 *      in the exact mode.
 *   3. Only a page that came without a layout: with a layout, the page and
 *      the layout go to the engine as given (the exact mode's contract). The
 *      exact mode scales too, as the page's preparation without a layout is
 *      the tool's own, not the engine's.
 *   4. The layout is found again on the scaled page rather than scaled, so
 *      its lines are tight to the scaled ink and the margin is the finder's
 *      own row.
 */
constexpr int32_t kMaxEngineLine = 68;
constexpr int32_t kEngineLine = 48;

bool ToEngineSize(const PageTask &task, const Settings &settings, PageImage *work, PageLayout *layout,
                  PageMapping *mapping, std::string *error) {
    const int32_t line = MedianLineHeight(*layout);
    if (line <= kMaxEngineLine) return true;
    const double scale = static_cast<double>(kEngineLine) / line;
    PageImage small;
    PageMapping scaled = *mapping;
    if (!ScaleEnginePage(*work, scale, &small, &scaled)) {
        *error = task.label + ": out of memory while scaling the page";
        return false;
    }
    PageImage found;
    PageLayout again;
    PageMapping unused;
    std::string warning;  // given already by the finder on the full page
    if (!FindPageLayout(task.label, settings.finder, false, small, &found, &again, &unused, &warning, error))
        return false;
    *work = std::move(found);
    *layout = std::move(again);
    *mapping = scaled;
    return true;
}

// The layout of the page in the engine's coordinates; *work is the page the
// engine sees (the page itself, or straightened, or scaled).
bool ChooseLayout(const PageTask &task, const Settings &settings, const PageImage &page, bool decoded,
                  PageImage *work, PageLayout *layout, PageMapping *mapping, std::string *warning,
                  std::string *error) {
    GivenLayout own;
    if (!task.layout.empty() && !ReadGivenLayout(task.layout, &own, error)) return false;
    if (settings.haveLayout || !task.layout.empty()) {
        // The page's own layout file (a template's), or the one of every page.
        const GivenLayout &given = task.layout.empty() ? settings.given : own;
        const std::string where = task.label + ": " + (task.layout.empty() ? std::string() : task.layout + ": ");
        std::string why;
        bool taken;
        if (StraightensGivenLayout(settings, decoded)) {
            taken = StraightenWithLayout(task.label, task.file, given, task.page, page, work, layout, mapping,
                                         warning, &why);
        } else {
            taken = TakeGivenLayout(given, task.file, task.page, page, layout, &why);
            *work = page;
        }
        if (!taken) *error = where + why;
        return taken;
    }
    return FindPageLayout(task.label, settings.finder, settings.deskew, page, work, layout, mapping, warning,
                          error) &&
           ToEngineSize(task, settings, work, layout, mapping, error);
}

// a + b held to the 32-bit range: layout values come from the user, up to
// the limits of their type.
int32_t AddClamped(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, sum)));
}

Box LineBox(const LayoutBlock &block, const LayoutLine &line) {
    Box box;
    box.left = block.left;
    box.right = block.right;
    box.top = line.top;
    box.bottom = AddClamped(line.bottom, 1);
    return box;
}

/*
 * MapLayout: the layout in the page's own coordinates.
 * Notes
 *   1. A block spans the mapped box of its lines (or of its own span when
 *      it has none); each line is the rows of its mapped box.
 */
PageLayout MapLayout(const PageLayout &layout, const PageMapping &t) {
    if (!t.rotated && t.quarterTurns == 0 && t.scale >= 1) return layout;
    PageLayout mapped;
    for (const LayoutBlock &block : layout.blocks) {
        LayoutBlock b;
        b.skip = block.skip;
        int32_t top = INT32_MAX, bottom = INT32_MIN;
        for (const LayoutLine &line : block.lines) {
            top = std::min(top, line.top);
            bottom = std::max(bottom, AddClamped(line.bottom, 1));
        }
        Box span;
        span.left = block.left;
        span.right = block.right;
        span.top = block.lines.empty() ? 0 : top;
        span.bottom = block.lines.empty() ? 1 : bottom;
        const Box whole = t.ToInput(span);
        b.left = whole.left;
        b.right = whole.right;
        for (const LayoutLine &line : block.lines) {
            const Box box = t.ToInput(LineBox(block, line));
            if (box.bottom <= box.top) continue;
            LayoutLine l;
            l.top = box.top;
            l.bottom = AddClamped(box.bottom, -1);
            b.lines.push_back(l);
        }
        mapped.blocks.push_back(std::move(b));
    }
    return mapped;
}


// The text of every rectangle, read on the page's picture as read.
bool ReadTexts(const PageTask &task, const PageRead &read, const std::vector<Box> &blocks, std::vector<BlockText> *texts,
               std::string *error) {
    std::vector<TextRead> reads;
    std::string why;
    if (!read.picture || !ReadRectanglesText(*read.picture, blocks, read.dpi, &reads, &why)) {
        *error = task.label + ": " + (why.empty() ? std::string("the page's picture was not kept") : why);
        return false;
    }
    for (const TextRead &r : reads) texts->push_back(BlockText{r.text, r.conf});
    return true;
}

// The page's TSV rows: its layout (as shown) and its rectangles.
std::string TsvRows(const PageTask &task, const PageImage &page, const PageLayout &layout, const std::vector<Box> &blocks,
                    const std::vector<BlockText> *texts) {
    TsvPage tsv;
    tsv.pageNum = task.sequence + 1;
    tsv.width = page.width;
    tsv.height = page.height;
    tsv.layout = layout;
    for (size_t i = 0; i < blocks.size(); ++i) {
        TsvWord word;
        word.box = blocks[i];
        if (texts != nullptr && i < texts->size()) {
            word.read = true;
            word.text = (*texts)[i].text;
            word.conf = (*texts)[i].conf;
        }
        tsv.words.push_back(word);
    }
    return FormatTsv(tsv);
}

// One pass of the engine over a page: the page it saw, its layout, where it
// lies on the page as read, the trace and the rectangles (engine coordinates).
struct EngineRun {
    PageImage work;
    PageLayout layout;
    PageMapping mapping;
    TraceRecorder recorder;
    std::vector<FoundBlock> found;
};

bool RunEngine(const PageTask &task, const Settings &settings, const PageImage &page, bool decoded, EngineRun *run,
               std::string *warning, std::string *error) {
    if (!ChooseLayout(task, settings, page, decoded, &run->work, &run->layout, &run->mapping, warning, error))
        return false;
    const bool record = settings.trace || settings.showCells;
    if (run->mapping.rotated) run->recorder.SetAngle(run->mapping.degrees);
    if (run->mapping.scale < 1) run->recorder.SetScale(run->mapping.scale);
    std::string why;
    if (!CallEngine(run->work, run->layout, settings.engine, record ? &run->recorder : nullptr, &run->found, &why)) {
        *error = task.label + ": " + why;
        return false;
    }
    return true;
}

/*
 * ChecksHalfTurn: whether the page is checked for lying upside down (and,
 * with no layout given, on its side).
 * Notes
 *   1. As StraightensGivenLayout: with a layout given, only a page the
 *      image library decoded and never in the exact mode.
 */
bool ChecksHalfTurn(const PageTask &task, const Settings &settings, bool decoded) {
    const bool given = settings.haveLayout || !task.layout.empty();
    return settings.rotate && (!given || (decoded && settings.engine.refinements != 0));
}

// The layout of a width x height page as the layout of its half turn:
// columns and rows mirrored, blocks and their lines in reverse order (so
// still top to bottom).
PageLayout HalfTurnedLayout(const PageLayout &layout, int32_t width, int32_t height) {
    PageLayout out;
    for (auto b = layout.blocks.rbegin(); b != layout.blocks.rend(); ++b) {
        LayoutBlock block;
        block.skip = b->skip;
        block.left = width - b->right;
        block.right = width - b->left;
        for (auto l = b->lines.rbegin(); l != b->lines.rend(); ++l) {
            LayoutLine line;
            line.top = height - 1 - l->bottom;
            line.bottom = height - 1 - l->top;
            block.lines.push_back(line);
        }
        out.blocks.push_back(std::move(block));
    }
    return out;
}

std::vector<Box> ToBoxes(const std::vector<FoundBlock> &found) {
    std::vector<Box> boxes;
    for (const FoundBlock &f : found) boxes.push_back(Box{f.left, f.top, f.right, f.bottom});
    return boxes;
}

// The votes of a pass: the marks of the lines it used, the letters of the
// words it found.
TurnTally PassVotes(const EngineRun &run) { return CountTurnTally(run.work, run.layout, ToBoxes(run.found)); }

/*
 * RunTurned: a pass over the page turned clockwise by quarters quarter
 * turns, *run mapped back to the page as read.
 * Notes
 *   1. A given layout (its own file, or every page's) is turned with a half
 *      turn; quarter turns are only tried with no layout given
 *      (FindTurn), as a layout's lines run across.
 *   2. The turn comes before the straightening in that pass, as the mapping
 *      undoes them.
 */
bool RunTurned(const PageTask &task, const Settings &settings, const PageImage &page, bool decoded, int32_t quarters,
               EngineRun *run, std::string *error) {
    PageImage turnedPage;
    if (!TurnPageQuarters(page, quarters, &turnedPage)) {
        *error = task.label + ": out of memory while turning the page";
        return false;
    }
    Settings again = settings;
    PageTask turnedTask = task;
    if (settings.haveLayout || !task.layout.empty()) {
        GivenLayout own;
        if (!task.layout.empty() && !ReadGivenLayout(task.layout, &own, error)) return false;
        PageLayout asRead;
        std::string why;
        if (!TakeGivenLayout(task.layout.empty() ? settings.given : own, task.file, task.page, page, &asRead, &why)) {
            *error = task.label + ": " + why;
            return false;
        }
        again.haveLayout = true;
        again.given = GivenLayout();
        again.given.json = HalfTurnedLayout(asRead, page.width, page.height);
        turnedTask.layout.clear();
    }
    std::string warning;
    if (!RunEngine(turnedTask, again, turnedPage, decoded, run, &warning, error)) return false;
    run->mapping.quarterTurns = quarters;
    run->mapping.readWidth = page.width;
    run->mapping.readHeight = page.height;
    if (!run->mapping.rotated) {
        run->mapping.inputWidth = run->mapping.width = turnedPage.width;
        run->mapping.inputHeight = run->mapping.height = turnedPage.height;
    }
    run->recorder.SetTurn(90 * quarters);
    return true;
}

/*
 * TurnBackIfUpsideDown: the page judged by the marks and the Latin words of
 * the engine's pass over it as it lies; an upside-down page is turned by
 * 180° (with its given layout) and run again. *settled: the pass as it lies
 * settled upright, or the half turn was kept.
 * Notes
 *   1. The judging reuses the pass the page needs anyway, so an upright
 *      page costs only the counting of its marks and its words' letters; a
 *      turned page costs a second pass.
 *   2. A page whose votes lean towards upside down is turned and run
 *      again; the votes of both passes together must settle it (JudgeTally)
 *      and the half turn must lean upright in its own pass, else the page
 *      is kept as it lies with one warning (unless it has one already).
 *   3. A page whose lines run down (PageLinesRunDown, with its warning) is
 *      not tried: the lines found on it are not its lines, and a page turned
 *      by a quarter turn gave a few marks at the head of them that a half
 *      turn then set at the foot.
 *   4. False with result->error set when the second pass fails.
 */
bool TurnBackIfUpsideDown(const PageTask &task, const Settings &settings, const PageImage &page, bool decoded,
                          EngineRun *run, PageResult *result, bool *settled) {
    const TurnTally asLies = PassVotes(*run);
    *settled = JudgeTally(asLies) == HalfTurn::Upright;
    if (LeanOfTally(asLies) != HalfTurn::Turned || PageLinesRunDown(page)) return true;
    EngineRun second;
    if (!RunTurned(task, settings, page, decoded, 2, &second, &result->error)) return false;
    // Both passes vote: the page as it lies for upside down, its half turn
    // for upright. The half turn must lean upright itself: the engine's
    // false finds among Hangul lean one way whichever way the page lies.
    const TurnTally halfTurn = PassVotes(second);
    const TurnTally both = Together(asLies, halfTurn);
    if (LeanOfTally(halfTurn) != HalfTurn::Upright || JudgeTally(both) != HalfTurn::Turned) {
        if (result->warning.empty())
            result->warning = task.label + ": the page may be upside down (" + std::to_string(both.Turned()) +
                              " marks and letter pairs of it and its half turn say so, " +
                              std::to_string(both.Upright()) + " say upright); it is read as it lies";
        return true;
    }
    *run = std::move(second);
    *settled = true;
    return true;
}

/*
 * TryQuarterTurns: the page (no layout given) run turned by 90° and, when
 * that pass leans either way without settling it, by 270°; *taken says
 * whether one was kept (then in *run).
 * Notes
 *   1. Which pass is kept is ChooseQuarterTally's (pages/orientation.h,
 *      ChooseQuarterTurn): the 90° pass when it settles upright; else the
 *      one that leans upright when the other leans upside down and both
 *      together settle it; neither when a pass's marks lie as those of
 *      vertical text do.
 *   2. False with result->error set when a pass fails.
 */
bool TryQuarterTurns(const PageTask &task, const Settings &settings, const PageImage &page, bool decoded,
                     EngineRun *run, PageResult *result, bool *taken) {
    *taken = false;
    EngineRun once;
    if (!RunTurned(task, settings, page, decoded, 1, &once, &result->error)) return false;
    const TurnTally quarter = PassVotes(once);
    QuarterChoice choice = ChooseQuarterTally(quarter, nullptr);
    EngineRun thrice;
    if (choice == QuarterChoice::TryThreeQuarters) {
        if (!RunTurned(task, settings, page, decoded, 3, &thrice, &result->error)) return false;
        const TurnTally threeQuarters = PassVotes(thrice);
        choice = ChooseQuarterTally(quarter, &threeQuarters);
    }
    if (choice != QuarterChoice::Quarter && choice != QuarterChoice::ThreeQuarters) return true;
    *run = std::move(choice == QuarterChoice::Quarter ? once : thrice);
    *taken = true;
    return true;
}

/*
 * FindTurn: *run is the engine's pass over the page as it lies, or over the
 * page turned upright.
 * Notes
 *   1. With no layout given, a page whose lines run down and whose glyphs
 *      lie on their side (PageLiesSideways) is tried turned by a quarter
 *      turn first, sparing the pass as it lies when that settles it.
 *   2. Otherwise the pass as it lies is judged for a half turn
 *      (TurnBackIfUpsideDown); when that does not settle it and the glyphs
 *      may lie on their side (PageMayLieSideways), quarter turns are tried.
 *      A page of vertical text has its lines running down, but its glyphs
 *      stand upright and its marks lie aside: it is read as it lies.
 *   3. A quarter turn kept drops the warnings of the pass as it lies; a page
 *      tried and kept as it lies gets one warning (unless it has one).
 */
bool FindTurn(const PageTask &task, const Settings &settings, const PageImage &page, bool decoded, EngineRun *run,
              PageResult *result) {
    const bool checks = ChecksHalfTurn(task, settings, decoded);
    const bool quarters = checks && !settings.haveLayout && task.layout.empty();
    bool taken = false;
    const bool sideways = quarters && PageLiesSideways(page);
    if (sideways && !TryQuarterTurns(task, settings, page, decoded, run, result, &taken)) return false;
    if (taken) return true;
    if (!RunEngine(task, settings, page, decoded, run, &result->warning, &result->error)) return false;
    if (!checks) return true;
    bool settled = false;
    if (!TurnBackIfUpsideDown(task, settings, page, decoded, run, result, &settled)) return false;
    const bool tries = !settled && quarters && !sideways && PageMayLieSideways(page);
    if (tries && !TryQuarterTurns(task, settings, page, decoded, run, result, &taken)) return false;
    if (taken) {
        result->warning.clear();
    } else if ((sideways || tries) && result->warning.empty()) {
        result->warning = task.label +
                          ": the page may be turned by 90 or 270 degrees (its glyphs' strokes run down more than "
                          "across, and its marks and letters do not settle it); it is read as it lies";
    }
    return true;
}

/*
 * ThinningOf: the pixels taken off each side of the strokes of a grey or
 * colour page with no layout given whose print is heavier than the engine
 * reads well; 0 for any other page.
 * Notes
 *   1. Body text printed at its usual weight has strokes of at most about a
 *      twelfth of its line's height (kLinePerStroke; the line as the layout
 *      finder measures it, the ideograph and a little); the engine's tests
 *      of a glyph's shape (its bands, its stroke density) were made for such
 *      print. Heavier strokes (ink spread in the printing, a bold face, a
 *      scan's blur cut wide) are thinned by half their excess on each side,
 *      whole pixels rounded down, at most kMostThinning.
 *   2. Grey and colour pages only: their ink is the binariser's, whose
 *      weight follows the scan; a 1-bit page is taken as it is. Never with
 *      a layout given (the exact mode's contract takes the page as read).
 *   3. Chosen on generated grey JPEG scans (docs/quality.md, "Scans"): a
 *      twelfth and a fourteenth thinned no page of light print there and
 *      brought the heavy ones up; a seventeenth thinned light print too. The
 *      twelfth keeps the wider margin from light print.
 *   4. The thinning comes first, on the page as read; the trace opens with
 *      "thin" (the pixels).
 */
constexpr int32_t kMostThinning = 2;
constexpr int32_t kLinePerStroke = 12;

int32_t ThinningOf(const PageTask &task, const Settings &settings, const PageRead &read, const PageImage &page) {
    if (!read.grey || settings.haveLayout || !task.layout.empty()) return 0;
    int32_t stroke = 0, line = 0;
    MeasureStrokes(page, &stroke, &line);
    if (line <= 0 || stroke <= 0) return 0;
    const double excess = stroke - static_cast<double>(line) / kLinePerStroke;
    return std::min(kMostThinning, std::max(0, static_cast<int32_t>(excess / 2)));
}

PageResult RunPageSteps(const PageTask &task, const Settings &settings, const PageImage &asRead,
                        const PageRead &read) {
    PageResult result;
    const bool decoded = read.decoded;
    PageImage thinned;
    const int32_t thinning = ThinningOf(task, settings, read, asRead);
    if (thinning > 0 && !ThinStrokes(asRead, thinning, &thinned)) {
        result.error = task.label + ": out of memory while thinning the page";
        return result;
    }
    const PageImage &page = thinning > 0 ? thinned : asRead;
    EngineRun run;
    if (!FindTurn(task, settings, page, decoded, &run, &result)) return result;
    if (thinning > 0) run.recorder.SetThinning(thinning);
    const PageLayout &layout = run.layout;
    const PageMapping &mapping = run.mapping;
    const TraceRecorder &recorder = run.recorder;
    const std::vector<FoundBlock> &found = run.found;
    std::string why;
    std::vector<Box> blocks;
    for (const FoundBlock &f : found) {
        Box b;
        b.left = f.left;
        b.top = f.top;
        b.right = f.right;
        b.bottom = f.bottom;
        blocks.push_back(mapping.ToInput(b));
    }
    PageOutline outline;
    outline.file = task.file;
    outline.label = task.label;
    outline.page = task.page;
    outline.sequence = task.sequence;
    outline.width = page.width;
    outline.height = page.height;
    outline.angle = mapping.rotated ? mapping.degrees : 0.0;
    outline.dpi = read.dpi;
    std::vector<BlockText> texts;
    if (settings.read && !ReadTexts(task, read, blocks, &texts, &result.error)) return result;
    const bool needLayout = settings.printLayout || settings.overlay || settings.format == OutputFormat::Tsv;
    const PageLayout shown = needLayout ? MapLayout(layout, mapping) : PageLayout();
    if (settings.format == OutputFormat::Tsv)
        result.out = TsvRows(task, page, shown, blocks, settings.read ? &texts : nullptr);
    else
        result.out = FormatBlocks(settings.format, settings.batch, outline, blocks, settings.read ? &texts : nullptr);
    if (settings.crops && (!read.picture || !CropRectangles(*read.picture, blocks, &result.crops, &why))) {
        result.error = task.label + ": " + why;
        return result;
    }
    if (settings.trace) result.trace = recorder.ToJson();
    if (settings.printLayout) result.layout = LayoutToJson(shown);
    if (settings.overlay) {
        std::vector<Box> lines;
        for (const LayoutBlock &block : shown.blocks)
            for (const LayoutLine &line : block.lines) lines.push_back(LineBox(block, line));
        std::vector<OverlayCell> cells;
        for (const TraceRecorder::FinalCell &c : recorder.FinalCells()) {
            OverlayCell cell;
            cell.box = mapping.ToInput(Box{c.left, c.top, c.left + c.width, c.top + c.height});
            cell.kind = c.kind;
            cells.push_back(cell);
        }
        if (!DrawOverlay(page, lines, blocks, cells, settings.showCells, settings.overlayFormat, &result.overlay, &why)) {
            result.error = task.label + ": " + why;
            return result;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace

std::string FailedPageRecord(OutputFormat format, const PageTask &task, const std::string &error) {
    if (format != OutputFormat::Json) return std::string();
    // The reason alone: the record names the file and the page.
    std::string reason = error;
    for (const std::string &prefix : {task.label + ": ", task.file + ": "})
        if (reason.compare(0, prefix.size(), prefix) == 0) {
            reason.erase(0, prefix.size());
            break;
        }
    return FailedJson(task.file, task.page, reason);
}

PageResult RunPage(const PageTask &task, const Settings &settings) {
    try {
        PageResult result;
        if (!task.failure.empty()) {
            result.error = task.failure;
            return result;
        }
        Reservation reservation;  // outlives the page and everything made from it
        PageImage page;
        PageRead read;
        if (!ReadTaskPage(task, settings, &page, &read, &reservation, &result.error)) return result;
        return RunPageSteps(task, settings, page, read);
    } catch (const std::bad_alloc &) {
        PageResult result;
        result.error = task.label + ": out of memory";
        return result;
    }
}

PageResult RunPageImage(const PageTask &task, const Settings &settings, const PageImage &page) {
    try {
        // A page in memory goes to the engine as it is with a given layout,
        // as a binary PBM does.
        // No picture is kept: crops and reading are the tool's, from files.
        return RunPageSteps(task, settings, page, PageRead());
    } catch (const std::bad_alloc &) {
        PageResult result;
        result.error = task.label + ": out of memory";
        return result;
    }
}

}  // namespace pipeline
}  // namespace engblock
