/*
 * page_run.cpp - one page from its file to its outputs.
 *
 *     PageMemory       the decoded pages in flight, bounded together
 *     ReadTaskPage     the page source's reader; pages over kMaxPageSide refused
 *     StraightensGivenLayout  whether a given layout is straightened with its page
 *     ChooseLayout     the user's JSON or hOCR (with a skewed page straightened
 *                      with it), or the built-in finder on the straightened
 *                      page (page_source.h)
 *     MapLayout        the layout used, in the page's own coordinates
 *     RunPage          the steps in order, outputs in memory
 *
 * Coordinates: the engine sees the straightened page when the page was
 * turned; every rectangle, the printed layout and the overlay are mapped
 * back to the page as read (the bounding box of each turned box). The trace
 * keeps the engine's own coordinates and gives the angle.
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

bool ReadTaskPage(const PageTask &task, const Settings &settings, PageImage *page, bool *decoded,
                  Reservation *reservation, std::string *error) {
    if (!ReadPage(task.file, task.page, settings.threshold, page, error, decoded,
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

// The layout of the page in the engine's coordinates; *work is the page the
// engine sees (the page itself, or straightened).
bool ChooseLayout(const PageTask &task, const Settings &settings, const PageImage &page, bool decoded,
                  PageImage *work, PageLayout *layout, PageMapping *mapping, std::string *warning,
                  std::string *error) {
    if (settings.haveLayout) {
        std::string why;
        bool taken;
        if (StraightensGivenLayout(settings, decoded)) {
            taken = StraightenWithLayout(task.label, settings.given, task.page, page, work, layout, mapping, warning,
                                         &why);
        } else {
            taken = TakeGivenLayout(settings.given, task.page, page, layout, &why);
            *work = page;
        }
        if (!taken) *error = task.label + ": " + why;
        return taken;
    }
    return FindPageLayout(task.label, settings.finder, settings.deskew, page, work, layout, mapping, warning, error);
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
    if (!t.rotated) return layout;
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


PageResult RunPageSteps(const PageTask &task, const Settings &settings, const PageImage &page, bool decoded) {
    PageResult result;
    PageImage work;
    PageLayout layout;
    PageMapping mapping;
    if (!ChooseLayout(task, settings, page, decoded, &work, &layout, &mapping, &result.warning, &result.error))
        return result;

    const bool record = settings.trace || settings.showCells;
    TraceRecorder recorder;
    if (mapping.rotated) recorder.SetAngle(mapping.degrees);
    std::vector<FoundBlock> found;
    std::string why;
    if (!CallEngine(work, layout, settings.engine, record ? &recorder : nullptr, &found, &why)) {
        result.error = task.label + ": " + why;
        return result;
    }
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
    result.out = FormatBlocks(settings.format, settings.batch, outline, blocks);
    if (settings.trace) result.trace = recorder.ToJson();
    const bool needLayout = settings.printLayout || settings.overlay;
    const PageLayout shown = needLayout ? MapLayout(layout, mapping) : PageLayout();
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
        if (!DrawOverlay(page, lines, blocks, cells, settings.showCells, &result.overlay, &why)) {
            result.error = task.label + ": " + why;
            return result;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace

PageResult RunPage(const PageTask &task, const Settings &settings) {
    try {
        PageResult result;
        if (!task.failure.empty()) {
            result.error = task.failure;
            return result;
        }
        Reservation reservation;  // outlives the page and everything made from it
        PageImage page;
        bool decoded = false;
        if (!ReadTaskPage(task, settings, &page, &decoded, &reservation, &result.error)) return result;
        return RunPageSteps(task, settings, page, decoded);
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
        return RunPageSteps(task, settings, page, false);
    } catch (const std::bad_alloc &) {
        PageResult result;
        result.error = task.label + ": out of memory";
        return result;
    }
}

}  // namespace pipeline
}  // namespace engblock
