/*
 * refinements.h - the refined mode: its switches, their names, and the trail
 * of what each one changed.
 *
 *     Refinement          one bit of EngineOptions::refinements per refinement
 *     kRefinementNames    the name of each bit, as the tool and the trace spell it
 *     kAllRefinements     every refinement: the tool's --refine
 *     RefinementName      the name of one bit
 *     FindRefinement      the bit of a name
 *     RefinementTrail     per cell and per group: the refinements that changed it
 *
 * The exact mode (refinements 0) is what the two exported operations always
 * run and what every stage does when no bit is set. Each refinement is one
 * O(cells) or O(groups) pass or a changed constant of one stage, with no new
 * per-pixel work:
 *
 *   height-tolerance  labelling (label.cpp): the height tolerance is capped,
 *                     so capitals and digits at 0.8-0.9 of the ideograph
 *                     height stay outside it on pages whose kana or Hangul
 *                     spread the heights
 *   narrow-full       recognizer pass (recognizer_pass.cpp): a narrow Full
 *                     cell beside Latin text that the recognizer reads as a
 *                     letter or digit with a high score becomes Latin
 *   letter-gap        regrouping (regroup.cpp): the letter-gap cap scales with
 *                     the type, so large type no longer splits words
 *   latin-lines       output (refine.cpp): in a line with no glyph of
 *                     ideograph size (a heading, option tags, code) every
 *                     letter is Latin and words part at word spaces of the
 *                     line's own size
 *   between-letters   output (refine.cpp): a narrow Full cell a letter gap
 *                     from a Latin cell on either side is a letter (p of
 *                     popen set taller than the size rules allow)
 *   tall-letters      output (refine.cpp, with a recognizer): a narrow Full
 *                     cell standing on the baseline of the Latin letter
 *                     beside it, not from the top of its line and reading
 *                     well is a letter (the l, d, f of a CJK face's own
 *                     Latin, as tall as its ideographs)
 *   pitch-letters     output (refine.cpp): a narrow Full cell whose centre
 *                     stands one advance from the letters of a run set at
 *                     one fixed advance (a monospaced face, or a CJK face's
 *                     own half-width Latin) is a letter or a bracket of it
 *   join-pieces       output (refine.cpp): consecutive Latin groups of one
 *                     line closer than a fraction of the glyph height join
 *   narrow-gap        output (refine.cpp): beside a narrow letter (1, l,
 *                     i) the blank join-pieces allows grows by half the
 *                     width the letter lacks against its neighbour, as a
 *                     narrow digit stands centred in a digit's advance
 *   mono-pitch        output (refine.cpp): Latin groups of one line whose
 *                     letter centres step by one fixed advance (a
 *                     monospaced face) join across the wide gaps beside i
 *                     and l
 *   marks             output (refine.cpp): a mark inside a word or number
 *                     (point, comma, hyphen, slash, underscore, bracket,
 *                     %) joins the Latin groups on either side of it
 *   particles         output (refine.cpp): a group of narrow letters and
 *                     glyph-wide cells after them (45 and the Hangul
 *                     particle or counter set right after it) parts before
 *                     the wide cells, which go with the glyphs after them
 *   kana-pieces       output (refine.cpp): a group narrower than the output
 *                     limit that is a piece of a glyph (a kana's stroke and
 *                     the two strokes beside it, as in に; a radical that
 *                     makes one glyph's width with the cell beside it) is
 *                     dropped before anything reads it
 *   wide-cells        output (refine.cpp): a group whose cells are mostly
 *                     glyph-wide (flat Hangul syllables, wide kana, heading
 *                     ideographs) is dropped
 *   verify            output (refine.cpp, with a recognizer): a group whose
 *                     cells the recognizer reads poorly is dropped
 *   attach-marks      output (refine.cpp): a word takes the brackets, quotes,
 *                     underscores and leading hyphens it holds (tar(1),
 *                     --since, __STDC), and the word beyond a bracket
 *                     (chown(const)
 *   narrow-words      output (refine.cpp): short words (AI, 5G, 17) narrower
 *                     than the output width limit are returned when their
 *                     cells look like letters
 *   narrow-single     output (refine.cpp, with a recognizer): a one-cell
 *                     letter or digit standing on the baseline of the
 *                     ideograph beside it and apart from its neighbours (a
 *                     digit may stand close to a glyph, as in 8이, and
 *                     beside kana as wide as a glyph) is returned (3 in
 *                     ソール3に)
 *   accept-one        acceptance (refine.cpp): one word-like Latin group
 *                     accepts the page instead of three
 */
#ifndef ENGBLOCK_REFINEMENTS_H
#define ENGBLOCK_REFINEMENTS_H

#include <stdint.h>
#include <string.h>

namespace engblock {

enum Refinement : uint32_t {
    kRefineHeightTolerance = 1u << 0,
    kRefineNarrowFull = 1u << 1,
    kRefineLetterGap = 1u << 2,
    kRefineJoinPieces = 1u << 3,
    kRefineMarks = 1u << 4,
    kRefineWideCells = 1u << 5,
    kRefineVerify = 1u << 6,
    kRefineNarrowWords = 1u << 7,
    kRefineAcceptOne = 1u << 8,
    kRefineAttachMarks = 1u << 9,
    kRefineMonoPitch = 1u << 10,
    kRefineLatinLines = 1u << 11,
    kRefineNarrowSingle = 1u << 12,
    kRefineBetweenLetters = 1u << 13,
    kRefineNarrowGap = 1u << 14,
    kRefineTallLetters = 1u << 15,
    kRefineParticles = 1u << 16,
    kRefineKanaPieces = 1u << 17,
    kRefinePitchLetters = 1u << 18,
};

struct RefinementNameEntry {
    uint32_t bit;
    const char *name;
};

// In pipeline order: the order the trace lists them in.
constexpr RefinementNameEntry kRefinementNames[] = {
    {kRefineHeightTolerance, "height-tolerance"},
    {kRefineNarrowFull, "narrow-full"},
    {kRefineLetterGap, "letter-gap"},
    {kRefineLatinLines, "latin-lines"},
    {kRefineBetweenLetters, "between-letters"},
    {kRefineTallLetters, "tall-letters"},
    {kRefinePitchLetters, "pitch-letters"},
    {kRefineJoinPieces, "join-pieces"},
    {kRefineNarrowGap, "narrow-gap"},
    {kRefineMonoPitch, "mono-pitch"},
    {kRefineMarks, "marks"},
    {kRefineParticles, "particles"},
    {kRefineKanaPieces, "kana-pieces"},
    {kRefineWideCells, "wide-cells"},
    {kRefineVerify, "verify"},
    {kRefineAttachMarks, "attach-marks"},
    {kRefineNarrowWords, "narrow-words"},
    {kRefineNarrowSingle, "narrow-single"},
    {kRefineAcceptOne, "accept-one"},
};
constexpr int kRefinementCount = static_cast<int>(sizeof kRefinementNames / sizeof kRefinementNames[0]);

constexpr uint32_t AllRefinementBits() {
    uint32_t bits = 0;
    for (const RefinementNameEntry &entry : kRefinementNames) bits |= entry.bit;
    return bits;
}
constexpr uint32_t kAllRefinements = AllRefinementBits();

// The name of one bit, or null when it names no refinement.
inline const char *RefinementName(uint32_t bit) {
    for (const RefinementNameEntry &entry : kRefinementNames)
        if (entry.bit == bit) return entry.name;
    return nullptr;
}

// The bit of a name (length bytes of text), or 0 when no refinement has it.
inline uint32_t FindRefinement(const char *text, size_t length) {
    for (const RefinementNameEntry &entry : kRefinementNames)
        if (strlen(entry.name) == length && memcmp(entry.name, text, length) == 0) return entry.bit;
    return 0;
}

/*
 * RefinementTrail: what the refined mode changed, for the observer.
 * Notes
 *   1. Kept by the driver in refined mode only (null pointers in the exact
 *      mode), in fixed global blocks of cellCount and group-table-room
 *      entries, all zero at the start.
 *   2. cells[i] holds the bits of the refinements that changed cell i: its
 *      kind, or the group it ends in.
 *   3. groups[g] holds the bits of the refinements that shaped group g of
 *      the regrouped table (a join, a wider cap); dropped[g] is the bit of
 *      the refinement that dropped it from the output (0: kept). A group
 *      joined into the one before it is dropped by the joining refinement.
 */
struct RefinementTrail {
    uint32_t *cells = nullptr;
    uint32_t *groups = nullptr;
    uint32_t *dropped = nullptr;
};

// Marks what refinement bit changed in slot index of a trail table; a null
// table (the exact mode, or a test without a trail) is left alone.
inline void MarkChange(uint32_t *table, int64_t index, uint32_t bit) {
    if (table != nullptr && index >= 0) table[index] |= bit;
}

}  // namespace engblock

#endif  // ENGBLOCK_REFINEMENTS_H
