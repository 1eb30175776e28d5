/*
 * pdf.h - the pages of a PDF as page images (Poppler).
 *
 *     kDefaultPdfDpi      the resolution a page is drawn at unless told (300)
 *     PdfOptions          the resolution, and whether a scan is taken as it is
 *     PdfPage             the page's pixels, their resolution, how they were had
 *     LooksLikePdf        a file's first bytes say PDF
 *     CountPdfPages       the pages of a PDF file (or of its bytes)
 *     ReadPdfPage         page `index` as grey pixels, or as the scan it holds
 *     ReadPdfPageBinarised  the same, binarised as every other page is
 *
 * A page that is one scanned image covering the page, upright (a scanner's
 * or a fax's page: CCITT G4, JBIG2, JPEG, Flate), is taken at the image's own
 * resolution, pixel for pixel; a bilevel scan stays 1 bpp and is binarised as
 * it is. Every other page is drawn at `dpi` in 8-bit grey, antialiased.
 * Coordinates are those of the page's crop box, as a PDF viewer shows it,
 * turned by the page's /Rotate, top left first.
 *
 * Every call opens the document anew and shares nothing, so pages of one
 * file may be read on several threads at once.
 *
 * Part of the page library (namespace engblock::pages; library engblock_pdf).
 */
#ifndef ENGBLOCK_PAGES_PDF_H
#define ENGBLOCK_PAGES_PDF_H

#include <stddef.h>

#include <string>

#include "host/page_image.h"
#include "pages/image_file.h"
#include "pages/pix_page.h"

namespace engblock {
namespace pages {

constexpr int kDefaultPdfDpi = 300;
// The resolutions a page may be drawn at.
constexpr int kMinPdfDpi = 10;
constexpr int kMaxPdfDpi = 2400;

struct PdfOptions {
    int dpi = kDefaultPdfDpi;
    // False: every page is drawn at dpi, scans included.
    bool embeddedImages = true;
};

struct PdfPage {
    PixPtr pix;          // 8 bpp grey (0 black), or 1 bpp with 1 = ink
    double dpiX = 0;     // pixels per inch across the page
    double dpiY = 0;     // and down it
    bool embedded = false;  // the page's one scanned image, at its own resolution
};

// The first size bytes of a file begin with the PDF marker.
bool LooksLikePdf(const void *data, size_t size);

/*
 * CountPdfPages: *count is the number of pages of the PDF.
 * Notes
 *   1. *error is "NAME: reason", NAME being the path or, for bytes held in
 *      memory (standard input), the name given: "encrypted PDF (...)",
 *      "damaged PDF (...)", "PDF with no pages".
 */
bool CountPdfPages(const std::string &path, int *count, std::string *error);
bool CountPdfPagesInMemory(const std::string &bytes, const std::string &name, int *count, std::string *error);

/*
 * ReadPdfPage: page `index` (from 0) of the PDF.
 * Notes
 *   1. A page is taken as its scan when exactly one image is drawn on it,
 *      upright and covering the crop box (to within one of its pixels or half
 *      a point, as a box written in whole points may be), with
 *      nothing else visible (invisible text, a recognizer's text layer, and
 *      white fills under the image do not count), and the image is one
 *      colour component of 1 or 8 bits (grey, or an indexed palette) or an
 *      image mask drawn in a dark colour. Any other page whose first image
 *      covers it (turned, flipped, of another kind, or with marks over it) is
 *      drawn at that image's own resolution, so that its pixels still match
 *      the scan's.
 *   2. A page wider or taller than kMaxPageSide pixels at the resolution
 *      asked for is refused before it is drawn; a large page is drawn in
 *      bands, so the memory it takes beyond its grey pixels is bounded.
 *   3. *error is "NAME: reason" as for CountPdfPages; a page index out of
 *      range is "has only N pages".
 */
bool ReadPdfPage(const std::string &path, int index, const PdfOptions &how, PdfPage *page, std::string *error);
bool ReadPdfPageInMemory(const std::string &bytes, const std::string &name, int index, const PdfOptions &how,
                         PdfPage *page, std::string *error);

// ReadPdfPage, then BinarisePix: the page as the engine reads it. dpiX and
// dpiY may be null.
bool ReadPdfPageBinarised(const std::string &path, int index, const PdfOptions &how, const Binarisation &binarise,
                          PageImage *page, double *dpiX, double *dpiY, std::string *error);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_PDF_H
