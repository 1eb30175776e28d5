/*
 * cell_extractor.h - page bitmap access and cell extraction.
 *
 *     PixelAt, CountColumnInk, CountRowInk   read the locked page pixel by pixel,
 *                                            the definitions (bitmap.cpp)
 *     RowBits, RowHasInk, RowInkCount        the same reads a word at a time
 *                                            (page_words.cpp; the word helpers
 *                                            are in words.h)
 *     FindRuns                               cut a profile into runs (bitmap.cpp)
 *     ExtractCells                           line boxes and column runs (extract_cells.cpp)
 *     BuildCells                             cells and their bitmaps (build_cells.cpp)
 *     GetCells, GetCellCount, GetBitmapStore, FreeCells
 *
 * The extractor turns the host's layout into one cell per column run of ink,
 * each cell with its own packed bitmap in the store. Everything outside the
 * page reads as background, at negative coordinates too.
 *
 * What of the page is read: each line box's columns over its rows, and each
 * column run's columns up to a tenth of the line's height (H / 10) above and
 * below the box; bits read beyond those are masked off before they count.
 * No other stage reads the page, so a host may fill only those rows: the
 * page library packs a laid-out page so, and its covered-rows test fails if
 * a read reaches further.
 *
 * The page is read 64 pixels at a time; the per-pixel operations stay as the
 * definitions those reads are checked against, and an extractor made with
 * pixelByPixel reads through them alone (the same cells, byte for byte).
 */
#ifndef ENGBLOCK_CELL_EXTRACTOR_H
#define ENGBLOCK_CELL_EXTRACTOR_H

#include <stdint.h>

#include "engblock.h"
#include "engine/records.h"
#include "extract/words.h"

namespace engblock {

// A half-open run of profile entries: start .. end - 1.
struct RowRun {
    int32_t start;
    int32_t end;
};

// One text line to scan: columns left <= x < right, rows top .. bottom inclusive.
struct LineBox {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// A stretch of at least three ink-bearing columns of one line box.
struct ColumnRun {
    int32_t lineIndex;   // index of the run's line box
    int32_t start;       // first column, page coordinates
    int32_t end;         // column just past the run
    int32_t runOrdinal;  // ordinal among the runs kept in its line
};

constexpr int32_t kMaxColumnRuns = 5000;
// A kept column run is at least this many columns wide.
constexpr int32_t kMinRunColumns = 3;

// A run's rows kept as words between measuring a cell and copying it: at
// most this many rows, and this many words in all.
constexpr int32_t kCachedRunRows = 4096;
constexpr int32_t kCachedRunWords = 16384;

// Cuts values[0 .. n-1] into maximal runs of entries >= threshold. A run still
// open at the end is counted with its end unwritten, so callers append one
// closing entry below the threshold. runs needs room for (n + 1) / 2 records.
int32_t FindRuns(const int32_t *values, RowRun *runs, int32_t n, int32_t threshold);

/*
 * FindSetRuns: the maximal runs of set bits among the first count bits of
 * words (bit i is bit 63 - i % 64 of word i / 64), written to runs as
 * half-open ranges in increasing order, exactly as FindRuns writes the runs
 * of a 0/1 profile with its closing 0. Returns how many there are.
 * Notes
 *   1. Each word is compared with itself moved on by one bit (the last bit of
 *      the word before coming in): the set bits of the difference are where
 *      runs start and end, alternately, from the first bit on.
 *   2. A word's edges are taken from its lowest bit up (the lowest cleared
 *      each time: no step waits on the place of the one before) and placed
 *      from the last of the word's slots back: edge e of the row is a start
 *      when e is even, the end of run e / 2 when it is odd.
 *   3. Bits from count on are cleared first, so a run still open there ends
 *      at count.
 */
inline int32_t FindSetRuns(const uint64_t *words, int32_t count, RowRun *runs) {
    int32_t edgeCount = 0;
    uint64_t carry = 0;  // the previous word's last bit, in the top bit
    const int32_t wordCount = count > 0 ? (count + 63) / 64 : 0;
    for (int32_t k = 0; k < wordCount; ++k) {
        uint64_t word = words[k];
        if (k == wordCount - 1) word &= KeepLeadingBits(count - 64 * static_cast<int64_t>(k));
        uint64_t edges = word ^ (word >> 1 | carry);
        carry = word << 63;
        if (edges == 0) continue;
        const int32_t n = InkBits(edges);
        int32_t e = edgeCount + n - 1;
        const int32_t base = 64 * k + 63;
        for (; edges != 0; edges &= edges - 1, --e) {
            const int32_t at = base - __builtin_ctzll(edges);
            if (e & 1)
                runs[e >> 1].end = at;
            else
                runs[e >> 1].start = at;
        }
        edgeCount += n;
    }
    if (edgeCount & 1) runs[edgeCount++ >> 1].end = count;
    return edgeCount >> 1;
}

class CellExtractor {
public:
    explicit CellExtractor(bool pixelByPixel = false);
    virtual ~CellExtractor();

    int32_t PixelAt(int32_t x, int32_t y) const;
    int32_t CountColumnInk(int32_t x, int32_t y, int32_t n) const;
    int32_t CountRowInk(int32_t x, int32_t y, int32_t n) const;

    // Pixels x .. x + 63 of row y, pixel x in the most significant bit; every
    // pixel outside the page is 0 (any x and y).
    uint64_t RowBits(int32_t y, int64_t x) const {
        // Inside the page with nine whole bytes of the row from x / 8 on.
        if (y >= 0 && y < height && x >= 0 && (x >> 3) + 9 <= rowBytes) {
            const uint8_t *at = bits + static_cast<int64_t>(y) * rowStep + (x >> 3);
            const int32_t shift = static_cast<int32_t>(x & 7);
            uint64_t word = LoadBigEndian(at);
            if (shift != 0) word = word << shift | static_cast<uint64_t>(at[8]) >> (8 - shift);
            return x + 64 <= width ? word : word & ~(~0ull >> (width - x));
        }
        return RowBitsAtEdge(y, x);
    }
    // CountRowInk(x, y, n) != 0 and CountRowInk(x, y, n), a word at a time.
    bool RowHasInk(int32_t x, int32_t y, int32_t n) const;
    int32_t RowInkCount(int32_t x, int32_t y, int32_t n) const;

    // Returns the store bytes in use, 0 when no cell was built or a buffer
    // failed. Row y of the page starts at bits + y x rowStep; rowStep 0 is
    // rows of (width + 7) / 8 bytes one after another, as GetEngBlock's
    // page lies. Only the first (width + 7) / 8 bytes of a row are read.
    int32_t ExtractCells(const uint8_t *bits, int32_t width, int32_t height, const BlockRecord *blocks,
                         int64_t rowStep = 0);

    // Deferred bitmaps: cell building leaves each cell's bitmap unwritten
    // (its offset and the store's use are the same), and WriteBitmap writes
    // one on demand while the page is still readable (before FreeCells).
    // For a caller that reads few bitmaps; the per-pixel reads always write.
    void DeferBitmaps(bool defer) { deferBitmaps = defer && !pixelByPixel; }
    bool BitmapsDeferred() const { return deferBitmaps; }
    // The bitmap of a built cell, from its page column and row (left and top
    // hold them exactly: pages are at most 65535 pixels a side), written
    // where its offset says, as cell building writes it.
    void WriteBitmap(const Cell &cell) const;

    Cell *GetCells() const { return cells; }
    int32_t GetCellCount() const { return cellCount; }
    uint8_t *GetBitmapStore() const { return store; }
    void FreeCells();

    // Read-only views for tests.
    int32_t GetLineBoxCount() const { return lineBoxCount; }
    const ColumnRun *GetColumnRuns() const { return columnRuns; }
    int32_t GetColumnRunCount() const { return runCount; }
    int32_t GetStoreCapacity() const { return storeCapacity; }

private:
    // A fixed block of global memory, or null; a size outside 0 .. INT32_MAX
    // is refused as a failed allocation (a 32-bit size could not express it).
    static void *AllocateBlock(int64_t bytes);
    // Bytes of each working buffer of one page: max(width, height) x 4 + 40.
    int64_t WorkBufferBytes() const;
    // The profile and run buffer of one pass, both or neither: false (with
    // nothing held) when either cannot be had.
    bool AllocateWorkBuffers(int32_t **profile, RowRun **runBuffer) const;
    static void ReleaseWorkBuffers(int32_t *profile, RowRun *runBuffer);
    // Releases the LineBox table and lineRunCounts.
    void ReleaseLineTables();
    // Line box b cut to the page: columns firstColumn .. endColumn - 1, rows
    // firstRow .. lastRow; none of it is on the page when endColumn <=
    // firstColumn or lastRow < firstRow.
    struct BoxOnPage {
        int32_t firstColumn, endColumn, firstRow, lastRow;
    };
    BoxOnPage ClipToPage(int32_t b) const {
        const LineBox &box = lineBoxes[b];
        return BoxOnPage{box.left > 0 ? box.left : 0, box.right < width ? box.right : width, box.top > 0 ? box.top : 0,
                         box.bottom < height - 1 ? box.bottom : height - 1};
    }
    // Projects line box b and keeps its column runs; returns the runs kept.
    int32_t ProjectLine(int32_t b, int32_t *profile, RowRun *runBuffer);
    // The same, by OR-ing whole words of the box's rows (page_words.cpp).
    int32_t ProjectLineWords(int32_t b, uint64_t *columnWords, RowRun *runBuffer);
    // Every line box's runs and their cells into the cell table and the
    // store (build_cells.cpp), with the work buffers of one pass.
    int32_t BuildCells(int32_t *profile, RowRun *runBuffer);
    // The run start .. end - 1 of line box b, kept when it is at least 3
    // columns wide. Returns false once the page holds 5000 runs: the line
    // takes no run after that. Inline: projection calls it for every run.
    bool KeepRun(int32_t b, int32_t start, int32_t end, int32_t *kept) {
        if (cellCount + *kept >= kMaxColumnRuns) return false;
        if (end - start < kMinRunColumns) return true;
        ColumnRun &run = columnRuns[cellCount + *kept];
        run.lineIndex = b;
        run.start = start;
        run.end = end;
        run.runOrdinal = *kept;
        ++*kept;
        return true;
    }
    // Fills *cell from one column run (all but bitmapOffset) and its true
    // first row; false when every piece is removed and the run gives no cell.
    // destination, when not null, is where the cell's bitmap goes, with room
    // bytes of the store from there; a run of up to 16 words a row away from
    // the right edge, with room for its examined rows and a word more, gets
    // its bitmap written there (writtenRows is then set), any other is left
    // to the copy.
    bool MeasureCell(const ColumnRun &run, int32_t *profile, RowRun *runBuffer, Cell *cell, int32_t *cellTop,
                     uint8_t *destination, int64_t room) const;
    // What MeasureShortRun needs of a line box, the same for all its runs.
    struct ShortLine {
        bool usable;  // the line's rows read fit one word of marks
        int32_t top, bottom, lineIndex;
        int64_t lineHeight, reach, shortPiece, lightPiece, readFirst;
        int32_t count;  // rows read, readFirst .. readFirst + count - 1
    };
    ShortLine ShortLineOf(int32_t b) const;
    // MeasureCell's direct read when every row it reads fits one word of
    // marks: 1 with the cell filled (and its bitmap written unless deferred),
    // 0 when the run gives no cell, -1 when the run is not of that kind.
    int32_t MeasureShortRun(const ShortLine &line, const ColumnRun &run, RowRun *runBuffer, Cell *cell,
                            int32_t *cellTop, uint8_t *destination, int64_t room) const;
    // Copies the cell's pixels, from page column cellLeft and row cellTop on,
    // into its bitmap at destination.
    void CopyCellBitmap(const Cell &cell, int32_t cellLeft, int32_t cellTop, uint8_t *destination) const;
    void CopyCellBitmapWords(const Cell &cell, int32_t cellLeft, int32_t cellTop, uint8_t *destination) const;
    void CopyCellRows(const Cell &cell, int32_t cellLeft, int32_t cellTop, uint8_t *destination) const;
    // RowBits where the row's bytes from x / 8 do not hold nine whole bytes.
    uint64_t RowBitsAtEdge(int32_t y, int64_t x) const;
    // Row ink of the run's columns: the per-pixel count or its word-wide twin.
    bool RunRowHasInk(int32_t x, int32_t y, int32_t n) const {
        return pixelByPixel ? CountRowInk(x, y, n) != 0 : RowHasInk(x, y, n);
    }
    int32_t RunRowInk(int32_t x, int32_t y, int32_t n) const {
        return pixelByPixel ? CountRowInk(x, y, n) : RowInkCount(x, y, n);
    }

    bool pixelByPixel;
    bool deferBitmaps;
    int32_t width;
    int32_t height;
    int32_t rowBytes;  // bytes of a row that hold pixels: (width + 7) / 8
    int64_t rowStep;   // bytes from one row's start to the next's, at least rowBytes
    int32_t storeCapacity;
    const uint8_t *bits;
    int32_t lineBoxCount;
    int32_t cellCount;
    int32_t runCount;  // the runs kept in columnRuns; the records past them are never written
    LineBox *lineBoxes;
    int32_t *lineRunCounts;
    ColumnRun columnRuns[kMaxColumnRuns];
    Cell *cells;
    uint8_t *store;
    // The examined rows of the last measured run: row firstCachedRow + i is
    // cachedRows[i x cachedWordsPerRow] on, pixel cachedStart in the top bit
    // of its first word. Cell building copies the cell's bitmap from here.
    // cachedRowCount is 0 when the run was too large to keep.
    mutable uint64_t cachedRows[kCachedRunWords];
    mutable int32_t cachedStart;
    mutable int32_t firstCachedRow;
    mutable int32_t cachedRowCount;
    mutable int32_t cachedWordsPerRow;
    // Where the last measured cell's bitmap was written in place, or null.
    mutable uint8_t *writtenRows;
};

}  // namespace engblock

#endif  // ENGBLOCK_CELL_EXTRACTOR_H
