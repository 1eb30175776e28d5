/*
 * binarise.h - grey pages as ink and paper.
 *
 *     GreyMethod        how a grey page is cut: the local midpoint between
 *                       ink and paper (the default) or one of the levels it
 *                       is compared with
 *     GreyMethodName    its name in the measuring program's options
 *     BinariseGrey      an 8 bpp page as 1 bpp, ink = 1
 *     RemoveSpecks      ink too small to be print, away from any glyph, gone
 *     MedianInkRun      a binary page's stroke width
 *     ThinInk           every stroke of a binary page thinned
 *
 * Part of the page library (namespace engblock::pages); image_file.cpp calls
 * it for every grey and colour page.
 */
#ifndef ENGBLOCK_PAGES_BINARISE_H
#define ENGBLOCK_PAGES_BINARISE_H

#include "pages/pix_page.h"

namespace engblock {
namespace pages {

enum class GreyMethod {
    // Ink where a pixel is darker than halfway between the paper under it and
    // the darkest ink near it (binarise.cpp, MidpointBinarise); specks gone.
    Midpoint,
    // Background flattened, Otsu's level raised 0.3 of the way to paper: the
    // earlier rule, kept for comparison.
    RaisedOtsu,
    // Background flattened, Otsu's level as it is.
    FlatOtsu,
    // Sauvola's local level (mean and deviation over a window).
    Sauvola,
};

// "midpoint", "raised-otsu", "flat-otsu", "sauvola".
const char *GreyMethodName(GreyMethod method);

/*
 * BinariseGrey: an 8 bpp page (0 black) as 1 bpp, 1 = ink; null when the
 * page is too small for the method or memory runs out (the caller then
 * takes Otsu's level of the whole page).
 */
PixPtr BinariseGrey(Pix *grey, GreyMethod method);

/*
 * RemoveSpecks: clears in binary (1 bpp, 1 = ink) every 8-connected piece
 * of ink too small to be print at the page's stroke width `stroke` (pixels):
 * pieces no wider and no taller than half a stroke, and pieces narrower and
 * shorter than a stroke with no other ink within two strokes of them. The
 * count of pieces cleared is the result.
 */
int RemoveSpecks(Pix *binary, int stroke);

// The median length of the horizontal runs of ink over every fourth row of
// a binary page (runs of 64 pixels or more count as 64): its stroke width;
// 0 when it has no ink.
int32_t MedianInkRun(const PageImage &page);

/*
 * ThinInk: *out is page with `pixels` taken off every edge of its ink (an
 * erosion by a square of 2 * pixels + 1); false when memory runs out or
 * pixels is not positive.
 */
bool ThinInk(const PageImage &page, int32_t pixels, PageImage *out);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_BINARISE_H
