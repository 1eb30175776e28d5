/*
 * pbm.h - binary PBM (P4) pages for the command-line tool.
 *
 *     ParsePbm      header and raster of a P4 image held in memory
 *     ReadPbmFile   the same, from a file
 *
 * A P4 raster is exactly the page layout the engine reads: rows of
 * (width + 7) / 8 bytes, top row first, most significant bit leftmost,
 * a set bit is ink. The raster is kept as it stands, padding bits included.
 */
#ifndef ENGBLOCK_TOOL_PBM_H
#define ENGBLOCK_TOOL_PBM_H

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

struct PbmPage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> bits;  // height rows of (width + 7) / 8 bytes
};

// Bytes per row of a page width pixels wide.
inline int64_t PbmStride(int32_t width) { return (static_cast<int64_t>(width) + 7) / 8; }

// Parses data[0 .. size-1]. On failure returns false and sets *error to a
// one-line description (without the file name).
bool ParsePbm(const uint8_t *data, size_t size, PbmPage *page, std::string *error);

// Reads and parses path. On failure *error names the file and the problem.
bool ReadPbmFile(const std::string &path, PbmPage *page, std::string *error);

// Reads a whole file into *contents; false with *error set when it cannot.
bool ReadWholeFile(const std::string &path, std::string *contents, std::string *error);

#endif  // ENGBLOCK_TOOL_PBM_H
