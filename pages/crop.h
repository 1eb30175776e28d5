/*
 * crop.h - one rectangle of a page as a picture of its own.
 *
 *     CutRectangle   the rectangle (clipped to the page) with a margin of paper
 *     CropPng        the same as a PNG file's bytes, for --crops
 *
 * The rectangle keeps the page's pixels and depth: grey stays grey, a 1 bpp
 * page (1 = ink) stays 1 bpp, black ink on white in the PNG.
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_CROP_H
#define ENGBLOCK_PAGES_CROP_H

#include <stdint.h>

#include <string>

#include "pages/deskew.h"
#include "pages/pix_page.h"

namespace engblock {
namespace pages {

/*
 * CutRectangle: box of page, clipped to it, with `margin` pixels of paper
 * added on every side; null when the clipped box is empty or memory runs
 * out. *left and *top (may be null) are where the cut's corner lies on the
 * page (margin included, so they may be negative).
 * Notes
 *   1. The margin is new paper, not the page around the box, so the glyphs
 *      beside a rectangle stay out of it.
 *   2. A colour-mapped page is cut as the grey or colour it shows.
 */
PixPtr CutRectangle(Pix *page, const Box &box, int32_t margin, int32_t *left, int32_t *top);

// CutRectangle with no margin, as PNG bytes. False with *error set when the
// box holds no pixel of the page or the picture cannot be encoded.
bool CropPng(Pix *page, const Box &box, std::string *png, std::string *error);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_CROP_H
