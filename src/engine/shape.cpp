/*
 * shape.cpp - glyph normalisation and the stroke-zone shape test.
 *
 *     BlockFinder::setimage_o        scales a cell bitmap to the 30-row glyph grid
 *     BlockFinder::CountTransitions  vertical and horizontal ink runs of the grid
 *     BlockFinder::TestShape         sparse zones above and below the dense body
 *
 * Labelling calls these three, then GetShapeClass, for cells that are too wide
 * for their height to be judged by size: Latin lettering has a dense band of
 * small letters with only ascenders above and descenders below it, the page's
 * ordinary glyphs spread their strokes over the whole height. Reads the cell's
 * bitmap; writes only the grids, counts and band fields of the finder.
 */
#include <math.h>
#include <string.h>

#include "engine/block_finder.h"
#include "engine/messages.h"
#include "engine/shape.h"
#include "platform/platform.h"

namespace engblock {

namespace {

// 30 grid steps span the cell's height; the single-precision 1/30 lies a little
// above the true value.
const float kGridStep = 1.0f / 30.0f;
constexpr int32_t kSampledRows = 30;

// Writes one set of band sizes to both the finder's fields and the caller.
void PutBands(int32_t *topField, int32_t *middleField, int32_t *bottomField, ShapeBands *bands,
              int32_t top, int32_t middle, int32_t bottom) {
    *topField = top;
    *middleField = middle;
    *bottomField = bottom;
    bands->top = top;
    bands->middle = middle;
    bands->bottom = bottom;
}

}  // namespace

/*
 * DecideShape: the class and the merged bands of one band search.
 * Notes
 *   1. The top zone counts when it is more than 0.4 middles high or at least 8
 *      rows; a zone that does not count joins the middle band.
 *   2. The products with 0.4 and 0.27 are double and compared unrounded: a top
 *      of 6 over a middle of 15 is not above 6 and does not count.
 *   3. middle is negative when neither band end was found; the top zone then
 *      counts and so does the bottom one.
 *   4. Declared in shape.h rather than kept to this file: its tests give it
 *      band sizes, such as a search that found neither band end, that are
 *      hard to reach from a glyph.
 */
ShapeClass DecideShape(int32_t top, int32_t middle, int32_t bottom, ShapeBands *merged) {
    if (static_cast<double>(top) > 0.4 * middle || top >= 8) {
        if (static_cast<double>(bottom) > 0.4 * middle) {
            *merged = {top, middle, bottom};
            return SparseBoth;
        }
        *merged = {top, middle + bottom, 0};
        return SparseTop;
    }
    if (static_cast<double>(bottom) > 0.27 * (static_cast<double>(middle) + top)) {
        *merged = {0, middle + top, bottom};
        return SparseBottom;
    }
    *merged = {0, 32, 0};
    return Solid;
}

/*
 * setimage_o: the cell's bitmap sampled onto shape_.GlyphGrid.
 * Returns true unless a glyph of this page had to be capped at 254 columns.
 * Notes
 *   1. shape_.gridScale is height x 1/30 rounded to single precision; the column count
 *      divides the width by the exact product height x (single 1/30), so a cell
 *      30 by 30 gets 29 columns, not 30. The product is exact in double for
 *      every height below 2^29.
 *   2. A negative size is told to the user once and leaves the grid empty with
 *      no columns; a zero height gives no columns without dividing by zero.
 *   3. The quotient is compared with the cap before it becomes an integer, so a
 *      very flat cell cannot overflow the conversion: a quotient of 254.99 still
 *      truncates to 254 and is no overflow, one of 255 or more is.
 *   4. Grid cell (row j, column i) takes the pixel at column floor(i x
 *      shape_.gridScale), row floor(j x shape_.gridScale), with the single-precision scale and
 *      the products exact in double. For i < shape_.gridColumns and j <= 29 these lie
 *      inside the cell; row 0, column 0 and rows 30, 31 are never written.
 *   5. Pixel bit order: the most significant bit of a byte is the leftmost
 *      pixel; rows are (width + 7) / 8 bytes, top row first.
 */
int32_t BlockFinder::setimage_o(int32_t width, int32_t height, const uint8_t *bitmap) {
    const bool badSize = width < 0 || height < 0;
    if (badSize) MessageBoxA(nullptr, kMessageGlyphSize, "", MB_OK);

    shape_.gridScale = static_cast<float>(static_cast<double>(height) * static_cast<double>(kGridStep));
    if (badSize || height == 0) {
        shape_.gridColumns = 0;
    } else {
        const double columns = static_cast<double>(width) / (static_cast<double>(height) * kGridStep);
        if (columns >= kMaxGridColumns + 1.0) {  // truncates to more than the cap
            // The grid keeps the left part of the cell; the flag stays for the page.
            shape_.gridColumns = kMaxGridColumns;
            shape_.gridOverflow = 1;
        } else {
            shape_.gridColumns = static_cast<int32_t>(columns);
        }
    }
    shape_.gridRows = kSampledRows;

    memset(shape_.GlyphGrid, 0, sizeof shape_.GlyphGrid);
    if (shape_.gridColumns < 2) return shape_.gridOverflow ? 0 : 1;  // no column is sampled
    const int32_t rowBytes = (width + 7) / 8;
    const double scale = shape_.gridScale;
    for (int32_t j = 1; j < kSampledRows && shape_.gridColumns > 1; ++j) {
        const int32_t y = static_cast<int32_t>(floor(j * scale));
        const uint8_t *row = bitmap + static_cast<int64_t>(y) * rowBytes;
        for (int32_t i = 1; i < shape_.gridColumns; ++i) {
            const int32_t x = static_cast<int32_t>(floor(i * scale));
            if (row[x / 8] & (0x80u >> (x % 8))) shape_.GlyphGrid[j][i] = 1;
        }
    }
    return shape_.gridOverflow ? 0 : 1;
}

/*
 * CountTransitions: shape_.ColumnTransitions[c] is the number of vertical ink runs in
 * column c (rows 1 to shape_.gridRows), shape_.RowTransitions[r] the number of horizontal ink
 * runs in row r (a run starts where a blank grid cell is followed by ink).
 * Notes
 *   1. A run is counted at its left end, a blank grid cell followed by ink;
 *      column 0 is always blank, so a run from column 1 counts too. Columns up
 *      to shape_.gridColumns are read.
 */
void BlockFinder::CountTransitions() {
    for (int32_t c = 0; c < kGridColumns; ++c) {
        int16_t runs = 0;
        for (int32_t r = 1; r <= shape_.gridRows; ++r)
            if (shape_.GlyphGrid[r - 1][c] == 0 && shape_.GlyphGrid[r][c] != 0) ++runs;
        shape_.ColumnTransitions[c] = runs;
    }
    for (int32_t r = 0; r < kGridRows; ++r) {
        int16_t runs = 0;
        for (int32_t i = 0; i < shape_.gridColumns; ++i)
            if (shape_.GlyphGrid[r][i] == 0 && shape_.GlyphGrid[r][i + 1] != 0) ++runs;
        shape_.RowTransitions[r] = runs;
    }
}

/*
 * TestShape: classes the glyph in shape_.GlyphGrid by the sparse zones above and below
 * its dense body, and writes the merged band sizes to *bands.
 * Notes
 *   1. Fewer than 64 horizontal runs in the 32 rows (an average below two) is
 *      too little structure: Solid. Exactly 64 goes on. The thresholds are not
 *      written then, nor when fewer than 10 rows lie near the widest coverage.
 *   2. Each column's ink becomes one vertical span (gaps filled); a span is
 *      spread sideways over a five-column window, so a row's coverage counts
 *      every column within four of a covered one.
 *   3. The top band needs four consecutive smoothed rows above 0.87 x avgTop,
 *      the bottom band three above 0.6 x avgBottom; both products are double
 *      and truncated. A band end that is not found leaves 32 at the top and 31
 *      at the bottom, and the middle goes negative.
 *   4. Columns 0 to shape_.gridColumns + 1 are worked on; shape_.gridColumns is at most 254,
 *      so they stay inside the 256-column grids.
 */
void BlockFinder::TestShape(ShapeBands *bands) {
    const int32_t columns = shape_.gridColumns;

    CountTransitions();
    int32_t runs = 0;
    for (int32_t r = 0; r < kGridRows; ++r) runs += shape_.RowTransitions[r];
    if (runs < 64) {
        shape_.shapeClass = Solid;
        PutBands(&shape_.topBand, &shape_.middleBand, &shape_.bottomBand, bands, 0, 32, 0);
        return;
    }

    // Column spans: the vertical extent of each column's ink.
    for (int32_t c = 0; c <= columns + 1; ++c) {
        int32_t first = -1;
        for (int32_t r = 0; r < kGridRows; ++r)
            if (shape_.GlyphGrid[r][c]) {
                first = r;
                break;
            }
        int32_t last = -1;
        for (int32_t r = kGridRows - 1; r >= 1; --r)
            if (shape_.GlyphGrid[r][c]) {
                last = r;
                break;
            }
        for (int32_t r = 0; r < kGridRows; ++r)
            shape_.ColumnSpanGrid[r][c] = (first >= 0 && r >= first && r <= last) ? 1 : 0;
    }

    // Sideways spreading over windows of up to five columns.
    for (int32_t r = 0; r < kGridRows; ++r) {
        for (int32_t c = 0; c <= columns + 1; ++c) shape_.SpreadGrid[r][c] = 0;
        for (int32_t c = 0; c < columns; ++c) {
            const int32_t from = c <= 1 ? 0 : c - 2;
            const int32_t to = c <= 1 ? c + 2 : (c + 2 < columns ? c + 2 : columns);
            bool covered = false;
            for (int32_t x = from; x <= to; ++x)
                if (shape_.ColumnSpanGrid[r][x]) covered = true;
            if (covered)
                for (int32_t x = from; x <= to; ++x) shape_.SpreadGrid[r][x] = 1;
        }
    }

    int32_t maxCov = 0;
    int32_t topSum = 0;
    int32_t bottomSum = 0;
    for (int32_t r = 0; r < kGridRows; ++r) {
        int32_t cov = 0;
        for (int32_t c = 0; c <= columns + 1; ++c) cov += shape_.SpreadGrid[r][c];
        shape_.RowCoverage[r] = cov;
        if (cov > maxCov) maxCov = cov;
        if (r <= 23) topSum += cov;
        if (r >= 8) bottomSum += cov;
    }
    const int32_t avgTop = topSum / 24;
    const int32_t avgBottom = bottomSum / 24;

    // Plateau: the body must keep near its widest coverage for 10 rows.
    int32_t plateau = 0;
    for (int32_t r = 0; r < kGridRows; ++r)
        if (shape_.RowCoverage[r] > maxCov - 10) ++plateau;
    if (plateau < 10) {
        shape_.shapeClass = Solid;
        PutBands(&shape_.topBand, &shape_.middleBand, &shape_.bottomBand, bands, 0, 32, 0);
        return;
    }

    int32_t smooth[kGridRows];
    const int32_t *coverage = shape_.RowCoverage;
    for (int32_t r = 1; r <= 30; ++r) smooth[r] = (coverage[r - 1] + coverage[r] + coverage[r + 1]) / 3;
    smooth[0] = smooth[1];
    smooth[31] = smooth[30];

    const int32_t topThreshold = static_cast<int32_t>(avgTop * 0.87);
    shape_.topThreshold = topThreshold;
    int32_t top = 32;
    for (int32_t r = 0; r <= 24; ++r)
        if (smooth[r] > topThreshold && smooth[r + 1] > topThreshold && smooth[r + 2] > topThreshold &&
            smooth[r + 3] > topThreshold) {
            top = r;
            break;
        }

    const int32_t bottomThreshold = static_cast<int32_t>(avgBottom * 0.6);
    shape_.bottomThreshold = bottomThreshold;
    int32_t bottom = 31;
    for (int32_t r = 31; r >= 6; --r)
        if (smooth[r] > bottomThreshold && smooth[r - 1] > bottomThreshold && smooth[r - 2] > bottomThreshold) {
            bottom = 31 - r;
            break;
        }

    const int32_t middle = 32 - top - bottom;
    shape_.topBand = top;
    shape_.middleBand = middle;
    shape_.bottomBand = bottom;

    ShapeBands merged;
    shape_.shapeClass = DecideShape(top, middle, bottom, &merged);
    *bands = merged;
}

}  // namespace engblock
