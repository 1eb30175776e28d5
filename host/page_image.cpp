/*
 * page_image.cpp - reading binary PBM (P4) pages.
 *
 *     ParsePbm        magic, width, height, one delimiter, then the raster
 *     ReadPbmFile     ParsePbm on the contents of a file
 *     ReadWholeFile   a file's bytes, with a one-line reason when it fails
 *     BlankPage, SetInk, FillInk, FrameInk   drawing pages pixel by pixel
 *
 * A page read here goes to the engine unchanged (page_handle.h puts it into a
 * moveable global block, as a host hands it in).
 */
#include "host/page_image.h"

#include <errno.h>
#include <stdio.h>
#include <string.h>

namespace engblock {
namespace {

bool IsPbmSpace(uint8_t c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsEndOfLine(uint8_t c) { return c == '\n' || c == '\r'; }

// The page size the engine can take: its cell store holds two page bitmaps
// and is counted in a signed 32-bit number.
constexpr int64_t kMaxPageBytes = INT32_MAX / 2;

/*
 * Header: a cursor over the header bytes.
 * Notes
 *   1. A comment runs from '#' to the end of its line and counts as
 *      whitespace, so it may stand between any two header fields and even
 *      right after the height, where its line end is the raster delimiter.
 */
struct Header {
    const uint8_t *data;
    size_t size;
    size_t at;

    void SkipComment() {
        while (at < size && !IsEndOfLine(data[at])) ++at;
    }

    // Skips whitespace and comments; true when at least one was skipped.
    bool SkipSpace() {
        const size_t start = at;
        while (at < size) {
            if (IsPbmSpace(data[at])) {
                ++at;
            } else if (data[at] == '#') {
                SkipComment();
            } else {
                break;
            }
        }
        return at != start;
    }

    // Reads a decimal number after optional whitespace. Fails with a reason.
    bool ReadNumber(const char *name, int32_t *value, std::string *error) {
        SkipSpace();
        if (at >= size) {
            *error = std::string("header ends before the ") + name;
            return false;
        }
        if (data[at] < '0' || data[at] > '9') {
            *error = std::string("the ") + name + " in the header is not a number";
            return false;
        }
        int64_t v = 0;
        while (at < size && data[at] >= '0' && data[at] <= '9') {
            v = v * 10 + (data[at] - '0');
            if (v > INT32_MAX) {
                *error = std::string("the ") + name + " in the header is too large";
                return false;
            }
            ++at;
        }
        *value = static_cast<int32_t>(v);
        return true;
    }
};

}  // namespace

/*
 * ParsePbm: a P4 image in memory.
 * Notes
 *   1. Exactly one whitespace byte (or a comment and its line end) follows the
 *      height; the raster starts right after it, so a raster whose first byte
 *      happens to be a space code is read as pixels.
 *   2. Bytes after the raster are ignored (a further image, trailing junk).
 *   3. A page with no pixels, or one too big for the engine's store, is
 *      refused before any of it is copied.
 */
bool ParsePbm(const uint8_t *data, size_t size, PageImage *page, std::string *error) {
    if (size < 2 || data[0] != 'P' || data[1] != '4') {
        *error = "not a binary PBM file (it does not start with P4)";
        return false;
    }
    Header h = {data, size, 2};
    if (h.at < size && !IsPbmSpace(data[h.at]) && data[h.at] != '#') {
        *error = "not a binary PBM file (no whitespace after P4)";
        return false;
    }
    int32_t width = 0;
    int32_t height = 0;
    if (!h.ReadNumber("width", &width, error)) return false;
    if (h.at < size && !IsPbmSpace(data[h.at]) && data[h.at] != '#') {
        *error = "the width in the header is not a number";
        return false;
    }
    if (!h.ReadNumber("height", &height, error)) return false;
    if (h.at >= size) {
        *error = "truncated: the header ends after the height";
        return false;
    }
    if (data[h.at] == '#') {
        h.SkipComment();
        if (h.at >= size) {
            *error = "truncated: the header ends in a comment";
            return false;
        }
    } else if (!IsPbmSpace(data[h.at])) {
        *error = "the height in the header is not a number";
        return false;
    }
    ++h.at;  // the one delimiter before the raster

    if (width == 0 || height == 0) {
        *error = "the page has no pixels (width or height is 0)";
        return false;
    }
    const int64_t need = PageStride(width) * height;
    if (need > kMaxPageBytes) {
        *error = "the page is too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
        return false;
    }
    const size_t have = size - h.at;
    if (static_cast<uint64_t>(have) < static_cast<uint64_t>(need)) {
        *error = "truncated: the pixel data needs " + std::to_string(need) + " bytes, the file has " +
                 std::to_string(have);
        return false;
    }
    page->width = width;
    page->height = height;
    page->bits.assign(data + h.at, data + h.at + need);
    return true;
}

bool ReadWholeFile(const std::string &path, std::string *contents, std::string *error, uint64_t limit) {
    FILE *f = fopen(path.c_str(), "rb");
    if (f == nullptr) {
        *error = path + ": cannot open: " + strerror(errno);
        return false;
    }
    contents->clear();
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) {
        if (contents->size() + n > limit) {
            fclose(f);
            contents->clear();
            *error = path + ": holds more than " + std::to_string(limit) + " bytes, more than such a file can";
            return false;
        }
        contents->append(buffer, n);
    }
    const bool failed = ferror(f) != 0;
    const int readErrno = errno;
    fclose(f);
    if (failed) {
        *error = path + ": cannot read: " + strerror(readErrno);
        return false;
    }
    return true;
}

bool ReadPbmFile(const std::string &path, PageImage *page, std::string *error) {
    std::string contents;
    if (!ReadWholeFile(path, &contents, error)) return false;
    std::string why;
    if (!ParsePbm(reinterpret_cast<const uint8_t *>(contents.data()), contents.size(), page, &why)) {
        *error = path + ": " + why;
        return false;
    }
    return true;
}

PageImage BlankPage(int32_t width, int32_t height) {
    PageImage page;
    page.width = width;
    page.height = height;
    if (width > 0 && height > 0) page.bits.assign(static_cast<size_t>(PageStride(width)) * height, 0);
    return page;
}

void SetInk(PageImage *page, int32_t x, int32_t y, bool ink) {
    if (x < 0 || y < 0 || x >= page->width || y >= page->height) return;
    uint8_t &byte = page->bits[static_cast<size_t>(y) * PageStride(page->width) + x / 8];
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (x % 8));  // most significant bit leftmost
    byte = ink ? static_cast<uint8_t>(byte | mask) : static_cast<uint8_t>(byte & ~mask);
}

void FillInk(PageImage *page, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    for (int32_t y = top; y < bottom; ++y)
        for (int32_t x = left; x < right; ++x) SetInk(page, x, y);
}

void FrameInk(PageImage *page, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    FillInk(page, left, top, right, top + 1);
    FillInk(page, left, bottom - 1, right, bottom);
    FillInk(page, left, top, left + 1, bottom);
    FillInk(page, right - 1, top, right, bottom);
}

}  // namespace engblock
