/*
 * overlay.h - a picture of what was found on a page.
 *
 *     OverlayCell        a cell's box and its final kind
 *     OverlayContent     lines, found blocks and (optionally) cells
 *     kOutlineColour     the colour of a found block's outline
 *     OverlayFormat      PNG, JPEG or TIFF
 *     OverlayFormatFor   the format a file name's extension names
 *     RenderOverlay      the page in colour, as the bytes of an image file
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_OVERLAY_H
#define ENGBLOCK_PAGES_OVERLAY_H

#include <stdint.h>

#include <string>
#include <vector>

#include "host/page_image.h"
#include "pages/deskew.h"

namespace engblock {
namespace pages {

struct OverlayCell {
    Box box;
    uint8_t kind = 0;  // the engine's cell kind: 1 Full, 2 Latin, 3 Unsure, 4 Single
};

struct OverlayContent {
    std::vector<Box> lines;   // drawn faintly
    std::vector<Box> blocks;  // outlined
    bool showCells = false;
    std::vector<OverlayCell> cells;  // tinted by kind, with a legend
};

// Red, green, blue of the outline.
constexpr uint8_t kOutlineColour[3] = {230, 0, 0};

enum class OverlayFormat { Png, Jpeg, Tiff };

// The format path's extension names (.png; .jpg, .jpeg; .tif, .tiff; in
// any case). False with *error "PATH: ..." for any other name.
bool OverlayFormatFor(const std::string &path, OverlayFormat *format, std::string *error);

/*
 * RenderOverlay: the page (ink black on white) with every line's box
 * shaded pale blue, every found block outlined, and with showCells every
 * cell tinted by its kind and a legend of the kinds in the top left corner.
 * Notes
 *   1. The outline is three pixels wide, centred on the box's edge: the
 *      pixels of the box's first and last row and column, and one pixel on
 *      each side of them.
 *   2. All boxes are in the page's coordinates (right and bottom exclusive)
 *      and clipped to it.
 *   3. False with *error set when Leptonica cannot encode the picture.
 *   4. The legend names every kind in full on a page that can hold it.
 */
bool RenderOverlay(const PageImage &page, const OverlayContent &content, OverlayFormat format, std::string *bytes,
                   std::string *error);
// The same as a PNG file.
bool RenderOverlay(const PageImage &page, const OverlayContent &content, std::string *png, std::string *error);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_OVERLAY_H
