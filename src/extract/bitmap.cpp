/*
 * bitmap.cpp - reading the locked page bitmap and cutting profiles into runs.
 *
 *     PixelAt          one pixel of the page: non-zero for ink
 *     CountColumnInk   ink pixels down one column
 *     CountRowInk      ink pixels along one row
 *     FindRuns         maximal stretches of a profile at or above a threshold
 *
 * Cell extraction reads the page only through these. The page is 1 bit per
 * pixel, rows of (width + 7) / 8 bytes rowStep bytes apart (the bytes between
 * a row's end and the next row are the host's, never read), most
 * significant bit leftmost; every
 * pixel outside the page (left of or above it too) reads as background, so
 * the line boxes and cells of the layout may reach anywhere without a read
 * past the bitmap. Line boxes and column runs (extract_cells.cpp) and cell
 * building (build_cells.cpp) use them.
 */
#include "extract/cell_extractor.h"

namespace engblock {

/*
 * PixelAt: the pixel (x, y) of the page.
 * Notes
 *   1. Pixel x of a row is in byte x / 8 under the mask 0x80 >> (x % 8): the
 *      most significant bit is the leftmost pixel. The result is that mask
 *      when the pixel is ink, not necessarily 1.
 *   2. Columns at or beyond width read as background even though the last
 *      byte of a row holds bits for them: those padding bits are never looked
 *      at, whatever the host left in them.
 *   3. Negative coordinates read as background like the far edges, so no
 *      address before the bitmap is ever formed.
 */
int32_t CellExtractor::PixelAt(int32_t x, int32_t y) const {
    if (width <= 0 || height <= 0) return 0;
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const int64_t offset = static_cast<int64_t>(y) * rowStep + x / 8;
    return bits[offset] & (0x80 >> (x % 8));
}

namespace {

// The part of first .. first + n - 1 that lies in 0 .. limit - 1, as a first
// index and a count (0 when nothing is left). 64-bit, so that no end overflows.
void ClipRange(int32_t first, int32_t n, int32_t limit, int32_t *clippedFirst, int32_t *clippedCount) {
    int64_t begin = first;
    int64_t end = static_cast<int64_t>(first) + n;
    if (begin < 0) begin = 0;
    if (end > limit) end = limit;
    *clippedFirst = static_cast<int32_t>(begin);
    *clippedCount = end > begin ? static_cast<int32_t>(end - begin) : 0;
}

}  // namespace

/*
 * CountColumnInk: ink pixels (x, y) .. (x, y + n - 1).
 * Notes
 *   1. n <= 0 gives 0. Rows outside the page are background, so the count runs
 *      over the rows inside it only; a range reaching past the int32 limits is
 *      counted the same way.
 */
int32_t CellExtractor::CountColumnInk(int32_t x, int32_t y, int32_t n) const {
    if (n <= 0 || x < 0 || x >= width) return 0;
    int32_t first, count;
    ClipRange(y, n, height, &first, &count);
    int32_t ink = 0;
    for (int32_t i = 0; i < count; ++i)
        if (PixelAt(x, first + i) != 0) ++ink;
    return ink;
}

/*
 * CountRowInk: ink pixels (x, y) .. (x + n - 1, y).
 * Notes
 *   1. n <= 0 gives 0 without reading a pixel; columns outside the page are
 *      background and are not visited.
 */
int32_t CellExtractor::CountRowInk(int32_t x, int32_t y, int32_t n) const {
    if (n <= 0 || y < 0 || y >= height) return 0;
    int32_t first, count;
    ClipRange(x, n, width, &first, &count);
    int32_t ink = 0;
    for (int32_t i = 0; i < count; ++i)
        if (PixelAt(first + i, y) != 0) ++ink;
    return ink;
}

/*
 * FindRuns: the maximal stretches of values[0 .. n-1] at or above threshold,
 * written in increasing order as half-open RowRuns.
 * Notes
 *   1. A run still open when the input ends is counted and has its start
 *      written, but not its end: callers append one entry below the threshold
 *      so that every run closes.
 *   2. runs needs room for (n + 1) / 2 records, the most n entries can hold.
 */
int32_t FindRuns(const int32_t *values, RowRun *runs, int32_t n, int32_t threshold) {
    int32_t count = 0;
    bool inside = false;
    for (int32_t i = 0; i < n; ++i) {
        if (!inside) {
            if (values[i] >= threshold) {
                runs[count].start = i;
                ++count;
                inside = true;
            }
        } else if (values[i] < threshold) {
            runs[count - 1].end = i;
            inside = false;
        }
    }
    return count;
}

}  // namespace engblock
