/*
 * Builds small 1-bit pages, runs one cell extraction over them and turns the results into plain
 * values that gtest can compare and print. An Extraction does all its work in the constructor: it
 * picks the page's bytes or a spaced copy, sets the bitmap mode, extracts, then writes any
 * deferred bitmaps. Its destructor frees everything before comparing the count of live platform
 * blocks with the one taken at the start. The accessors return copies, and PackRows computes a
 * reference bitmap from the page alone.
 */
#include "support/extract_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/platform_testing.h"

namespace engblock {

// A zero or negative side gives an empty buffer, though width and height keep the values passed.
// The vector zeroes its bytes, so the page starts blank: 9 x 2 pixels take 2 x 2 = 4 bytes.
PageBits::PageBits(int32_t w, int32_t h)
    : width(w), height(h),
      bytes(static_cast<size_t>(w > 0 && h > 0 ? ((w + 7) / 8) : 0) * static_cast<size_t>(h > 0 ? h : 0)) {}

PageBits PageBits::FromRows(const std::vector<std::string> &rows) {
    size_t w = 0;
    // The longest row sets the width; shorter rows stay background on their right.
    for (const std::string &row : rows) w = row.size() > w ? row.size() : w;
    PageBits page(static_cast<int32_t>(w), static_cast<int32_t>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (rows[y][x] == '#') page.Set(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return page;
}

void PageBits::Set(int32_t x, int32_t y, bool ink) {
    // Pixels off the page are dropped, which is what clips FillRect and Embedded.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t &byte = bytes[static_cast<size_t>(y) * stride() + x / 8];
    // The leftmost pixel is the high bit: x = 10 lands in byte 1 under mask 0x20.
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (x % 8));
    byte = ink ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

bool PageBits::Get(int32_t x, int32_t y) const {
    // Off-page pixels read as background, so PackRows may take a rectangle that overhangs the
    // page.
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    return (bytes[static_cast<size_t>(y) * stride() + x / 8] & (0x80u >> (x % 8))) != 0;
}

void PageBits::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) Set(x, y);
}

PageBits PageBits::Embedded(int32_t margin) const {
    PageBits larger(width + 2 * margin, height + 2 * margin);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            if (Get(x, y)) larger.Set(x + margin, y + margin);
    return larger;
}

// Goes pixel by pixel through Get, so left need not be a multiple of 8: with left = 5, page column
// 5 becomes the top bit of byte 0.
std::vector<uint8_t> PackRows(const PageBits &page, int32_t left, int32_t top, int32_t w, int32_t h) {
    const int32_t rowBytes = (w + 7) / 8;
    std::vector<uint8_t> packed(static_cast<size_t>(rowBytes) * static_cast<size_t>(h), 0);
    for (int32_t r = 0; r < h; ++r)
        for (int32_t x = 0; x < w; ++x)
            if (page.Get(left + x, top + r)) packed[static_cast<size_t>(r) * rowBytes + x / 8] |= 0x80u >> (x % 8);
    return packed;
}

Extraction::Extraction(const PageBits &page, const BlockRecord *blocks, bool pixelByPixel, int64_t rowStep,
                       bool deferBitmaps)
    : extractor_(new CellExtractor(pixelByPixel)), liveBefore_(PlatformLiveBlocks()), used_(0) {
    const uint8_t *bits = page.bytes.empty() ? nullptr : page.bytes.data();
    // A rowStep within the stride, the default 0 included, leaves the page's own bytes in use, but
    // is still handed to ExtractCells as given.
    if (rowStep > page.stride() && page.height > 0) {
        const size_t step = static_cast<size_t>(rowStep), stride = static_cast<size_t>(page.stride());
        // With stride 2, height 3 and rowStep 5 this is 5 * 2 + 2 = 12 bytes, the rows starting at
        // 0, 5 and 10.
        spaced_.assign(step * static_cast<size_t>(page.height - 1) + stride, 0xFF);
        for (size_t y = 0; y < static_cast<size_t>(page.height); ++y)
            std::copy(page.bytes.begin() + static_cast<ptrdiff_t>(y * stride),
                      page.bytes.begin() + static_cast<ptrdiff_t>((y + 1) * stride),
                      spaced_.begin() + static_cast<ptrdiff_t>(y * step));
        bits = spaced_.data();
    }
    // Must come before ExtractCells, which builds the cells under this setting.
    extractor_->DeferBitmaps(deferBitmaps);
    used_ = extractor_->ExtractCells(bits, page.width, page.height, blocks, rowStep);
    // Last cell first: a write past a bitmap's end spoils the next one's,
    // which is already written (the engine writes them in any order).
    if (deferBitmaps)
        for (int32_t i = extractor_->GetCellCount() - 1; i >= 0; --i)
            extractor_->WriteBitmap(extractor_->GetCells()[i]);
}

Extraction::~Extraction() {
    // The count below is meaningful only once both the cells and the extractor are gone.
    extractor_->FreeCells();
    delete extractor_;
    EXPECT_EQ(PlatformLiveBlocks(), liveBefore_) << "a block of the extraction was not released";
}

std::vector<Cell> Extraction::cells() const {
    const Cell *table = extractor_->GetCells();
    // No table yields an empty vector.
    if (table == nullptr) return {};
    return std::vector<Cell>(table, table + extractor_->GetCellCount());
}

std::vector<uint8_t> Extraction::Bitmap(int32_t i) const {
    const Cell &c = cell(i);
    // An empty cell has no bytes; a 9 x 3 cell has 3 * 2 = 6. The index is not checked.
    const size_t bytes = c.width > 0 && c.height > 0 ? static_cast<size_t>(c.height) * ((c.width + 7) / 8) : 0;
    const uint8_t *begin = extractor_->GetBitmapStore() + c.bitmapOffset;
    return std::vector<uint8_t>(begin, begin + bytes);
}

CellBox BoxOf(const Cell &c) {
    // Filled by position, and all fields are int32_t, so a swapped pair would still compile: keep
    // the order of CellBox.
    return CellBox{c.left,      c.top,        c.width,        c.height,     c.lineTop,    c.lineHeight, c.lineCount,
                   c.lineIndex, c.lineRunCount, c.runOrdinal, c.pieceCount, c.bitmapOffset};
}

bool operator==(const CellBox &a, const CellBox &b) {
    // The store offset counts too, so equal geometry at another offset differs; CellRect compares
    // geometry alone.
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
           a.lineTop == b.lineTop && a.lineHeight == b.lineHeight && a.lineCount == b.lineCount &&
           a.lineIndex == b.lineIndex && a.lineRunCount == b.lineRunCount && a.runOrdinal == b.runOrdinal &&
           a.pieceCount == b.pieceCount && a.bitmapOffset == b.bitmapOffset;
}

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of CellBox.
void PrintTo(const CellBox &b, std::ostream *out) {
    *out << "{left " << b.left << " top " << b.top << " w " << b.width << " h " << b.height << " lineTop "
         << b.lineTop << " lineHeight " << b.lineHeight << " lineCount " << b.lineCount << " lineIndex "
         << b.lineIndex << " lineRunCount " << b.lineRunCount << " runOrdinal " << b.runOrdinal << " pieces "
         << b.pieceCount << " offset " << b.bitmapOffset << "}";
}

CellRect RectOf(const Cell &c) { return CellRect{c.left, c.top, c.width, c.height}; }

std::vector<CellRect> RectsOf(const Extraction &extraction) {
    std::vector<CellRect> rects;
    for (const Cell &c : extraction.cells()) rects.push_back(RectOf(c));
    return rects;
}

bool operator==(const CellRect &a, const CellRect &b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

void PrintTo(const CellRect &r, std::ostream *out) {
    *out << "{left " << r.left << " top " << r.top << " w " << r.width << " h " << r.height << "}";
}

std::vector<ColumnRun> RunsOf(const CellExtractor &extractor) {
    std::vector<ColumnRun> runs;
    const ColumnRun *table = extractor.GetColumnRuns();
    // The extractor's count bounds the copy; at zero the table is not touched.
    for (int32_t i = 0; i < extractor.GetColumnRunCount(); ++i) runs.push_back(table[i]);
    return runs;
}

bool operator==(const ColumnRun &a, const ColumnRun &b) {
    return a.lineIndex == b.lineIndex && a.start == b.start && a.end == b.end && a.runOrdinal == b.runOrdinal;
}

void PrintTo(const ColumnRun &r, std::ostream *out) {
    *out << "{line " << r.lineIndex << " " << r.start << ".." << r.end << " #" << r.runOrdinal << "}";
}

}  // namespace engblock
