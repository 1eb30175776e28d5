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
 *
 * The fast twins of the per-pixel reads of bitmap.cpp, which stay as their
 * definition: every result here is exactly what those give (the differential
 * test compares the cells, the store bytes and the traces of both). Cell
 * extraction (extract_cells.cpp) and cell building (build_cells.cpp) call
 * these unless the extractor reads pixel by pixel.
 *
 * Bit order: pixel x of a row is bit 0x80 >> (x % 8) of byte x / 8, so a row
 * read as big-endian words holds its leftmost pixel in the most significant
 * bit. No byte outside the page bitmap (stride x height bytes) is ever read,
 * and the padding bits past the width are masked off, never trusted.
 */
#include <string.h>

#include "extract/cell_extractor.h"

namespace engblock {

namespace {

inline void StoreWord(uint8_t *bytes, uint64_t word) { memcpy(bytes, &word, sizeof word); }

// The word as eight bytes, the most significant first.
inline void StoreBigEndian(uint8_t *bytes, uint64_t word) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    memcpy(bytes, &word, sizeof word);
}

// The word's first `count` bits (1 to 64) kept, the rest cleared.
inline uint64_t KeepLeading(uint64_t word, int64_t count) {
    return count >= 64 ? word : word & ~(~0ull >> count);
}

inline int32_t LeadingZeros(uint64_t word) { return __builtin_clzll(word); }  // word != 0

}  // namespace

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
    const uint8_t *row = bits + static_cast<int64_t>(y) * stride;
    const int64_t byte = x >> 3;
    const int32_t shift = static_cast<int32_t>(x & 7);
    uint64_t word = 0;
    for (int64_t i = byte; i < byte + 8; ++i) word = word << 8 | (i < stride ? row[i] : 0u);
    const uint64_t next = byte + 8 < stride ? row[byte + 8] : 0u;
    if (shift != 0) word = word << shift | next >> (8 - shift);
    return KeepLeading(word, static_cast<int64_t>(width) - x);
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
        if (KeepLeading(RowBits(y, at), end - at) != 0) return true;
    return false;
}

int32_t CellExtractor::RowInkCount(int32_t x, int32_t y, int32_t n) const {
    if (n <= 0 || y < 0 || y >= height) return 0;
    const int64_t first = x > 0 ? x : 0;
    const int64_t end = static_cast<int64_t>(x) + n < width ? static_cast<int64_t>(x) + n : width;
    int32_t ink = 0;
    for (int64_t at = first; at < end; at += 64) ink += InkBits(KeepLeading(RowBits(y, at), end - at));
    return ink;
}

/*
 * ProjectLineWords: the column runs of line box b, as ProjectLine finds them.
 * Notes
 *   1. The box is cut to the page as ProjectLine cuts it. The bytes that hold
 *      its columns are OR-ed together over its rows, eight at a time, into
 *      columnMask; a column holds ink exactly when its bit is set there,
 *      which is all the runs ask of a column (threshold 1).
 *   2. columnMask needs room for the bytes of one row and eight more; every
 *      load from the page stays inside the box's bytes of its row.
 *   3. The runs are read off the mask as big-endian words with bit scans;
 *      the bits of columns before the box's first and from its end on are
 *      cleared first, so padding bits past the width never count.
 */
int32_t CellExtractor::ProjectLineWords(int32_t b, uint8_t *columnMask) {
    const LineBox &box = lineBoxes[b];
    const int32_t firstColumn = box.left > 0 ? box.left : 0;
    const int32_t endColumn = box.right < width ? box.right : width;
    const int32_t firstRow = box.top > 0 ? box.top : 0;
    const int32_t lastRow = box.bottom < height - 1 ? box.bottom : height - 1;
    if (endColumn <= firstColumn || lastRow < firstRow) return 0;

    // OR of the rows, over the bytes firstByte .. firstByte + byteCount - 1.
    const int32_t firstByte = firstColumn / 8;
    const int32_t byteCount = (endColumn - 1) / 8 - firstByte + 1;
    const int32_t wholeWords = byteCount / 8;
    memset(columnMask, 0, static_cast<size_t>(byteCount) + 8);
    const uint8_t *boxStart = bits + static_cast<int64_t>(firstRow) * stride + firstByte;
    const int64_t rowStride = stride;
    const int32_t rowCount = lastRow - firstRow + 1;
    // Four words at a time down all the rows, the ORs kept in registers.
    int32_t w = 0;
    for (; w + 4 <= wholeWords; w += 4) {
        uint64_t or0 = 0, or1 = 0, or2 = 0, or3 = 0;
        const uint8_t *at = boxStart + 8 * w;
        for (int32_t r = 0; r < rowCount; ++r, at += rowStride) {
            or0 |= LoadBytes(at);
            or1 |= LoadBytes(at + 8);
            or2 |= LoadBytes(at + 16);
            or3 |= LoadBytes(at + 24);
        }
        StoreWord(columnMask + 8 * w, or0);
        StoreWord(columnMask + 8 * w + 8, or1);
        StoreWord(columnMask + 8 * w + 16, or2);
        StoreWord(columnMask + 8 * w + 24, or3);
    }
    for (; w < wholeWords; ++w) {
        uint64_t or0 = 0;
        const uint8_t *at = boxStart + 8 * w;
        for (int32_t r = 0; r < rowCount; ++r, at += rowStride) or0 |= LoadBytes(at);
        StoreWord(columnMask + 8 * w, or0);
    }
    for (int32_t i = 8 * wholeWords; i < byteCount; ++i) {
        uint8_t or0 = 0;
        const uint8_t *at = boxStart + i;
        for (int32_t r = 0; r < rowCount; ++r, at += rowStride) or0 |= *at;
        columnMask[i] = or0;
    }

    // Bit t of the mask is column 8 x firstByte + t; the box is bits begin .. end - 1.
    const int64_t origin = static_cast<int64_t>(firstByte) * 8;
    const int64_t begin = firstColumn - origin;
    const int64_t end = endColumn - origin;
    auto wordAt = [&](int64_t t) -> uint64_t {  // bits t - t % 64 .. + 63, outside the box cleared
        const int64_t start = t - t % 64;
        uint64_t word = LoadBigEndian(columnMask + start / 8);
        if (start < begin) word &= ~0ull >> (begin - start);
        return KeepLeading(word, end - start);
    };
    int32_t kept = 0;
    int64_t t = begin;
    while (t < end) {
        // The next ink column at or after t.
        uint64_t word = wordAt(t) & (~0ull >> (t % 64));
        while (word == 0) {
            t = t - t % 64 + 64;
            if (t >= end) return kept;
            word = wordAt(t);
        }
        const int64_t runStart = t - t % 64 + LeadingZeros(word);
        // The next blank column after it (the end of the box closes the run).
        t = runStart;
        word = ~wordAt(t) & (~0ull >> (t % 64));
        while (word == 0 && t - t % 64 + 64 < end) {
            t = t - t % 64 + 64;
            word = ~wordAt(t);
        }
        const int64_t runEnd = word == 0 ? end : t - t % 64 + LeadingZeros(word);
        const int64_t closed = runEnd < end ? runEnd : end;
        if (!KeepRun(b, static_cast<int32_t>(origin + runStart), static_cast<int32_t>(origin + closed), &kept))
            return kept;
        t = closed;
    }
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
    const int32_t rowBytes = (cell.width + 7) / 8;
    // A narrow cell whose rows its measuring kept: one word a row, as read.
    if (cachedWordsPerRow == 1 && cell.width <= 64 && cellLeft == cachedStart && cellTop >= firstCachedRow &&
        static_cast<int64_t>(cellTop) + cell.height <= static_cast<int64_t>(firstCachedRow) + cachedRowCount) {
        const uint64_t *word = cachedRows + (cellTop - firstCachedRow);
        const uint64_t keep = KeepLeading(~0ull, cell.width);
        if (!cachedInPlace) {
            // Words as loaded from the run's first byte, already masked: each
            // is turned round and shifted to the cell's first column.
            const int32_t shift = cellLeft & 7;
            const int64_t total = static_cast<int64_t>(cell.height) * rowBytes;
            const int64_t wholeRows = total >= 8 ? (total - 8) / rowBytes + 1 : 0;
            const int32_t fast = static_cast<int32_t>(wholeRows < cell.height ? wholeRows : cell.height);
            uint8_t *out = destination;
            int32_t r = 0;
            for (; r < fast; ++r, out += rowBytes) StoreBigEndian(out, BytesInMemoryOrder(word[r]) << shift);
            for (; r < cell.height; ++r, out += rowBytes) {
                const uint64_t bits64 = BytesInMemoryOrder(word[r]) << shift;
                for (int32_t k = 0; k < rowBytes; ++k) out[k] = static_cast<uint8_t>(bits64 >> (56 - 8 * k));
            }
            return;
        }
        // Eight bytes at a time while they stay inside the cell's bitmap (the
        // bytes past a row are the next row's, written right after).
        const int64_t total = static_cast<int64_t>(cell.height) * rowBytes;
        const int64_t wholeRows = total >= 8 ? (total - 8) / rowBytes + 1 : 0;  // rows with 8 bytes of room
        const int32_t fast = static_cast<int32_t>(wholeRows < cell.height ? wholeRows : cell.height);
        uint8_t *out = destination;
        int32_t r = 0;
        for (; r < fast; ++r, out += rowBytes) StoreBigEndian(out, word[r] & keep);
        for (; r < cell.height; ++r) {
            const uint64_t bits64 = word[r] & keep;
            uint8_t *row = destination + static_cast<int64_t>(r) * rowBytes;
            for (int32_t k = 0; k < rowBytes; ++k) row[k] = static_cast<uint8_t>(bits64 >> (56 - 8 * k));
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
            uint8_t *row = destination + static_cast<int64_t>(r) * rowBytes;
            for (int32_t i = 0; i < rowBytes; i += 8) {
                const int64_t pixel = 8 * static_cast<int64_t>(i);
                const uint64_t word = KeepLeading(words[i / 8], cell.width - pixel);
                if (rowBytes - i >= 8) {
                    StoreBigEndian(row + i, word);
                } else {
                    for (int32_t k = 0; k < rowBytes - i; ++k) row[i + k] = static_cast<uint8_t>(word >> (56 - 8 * k));
                }
            }
        }
        return;
    }
    for (int32_t r = 0; r < cell.height; ++r) {
        uint8_t *row = destination + static_cast<int64_t>(r) * rowBytes;
        const int64_t y = static_cast<int64_t>(cellTop) + r;
        for (int32_t i = 0; i < rowBytes; i += 8) {
            const int64_t pixel = 8 * static_cast<int64_t>(i);
            uint64_t word = y < height ? RowBits(static_cast<int32_t>(y), cellLeft + pixel) : 0;
            word = KeepLeading(word, cell.width - pixel);
            const int32_t bytes = rowBytes - i < 8 ? rowBytes - i : 8;
            for (int32_t k = 0; k < bytes; ++k) row[i + k] = static_cast<uint8_t>(word >> (56 - 8 * k));
        }
    }
}

}  // namespace engblock
