/*
 * refine.h - the refined mode's passes after regrouping, and the constants of
 * every refinement.
 *
 *     RefineContext      what the passes read: switches, statistics, trail,
 *                        recognizer
 *     RefineGroups       latin-lines, between-letters, tall-letters, pitch-letters, join-pieces, narrow-gap, mono-pitch, marks,
 *                        particles, kana-pieces, wide-cells, verify, narrow-full, attach-marks, in that order
 *       LatinLines, BetweenLetters, TallLetters, PitchLetters, JoinPieces (join-pieces and narrow-gap), JoinPitch, JoinMarks, SplitParticles,
 *       DropKanaPieces, DropWideCells, VerifyGroups, GrowWords, AttachMarks
 *     AcceptRefined      acceptance over the groups kept (accept-one)
 *     OutputsGroup       whether the refined output selection returns a group
 *                        (narrow-words)
 *     HeightTolerance    labelling's height tolerance (height-tolerance; label.cpp)
 *     LetterGapCap       the regrouping's letter-gap cap (letter-gap; regroup.cpp)
 *
 * Every pass is over the group table the regrouping left (O(groups), each
 * cell looked at a bounded number of times) and reads no pixel; wide-cells,
 * verify, narrow-full and narrow-words ask the recognizer the call loaded,
 * once per cell at most (the session keeps each reading). A pass whose
 * switch is off changes nothing. Groups are never removed from the table: a
 * dropped group keeps its record and gets the bit of the refinement that
 * dropped it in trail.dropped, which acceptance and output selection then
 * pass over; a group joined into the one before it is dropped by the joining
 * refinement.
 *
 * The constants were chosen on the generated pages of seed 1 (pagegen, 90
 * pages) and are reported on those of seed 2 (docs/quality.md).
 */
#ifndef ENGBLOCK_REFINE_H
#define ENGBLOCK_REFINE_H

#include <stdint.h>

#include "engine/recognizer.h"
#include "engine/records.h"
#include "engine/refinements.h"

namespace engblock {

// height-tolerance: the largest height tolerance of labelling.
constexpr float kToleranceCap = 0.12f;

// letter-gap: the cap is at least the exact 7 columns and this share of the
// mean glyph height.
constexpr double kLetterGapShare = 0.25;

// latin-lines: a glyph of ideograph size is at least kLineGlyphHeight of its
// line's height and at least kLineGlyphSquare as wide as tall; a line with
// none and at least kLatinLineCells cells is a Latin line, whose groups join
// across blanks of at most kLineWordGap of the line's height. Chosen on the
// tuning part of the real-text pages (pagegen/realtext).
constexpr double kLineGlyphHeight = 0.85;
constexpr double kLineGlyphSquare = 0.8;
constexpr int32_t kLatinLineCells = 2;
constexpr double kLineWordGap = 0.2;

// join-pieces: Latin groups of one line closer than this share of the mean
// glyph height join (a word space is wider).
constexpr double kJoinShare = 0.25;

// tall-letters: a tall letter is narrower than kTallWidth mean widths
// (ascenders and most capitals are half an em wide or less; kana, flat
// Hangul and ideographs two thirds and more).
constexpr double kTallWidth = 0.6;

// narrow-gap: a letter is narrow beside a neighbour at least kNarrowGapRatio
// times as wide.
constexpr double kNarrowGapRatio = 1.5;

// mono-pitch: at least kPitchSteps centre steps, each within kPitchSpread
// of their median; the step across the gap at most kPitchJoin medians.
// Chosen on the tuning part of the real-text pages (pagegen/realtext).
constexpr int32_t kPitchSteps = 2;
constexpr double kPitchSpread = 0.15;
constexpr double kPitchJoin = 1.3;

// pitch-letters: the kPitchSteps centre steps of the Latin cells beside a
// Full cell are within kPitchSpread of their median, and so is the step to
// the cell; the cell is no wider than kPitchWidth of that step, and the step
// is at most kPitchAdvance mean widths (half-width and monospaced letters
// advance by about 0.5 to 0.6 em; glyphs set one to an em step by more than
// their mean width) and long enough for its spread to hold kPitchColumns
// columns. Chosen on the tuning part of the real-text pages.
constexpr double kPitchWidth = 0.9;
constexpr double kPitchAdvance = 0.8;
constexpr double kPitchColumns = 2.0;

// marks: a mark is at most kMarkWidth mean widths wide, and at most
// kMarkFlat mean heights high, or at most kMarkHeight high and in the lower
// half of its line; it stands at most kMarkGap mean heights from the letters
// on either side. A slash is at most kSlashWidth mean widths wide and
// kSlashHeight mean heights high, and starts kBarTop mean heights or more
// below the top of its line.
constexpr double kMarkWidth = 0.45;
constexpr double kMarkFlat = 0.2;
constexpr double kMarkHeight = 0.45;
constexpr double kMarkGap = 0.35;
constexpr double kSlashWidth = 0.4;
constexpr double kSlashHeight = 1.15;

// kana-pieces: a one-cell group and the Full cell beside it that together span
// at most kPieceSpan mean widths are one glyph (a digit or capital and the
// ideograph beside it span a glyph and a half and more). Chosen on the tuning
// part of the real-text pages.
constexpr double kPieceSpan = 1.1;
constexpr double kPieceRest = 0.5;
constexpr double kPieceWidth = 0.3;

// wide-cells: a cell at least kWideShare mean widths wide is glyph-wide; a
// short word (at most kShortWord letters) goes with a cell at least
// kShortWide mean widths wide that does not read as a letter with a score of
// kWideLetterScore or more, or with a piece lower than kPieceShare mean
// heights that is no mark. A wide last cell after a digit (a percent sign) is
// no reason to drop, and is not read by verify either, when it is at least
// kPercentWidth mean widths wide.
constexpr double kWideShare = 0.9;
constexpr int32_t kShortWord = 4;
constexpr double kShortWide = 0.88;
constexpr double kWideLetterScore = 0.9;
constexpr double kPieceShare = 0.4;
constexpr double kPercentWidth = 0.7;

// verify: at most kVerifySample letters of a word are read, spread over it;
// reading stops at a mean of kVerifyAccept or more once two letters of a
// short word (one of a longer one) are read, or at a first letter of
// kVerifyAcceptFirst or more. A word goes below kVerifyBar x the page's
// level (at most kVerifyBar x 1): the mean of at most kLevelWords long
// candidate words (kLongWord letters or more), spread over the page.
constexpr int32_t kVerifySample = 4;
constexpr double kVerifyAccept = 0.9;
constexpr double kVerifyAcceptFirst = 0.95;
constexpr double kVerifyBar = 0.7;
constexpr int32_t kLevelWords = 8;
constexpr int32_t kLongWord = 5;

// narrow-full: a Full cell narrower than kNarrowFullWidth mean widths,
// taller than kNarrowFullHeight mean heights, in fewer than three pieces,
// at most kGrowGap mean heights from a word, joins it when it reads with a
// score above kNarrowFullScore. A stroke of kBarHeight mean heights or more,
// narrower than kBarWidth mean widths and starting within kBarTop mean
// heights of the top of its line (a Hangul vowel bar) is not read.
constexpr double kNarrowFullWidth = 1.0;
constexpr double kNarrowFullHeight = 0.3;
constexpr double kGrowGap = 0.25;
constexpr double kNarrowFullScore = 0.93;
constexpr double kBarHeight = 0.97;
constexpr double kBarWidth = 0.3;
constexpr double kBarTop = 0.05;

// narrow-words: a group of at most kNarrowCells cells, at least
// kNarrowMinWidth mean widths wide and between kNarrowLow and kNarrowHigh
// mean heights tall; a phrase word stands at most kPhraseGap mean heights
// from a returned Latin word of its line; the cells of any other start and
// end within kNarrowAlign mean heights of each other. Its letters must read above
// kNarrowScore (kPhraseScore in a phrase); without a recognizer none is
// returned.
constexpr int32_t kNarrowCells = 3;
constexpr double kNarrowMinWidth = 0.3;
constexpr double kNarrowLow = 0.6;
constexpr double kNarrowHigh = 0.95;
constexpr double kPhraseGap = 0.6;
constexpr double kNarrowAlign = 0.07;
constexpr double kNarrowScore = 0.95;
constexpr double kPhraseScore = 0.9;

// attach-marks: a mark joins a word at most the page's mean Latin letter gap
// and kAttachSlack mean heights away. A bracket is at most kBracketWidth mean
// widths wide, at least kBracketHeight mean heights high, reaches at least
// kBracketDrop mean heights below the word's baseline and starts kBarTop mean
// heights or more below the top of its line; a hyphen before a
// word is a flat mark whose middle is at least kHyphenLow mean heights above
// the baseline; a quote is at most kQuoteHeight high and starts within
// kQuoteTop of the word's top. Chosen on the tuning part of the real-text
// pages (pagegen/realtext); the line-top test on pagegen's seed 1.
constexpr double kAttachSlack = 0.12;
constexpr double kBracketWidth = 0.35;
constexpr double kBracketHeight = 0.7;
constexpr double kBracketDrop = 0.1;
constexpr double kHyphenLow = 0.15;
constexpr double kQuoteHeight = 0.3;
constexpr double kQuoteTop = 0.1;

// narrow-single: a one-cell word of Latin or Unsure kind, between kSingleLow
// and kNarrowHigh mean heights tall, beside an ideograph
// at most kSingleGap mean heights away, at
// least kSingleMinWidth mean widths wide, its bottom at most kSingleAbove
// mean heights above the ideograph's, its top at least kSingleBelowTop below
// the ideograph's, at least kSingleApart mean heights from the cells beside
// it on its line, read as a letter or digit above kSingleScore. Chosen on
// the tuning part of the real-text pages.
constexpr double kSingleLow = 0.5;
constexpr double kSingleGap = 1.0;
constexpr double kSingleMinWidth = 0.15;
constexpr double kSingleAbove = 0.15;
constexpr double kSingleBelowTop = 0.05;
constexpr double kSingleApart = 0.3;
constexpr double kSingleScore = 0.92;

// accept-one: one group between kAcceptLow and kAcceptHigh mean heights
// tall (Latin set in a face larger than the ideographs reaches past 0.9).
constexpr double kAcceptLow = 0.6;
constexpr double kAcceptHigh = 1.3;

struct RefineContext {
    uint32_t refinements = 0;
    const PageStats *stats = nullptr;
    RefinementTrail trail;                      // dropped must be given; the others may be null
    const RecognizerSession *session = nullptr;  // null or not ready: no recognizer
    const uint8_t *store = nullptr;
};

// Labelling's height tolerance for these statistics (label.cpp).
float HeightTolerance(const PageStats *stats, uint32_t refinements);

// The regrouping's letter-gap cap for these statistics (regroup.cpp).
int32_t LetterGapCap(const PageStats *stats, uint32_t refinements);

void LatinLines(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void BetweenLetters(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void TallLetters(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void PitchLetters(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void JoinPieces(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void JoinPitch(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void JoinMarks(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void SplitParticles(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void DropKanaPieces(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                    const RefineContext &context);
void DropWideCells(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                   const RefineContext &context);
void VerifyGroups(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                  const RefineContext &context);
void GrowWords(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
void AttachMarks(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);
// All of them in order, each when its switch is on.
void RefineGroups(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context);

// AcceptBlocks over the groups not dropped; accept-one takes one group
// instead of three.
int32_t AcceptRefined(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                      const RefineContext &context);

// Whether output selection returns group g: not dropped, and wider than
// 1.2 mean widths, or (narrow-words) a short word whose cells look like
// letters. *changedBy is set to the refinement that made the difference (0
// for none).
bool OutputsGroup(const Group *groups, int32_t groupCount, int32_t g, const Cell *cells, int32_t cellCount,
                  const RefineContext &context, uint32_t *changedBy);

}  // namespace engblock

#endif  // ENGBLOCK_REFINE_H
