/*
 * orientation.h - which way up a page lies: upright, upside down, or turned
 * by a quarter turn, from its punctuation, the letters of its Latin words and
 * the direction of its glyphs' strokes.
 *
 *     TurnVotes            pairs of neighbouring letters and small marks that
 *                          say upright or upside down
 *     CountTurnVotes       the votes of the letters in a page's Latin words
 *     CountMarkVotes       the votes of the small marks at the foot or the
 *                          head of a page's lines
 *     TurnVerdict          upright, turned by a half turn, or unsure
 *     JudgeTurn            the verdict of the votes
 *     TurnCues, CountCues, JudgeCues, LeanOfCues   the marks' and the
 *                          letters' votes together: counted, the verdict,
 *                          and which way they lean
 *     WithHalfTurn, ChooseQuarterTurn   a pass judged with its half turn;
 *                          which quarter turn of a page to keep
 *     StrokeBalance        the page's strokes across against its strokes down
 *     IdeographBalance     the same, over the glyphs of the ideographs' size
 *     LineBalance          the page's ink ordered in columns against in rows
 *     GlyphsLieSideways    the strokes of the page and of its ideographs
 *                          lying on their side
 *     LiesSideways         lines down and glyphs lying on their side: a
 *                          page turned by a quarter turn
 *     TurnQuarters         a page turned by 90°, 180° or 270°
 *
 * Latin letters stand on a baseline and reach up to two heights: x-height
 * letters (a, c, e, m, n, o, ...) and ascenders and capitals (b, d, h, k, l,
 * t, A-Z); descenders (g, j, p, q, y) are fewer than ascenders in every
 * Latin-script language. Two neighbouring letters of an upright word thus
 * share their foot far more often than their head; upside down, the head.
 * The full stop and the comma of horizontal CJK text (。、，．) sit in the
 * lower left of their glyph box, and Latin full stops and commas (Korean
 * text too) on the baseline just after their word: a small mark at the foot
 * of its line, nearer to the ink before it than to the ink after it. Upside
 * down it hangs from the head, nearer to the ink after it. Ideographs and
 * Hangul carry more and longer strokes across than down, so a page turned by
 * a quarter turn shows the strokes the other way round. A page of vertical
 * text has its lines running down too, but its glyphs stand upright.
 * Whether the lines run across or down is LineBalance's: the measure of
 * LooksVertical (deskew.h), whose warning keeps its own, stricter level.
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_ORIENTATION_H
#define ENGBLOCK_PAGES_ORIENTATION_H

#include <stdint.h>

#include <vector>

#include "host/page_image.h"
#include "host/page_layout.h"
#include "pages/deskew.h"

namespace engblock {
namespace pages {

struct TurnVotes {
    int32_t upright = 0;  // letter pairs with one foot, marks at the foot
    int32_t turned = 0;   // letter pairs with one head, marks at the head
    int32_t aside = 0;    // marks lying as vertical text's do, turned
};

/*
 * CountTurnVotes: the votes of the letters inside `words` (rectangles of
 * Latin words on page, right and bottom exclusive).
 * Notes
 *   1. A word's letters are its 8-connected ink components at least 0.3 of
 *      the word's height tall (dots, commas, hyphens and accents left out),
 *      taken left to right; each neighbouring pair whose bottoms lie within
 *      a tolerance and whose tops do not votes upright, the other way round
 *      turned. The tolerance is a fifteenth of the word's height (at least
 *      one pixel): the two heights of lower-case letters differ by about a
 *      third of it.
 *   2. Only neighbours are compared, so a page skewed by a few degrees
 *      votes as it would straight.
 */
TurnVotes CountTurnVotes(const PageImage &page, const std::vector<Box> &words);

/*
 * CountMarkVotes: the votes of the small marks of the lines of layout on
 * page.
 * Notes
 *   1. Each line (its block's columns, its rows) is first cut to the rows
 *      that hold ink; lines under 8 rows are left out. A mark is an
 *      8-connected component at most kMarkSize of that height wide and tall.
 *   2. A mark votes upright when its bottom lies in the lowest quarter of the
 *      line, no ink of the line stands above it (over its columns and one
 *      more on each side: the rest of its glyph box is empty, as it is for a
 *      full stop and not for the dot on top of 文 or the dots under 点), and
 *      the ink before it is nearer than the ink after it. Upside down it
 *      votes turned: top in the highest quarter, nothing below it, the ink
 *      after it nearer. A mark at the foot nearer the ink after it (or at
 *      the head nearer the ink before it) is how vertical text's marks lie
 *      when that page is turned (they sit at the top right of their glyph
 *      box): it votes neither way and counts aside.
 *   3. Chosen on the pages of seed 3 and the real-text tuning pages
 *      (quality/turned_pages.py): every upright page of seed 3 had more
 *      upright marks than turned ones (the least 8 against 2); at 0.3 of
 *      the height the comma of some Chinese faces was missed.
 *   4. Two marks side by side at the same end of the line (at most a fifth
 *      of its height apart) are the halves of a quotation mark (" “ ”) or
 *      dots of an ellipsis, not a stop: neither votes. An opening quote, at
 *      the head and nearer the word after it, turned upright pages of code
 *      upside down (real-text tuning pages 41, 51, 57).
 *   5. On scans the binariser leaves specks, and glyphs broken into pieces
 *      leave pieces of their strokes at the foot or head of the line with
 *      nothing above them: such pieces outvoted the stops of an upright print-scan page and turned
 *      it upside down. A stop is drawn with the pen, so it is at least the
 *      line's stroke width (its ink over its runs along the rows and down
 *      the columns) both ways; it is compact (at most kMarkLength times as
 *      long as it is wide: a comma about twice); and it has room on its far
 *      side, at least kMarkRoom of the line's height: the rest of its glyph
 *      box for CJK stops, a word space or the line's end for Latin ones,
 *      where a piece of a glyph lies close to the ink on both sides. The
 *      room was chosen on the real-text tuning pages, seed 3 and the scans
 *      of seed 1 (0.2 and 0.3 gave the same on the pages of text; 0.3 one
 *      more turned phone photo back).
 */
constexpr double kMarkSize = 0.4;
constexpr int32_t kMarkLength = 3;
constexpr double kMarkRoom = 0.3;
TurnVotes CountMarkVotes(const PageImage &page, const PageLayout &layout);

enum class TurnVerdict { Upright, Turned, Unsure };

/*
 * JudgeTurn: Turned when the turned votes lead the upright ones by at least
 * kTurnMargin standard deviations of a page whose letters said nothing
 * (each pair either way at even odds: the square root of the votes), with
 * at least kMinTurnVotes in all; Upright when the upright votes lead alike;
 * else Unsure.
 * Notes
 *   1. Chosen on generated Chinese pages of seed 3 (quality/turned_pages.py):
 *      the upright pages' letters lead upright by 4 to 10 deviations when
 *      they hold a few Latin words; two deviations, on the votes of a page
 *      and of its half turn together (pipeline/page_run.cpp), turned 8 of
 *      the 9 upside-down pages with Latin words back and no upright page of
 *      any language. The engine's false finds among Hangul and kana vote
 *      either way, which is why a plain ratio of the votes does not do.
 */
constexpr int32_t kMinTurnVotes = 6;
constexpr double kTurnMargin = 2.0;
TurnVerdict JudgeTurn(const TurnVotes &votes);

struct TurnCues {
    TurnVotes marks;    // CountMarkVotes
    TurnVotes letters;  // CountTurnVotes
};

// CountMarkVotes and CountTurnVotes of one page together.
TurnCues CountCues(const PageImage &page, const PageLayout &layout, const std::vector<Box> &words);

/*
 * JudgeCues: the marks' verdict when they settle it; otherwise the letters',
 * unless the marks lean the other way (then Unsure).
 * Notes
 *   1. The marks come first: they are the page's own punctuation, while the
 *      letters are those of the words the engine found, and its false finds
 *      among Hangul (whose parts share their head) vote turned on upright
 *      pages (seed 4 page 26: marks 16 upright, none turned; letters about
 *      40 to 50 either way).
 */
TurnVerdict JudgeCues(const TurnCues &cues);

// Which way the cues lean: the marks' way when they hold kMinTurnVotes and
// are not even, else the way of the marks and letters together; Unsure when
// even.
TurnVerdict LeanOfCues(const TurnCues &cues);

// The cues of a pass and of its half turn together: the half turn's votes
// the other way round.
TurnCues WithHalfTurn(const TurnCues &pass, const TurnCues &halfTurn);

/*
 * ChooseQuarterTurn: which pass to keep of a page tried by quarter turns,
 * from the cues of its 90° pass and, once made (else null), its 270° pass.
 * Notes
 *   1. The 90° pass is kept when its cues settle upright (JudgeCues). A
 *      pass whose marks lie aside (MarksLieAside) is a page of vertical
 *      text turned: neither. When the 90° pass leans either way without
 *      settling, the 270° pass is wanted.
 *   2. Then the pass that leans upright is kept when the other leans turned
 *      and both together settle it (WithHalfTurn): the two are each other's
 *      half turn, so a page of few marks is settled either way round. Judged
 *      only from the 270° side, a page turned one way was turned back and
 *      the same page turned the other way was not (seed 4 page 26, real-text
 *      held-out page 16).
 */
enum class QuarterTurn { Neither, Quarter, ThreeQuarters, TryThreeQuarters };
QuarterTurn ChooseQuarterTurn(const TurnCues &quarter, const TurnCues *threeQuarters);

/*
 * StrokeBalance: the runs of ink down the page's columns against the runs
 * along its rows (each run counted once, where it starts).
 * Notes
 *   1. A stroke across a glyph is one run in every column it covers, a
 *      stroke down one run in every row: the balance is about the length of
 *      the strokes across against the strokes down. Upright CJK text gives
 *      more than 1, turned by a quarter turn less; a page with much Latin
 *      (whose stems run down) less than its ideographs alone would.
 *   2. 1 on a page with no ink.
 */
double StrokeBalance(const PageImage &page);

/*
 * IdeographBalance: StrokeBalance over the boxes of the page's ideograph-
 * sized components only; 1 when there are fewer than kMinIdeographs.
 * Notes
 *   1. Latin stems run down, so a page of much Latin (code, a manual's
 *      option names) balances its strokes under 1 upright although its
 *      ideographs stand upright. Latin letters are smaller than ideographs
 *      (the x-height about half the ideograph, capitals and ascenders
 *      narrower than tall), so only components that are about square
 *      (the shorter side at least 3/4 of the longer) and within 0.8 to 1.25
 *      of the ideograph size are counted.
 *   2. The ideograph size is the size of square components that holds the
 *      most of their ink (sizes taken in steps of 5 %, each with its
 *      neighbours within 10 %): the body text's glyphs, not the few of a
 *      heading nor the many small ones of Latin words.
 *   3. The runs are counted over each component's box with whatever ink
 *      lies in it, as StrokeBalance counts them: a turned page balances at
 *      the inverse of the upright page.
 */
constexpr int32_t kMinIdeographs = 20;
double IdeographBalance(const PageImage &page);

/*
 * LineBalance: the differential square sum of the row profile of the page
 * turned by 90° against the page's own (both at a quarter of the
 * resolution, as LooksVertical measures): above 1 the ink is ordered more in
 * columns than in rows. 0 on a blank or nearly blank page.
 */
double LineBalance(const PageImage &page);

/*
 * LiesSideways: the page's lines run down (LineBalance above 1) and its
 * glyphs lie on their side (GlyphsLieSideways): a page turned by 90° or
 * 270°, not a page of vertical text, whose glyphs stand upright.
 * MayLieSideways: its strokes balance under kUprightBalance, so that a page
 * whose turn is not settled otherwise may be tried turned by a quarter turn
 * (not its ideographs' balance: Hangul's balance under 1 upright).
 * Notes
 *   1. Chosen on seed 3 and on twelve pages of vertical text of the
 *      real-text tuning documents (quality/vertical_pages.py): upright
 *      pages balance their strokes at 1.020 to 1.173 (so turned by a
 *      quarter turn at 0.853 to 0.980), the vertical pages at 1.09 to 1.33,
 *      their sideways Latin adding strokes across. Pages with much Latin
 *      (whose stems run down) balance lower: such a page turned is tried
 *      only when its pass as it lies settles nothing (MayLieSideways).
 *   2. The lines need only lean down: the upright pages' line balance is
 *      at most 0.9, and a Korean page turned by 90° with wide word spaces
 *      reaches 1.1 only, short of LooksVertical's 1.25.
 */
constexpr double kSidewaysBalance = 0.99;
bool LiesSideways(const PageImage &page);

/*
 * GlyphsLieSideways: the page's strokes balance under kSidewaysBalance, or
 * its ideographs' strokes (IdeographBalance) under kUprightBalance while the
 * page's balance under kHangulBalance.
 * Notes
 *   1. The ideographs' balance tells the turned pages whose Latin pulls the
 *      page's balance above 1 (real-text tuning pages of manuals and code:
 *      the page's strokes at 1.02 to 1.27 turned, their ideographs' at 0.89
 *      to 0.98).
 *   2. Hangul's syllables carry their tall vowels (ㅏ ㅓ ㅣ) in one
 *      component, their strokes across mostly in small ones (ㅇ ㅎ ㅡ and
 *      the parts under the vowel): on Korean pages the ideograph-sized
 *      components balance low while the page balances high. A page of
 *      vertical Korean stands on the page's balance (1.17 to 1.30 on the
 *      tuning documents), so the ideographs' balance is not taken once the
 *      page's reaches kHangulBalance. Turned pages of Chinese and Japanese
 *      with much Latin reach 1.17 (tuning page 27, turned).
 */
constexpr double kHangulBalance = 1.2;
bool GlyphsLieSideways(const PageImage &page);

/*
 * kUprightBalance: glyphs with more strokes across than down stand upright.
 * Notes
 *   1. A page of vertical text whose marks sit as a horizontal page's do
 *      once it is turned by 90° (Korean, whose Latin full stops are set
 *      sideways with their words; a Chinese face with no vertical forms,
 *      whose full stop stays in the lower left) is told by its strokes
 *      alone: the vertical pages of the tuning documents balance at 1.09
 *      to 1.33 (of the held-out documents at 1.02 to 1.28, the lowest a
 *      Chinese face with no vertical forms). A turned page with much Latin
 *      balancing above 1 is read as it lies, with a warning when its lines
 *      run down.
 *   2. Vertical Chinese and Japanese with vertical forms are also told by
 *      their marks lying aside (CountMarkVotes).
 */
constexpr double kUprightBalance = 1.0;
bool MayLieSideways(const PageImage &page);

// Whether the marks of a page turned by a quarter turn lie as those of
// vertical text do: more aside than voting either way.
bool MarksLieAside(const TurnVotes &marks);

// The page turned clockwise by quarters quarter turns (0 to 3): one turn
// takes pixel (x, y) to (h - 1 - y, x). An empty page when memory runs out.
PageImage TurnQuarters(const PageImage &page, int32_t quarters);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_ORIENTATION_H
