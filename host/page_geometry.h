/*
 * page_geometry.h - a rectangle of a page, and where a straightened page lies
 * on the page as read: the fields both the page library (pages/deskew.h) and
 * the pipeline (pipeline/page_source.h) work with, written once so the
 * Windows build, which has no page library, has them too.
 *
 *     Box            a rectangle, right and bottom exclusive
 *     PageGeometry   the turn, the padding and the sizes of a straightening,
 *                    and the scaling after it
 */
#ifndef ENGBLOCK_HOST_PAGE_GEOMETRY_H
#define ENGBLOCK_HOST_PAGE_GEOMETRY_H

#include <stdint.h>

namespace engblock {

struct Box {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

/*
 * PageGeometry: the straightened page on the page as read.
 * Notes
 *   1. The page as read (readWidth x readHeight) is first turned by
 *      quarterTurns quarter turns clockwise (0 to 3), giving the inputWidth x
 *      inputHeight page; that page is centred on a white canvas padX, padY
 *      larger on each side and turned by degrees about the canvas's centre
 *      (width / 2, height / 2 in whole pixels), as Leptonica turns it.
 *   2. rotated false: no turn by degrees.
 *   3. The engine's page may then be the straightened page scaled down:
 *      scale (below 1; 1 when not scaled) is what it was scaled by, and
 *      scaledWidth x scaledHeight its size, from which boxes are scaled back
 *      (each axis by its own ratio of sizes, as the scaling rounded them).
 */
struct PageGeometry {
    bool rotated = false;
    double degrees = 0;
    int32_t inputWidth = 0, inputHeight = 0;
    int32_t padX = 0, padY = 0;
    int32_t width = 0, height = 0;  // the straightened page
    int32_t quarterTurns = 0;
    int32_t readWidth = 0, readHeight = 0;
    double scale = 1;
    int32_t scaledWidth = 0, scaledHeight = 0;
};

}  // namespace engblock

#endif  // ENGBLOCK_HOST_PAGE_GEOMETRY_H
