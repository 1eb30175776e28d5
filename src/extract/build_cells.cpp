/*
 * build_cells.cpp - one cell per column run, with its own bitmap in the store.
 *
 *     BuildCells       line by line: the line's column runs, then each run
 *                      to a cell (or to nothing), bitmaps appended to the
 *                      cell bitmap store
 *       MeasureShortRun  the same for a run whose rows read fit one word
 *                      of marks (nearly every glyph cell)
 *       MeasureCell    rows examined, vertical pieces, fragment removal, box
 *       CopyCellBitmap the cell's pixels as a packed bitmap of its own
 *       MarksOfRows    a mark per row of a run read one load a row
 *       WriteKeptRows  the kept rows of a run read one load a row, written
 *                      to its bitmap
 *
 * The last step of ExtractCells (extract_cells.cpp). For each run the rows
 * examined reach a little above and below its line box while the neighbouring
 * rows hold ink in the run's columns; short light pieces, and light pieces
 * reaching outside the line, are dropped; the cell is the tight box of what
 * remains. The result, the store bytes in use, becomes the driver's storeUsed.
 */
#include "extract/cell_extractor.h"

#include "platform/platform.h"

namespace engblock {

namespace {

// Only the first pieces of a cell, top to bottom, are candidates for removal.
constexpr int32_t kRemovablePieces = 15;

// Runs this many words a row wide, and narrower, may be written straight into
// the store while they are measured.
constexpr int32_t kDirectRowWords = 16;

// The pieces of a run from a mark (0 or 1) per examined row: the marks are
// gathered eight rows at a time into words, row 64 x w + i in bit 63 - i of
// word w (marked needs room for the rows rounded up to eight; the marks past
// the last row are set to 0 here), and the runs of set bits found.
inline int32_t PiecesOfMarks(uint8_t *marked, int32_t rows, RowRun *runBuffer) {
    uint64_t inked[kCachedRunRows / 64];
    const int32_t groups = (rows + 7) / 8;
    for (int32_t r = rows; r < 8 * groups; ++r) marked[r] = 0;
    for (int32_t g = 0; g < groups; g += 8) {
        uint64_t marks = 0;
        const int32_t last = groups - g < 8 ? groups - g : 8;
        for (int32_t k = 0; k < last; ++k) marks = marks << 8 | GatherMarks(LoadBytes(marked + 8 * (g + k)));
        inked[g / 8] = marks << (8 * (8 - last));
    }
    return FindSetRuns(inked, rows, runBuffer);
}

// 64 marks from mark index p on (p from -63 up), index p in the top bit, of
// marks kept as FindSetRuns reads them; indices before 0 read as 0, and marks
// needs a word past the last index asked for.
inline uint64_t MarkWindow(const uint64_t *marks, int64_t p) {
    if (p < 0) return marks[0] >> (-p);
    const int64_t word = p >> 6;
    const int32_t bit = static_cast<int32_t>(p & 63);
    return bit == 0 ? marks[word] : marks[word] << bit | marks[word + 1] >> (64 - bit);
}

// Bytes of a cell's bitmap from its stored width and height; a stored value
// of 0 or less (possible only through 16-bit wrap) takes no bytes.
int64_t BitmapBytes(const Cell &cell) {
    if (cell.width <= 0 || cell.height <= 0) return 0;
    return static_cast<int64_t>(cell.height) * ((cell.width + 7) / 8);
}

/*
 * MarksOfRows: a mark for each of rows rows (at most 64) of a run whose
 * columns lie in the eight bytes from at's first one, rowStride apart: row i
 * in bit 63 - i, set when the row holds ink in the run (one load, masked to
 * the run in the order the bytes lie); the bits past the last row are 0.
 * Notes
 *   1. Four rows at a time, their marks a nibble shifted in: no shift waits
 *      on a row's place.
 */
inline uint64_t MarksOfRows(const uint8_t *at, int64_t rowStride, uint64_t loadMask, int32_t rows) {
    uint64_t marks = 0;
    int32_t r = 0;
    for (; r + 4 <= rows; r += 4, at += 4 * rowStride) {
        const uint64_t w0 = LoadBytes(at) & loadMask;
        const uint64_t w1 = LoadBytes(at + rowStride) & loadMask;
        const uint64_t w2 = LoadBytes(at + 2 * rowStride) & loadMask;
        const uint64_t w3 = LoadBytes(at + 3 * rowStride) & loadMask;
        const uint64_t nibble = static_cast<uint64_t>(w0 != 0) << 3 | static_cast<uint64_t>(w1 != 0) << 2 |
                                static_cast<uint64_t>(w2 != 0) << 1 | static_cast<uint64_t>(w3 != 0);
        marks = marks << 4 | nibble;
    }
    for (; r < rows; ++r, at += rowStride) marks = marks << 1 | static_cast<uint64_t>((LoadBytes(at) & loadMask) != 0);
    if (rows == 0) return 0;
    return rows == 64 ? marks : marks << (64 - rows);
}

/*
 * WriteKeptRows: keptRows rows of a run whose columns lie in the eight bytes
 * from row's first one (each row one load, masked to the run in the order
 * the bytes lie, rowStep apart) written to a cell's bitmap at out,
 * cellRowBytes a row.
 * Notes
 *   1. Each row is one whole big-endian word while a word's room is left in
 *      the store (its bytes past the row are the next row's, written right
 *      after), the rest byte by byte; the caller has checked that the rows
 *      themselves fit room.
 */
inline void WriteKeptRows(const uint8_t *row, int64_t rowStep, int32_t keptRows, int32_t cellRowBytes,
                          uint64_t loadMask, int32_t shift, uint8_t *out, int64_t room) {
    const int64_t total = static_cast<int64_t>(keptRows) * cellRowBytes;
    // Rows with eight bytes of room: all of them, but near the store's end.
    const int64_t wholeRows = total + 8 <= room ? keptRows : room >= 8 ? (room - 8) / cellRowBytes + 1 : 0;
    const int32_t fast = static_cast<int32_t>(wholeRows < keptRows ? wholeRows : keptRows);
    int32_t r = 0;
    for (; r < fast; ++r, out += cellRowBytes, row += rowStep)
        StoreBigEndian(out, BytesInMemoryOrder(LoadBytes(row) & loadMask) << shift);
    for (; r < keptRows; ++r, out += cellRowBytes, row += rowStep) {
        const uint64_t aligned = BytesInMemoryOrder(LoadBytes(row) & loadMask) << shift;
        for (int32_t k = 0; k < cellRowBytes; ++k) out[k] = static_cast<uint8_t>(aligned >> (56 - 8 * k));
    }
}

}  // namespace

/*
 * MeasureCell: the cell of one column run, except its bitmap offset.
 * Returns false when every piece is removed (the run gives no cell).
 * Notes
 *   1. H = bottom - top of the line box, in 64 bits; H/10, H/8 and H/5
 *      truncate toward zero. H < 10 gives no extension at all, so the rows
 *      examined are then top .. bottom - 1.
 *   2. Upward the first row tested is top itself, and row 0 is never tested:
 *      a line starting at row 1 with ink there examines rows from 0. Downward
 *      the first row tested is bottom, and no row at or past the page height.
 *   3. Rows outside the page are background: the row profile covers only the
 *      examined rows on the page, so it always fits its buffer, and pieces are
 *      kept as page rows. A piece's place, length and ink are exactly those a
 *      profile over every examined row would give.
 *   4. pieceCount keeps the low 8 bits of the piece count and each removal
 *      takes 1 from that 8-bit value; the run gives no cell when it is 0.
 *      Kept as is: a run of 256 pieces thus counts as none and gives no
 *      cell; labelling reads the 8-bit count, and hosts see the same cells
 *      on every build.
 *   5. A piece equal to H/8 rows and holding H/5 pixels is short and light; a
 *      piece holding H/5 + 5 pixels is never removed for reaching outside.
 *   6. Fields keep the widths of the record: the 16-bit ones the low 16 bits,
 *      the 8-bit ones the low 8 bits. Kept as is: the record's widths are
 *      what every later stage reads (a line index past 255 wraps, so cells
 *      of lines 256 apart read as one line); *cellTop is the true first row.
 *   7. When the word-wide reads write the bitmap in place (writtenRows set),
 *      every examined row is written from destination on, a word past the
 *      last included, all within room; the kept rows are then moved up to
 *      destination. Bytes past the bitmap are left as they fall: the next
 *      cell's bitmap starts there, and nothing reads the store past a
 *      cell's bitmap. Otherwise nothing is written to the store here.
 *   8. A run whose columns lie in the eight bytes from its first one, on a
 *      line of fewer than 640 rows, is read directly: each row that the
 *      extension may test or the cell may hold is read once, one masked word,
 *      its mark a bit; the extensions are then the inked marks counted from
 *      top upward and from bottom downward, the pieces the runs of the
 *      examined rows' marks. The rows a removal test weighs and the kept
 *      rows, which alone are written to the store (no row is moved), are
 *      read again: the line's rows are still in the cache. Reading a blank
 *      row or two more than the loops above would changes nothing: every
 *      count stops at the first blank.
 */
bool CellExtractor::MeasureCell(const ColumnRun &run, int32_t *profile, RowRun *runBuffer, Cell *cell,
                                int32_t *cellTop, uint8_t *destination, int64_t room) const {
    const LineBox &box = lineBoxes[run.lineIndex];
    const int64_t lineHeight = static_cast<int64_t>(box.bottom) - box.top;
    const int64_t reach = lineHeight / 10;
    const int64_t shortPiece = lineHeight / 8;
    const int64_t lightPiece = lineHeight / 5;
    const int32_t start = run.start;
    const int32_t columns = run.end - run.start;
    // A run of at most 64 columns is read as one word a row.
    const bool narrow = !pixelByPixel && columns <= 64;
    const uint64_t keep = KeepLeadingBits(columns);
    auto rowHasInk = [&](int32_t y) {
        return narrow ? (RowBits(y, start) & keep) != 0 : RunRowHasInk(start, y, columns);
    };

    // The run's columns lie in the eight bytes from its first one: a row is
    // then one load, masked where the run's bits lie in memory order.
    const int32_t shift = start & 7;
    const bool oneLoad = narrow && shift + columns <= 64 && (start >> 3) + 8 <= rowBytes;
    const uint64_t loadMask = BytesInMemoryOrder(keep >> shift);
    int64_t up = 0;
    int64_t down = 0;
    // The direct read (note 8): every row that the extension may test or the
    // cell may hold, readFirst .. readEnd - 1, read once.
    const int64_t readFirst = reach >= 0 && box.top - reach > 0 ? box.top - reach : 0;
    const int64_t readLimit = static_cast<int64_t>(box.bottom) + (reach > 0 ? reach : 0);
    const int64_t readEnd = readLimit < height ? readLimit : height;
    const int64_t readRows = readEnd > readFirst ? readEnd - readFirst : 0;
    const bool direct = oneLoad && destination != nullptr && lineHeight >= 0 && reach < 64 &&
                        readRows <= kCachedRunRows;
    // Marks of the rows read: row readFirst + i is bit 63 - i % 64 of word i / 64.
    uint64_t marks[kCachedRunRows / 64 + 1];
    if (direct) {
        const int64_t rowStride = rowStep;
        const uint8_t *at = bits + readFirst * rowStride + (start >> 3);
        const int32_t count = static_cast<int32_t>(readRows);
        for (int32_t block = 0; block < count; block += 64) {
            const int32_t filled = count - block < 64 ? count - block : 64;  // row block + i in bit 63 - i
            marks[block >> 6] = MarksOfRows(at, rowStride, loadMask, filled);
            at += filled * rowStride;
        }
        marks[(count + 63) >> 6] = 0;
        if (reach > 0 && box.top > 0 && box.top < height) {
            // Rows top, top - 1, ... as bits 0, 1, ... of one word; row 0 is
            // never tested.
            const uint64_t above = MarkWindow(marks, box.top - readFirst - 63);
            const int64_t inked = ~above == 0 ? 64 : __builtin_ctzll(~above);
            up = inked < reach ? inked : reach;
            if (up > box.top) up = box.top;
        }
        if (reach > 0 && box.bottom >= 0 && box.bottom < height) {
            // Rows bottom, bottom + 1, ... as bits 63, 62, ...; rows past
            // the page read as blank.
            const uint64_t below = MarkWindow(marks, box.bottom - readFirst);
            const int64_t inked = ~below == 0 ? 64 : __builtin_clzll(~below);
            down = inked < reach ? inked : reach;
        }
    } else if (oneLoad) {
        const uint8_t *column = bits + (start >> 3);
        const int64_t rowStride = rowStep;
        for (int32_t y = box.top; up < reach; --y) {
            if (y <= 0 || y >= height || (LoadBytes(column + y * rowStride) & loadMask) == 0) break;
            ++up;
        }
        for (int32_t y = box.bottom; down < reach; ++y) {
            if (y < 0 || y >= height || (LoadBytes(column + y * rowStride) & loadMask) == 0) break;
            ++down;
        }
    } else {
        for (int32_t y = box.top; up < reach; --y) {
            if (y <= 0 || !rowHasInk(y)) break;
            ++up;
        }
        for (int32_t y = box.bottom; down < reach; ++y) {
            if (y >= height || !rowHasInk(y)) break;
            ++down;
        }
    }
    const int64_t extendedTop = box.top - up;
    const int64_t extendedBottom = box.bottom + down;

    // The examined rows that lie on the page: first .. end - 1.
    const int32_t first = static_cast<int32_t>(extendedTop > 0 ? extendedTop : 0);
    const int32_t end = static_cast<int32_t>(extendedBottom < height ? extendedBottom : height);
    int32_t rows = 0;
    int32_t pieces = 0;
    cachedRowCount = 0;
    writtenRows = nullptr;
    // Room in the store for every examined row and a word beyond: the
    // word-wide reads then write the cell's bitmap in place (note 7).
    const int32_t cellRowBytes = (columns + 7) / 8;
    const bool inPlace = !pixelByPixel && destination != nullptr && end - first <= kCachedRunRows &&
                         static_cast<int64_t>(end > first ? end - first : 0) * cellRowBytes + 8 <= room;
    // The run's bytes of row first, when read directly: the rows that the
    // removal tests weigh and the kept rows are read again from there (each
    // one load, masked to the run in the order the bytes lie).
    const uint8_t *directRows = nullptr;
    if (direct) {
        rows = end > first ? end - first : 0;
        const int64_t offset = first - readFirst;
        uint64_t examined[kCachedRunRows / 64];
        for (int32_t w = 0; 64 * w < rows; ++w) examined[w] = MarkWindow(marks, offset + 64 * w);
        pieces = FindSetRuns(examined, rows, runBuffer);
        directRows = bits + static_cast<int64_t>(first) * rowStep + (start >> 3);
    } else if (inPlace && oneLoad) {
        // The run's columns lie in the eight bytes from its first one: each
        // row is one load, masked to the run in the order the bytes lie, and
        // goes straight to the cell's bitmap as a whole word (the bytes past
        // its row are the next row's, written right after). A row's mark is
        // a byte, eight of them gathered into eight bits by one multiply, so
        // no row waits on the one before.
        const int64_t rowStride = rowStep;
        const uint8_t *at = bits + static_cast<int64_t>(first) * rowStride + (start >> 3);
        rows = end > first ? end - first : 0;
        uint8_t marked[kCachedRunRows + 64];
        uint8_t *out = destination;
        for (int32_t r = 0; r < rows; ++r, at += rowStride, out += cellRowBytes) {
            const uint64_t word = LoadBytes(at) & loadMask;
            marked[r] = static_cast<uint8_t>(word != 0);
            StoreBigEndian(out, BytesInMemoryOrder(word) << shift);
        }
        writtenRows = destination;
        pieces = PiecesOfMarks(marked, rows, runBuffer);
    } else if (inPlace && columns <= 64 * kDirectRowWords && (start >> 3) + 8 * ((columns + 63) / 64) + 1 <= rowBytes) {
        // Any other run of up to kDirectRowWords words a row away from the
        // right edge: each row read a word at a time as RowBits' inner case reads it (nine
        // whole bytes from each word's first one), the last word masked to
        // the run, and written straight to the cell's bitmap as for a narrow
        // run (a row's last word reaches into the next row, written after it).
        const int64_t rowStride = rowStep;
        const int32_t wordsPerRow = (columns + 63) / 64;
        const uint64_t lastKeep = KeepLeadingBits(columns - 64 * (wordsPerRow - 1));
        const uint8_t *at = bits + static_cast<int64_t>(first) * rowStride + (start >> 3);
        rows = end > first ? end - first : 0;
        uint8_t marked[kCachedRunRows + 64];
        uint8_t *out = destination;
        for (int32_t r = 0; r < rows; ++r, at += rowStride, out += cellRowBytes) {
            uint64_t any = 0;
            for (int32_t w = 0; w < wordsPerRow; ++w) {
                uint64_t word = LoadBigEndian(at + 8 * w) << shift | static_cast<uint64_t>(at[8 * w + 8]) >> (8 - shift);
                if (w == wordsPerRow - 1) word &= lastKeep;
                any |= word;
                StoreBigEndian(out + 8 * w, word);
            }
            marked[r] = static_cast<uint8_t>(any != 0);
        }
        writtenRows = destination;
        pieces = PiecesOfMarks(marked, rows, runBuffer);
    } else if (narrow && end - first <= kCachedRunRows) {
        // A narrow run that needs a ninth byte, or one near the right edge:
        // one word a row, read into place with RowBits' inner case when the
        // row has nine whole bytes from the run's first one.
        const int64_t rowStride = rowStep;
        const uint8_t *at = bits + static_cast<int64_t>(first) * rowStride + (start >> 3);
        uint64_t *cache = cachedRows;
        rows = end > first ? end - first : 0;
        uint64_t inked[kCachedRunRows / 64];
        const bool inner = (start >> 3) + 9 <= rowBytes;
        // 64 rows at a time, their marks gathered in a register.
        for (int32_t block = 0; block < rows; block += 64) {
            const int32_t blockEnd = rows - block < 64 ? rows : block + 64;
            uint64_t marks = 0;
            if (inner) {
                for (int32_t r = block; r < blockEnd; ++r, at += rowStride) {
                    uint64_t word = LoadBigEndian(at);
                    if (shift != 0) word = word << shift | static_cast<uint64_t>(at[8]) >> (8 - shift);
                    word &= keep;
                    cache[r] = word;
                    marks = marks << 1 | static_cast<uint64_t>(word != 0);
                }
            } else {
                for (int32_t r = block; r < blockEnd; ++r) {
                    const uint64_t word = RowBits(first + r, start) & keep;
                    cache[r] = word;
                    marks = marks << 1 | static_cast<uint64_t>(word != 0);
                }
            }
            inked[block >> 6] = marks << (64 - (blockEnd - block));  // row block + i in bit 63 - i
        }
        pieces = FindSetRuns(inked, rows, runBuffer);
        cachedStart = start;
        firstCachedRow = first;
        cachedRowCount = rows;
        cachedWordsPerRow = 1;
    } else if (!pixelByPixel && end - first <= kCachedRunRows &&
               static_cast<int64_t>(end - first) * ((columns + 63) / 64) <= kCachedRunWords) {
        // A wider run: its words of each row kept the same way, row r at
        // cachedRows[r x wordsPerRow], the last word of a row masked to the run.
        const int32_t wordsPerRow = (columns + 63) / 64;
        const uint64_t lastKeep = KeepLeadingBits(columns - 64 * (wordsPerRow - 1));
        rows = end > first ? end - first : 0;
        uint64_t inked[kCachedRunRows / 64];
        uint64_t *cache = cachedRows;
        for (int32_t block = 0; block < rows; block += 64) {
            const int32_t blockEnd = rows - block < 64 ? rows : block + 64;
            uint64_t marks = 0;
            for (int32_t r = block; r < blockEnd; ++r) {
                uint64_t any = 0;
                uint64_t *row = cache + static_cast<int64_t>(r) * wordsPerRow;
                for (int32_t w = 0; w < wordsPerRow; ++w) {
                    uint64_t word = RowBits(first + r, static_cast<int64_t>(start) + 64 * w);
                    if (w == wordsPerRow - 1) word &= lastKeep;
                    row[w] = word;
                    any |= word;
                }
                marks = marks << 1 | static_cast<uint64_t>(any != 0);
            }
            inked[block >> 6] = marks << (64 - (blockEnd - block));
        }
        pieces = FindSetRuns(inked, rows, runBuffer);
        cachedStart = start;
        firstCachedRow = first;
        cachedRowCount = rows;
        cachedWordsPerRow = wordsPerRow;
    } else {
        for (int32_t y = first; y < end; ++y) profile[rows++] = RunRowInk(start, y, columns);
        profile[rows] = 0;
        pieces = FindRuns(profile, runBuffer, rows + 1, 1);
    }

    uint8_t pieceCount = static_cast<uint8_t>(pieces);
    bool removed[kRemovablePieces] = {};
    const int32_t candidates = pieces < kRemovablePieces ? pieces : kRemovablePieces;
    for (int32_t p = 0; p < candidates; ++p) {
        const int64_t pieceTop = static_cast<int64_t>(first) + runBuffer[p].start;
        const int64_t pieceEnd = static_cast<int64_t>(first) + runBuffer[p].end;
        const int64_t length = runBuffer[p].end - runBuffer[p].start;
        const bool outside = pieceTop < box.top || pieceEnd > box.bottom;
        // Only a short piece or one reaching outside the line is weighed.
        if (length > shortPiece && !outside) continue;
        int64_t ink = 0;
        // Counted only until it reaches lightPiece + 5: from there on neither
        // test below can remove the piece, so the rest of its ink changes
        // nothing.
        const int64_t enough = lightPiece + 5;
        if (directRows != nullptr) {
            const uint8_t *row = directRows + static_cast<int64_t>(runBuffer[p].start) * rowStep;
            for (int32_t r = runBuffer[p].start; r < runBuffer[p].end && ink < enough; ++r, row += rowStep)
                ink += InkBits(LoadBytes(row) & loadMask);
        } else if (writtenRows != nullptr) {
            // The rows as written: whole words, the last one masked (its bytes
            // past the row are the next row's).
            const int32_t wordsPerRow = (columns + 63) / 64;
            const uint64_t lastKeep = KeepLeadingBits(columns - 64 * (wordsPerRow - 1));
            const uint8_t *row = writtenRows + static_cast<int64_t>(runBuffer[p].start) * cellRowBytes;
            for (int32_t r = runBuffer[p].start; r < runBuffer[p].end && ink < enough; ++r, row += cellRowBytes) {
                for (int32_t w = 0; w + 1 < wordsPerRow; ++w) ink += InkBits(LoadBigEndian(row + 8 * w));
                ink += InkBits(LoadBigEndian(row + 8 * (wordsPerRow - 1)) & lastKeep);
            }
        } else if (cachedRowCount > 0) {
            const int32_t wordsPerRow = cachedWordsPerRow;
            const uint64_t *word = cachedRows + static_cast<int64_t>(runBuffer[p].start) * wordsPerRow;
            const uint64_t *wordEnd = cachedRows + static_cast<int64_t>(runBuffer[p].end) * wordsPerRow;
            for (; word + 4 <= wordEnd && ink < enough; word += 4)
                ink += InkBits(word[0]) + InkBits(word[1]) + InkBits(word[2]) + InkBits(word[3]);
            for (; word < wordEnd && ink < enough; ++word) ink += InkBits(*word);
        } else {
            for (int32_t r = runBuffer[p].start; r < runBuffer[p].end; ++r) ink += profile[r];
        }
        const bool shortAndLight = length <= shortPiece && ink <= lightPiece;
        if (shortAndLight || (ink < lightPiece + 5 && outside)) {
            removed[p] = true;
            --pieceCount;
        }
    }
    if (pieceCount == 0) return false;

    // The kept pieces' rows, counted from first: keptFirst .. keptEnd - 1.
    int32_t keptFirst = INT32_MAX;
    int32_t keptEnd = INT32_MIN;
    for (int32_t p = 0; p < pieces; ++p) {
        if (p < kRemovablePieces && removed[p]) continue;
        if (runBuffer[p].start < keptFirst) keptFirst = runBuffer[p].start;
        if (runBuffer[p].end > keptEnd) keptEnd = runBuffer[p].end;
    }

    if (directRows != nullptr) {
        // Only the kept rows go to the store, each as a whole word while a
        // word's room is left (its bytes past the row are the next row's,
        // written right after), the rest byte by byte; a bitmap that does not
        // fit is not written (the store then ends before this cell).
        const uint8_t *row = directRows + static_cast<int64_t>(keptFirst) * rowStep;
        const int32_t keptRows = keptEnd - keptFirst;
        const int64_t total = static_cast<int64_t>(keptRows) * cellRowBytes;
        if (total <= room && !deferBitmaps)
            WriteKeptRows(row, rowStep, keptRows, cellRowBytes, loadMask, shift, destination, room);
        writtenRows = destination;
    } else if (writtenRows != nullptr && keptFirst > 0) {
        memmove(writtenRows, writtenRows + static_cast<int64_t>(keptFirst) * cellRowBytes,
                static_cast<size_t>(static_cast<int64_t>(keptEnd - keptFirst) * cellRowBytes));
    }
    *cellTop = first + keptFirst;
    cell->lineTop = static_cast<uint16_t>(box.top);
    cell->lineHeight = static_cast<uint16_t>(lineHeight);
    cell->lineCount = static_cast<uint16_t>(lineBoxCount);
    cell->lineIndex = static_cast<uint8_t>(run.lineIndex);
    cell->lineRunCount = static_cast<uint8_t>(lineRunCounts[run.lineIndex]);
    cell->runOrdinal = static_cast<uint8_t>(run.runOrdinal);
    cell->pieceCount = pieceCount;
    cell->kind = 0;  // no kind before labelling; set so that no observer reads an undefined byte
    cell->firstKind = 0;
    cell->top = static_cast<uint16_t>(first + keptFirst);
    cell->left = static_cast<uint16_t>(start);
    cell->height = static_cast<int16_t>(static_cast<uint16_t>(keptEnd - keptFirst));
    cell->width = static_cast<int16_t>(static_cast<uint16_t>(columns));
    return true;
}

/*
 * MeasureShortRun: MeasureCell's direct read (its note 8) for a run whose
 * rows read, from the extension's reach above the line box to its reach
 * below, number at most 64: the same cell, bitmap and result, with every
 * mark in one word.
 * Notes
 *   1. The conditions are the direct read's (columns in the eight bytes
 *      from the run's first one, a destination, reach below 64) and at most
 *      64 rows read; any other run returns -1 and is left to MeasureCell.
 *   2. Row readFirst + i is bit 63 - i of the marks; the rows above the
 *      line's top are then the bits shifted down to bit 0, those from its
 *      bottom the bits shifted up to bit 63, and the examined rows the
 *      marks shifted up by their first row's place.
 *   3. The pieces are the runs of the examined marks: one run when the
 *      marks plus their lowest set bit share no bit with the marks (the
 *      carry clears the whole run), else found edge by edge into runBuffer
 *      (at most 32), as FindSetRuns writes them.
 */
CellExtractor::ShortLine CellExtractor::ShortLineOf(int32_t b) const {
    const LineBox &box = lineBoxes[b];
    ShortLine line;
    line.top = box.top;
    line.bottom = box.bottom;
    line.lineIndex = b;
    line.lineHeight = static_cast<int64_t>(box.bottom) - box.top;
    line.reach = line.lineHeight / 10;
    line.shortPiece = line.lineHeight / 8;
    line.lightPiece = line.lineHeight / 5;
    line.readFirst = box.top - line.reach > 0 ? box.top - line.reach : 0;
    const int64_t readLimit = static_cast<int64_t>(box.bottom) + line.reach;
    const int64_t readEnd = readLimit < height ? readLimit : height;
    const int64_t readRows = readEnd > line.readFirst ? readEnd - line.readFirst : 0;
    line.usable = !pixelByPixel && line.lineHeight >= 0 && readRows <= 64;  // reach < 64 follows
    line.count = line.usable ? static_cast<int32_t>(readRows) : 0;
    return line;
}

int32_t CellExtractor::MeasureShortRun(const ShortLine &line, const ColumnRun &run, RowRun *runBuffer, Cell *cell,
                                       int32_t *cellTop, uint8_t *destination, int64_t room) const {
    const int32_t start = run.start;
    const int32_t columns = run.end - run.start;
    const int32_t shift = start & 7;
    if (!line.usable || destination == nullptr || columns > 64 || shift + columns > 64 || (start >> 3) + 8 > rowBytes)
        return -1;
    const int64_t lineHeight = line.lineHeight;
    const int64_t reach = line.reach;
    const int64_t readFirst = line.readFirst;
    const LineBox box = {0, line.top, 0, line.bottom};

    const uint64_t loadMask = BytesInMemoryOrder(KeepLeadingBits(columns) >> shift);
    const int64_t rowStride = rowStep;
    const int32_t count = line.count;
    const uint8_t *at = bits + readFirst * rowStride + (start >> 3);
    uint64_t marks = MarksOfRows(at, rowStride, loadMask, count);

    int64_t up = 0;
    int64_t down = 0;
    if (reach > 0 && box.top > 0 && box.top < height) {
        const uint64_t above = marks >> (63 - (box.top - readFirst));
        const int64_t inked = ~above == 0 ? 64 : __builtin_ctzll(~above);
        up = inked < reach ? inked : reach;
        if (up > box.top) up = box.top;
    }
    if (reach > 0 && box.bottom >= 0 && box.bottom < height) {
        const uint64_t below = marks << (box.bottom - readFirst);  // bottom lies among the rows read
        const int64_t inked = ~below == 0 ? 64 : __builtin_clzll(~below);
        down = inked < reach ? inked : reach;
    }
    const int64_t extendedTop = box.top - up;
    const int64_t extendedBottom = box.bottom + down;
    const int32_t first = static_cast<int32_t>(extendedTop > 0 ? extendedTop : 0);
    const int32_t end = static_cast<int32_t>(extendedBottom < height ? extendedBottom : height);
    const int32_t rows = end > first ? end - first : 0;
    uint64_t examined = (marks << (first - readFirst)) & KeepLeadingBits(rows);
    if (rows == 0) examined = 0;

    const int64_t shortPiece = line.shortPiece;
    const int64_t lightPiece = line.lightPiece;
    const uint8_t *directRows = bits + static_cast<int64_t>(first) * rowStride + (start >> 3);
    // Whether the piece of examined rows pieceStart .. pieceEnd - 1 is removed.
    auto removes = [&](int32_t pieceStart, int32_t pieceEnd) {
        const int64_t length = pieceEnd - pieceStart;
        const bool outside = first + pieceStart < box.top || static_cast<int64_t>(first) + pieceEnd > box.bottom;
        if (length > shortPiece && !outside) return false;
        int64_t ink = 0;
        const int64_t enough = lightPiece + 5;
        const uint8_t *row = directRows + static_cast<int64_t>(pieceStart) * rowStride;
        for (int32_t k = pieceStart; k < pieceEnd && ink < enough; ++k, row += rowStride)
            ink += InkBits(LoadBytes(row) & loadMask);
        const bool shortAndLight = length <= shortPiece && ink <= lightPiece;
        return shortAndLight || (ink < lightPiece + 5 && outside);
    };

    uint8_t pieceCount;
    int32_t keptFirst, keptEnd;  // the kept pieces' rows, counted from first
    const uint64_t lowest = examined & (0 - examined);
    if (examined != 0 && ((examined + lowest) & examined) == 0) {
        // One piece (nearly every glyph): its rows are the one run of marks.
        keptFirst = __builtin_clzll(examined);
        keptEnd = 64 - __builtin_ctzll(examined);
        if (removes(keptFirst, keptEnd)) return 0;
        pieceCount = 1;
    } else {
        int32_t pieces = 0;
        while (examined != 0) {
            const int32_t pieceStart = __builtin_clzll(examined);
            const uint64_t rest = ~examined & (~0ull >> pieceStart);
            const int32_t pieceEnd = rest == 0 ? 64 : __builtin_clzll(rest);
            runBuffer[pieces].start = pieceStart;
            runBuffer[pieces].end = pieceEnd;
            ++pieces;
            examined = pieceEnd >= 64 ? 0 : examined & (~0ull >> pieceEnd);
        }
        pieceCount = static_cast<uint8_t>(pieces);
        uint32_t removed = 0;  // bit p: piece p removed
        const int32_t candidates = pieces < kRemovablePieces ? pieces : kRemovablePieces;
        for (int32_t p = 0; p < candidates; ++p) {
            if (removes(runBuffer[p].start, runBuffer[p].end)) {
                removed |= 1u << p;
                --pieceCount;
            }
        }
        if (pieceCount == 0) return 0;
        // Pieces lie in order, so the first and the last kept ones bound them.
        int32_t firstKept = 0;
        while (firstKept < candidates && (removed >> firstKept & 1u) != 0) ++firstKept;
        int32_t lastKept = pieces - 1;
        while (lastKept < candidates && (removed >> lastKept & 1u) != 0) --lastKept;
        keptFirst = runBuffer[firstKept].start;
        keptEnd = runBuffer[lastKept].end;
    }

    cachedRowCount = 0;
    writtenRows = destination;
    const int32_t cellRowBytes = (columns + 7) / 8;
    const int32_t keptRows = keptEnd - keptFirst;
    const int64_t total = static_cast<int64_t>(keptRows) * cellRowBytes;
    if (total <= room && !deferBitmaps)
        WriteKeptRows(directRows + static_cast<int64_t>(keptFirst) * rowStride, rowStride, keptRows, cellRowBytes,
                      loadMask, shift, destination, room);
    *cellTop = first + keptFirst;
    cell->lineTop = static_cast<uint16_t>(box.top);
    cell->lineHeight = static_cast<uint16_t>(lineHeight);
    cell->lineCount = static_cast<uint16_t>(lineBoxCount);
    cell->lineIndex = static_cast<uint8_t>(line.lineIndex);
    cell->lineRunCount = static_cast<uint8_t>(lineRunCounts[line.lineIndex]);
    cell->runOrdinal = static_cast<uint8_t>(run.runOrdinal);
    cell->pieceCount = pieceCount;
    cell->kind = 0;
    cell->firstKind = 0;
    cell->top = static_cast<uint16_t>(first + keptFirst);
    cell->left = static_cast<uint16_t>(start);
    cell->height = static_cast<int16_t>(static_cast<uint16_t>(keptRows));
    cell->width = static_cast<int16_t>(static_cast<uint16_t>(columns));
    return 1;
}

/*
 * CopyCellBitmap: the cell's pixels, row by row, into destination.
 * Notes
 *   1. Each row is (width + 7) / 8 bytes; pixel x of a row is bit 0x80 >> (x % 8)
 *      of byte x / 8, so every bitmap starts at the most significant bit of its
 *      first byte whatever the cell's column on the page.
 *   2. The bits of a row's last byte beyond width are cleared, so no byte of a
 *      bitmap is left undefined.
 *   3. The size comes from the stored width and height, which every reader of
 *      the store uses to find rows; the pixels come from the cell's true page
 *      column and row.
 */
void CellExtractor::CopyCellBitmap(const Cell &cell, int32_t cellLeft, int32_t cellTop,
                                   uint8_t *destination) const {
    if (BitmapBytes(cell) == 0) return;
    const int32_t cellRowBytes = (cell.width + 7) / 8;
    for (int32_t r = 0; r < cell.height; ++r) {
        uint8_t *row = destination + static_cast<int64_t>(r) * cellRowBytes;
        for (int32_t i = 0; i < cellRowBytes; ++i) row[i] = 0;
        for (int32_t x = 0; x < cell.width; ++x)
            if (PixelAt(cellLeft + x, cellTop + r) != 0)
                row[x / 8] = static_cast<uint8_t>(row[x / 8] | (0x80 >> (x % 8)));
    }
}

/*
 * BuildCells: the column runs of every line box and their cells, line by
 * line, in run order, with their bitmaps.
 * Returns the store bytes in use; 0 when no run gave a cell, or when the
 * store overflowed at run 2 or earlier.
 * Notes
 *   1. Each line box is projected (its runs appended to the run table, at
 *      most 5000 a page) and its runs measured before the next line is
 *      projected: the same runs and cells as projecting every line first.
 *   2. A run that gives no cell leaves no record: the next run builds its cell
 *      in the same one.
 *   3. A bitmap that ends exactly at the store's capacity still fits. When one
 *      would end beyond it, at the cell from run i (skipped runs counted), the
 *      cells stop there: with i <= 2 none is kept and the result is 0;
 *      otherwise the two last completed cells are dropped with the overflowing
 *      one, and the result is the end the overflowing bitmap would have had,
 *      which is beyond the capacity (held at INT32_MAX should it pass that).
 *      Kept as is: dropping two finished cells and reporting a use beyond the
 *      capacity are how hosts have always seen a full store; labelling then
 *      reads cells whose offset lies past the reported use as Single without
 *      touching their bitmaps, so nothing is read outside the store. The
 *      later lines are still projected, so the run table and the run counts
 *      are those of the whole page.
 */
int32_t CellExtractor::BuildCells(int32_t *profile, RowRun *runBuffer) {
    int64_t used = 0;
    int32_t skipped = 0;
    int32_t result = -1;  // set when the store overflows
    int32_t built = 0;    // the cells kept, once the store overflowed
    cellCount = 0;        // the runs kept so far, while projecting
    for (int32_t b = 0; b < lineBoxCount && cellCount < kMaxColumnRuns; ++b) {
        // The word-wide projection keeps its column mask in the profile
        // buffer (a block of global memory, aligned for any type), which
        // holds more than a row's bytes and a word beyond.
        const int32_t firstRun = cellCount;
        lineRunCounts[b] = pixelByPixel ? ProjectLine(b, profile, runBuffer)
                                        : ProjectLineWords(b, reinterpret_cast<uint64_t *>(profile), runBuffer);
        cellCount += lineRunCounts[b];
        const ShortLine line = ShortLineOf(b);
        for (int32_t i = firstRun; i < cellCount && result < 0; ++i) {
            Cell &cell = cells[i - skipped];
            int32_t cellTop = 0;
            // The word-wide measuring may write a narrow cell's bitmap in place.
            uint8_t *next = pixelByPixel ? nullptr : store + used;
            int32_t measured =
                MeasureShortRun(line, columnRuns[i], runBuffer, &cell, &cellTop, next, storeCapacity - used);
            if (measured < 0)
                measured = MeasureCell(columnRuns[i], profile, runBuffer, &cell, &cellTop, next, storeCapacity - used)
                               ? 1
                               : 0;
            if (measured == 0) {
                ++skipped;
                continue;
            }
            cell.bitmapOffset = static_cast<int32_t>(used);
            used += BitmapBytes(cell);
            if (used > storeCapacity) {
                if (i <= 2) {
                    built = 0;
                    result = 0;
                } else {
                    const int32_t kept = i - 2 - skipped;
                    built = kept > 0 ? kept : 0;
                    result = used > INT32_MAX ? INT32_MAX : static_cast<int32_t>(used);
                }
                break;
            }
            if (pixelByPixel)
                CopyCellBitmap(cell, columnRuns[i].start, cellTop, store + cell.bitmapOffset);
            else if (writtenRows == nullptr && !deferBitmaps)
                CopyCellBitmapWords(cell, columnRuns[i].start, cellTop, store + cell.bitmapOffset);
        }
    }
    runCount = cellCount;
    if (result < 0) {
        cellCount -= skipped;
        return static_cast<int32_t>(used);
    }
    cellCount = built;
    return result;
}

}  // namespace engblock
