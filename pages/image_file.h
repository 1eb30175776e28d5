/*
 * image_file.h - page images from files: every format the tool reads, one
 * page at a time, binarised.
 *
 *     kMaxPageSide      the widest and tallest page taken (65535 pixels)
 *     Binarisation      fixed level or a grey method (binarise.h)
 *     CountImagePages   how many pages a file holds (a TIFF may hold many)
 *     ReadImagePage     one page of a file as a packed 1-bit page
 *     BinarisePix       any Leptonica image as a 1 bpp image, ink = 1
 *
 * Formats: binary PBM through the host's own reader (host/page_image.h), and
 * through Leptonica PNG, TIFF (every compression it reads, CCITT G4
 * included, and every page of a multi-page file), JPEG, PBM/PGM/PPM in their
 * other forms, BMP, GIF and WebP. A PDF is refused with a hint to rasterise
 * it first.
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_IMAGE_FILE_H
#define ENGBLOCK_PAGES_IMAGE_FILE_H

#include <string>

#include "host/page_image.h"
#include "pages/binarise.h"
#include "pages/pix_page.h"

namespace engblock {
namespace pages {

constexpr int32_t kMaxPageSide = 65535;

struct Binarisation {
    // Below 0: `method` (binarise.h). Otherwise every grey level below
    // threshold is ink (1 to 256).
    int threshold = -1;
    GreyMethod method = GreyMethod::Midpoint;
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
 *   2. A page wider or taller than kMaxPageSide is refused before its pixels
 *      are decoded, with the reason "page larger than 65535 pixels".
 *   3. *error is "PATH: reason".
 */
bool ReadImagePage(const std::string &path, int index, const Binarisation &how, PageImage *page,
                   std::string *error);

// pix (any depth, colour map or alpha) as 1 bpp, 1 = ink; null when
// Leptonica cannot convert it.
PixPtr BinarisePix(Pix *pix, const Binarisation &how);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_IMAGE_FILE_H
