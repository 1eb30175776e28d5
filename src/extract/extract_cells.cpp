/*
 * extract_cells.cpp - line boxes and column runs of the page's layout.
 *
 *     CellExtractor    construction and destruction
 *     ExtractCells     one line box per text line, its column runs, and the
 *                      cell table and bitmap store for cell building
 *     FreeCells        releases the cell table and the store
 *
 * The first thing a call does once the page is locked. Every text line of a
 * block that is not skipped becomes a line box with the block's columns and
 * the line's rows; each box is projected onto its columns and cut into runs
 * of at least three ink-bearing columns, at most 5000 per page. Cell building
 * (build_cells.cpp) then turns the runs into cells; the driver reads them.
 */
#include "extract/cell_extractor.h"

#include "platform/platform.h"

namespace engblock {

CellExtractor::CellExtractor(bool readPixelByPixel)
    : pixelByPixel(readPixelByPixel),
      deferBitmaps(false),
      width(0), height(0), rowBytes(0), rowStep(0), storeCapacity(0), bits(nullptr), lineBoxCount(0), cellCount(0),
      runCount(0), lineBoxes(nullptr), lineRunCounts(nullptr), cells(nullptr), store(nullptr), cachedStart(0),
      firstCachedRow(0), cachedRowCount(0), cachedWordsPerRow(1),
      writtenRows(nullptr) {}

// Releases nothing: the cell table and the store go with FreeCells.
CellExtractor::~CellExtractor() {}

void *CellExtractor::AllocateBlock(int64_t bytes) {
    if (bytes < 0 || bytes > INT32_MAX) return nullptr;
    return GlobalAlloc(GMEM_FIXED, static_cast<SIZE_T>(bytes));
}

int64_t CellExtractor::WorkBufferBytes() const {
    const int64_t larger = width > height ? width : height;
    return larger * 4 + 40;
}

bool CellExtractor::AllocateWorkBuffers(int32_t **profile, RowRun **runBuffer) const {
    const int64_t bytes = WorkBufferBytes();
    *profile = static_cast<int32_t *>(AllocateBlock(bytes));
    *runBuffer = static_cast<RowRun *>(AllocateBlock(bytes));
    if (*profile != nullptr && *runBuffer != nullptr) return true;
    ReleaseWorkBuffers(*profile, *runBuffer);
    *profile = nullptr;
    *runBuffer = nullptr;
    return false;
}

void CellExtractor::ReleaseWorkBuffers(int32_t *profile, RowRun *runBuffer) {
    if (profile != nullptr) GlobalFree(profile);
    if (runBuffer != nullptr) GlobalFree(runBuffer);
}

void CellExtractor::ReleaseLineTables() {
    if (lineBoxes != nullptr) GlobalFree(lineBoxes);
    if (lineRunCounts != nullptr) GlobalFree(lineRunCounts);
    lineBoxes = nullptr;
    lineRunCounts = nullptr;
}

/*
 * ProjectLine: the column runs of line box b, appended to the run table after
 * the cellCount runs kept so far.
 * Notes
 *   1. Only the columns of left <= x < right that lie on the page are
 *      projected, and only the rows of top .. bottom (inclusive) that lie on
 *      it are counted: everything else is background, can never be inside a
 *      run, and would not fit the profile. Run positions are page columns,
 *      exactly as a projection over the whole box would give them.
 *   2. The profile gets one closing zero so that every run ends.
 *   3. A run of 2 columns or fewer is dropped. The line stops taking runs as
 *      soon as the page holds 5000.
 */
int32_t CellExtractor::ProjectLine(int32_t b, int32_t *profile, RowRun *runBuffer) {
    const BoxOnPage clip = ClipToPage(b);
    const int32_t firstColumn = clip.firstColumn, endColumn = clip.endColumn;
    const int32_t firstRow = clip.firstRow, lastRow = clip.lastRow;
    const int32_t rows = lastRow >= firstRow ? lastRow - firstRow + 1 : 0;

    int32_t k = 0;
    for (int32_t x = firstColumn; x < endColumn; ++x) profile[k++] = CountColumnInk(x, firstRow, rows);
    profile[k] = 0;
    const int32_t found = FindRuns(profile, runBuffer, k + 1, 1);

    int32_t kept = 0;
    for (int32_t r = 0; r < found; ++r)
        if (!KeepRun(b, firstColumn + runBuffer[r].start, firstColumn + runBuffer[r].end, &kept)) break;
    return kept;
}

/*
 * ExtractCells: the page's column runs, then its cells.
 * Returns the store bytes in use (from BuildCells), or 0 when a buffer could
 * not be had or no cell was built.
 * Notes
 *   1. A block with a non-zero skip contributes no line box, nor do its lines;
 *      every line of another block takes the block's columns.
 *   2. The 5000-run limit cuts in the middle of a line: the line in which the
 *      5000th run is kept keeps its runs up to that one, and later line boxes
 *      are not projected (their run counts stay 0).
 *   3. The store is 2 x rowBytes x height bytes, whatever the row step,
 *      formed in 64 bits; a page whose
 *      store would not fit a signed 32-bit size fails like an allocation.
 *      The cell table has room for the most runs a page keeps (and ten
 *      records more), so each line's cells are built right after its runs
 *      are found, while its rows are still in the cache (BuildCells).
 *   4. On every failure each buffer allocated so far is released once and its
 *      pointer cleared, so FreeCells afterwards releases nothing twice.
 */
int32_t CellExtractor::ExtractCells(const uint8_t *pageBits, int32_t pageWidth, int32_t pageHeight,
                                    const BlockRecord *blocks, int64_t pageRowStep) {
    bits = pageBits;
    width = pageWidth;
    height = pageHeight;
    rowBytes = static_cast<int32_t>((static_cast<int64_t>(width) + 7) / 8);
    rowStep = pageRowStep > rowBytes ? pageRowStep : rowBytes;
    runCount = 0;

    int64_t lines = 0;
    for (const BlockRecord *block = blocks; block != nullptr; block = block->next) {
        if (block->skip != 0) continue;
        for (const LineRecord *line = block->lines; line != nullptr; line = line->next) ++lines;
    }

    lineBoxes = static_cast<LineBox *>(AllocateBlock(lines * static_cast<int64_t>(sizeof(LineBox))));
    lineRunCounts = static_cast<int32_t *>(AllocateBlock(lines * static_cast<int64_t>(sizeof(int32_t))));
    if (lineBoxes == nullptr || lineRunCounts == nullptr) {
        ReleaseLineTables();
        return 0;
    }

    lineBoxCount = 0;
    for (const BlockRecord *block = blocks; block != nullptr; block = block->next) {
        if (block->skip != 0) continue;
        for (const LineRecord *line = block->lines; line != nullptr; line = line->next) {
            LineBox &box = lineBoxes[lineBoxCount];
            box.left = block->left;
            box.top = line->top;
            box.right = block->right;
            box.bottom = line->bottom;
            lineRunCounts[lineBoxCount] = 0;
            ++lineBoxCount;
        }
    }

    int32_t *profile;
    RowRun *runBuffer;
    if (!AllocateWorkBuffers(&profile, &runBuffer)) {
        ReleaseLineTables();
        return 0;
    }

    Cell *cellTable = static_cast<Cell *>(
        AllocateBlock((static_cast<int64_t>(kMaxColumnRuns) + 10) * static_cast<int64_t>(sizeof(Cell))));
    const int64_t capacity = 2 * static_cast<int64_t>(rowBytes) * height;
    uint8_t *cellStore = cellTable != nullptr && capacity <= INT32_MAX ? static_cast<uint8_t *>(AllocateBlock(capacity))
                                                                       : nullptr;
    if (cellStore == nullptr) {
        if (cellTable != nullptr) GlobalFree(cellTable);
        ReleaseWorkBuffers(profile, runBuffer);
        ReleaseLineTables();
        return 0;
    }
    storeCapacity = static_cast<int32_t>(capacity);
    cells = cellTable;
    store = cellStore;

    const int32_t result = BuildCells(profile, runBuffer);
    ReleaseWorkBuffers(profile, runBuffer);
    ReleaseLineTables();
    return result;
}

void CellExtractor::FreeCells() {
    if (cells != nullptr) GlobalFree(cells);
    if (store != nullptr) GlobalFree(store);
    cells = nullptr;
    store = nullptr;
}

}  // namespace engblock
