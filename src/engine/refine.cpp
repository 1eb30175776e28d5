/*
 * refine.cpp - the refined mode's passes over the regrouped table.
 *
 *     LatinLines      latin-lines: the letters of a line with no ideograph are Latin
 *     BetweenLetters  between-letters: a narrow Full cell between two letters is one
 *     TallLetters     tall-letters: a narrow Full cell on a letter's baseline is one
 *     PitchLetters    pitch-letters: a Full cell one advance from fixed-pitch letters is one
 *     JoinPieces      join-pieces: close Latin groups of one line join; narrow-gap:
 *                     the blank beside a narrow letter counts from its advance
 *     JoinPitch       mono-pitch: letters of a monospaced face one advance apart join
 *     JoinMarks       marks: a mark between two Latin groups joins them
 *     SplitParticles  particles: a number parts from the glyph-wide syllables after it
 *     DropKanaPieces  kana-pieces: narrow groups that are pieces of one glyph go
 *     DropWideCells   wide-cells: groups of glyph-wide cells or pieces go
 *     VerifyGroups    verify: words the recognizer reads poorly go
 *     GrowWords       narrow-full: words take the capitals and digits labelled Full beside them
 *     AttachMarks     attach-marks: words take the brackets, quotes and hyphens they hold
 *     RefineGroups    the passes in order
 *     AcceptRefined   acceptance over the kept groups (accept-one)
 *     OutputsGroup    output selection of one group (narrow-words)
 *     BlockFinder::FindBlocksRefined    the refined mode's driver: the exact
 *                     driver's stages with their refinements, then the passes
 *     BlockFinder::SelectRefinedBlocks  its output selection
 *
 * The passes run in the refined mode only, after the regrouping and before
 * acceptance. They read cells, groups and the page statistics; write group
 * boxes and counts (joins), cell kinds (a cell joined into a word becomes
 * Latin), the trail, and ask the recognizer the call loaded. No pass reads
 * a pixel. The constants are in refine.h.
 */
#include "engine/refine.h"

#include "engine/block_finder.h"
#include "engine/global_block.h"
#include "engine/numeric.h"
#include "engine/reading_memo.h"
#include "engine/stages.h"

namespace engblock {

namespace {


bool Kept(const RefineContext &context, int32_t g) { return context.trail.dropped[g] == 0; }

void Drop(const RefineContext &context, int32_t g, uint32_t bit) { context.trail.dropped[g] = bit; }

bool HaveRecognizer(const RefineContext &context) {
    return context.session != nullptr && context.session->ready();
}

bool ValidGroup(const Group &group, int32_t cellCount) {
    return group.first >= 0 && group.count >= 1 && static_cast<int64_t>(group.first) + group.count <= cellCount;
}

int32_t LastCell(const Group &group) { return group.first + group.count - 1; }

// Every cell Latin or Unsure.
bool LatinOrUnsure(const Group &group, const Cell *cells) {
    for (int32_t c = group.first; c <= LastCell(group); ++c)
        if (cells[c].kind != Latin && cells[c].kind != Unsure) return false;
    return true;
}

void MakeLatin(const Group &group, Cell *cells) {
    for (int32_t c = group.first; c <= LastCell(group); ++c)
        if (cells[c].kind == Unsure) cells[c].kind = Latin;
}

bool SameLine(const Cell *cells, int32_t a, int32_t b) { return cells[a].lineIndex == cells[b].lineIndex; }

// Twice the centre column of a cell (whole numbers for any width).
int32_t Centre2(const Cell &cell) { return 2 * static_cast<int32_t>(cell.left) + cell.width; }

// The line of cell c when a scan enters it: its last cell, and whether it
// holds no ideograph (latin-lines).
struct LineScan {
    int32_t end = -1;
    bool latinOnly = false;
};

// A glyph of ideograph size against a line height: nearly as tall and
// about as wide as tall. Latin capitals reach about three quarters of a
// line that holds descenders, brackets are thin.
bool IdeographOfItsLine(const Cell &cell, int32_t lineHeight) {
    return static_cast<double>(cell.height) >= kLineGlyphHeight * static_cast<double>(lineHeight) &&
           static_cast<double>(cell.width) >= kLineGlyphSquare * static_cast<double>(cell.height);
}

/*
 * EnterLine: moves the scan to the line of cell c when c is past the line it
 * is on.
 * Notes
 *   1. A line holds ideographs when one of its cells is of ideograph size
 *      against the line's box, or when at least half of its cells are of
 *      ideograph size against its tallest cell. Cells are tight to their
 *      ink: on a photographed page the box of a slanted line, or one that
 *      took a speck, is taller than every glyph in it, and a line of
 *      ideographs would pass for Latin; its glyphs are still the line's
 *      tallest cells, nearly all of one size. A Latin line's capitals are
 *      as tall as its ascender letters but a minority of its cells.
 *   2. The line's cells are walked twice (its tallest cell, then the glyphs
 *      against it); a forward walk over the groups enters every line once,
 *      so the scans stay O(cells).
 */
void EnterLine(LineScan *scan, const Cell *cells, int32_t cellCount, int32_t c) {
    if (c <= scan->end) return;
    int32_t end = c;
    int32_t tallest = cells[c].height;
    while (end + 1 < cellCount && SameLine(cells, end + 1, c)) {
        ++end;
        if (cells[end].height > tallest) tallest = cells[end].height;
    }
    bool ideograph = false;
    int32_t full = 0;
    for (int32_t k = c; k <= end && !ideograph; ++k) {
        ideograph = IdeographOfItsLine(cells[k], cells[k].lineHeight);
        if (IdeographOfItsLine(cells[k], tallest)) ++full;
    }
    const int32_t count = end - c + 1;
    if (2 * full >= count) ideograph = true;
    scan->end = end;
    scan->latinOnly = !ideograph && count >= kLatinLineCells;
}

// The next kept group after g, or groupCount; the kept group before g, or -1.
int32_t NextKept(const RefineContext &context, int32_t groupCount, int32_t g) {
    int32_t h = g + 1;
    while (h < groupCount && !Kept(context, h)) ++h;
    return h;
}

int32_t PreviousKept(const RefineContext &context, int32_t g) {
    int32_t h = g - 1;
    while (h >= 0 && !Kept(context, h)) --h;
    return h;
}

// Group h, which directly follows g (its first cell is the one after g's
// last), joins g: g takes h's cells and box, h is dropped by the joining
// refinement, and both and h's cells are marked.
void Absorb(Group *groups, int32_t g, int32_t h, const RefineContext &context, uint32_t bit) {
    Group &into = groups[g];
    const Group &from = groups[h];
    into.count = from.first + from.count - into.first;
    if (from.right > into.right) into.right = from.right;
    if (from.left < into.left) into.left = from.left;
    if (from.top < into.top) into.top = from.top;
    if (from.bottom > into.bottom) into.bottom = from.bottom;
    Drop(context, h, bit);
    MarkChange(context.trail.groups, g, bit);
    for (int32_t c = from.first; c < from.first + from.count; ++c) MarkChange(context.trail.cells, c, bit);
}

// Whether group h directly follows group g on g's line.
bool Follows(const Group *groups, int32_t g, int32_t h, int32_t groupCount, const Cell *cells, int32_t cellCount) {
    if (h >= groupCount || !ValidGroup(groups[h], cellCount)) return false;
    if (groups[h].first != groups[g].first + groups[g].count) return false;
    return SameLine(cells, LastCell(groups[g]), groups[h].first);
}

// A point, comma, hyphen or such: narrow, and flat or in the lower half of
// its line.
bool MarkLike(const Cell &cell, const PageStats *stats) {
    if (!(static_cast<double>(cell.width) <= kMarkWidth * stats->meanWidth)) return false;
    if (static_cast<double>(cell.height) <= kMarkFlat * stats->meanHeight) return true;
    return static_cast<double>(cell.height) <= kMarkHeight * stats->meanHeight &&
           2 * (static_cast<int32_t>(cell.top) - cell.lineTop) >= cell.lineHeight;
}

// Rows between the top of the cell's line and the cell's top, as a share of
// the mean glyph height, is below kBarTop: the cell starts at the top of
// its line, as ideographs and Hangul do.
bool FromLineTop(const Cell &cell, const PageStats *stats) {
    return static_cast<double>(static_cast<int32_t>(cell.top) - cell.lineTop) < kBarTop * stats->meanHeight;
}

// A slash: a thin stroke, not from the top of the line, between two words of
// two letters or more.
bool SlashBetween(const Group &before, const Cell &cell, const Group &after, const Cell *cells,
                  const PageStats *stats) {
    return static_cast<double>(cell.width) <= kSlashWidth * stats->meanWidth &&
           static_cast<double>(cell.height) <= kSlashHeight * stats->meanHeight && !FromLineTop(cell, stats) &&
           before.count >= 2 && after.count >= 2 && AllLatin(before, cells) && AllLatin(after, cells);
}

// Whether cell c, the last of group g, is a percent sign after a digit: at
// least kPercentWidth mean widths wide, and the cell before it reads as a
// digit (without a recognizer it cannot be told, and is not one).
bool PercentAfterDigit(const Group &group, int32_t c, const Cell *cells, const RefineContext &context) {
    if (c != LastCell(group) || c <= group.first) return false;
    if (!(static_cast<double>(cells[c].width) >= kPercentWidth * context.stats->meanWidth)) return false;
    if (!HaveRecognizer(context)) return false;
    const uint16_t code = ReadCell(*context.session, cells, c - 1, context.store).code;
    return code >= '0' && code <= '9';
}

// Every cell of the group starts and ends within kNarrowAlign mean heights
// of its first cell's top and bottom: capitals and digits, which stand on
// the baseline at one height, as the pieces of a kana seldom do.
bool CapitalsOrDigits(const Group &group, const Cell *cells, const PageStats *stats) {
    const double align = kNarrowAlign * stats->meanHeight;
    const Cell &head = cells[group.first];
    for (int32_t c = group.first + 1; c <= LastCell(group); ++c) {
        const int32_t top = static_cast<int32_t>(cells[c].top) - static_cast<int32_t>(head.top);
        const int32_t bottom = CellBottom(cells[c]) - CellBottom(head);
        if (static_cast<double>(top < 0 ? -top : top) > align || static_cast<double>(bottom < 0 ? -bottom : bottom) > align)
            return false;
    }
    return true;
}

}  // namespace

/*
 * LatinLines: latin-lines.
 * Notes
 *   1. A line with no glyph of ideograph size for its line (IdeographOfItsLine:
 *      at least kLineGlyphHeight of the line's height and kLineGlyphSquare
 *      as wide as tall; EnterLine) nor a majority of glyphs of that size
 *      against its tallest cell and at least kLatinLineCells cells is a Latin line: a
 *      heading in a larger face, a line of option tags, a line of code. Its
 *      letters are measured by the page's glyphs, so capitals and bold
 *      letters are labelled Full and each stands alone.
 *   2. Every cell of such a line that is no mark (MarkLike) becomes Latin,
 *      and neighbouring groups of the line join when the blank between them
 *      is at most kLineWordGap of the line's height: letters of the line's
 *      own size, parted by word spaces a quarter of an em wide and more.
 *   3. wide-cells leaves the groups of such lines alone (their letters are
 *      as wide as the page's glyphs). Runs first, so that the other passes
 *      see the words. Each line is scanned once: O(cells).
 */
void LatinLines(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefineLatinLines) == 0) return;
    LineScan scan;
    for (int32_t g = 0; g < groupCount; ++g) {
        if (!ValidGroup(groups[g], cellCount)) continue;
        EnterLine(&scan, cells, cellCount, groups[g].first);
        if (!scan.latinOnly || !Kept(context, g)) continue;
        for (int32_t c = groups[g].first; c <= LastCell(groups[g]); ++c) {
            if (cells[c].kind == Latin || MarkLike(cells[c], context.stats)) continue;
            cells[c].kind = Latin;
            MarkChange(context.trail.cells, c, kRefineLatinLines);
            MarkChange(context.trail.groups, g, kRefineLatinLines);
        }
        const double limit = kLineWordGap * static_cast<double>(cells[groups[g].first].lineHeight);
        for (;;) {
            const int32_t h = NextKept(context, groupCount, g);
            if (!Follows(groups, g, h, groupCount, cells, cellCount)) break;
            if (!(static_cast<double>(groups[h].left - groups[g].right) <= limit)) break;
            Absorb(groups, g, h, context, kRefineLatinLines);
            for (int32_t c = groups[g].first; c <= LastCell(groups[g]); ++c) cells[c].kind = Latin;
        }
    }
}

/*
 * BetweenLetters: between-letters.
 * Notes
 *   1. A Full cell narrower than kNarrowFullWidth mean widths with a Latin
 *      cell on either side on its line, each at most kJoinShare mean
 *      heights away, that does not start at the top of its line and
 *      reaches kBracketDrop mean heights below both neighbours becomes
 *      Latin: a letter with a descender (p, g, y) whose height the size
 *      rules took for a glyph's. The strokes of a Hangul syllable start at
 *      the top of the line and end with the syllable.
 *   2. One walk over the cells, left to right (a cell made Latin counts for
 *      the next one): O(cells). join-pieces then joins the groups.
 */
void BetweenLetters(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefineBetweenLetters) == 0) return;
    (void)groups;
    (void)groupCount;
    const double gapLimit = kJoinShare * context.stats->meanHeight;
    const double width = kNarrowFullWidth * context.stats->meanWidth;
    for (int32_t c = 1; c + 1 < cellCount; ++c) {
        if (cells[c].kind != Full || !(static_cast<double>(cells[c].width) < width)) continue;
        if (cells[c - 1].kind != Latin || cells[c + 1].kind != Latin) continue;
        if (!SameLine(cells, c - 1, c) || !SameLine(cells, c, c + 1)) continue;
        if (FromLineTop(cells[c], context.stats)) continue;
        const int32_t lower = CellBottom(cells[c - 1]) > CellBottom(cells[c + 1]) ? CellBottom(cells[c - 1])
                                                                                   : CellBottom(cells[c + 1]);
        if (!(static_cast<double>(CellBottom(cells[c]) - lower) >= kBracketDrop * context.stats->meanHeight)) continue;
        if (!(static_cast<double>(GapBetween(cells[c - 1], cells[c])) <= gapLimit) ||
            !(static_cast<double>(GapBetween(cells[c], cells[c + 1])) <= gapLimit))
            continue;
        cells[c].kind = Latin;
        MarkChange(context.trail.cells, c, kRefineBetweenLetters);
    }
}

namespace {

// Whether Full cell c is a tall letter beside Latin cell n (one cell on
// either side, on its line): narrower than a glyph, in fewer than three
// pieces, not from the top of its line, a letter gap away and standing on
// n's baseline.
bool TallLetterBeside(const Cell *cells, int32_t c, int32_t n, const PageStats *stats) {
    const Cell &cell = cells[c];
    const Cell &letter = cells[n];
    if (letter.kind != Latin || !SameLine(cells, c, n)) return false;
    const int32_t gap = n < c ? GapBetween(letter, cell) : GapBetween(cell, letter);
    const double shortfall = letter.width > cell.width ? 0.5 * (letter.width - cell.width) : 0.0;
    if (!(static_cast<double>(gap) <= kJoinShare * stats->meanHeight + shortfall)) return false;
    const int32_t bottom = CellBottom(cell) - CellBottom(letter);
    return static_cast<double>(bottom < 0 ? -bottom : bottom) <= kNarrowAlign * stats->meanHeight;
}

// Cell c reads with a score of kWideLetterScore or more (without a
// recognizer nothing does).
bool ReadsAsLetter(const Cell *cells, int32_t c, const RefineContext &context) {
    if (!HaveRecognizer(context)) return false;
    return static_cast<double>(ReadCell(*context.session, cells, c, context.store).score) >= kWideLetterScore;
}

bool TallLetterCandidate(const Cell &cell, const PageStats *stats) {
    return cell.kind == Full && cell.pieceCount < 3 &&
           static_cast<double>(cell.width) < kTallWidth * stats->meanWidth && !FromLineTop(cell, stats);
}

}  // namespace

/*
 * TallLetters: tall-letters.
 * Notes
 *   1. The Latin letters of a CJK face are drawn to its ideographs' size:
 *      ascenders (l, d, f, k) and capitals reach nearly the ideograph
 *      height, and the size rules label them Full, so `valloc` comes apart
 *      at its l's. What tells them from an ideograph's pieces is where they
 *      stand: a letter stands on the baseline of the letters beside it, and
 *      an ideograph (or a Hangul syllable's vowel bar) starts at the top of
 *      its line.
 *   2. A Full cell narrower than kTallWidth mean widths, in fewer than
 *      three pieces, not from the top of its line (FromLineTop), at most
 *      kJoinShare mean heights (and half the width it lacks against the
 *      letter: a monospaced face's l stands centred in a whole advance)
 *      from a Latin cell beside it on its line whose bottom is within
 *      kNarrowAlign mean heights of its own, and that the recognizer reads
 *      with a score of kWideLetterScore or more, becomes Latin. The strokes
 *      of a proportional face's kana (ル, に) stand on the baseline too, a
 *      letter's width apart, but read poorly. Only with a recognizer.
 *   3. Two walks over the cells, left to right and right to left, so a run
 *      of such letters (the ll of valloc) follows the letter at either end:
 *      O(cells). join-pieces then joins the groups.
 */
void TallLetters(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefineTallLetters) == 0) return;
    (void)groups;
    (void)groupCount;
    const PageStats *stats = context.stats;
    for (int32_t c = 1; c < cellCount; ++c) {
        if (!TallLetterCandidate(cells[c], stats) || !TallLetterBeside(cells, c, c - 1, stats)) continue;
        if (!ReadsAsLetter(cells, c, context)) continue;
        cells[c].kind = Latin;
        MarkChange(context.trail.cells, c, kRefineTallLetters);
    }
    for (int32_t c = cellCount - 2; c >= 0; --c) {
        if (!TallLetterCandidate(cells[c], stats) || !TallLetterBeside(cells, c, c + 1, stats)) continue;
        if (!ReadsAsLetter(cells, c, context)) continue;
        cells[c].kind = Latin;
        MarkChange(context.trail.cells, c, kRefineTallLetters);
    }
}

namespace {

// Whether Full cell c stands one advance from the letters on one side of it
// (side -1: before it, +1: after it): the kPitchSteps centre steps between
// the Latin cells there are within kPitchSpread of their median, so is the
// step from the nearest of them to c, and c is no wider than kPitchWidth
// of that step, which is at most kPitchAdvance mean widths: a glyph set one
// to an em steps by more. Steps are in twice the columns (Centre2).
bool OnLettersPitch(const Cell *cells, int32_t cellCount, int32_t c, int side, const PageStats *stats) {
    int32_t steps[kPitchSteps + 1];
    for (int32_t k = 0; k <= kPitchSteps; ++k) {
        const int32_t a = c + side * k;
        const int32_t b = a + side;
        if (b < 0 || b >= cellCount || !SameLine(cells, c, b) || cells[b].kind != Latin) return false;
        const int32_t step = side < 0 ? Centre2(cells[a]) - Centre2(cells[b]) : Centre2(cells[b]) - Centre2(cells[a]);
        if (step <= 0) return false;
        steps[k] = step;
    }
    // The median of the letters' own steps (steps[1..]), the step to c apart.
    int32_t own[kPitchSteps];
    for (int32_t k = 0; k < kPitchSteps; ++k) {
        const int32_t value = steps[k + 1];
        int32_t at = k;
        while (at > 0 && own[at - 1] > value) {
            own[at] = own[at - 1];
            --at;
        }
        own[at] = value;
    }
    const double median = static_cast<double>(own[kPitchSteps / 2]);
    const double low = (1.0 - kPitchSpread) * median;
    const double high = (1.0 + kPitchSpread) * median;
    for (int32_t k = 0; k <= kPitchSteps; ++k)
        if (static_cast<double>(steps[k]) < low || static_cast<double>(steps[k]) > high) return false;
    if (!(median <= 2.0 * kPitchAdvance * stats->meanWidth)) return false;
    // The spread must hold kPitchColumns columns (twice that in the doubled
    // steps): on a small scan a column either way is the whole spread, and
    // the pieces of Hangul syllables step as evenly as letters.
    if (!(kPitchSpread * median >= 2.0 * kPitchColumns)) return false;
    return 2.0 * static_cast<double>(cells[c].width) <= kPitchWidth * median;
}

// A Full cell that may be a letter or bracket: in fewer than three pieces,
// no mark, and not from the top of its line unless as thin as a bracket (an
// ideograph and its pieces start there; capitals and ascenders end below it)
// and no Hangul vowel bar (a stroke of kBarHeight mean heights or more,
// narrower than kBarWidth mean widths).
bool PitchLetterCandidate(const Cell &cell, const PageStats *stats) {
    if (cell.kind != Full || cell.pieceCount >= 3) return false;
    if (!(static_cast<double>(cell.height) > kNarrowFullHeight * stats->meanHeight)) return false;
    const bool bar = static_cast<double>(cell.height) >= kBarHeight * stats->meanHeight &&
                     static_cast<double>(cell.width) < kBarWidth * stats->meanWidth;
    if (bar) return false;
    return !FromLineTop(cell, stats) || static_cast<double>(cell.width) <= kBracketWidth * stats->meanWidth;
}

}  // namespace

/*
 * PitchLetters: pitch-letters.
 * Notes
 *   1. A monospaced face sets every letter, bracket and mark at one advance,
 *      and a CJK face sets its own Latin at one advance too, half its em:
 *      the centres of such letters step by one fixed amount. An ideograph,
 *      kana or Hangul syllable takes a whole em, so its centre is at least
 *      one and a half of those steps from the letter beside it, and a piece
 *      of it stands off the step. The size rules label the tall letters of
 *      such faces (l, d, g of IPA Gothic, drawn to the ideographs' height)
 *      and their brackets Full, and the word comes apart at them.
 *   2. A Full cell in fewer than three pieces, taller than kNarrowFullHeight
 *      mean heights (no mark; PitchLetterCandidate), becomes Latin when on one side of it, on its
 *      line, the kPitchSteps + 1 cells are Latin and their centre steps and
 *      the step to the cell are all within kPitchSpread of the median of
 *      the letters' own steps, and the cell is no wider than kPitchWidth of
 *      that step (it fits its advance). A cell from the top of its line is
 *      taken only when as thin as a bracket (kBracketWidth mean widths) and
 *      no Hangul vowel bar (kBarHeight, kBarWidth): an ideograph and its
 *      pieces start there, a capital or an ascender ends below it. The step is at most kPitchAdvance
 *      mean widths: kana, Hangul and ideographs set one to an em step by
 *      their own width and more, and a run of kana labelled Latin is at
 *      that pitch too. The spread must hold kPitchColumns columns: in small
 *      type (a scan at 200 dpi) a column either way is the whole spread,
 *      and the pieces of Hangul syllables (the ㅇ and ㅣ of 이) step as
 *      evenly as letters. No reading: the pitch is the test.
 *   3. Two walks over the cells, left to right and right to left, so a run
 *      of such cells (the ign() of memalign()) follows the letters at either
 *      end: O(cells). mono-pitch then joins the groups; a cell left in a
 *      group of Full cells is taken by narrow-full.
 */
void PitchLetters(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefinePitchLetters) == 0) return;
    (void)groups;
    (void)groupCount;
    const PageStats *stats = context.stats;
    for (int side = -1; side <= 1; side += 2) {
        for (int32_t k = 0; k < cellCount; ++k) {
            const int32_t c = side < 0 ? k : cellCount - 1 - k;
            const int32_t n = c + side;
            // Most cells have no letter beside them: that is tested first.
            if (n < 0 || n >= cellCount || cells[n].kind != Latin || cells[c].kind != Full) continue;
            if (!PitchLetterCandidate(cells[c], stats) || !OnLettersPitch(cells, cellCount, c, side, stats)) continue;
            cells[c].kind = Latin;
            MarkChange(context.trail.cells, c, kRefinePitchLetters);
        }
    }
}

namespace {

// Of the two cells at a gap (a before b, cells ca and cb), the wider reads
// as a digit and the narrower stands as tall on the same baseline (a 1, not
// a point or comma): digits of one advance.
bool DigitAndOne(const Cell &a, const Cell &b, int32_t ca, int32_t cb, const Cell *cells, const RefineContext &context) {
    if (!HaveRecognizer(context)) return false;
    const bool aWide = a.width >= b.width;
    const Cell &narrow = aWide ? b : a;
    const Cell &wide = aWide ? a : b;
    const int32_t bottom = CellBottom(narrow) - CellBottom(wide);
    if (static_cast<double>(bottom < 0 ? -bottom : bottom) > kNarrowAlign * context.stats->meanHeight) return false;
    if (!(static_cast<double>(narrow.height) >= (1.0 - kNarrowAlign) * static_cast<double>(wide.height))) return false;
    const uint16_t code = ReadCell(*context.session, cells, aWide ? ca : cb, context.store).code;
    return code >= '0' && code <= '9';
}

// narrow-gap's test of the blank between group g and group h after it: below
// limit plus half the width the narrower cell at the gap lacks, when the
// wider is kNarrowGapRatio times as wide or more and DigitAndOne holds.
bool NarrowGapJoins(const Group &g, const Group &h, const Cell *cells, double limit, const RefineContext &context) {
    const Cell &before = cells[LastCell(g)];
    const Cell &after = cells[h.first];
    const double narrow = before.width < after.width ? before.width : after.width;
    const double wide = before.width < after.width ? after.width : before.width;
    if (!(wide >= kNarrowGapRatio * narrow)) return false;
    if (!(static_cast<double>(GapBetween(before, after)) < limit + 0.5 * (wide - narrow))) return false;
    return DigitAndOne(before, after, LastCell(g), h.first, cells, context);
}

}  // namespace

/*
 * JoinPieces: join-pieces and narrow-gap, in one walk.
 * Notes
 *   1. join-pieces: a kept group of Latin and Unsure cells and the kept
 *      group that directly follows it on its line, of Latin and Unsure cells
 *      too, join when at least one of them is all Latin and the blank
 *      columns between their boxes are fewer than kJoinShare mean glyph
 *      heights: a word the regrouping split at a wide letter gap or at a
 *      doubtful letter. A word space is wider.
 *   2. narrow-gap: a narrow letter (the 1 of 152, an l or i) stands centred
 *      in an advance about as wide as its neighbours': digits share one
 *      advance in nearly every face, so the blank beside a 1 is wider than
 *      any other letter gap of its number by half the width the 1 lacks, and
 *      join-pieces' limit parts 282,1 from 52. Two such groups join too when
 *      the blank is below kJoinShare mean heights plus half the width by
 *      which the narrower of the two cells at the gap falls short of the
 *      wider, when the wider is at least kNarrowGapRatio times as wide (a
 *      narrow letter; two letters of about one width get no allowance), the
 *      wider reads as a digit (the code alone: a scan's 2 may read at 0.4)
 *      and the narrower stands as tall on the same baseline (DigitAndOne: a
 *      1, not a point or comma). Only with a recognizer. A word space is
 *      still a quarter em wider than the digits' own blank beside a 1.
 *   3. Each gap is tried with join-pieces' limit first (no reading), then
 *      with narrow-gap's, each when its switch is on; the joined group may
 *      join the next one again by either, and its Unsure cells become
 *      Latin. One look at the two cells at each gap, one reading at most:
 *      O(groups).
 */
void JoinPieces(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    const bool pieces = (context.refinements & kRefineJoinPieces) != 0;
    const bool narrowGap = (context.refinements & kRefineNarrowGap) != 0;
    if (!pieces && !narrowGap) return;
    const double limit = kJoinShare * context.stats->meanHeight;
    for (int32_t g = 0; g < groupCount; ++g) {
        if (!Kept(context, g) || !ValidGroup(groups[g], cellCount) || !LatinOrUnsure(groups[g], cells)) continue;
        for (;;) {
            const int32_t h = NextKept(context, groupCount, g);
            if (!Follows(groups, g, h, groupCount, cells, cellCount) || !LatinOrUnsure(groups[h], cells)) break;
            if (!AllLatin(groups[g], cells) && !AllLatin(groups[h], cells)) break;
            uint32_t bit = 0;
            if (pieces && static_cast<double>(groups[h].left - groups[g].right) < limit)
                bit = kRefineJoinPieces;
            else if (narrowGap && NarrowGapJoins(groups[g], groups[h], cells, limit, context))
                bit = kRefineNarrowGap;
            if (bit == 0) break;
            Absorb(groups, g, h, context, bit);
            MakeLatin(groups[g], cells);
        }
    }
}

namespace {

// The steps between the centres of neighbouring cells c .. last (twice the
// columns), at most kPitchSample of them from the end nearer the other
// group (fromEnd: the last ones). Returns how many were written.
constexpr int32_t kPitchSample = 8;
int32_t CentreSteps(const Cell *cells, int32_t first, int32_t last, bool fromEnd, int32_t *steps) {
    int32_t n = 0;
    if (fromEnd) {
        for (int32_t c = last; c > first && n < kPitchSample; --c) steps[n++] = Centre2(cells[c]) - Centre2(cells[c - 1]);
    } else {
        for (int32_t c = first; c < last && n < kPitchSample; ++c) steps[n++] = Centre2(cells[c + 1]) - Centre2(cells[c]);
    }
    return n;
}

// Whether groups g and h (h directly after g on its line) are letters of a
// monospaced face one advance apart: the centre steps of their cells beside
// the gap are all within kPitchSpread of their median (a fixed advance, as
// proportional letters never are), there are at least kPitchSteps of them,
// and the step across the gap is at most kPitchJoin medians (a word space
// is a whole advance more, two medians).
bool OneAdvanceApart(const Group &g, const Group &h, const Cell *cells) {
    int32_t steps[2 * kPitchSample];
    int32_t n = CentreSteps(cells, g.first, LastCell(g), true, steps);
    n += CentreSteps(cells, h.first, LastCell(h), false, steps + n);
    if (n < kPitchSteps) return false;
    for (int32_t i = 1; i < n; ++i) {
        const int32_t value = steps[i];
        int32_t at = i;
        while (at > 0 && steps[at - 1] > value) {
            steps[at] = steps[at - 1];
            --at;
        }
        steps[at] = value;
    }
    const double median = static_cast<double>(steps[n / 2]);
    if (!(median > 0.0)) return false;
    if (static_cast<double>(steps[0]) < (1.0 - kPitchSpread) * median ||
        static_cast<double>(steps[n - 1]) > (1.0 + kPitchSpread) * median)
        return false;
    const double across = static_cast<double>(Centre2(cells[h.first]) - Centre2(cells[LastCell(g)]));
    return across <= kPitchJoin * median;
}

}  // namespace

/*
 * JoinPitch: mono-pitch.
 * Notes
 *   1. In a monospaced face (commands, code, options) every letter has the
 *      same advance, so a narrow letter (i, l, the point of a name) stands
 *      with a gap of half an advance on either side: wider than the letter
 *      gap of the regrouping and than join-pieces' limit, and words come
 *      apart at every i and l. What tells such a face on the page is the
 *      step between letter centres: the same for every pair.
 *   2. A kept group of Latin and Unsure cells and the kept group of Latin
 *      and Unsure cells that directly follows it on its line join when at
 *      least one of them is all Latin and OneAdvanceApart holds: the
 *      centre steps of at most kPitchSample cells on either side are within
 *      kPitchSpread of their median, and the step across the gap is at most
 *      kPitchJoin medians. A word space in such a face is one advance more.
 *   3. Each test reads a bounded number of cells, so the pass is O(groups).
 */
void JoinPitch(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefineMonoPitch) == 0) return;
    for (int32_t g = 0; g < groupCount; ++g) {
        if (!Kept(context, g) || !ValidGroup(groups[g], cellCount) || !LatinOrUnsure(groups[g], cells)) continue;
        for (;;) {
            const int32_t h = NextKept(context, groupCount, g);
            if (!Follows(groups, g, h, groupCount, cells, cellCount) || !LatinOrUnsure(groups[h], cells)) break;
            if (!AllLatin(groups[g], cells) && !AllLatin(groups[h], cells)) break;
            if (!OneAdvanceApart(groups[g], groups[h], cells)) break;
            Absorb(groups, g, h, context, kRefineMonoPitch);
            MakeLatin(groups[g], cells);
        }
    }
}

namespace {

// An underscore of a name (HUGE_VAL, __STDC): flat, at most a mean width
// wide (wider than a point or hyphen, which MarkLike takes), and starting on
// the letters' baseline or below it (less kNarrowAlign mean heights). A long
// vowel mark or an ideograph's stroke lies at mid-height.
bool UnderscoreOn(int32_t baseline, const Cell &cell, const PageStats *stats) {
    return static_cast<double>(cell.height) <= kMarkFlat * stats->meanHeight &&
           static_cast<double>(cell.width) <= kNarrowFullWidth * stats->meanWidth &&
           static_cast<double>(static_cast<int32_t>(cell.top) - baseline) >= -kNarrowAlign * stats->meanHeight;
}

}  // namespace

/*
 * JoinMarks: marks.
 * Notes
 *   1. A kept group of one mark (MarkLike: the point of 3.11, the comma of
 *      1,024, the hyphen of Wi-Fi), one slash (TCP/IP) or one underscore
 *      (UnderscoreOn: HUGE_VAL; wider than a point, on the baseline of the
 *      letter before it) between a kept all-Latin group and a kept group of
 *      Latin and Unsure cells of its line, at most kMarkGap mean heights
 *      from the letter on either side, joins them. The recognizer knows no mark.
 *   2. The joined group's cells become Latin; it may take the next mark.
 */
void JoinMarks(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefineMarks) == 0) return;
    const PageStats *stats = context.stats;
    const double gapLimit = kMarkGap * stats->meanHeight;
    for (int32_t g = 0; g < groupCount; ++g) {
        if (!Kept(context, g) || !ValidGroup(groups[g], cellCount) || !AllLatin(groups[g], cells)) continue;
        for (;;) {
            const int32_t m = NextKept(context, groupCount, g);
            if (!Follows(groups, g, m, groupCount, cells, cellCount) || groups[m].count != 1) break;
            const int32_t n = NextKept(context, groupCount, m);
            if (!Follows(groups, m, n, groupCount, cells, cellCount) || !LatinOrUnsure(groups[n], cells)) break;
            const int32_t c = groups[m].first;
            if (!MarkLike(cells[c], stats) && !SlashBetween(groups[g], cells[c], groups[n], cells, stats) &&
                !UnderscoreOn(CellBottom(cells[c - 1]), cells[c], stats))
                break;
            if (!(GapBetween(cells[c - 1], cells[c]) <= gapLimit) || !(GapBetween(cells[c], cells[c + 1]) <= gapLimit))
                break;
            Absorb(groups, g, m, context, kRefineMarks);
            Absorb(groups, g, n, context, kRefineMarks);
            cells[c].kind = Latin;
            MakeLatin(groups[g], cells);
        }
    }
}

namespace {

// The exact output limit: groups wider than 1.2 mean widths are returned
// (single precision).
float OutputLimit(const PageStats *stats) {
    return static_cast<float>(static_cast<double>(stats->meanWidth) * static_cast<double>(1.2f));
}

// Whether a kept all-Latin group wider than the output limit stands at most
// kPhraseGap mean heights from group g on its line (Thunderbolt 4, Core i7).
bool PhraseWord(const Group *groups, int32_t groupCount, int32_t g, const Cell *cells, int32_t cellCount,
                const RefineContext &context) {
    const Group &group = groups[g];
    const float limit = OutputLimit(context.stats);
    for (int32_t side = -1; side <= 1; side += 2) {
        const int32_t h = side < 0 ? PreviousKept(context, g) : NextKept(context, groupCount, g);
        if (h < 0 || h >= groupCount || !ValidGroup(groups[h], cellCount)) continue;
        const Group &other = groups[h];
        if (!SameLine(cells, side < 0 ? LastCell(other) : other.first, group.first)) continue;
        const int32_t gap = side < 0 ? group.left - other.right : other.left - group.right;
        if (gap >= 0 && static_cast<double>(gap) <= kPhraseGap * context.stats->meanHeight &&
            static_cast<double>(GroupWidth(other)) > static_cast<double>(limit) && AllLatin(other, cells))
            return true;
    }
    return false;
}

// Whether the one cell of a group spans, with the Full cell beside it on its
// line, at most kPieceSpan mean widths, and has no Latin or Unsure cell
// beside it on its line (a letter beside a capital labelled Full is no piece).
bool PieceOfGlyph(const Group &group, const Cell *cells, int32_t cellCount, const PageStats *stats) {
    const int32_t c = group.first;
    for (int32_t n = c - 1; n <= c + 1; n += 2)
        if (n >= 0 && n < cellCount && SameLine(cells, c, n) && (cells[n].kind == Latin || cells[n].kind == Unsure))
            return false;
    for (int32_t n = c - 1; n <= c + 1; n += 2) {
        if (n < 0 || n >= cellCount || cells[n].kind != Full || !SameLine(cells, c, n)) continue;
        if (!(static_cast<double>(cells[n].width) >= kPieceRest * stats->meanWidth)) continue;
        const int32_t left = static_cast<int32_t>(cells[n].left < cells[c].left ? cells[n].left : cells[c].left);
        const int32_t right = CellRight(cells[n]) > CellRight(cells[c]) ? CellRight(cells[n]) : CellRight(cells[c]);
        if (static_cast<double>(right - left) <= kPieceSpan * stats->meanWidth) return true;
    }
    return false;
}

}  // namespace

/*
 * DropKanaPieces: kana-pieces.
 * Notes
 *   1. Kana, Hangul and ideographs come apart into cells that pass as Latin
 *      by their size: the stroke and the two strokes beside it of に, the
 *      radical at the left of an ideograph. narrow-words and narrow-single
 *      would read them (and now and then take one for a capital); what
 *      tells them on the page is how they make up one glyph.
 *   2. A kept group no wider than the output limit is dropped when
 *      - it is one Latin or Unsure cell that spans, with the Full cell
 *        beside it on its line, at most kPieceSpan mean widths (a piece of
 *        that glyph: a digit or capital and an ideograph span a glyph and a
 *        half and more), or
 *      - it is two or three Latin cells standing at one height, as capitals
 *        and digits do (CapitalsOrDigits), not beside a returned word
 *        (PhraseWord), one of which is in two or more pieces one above the
 *        other: a capital or a digit is in one piece.
 *   3. Runs before wide-cells, verify and the output selection, which then
 *      pass over the dropped groups and read none of their cells. One look
 *      at each group: O(groups).
 */
void DropKanaPieces(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                    const RefineContext &context) {
    if ((context.refinements & kRefineKanaPieces) == 0) return;
    const PageStats *stats = context.stats;
    const float limit = OutputLimit(stats);
    for (int32_t g = 0; g < groupCount; ++g) {
        if (!Kept(context, g) || !ValidGroup(groups[g], cellCount) || cells[groups[g].first].kind == Full) continue;
        const Group &group = groups[g];
        if (static_cast<double>(GroupWidth(group)) > static_cast<double>(limit)) continue;
        bool piece = false;
        if (group.count == 1) {
            piece = LatinOrUnsure(group, cells) && PieceOfGlyph(group, cells, cellCount, stats);
        } else if (group.count <= kNarrowCells && AllLatin(group, cells) && CapitalsOrDigits(group, cells, stats) &&
                   !PhraseWord(groups, groupCount, g, cells, cellCount, context)) {
            for (int32_t c = group.first; c <= LastCell(group) && !piece; ++c)
                piece = cells[c].pieceCount >= 2 &&
                        static_cast<double>(cells[c].width) >= kPieceWidth * stats->meanWidth;
        }
        if (piece) Drop(context, g, kRefineKanaPieces);
    }
}

/*
 * DropWideCells: wide-cells.
 * Notes
 *   1. A kept group of which half the cells or more are at least kWideShare
 *      mean widths wide is dropped: flat Hangul syllables and wide kana that
 *      pass as Latin by their height, and the ideographs of a heading, which
 *      are wider than the output limit. A Latin word has mostly narrower
 *      letters.
 *   2. An all-Latin group of at most kShortWord letters (marks left out) is
 *      dropped too when one of its letters is lower than kPieceShare mean
 *      heights (a piece of a kana), or when one is at least kShortWide mean
 *      widths wide (a kana or a syllable among capitals) and does not read
 *      as a letter with a score of kWideLetterScore or more (M and W do;
 *      without a recognizer none does). A percent sign after a digit is no
 *      reason.
 */
void DropWideCells(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                   const RefineContext &context) {
    if ((context.refinements & kRefineWideCells) == 0) return;
    const PageStats *stats = context.stats;
    const double wide = kWideShare * stats->meanWidth;
    const double shortWide = kShortWide * stats->meanWidth;
    const double piece = kPieceShare * stats->meanHeight;
    const bool latinLines = (context.refinements & kRefineLatinLines) != 0;
    LineScan scan;
    for (int32_t g = 0; g < groupCount; ++g) {
        if (!ValidGroup(groups[g], cellCount)) continue;
        if (latinLines) EnterLine(&scan, cells, cellCount, groups[g].first);
        if (!Kept(context, g) || (latinLines && scan.latinOnly)) continue;
        const Group &group = groups[g];
        int32_t wideCells = 0;
        for (int32_t c = group.first; c <= LastCell(group) && 2 * wideCells < group.count; ++c)
            if (static_cast<double>(cells[c].width) >= wide) ++wideCells;
        if (2 * wideCells >= group.count) {
            Drop(context, g, kRefineWideCells);
            continue;
        }
        if (!AllLatin(group, cells)) continue;
        int32_t letters = 0;
        bool drop = false;
        for (int32_t c = group.first; c <= LastCell(group); ++c) {
            if (MarkLike(cells[c], stats)) continue;
            ++letters;
            if (static_cast<double>(cells[c].height) < piece) drop = true;
        }
        if (letters > kShortWord) continue;
        for (int32_t c = group.first; c <= LastCell(group) && !drop; ++c) {
            if (MarkLike(cells[c], stats) || !(static_cast<double>(cells[c].width) >= shortWide)) continue;
            if (!HaveRecognizer(context)) {
                drop = true;
            } else if (!PercentAfterDigit(group, c, cells, context)) {
                const float score = ReadCell(*context.session, cells, c, context.store).score;
                drop = !(static_cast<double>(score) >= kWideLetterScore);
            }
        }
        if (drop) Drop(context, g, kRefineWideCells);
    }
}

namespace {

// The letter cells of a candidate group: every cell but the marks and a
// percent sign at its end.
struct Letters {
    int32_t first;
    int32_t last;   // inclusive
    int32_t count;  // -1: the output would not return the group
};

Letters CandidateLetters(const Group *groups, int32_t groupCount, int32_t g, const Cell *cells, int32_t cellCount,
                         const RefineContext &context) {
    Letters letters = {0, -1, -1};
    if (!Kept(context, g) || !ValidGroup(groups[g], cellCount)) return letters;
    uint32_t changedBy = 0;
    RefineContext unverified = context;
    unverified.refinements &= ~kRefineVerify;
    if (!OutputsGroup(groups, groupCount, g, cells, cellCount, unverified, &changedBy)) return letters;
    letters.first = groups[g].first;
    letters.last = LastCell(groups[g]);
    if (PercentAfterDigit(groups[g], letters.last, cells, context)) letters.last -= 1;
    letters.count = 0;
    for (int32_t c = letters.first; c <= letters.last; ++c)
        if (!MarkLike(cells[c], context.stats)) ++letters.count;
    return letters;
}

/*
 * LettersMean: the mean best score of the letters read.
 * Notes
 *   1. At most kVerifySample letters are read, at evenly spread places
 *      (the first and the last among them).
 *   2. Reading stops early when the word reads well: a first letter of
 *      kVerifyAcceptFirst or more, or a mean of kVerifyAccept or more over
 *      two letters (one for a word of more than kShortWord letters).
 */
double LettersMean(const Letters &letters, const Cell *cells, const RefineContext &context) {
    const int32_t enough = letters.count > kShortWord ? 1 : 2;
    double sum = 0.0;
    int32_t read = 0;
    int32_t seen = 0;
    int32_t next = 0;
    for (int32_t c = letters.first; c <= letters.last && read < kVerifySample; ++c) {
        if (MarkLike(cells[c], context.stats)) continue;
        const int32_t index = seen++;
        if (letters.count > kVerifySample) {
            const int64_t want = (static_cast<int64_t>(next) * (letters.count - 1) + (kVerifySample - 1) / 2) /
                                 (kVerifySample - 1);
            if (index != want) continue;
            ++next;
        }
        sum += ReadCell(*context.session, cells, c, context.store).score;
        ++read;
        if (read >= enough && sum / read >= kVerifyAccept) break;
        if (read == 1 && sum >= kVerifyAcceptFirst) break;
    }
    return read > 0 ? sum / read : 0.0;
}

// A cell of the letters that only the capped height tolerance made a letter.
bool ToleranceMade(const Letters &letters, const RefineContext &context) {
    if (context.trail.cells == nullptr) return false;
    for (int32_t c = letters.first; c <= letters.last; ++c)
        if ((context.trail.cells[c] & kRefineHeightTolerance) != 0) return true;
    return false;
}

// The page's level: the mean of LettersMean over at most kLevelWords of the
// candidate words of kLongWord letters or more, evenly spread over the table;
// 1 when there is none.
double PageLevel(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                 const RefineContext &context) {
    int32_t longWords = 0;
    for (int32_t h = 0; h < groupCount; ++h)
        if (CandidateLetters(groups, groupCount, h, cells, cellCount, context).count >= kLongWord) ++longWords;
    double sum = 0.0;
    int32_t count = 0;
    int32_t seen = 0;
    for (int32_t h = 0; h < groupCount && count < kLevelWords; ++h) {
        const Letters letters = CandidateLetters(groups, groupCount, h, cells, cellCount, context);
        if (letters.count < kLongWord) continue;
        const int64_t index = seen++;
        if (longWords > kLevelWords && (index * kLevelWords) / longWords == ((index + 1) * kLevelWords) / longWords)
            continue;
        sum += LettersMean(letters, cells, context);
        ++count;
    }
    return count > 0 ? sum / count : 1.0;
}

}  // namespace

/*
 * VerifyGroups: verify.
 * Notes
 *   1. Only with a recognizer, and only for kept groups the output would
 *      return (wider than 1.2 mean widths, or a narrow-words word): the
 *      others cost no call. A group without letters (marks only) goes.
 *   2. A word of more than kShortWord letters none of which only the capped
 *      tolerance made a letter is kept unread: kana and Hangul pieces make
 *      short groups, and the pages whose kana the cap lets through are the
 *      ones to read.
 *   3. The others go when the mean of their letters read (LettersMean) is
 *      below kVerifyBar x the page's level (PageLevel): a face whose letters
 *      the recognizer reads poorly reads poorly in every word. The level is
 *      worked out, once, only when a word reads below kVerifyBar, the
 *      highest the bar can be.
 *   4. In the refined mode with verify, the recognizer pass, which judges
 *      single cells, does not run (FindBlocksRefined): verify judges whole words.
 */
void VerifyGroups(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                  const RefineContext &context) {
    if ((context.refinements & kRefineVerify) == 0 || !HaveRecognizer(context)) return;
    double bar = kVerifyBar;
    bool leveled = false;
    for (int32_t g = 0; g < groupCount; ++g) {
        const Letters letters = CandidateLetters(groups, groupCount, g, cells, cellCount, context);
        if (letters.count < 0) continue;
        if (letters.count == 0) {
            Drop(context, g, kRefineVerify);
            continue;
        }
        if (letters.count > kShortWord && !ToleranceMade(letters, context)) continue;
        const double mean = LettersMean(letters, cells, context);
        if (mean >= bar) continue;
        if (!leveled) {
            leveled = true;
            bar = kVerifyBar * PageLevel(groups, groupCount, cells, cellCount, context);
            if (mean >= bar) continue;
        }
        Drop(context, g, kRefineVerify);
    }
}

namespace {

// The box of cells first .. first + count - 1, as the regrouping makes it.
void BoxOfCells(Group *group, const Cell *cells) {
    const Cell &head = cells[group->first];
    group->left = head.left;
    group->right = CellRight(head);
    group->top = head.top;
    group->bottom = CellBottom(head);
    for (int32_t c = group->first + 1; c < group->first + group->count; ++c) {
        if (static_cast<int32_t>(cells[c].left) < group->left) group->left = cells[c].left;
        if (CellRight(cells[c]) > group->right) group->right = CellRight(cells[c]);
        if (static_cast<int32_t>(cells[c].top) < group->top) group->top = cells[c].top;
        if (CellBottom(cells[c]) > group->bottom) group->bottom = CellBottom(cells[c]);
    }
}

// A Full cell that may be a capital or digit of ideograph-like size: narrower
// than a glyph, in fewer than three pieces, not a mere mark, and not a stroke
// of full height from the top of the line (a Hangul vowel bar).
bool NarrowFullCandidate(const Cell &cell, const PageStats *stats) {
    if (cell.kind != Full || cell.pieceCount >= 3) return false;
    if (!(static_cast<double>(cell.width) < kNarrowFullWidth * stats->meanWidth)) return false;
    if (!(static_cast<double>(cell.height) > kNarrowFullHeight * stats->meanHeight)) return false;
    return !(static_cast<double>(cell.height) >= kBarHeight * stats->meanHeight &&
             static_cast<double>(cell.width) < kBarWidth * stats->meanWidth && FromLineTop(cell, stats));
}

// Moves the cell between groups g and h into g: h's first cell (h after g)
// or its last (h before g). h keeps the rest of its cells, or joins into g
// (h after g) or takes g in (h before g) when the cell was its only one.
// Returns the group that holds the word now.
int32_t TakeCell(Group *groups, int32_t g, int32_t h, const Cell *cells, const RefineContext &context,
                 uint32_t bit = kRefineNarrowFull) {
    Group &into = groups[g];
    Group &from = groups[h];
    const bool after = h > g;
    if (from.count == 1) {
        if (after) {
            Absorb(groups, g, h, context, bit);
            return g;
        }
        Absorb(groups, h, g, context, bit);
        return h;
    }
    if (after) {
        from.first += 1;
    } else {
        into.first -= 1;
    }
    into.count += 1;
    from.count -= 1;
    BoxOfCells(&into, cells);
    BoxOfCells(&from, cells);
    MarkChange(context.trail.groups, g, bit);
    MarkChange(context.trail.groups, h, bit);
    return g;
}

// One step of a word's growth towards group h beside it (after it when h > g):
// a group of Latin and Unsure cells as near joins; a narrow Full cell as near
// that reads as a letter is taken. Returns the word's group, or -1 when it
// does not grow.
int32_t GrowStep(Group *groups, int32_t groupCount, int32_t g, int32_t h, Cell *cells, int32_t cellCount,
                 const RefineContext &context) {
    if (h < 0 || h >= groupCount || !ValidGroup(groups[h], cellCount)) return -1;
    const bool after = h > g;
    const int32_t inner = after ? LastCell(groups[g]) : groups[g].first;
    const int32_t outer = after ? groups[h].first : LastCell(groups[h]);
    if (outer != (after ? inner + 1 : inner - 1) || !SameLine(cells, inner, outer)) return -1;
    const int32_t gap = after ? GapBetween(cells[inner], cells[outer]) : GapBetween(cells[outer], cells[inner]);
    if (!(static_cast<double>(gap) <= kGrowGap * context.stats->meanHeight)) return -1;
    if (LatinOrUnsure(groups[h], cells)) {
        if (after) {
            Absorb(groups, g, h, context, kRefineNarrowFull);
            return g;
        }
        Absorb(groups, h, g, context, kRefineNarrowFull);
        return h;
    }
    // A letter tall-letters or pitch-letters made Latin in a group of Full
    // cells (Note 4).
    if (cells[outer].kind == Latin &&
        (context.trail.cells == nullptr ||
         (context.trail.cells[outer] & (kRefineTallLetters | kRefinePitchLetters)) != 0))
        return TakeCell(groups, g, h, cells, context);
    if (!NarrowFullCandidate(cells[outer], context.stats)) return -1;
    if (!(static_cast<double>(ReadCell(*context.session, cells, outer, context.store).score) > kNarrowFullScore))
        return -1;
    cells[outer].kind = Latin;
    MarkChange(context.trail.cells, outer, kRefineNarrowFull);
    return TakeCell(groups, g, h, cells, context);
}

}  // namespace

/*
 * GrowWords: narrow-full.
 * Notes
 *   1. Only with a recognizer. Every kept all-Latin group that the output
 *      would return grows, on either side in turn, over the narrow Full
 *      cells beside it (NarrowFullCandidate, at most kGrowGap mean heights
 *      away): each is read, and one read as a letter or digit with a score
 *      above kNarrowFullScore becomes Latin and joins the word. Capitals
 *      and digits that the size rules label Full (J, Q, 1 of ideograph
 *      height, or of a face whose Latin is as tall as its ideographs) are
 *      so taken back.
 *   2. A group of Latin and Unsure cells as near joins the word as well, so
 *      a word cut into pieces at such cells is whole again; its Unsure cells
 *      become Latin.
 *   3. Only cells beside a word the output keeps are read: the recognizer is
 *      asked nothing on a page without one.
 *   4. A cell that tall-letters or pitch-letters made Latin is taken without a reading even
 *      when the regrouping left it in a group of Full cells (the S of JSON
 *      beside its J): it was read already, and join-pieces joins only
 *      groups of Latin and Unsure cells.
 */
void GrowWords(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefineNarrowFull) == 0 || !HaveRecognizer(context)) return;
    for (int32_t start = 0; start < groupCount; ++start) {
        if (!Kept(context, start) || !ValidGroup(groups[start], cellCount) || !AllLatin(groups[start], cells)) continue;
        uint32_t changedBy = 0;
        if (!OutputsGroup(groups, groupCount, start, cells, cellCount, context, &changedBy)) continue;
        int32_t g = start;
        for (bool grown = true; grown;) {
            grown = false;
            int32_t next = GrowStep(groups, groupCount, g, NextKept(context, groupCount, g), cells, cellCount, context);
            if (next >= 0) {
                g = next;
                grown = true;
            }
            next = GrowStep(groups, groupCount, g, PreviousKept(context, g), cells, cellCount, context);
            if (next >= 0) {
                g = next;
                grown = true;
            }
        }
        MakeLatin(groups[g], cells);
    }
}

namespace {

// The median bottom of a group's cells: the baseline its letters stand on
// (descenders are fewer). Of at most kBaselineSample cells spread over the
// group.
constexpr int32_t kBaselineSample = 15;
int32_t MedianBottom(const Group &group, const Cell *cells) {
    int32_t bottoms[kBaselineSample];
    const int32_t n = group.count < kBaselineSample ? group.count : kBaselineSample;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t c = group.first + static_cast<int32_t>(static_cast<int64_t>(k) * group.count / n);
        int32_t value = CellBottom(cells[c]);
        int32_t at = k;
        while (at > 0 && bottoms[at - 1] > value) {
            bottoms[at] = bottoms[at - 1];
            --at;
        }
        bottoms[at] = value;
    }
    return bottoms[n / 2];
}

// A bracket beside the word: thin, about as tall as the line's glyphs,
// reaching below the word's baseline as brackets do (an ideograph's stroke
// ends near the baseline), and not from the top of the line (a Hangul vowel
// bar is; a bracket is lower than the ideographs, and in a line of Latin
// alone latin-lines has joined it).
bool BracketBeside(const Cell &cell, int32_t baseline, const PageStats *stats) {
    return static_cast<double>(cell.width) <= kBracketWidth * stats->meanWidth &&
           static_cast<double>(cell.height) >= kBracketHeight * stats->meanHeight &&
           static_cast<double>(CellBottom(cell) - baseline) >= kBracketDrop * stats->meanHeight &&
           !FromLineTop(cell, stats);
}

// A hyphen before a word (the -- of an option): flat, narrow, and at the
// height of the middle of the word's lower-case letters or of its capitals.
bool HyphenBefore(const Cell &cell, const Group &word, int32_t baseline, const PageStats *stats) {
    if (!(static_cast<double>(cell.width) <= kMarkWidth * stats->meanWidth)) return false;
    if (!(static_cast<double>(cell.height) <= kMarkFlat * stats->meanHeight)) return false;
    const int32_t middle = static_cast<int32_t>(cell.top) + cell.height / 2;
    return middle > word.top && middle < baseline &&
           static_cast<double>(baseline - middle) >= kHyphenLow * stats->meanHeight;
}

// A quote before or after a word: small and at the top of the word's
// capitals.
bool QuoteBeside(const Cell &cell, const Group &word, const PageStats *stats) {
    return static_cast<double>(cell.width) <= kMarkWidth * stats->meanWidth &&
           static_cast<double>(cell.height) <= kQuoteHeight * stats->meanHeight &&
           static_cast<double>(static_cast<int32_t>(cell.top) - word.top) <= kQuoteTop * stats->meanHeight &&
           static_cast<int32_t>(cell.top) >= word.top - cell.height;
}

// One step of attach-marks on one side of word g: the cell beside it, in
// kept group h, when it is a bracket, a hyphen (before) or a quote, no
// further than limit columns away, joins the word (*mark is set); so does an
// all-Latin group beside it at most limit away when the word ends in a mark
// taken (*mark given true). Returns the word's group, or -1.
int32_t AttachStep(Group *groups, int32_t groupCount, int32_t g, bool after, Cell *cells, int32_t cellCount,
                   double limit, const RefineContext &context, bool *mark) {
    const int32_t h = after ? NextKept(context, groupCount, g) : PreviousKept(context, g);
    if (h < 0 || h >= groupCount || !ValidGroup(groups[h], cellCount)) return -1;
    const int32_t inner = after ? LastCell(groups[g]) : groups[g].first;
    const int32_t outer = after ? groups[h].first : LastCell(groups[h]);
    if (outer != (after ? inner + 1 : inner - 1) || !SameLine(cells, inner, outer)) return -1;
    const int32_t gap = after ? GapBetween(cells[inner], cells[outer]) : GapBetween(cells[outer], cells[inner]);
    if (!(static_cast<double>(gap) <= limit)) return -1;
    const PageStats *stats = context.stats;
    if (*mark && AllLatin(groups[h], cells)) {
        // A word beyond the mark the word ends in: one word (chown(const).
        *mark = false;
        if (after) {
            Absorb(groups, g, h, context, kRefineAttachMarks);
            return g;
        }
        Absorb(groups, h, g, context, kRefineAttachMarks);
        return h;
    }
    const int32_t baseline = MedianBottom(groups[g], cells);
    const Cell &cell = cells[outer];
    if (cell.kind == Latin && groups[h].count > 1) return -1;
    *mark = BracketBeside(cell, baseline, stats) || QuoteBeside(cell, groups[g], stats) ||
            (!after && HyphenBefore(cell, groups[g], baseline, stats)) ||
            UnderscoreOn(baseline, cell, stats);
    if (!*mark) return -1;
    cells[outer].kind = Latin;
    MarkChange(context.trail.cells, outer, kRefineAttachMarks);
    return TakeCell(groups, g, h, cells, context, kRefineAttachMarks);
}

}  // namespace

/*
 * AttachMarks: attach-marks.
 * Notes
 *   1. Every kept all-Latin group that the output would return (pieces of
 *      Hangul labelled Latin are too narrow to be) takes the
 *      marks its word holds at either end: brackets (tar(1), (MUA): a thin
 *      cell as tall as kBracketHeight mean heights that reaches kBracketDrop
 *      mean heights below the word's baseline, its median cell bottom),
 *      quotes (small, at the top of the word) and, before it, hyphens (the
 *      -- of an option: flat, above the baseline) and underscores on either
 *      side (flat, on the baseline: __STDC_VERSION__). The labelling calls a
 *      bracket Full (it is as tall as an ideograph) or Single, so neither
 *      the regrouping nor marks keeps it.
 *   2. A mark joins when the blank between it and the word is at most the
 *      page's mean gap between Latin letters and kAttachSlack mean heights:
 *      a word space (a quarter em and more, or a whole cell in a monospaced
 *      face) is wider. An ideographic bracket or quote stands half a glyph
 *      away from the word.
 *   3. Once the word ends in a mark, an all-Latin group beyond it as near
 *      joins too: chown(const, fchown(int are one word each.
 *   4. The cells taken become Latin. Each step takes one cell or one group,
 *      so the pass is O(cells).
 */
void AttachMarks(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefineAttachMarks) == 0) return;
    const double limit = static_cast<double>(context.stats->gapLatin) + kAttachSlack * context.stats->meanHeight;
    for (int32_t start = 0; start < groupCount; ++start) {
        if (!Kept(context, start) || !ValidGroup(groups[start], cellCount) || !AllLatin(groups[start], cells)) continue;
        uint32_t changedBy = 0;
        if (!OutputsGroup(groups, groupCount, start, cells, cellCount, context, &changedBy)) continue;
        int32_t g = start;
        for (int side = 0; side < 2; ++side) {
            for (bool mark = false;;) {
                const int32_t next = AttachStep(groups, groupCount, g, side == 0, cells, cellCount, limit, context, &mark);
                if (next < 0) break;
                g = next;
            }
        }
    }
}

/*
 * SplitParticles: particles.
 * Notes
 *   1. Korean sets a particle or a counter right after a number (45도,
 *      90개), with no space: the regrouping keeps the syllables, labelled
 *      Latin by their height, in the number's group, and wide-cells then
 *      drops the whole group for its glyph-wide cells. A Latin word has no
 *      glyph-wide letter after narrower ones at its end.
 *   2. A kept all-Latin group whose first cells are narrower than
 *      kWideShare mean widths and whose last ones (one or more) are all at
 *      least as wide parts before the wide ones when the group after it on
 *      its line follows directly and is not all Latin: the wide cells
 *      become Full and the first cells of that group (the rest of the
 *      Korean word), and the boxes of both are made again. The part left
 *      is then judged like any other group (wide-cells, verify, the output
 *      width). One wide cell after a digit is a percent sign, as wide-cells
 *      takes it (PercentAfterDigit), and stays.
 *   3. One look at each group's cells: O(cells).
 */
void SplitParticles(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    if ((context.refinements & kRefineParticles) == 0) return;
    const double wide = kWideShare * context.stats->meanWidth;
    for (int32_t g = 0; g + 1 < groupCount; ++g) {
        Group &group = groups[g];
        if (!Kept(context, g) || !ValidGroup(group, cellCount) || group.count < 2 || !AllLatin(group, cells)) continue;
        int32_t cut = group.first;
        while (cut <= LastCell(group) && static_cast<double>(cells[cut].width) < wide) ++cut;
        if (cut == group.first || cut > LastCell(group)) continue;
        bool tailWide = true;
        for (int32_t c = cut; c <= LastCell(group); ++c) tailWide = tailWide && static_cast<double>(cells[c].width) >= wide;
        const int32_t h = g + 1;
        if (!tailWide || !Follows(groups, g, h, groupCount, cells, cellCount) || AllLatin(groups[h], cells)) continue;
        const int32_t last = LastCell(group);
        if (cut == last && PercentAfterDigit(group, last, cells, context)) continue;
        for (int32_t c = cut; c <= last; ++c) {
            cells[c].kind = Full;
            MarkChange(context.trail.cells, c, kRefineParticles);
        }
        groups[h].count += groups[h].first - cut;
        groups[h].first = cut;
        group.count = cut - group.first;
        BoxOfCells(&group, cells);
        BoxOfCells(&groups[h], cells);
        MarkChange(context.trail.groups, g, kRefineParticles);
        MarkChange(context.trail.groups, h, kRefineParticles);
    }
}

void RefineGroups(Group *groups, int32_t groupCount, Cell *cells, int32_t cellCount, const RefineContext &context) {
    LatinLines(groups, groupCount, cells, cellCount, context);
    BetweenLetters(groups, groupCount, cells, cellCount, context);
    TallLetters(groups, groupCount, cells, cellCount, context);
    PitchLetters(groups, groupCount, cells, cellCount, context);
    JoinPieces(groups, groupCount, cells, cellCount, context);
    JoinPitch(groups, groupCount, cells, cellCount, context);
    JoinMarks(groups, groupCount, cells, cellCount, context);
    SplitParticles(groups, groupCount, cells, cellCount, context);
    DropKanaPieces(groups, groupCount, cells, cellCount, context);
    DropWideCells(groups, groupCount, cells, cellCount, context);
    VerifyGroups(groups, groupCount, cells, cellCount, context);
    GrowWords(groups, groupCount, cells, cellCount, context);
    AttachMarks(groups, groupCount, cells, cellCount, context);
}

/*
 * AcceptRefined: AcceptBlocks over the kept groups.
 * Notes
 *   1. The rule for one group is the exact one (wider than 1.5 mean widths,
 *      all Latin, between 0.6 and 0.9 mean heights tall, single-precision
 *      bounds), and three such groups are needed; accept-one needs one,
 *      between kAcceptLow and kAcceptHigh mean heights tall.
 */
int32_t AcceptRefined(const Group *groups, int32_t groupCount, const Cell *cells, int32_t cellCount,
                      const RefineContext &context) {
    if (groupCount <= 0) return 0;
    const PageStats *stats = context.stats;
    const bool one = (context.refinements & kRefineAcceptOne) != 0;
    const int32_t widthLimit = TruncateToInt32(static_cast<double>(stats->meanWidth) * 1.5);
    const double low = one ? kAcceptLow : static_cast<double>(0.6f);
    const double high = one ? kAcceptHigh : static_cast<double>(0.9f);
    const float lowHeight = static_cast<float>(static_cast<double>(stats->meanHeight) * low);
    const float highHeight = static_cast<float>(static_cast<double>(stats->meanHeight) * high);
    const int32_t needed = one ? 1 : 3;
    int32_t words = 0;
    for (int32_t g = 0; g < groupCount; ++g) {
        if (!Kept(context, g) || !ValidGroup(groups[g], cellCount)) continue;
        if (CountsAsWord(groups[g], cells, widthLimit, lowHeight, highHeight)) words += 1;
    }
    return words >= needed ? 1 : 0;
}

namespace {

// The cell beside cell c on its line (side -1: before, +1: after) when it is
// Full or at least kWideShare mean widths wide whatever its kind (a kana
// labelled Latin by its height), and no more than kSingleGap mean heights
// away, or -1.
int32_t GlyphBeside(const Cell *cells, int32_t cellCount, int32_t c, int side, const PageStats *stats) {
    const int32_t n = c + side;
    if (n < 0 || n >= cellCount || !SameLine(cells, c, n)) return -1;
    if (cells[n].kind != Full && !(static_cast<double>(cells[n].width) >= kWideShare * stats->meanWidth)) return -1;
    const int32_t gap = side < 0 ? GapBetween(cells[n], cells[c]) : GapBetween(cells[c], cells[n]);
    return static_cast<double>(gap) <= kSingleGap * stats->meanHeight ? n : -1;
}

// narrow-single: group g is one Latin or Unsure cell (a Full one is left to
// narrow-full: reading every narrow Full cell beside an ideograph costs more
// than the words it finds), between kSingleLow (a lower-case letter's
// x-height) and kNarrowHigh mean heights tall, at least kSingleMinWidth mean widths wide, that stands on
// the baseline of an ideograph beside it (its bottom at most kSingleAbove
// mean heights above the ideograph's and not below it, its top at least
// kSingleBelowTop below the ideograph's), stands apart from the cells beside
// it (at least kSingleApart mean heights from each on its line) and reads as
// a letter or digit with a score above kSingleScore. (Beside a returned
// word, narrow-words' phrase rule decides.) Beside a glyph-wide cell that is
// not Full (a kana labelled Latin) only a digit counts, and its top need only
// keep off the line's top.
bool SingleOnBaseline(const Group *groups, int32_t g, const Cell *cells, int32_t cellCount,
                      const RefineContext &context) {
    const PageStats *stats = context.stats;
    const Group &group = groups[g];
    const int32_t c = group.first;
    const Cell &cell = cells[c];
    if (!HaveRecognizer(context)) return false;
    if (cell.kind != Latin && cell.kind != Unsure) return false;
    if (!(static_cast<double>(cell.width) >= kSingleMinWidth * stats->meanWidth)) return false;
    const double height = static_cast<double>(cell.height);
    if (!(height > kSingleLow * stats->meanHeight && height < kNarrowHigh * stats->meanHeight)) return false;
    bool ideograph = false;
    bool kanaBeside = false;  // only a glyph labelled Latin by its height is beside
    bool digitOnly = false;
    for (int side = -1; side <= 1; side += 2) {
        const int32_t b = c + side;
        if (b < 0 || b >= cellCount || !SameLine(cells, c, b)) continue;
        const int32_t blank = side < 0 ? GapBetween(cells[b], cell) : GapBetween(cell, cells[b]);
        if (static_cast<double>(blank) < kSingleApart * stats->meanHeight) {
            // Only a digit may stand close to a glyph-wide cell (8이: the
            // particle set right after a number).
            if (cells[b].kind != Full || !(static_cast<double>(cells[b].width) >= kWideShare * stats->meanWidth))
                return false;
            digitOnly = true;
        }
        const int32_t n = GlyphBeside(cells, cellCount, c, side, stats);
        if (n >= 0) {
            const int32_t above = CellBottom(cells[n]) - CellBottom(cell);
            const int32_t lower = static_cast<int32_t>(cell.top) - static_cast<int32_t>(cells[n].top);
            // Beside a kana labelled Latin (lower than an ideograph) the
            // letter only keeps off the line's top.
            const bool below = cells[n].kind == Full ? static_cast<double>(lower) >= kSingleBelowTop * stats->meanHeight
                                                     : !FromLineTop(cell, stats);
            const bool onBaseline = above >= 0 && static_cast<double>(above) <= kSingleAbove * stats->meanHeight && below;
            if (onBaseline && cells[n].kind == Full) ideograph = true;
            if (onBaseline && cells[n].kind != Full) kanaBeside = true;
        }
    }
    if (!ideograph && !kanaBeside) return false;
    // Beside kana only a digit (kana strokes read as letters now and then).
    if (!ideograph) digitOnly = true;
    const Reading reading = ReadCell(*context.session, cells, c, context.store);
    const bool digit = reading.code >= '0' && reading.code <= '9';
    const bool letter = (reading.code >= 'A' && reading.code <= 'Z') || (reading.code >= 'a' && reading.code <= 'z');
    return (digit || (letter && !digitOnly)) && static_cast<double>(reading.score) > kSingleScore;
}

}  // namespace

/*
 * OutputsGroup: the refined output selection of group g.
 * Notes
 *   1. A dropped group is never returned. A kept one wider than the exact
 *      limit (1.2 mean widths, single precision) is, as in the exact mode.
 *   2. narrow-words: a narrower kept group of at most kNarrowCells Latin and
 *      Unsure cells, at least kNarrowMinWidth mean widths wide and between
 *      kNarrowLow and kNarrowHigh mean heights tall, is returned when it is
 *      a phrase word (a returned-size all-Latin group of its line stands at
 *      most kPhraseGap mean heights away: Thunderbolt 4, Core i7), or when
 *      it holds two or more cells, all Latin and standing at one height
 *      (capitals and digits: AI, 5G, 17), and each of its letters reads
 *      above kPhraseScore (phrase) or kNarrowScore. Only with
 *      a recognizer: by their size alone such groups are as often pieces of
 *      kana or Hangul.
 *   3. narrow-single: a group of one Latin cell beside an ideograph
 *      (ソール3に, 패치 8이, the x of a formula) is returned when it stands
 *      on the ideograph's baseline, is the height of a digit or capital,
 *      stands apart from the cells beside it, and reads as a letter or digit
 *      with a high score (SingleOnBaseline). A piece of a kana or a Hangul
 *      syllable starts or ends with the glyph it belongs to, and a piece of
 *      a glyph or a letter of a longer word stands a letter gap from its
 *      neighbour; one letter set among ideographs has the space that
 *      typesetting puts around Latin on either side. Kana a little lower
 *      than the ideographs are labelled Latin by their height but are as
 *      wide as a glyph (kWideShare mean widths): a digit (only a digit: a
 *      kana's stroke reads as a letter now and then) on such a kana's
 *      baseline and not from the top of its line counts as beside a glyph
 *      too (the 1 of IPA P Mincho's body text among kana).
 */
bool OutputsGroup(const Group *groups, int32_t groupCount, int32_t g, const Cell *cells, int32_t cellCount,
                  const RefineContext &context, uint32_t *changedBy) {
    *changedBy = 0;
    if (g < 0 || g >= groupCount || !Kept(context, g)) return false;
    const Group &group = groups[g];
    const PageStats *stats = context.stats;
    const float limit = OutputLimit(stats);
    const int32_t width = static_cast<int32_t>(static_cast<int64_t>(group.right) - group.left);
    if (static_cast<double>(width) > static_cast<double>(limit)) return true;
    if (ValidGroup(group, cellCount) && group.count == 1 && (context.refinements & kRefineNarrowSingle) != 0 &&
        SingleOnBaseline(groups, g, cells, cellCount, context)) {
        *changedBy = kRefineNarrowSingle;
        return true;
    }
    if ((context.refinements & kRefineNarrowWords) == 0 || !HaveRecognizer(context) || !ValidGroup(group, cellCount))
        return false;
    if (group.count > kNarrowCells || !LatinOrUnsure(group, cells)) return false;
    if (!(static_cast<double>(width) >= kNarrowMinWidth * stats->meanWidth)) return false;
    const double height = static_cast<double>(group.bottom - group.top);
    if (!(height > kNarrowLow * stats->meanHeight && height < kNarrowHigh * stats->meanHeight)) return false;
    const bool phrase = PhraseWord(groups, groupCount, g, cells, cellCount, context);
    if (!phrase && (group.count < 2 || !AllLatin(group, cells) || !CapitalsOrDigits(group, cells, stats))) return false;
    const double minScore = phrase ? kPhraseScore : kNarrowScore;
    int32_t letters = 0;
    for (int32_t c = group.first; c <= LastCell(group); ++c) {
        if (MarkLike(cells[c], stats)) continue;
        ++letters;
        if (!(static_cast<double>(ReadCell(*context.session, cells, c, context.store).score) > minScore))
            return false;
    }
    if (letters == 0) return false;
    *changedBy = kRefineNarrowWords;
    return true;
}

/*
 * FindBlocksRefined: the driver of the refined mode.
 * Notes
 *   1. The stages of the exact driver (image.cpp), in its order, each with
 *      the refinements of its stage: the capped height tolerance in
 *      labelling, the wider letter-gap cap in regrouping; then the output
 *      refinements (RefineGroups, reported as the Refined stage), acceptance
 *      and output selection over the groups they kept. With verify the
 *      recognizer pass does not run (its report still comes, with the kinds
 *      unchanged): verify judges whole words before output instead of
 *      single cells.
 *   2. The trail (what each refinement changed, for the observer) is kept in
 *      three fixed global blocks, zeroed, asked for in the order cells,
 *      groups, dropped before any is tested; when one cannot be had the call
 *      gives no list, like any other buffer of a stage.
 *   3. The recognizer is loaded once, at the recognizer pass, and kept until
 *      the output refinements have verified the groups; it is unloaded on
 *      every way out. A missing recognizer buffer is shown to the user and
 *      the call goes on without the recognizer, as in the exact mode.
 */
EngBlock *BlockFinder::FindBlocksRefined(Cell *cells, int32_t cellCount, uint8_t *store, int32_t storeUsed) {
    PageStats stats = {};
    ComputePageStats(cellCount, cells, &stats);
    const SIZE_T trailCells = static_cast<SIZE_T>(cellCount > 0 ? cellCount : 0);
    const SIZE_T trailGroups = static_cast<SIZE_T>(GroupTableRoom(cellCount > 0 ? cellCount : 0));
    const GlobalTable<uint32_t> cellChanges(trailCells, GPTR);
    const GlobalTable<uint32_t> groupChanges(trailGroups, GPTR);
    const GlobalTable<uint32_t> dropped(trailGroups, GPTR);
    if (!cellChanges || !groupChanges || !dropped) return nullptr;
    // The finder's own copy is cleared on every way out: the tables go with
    // this call.
    struct TrailHold {
        RefinementTrail *trail;
        ~TrailHold() { *trail = RefinementTrail(); }
    } hold = {&trail_};
    trail_.cells = cellChanges.get();
    trail_.groups = groupChanges.get();
    trail_.dropped = dropped.get();
    Report(EngineStage::PageStats, cells, cellCount, &stats, nullptr, 0, 0);

    LabelCells(cellCount, cells, &stats, store, storeUsed);
    Report(EngineStage::Labelled, cells, cellCount, &stats, nullptr, 0, 0);

    const GlobalTable<Group> table(static_cast<SIZE_T>(GroupTableRoom(cellCount)));
    Group *groups = table.get();
    int32_t groupCount = 0;
    const int32_t joinThreshold = TruncateToInt32(static_cast<double>(stats.gapMixed) - 1.0);
    if (groups == nullptr || !GroupCells(cells, cellCount, joinThreshold, groups, &groupCount)) return nullptr;
    Report(EngineStage::Grouped, cells, cellCount, &stats, groups, groupCount, 0);

    struct SessionHold {
        RecognizerSession session;
        ~SessionHold() { CloseRecognizer(&session); }
    } recognizer = {RecognizerSession()};
    RecognizerSession &session = recognizer.session;
    OpenRecognizer(&session, cellCount, true);
    ReadingMemo memo;
    session.memo = session.keepsNoState ? &memo : nullptr;
    session.deferred = deferredBitmaps_;
    if ((refinements_ & kRefineVerify) == 0)
        RelabelWithRecognizer(groupCount, groups, cellCount, cells, &stats, store, &session);
    Report(EngineStage::Relabelled, cells, cellCount, &stats, groups, groupCount, 0);

    RegroupTuning tuning;
    tuning.letterGapCap = LetterGapCap(&stats, refinements_);
    tuning.cellChanges = trail_.cells;
    tuning.groupChanges = trail_.groups;
    if (!RegroupCells(groups, &groupCount, cells, cellCount, &stats, tuning)) return nullptr;
    Report(EngineStage::Regrouped, cells, cellCount, &stats, groups, groupCount, 0);

    RefineContext context;
    context.refinements = refinements_;
    context.stats = &stats;
    context.trail = trail_;
    context.session = &session;
    context.store = store;
    RefineGroups(groups, groupCount, cells, cellCount, context);
    Report(EngineStage::Refined, cells, cellCount, &stats, groups, groupCount, 0);

    const int32_t accepted = AcceptRefined(groups, groupCount, cells, cellCount, context);
    Report(EngineStage::Accepted, cells, cellCount, &stats, groups, groupCount, accepted);
    if (!accepted || !SelectRefinedBlocks(groups, groupCount, cells, cellCount, context)) return nullptr;
    Report(EngineStage::Selected, cells, cellCount, &stats, groups, groupCount, accepted);
    return TakeOutput();
}

/*
 * SelectRefinedBlocks: the refined output selection, in table order.
 * Notes
 *   1. OutputsGroup decides each group (dropped groups never, narrow-words
 *      for short words); a group returned only by a refinement is marked in
 *      the trail.
 *   2. A node that cannot be had is handled as in SelectBlocks: the user is
 *      told and the call yields no list.
 */
int32_t BlockFinder::SelectRefinedBlocks(const Group *groups, int32_t groupCount, const Cell *cells,
                                         int32_t cellCount, const RefineContext &context) {
    for (int32_t g = 0; g < groupCount; ++g) {
        uint32_t changedBy = 0;
        if (!OutputsGroup(groups, groupCount, g, cells, cellCount, context, &changedBy)) continue;
        MarkChange(trail_.groups, g, changedBy);
        if (!AppendOutput(groups[g])) return 0;
    }
    return 1;
}

}  // namespace engblock
