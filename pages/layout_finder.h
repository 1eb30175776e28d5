/*
 * layout_finder.h - a page's text blocks and lines found from its ink alone,
 * for pages that come without a layout.
 *
 *     LayoutFinder            which finder
 *     ParseLayoutFinder       its name on the command line
 *     FindLayoutProjection    columns and lines from ink profiles (cut in X and Y)
 *     FindLayoutTextlines     Leptonica's word boxes in text lines, gathered
 *                             into blocks
 *     FindLayout              either, by name
 *     LineHeight              the projection finder's scale: about one line
 *     TightenLine             a line's rows narrowed to those that hold ink
 *     kFoundLineMargin        rows the tool adds around each found line
 *     AddLineMargin           every line widened by rows above and below
 *
 * Both finders give blocks in reading order (top to bottom, a band's columns
 * left to right) with their lines top to bottom, each line tightened to its
 * inked rows, in the layout file's convention (host/page_layout.h). Both take
 * two-column pages, headings, a line of one glyph and specks; a picture or a
 * rule gives a block with no lines.
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_LAYOUT_FINDER_H
#define ENGBLOCK_PAGES_LAYOUT_FINDER_H

#include <string>

#include "host/page_image.h"
#include "host/page_layout.h"

namespace engblock {
namespace pages {

enum class LayoutFinder { Projection, Textlines };

// "projection" or "textlines"; false for any other name.
bool ParseLayoutFinder(const std::string &name, LayoutFinder *finder);

/*
 * FindLayoutProjection: a recursive cut of the page along empty bands.
 * Notes
 *   1. The scale is the median height of the inked row runs in eight
 *      vertical strips of the page (each strip sees the lines of about one
 *      column), which is about one text line.
 *   2. A region is cut across at a run of empty rows of at least 0.9 lines,
 *      else down at a run of empty columns of at least 1.2 lines (3 lines
 *      when the region holds fewer than three lines); a region that cannot
 *      be cut is a block.
 *   3. In a block, a run of inked rows is a line; a run shorter than half a
 *      line within 0.35 lines of another joins it (dots, accents, marks), a
 *      run thinner than a quarter line is dropped (specks, rules), and a run
 *      taller than four lines is a picture, not a line.
 *   4. A row or column counts as empty when it holds at most one ink pixel
 *      in 500 of its length, so that scattered specks do not bridge a gap.
 *   5. A long line whose ink runs at a slant of its own (a photographed
 *      page's perspective) is brought to its glyphs' height at its middle
 *      (layout_finder.cpp, Unslant).
 */
void FindLayoutProjection(const PageImage &page, PageLayout *layout);

// Word boxes of Leptonica's text-line finder (at 150 dpi or so), joined into
// lines by its line numbers and into blocks by overlap and nearness.
// False with *error set when Leptonica fails.
bool FindLayoutTextlines(const PageImage &page, PageLayout *layout, std::string *error);

bool FindLayout(LayoutFinder finder, const PageImage &page, PageLayout *layout, std::string *error);

// The median height of the inked row runs in eight vertical strips of the
// page (note 1 of FindLayoutProjection), rounded: about one text line; 0 on
// a page with no such run.
int32_t LineHeight(const PageImage &page);

/*
 * TightenLine: rows top .. bottom (inclusive) of columns left .. right - 1
 * narrowed to the first and last that hold ink.
 * Notes
 *   1. Coordinates are clipped to the page first; false (line unchanged)
 *      when no pixel of the box is ink.
 */
bool TightenLine(const PageImage &page, int32_t left, int32_t right, LayoutLine *line);

/*
 * kFoundLineMargin: rows the tool adds above and below each line of the
 * projection finder before the engine sees it (pipeline/page_source_images.cpp).
 * Notes
 *   1. Kept as is: a line one row taller than its binary ink each way. The
 *      engine labels each cell by its height against its line's; lines of
 *      small kana tightened to the last inked row came out a row or two
 *      shorter than the lines a layout gives (whose edges take the glyphs'
 *      anti-aliased rims), enough to turn the Latin cells of whole pages
 *      into Unsure or Full. Chosen on generated seed 1 (no layout: clean
 *      Japanese F1 0.312 to 0.317, skewed Japanese 0.262 to 0.283, every
 *      other set within 0.001); two rows helped the clean Japanese pages
 *      more but cost the skewed Korean ones.
 */
constexpr int32_t kFoundLineMargin = 1;

// Every line of layout widened by `rows` above and below, within the page.
void AddLineMargin(const PageImage &page, int32_t rows, PageLayout *layout);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_LAYOUT_FINDER_H
