/*
 * extract_fixtures.h - helpers for the tests of cell extraction.
 *
 *     PageBits     a page bitmap in plain memory of exactly stride x height bytes
 *     Extraction   one ExtractCells run on a fresh extractor, released afterwards
 *     CellBox      the geometry and line fields of a cell, comparable and printable
 *     RunsOf       the column runs an extractor kept
 *     PackRows     a packed 1-bit bitmap of a page rectangle, the reference
 */
#ifndef ENGBLOCK_TEST_EXTRACT_FIXTURES_H
#define ENGBLOCK_TEST_EXTRACT_FIXTURES_H

#include <stdint.h>

#include <ostream>
#include <string>
#include <vector>

#include "engblock.h"
#include "engine/records.h"
#include "extract/cell_extractor.h"

namespace engblock {

// A blank page; its bytes are exactly stride x height long, so that the address
// sanitizer reports any read past the bitmap.
struct PageBits {
    PageBits(int32_t width, int32_t height);
    // Rows of text, '#' ink and anything else background.
    static PageBits FromRows(const std::vector<std::string> &rows);

    int32_t stride() const { return (width + 7) / 8; }
    void Set(int32_t x, int32_t y, bool ink = true);
    bool Get(int32_t x, int32_t y) const;
    void FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom);  // right, bottom exclusive
    // This page at (margin, margin) of a blank page 2 x margin larger each way.
    PageBits Embedded(int32_t margin) const;

    int32_t width;
    int32_t height;
    std::vector<uint8_t> bytes;
};

// The packed rows (top row first, (w + 7) / 8 bytes each, padding bits clear)
// of the page rectangle at (left, top), w x h.
std::vector<uint8_t> PackRows(const PageBits &page, int32_t left, int32_t top, int32_t w, int32_t h);

// Runs ExtractCells once on a new extractor. The destructor releases the cell
// table and the store and checks that every global block of the run is gone.
class Extraction {
public:
    // pixelByPixel: the extractor reads through the per-pixel definitions.
    // rowStep beyond the page's stride: the rows are read rowStep bytes
    // apart from a copy whose bytes between rows are all ink (nothing may
    // read them), the last row ending the copy.
    // deferBitmaps: cell building defers the bitmaps, and every cell's is
    // then written on demand (CellExtractor::WriteBitmap).
    Extraction(const PageBits &page, const BlockRecord *blocks, bool pixelByPixel = false, int64_t rowStep = 0,
               bool deferBitmaps = false);
    Extraction(const Extraction &) = delete;
    Extraction &operator=(const Extraction &) = delete;
    ~Extraction();

    CellExtractor &extractor() { return *extractor_; }
    int32_t used() const { return used_; }
    int32_t count() const { return extractor_->GetCellCount(); }
    const Cell &cell(int32_t i) const { return extractor_->GetCells()[i]; }
    std::vector<Cell> cells() const;
    // The bytes of cell i's bitmap, as its width and height give their number.
    std::vector<uint8_t> Bitmap(int32_t i) const;

private:
    std::vector<uint8_t> spaced_;  // the rows rowStep apart, when asked
    CellExtractor *extractor_;
    long liveBefore_;
    int32_t used_;
};

// All fields that cell building writes, in one comparable record.
struct CellBox {
    int32_t left, top, width, height;
    int32_t lineTop, lineHeight, lineCount, lineIndex, lineRunCount, runOrdinal, pieceCount;
    int32_t bitmapOffset;
};
CellBox BoxOf(const Cell &cell);
bool operator==(const CellBox &a, const CellBox &b);
void PrintTo(const CellBox &box, std::ostream *out);

// Geometry only: left, top, width, height.
struct CellRect {
    int32_t left, top, width, height;
};
CellRect RectOf(const Cell &cell);
std::vector<CellRect> RectsOf(const Extraction &extraction);
bool operator==(const CellRect &a, const CellRect &b);
void PrintTo(const CellRect &rect, std::ostream *out);

// The runs in a fresh extractor's run table: every record up to the first one
// never written (the table starts all zero, and a kept run has end > 0).
std::vector<ColumnRun> RunsOf(const CellExtractor &extractor);
bool operator==(const ColumnRun &a, const ColumnRun &b);
void PrintTo(const ColumnRun &run, std::ostream *out);

}  // namespace engblock

#endif  // ENGBLOCK_TEST_EXTRACT_FIXTURES_H
