/*
 * image.cpp - the exported operations and the block-finding driver.
 *
 *     GetEngBlock, ReleaseEngBlock   the library's two exported operations
 *     FindEngBlocks                  one call: lock the page, extract cells, find blocks
 *     FindEngBlocksInView            the same on rows read where they lie
 *     BlockFinder::FindBlocks        page stats, labels, groups, recognizer pass,
 *                                    regroups, acceptance, output selection; the
 *                                    refined mode's driver is in refine.cpp
 *     BlockFinder::SelectBlocks, AppendOutput, TakeOutput   the output list
 *
 * Both per-call objects live in fixed blocks of global memory like every other
 * buffer of a call (global_block.h), so an allocation failure anywhere ends
 * the call cleanly.
 */
#include "engine/block_finder.h"
#include "engine/entry.h"
#include "engine/global_block.h"
#include "engine/messages.h"
#include "engine/numeric.h"
#include "engine/recognizer_library.h"
#include "extract/cell_extractor.h"
#include "platform/platform.h"

namespace engblock {
namespace {

void Notify(const EngineOptions *options, const StageReport &report) {
    if (options != nullptr && options->observer != nullptr && options->observer->afterStage != nullptr)
        options->observer->afterStage(options->observer->context, &report);
}

// Floyd's walk: true when following next from first comes back to a record
// it has passed, in constant memory and at most three steps per record.
template <typename Record>
bool ListLoops(const Record *first) {
    const Record *slow = first;
    const Record *fast = first;
    while (fast != nullptr && fast->next != nullptr) {
        slow = slow->next;
        fast = fast->next->next;
        if (slow == fast) return true;
    }
    return false;
}

}  // namespace

/*
 * LayoutLoops: true when the block list, or the line list of any block,
 * links back into itself, so that walking it would never end.
 * Notes
 *   1. Each list is checked on its own: blocks may share line records, and
 *      a line list that runs into another block's lines is still a list.
 *   2. Skipped blocks are checked too: their lines are never read, but a
 *      host whose list loops has handed in no layout at all.
 */
bool LayoutLoops(const BlockRecord *blocks) {
    if (ListLoops(blocks)) return true;
    for (const BlockRecord *block = blocks; block != nullptr; block = block->next)
        if (ListLoops(block->lines)) return true;
    return false;
}

BlockFinder::BlockFinder(const EngineOptions *finderOptions)
    : outputHead_(nullptr),
      outputTail_(nullptr),
      options_(finderOptions),
      pageWidth_(0),
      pageHeight_(0),
      storeUsed_(0),
      refinements_(finderOptions != nullptr ? finderOptions->refinements & kAllRefinements : 0),
      trail_(),
      deferredBitmaps_(nullptr) {}

BlockFinder::~BlockFinder() {}

void BlockFinder::Report(EngineStage stage, const Cell *cells, int32_t cellCount, const PageStats *stats,
                         const Group *groups, int32_t groupCount, int32_t accepted) const {
    if (options_ == nullptr || options_->observer == nullptr) return;
    StageReport report = {stage,       pageWidth_,   pageHeight_,   storeUsed_,
                          cells,       cellCount,    stats,         groups,
                          groupCount,  accepted,     outputHead_,   refinements_,
                          trail_.cells, groups != nullptr ? trail_.groups : nullptr,
                          stage == EngineStage::Refined || stage == EngineStage::Accepted ||
                                  stage == EngineStage::Selected
                              ? trail_.dropped
                              : nullptr};
    Notify(options_, report);
}

void BlockFinder::ReleaseOutput() {
    ReleaseEngBlock(outputHead_);
    outputHead_ = nullptr;
    outputTail_ = nullptr;
}

/*
 * FindBlocks: the driver.
 * Notes
 *   1. The page statistics start all zero, so a page on which no ordinary
 *      glyph is found reads as zero means, never as leftover stack bytes.
 *   2. Kept as is: the result of ComputePageStats is not looked at. It is 0
 *      only when no ordinary glyph was found, and such a page still goes
 *      through every stage on zero means (labelling makes every cell Unsure).
 *      The recognizer pass has no result. Any other stage's 0 ends the call
 *      with no list.
 */
EngBlock *BlockFinder::FindBlocks(int32_t width, int32_t height, Cell *cells, int32_t cellCount, uint8_t *store,
                                  int32_t storeUsed) {
    pageWidth_ = width;
    pageHeight_ = height;
    storeUsed_ = storeUsed;
    outputHead_ = nullptr;
    outputTail_ = nullptr;
    if (refinements_ != 0) return FindBlocksRefined(cells, cellCount, store, storeUsed);

    PageStats stats = {};
    ComputePageStats(cellCount, cells, &stats);
    Report(EngineStage::PageStats, cells, cellCount, &stats, nullptr, 0, 0);

    LabelCells(cellCount, cells, &stats, store, storeUsed);
    Report(EngineStage::Labelled, cells, cellCount, &stats, nullptr, 0, 0);

    const GlobalTable<Group> table(static_cast<SIZE_T>(GroupTableRoom(cellCount)));
    if (!table) return nullptr;
    Group *groups = table.get();

    const int32_t joinThreshold = TruncateToInt32(static_cast<double>(stats.gapMixed) - 1.0);
    int32_t groupCount = 0;
    if (!GroupCells(cells, cellCount, joinThreshold, groups, &groupCount)) return nullptr;
    Report(EngineStage::Grouped, cells, cellCount, &stats, groups, groupCount, 0);

    RelabelWithRecognizer(groupCount, groups, cellCount, cells, &stats, store);
    Report(EngineStage::Relabelled, cells, cellCount, &stats, groups, groupCount, 0);

    if (!RegroupCells(groups, &groupCount, cells, cellCount, &stats)) return nullptr;
    Report(EngineStage::Regrouped, cells, cellCount, &stats, groups, groupCount, 0);

    const int32_t accepted = AcceptBlocks(groups, groupCount, cells, &stats);
    Report(EngineStage::Accepted, cells, cellCount, &stats, groups, groupCount, accepted);
    if (!accepted) return nullptr;

    if (!SelectBlocks(groups, groupCount, &stats)) return nullptr;
    Report(EngineStage::Selected, cells, cellCount, &stats, groups, groupCount, accepted);
    return TakeOutput();
}

/*
 * AppendOutput: one node with the group's box at the end of the output list.
 * Returns false, with the user told and the list released, when the node
 * cannot be had.
 */
bool BlockFinder::AppendOutput(const Group &group) {
    EngBlock *node = static_cast<EngBlock *>(GlobalAlloc(GMEM_FIXED, sizeof(EngBlock)));
    if (node == nullptr) {
        MessageBoxA(nullptr, kMessageOutputMemory, "", MB_OK);
        ReleaseOutput();
        return false;
    }
    node->left = group.left;
    node->top = group.top;
    node->right = group.right;
    node->bottom = group.bottom;
    node->next = nullptr;
    if (outputTail_ == nullptr)
        outputHead_ = node;
    else
        outputTail_->next = node;
    outputTail_ = node;
    return true;
}

/*
 * SelectBlocks: every group wider than meanWidth x 1.2 becomes a node, in table
 * order; only the group's box is consulted.
 * Notes
 *   1. 1.2 is the single-precision constant and the product is rounded to single
 *      precision; a width equal to the limit is not taken.
 *   2. When a node cannot be allocated the user is told, and the nodes already
 *      built are released: the call then yields no list.
 */
int32_t BlockFinder::SelectBlocks(const Group *groups, int32_t groupCount, const PageStats *stats) {
    const float limit = static_cast<float>(static_cast<double>(stats->meanWidth) * static_cast<double>(1.2f));
    for (int32_t g = 0; g < groupCount; ++g) {
        const int32_t width = static_cast<int32_t>(static_cast<int64_t>(groups[g].right) - groups[g].left);
        if (!(static_cast<double>(width) > static_cast<double>(limit))) continue;
        if (!AppendOutput(groups[g])) return 0;
    }
    return 1;
}

EngBlock *BlockFinder::TakeOutput() {
    EngBlock *result = outputHead_;
    outputHead_ = nullptr;
    outputTail_ = nullptr;
    return result;
}

namespace {

/*
 * ExtractAndFind: cells extracted from the page's rows, then the finder's
 * stages on them; null when no cell was built or a stage ended the call.
 * Notes
 *   1. The only readers of the cells' bitmaps are the shape test, the
 *      recognizer pass and, in the refined mode, ReadCell, which read some
 *      of them: their writing is deferred to those (CellExtractor::
 *      DeferBitmaps), each writing the same bytes just before it reads them
 *      (a cell read twice by the first two is written twice, which costs
 *      less than keeping track).
 */
EngBlock *ExtractAndFind(BlockFinder &finder, CellExtractor &extractor, const PageView &page,
                         const BlockRecord *blocks, const EngineOptions *options) {
    EngBlock *result = nullptr;
    extractor.DeferBitmaps(true);
    finder.SetDeferredBitmaps(extractor.BitmapsDeferred() ? &extractor : nullptr);
    const int32_t used = extractor.ExtractCells(page.bits, page.width, page.height, blocks, page.rowStep);
    if (used != 0) {
        StageReport report = {EngineStage::Extracted, page.width, page.height, used, extractor.GetCells(),
                              extractor.GetCellCount(), nullptr, nullptr, 0, 0,
                              nullptr, finder.Refinements(), nullptr, nullptr, nullptr};
        Notify(options, report);
        result = finder.FindBlocks(page.width, page.height, extractor.GetCells(), extractor.GetCellCount(),
                                   extractor.GetBitmapStore(), used);
    }
    extractor.FreeCells();
    return result;
}

}  // namespace

/*
 * FindEngBlocks: one whole call of GetEngBlock.
 * Notes
 *   1. A page with no pixels, one wider or taller than kMaxPageSide, a handle
 *      that cannot be locked, or a handle whose block is smaller than the page
 *      it claims to hold gives null; the page is then never read. (Cells keep
 *      their positions in 16 bits: a larger page would come back with its
 *      rectangles at positions modulo 65536.)
 *   2. The handle stays locked from the lock to the return, on every path.
 *   3. A block or line list that links back into itself gives null before
 *      the handle is locked: the walk over it would never end.
 */
EngBlock *FindEngBlocks(void *imageHandle, int32_t width, int32_t height, const BlockRecord *blocks,
                        const EngineOptions *options) {
    if (blocks == nullptr) return nullptr;
    if (width <= 0 || height <= 0 || width > kMaxPageSide || height > kMaxPageSide) return nullptr;
    if (LayoutLoops(blocks)) return nullptr;

    // The finder's block is asked for first, then the extractor's; each is
    // destroyed and freed with its owner, the extractor first.
    const GlobalObject<BlockFinder> finder(options);
    const bool pixelByPixel = options != nullptr && options->pixelByPixel != 0;
    const GlobalObject<CellExtractor> extractor(pixelByPixel);
    if (!finder || !extractor) return nullptr;

    EngBlock *result = nullptr;
    const uint8_t *bits = static_cast<const uint8_t *>(GlobalLock(static_cast<HGLOBAL>(imageHandle)));
    if (bits != nullptr) {
        const int64_t rowBytes = (static_cast<int64_t>(width) + 7) / 8;
        const SIZE_T blockBytes = GlobalSize(static_cast<HGLOBAL>(imageHandle));
        if (static_cast<uint64_t>(blockBytes) >= static_cast<uint64_t>(rowBytes * height))
            result = ExtractAndFind(*finder, *extractor, PageView{bits, width, height, rowBytes}, blocks, options);
        GlobalUnlock(static_cast<HGLOBAL>(imageHandle));
    }
    return result;
}

/*
 * FindEngBlocksInView: FindEngBlocks on rows read where they lie.
 * Notes
 *   1. The same checks and the same two blocks in the same order as
 *      FindEngBlocks, so a failed allocation ends both alike; only the lock
 *      is missing. The bytes between a row's pixels and the next row are
 *      never read.
 */
EngBlock *FindEngBlocksInView(const PageView &page, const BlockRecord *blocks, const EngineOptions *options) {
    if (blocks == nullptr || page.bits == nullptr) return nullptr;
    if (page.width <= 0 || page.height <= 0 || page.width > kMaxPageSide || page.height > kMaxPageSide)
        return nullptr;
    if (page.rowStep < (static_cast<int64_t>(page.width) + 7) / 8) return nullptr;
    if (LayoutLoops(blocks)) return nullptr;

    const GlobalObject<BlockFinder> finder(options);
    const bool pixelByPixel = options != nullptr && options->pixelByPixel != 0;
    const GlobalObject<CellExtractor> extractor(pixelByPixel);
    if (!finder || !extractor) return nullptr;
    return ExtractAndFind(*finder, *extractor, page, blocks, options);
}

}  // namespace engblock

extern "C" EngBlock *ENGBLOCK_API GetEngBlock(void *imageHandle, int32_t width, int32_t height,
                                              const BlockRecord *blocks) {
    return engblock::FindEngBlocks(imageHandle, width, height, blocks, nullptr);
}

extern "C" EngBlock *ENGBLOCK_API ReleaseEngBlock(EngBlock *list) {
    using namespace engblock;  // the platform's names: Win32's, or the stand-ins in the namespace
    while (list != nullptr) {
        EngBlock *next = list->next;
        GlobalFree(static_cast<HGLOBAL>(list));
        list = next;
    }
    return nullptr;
}
