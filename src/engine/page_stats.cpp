/*
 * page_stats.cpp - the size of the page's ordinary glyph.
 *
 *     BlockFinder::ComputePageStats   means and spreads of the ordinary glyph
 *
 * The first stage of the driver, before any cell is labelled. A first pass
 * takes the roughly square cells about as wide as their line is high; a second
 * keeps those close to the first means, averages them again and measures their
 * spread about the first means. Reads each cell's width, height and line
 * height; writes the six size fields of PageStats. Labelling comes next.
 */
#include <math.h>

#include "engine/block_finder.h"
#include "engine/global_block.h"
#include "platform/platform.h"

namespace engblock {

namespace {

// Aspect of a cell: (width + 1) / (height + 1), kept in single precision.
// A cell 65535 rows tall has the height -1 in its 16-bit field; its aspect is
// taken as infinite without dividing by zero, and both passes reject it as not
// square, as they would reject the quotient's infinity or NaN.
inline float AspectOf(const Cell &cell) {
    if (cell.height + 1 == 0) return HUGE_VALF;
    return static_cast<float>(static_cast<double>(cell.width + 1) / static_cast<double>(cell.height + 1));
}

// Aspect bounds of both passes. The aspect is compared in single precision, so
// an exact 4/5 lies above the lower bound and an exact 6/5 above the upper one.
inline bool SquareEnough(float aspect) { return aspect > 0.8 && aspect < 1.2; }

// acc + value, the sum rounded to single precision.
inline float AddSingle(float acc, double value) { return static_cast<float>(static_cast<double>(acc) + value); }

}  // namespace

/*
 * ComputePageStats: meanAspect, meanWidth, meanHeight and their deviations.
 * Returns 1 when the second pass kept at least one cell, else 0.
 * Notes
 *   1. The three means start at 0. When the scratch buffer cannot be had, the
 *      count is not positive, or no cell passes the first selection, the result
 *      is 0 and the deviation fields keep what the caller left in them.
 *   2. A count of 0 still obtains its (empty) buffer before it is released.
 *      A negative count asks for an empty buffer too, never for a size made
 *      from the negative count.
 *   3. First pass: the mean fields are single-precision running sums; a width
 *      must lie strictly between 0.7 and 1.2 line heights (double products).
 *   4. Second pass: the deviations from the first means are rounded to single
 *      precision and squared; the squares go into single-precision running sums
 *      in the deviation fields. The width bounds are 0.8 and 1.2 first-pass mean
 *      heights, the height must exceed 0.85 of it, and the aspect deviation must
 *      stay below (single 0.2) x the first mean aspect.
 *   5. The second pass's sums are double; the width and height sums are rounded
 *      to single precision before the division by the count (taken in single
 *      precision), the aspect sum is divided as it is. The deviations are root
 *      mean squares about the first-pass means.
 *   6. The buffer is released on every path once obtained.
 */
int32_t BlockFinder::ComputePageStats(int32_t cellCount, const Cell *cells, PageStats *stats) {
    stats->meanAspect = 0.0f;
    stats->meanWidth = 0.0f;
    stats->meanHeight = 0.0f;

    const uint64_t bytes = cellCount > 0 ? 4u * static_cast<uint64_t>(cellCount) : 0u;
    if (bytes > 0x7FFFFFFFu) return 0;  // no 32-bit process could hold it
    const GlobalTable<float> table(static_cast<SIZE_T>(bytes) / sizeof(float));
    if (!table) return 0;
    float *aspects = table.get();
    if (cellCount <= 0) return 0;

    // The running sums are kept in locals, rounded exactly as the fields would
    // round them, and stored once.
    float aspectTotal = 0.0f;
    float widthTotal = 0.0f;
    float heightTotal = 0.0f;
    int32_t firstCount = 0;
    for (int32_t j = 0; j < cellCount; ++j) {
        const Cell &cell = cells[j];
        const float aspect = AspectOf(cell);
        aspects[j] = aspect;
        const double lineHeight = cell.lineHeight;
        if (!SquareEnough(aspect)) continue;
        if (!(cell.width < 1.2 * lineHeight && cell.width > 0.7 * lineHeight)) continue;
        aspectTotal = AddSingle(aspectTotal, aspect);
        widthTotal = AddSingle(widthTotal, cell.width);
        heightTotal = AddSingle(heightTotal, cell.height);
        ++firstCount;
    }
    stats->meanAspect = aspectTotal;
    stats->meanWidth = widthTotal;
    stats->meanHeight = heightTotal;
    if (firstCount == 0) return 0;

    const double n1 = firstCount;
    const float a1 = static_cast<float>(stats->meanAspect / n1);
    const float w1 = static_cast<float>(stats->meanWidth / n1);
    const float h1 = static_cast<float>(stats->meanHeight / n1);
    stats->meanAspect = a1;
    stats->meanWidth = w1;
    stats->meanHeight = h1;
    stats->aspectStd = 0.0f;
    stats->widthStd = 0.0f;
    stats->heightStd = 0.0f;

    // An aspect deviation equal to the single-precision 0.2 of the mean is not kept.
    const double aspectLimit = static_cast<double>(0.2f) * a1;
    double aspectSum = 0.0;
    double widthSum = 0.0;
    double heightSum = 0.0;
    float aspectSquares = 0.0f;
    float widthSquares = 0.0f;
    float heightSquares = 0.0f;
    int32_t secondCount = 0;
    for (int32_t j = 0; j < cellCount; ++j) {
        const Cell &cell = cells[j];
        const float aspect = aspects[j];
        const float dA = static_cast<float>(fabs(static_cast<double>(aspect) - a1));
        const float dW = static_cast<float>(fabs(cell.width - static_cast<double>(w1)));
        const float dH = static_cast<float>(fabs(cell.height - static_cast<double>(h1)));
        if (!(dA < aspectLimit)) continue;
        if (!SquareEnough(aspect)) continue;
        if (!(cell.width < 1.2 * h1 && cell.width > 0.8 * h1)) continue;
        if (!(cell.height > 0.85 * h1)) continue;
        aspectSquares = AddSingle(aspectSquares, static_cast<double>(dA) * dA);
        widthSquares = AddSingle(widthSquares, static_cast<double>(dW) * dW);
        heightSquares = AddSingle(heightSquares, static_cast<double>(dH) * dH);
        aspectSum += aspect;
        widthSum += cell.width;
        heightSum += cell.height;
        ++secondCount;
    }
    stats->aspectStd = aspectSquares;
    stats->widthStd = widthSquares;
    stats->heightStd = heightSquares;
    if (secondCount == 0) return 0;

    const double k = static_cast<float>(secondCount);
    stats->meanAspect = static_cast<float>(aspectSum / k);
    stats->meanWidth = static_cast<float>(static_cast<float>(widthSum) / k);
    stats->meanHeight = static_cast<float>(static_cast<float>(heightSum) / k);
    stats->aspectStd = static_cast<float>(sqrt(stats->aspectStd / k));
    stats->widthStd = static_cast<float>(sqrt(stats->widthStd / k));
    stats->heightStd = static_cast<float>(sqrt(stats->heightStd / k));
    return 1;
}

}  // namespace engblock
