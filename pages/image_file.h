/*
 * image_file.h - page images from files: every format the tool reads, one
 * page at a time, binarised.
 *
 *     kMaxPageBytes     the most a page may take decoded (512 MiB)
 *     Binarisation      fixed level or a grey method (binarise.h)
 *     CountImagePages   how many pages a file holds (a TIFF may hold many)
 *     ReadImagePage     one page of a file as a packed 1-bit page
 *     ImageBytes, LoadImageBytes, CountImageBytes, ReadImagePageFrom
 *                       the same from a file read once, every TIFF page
 *                       found by where its directory lies
 *     ...InMemory       the same from a file's bytes (standard input)
 *     ReadPictureInMemory  a page as decoded, not binarised (crops, reading)
 *     BinarisePix       any Leptonica image as a 1 bpp image, ink = 1
 *
 * Formats: binary PBM through the host's own reader (host/page_image.h), and
 * through Leptonica PNG, TIFF (every compression it reads, CCITT G4
 * included, and every page of a multi-page file), JPEG, PBM/PGM/PPM in their
 * other forms, BMP, GIF and WebP. A PDF is refused with a hint to rasterise
 * it first; any other file (JPEG 2000, Leptonica's own serialised images
 * included) is refused, named when it is known.
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_IMAGE_FILE_H
#define ENGBLOCK_PAGES_IMAGE_FILE_H

#include <functional>
#include <string>

#include "host/page_image.h"
#include "pages/binarise.h"
#include "pages/pix_page.h"

namespace engblock {
namespace pages {

/*
 * kMaxPageBytes: the bytes of a page's pixels once decoded, in Leptonica's
 * rows of 32-bit words (1, 2, 4, 8 or 16 bits a pixel, 32 for colour and
 * alpha), that a page may take: 512 MiB.
 * Notes
 *   1. A 65535 x 65535 page of one bit a pixel (2048 words a row) takes
 *      536 862 720 bytes, just within; a grey page may hold about 23 000 x
 *      23 000 pixels, a colour one about 11 500 x 11 500 (A3 at 600 dpi is
 *      7016 x 9921). Binarising a grey or colour page takes a few more
 *      copies of about a grey page's size.
 *   2. Checked from the page's own header before anything is decoded, for
 *      every page of a multi-page TIFF, with the reason "page of W x H
 *      pixels, D bits each, would take N MiB decoded; at most 512 MiB".
 */
constexpr int64_t kMaxPageBytes = int64_t{1} << 29;

struct Binarisation {
    // Below 0: `method` (binarise.h). Otherwise every grey level below
    // threshold is ink (1 to 256).
    int threshold = -1;
    GreyMethod method = GreyMethod::Midpoint;
    // When set, told whether the page was grey or colour (binarised here)
    // rather than 1 bpp (taken as it is).
    bool *grey = nullptr;
};

// Sets *count to the pages in path: the directories of a TIFF, 1 for any
// other image. *error is "PATH: reason" when the file cannot be taken.
bool CountImagePages(const std::string &path, int *count, std::string *error);

/*
 * ReadImagePage: page `index` of path, binarised.
 * Notes
 *   1. A 1-bit page is taken as it is, ink black whatever the file's
 *      photometric convention or colour map says; grey and colour pages are
 *      binarised as `how` says, over white where they are transparent.
 *   2. A page wider or taller than the engine's kMaxPageSide
 *      (engine/entry.h) is refused before its pixels are decoded, with the
 *      reason kPageTooLarge; so is
 *      a page over kMaxPageBytes, and a page whose compressed data is too
 *      short to fill it (a TIFF strip past the end of the file or short of
 *      its rows, a PNG or TIFF stream shorter than its compression could
 *      ever expand to the page, a baseline JPEG too short for its blocks).
 *   3. A page whose decoder reports damage (a JPEG that ends early, a TIFF
 *      strip that cannot be decoded) is refused; the decoder's own words
 *      go into the reason, never on standard error.
 *   4. *error is "PATH: reason".
 *   5. *viaLibrary (when given) tells whether the page came through the image
 *      library, false for a binary PBM read by the host's own reader.
 */
bool ReadImagePage(const std::string &path, int index, const Binarisation &how, PageImage *page,
                   std::string *error, bool *viaLibrary = nullptr);
// The same for a file's bytes held in memory (standard input), *error
// starting with name.
bool CountImagePagesInMemory(const std::string &bytes, const std::string &name, int *count, std::string *error);
bool ReadImagePageInMemory(const std::string &bytes, const std::string &name, int index, const Binarisation &how,
                           PageImage *page, std::string *error, bool *viaLibrary = nullptr);

// Page index of a file's bytes as Leptonica decodes it, not binarised
// (grey stays grey); null for a PBM read by the host's reader, or when it
// cannot be decoded.
PixPtr ReadPictureInMemory(const std::string &bytes, int index);

/*
 * ImageBytes: a file read once, for all of its pages.
 * Notes
 *   1. For a TIFF, tiffPages holds where each page's directory lies, found
 *      in one walk through the file, so that page n is read without walking
 *      the n directories before it again: a file of N pages takes time
 *      linear in N, not quadratic.
 *   2. A pipe or a device can only be read once: its pages are all read
 *      from the one copy.
 */
struct ImageBytes {
    std::string bytes;
    std::vector<uint64_t> tiffPages;  // empty for any other format
};

// The file's bytes (at most limit) and, for a TIFF, its page directories.
// *error is "PATH: reason".
bool LoadImageBytes(const std::string &path, uint64_t limit, ImageBytes *image, std::string *error);

// CountImagePages on the bytes of a file.
bool CountImageBytes(const std::string &path, const ImageBytes &image, int *count, std::string *error);

// ReadImagePage on the bytes of a file; path names it in *error.
// admit (when given) is told the page's decoded size once every check has
// passed, just before its pixels are decoded; it may wait.
bool ReadImagePageFrom(const std::string &path, const ImageBytes &image, int index, const Binarisation &how,
                       PageImage *page, std::string *error, bool *viaLibrary = nullptr,
                       const std::function<void(int64_t)> &admit = nullptr);

// pix (any depth, colour map or alpha) as 1 bpp, 1 = ink; null when
// Leptonica cannot convert it.
PixPtr BinarisePix(Pix *pix, const Binarisation &how);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_IMAGE_FILE_H
