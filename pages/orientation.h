/*
 * orientation.h - whether a page lies upside down, from the Latin words the
 * engine found on it.
 *
 *     TurnVotes            pairs of neighbouring letters that share a foot or
 *                          a head
 *     CountTurnVotes       the votes of the letters in a page's Latin words
 *     TurnVerdict          upright, turned by a half turn, or unsure
 *     JudgeTurn            the verdict of the votes
 *     TurnHalf             a page turned by 180°
 *
 * Latin letters stand on a baseline and reach up to two heights: x-height
 * letters (a, c, e, m, n, o, ...) and ascenders and capitals (b, d, h, k, l,
 * t, A-Z); descenders (g, j, p, q, y) are fewer than ascenders in every
 * Latin-script language. Two neighbouring letters of an upright word thus
 * share their foot far more often than their head; upside down, the head.
 * The lines across vs down question is LooksVertical's (deskew.h).
 *
 * Part of the page library (namespace engblock::pages).
 */
#ifndef ENGBLOCK_PAGES_ORIENTATION_H
#define ENGBLOCK_PAGES_ORIENTATION_H

#include <stdint.h>

#include <vector>

#include "host/page_image.h"
#include "pages/deskew.h"

namespace engblock {
namespace pages {

struct TurnVotes {
    int32_t upright = 0;  // neighbours with one foot, heads apart
    int32_t turned = 0;   // neighbours with one head, feet apart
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

// The page turned by 180°: pixel (x, y) goes to (w - 1 - x, h - 1 - y).
PageImage TurnHalf(const PageImage &page);

}  // namespace pages
}  // namespace engblock

#endif  // ENGBLOCK_PAGES_ORIENTATION_H
