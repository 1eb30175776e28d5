/*
 * deskew.h - measuring a page's skew, straightening it, and mapping boxes of
 * the straightened page back to the page as read.
 *
 *     Skew                 angle and confidence of the text lines' slope
 *     MeasureSkew          the slope of the page's text lines
 *     kMinDeskewAngle      the smallest slope worth straightening (0.1°)
 *     kMinSkewConfidence   the least confidence taken
 *     PageTransform        straightened page <-> page as read
 *       ToInput            a box of the straightened page on the page as read
 *       FromInput          a point of the page as read on the straightened page
 *     WorthStraightening   whether a measured skew is straightened
 *     TurnPage             the page turned by a given angle
 *     StraightenPage       measures and, when worth it, rotates
 *     ScalePageDown        the (straightened) page made smaller, its transform
 *                          told so
 *     LooksVertical        whether the text runs in columns, not in lines
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_DESKEW_H
#define ENGBLOCK_PAGES_DESKEW_H

#include <stdint.h>

#include "host/page_geometry.h"
#include "host/page_image.h"

namespace engblock {
namespace pages {

struct Skew {
    double degrees = 0;     // turn that straightens the page, clockwise positive
    double confidence = 0;  // Leptonica's score ratio; 0 when nothing was measured
};

constexpr double kMinDeskewAngle = 0.1;
// Chosen on generated pages turned by 0.1° to 5° (see docs/benchmarks.md):
// every turned page scored well above it, straight pages below or with an
// angle under kMinDeskewAngle.
constexpr double kMinSkewConfidence = 1.5;

using engblock::Box;

/*
 * PageTransform: where the straightened page lies on the page as read.
 * Notes
 *   1. The page as read is centred on a larger white canvas (padX, padY on
 *      each side) that holds all of it after the turn, and the canvas is
 *      turned about its centre (width / 2, height / 2 in whole pixels), as
 *      Leptonica turns it.
 *   2. With no turn (rotated false) ToInput returns the box unchanged.
 *   3. quarterTurns (0 to 3): the page as read (readWidth x readHeight) was
 *      first turned by that many quarter turns clockwise, giving the
 *      inputWidth x inputHeight page that was straightened; ToInput undoes
 *      that turn last. FromInput starts from the turned page.
 *   4. scale below 1 (ScalePageDown): the engine's page is the straightened
 *      page scaled down; ToInput scales a box back first (its edges outwards,
 *      clipped to the straightened page), FromInput scales last.
 */
struct PageTransform : PageGeometry {
    // The bounding box of the box's corners on the page as read, clipped to
    // it; empty boxes stay empty.
    Box ToInput(const Box &box) const;
    // The box on the page before straightening (the turned page), clipped.
    Box Straight(const Box &box) const;
    // Point (x, y) of the page as read on the straightened page (the way
    // ToInput takes back), unclipped.
    void FromInput(double x, double y, double *sx, double *sy) const;
};

// The page's skew (Leptonica's sweep and binary search over ±7°).
Skew MeasureSkew(const PageImage &page);

// A skew of at least kMinDeskewAngle measured with at least
// kMinSkewConfidence.
bool WorthStraightening(const Skew &skew);

// *out is the page turned by degrees (clockwise positive) on a canvas that
// holds all of it; *transform maps back. False only when memory runs out.
bool TurnPage(const PageImage &page, double degrees, PageImage *out, PageTransform *transform);

/*
 * StraightenPage: *out is the page turned straight when its skew is
 * WorthStraightening, else a copy of it.
 * Notes
 *   1. *transform says which, and how to map boxes back.
 *   2. False only when memory runs out.
 */
bool StraightenPage(const PageImage &page, PageImage *out, PageTransform *transform, Skew *skew);

/*
 * ScalePageDown: *out is page (the straightened page of *transform) scaled
 * by scale (0 < scale < 1); *transform learns the scale and the new size.
 * Notes
 *   1. Each pixel of the small page is ink when at least half of the area of
 *      the page it covers is ink (Leptonica's scaling to grey, which filters
 *      the binary page before sampling it, cut at its middle level), so
 *      strokes keep their weight rather than growing or breaking.
 *   2. False when memory runs out or the scale is not below 1.
 */
bool ScalePageDown(const PageImage &page, double scale, PageImage *out, PageTransform *transform);

/*
 * LooksVertical: true when the page's ink is ordered in columns more than in
 * rows: vertical text, or a page turned by 90°.
 * Notes
 *   1. Compares the differential square sums of the row profile of the page
 *      and of the page turned by 90° (both at a quarter of the resolution);
 *      a blank or nearly blank page is never vertical.
 *   2. Each sum is the highest of the page sheared level by 0, ±1.5 and ±3
 *      degrees: the page comes as read, before it is straightened, and a
 *      page of lines skewed by 3° had its row profile blurred below that of
 *      its quarter turn (generated pages turned by +3°: 4 of 12 called
 *      vertical).
 */
bool LooksVertical(const PageImage &page);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_DESKEW_H
