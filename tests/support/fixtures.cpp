/*
 * Builds page bitmaps, linked block and line records and cell records in memory, and loads example
 * pages from disk. Pixel access locks the bitmap's handle for one pixel and unlocks it before
 * returning, so drawing and reading leave the lock count as it was. Layout records are collected
 * first and get their links in one pass when blocks() is called, so a line added later joins the
 * chain at the next call.
 */
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <string.h>

#include <stdexcept>

namespace engblock {

TestPage::TestPage(int32_t width, int32_t height) : width_(width), height_(height), handle_(nullptr), bits_(nullptr) {
    // A negative size counts as 0 here; cast straight to size_t it would ask for a huge block. A
    // 10 x 2 page gets 2 x 2 = 4 bytes.
    const size_t bytes = static_cast<size_t>(stride() > 0 ? stride() : 0) * static_cast<size_t>(height > 0 ? height : 0);
    handle_ = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (handle_ == nullptr) throw std::runtime_error("TestPage: out of memory");
}

TestPage TestPage::FromRows(const std::vector<std::string> &rows) {
    size_t width = 0;
    for (const std::string &row : rows) width = row.size() > width ? row.size() : width;
    TestPage page(static_cast<int32_t>(width), static_cast<int32_t>(rows.size()));
    // Rows shorter than the longest stay background on the right. strchr also matches the
    // terminating NUL, so a NUL character in a row needs the extra test to count as background.
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < rows[y].size(); ++x)
            if (strchr("#X1@", rows[y][x]) != nullptr && rows[y][x] != '\0')
                page.Set(static_cast<int32_t>(x), static_cast<int32_t>(y));
    return page;
}

TestPage::TestPage(TestPage &&other) noexcept
    : width_(other.width_), height_(other.height_), handle_(other.handle_), bits_(nullptr) {
    // The source gives up the handle, or both destructors would free the same block.
    other.handle_ = nullptr;
}

TestPage::~TestPage() {
    if (handle_ != nullptr) GlobalFree(handle_);
}

void TestPage::Set(int32_t x, int32_t y, bool ink) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t *bits = static_cast<uint8_t *>(GlobalLock(handle_));
    // The leftmost pixel is the top bit of its byte: on a page 10 wide, pixel (9, 1) is in byte 1
    // x 2 + 1 = 3 under mask 0x80 >> 1 = 0x40.
    uint8_t &byte = bits[static_cast<size_t>(y) * stride() + x / 8];
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (x % 8));
    byte = ink ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
    GlobalUnlock(handle_);
}

void TestPage::FillRect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) Set(x, y);
}

bool TestPage::Get(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const uint8_t *bits = static_cast<const uint8_t *>(GlobalLock(handle_));
    const bool ink = (bits[static_cast<size_t>(y) * stride() + x / 8] & (0x80u >> (x % 8))) != 0;
    GlobalUnlock(handle_);
    return ink;
}

unsigned TestPage::LockCount() const { return GlobalFlags(handle_) & GMEM_LOCKCOUNT; }

int TestLayout::AddBlock(int32_t left, int32_t right, uint16_t skip) {
    BlockRecord block = {};
    block.skip = skip;
    block.left = left;
    block.right = right;
    blocks_.push_back(block);
    lines_.emplace_back();
    return static_cast<int>(blocks_.size()) - 1;
}

void TestLayout::AddLine(int b, int32_t top, int32_t bottom) {
    LineRecord line = {};
    line.top = top;
    line.bottom = bottom;
    // at() throws for an index without a block; a negative one becomes a huge size_t and throws
    // too.
    lines_.at(static_cast<size_t>(b)).push_back(line);
}

const BlockRecord *TestLayout::blocks() {
    for (size_t b = 0; b < blocks_.size(); ++b) {
        std::deque<LineRecord> &lines = lines_[b];
        for (size_t l = 0; l < lines.size(); ++l) lines[l].next = l + 1 < lines.size() ? &lines[l + 1] : nullptr;
        blocks_[b].lines = lines.empty() ? nullptr : &lines[0];
        blocks_[b].next = b + 1 < blocks_.size() ? &blocks_[b + 1] : nullptr;
    }
    return blocks_.empty() ? nullptr : &blocks_[0];
}

Cell MakeCell(int left, int top, int width, int height, int lineIndex, uint8_t kind) {
    Cell cell = {};
    cell.left = static_cast<uint16_t>(left);
    cell.top = static_cast<uint16_t>(top);
    cell.width = static_cast<int16_t>(width);
    cell.height = static_cast<int16_t>(height);
    cell.lineIndex = static_cast<uint8_t>(lineIndex);
    cell.lineTop = static_cast<uint16_t>(top);
    cell.lineHeight = static_cast<uint16_t>(height);
    cell.lineCount = 1;
    cell.lineRunCount = 1;
    cell.runOrdinal = 0;
    cell.pieceCount = 1;
    cell.kind = kind;
    cell.firstKind = kind;
    cell.bitmapOffset = 0;
    return cell;
}

ExamplePage::ExamplePage(const std::string &name) {
    const std::string base = std::string(ENGBLOCK_SOURCE_DIR) + "/examples/" + name;
    std::string error;
    PageLayout layout;
    // A failed page read skips the layout, so error holds the first failure. A constructor cannot
    // use ASSERT, so the check below does not stop the test and callers must look at loaded.
    loaded = ReadPbmFile(base + ".pbm", &image, &error) && ReadLayoutFile(base + ".layout.json", &layout, &error);
    EXPECT_TRUE(loaded) << error;
    records.Link(layout);
    page.reset(new MoveablePage(image));
}

}  // namespace engblock
