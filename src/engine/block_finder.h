/*
 * block_finder.h - the per-call working object of the classification stages.
 *
 *     BlockFinder::FindBlocks             the driver: runs the stages in order (image.cpp)
 *     BlockFinder::SelectBlocks           output selection (image.cpp)
 *     BlockFinder::ComputePageStats       page_stats.cpp
 *     BlockFinder::LabelCells             label.cpp
 *     BlockFinder::setimage_o, CountTransitions, TestShape, GetShapeClass   shape.cpp
 *     BlockFinder::RelabelWithRecognizer  recognizer_pass.cpp
 *     BlockFinder::FindBlocksRefined      the refined mode's driver (refine.cpp)
 *
 * The grouping stages are free functions (stages.h): they need nothing of the
 * finder but the tables they are given.
 */
#ifndef ENGBLOCK_BLOCK_FINDER_H
#define ENGBLOCK_BLOCK_FINDER_H

#include <stddef.h>
#include <stdint.h>

#include "engblock.h"
#include "engine/entry.h"
#include "engine/recognizer.h"
#include "engine/records.h"
#include "engine/refine.h"
#include "engine/refinements.h"
#include "engine/shape.h"
#include "engine/stages.h"

namespace engblock {

class CellExtractor;

class BlockFinder {
public:
    explicit BlockFinder(const EngineOptions *options = nullptr);
    virtual ~BlockFinder();

    // Runs every stage after cell extraction on a page of width x height;
    // storeUsed is the count of store bytes in use. Returns the output list,
    // or null when no block is accepted or a stage fails.
    EngBlock *FindBlocks(int32_t width, int32_t height, Cell *cells, int32_t cellCount, uint8_t *store,
                         int32_t storeUsed);
    // Output selection: appends every group wider than the limit to the output
    // list. Returns 0 (list released, message shown) when a node cannot be had.
    int32_t SelectBlocks(const Group *groups, int32_t groupCount, const PageStats *stats);
    // Hands the output list over to the caller and forgets it.
    EngBlock *TakeOutput();

    int32_t ComputePageStats(int32_t cellCount, const Cell *cells, PageStats *stats);
    // Labels every cell; a bitmap offset beyond storeUsed is not read.
    void LabelCells(int32_t cellCount, Cell *cells, PageStats *stats, const uint8_t *store, int32_t storeUsed);

    int32_t setimage_o(int32_t width, int32_t height, const uint8_t *bitmap);
    void CountTransitions();
    void TestShape(ShapeBands *bands);
    int32_t GetShapeClass() const { return shape_.shapeClass; }

    // The recognizer pass; with open, on that session (left open) instead of
    // the call's own.
    void RelabelWithRecognizer(int32_t groupCount, const Group *groups, int32_t cellCount, Cell *cells,
                               const PageStats *stats, const uint8_t *store,
                               const RecognizerSession *open = nullptr);
    // The recognizer of one call: loaded, its buffers had (and with remember
    // each cell's reading kept), or false with the session empty.
    bool OpenRecognizer(RecognizerSession *session, int32_t cellCount, bool remember);
    // The recognizer pass's walk over the groups, on an open session.
    void RelabelPass(const RecognizerSession &session, int32_t groupCount, const Group *groups,
                     int32_t cellCount, Cell *cells, const PageStats *stats, const uint8_t *store);

    // The refined mode's switches (0: the exact mode) and its trail, which
    // the stages mark (null tables outside the refined driver).
    uint32_t Refinements() const { return refinements_; }
    void SetTrail(const RefinementTrail &trail) { trail_ = trail; }
    // The extractor whose cells' bitmaps are written only when read (the
    // shape test and the recognizer pass write each one they read first),
    // or null: all are written.
    void SetDeferredBitmaps(const CellExtractor *extractor) { deferredBitmaps_ = extractor; }

    // For tests only: the grids, counts and bands the last shape test left.
    ShapeWorkspace &ShapeWorkspaceForTesting() { return shape_; }

private:
    void Report(EngineStage stage, const Cell *cells, int32_t cellCount, const PageStats *stats,
                const Group *groups, int32_t groupCount, int32_t accepted) const;
    void ReleaseOutput();
    bool AppendOutput(const Group &group);
    // The refined mode's driver and output selection (refine.cpp).
    EngBlock *FindBlocksRefined(Cell *cells, int32_t cellCount, uint8_t *store, int32_t storeUsed);
    int32_t SelectRefinedBlocks(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                                const RefineContext &context);

    ShapeWorkspace shape_;
    // The output list under construction.
    EngBlock *outputHead_;
    EngBlock *outputTail_;
    const EngineOptions *options_;
    // Page size and store use, for the observer only.
    int32_t pageWidth_;
    int32_t pageHeight_;
    int32_t storeUsed_;
    uint32_t refinements_;
    RefinementTrail trail_;
    const CellExtractor *deferredBitmaps_;
};

}  // namespace engblock

#endif  // ENGBLOCK_BLOCK_FINDER_H
