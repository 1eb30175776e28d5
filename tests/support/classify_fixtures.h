/*
 * classify_fixtures.h - cell bitmaps and finders for the classification tests.
 *
 *     CellBitmap     a packed 1-bit cell bitmap laid out as cell building leaves it
 *     NewFinder      a block finder on the heap (it is large)
 *     AscenderBody and friends   the 61 x 30 glyphs whose bands are worked out by hand
 *     CellStore      a bitmap store that cells point into
 */
#ifndef ENGBLOCK_TEST_CLASSIFY_FIXTURES_H
#define ENGBLOCK_TEST_CLASSIFY_FIXTURES_H

#include <stdint.h>

#include <memory>
#include <vector>

#include "engine/block_finder.h"

namespace engblock {

// Rows of (width + 7) / 8 bytes, top row first, most significant bit leftmost.
// The padding bits past the width are ink, so a reader that strays past the
// cell's right edge sees ink where there is none.
class CellBitmap {
public:
    CellBitmap(int32_t width, int32_t height);
    void Set(int32_t x, int32_t y);
    // Ink in column x over rows from..to (inclusive).
    void Stem(int32_t x, int32_t from, int32_t to);
    // Ink in row y over columns from..to (inclusive).
    void Bar(int32_t y, int32_t from, int32_t to);
    // Ink in every column x with x mod 4 = 1, over rows from..to (inclusive).
    void Strokes(int32_t from, int32_t to);
    void Clear(int32_t x, int32_t y);
    void Fill();
    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    bool Get(int32_t x, int32_t y) const;
    const uint8_t *data() const { return bytes_.data(); }
    const std::vector<uint8_t> &bytes() const { return bytes_; }

private:
    int32_t width_;
    int32_t height_;
    int32_t rowBytes_;
    std::vector<uint8_t> bytes_;
};

std::unique_ptr<BlockFinder> NewFinder();

// 61 x 30 cells: gridScale 1, 60 grid columns, grid cell (j, i) is pixel (i, j).
CellBitmap EvenStrokes();     // strokes over rows 1..29: Solid, unmerged bands 2/28/2
CellBitmap AscenderBody();    // body rows 15..29, stems 5, 6, 20, 21 up to row 1: SparseTop 14/18/0
CellBitmap DescenderBody();   // body rows 1..15, stems 30, 31 down to row 29: SparseBottom 0/17/15
CellBitmap AscenderAndDescender();  // body 10..20, stems up and down: SparseBoth 10/12/10
// The same glyph at twice the size: every pixel becomes a 2 x 2 square.
CellBitmap Doubled(const CellBitmap &bitmap);

// Bitmaps one after another, as cell building stores them.
class CellStore {
public:
    // Appends the bitmap and returns its offset.
    int32_t Add(const CellBitmap &bitmap);
    const uint8_t *data() const { return bytes_.data(); }
    int32_t used() const { return static_cast<int32_t>(bytes_.size()); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engblock

#endif  // ENGBLOCK_TEST_CLASSIFY_FIXTURES_H
