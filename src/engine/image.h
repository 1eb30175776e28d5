/*
 * image.h - the block finder and its driver.
 *
 *     FindEngBlocks      GetEngBlock with an observer and a recognizer choice
 *     BlockFinder        per-call working object of the classification stages
 *       FindBlocks       the driver: runs the stages in order, selects the output
 *       ComputePageStats page_stats.cpp
 *       setimage_o, CountTransitions, TestShape, GetShapeClass   shape.cpp
 *       LabelCells       label.cpp
 *       RelabelWithRecognizer   recognizer_pass.cpp
 *
 * The grouping stages are free functions (stages.h): they need nothing of the
 * finder but the tables they are given.
 */
#ifndef ENGBLOCK_IMAGE_H
#define ENGBLOCK_IMAGE_H

#include <stdint.h>

#include "engblock.h"
#include "engine/observer.h"
#include "engine/records.h"
#include "engine/stages.h"

// Where a shape test finds the glyph's strokes.
enum ShapeClass : int32_t {
    SparseBoth = 0,    // sparse zone above and below the dense body
    SparseTop = 1,     // sparse zone above only
    SparseBottom = 2,  // sparse zone below only
    Solid = 3,         // no marked sparse zone, or too little structure to judge
};

// Band sizes (rows) of a shape test, after the zones that do not count are merged.
struct ShapeBands {
    int32_t top;
    int32_t middle;
    int32_t bottom;
};

// The shape test's decision from the band sizes it found (shape.cpp): the
// class, and in *merged the bands after the zones that do not count are merged.
ShapeClass DecideShape(int32_t top, int32_t middle, int32_t bottom, ShapeBands *merged);

constexpr int kGridRows = 32;
constexpr int kGridColumns = 256;
constexpr int32_t kMaxGridColumns = 254;

// Internal entry behind GetEngBlock: options may be null (no observer, the
// recognizer beside the engine).
EngBlock *FindEngBlocks(void *imageHandle, int32_t width, int32_t height, const BlockRecord *blocks,
                        const EngineOptions *options);

class BlockFinder {
public:
    explicit BlockFinder(const EngineOptions *options = nullptr);
    virtual ~BlockFinder();

    EngBlock *FindBlocks(Cell *cells, int32_t cellCount, uint8_t *store, int32_t storeUsed);
    // Output selection: appends every group wider than the limit to the output
    // list. Returns 0 (list released, message shown) when a node cannot be had.
    int32_t SelectBlocks(const Group *groups, int32_t groupCount, const PageStats *stats);
    // Hands the output list over to the caller and forgets it.
    EngBlock *TakeOutput();

    int32_t ComputePageStats(int32_t cellCount, const Cell *cells, PageStats *stats);
    void LabelCells(int32_t cellCount, Cell *cells, PageStats *stats, const uint8_t *store);

    int32_t setimage_o(int32_t width, int32_t height, const uint8_t *bitmap);
    void CountTransitions();
    void TestShape(ShapeBands *bands);
    int32_t GetShapeClass() const { return shapeClass; }

    void RelabelWithRecognizer(int32_t groupCount, const Group *groups, int32_t cellCount, Cell *cells,
                               const PageStats *stats, const uint8_t *store);

    // Count of store bytes in use, set by FindBlocks (and by tests of labelling).
    int32_t storeUsed;

    // Glyph normalisation and shape test working areas.
    uint8_t GlyphGrid[kGridRows][kGridColumns];
    uint8_t ColumnSpanGrid[kGridRows][kGridColumns];
    uint8_t SpreadGrid[kGridRows][kGridColumns];
    int32_t RowCoverage[kGridRows];
    int32_t shapeClass;
    int16_t ColumnTransitions[kGridColumns];
    int16_t RowTransitions[kGridRows];
    int32_t gridColumns;
    int32_t gridRows;
    float gridScale;
    int32_t gridOverflow;
    int32_t topBand;
    int32_t middleBand;
    int32_t bottomBand;
    int32_t topThreshold;
    int32_t bottomThreshold;

    // The output list under construction.
    EngBlock *outputHead;
    EngBlock *outputTail;

    const EngineOptions *options;
    // Page size, for the observer only.
    int32_t pageWidth;
    int32_t pageHeight;

private:
    void Report(EngineStage stage, const Cell *cells, int32_t cellCount, const PageStats *stats,
                const Group *groups, int32_t groupCount, int32_t accepted) const;
    void ReleaseOutput();
};

#endif  // ENGBLOCK_IMAGE_H
