/*
 * label.cpp - the first kind of every cell, and the page's mean gaps.
 *
 *     BlockFinder::LabelCells   size rules, shape test, gap means, correction
 *
 * Runs after the page statistics and before the initial grouping. A cell is
 * Full, Latin, Unsure or Single by its height against the mean glyph height,
 * its width, its place in its line and the blank columns beside it; wide cells
 * of about full height go through the shape test. Writes kind and firstKind of
 * every cell and gapLatin, gapMixed and gapFull; a cell whose kind differs from
 * both neighbours' may then be corrected when its gaps fit theirs better.
 */
#include <math.h>

#include "engine/block_finder.h"
#include "engine/refinements.h"
#include "extract/cell_extractor.h"

namespace engblock {

namespace {

// The gap to a cell that does not exist (before the first, after the last).
constexpr int32_t kMissingGap = 100;

// The cell's rows top .. top + height (the row just below it) include the
// line's centre row; both ends count.
inline bool CoversLineCentre(const Cell &cell) {
    const int32_t centre = static_cast<int32_t>(cell.lineTop) + cell.lineHeight / 2;
    return cell.top <= centre && centre <= static_cast<int32_t>(cell.top) + cell.height;
}

// The three gaps of cell j: to the cell before, to the cell after, and between
// those two.
struct Gaps {
    int32_t left;
    int32_t right;
    int32_t span;
};

Gaps GapsOf(const Cell *cells, int32_t count, int32_t j) {
    Gaps gaps = {kMissingGap, kMissingGap, kMissingGap};
    if (j > 0) gaps.left = GapBetween(cells[j - 1], cells[j]);
    if (j < count - 1) gaps.right = GapBetween(cells[j], cells[j + 1]);
    if (j > 0 && j < count - 1) gaps.span = GapBetween(cells[j - 1], cells[j + 1]);
    return gaps;
}

/*
 * SizeKind: the kind of cell j by its height deviation from the mean glyph
 * height: within the tolerance, somewhat taller, somewhat lower or far from it;
 * shapeKind runs the shape test when a wide cell needs it.
 * Notes
 *   1. deviation, ratio and tolerance are single precision; deviation <
 *      tolerance compares the two floats, so a height exactly the tolerance
 *      away from the mean is not within it. The other constants are double,
 *      and their products with widths, heights and page means are compared
 *      unrounded.
 *   2. A cell just inside the tolerance (|deviation - tolerance| < 0.02) and
 *      lower than the mean is Unsure, not Full.
 *   3. Far from the mean height (deviation >= 0.6): the first and last cell of the
 *      table stay Unsure; the first run of a line is tested before the last, so
 *      the only run of a line counts as its first. A width strictly between 0.8
 *      and 1.2 mean widths then makes it Full.
 */
template <typename ShapeTest>
uint8_t SizeKind(const Cell *cells, int32_t count, int32_t j, float deviation, float ratio, float tolerance,
                 float meanHeight, float meanWidth, ShapeTest shapeKind) {
    const Cell &cell = cells[j];
    const int32_t width = cell.width;
    const int32_t height = cell.height;
    const double deviationDouble = deviation;  // widened: the comparisons below are in double
    const bool wide = width > 1.2 * height;

    if (deviation < tolerance) {
        if (wide) return shapeKind() == Solid ? Full : Latin;
        if (fabs(deviationDouble - static_cast<double>(tolerance)) < 0.02 && height < meanHeight) return Unsure;
        return Full;
    }
    if (deviationDouble < 0.6 && ratio > 1.0f) {
        if (wide) {
            const int32_t shape = shapeKind();
            return (shape == SparseBoth || shape == SparseTop) ? Latin : Full;
        }
        return Full;
    }
    const Gaps gaps = GapsOf(cells, count, j);
    if (deviationDouble < 0.6) {
        const bool alone = !CoversLineCentre(cell) && deviationDouble > 0.5 && gaps.span >= 0.5 * meanWidth &&
                           gaps.right >= 3 && gaps.left >= 3 && width < 0.5 * meanWidth;
        return alone ? Single : Latin;
    }

    if (j == 0 || j == count - 1) return Unsure;
    uint8_t kind;
    if (cell.runOrdinal == 0) {
        kind = Single;
    } else if (cell.runOrdinal == cell.lineRunCount - 1) {
        kind = width < 0.5 * meanWidth ? Single : Unsure;
    } else if (width >= 0.5 * meanWidth) {
        kind = Unsure;
    } else {
        kind = (cells[j - 1].kind == Single || gaps.span >= 0.5 * meanWidth) ? Single : Unsure;
        if (CoversLineCentre(cell) && deviationDouble < 0.75 && width > 0.4 * meanWidth) kind = Latin;
    }
    if (0.8 * meanWidth < width && width < 1.2 * meanWidth) kind = Full;
    return kind;
}

// Sample counts of the three gap means, by pair of kinds.
struct GapCounts {
    int32_t latin;
    int32_t mixed;
    int32_t full;
};

// The pair of kinds whose gap mean a pair of neighbours feeds: 0 Latin-Latin,
// 1 Latin-Full either way, 2 Full-Full, -1 none.
inline int32_t GapSample(const Cell &a, const Cell &b) {
    if (a.lineIndex != b.lineIndex) return -1;
    if (a.kind == Full && b.kind == Full) return 2;
    if (a.kind == Latin && b.kind == Latin) return 0;
    if ((a.kind == Latin && b.kind == Full) || (a.kind == Full && b.kind == Latin)) return 1;
    return -1;
}

/*
 * MeasureGaps: the mean gaps between neighbouring cells of one line, into
 * gapLatin, gapMixed and gapFull. Returns true when the correction is to run.
 * Notes
 *   1. The sums are single-precision running sums: each gap added in double
 *      to the sum so far, rounded to single precision.
 *   2. Gaps are whole numbers, and a single-precision sum of whole numbers
 *      is exact while every sum on the way stays within 2^24: when the gaps'
 *      magnitudes add up to no more than that, the running sums are the
 *      whole-number sums, which are formed in 64 bits (no add waits on a
 *      rounding). Otherwise the running sums are formed as note 1 says.
 *   3. A page with fewer than two cells, or without a sample of any one of the
 *      three pairs, takes 1, 2 and 1 and is not corrected.
 *   4. The correction runs only when the Full-Full mean, before it is rounded,
 *      is below 4.
 */
bool MeasureGaps(const Cell *cells, int32_t count, PageStats *stats) {
    int64_t sums[3] = {0, 0, 0};
    int32_t counts[3] = {0, 0, 0};
    int64_t magnitude = 0;
    for (int32_t k = 0; k + 1 < count; ++k) {
        const int32_t pair = GapSample(cells[k], cells[k + 1]);
        if (pair < 0) continue;
        const int32_t gap = GapBetween(cells[k], cells[k + 1]);
        sums[pair] += gap;
        magnitude += gap < 0 ? -static_cast<int64_t>(gap) : gap;
        ++counts[pair];
    }
    float running[3];
    if (magnitude <= (int64_t(1) << 24)) {
        for (int32_t p = 0; p < 3; ++p) running[p] = static_cast<float>(sums[p]);
    } else {
        running[0] = running[1] = running[2] = 0.0f;
        for (int32_t k = 0; k + 1 < count; ++k) {
            const int32_t pair = GapSample(cells[k], cells[k + 1]);
            if (pair < 0) continue;
            running[pair] = static_cast<float>(running[pair] + static_cast<double>(GapBetween(cells[k], cells[k + 1])));
        }
    }
    stats->gapLatin = running[0];
    stats->gapMixed = running[1];
    stats->gapFull = running[2];
    const GapCounts samples = {counts[0], counts[1], counts[2]};
    if (count < 2 || samples.latin == 0 || samples.mixed == 0 || samples.full == 0) {
        stats->gapLatin = 1.0f;
        stats->gapMixed = 2.0f;
        stats->gapFull = 1.0f;
        return false;
    }
    const double fullMean = stats->gapFull / static_cast<double>(samples.full);
    stats->gapLatin = static_cast<float>(stats->gapLatin / static_cast<double>(samples.latin));
    stats->gapMixed = static_cast<float>(stats->gapMixed / static_cast<double>(samples.mixed));
    stats->gapFull = static_cast<float>(fullMean);
    return fullMean < 4.0;
}

// Both gaps of a cell lie strictly nearer to `own` than to the mixed mean.
inline bool NearerTo(int32_t left, int32_t right, float own, float mixed) {
    return fabs(left - static_cast<double>(own)) < fabs(left - static_cast<double>(mixed)) &&
           fabs(right - static_cast<double>(own)) < fabs(right - static_cast<double>(mixed));
}

/*
 * CorrectKinds: a Full cell between two Latin cells of its line becomes Latin,
 * and a Latin cell between two Full cells becomes Full, when both its gaps are
 * nearer to the mean gap of the neighbours' kind than to the mixed mean.
 * Notes
 *   1. Kinds change in place, left to right, so a cell sees its left neighbour
 *      as already corrected. First kinds are not touched.
 */
void CorrectKinds(Cell *cells, int32_t count, const PageStats *stats) {
    for (int32_t m = 1; m + 1 < count; ++m) {
        const Cell &before = cells[m - 1];
        Cell &cell = cells[m];
        const Cell &after = cells[m + 1];
        if (before.lineIndex != cell.lineIndex || after.lineIndex != cell.lineIndex) continue;
        const int32_t left = GapBetween(before, cell);
        const int32_t right = GapBetween(cell, after);
        if (cell.kind == Full && before.kind == Latin && after.kind == Latin) {
            if (NearerTo(left, right, stats->gapLatin, stats->gapMixed)) cell.kind = Latin;
        } else if (cell.kind == Latin && before.kind == Full && after.kind == Full) {
            if (NearerTo(left, right, stats->gapFull, stats->gapMixed)) cell.kind = Full;
        }
    }
}

// Whether a cell of this deviation can be labelled differently under the two
// tolerances: it lies between them, or in the band just inside either.
bool ToleranceDecides(float deviation, float a, float b) {
    const float low = a < b ? a : b;
    const float high = a < b ? b : a;
    return static_cast<double>(deviation) > static_cast<double>(low) - 0.02 &&
           static_cast<double>(deviation) < static_cast<double>(high) + 0.02;
}

}  // namespace

/*
 * HeightTolerance: the share of the mean glyph height within which a cell
 * counts as of ordinary height.
 * Notes
 *   1. Exact: 3 x heightStd / meanHeight in double, at least the
 *      single-precision 0.1, kept in single precision.
 *   2. height-tolerance: the same, at most kToleranceCap. Kana and
 *      Hangul spread the heights of the ordinary glyphs; an uncapped
 *      tolerance then takes in capitals and digits at 0.8 to 0.9 of the
 *      ideograph height, which are labelled Full and lost.
 */
float HeightTolerance(const PageStats *stats, uint32_t refinements) {
    const double spread = 3.0 * stats->heightStd / static_cast<double>(stats->meanHeight);
    const float tolerance = spread < 0.1 ? 0.1f : static_cast<float>(spread);
    if ((refinements & kRefineHeightTolerance) != 0 && tolerance > kToleranceCap)
        return kToleranceCap;
    return tolerance;
}

/*
 * LabelCells: kind and firstKind of every cell, then the gap means and the
 * correction.
 * Notes
 *   1. Three or more pieces make a cell Full whatever its size; a bitmap offset
 *      beyond the used part of the store makes it Single without its bitmap
 *      being read (an offset equal to the used size is not beyond it).
 *   2. The height tolerance is HeightTolerance's: 3 x heightStd / meanHeight
 *      in double, at least the single-precision 0.1, kept in single
 *      precision; with height-tolerance at most its cap. A cell that the cap
 *      labels otherwise than the exact tolerance would is marked in the
 *      trail (the shape test then runs at most once for both rules).
 *   3. A page without an ordinary glyph (meanHeight 0) has no height ratio:
 *      every cell is Unsure and nothing is divided by the zero mean. No pair of
 *      cells then gives a gap sample, so the gaps take 1, 2 and 1.
 *   4. The shape test runs setimage_o, TestShape and GetShapeClass on the
 *      cell's bitmap. Kept as is: the result of setimage_o (0 when a very
 *      flat cell was cut to 254 grid columns) and the bands are not used;
 *      such a cell is judged on the part of it the grid holds.
 *   5. When the call defers the bitmaps, the shape test writes the cell's
 *      bitmap first (the same bytes cell building would have written).
 */
void BlockFinder::LabelCells(int32_t cellCount, Cell *cells, PageStats *stats, const uint8_t *store,
                             int32_t storeUsed) {
    const float meanHeight = stats->meanHeight;
    const float meanWidth = stats->meanWidth;

    if (meanHeight == 0.0f) {
        for (int32_t j = 0; j < cellCount; ++j) cells[j].kind = cells[j].firstKind = Unsure;
    } else {
        const float exactTolerance = HeightTolerance(stats, 0);
        const float tolerance = HeightTolerance(stats, refinements_);
        for (int32_t j = 0; j < cellCount; ++j) {
            Cell &cell = cells[j];
            uint8_t kind;
            if (cell.pieceCount >= 3) {
                kind = Full;
            } else if (cell.bitmapOffset > storeUsed) {
                kind = Single;
            } else {
                // The deviation is |height / meanHeight - 1| formed as
                // |height - meanHeight| / meanHeight, whose only rounding before
                // single precision is the division's.
                const float ratio = static_cast<float>(cell.height / static_cast<double>(meanHeight));
                const float deviation =
                    static_cast<float>(fabs(cell.height - static_cast<double>(meanHeight)) / meanHeight);
                auto shapeKind = [&]() -> int32_t {
                    ShapeBands bands;
                    if (deferredBitmaps_ != nullptr) deferredBitmaps_->WriteBitmap(cell);
                    setimage_o(cell.width, cell.height, store + cell.bitmapOffset);
                    TestShape(&bands);
                    return GetShapeClass();
                };
                if (tolerance == exactTolerance) {
                    kind = SizeKind(cells, cellCount, j, deviation, ratio, tolerance, meanHeight, meanWidth, shapeKind);
                } else {
                    // The refined tolerance: the shape test, when either rule
                    // needs it, runs once for both.
                    int32_t shape = -1;
                    auto onceShapeKind = [&]() -> int32_t {
                        if (shape < 0) shape = shapeKind();
                        return shape;
                    };
                    kind = SizeKind(cells, cellCount, j, deviation, ratio, tolerance, meanHeight, meanWidth,
                                    onceShapeKind);
                    if (ToleranceDecides(deviation, tolerance, exactTolerance) &&
                        SizeKind(cells, cellCount, j, deviation, ratio, exactTolerance, meanHeight, meanWidth,
                                 onceShapeKind) != kind)
                        MarkChange(trail_.cells, j, kRefineHeightTolerance);
                }
            }
            cell.kind = kind;
            cell.firstKind = kind;
        }
    }

    if (MeasureGaps(cells, cellCount, stats)) CorrectKinds(cells, cellCount, stats);
}

}  // namespace engblock
