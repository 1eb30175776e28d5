/*
 * Draws small 1-bit glyphs for the classification tests and packs them into a shared byte store.
 * The stroke methods all go through Set, which addresses a bit by row bytes and mask and checks no
 * bounds, so callers must stay inside the bitmap. The glyph builders start from regular strokes
 * and add longer stems that reach above or below the body.
 */
#include "support/classify_fixtures.h"

namespace engblock {

CellBitmap::CellBitmap(int32_t width, int32_t height)
    : width_(width), height_(height), rowBytes_((width + 7) / 8), bytes_(static_cast<size_t>(rowBytes_) * height, 0) {
    // Width 61 takes 8 bytes a row, so columns 61 to 63 are set here. This works only because Set
    // does not stop at width_.
    for (int32_t y = 0; y < height_; ++y)
        for (int32_t x = width_; x < rowBytes_ * 8; ++x) Set(x, y);
}

void CellBitmap::Set(int32_t x, int32_t y) {
    bytes_[static_cast<size_t>(y) * rowBytes_ + x / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
}

void CellBitmap::Clear(int32_t x, int32_t y) {
    bytes_[static_cast<size_t>(y) * rowBytes_ + x / 8] &= static_cast<uint8_t>(~(0x80u >> (x % 8)));
}

bool CellBitmap::Get(int32_t x, int32_t y) const {
    return (bytes_[static_cast<size_t>(y) * rowBytes_ + x / 8] & (0x80u >> (x % 8))) != 0;
}

void CellBitmap::Bar(int32_t y, int32_t from, int32_t to) {
    for (int32_t x = from; x <= to; ++x) Set(x, y);
}

void CellBitmap::Stem(int32_t x, int32_t from, int32_t to) {
    for (int32_t y = from; y <= to; ++y) Set(x, y);
}

void CellBitmap::Strokes(int32_t from, int32_t to) {
    // At width 61 this draws 15 stems, in columns 1, 5 and so on up to 57.
    for (int32_t x = 1; x < width_; x += 4) Stem(x, from, to);
}

void CellBitmap::Fill() {
    for (int32_t y = 0; y < height_; ++y)
        for (int32_t x = 0; x < width_; ++x) Set(x, y);
}

std::unique_ptr<BlockFinder> NewFinder() { return std::unique_ptr<BlockFinder>(new BlockFinder()); }

CellBitmap EvenStrokes() {
    CellBitmap bitmap(61, 30);
    bitmap.Strokes(1, 29);
    return bitmap;
}

CellBitmap AscenderBody() {
    CellBitmap bitmap(61, 30);
    bitmap.Strokes(15, 29);
    // Columns 5 and 21 lengthen existing strokes, while 6 and 20 are new ink beside them.
    for (int32_t x : {5, 6, 20, 21}) bitmap.Stem(x, 1, 29);
    return bitmap;
}

CellBitmap DescenderBody() {
    CellBitmap bitmap(61, 30);
    bitmap.Strokes(1, 15);
    for (int32_t x : {30, 31}) bitmap.Stem(x, 1, 29);
    return bitmap;
}

CellBitmap AscenderAndDescender() {
    CellBitmap bitmap(61, 30);
    bitmap.Strokes(10, 20);
    for (int32_t x : {5, 6}) bitmap.Stem(x, 1, 20);
    for (int32_t x : {40, 41}) bitmap.Stem(x, 10, 29);
    return bitmap;
}

CellBitmap Doubled(const CellBitmap &bitmap) {
    CellBitmap doubled(2 * bitmap.width(), 2 * bitmap.height());
    for (int32_t y = 0; y < doubled.height(); ++y)
        for (int32_t x = 0; x < doubled.width(); ++x)
            if (bitmap.Get(x / 2, y / 2)) doubled.Set(x, y);
    return doubled;
}

// The offset is the size before the insert; afterwards used() would point past the new bitmap.
int32_t CellStore::Add(const CellBitmap &bitmap) {
    const int32_t offset = used();
    bytes_.insert(bytes_.end(), bitmap.bytes().begin(), bitmap.bytes().end());
    return offset;
}

}  // namespace engblock
