/*
 * page_words.cpp - reading the locked page a 64-bit word at a time.
 *
 *     RowBitsAtEdge         64 pixels of one row near or past the page's edges
 *                           (RowBits itself, inline in cell_extractor.h, reads
 *                           the rows' inner words)
 *     RowHasInk             any ink in a stretch of a row
 *     RowInkCount           the ink pixels of a stretch of a row
 *     ProjectLineWords      a line box's column runs from its rows OR-ed together
 *     CopyCellBitmapWords   a cell's bitmap, 64 pixels at a time
 *     WriteBitmap           the same for a built cell whose bitmap was deferred
 *
 * The fast twins of the per-pixel reads of bitmap.cpp, which stay as their
 * definition: every result here is exactly what those give (the differential
 * test compares the cells, the store bytes and the traces of both). Cell
 * extraction (extract_cells.cpp) and cell building (build_cells.cpp) call
 * these unless the extractor reads pixel by pixel.
 *
 * Bit order: pixel x of a row is bit 0x80 >> (x % 8) of byte x / 8, so a row
 * read as big-endian words holds its leftmost pixel in the most significant
 * bit. No byte outside a row's (width + 7) / 8 bytes is ever read (rows lie
 * rowStep bytes apart; what the host keeps between them is not the page's),
 * and the padding bits past the width are masked off, never trusted.
 */
#include <string.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "extract/cell_extractor.h"

namespace engblock {

/*
 * RowBitsAtEdge: pixels x .. x + 63 of row y, where RowBits cannot read nine
 * whole bytes of the row.
 * Notes
 *   1. A row outside the page, and pixels left of column 0 or at or past the
 *      width, read as 0: the padding bits of a row's last byte are masked.
 *   2. The nine bytes from byte x / 8 that make the word are read one by one,
 *      those past the row's end as 0, so no read leaves the row, let alone
 *      the page (the last row ends where the page bitmap ends).
 */
uint64_t CellExtractor::RowBitsAtEdge(int32_t y, int64_t x) const {
    if (y < 0 || y >= height || x >= width || x <= -64) return 0;
    if (x < 0) return RowBits(y, 0) >> (-x);
    const uint8_t *row = bits + static_cast<int64_t>(y) * rowStep;
    const int64_t byte = x >> 3;
    const int32_t shift = static_cast<int32_t>(x & 7);
    uint64_t word = 0;
    for (int64_t i = byte; i < byte + 8; ++i) word = word << 8 | (i < rowBytes ? row[i] : 0u);
    const uint64_t next = byte + 8 < rowBytes ? row[byte + 8] : 0u;
    if (shift != 0) word = word << shift | next >> (8 - shift);
    return word & KeepLeadingBits(static_cast<int64_t>(width) - x);
}

/*
 * RowHasInk, RowInkCount: the ink of pixels (x, y) .. (x + n - 1, y).
 * Notes
 *   1. n <= 0, or a row outside the page, gives none; the stretch is cut to
 *      the page's columns first, in 64 bits, as the per-pixel count does.
 */
bool CellExtractor::RowHasInk(int32_t x, int32_t y, int32_t n) const {
    if (n <= 0 || y < 0 || y >= height) return false;
    const int64_t first = x > 0 ? x : 0;
    const int64_t end = static_cast<int64_t>(x) + n < width ? static_cast<int64_t>(x) + n : width;
    for (int64_t at = first; at < end; at += 64)
        if ((RowBits(y, at) & KeepLeadingBits(end - at)) != 0) return true;
    return false;
}

int32_t CellExtractor::RowInkCount(int32_t x, int32_t y, int32_t n) const {
    if (n <= 0 || y < 0 || y >= height) return 0;
    const int64_t first = x > 0 ? x : 0;
    const int64_t end = static_cast<int64_t>(x) + n < width ? static_cast<int64_t>(x) + n : width;
    int32_t ink = 0;
    for (int64_t at = first; at < end; at += 64) ink += InkBits(RowBits(y, at) & KeepLeadingBits(end - at));
    return ink;
}

/*
 * ProjectLineWords: the column runs of line box b, as ProjectLine finds them.
 * Notes
 *   1. The box is cut to the page as ProjectLine cuts it. The bytes that hold
 *      its columns are OR-ed together over its rows into columnWords; a
 *      column holds ink exactly when its bit is set there, which is all the
 *      runs ask of a column (threshold 1).
 *   2. The bytes are taken 64 at a time (a cache line of every row, OR-ed
 *      in four 16-byte registers with SSE2), then 32 and 8 at a time in
 *      words, the last ones byte by byte: no load leaves the box's bytes of
 *      the row. The OR of a byte over the rows is the same in any order.
 *   3. columnWords needs a word for every eight bytes of a row and one more;
 *      runBuffer room for half a row's columns and one more run. The mask is
 *      turned into big-endian words, the bits of columns before the box's
 *      first cleared; the runs stop at its end, so padding bits past the
 *      width never count.
 */
int32_t CellExtractor::ProjectLineWords(int32_t b, uint64_t *columnWords, RowRun *runBuffer) {
    const BoxOnPage clip = ClipToPage(b);
    const int32_t firstColumn = clip.firstColumn, endColumn = clip.endColumn;
    const int32_t firstRow = clip.firstRow, lastRow = clip.lastRow;
    if (endColumn <= firstColumn || lastRow < firstRow) return 0;

    // OR of the rows, over the bytes firstByte .. firstByte + byteCount - 1.
    const int32_t firstByte = firstColumn / 8;
    const int32_t byteCount = (endColumn - 1) / 8 - firstByte + 1;
    const int32_t wholeWords = byteCount / 8;
    const int64_t rowStride = rowStep;
    const int32_t rowCount = lastRow - firstRow + 1;
    uint64_t *mask = columnWords;
    const uint8_t *rows = bits + static_cast<int64_t>(firstRow) * rowStride + firstByte;
    // A cache line of every row at a time, OR-ed in registers.
    int32_t done = 0;  // bytes of the mask written
#if defined(__SSE2__)
    for (; done + 64 <= 8 * wholeWords; done += 64) {
        __m128i a0 = _mm_setzero_si128(), a1 = a0, a2 = a0, a3 = a0;
        const uint8_t *row = rows + done;
        for (int32_t r = 0; r < rowCount; ++r, row += rowStride) {
            a0 = _mm_or_si128(a0, _mm_loadu_si128(reinterpret_cast<const __m128i *>(row)));
            a1 = _mm_or_si128(a1, _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 16)));
            a2 = _mm_or_si128(a2, _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 32)));
            a3 = _mm_or_si128(a3, _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + 48)));
        }
        uint8_t *out = reinterpret_cast<uint8_t *>(mask) + done;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), a0);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 16), a1);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 32), a2);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 48), a3);
    }
#endif
    for (; done + 32 <= 8 * wholeWords; done += 32) {
        uint64_t a0 = 0, a1 = 0, a2 = 0, a3 = 0;
        const uint8_t *row = rows + done;
        for (int32_t r = 0; r < rowCount; ++r, row += rowStride) {
            a0 |= LoadBytes(row);
            a1 |= LoadBytes(row + 8);
            a2 |= LoadBytes(row + 16);
            a3 |= LoadBytes(row + 24);
        }
        mask[done / 8] = a0;
        mask[done / 8 + 1] = a1;
        mask[done / 8 + 2] = a2;
        mask[done / 8 + 3] = a3;
    }
    for (; done + 8 <= 8 * wholeWords; done += 8) {
        uint64_t a0 = 0;
        const uint8_t *row = rows + done;
        for (int32_t r = 0; r < rowCount; ++r, row += rowStride) a0 |= LoadBytes(row);
        mask[done / 8] = a0;
    }
    uint8_t tail[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    if (byteCount > done) {
        const uint8_t *row = rows + done;
        for (int32_t r = 0; r < rowCount; ++r, row += rowStride)
            for (int32_t i = 0; i < byteCount - done; ++i) tail[i] = static_cast<uint8_t>(tail[i] | row[i]);
    }
    for (int32_t w = 0; w < wholeWords; ++w) mask[w] = BytesInMemoryOrder(mask[w]);
    if (byteCount > 8 * wholeWords) mask[wholeWords] = LoadBigEndian(tail);

    // Bit t of the mask is column 8 x firstByte + t; the box is bits begin .. end - 1.
    const int32_t origin = firstByte * 8;
    const int32_t begin = firstColumn - origin;
    mask[0] &= ~0ull >> begin;
    const int32_t runs = FindSetRuns(mask, endColumn - origin, runBuffer);
    int32_t kept = 0;
    for (int32_t i = 0; i < runs; ++i)
        if (!KeepRun(b, origin + runBuffer[i].start, origin + runBuffer[i].end, &kept)) break;
    return kept;
}

/*
 * CopyCellBitmapWords: the cell's pixels into destination, as CopyCellBitmap
 * writes them.
 * Notes
 *   1. Each row of (width + 7) / 8 bytes is written 64 pixels at a time, most
 *      significant bit first; the bits of the last byte past the width are 0.
 *   2. Pixels outside the page come out 0, as the per-pixel copy reads them.
 *   3. A cell whose rows were kept when its run was measured (the same run
 *      start, its rows among those examined) is copied from those words;
 *      they were read from the page with the same RowBits.
 */
void CellExtractor::CopyCellBitmapWords(const Cell &cell, int32_t cellLeft, int32_t cellTop,
                                        uint8_t *destination) const {
    if (cell.width <= 0 || cell.height <= 0) return;
    const int32_t cellRowBytes = (cell.width + 7) / 8;
    // A narrow cell whose rows its measuring kept: one word a row, as read.
    if (cachedWordsPerRow == 1 && cell.width <= 64 && cellLeft == cachedStart && cellTop >= firstCachedRow &&
        static_cast<int64_t>(cellTop) + cell.height <= static_cast<int64_t>(firstCachedRow) + cachedRowCount) {
        const uint64_t *word = cachedRows + (cellTop - firstCachedRow);
        const uint64_t keep = KeepLeadingBits(cell.width);
        // Eight bytes at a time while they stay inside the cell's bitmap (the
        // bytes past a row are the next row's, written right after).
        const int64_t total = static_cast<int64_t>(cell.height) * cellRowBytes;
        const int64_t wholeRows = total >= 8 ? (total - 8) / cellRowBytes + 1 : 0;  // rows with 8 bytes of room
        const int32_t fast = static_cast<int32_t>(wholeRows < cell.height ? wholeRows : cell.height);
        uint8_t *out = destination;
        int32_t r = 0;
        for (; r < fast; ++r, out += cellRowBytes) StoreBigEndian(out, word[r] & keep);
        for (; r < cell.height; ++r) {
            const uint64_t bits64 = word[r] & keep;
            uint8_t *row = destination + static_cast<int64_t>(r) * cellRowBytes;
            for (int32_t k = 0; k < cellRowBytes; ++k) row[k] = static_cast<uint8_t>(bits64 >> (56 - 8 * k));
        }
        return;
    }
    // A wider cell whose rows were kept: each row's words, as read.
    if (cachedWordsPerRow > 1 && cell.width <= 64 * cachedWordsPerRow && cellLeft == cachedStart &&
        cellTop >= firstCachedRow &&
        static_cast<int64_t>(cellTop) + cell.height <= static_cast<int64_t>(firstCachedRow) + cachedRowCount) {
        const int32_t wordsPerRow = cachedWordsPerRow;
        const uint64_t *words = cachedRows + static_cast<int64_t>(cellTop - firstCachedRow) * wordsPerRow;
        for (int32_t r = 0; r < cell.height; ++r, words += wordsPerRow) {
            uint8_t *row = destination + static_cast<int64_t>(r) * cellRowBytes;
            for (int32_t i = 0; i < cellRowBytes; i += 8) {
                const int64_t pixel = 8 * static_cast<int64_t>(i);
                const uint64_t word = words[i / 8] & KeepLeadingBits(cell.width - pixel);
                if (cellRowBytes - i >= 8) {
                    StoreBigEndian(row + i, word);
                } else {
                    for (int32_t k = 0; k < cellRowBytes - i; ++k) row[i + k] = static_cast<uint8_t>(word >> (56 - 8 * k));
                }
            }
        }
        return;
    }
    CopyCellRows(cell, cellLeft, cellTop, destination);
}

/*
 * CopyCellRows: the cell's rows read from the page into destination (the
 * last case of CopyCellBitmapWords, and every deferred bitmap).
 * Notes
 *   1. A cell whose columns lie in the eight bytes from its first one, on
 *      the page with eight bytes of its row from there, reads each row with
 *      one load, masked to the cell where its bits lie in memory order and
 *      moved up to the row's first bit: the word RowBits gives, masked to
 *      the cell's width.
 *   2. Such a row is stored as a whole word while eight bytes of the
 *      bitmap are left from its start (the bytes past the row are the next
 *      row's, written right after); the last rows go byte by byte, so no
 *      byte past the bitmap is touched: another cell's bitmap may already
 *      lie there.
 *   3. A wider cell whose words each have nine whole bytes of the row from
 *      their first one is read as RowBits' inner case reads it, and stored
 *      as note 2 says: a whole word while eight bytes of the bitmap are left
 *      from its place (the bytes past a row's last are the next row's,
 *      written after it), else byte by byte up to the row's end.
 *   4. Any other cell is read 64 pixels at a time with RowBits, rows past
 *      the page as 0.
 */
void CellExtractor::CopyCellRows(const Cell &cell, int32_t cellLeft, int32_t cellTop, uint8_t *destination) const {
    if (cell.width <= 0 || cell.height <= 0) return;
    const int32_t cellRowBytes = (cell.width + 7) / 8;
    const int32_t shift = cellLeft & 7;
    if (cellLeft >= 0 && shift + cell.width <= 64 && (cellLeft >> 3) + 8 <= rowBytes && cellTop >= 0 &&
        static_cast<int64_t>(cellTop) + cell.height <= height) {
        const uint64_t loadMask = BytesInMemoryOrder(KeepLeadingBits(cell.width) >> shift);
        const uint8_t *row = bits + static_cast<int64_t>(cellTop) * rowStep + (cellLeft >> 3);
        const int64_t total = static_cast<int64_t>(cell.height) * cellRowBytes;
        const int64_t wholeRows = total >= 8 ? (total - 8) / cellRowBytes + 1 : 0;  // rows with 8 bytes of room
        const int32_t fast = static_cast<int32_t>(wholeRows < cell.height ? wholeRows : cell.height);
        uint8_t *out = destination;
        int32_t r = 0;
        for (; r < fast; ++r, out += cellRowBytes, row += rowStep)
            StoreBigEndian(out, BytesInMemoryOrder(LoadBytes(row) & loadMask) << shift);
        for (; r < cell.height; ++r, out += cellRowBytes, row += rowStep) {
            const uint64_t word = BytesInMemoryOrder(LoadBytes(row) & loadMask) << shift;
            for (int32_t k = 0; k < cellRowBytes; ++k) out[k] = static_cast<uint8_t>(word >> (56 - 8 * k));
        }
        return;
    }
    const int32_t words = (cell.width + 63) / 64;
    if (cellLeft >= 0 && (cellLeft >> 3) + 8 * words + 1 <= rowBytes && cellTop >= 0 &&
        static_cast<int64_t>(cellTop) + cell.height <= height) {
        // Nine whole bytes of the row from each word's first one (note 3).
        const uint64_t lastKeep = KeepLeadingBits(cell.width - 64 * (words - 1));
        const int64_t total = static_cast<int64_t>(cell.height) * cellRowBytes;
        const uint8_t *at = bits + static_cast<int64_t>(cellTop) * rowStep + (cellLeft >> 3);
        uint8_t *out = destination;
        for (int32_t r = 0; r < cell.height; ++r, at += rowStep, out += cellRowBytes) {
            for (int32_t w = 0; w < words; ++w) {
                uint64_t word = LoadBigEndian(at + 8 * w) << shift | static_cast<uint64_t>(at[8 * w + 8]) >> (8 - shift);
                if (w == words - 1) word &= lastKeep;
                const int64_t place = static_cast<int64_t>(out - destination) + 8 * w;
                if (place + 8 <= total) {
                    StoreBigEndian(out + 8 * w, word);
                } else {
                    for (int64_t k = 0; place + k < total && 8 * w + k < cellRowBytes; ++k)
                        out[8 * w + k] = static_cast<uint8_t>(word >> (56 - 8 * k));
                }
            }
        }
        return;
    }
    for (int32_t r = 0; r < cell.height; ++r) {
        uint8_t *row = destination + static_cast<int64_t>(r) * cellRowBytes;
        const int64_t y = static_cast<int64_t>(cellTop) + r;
        for (int32_t i = 0; i < cellRowBytes; i += 8) {
            const int64_t pixel = 8 * static_cast<int64_t>(i);
            uint64_t word = y < height ? RowBits(static_cast<int32_t>(y), cellLeft + pixel) : 0;
            word &= KeepLeadingBits(cell.width - pixel);
            const int32_t bytes = cellRowBytes - i < 8 ? cellRowBytes - i : 8;
            for (int32_t k = 0; k < bytes; ++k) row[i + k] = static_cast<uint8_t>(word >> (56 - 8 * k));
        }
    }
}

/*
 * WriteBitmap: a deferred cell's bitmap, into the store at its offset.
 * Notes
 *   1. The cell's left and top are its page column and true first row: the
 *      16-bit fields hold them exactly on every page the engine takes. The
 *      rows are read from the page afresh (the words kept by measuring are
 *      another cell's by now), the same bytes cell building would have
 *      written.
 */
void CellExtractor::WriteBitmap(const Cell &cell) const {
    CopyCellRows(cell, cell.left, cell.top, store + cell.bitmapOffset);
}

}  // namespace engblock
