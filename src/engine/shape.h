/*
 * shape.h - the glyph grid and the stroke-zone shape test's types.
 *
 *     ShapeClass       where a shape test finds the glyph's strokes
 *     ShapeBands       band sizes of one test
 *     ShapeWorkspace   the grids, counts and bands one test leaves behind
 *     DecideShape      class and merged bands from the band sizes (shape.cpp)
 *
 * The block finder (block_finder.h) owns one workspace and runs the test on
 * it (shape.cpp); tests read what a test left there through the finder's
 * test accessor.
 */
#ifndef ENGBLOCK_SHAPE_H
#define ENGBLOCK_SHAPE_H

#include <stdint.h>

namespace engblock {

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

constexpr int kGridRows = 32;
constexpr int kGridColumns = 256;
// Columns a glyph may fill in the grid: two are kept free for the windows
// that look one column past the glyph on either side.
constexpr int32_t kMaxGridColumns = 254;

// What one normalisation and shape test leave behind; a new finder starts
// from these values.
struct ShapeWorkspace {
    uint8_t GlyphGrid[kGridRows][kGridColumns] = {};
    uint8_t ColumnSpanGrid[kGridRows][kGridColumns] = {};
    uint8_t SpreadGrid[kGridRows][kGridColumns] = {};
    int32_t RowCoverage[kGridRows] = {};
    int32_t shapeClass = Solid;
    int16_t ColumnTransitions[kGridColumns] = {};
    int16_t RowTransitions[kGridRows] = {};
    int32_t gridColumns = 0;
    int32_t gridRows = 30;
    float gridScale = 0.0f;
    int32_t gridOverflow = 0;
    int32_t topBand = 0;
    int32_t middleBand = 32;
    int32_t bottomBand = 0;
    int32_t topThreshold = 0;
    int32_t bottomThreshold = 0;
};

// The shape test's decision from the band sizes it found: the class, and in
// *merged the bands after the zones that do not count are merged.
ShapeClass DecideShape(int32_t top, int32_t middle, int32_t bottom, ShapeBands *merged);

}  // namespace engblock

#endif  // ENGBLOCK_SHAPE_H
