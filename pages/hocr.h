/*
 * hocr.h - layouts from hOCR files.
 *
 *     HocrDocument     the pages of an hOCR file, their blocks and line boxes
 *     ParseHocr        hOCR text (XHTML) to an HocrDocument
 *     ReadHocrFile     the same, from a file
 *     HocrPageOf       the page of the document that page `index` of an image takes
 *     HocrPageFor      the same in the image's coordinates: scaled, or refused
 *     HocrPageLayout   one page of it as our layout, lines tightened to ink
 *     LooksLikeHocr    whether a layout file is hOCR rather than our JSON
 *
 * A block is the innermost element that holds lines: an `ocr_par`, else an
 * `ocr_carea`, else (lines straight in the page) the page itself. Its lines
 * are the `ocr_line`, `ocrx_line`, `ocr_header`, `ocr_caption` and
 * `ocr_textfloat` elements inside it, with their `bbox`.
 * Coordinates are those of the image the hOCR was made for.
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_HOCR_H
#define ENGBLOCK_PAGES_HOCR_H

#include <string>
#include <vector>

#include "host/page_image.h"
#include "host/page_layout.h"
#include "pages/deskew.h"

namespace engblock {
namespace pages {

struct HocrBlock {
    bool haveBox = false;
    Box box;                 // the block's own bbox, when it has one
    std::vector<Box> lines;  // right and bottom exclusive
};

struct HocrPage {
    std::vector<HocrBlock> blocks;
    bool haveBox = false;
    Box box;            // the page's bbox: the size of the image it was made for
    std::string image;  // the image named by the page's title, when it names one
    int ppageno = -1;   // the page's index in that image, when given
};

struct HocrDocument {
    std::vector<HocrPage> pages;  // at least one
};

/*
 * ParseHocr: the blocks and lines of every page.
 * Notes
 *   1. The text must be well-formed XML; otherwise false, with *error
 *      "not XML: line N: reason". No DTD or other file is fetched. A DTD
 *      that declares anything (an entity, an element, an attribute list)
 *      is refused, as are elements nested more than 256 deep and an
 *      `ocr_page` inside another page, text area or paragraph.
 *   2. A file with no `ocr_page` element is one page; lines without a
 *      usable bbox are left out; a document with no lines has pages with
 *      no blocks.
 *   3. libxml2 keeps global state: call it from one thread at a time (the
 *      tool reads its layout once, before its workers start).
 */
bool ParseHocr(const std::string &text, HocrDocument *document, std::string *error);

// Reads and parses path; *error is "PATH: reason".
bool ReadHocrFile(const std::string &path, HocrDocument *document, std::string *error);

// Page `index` of the document, or its only page when it has one; null with
// *error set when it has no such page.
const HocrPage *HocrPageOf(const HocrDocument &document, int index, std::string *error);

// How far the two sides' scales of an hOCR page and its image may differ.
constexpr double kHocrScaleTolerance = 0.01;

/*
 * HocrPageFor: page `index` of the document in the coordinates of `image`.
 * Notes
 *   1. A page whose bbox is not the image's size was made for another
 *      picture of the page: when both sides scale by the same factor to
 *      within kHocrScaleTolerance (the same page at another resolution) its
 *      boxes are scaled to the image; otherwise it is refused, *error
 *      naming both sizes. A page with no bbox is taken as it is.
 */
bool HocrPageFor(const HocrDocument &document, int index, const PageImage &image, HocrPage *page,
                 std::string *error);

/*
 * HocrPageLayout: page `index` of the document (its only page when it has
 * one) as our layout.
 * Notes
 *   1. A block spans its bbox, or the union of its lines when it has none;
 *      each line is tightened to the rows of `image` that hold ink between
 *      the line's left and right (a line with no ink keeps its bbox).
 *   2. False with *error set when the document has no page `index`.
 *   3. The page is taken in the image's coordinates, or refused when it
 *      was made for a page of another size (HocrPageFor).
 */
bool HocrPageLayout(const HocrDocument &document, int index, const PageImage &image, PageLayout *layout,
                    std::string *error);

/*
 * CheckHocrSource: page `index` of the document names the image file and
 * page it was made for, when it names them (its title's `image` and
 * `ppageno`).
 * Notes
 *   1. Images are compared by file name without folders, so an hOCR made
 *      in another folder still matches; ppageno counts from 0, as the
 *      tool's page labels do. A document of one page with no ppageno is
 *      the page of any index.
 *   2. False with *error ("the hOCR was made for NAME page N") otherwise.
 */
bool CheckHocrSource(const HocrDocument &document, int index, const std::string &file, int page,
                     std::string *error);

// True for a layout file named .hocr, .html, .htm, .xhtml or .xml, or whose
// text starts (after blanks) with '<'.
bool LooksLikeHocr(const std::string &path, const std::string &text);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_HOCR_H
