/*
 * page_image.h - a binarised page as hosts hold it, and binary PBM (P4) files.
 *
 *     PageImage     width, height and the packed raster the engine reads
 *     PageStride    bytes per row of a page
 *     ParsePbm      header and raster of a P4 image held in memory
 *     ReadPbmFile   the same, from a file
 *     ReadWholeFile a file's bytes, with a one-line reason when it fails
 *     BlankPage, SetInk, FillInk, FrameInk, DrawnPage   drawing hand-made and generated pages
 *
 * Host-side code (the tool, the tests, the fuzzers, the benchmark, the image
 * library): never part of the engine.
 *
 * A P4 raster is exactly the page layout the engine reads: rows of
 * (width + 7) / 8 bytes, top row first, most significant bit leftmost,
 * a set bit is ink. The raster is kept as it stands, padding bits included.
 */
#ifndef ENGBLOCK_HOST_PAGE_IMAGE_H
#define ENGBLOCK_HOST_PAGE_IMAGE_H

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

namespace engblock {

struct PageImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bits;  // height rows of (width + 7) / 8 bytes
};

// Bytes per row of a page width pixels wide.
inline int64_t PageStride(int32_t width) { return (static_cast<int64_t>(width) + 7) / 8; }

// Parses data[0 .. size-1]. On failure returns false and sets *error to a
// one-line description (without the file name).
bool ParsePbm(const uint8_t *data, size_t size, PageImage *page, std::string *error);

// Reads and parses path. On failure *error names the file and the problem.
bool ReadPbmFile(const std::string &path, PageImage *page, std::string *error);

// Reads a whole file into *contents; false with *error set when it cannot,
// or when it holds more than limit bytes (read no further).
bool ReadWholeFile(const std::string &path, std::string *contents, std::string *error,
                   uint64_t limit = UINT64_MAX);

// A page of width x height pixels with no ink (no bytes when either is not positive).
PageImage BlankPage(int32_t width, int32_t height);
// Sets (or clears) pixel (x, y); a pixel outside the page is left alone, so
// shapes may reach past its edges.
void SetInk(PageImage *page, int32_t x, int32_t y, bool ink = true);
// Ink over columns left .. right - 1 and rows top .. bottom - 1.
void FillInk(PageImage *page, int32_t left, int32_t top, int32_t right, int32_t bottom);
// The one-pixel outline of the same rectangle.
void FrameInk(PageImage *page, int32_t left, int32_t top, int32_t right, int32_t bottom);

// A blank page to draw on, for tests and fuzzers.
struct DrawnPage : PageImage {
    DrawnPage(int32_t width, int32_t height) : PageImage(BlankPage(width, height)) {}
    void Set(int32_t x, int32_t y) { SetInk(this, x, y); }
    void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom) { FillInk(this, left, top, right, bottom); }
    void Frame(int32_t left, int32_t top, int32_t right, int32_t bottom) { FrameInk(this, left, top, right, bottom); }
};

}  // namespace engblock

#endif  // ENGBLOCK_HOST_PAGE_IMAGE_H
