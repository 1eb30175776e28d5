/*
 * entry.h - the engine's internal entry: one call with an observer and a
 * recognizer choice.
 *
 *     FindEngBlocks   GetEngBlock with options
 *     PageView, FindEngBlocksInView   the same on a page read where it lies
 *                     (bits and a row step), without a handle
 *     kMaxPageSide, kPageTooLarge   the largest page side, and its refusal's text
 *     EngineOptions   the observer and which recognizer to load, or one
 *                     already loaded (LoadedRecognizer, recognizer_library.h)
 *     EngineObserver  called after each stage with what the stage left
 *     StageReport     the tables and values of one stage
 *
 * Who may use it: programs built with the engine's static library (the tool,
 * the tests, the fuzzers, the benchmark). It is not exported by the shared
 * library or the DLL, whose two operations never take options. What stays
 * stable: FindEngBlocks with null options is GetEngBlock; the stages and the
 * report fields may grow with the engine.
 */
#ifndef ENGBLOCK_ENTRY_H
#define ENGBLOCK_ENTRY_H

#include <stdint.h>

#include "engblock.h"
#include "engine/records.h"

namespace engblock {

// The widest and tallest page the engine takes: cells keep their positions
// in 16 bits. A larger page gives no result before it is read, like an
// empty one.
constexpr int32_t kMaxPageSide = 65535;

// How every host words the refusal of such a page.
constexpr char kPageTooLarge[] = "page larger than 65535 pixels";

enum class EngineStage {
    Extracted,   // cells built: width, height, storeUsed, cells
    PageStats,   // stats (means and spreads)
    Labelled,    // kinds after labelling and its correction, gap means
    Grouped,     // initial groups
    Relabelled,  // kinds after the recognizer pass
    Regrouped,   // regrouped table, kinds after regrouping
    Accepted,    // accepted: 0 or 1
    Selected,    // blocks: the output list
    // Refined mode only, between Regrouped and Accepted: the groups after
    // the output refinements (joined boxes; dropped groups marked in
    // groupDropped) and the cells' kinds after them.
    Refined,
};

struct StageReport {
    EngineStage stage;
    int32_t width;       // page size as given by the host
    int32_t height;
    int32_t storeUsed;   // store bytes in use, as cell building reported them
    const Cell *cells;
    int32_t cellCount;
    const PageStats *stats;   // null before page statistics
    const Group *groups;      // null before grouping
    int32_t groupCount;
    int32_t accepted;         // meaningful from Accepted on
    const EngBlock *blocks;   // meaningful at Selected
    // The refined mode (refinements non-zero) only; null tables otherwise.
    uint32_t refinements;            // the call's refinement switches
    const uint32_t *cellChanges;     // per cell: the refinements that changed it so far
    const uint32_t *groupChanges;    // per group of groups (from Regrouped on): those that shaped it
    const uint32_t *groupDropped;    // per group (from Refined on): the refinement that dropped it, or 0
};

// An observer only reads: the tables it is shown are valid for the length of
// the callback.
struct EngineObserver {
    void *context;
    void (*afterStage)(void *context, const StageReport *report);
};

struct LoadedRecognizer;

struct EngineOptions {
    const EngineObserver *observer = nullptr;  // may be null
    // Recognizer library to load: null loads the one beside the engine module,
    // an empty string loads none (the recognizer pass then changes no kind).
    const char *recognizerPath = nullptr;
    // Non-zero: cell extraction reads the page pixel by pixel, through the
    // definitions the word-wide reads are checked against (for the
    // differential tests and the benchmark). Results are the same either way.
    int32_t pixelByPixel = 0;
    // The refined mode: a set of refinement switches (each one bit, named in
    // engine/refinements.h); 0, the default, is the exact mode, which the
    // exported operations always use.
    uint32_t refinements = 0;
    // A recognizer the host loaded once for many calls (an open engine of
    // the native entry): when not null the call uses it as it stands and
    // neither loads nor unloads a library; recognizerPath is then not read.
    // Its charDistance null is a recognizer that is not there.
    const LoadedRecognizer *recognizer = nullptr;
};

// A page of 1 bit per pixel as the host holds it: row y starts at bits +
// y x rowStep, and only its first (width + 7) / 8 bytes are pixels.
struct PageView {
    const uint8_t *bits;
    int32_t width;
    int32_t height;
    int64_t rowStep;  // at least (width + 7) / 8
};

// True when the block list or a block's line list links back into itself
// (FindEngBlocks then gives null without reading the page).
bool LayoutLoops(const BlockRecord *blocks);

// One whole call of GetEngBlock; options may be null (no observer, the
// recognizer beside the engine).
EngBlock *FindEngBlocks(void *imageHandle, int32_t width, int32_t height, const BlockRecord *blocks,
                        const EngineOptions *options);

// The same call on a page the caller has checked (bits readable for every
// row's pixel bytes, sides 1 to kMaxPageSide): the same list as
// FindEngBlocks on a handle holding those rows packed.
EngBlock *FindEngBlocksInView(const PageView &page, const BlockRecord *blocks, const EngineOptions *options);

}  // namespace engblock

#endif  // ENGBLOCK_ENTRY_H
