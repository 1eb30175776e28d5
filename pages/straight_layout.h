/*
 * straight_layout.h - a layout made on a skewed page, carried onto the page
 * turned straight.
 *
 *     BoxedBlock            a block as boxes on the page as read: its lines'
 *                           own boxes (an hOCR line's, or a JSON line's rows
 *                           across its block)
 *     BoxedBlocksOfLayout   our JSON layout as such boxes
 *     StraightLineBox       where a line's box of the skewed page lies on the
 *                           straightened page
 *     StraightenLayout      every line mapped and tightened to its ink again,
 *                           split, joined or dropped so that each text line
 *                           is one line, once
 *
 * A layout made on a skewed page (by another engine, or our own printed
 * layout of it) gives each line the upright box around its slanted ink, taller
 * than the line by its width times the slope; on the straightened page that
 * box would reach into the lines above and below.
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_STRAIGHT_LAYOUT_H
#define ENGBLOCK_PAGES_STRAIGHT_LAYOUT_H

#include <stdint.h>

#include <vector>

#include "host/page_image.h"
#include "host/page_layout.h"
#include "pages/deskew.h"

namespace engblock {
namespace pages {

struct BoxedBlock {
    uint16_t skip = 0;
    Box box;                 // the block's span, used when it has no lines
    std::vector<Box> lines;  // right and bottom exclusive
};

// Each block of layout with its lines as boxes across the block.
std::vector<BoxedBlock> BoxedBlocksOfLayout(const PageLayout &layout);

/*
 * StraightLineBox: the box on the straightened page of a line whose box on
 * the page as read is `box`.
 * Notes
 *   1. The box's centre maps to the line's centre. A line w wide and h tall
 *      turned by θ has the upright box W = w·cos + h·sin by
 *      H = w·sin + h·cos; solved for w and h, that gives the straight line
 *      from the box it came in.
 *   2. Where the solved height is under a tenth of the box's (or 3 pixels),
 *      the box was not drawn around slanted ink (a layout of a straight
 *      page, a line box cut by the page's edge): the box's own size is kept.
 */
Box StraightLineBox(const PageTransform &transform, const Box &box);

/*
 * StraightenLayout: the blocks, made on the page as read, as a layout of
 * `straight` (the page turned by transform).
 * Notes
 *   1. Each line is its StraightLineBox, its rows then taken from the ink:
 *      the runs of inked rows between its left and right that meet the box,
 *      looked for up to a quarter of the line's height (at least 2 rows)
 *      beyond it, so a line whose box came out a little short or off centre
 *      gets all its ink, and one row of margin is added above and below as
 *      the layout finder adds (kFoundLineMargin). A line with no ink keeps
 *      its box.
 *   2. A box whose ink, from its first run of inked rows to its last, is
 *      taller than kSplitLines of the page's usual lines (the median height
 *      of the mapped boxes) is that many lines: its runs are gathered top
 *      down into lines no taller than that (another engine's line over two
 *      of the turned page's lines). One run is one line, however tall (a
 *      heading).
 *   3. A block's lines whose rows overlap by half of the shorter are one
 *      line: every line of a block spans the block's columns, so they would
 *      hold the same ink twice (each glyph of a line given as a line, as
 *      when the other engine read a turned line as vertical text).
 *   4. A line whose block lies within the columns of another, wider block
 *      (to a quarter of a usual line), on the rows of one of its lines, is
 *      dropped, and a block left with no line goes: it is that line again,
 *      and the engine would return its words twice.
 *   5. A block spans its lines (a block with no lines given the straight
 *      image of its span), within the page; lines are in row order.
 *   6. On the turned pages of docs/quality.md ("A given layout on a skewed
 *      page") notes 2 to 4 took Tesseract's layouts from 0.81 to 0.87 of
 *      the straight page's F1 (seed 1) and from 0.90 to 0.95 (seed 2); our
 *      own printed layouts have none of these lines and score as before.
 */
void StraightenLayout(const std::vector<BoxedBlock> &blocks, const PageTransform &transform,
                      const PageImage &straight, PageLayout *layout);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_STRAIGHT_LAYOUT_H
