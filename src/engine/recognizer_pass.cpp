/*
 * recognizer_pass.cpp - the labels that a character recognizer settles.
 *
 *     RelabelWithRecognizer   walk the initial groups, ask the recognizer about
 *                             doubtful glyphs, change cell kinds (with the
 *                             call's own recognizer, or one already loaded)
 *       RelabelPass           the walk itself
 *     OpenRecognizer, CloseRecognizer   the recognizer of one call: the library
 *                             and its buffers (and, in the refined mode, each
 *                             cell's reading so far)
 *     ReadCell                one cell's reading, asked for once per call
 *
 * Runs after the initial grouping and before the regrouping. Reads the groups
 * of the initial grouping (their cells and widths, margins included), the cell
 * kinds, first kinds, boxes and bitmaps, and the page's mean glyph size; writes
 * only cell kinds. Glyph-wide pairs become one Full glyph or two confirmed or
 * doubtful Latin cells, lone Latin cells are confirmed, demoted or joined to a
 * Full neighbour, and mixed wide groups have their Latin cells checked.
 */
#include <string.h>

#include <cmath>

#include "engine/block_finder.h"
#include "engine/messages.h"
#include "engine/reading_memo.h"
#include "engine/recognizer.h"
#include "engine/recognizer_library.h"
#include "extract/cell_extractor.h"
#include "kaviro.h"
#include "platform/platform.h"

namespace engblock {
namespace {

// The recognizer's result buffers, sized as its header says; the return value
// of a call carries nothing the pass uses.
constexpr SIZE_T kScoreBytes = KAVIRO_SCORE_SLOTS * sizeof(float);             // 408
constexpr SIZE_T kCandidateIndexBytes = KAVIRO_SCORE_SLOTS * sizeof(int32_t);  // 408
constexpr SIZE_T kCodeBytes = KAVIRO_CODE_SLOTS * sizeof(uint16_t);            // 10

// Character codes the rules name.
constexpr uint16_t kCodeB = 66;
constexpr uint16_t kCodeD = 68;
constexpr uint16_t kCodeE = 69;
constexpr uint16_t kCodeO = 79;
constexpr uint16_t kCodeQ = 81;
constexpr uint16_t kCodeSmallA = 97;
constexpr uint16_t kCodeSmallG = 103;

// Everything one pass works on.
struct Pass {
    const RecognizerSession *session;
    KaviroCharDistanceFn charDistance;
    Cell *cells;
    int32_t cellCount;
    const uint8_t *store;
    double meanWidth;
    double meanHeight;
    int16_t openList[2];
    int16_t qList[3];
    ReadingMemo *memo;
    const CellExtractor *deferred;  // writes a cell's bitmap before it is read, or null
};

/*
 * CallRecognizer: one recognizer call for a cell and its best code and score.
 * Notes
 *   1. The score is the entry of the score buffer that the first candidate
 *      index names; an index outside the buffer reads as no match (score 0)
 *      rather than as memory beyond it.
 *   2. A score that is no number reads as no match too, so it is never above
 *      a threshold nor "0.92 or more".
 */
Reading CallRecognizer(const RecognizerSession &r, KaviroCharDistanceFn charDistance, const Cell &cell,
                       const uint8_t *store, const int16_t *candidates) {
    charDistance(cell.width, cell.height, store + cell.bitmapOffset, r.scores, r.candidateIndex, r.codes,
                 candidates);
    Reading reading;
    reading.code = r.codes[0];
    const int32_t best = r.candidateIndex[0];
    reading.score = (best >= 0 && best < KAVIRO_SCORE_SLOTS) ? r.scores[best] : 0.0f;
    if (std::isnan(reading.score)) reading.score = 0.0f;
    return reading;
}

KaviroCharDistanceFn EntryOf(const RecognizerSession &session) {
    // Through the generic function pointer type, so no warning about the cast.
    return reinterpret_cast<KaviroCharDistanceFn>(reinterpret_cast<void (*)(void)>(session.charDistance));
}

// Keeps a reading with every character as a candidate for the refined mode.
void Remember(const RecognizerSession &session, int32_t k, const Reading &reading) {
    if (session.cellScores == nullptr || k < 0 || k >= session.cellCount) return;
    session.cellScores[k] = reading.score;
    session.cellCodes[k] = reading.code;
}

/*
 * Recognize: one reading of the pass for cell k, the memo's, else a call
 * (kept in the memo).
 * Notes
 *   1. When the call defers the bitmaps, the cell's bitmap is written first,
 *      before it is hashed, compared or sent: the same bytes at the same
 *      offset as cell building would have written. A cell the memo compares
 *      against was written when it was first read.
 */
Reading Recognize(const Pass &pass, int32_t k, const int16_t *candidates) {
    const Cell &cell = pass.cells[k];
    if (pass.deferred != nullptr) pass.deferred->WriteBitmap(cell);
    const bool qList = candidates != pass.openList;
    if (pass.memo == nullptr) {
        const Reading reading = CallRecognizer(*pass.session, pass.charDistance, cell, pass.store, candidates);
        if (!qList) Remember(*pass.session, k, reading);
        return reading;
    }
    const uint32_t hash = ReadingMemo::HashOf(cell, pass.store);
    bool found = false;
    const int32_t slot = pass.memo->Find(pass.cells, pass.store, cell, qList, hash, &found);
    Reading reading;
    if (found) {
        reading = pass.memo->At(slot);
    } else {
        reading = CallRecognizer(*pass.session, pass.charDistance, cell, pass.store, candidates);
        if (slot >= 0) pass.memo->Keep(slot, hash, k, qList, reading);
    }
    if (!qList) Remember(*pass.session, k, reading);
    return reading;
}

// Scores are single precision against double bounds: a single-precision 0.93
// (0.930000007) is above 0.93, a single-precision 0.9 (0.899999976) is not above 0.9.
bool ScoreAbove(float score, double bound) { return static_cast<double>(score) > bound; }
bool ScoreAtLeast(float score, double bound) { return static_cast<double>(score) >= bound; }

bool InTable(const Pass &pass, int64_t k) { return k >= 0 && k < pass.cellCount; }

// Cells a and b are both in the table and on one line.
bool SameLine(const Pass &pass, int64_t a, int64_t b) {
    return InTable(pass, a) && InTable(pass, b) && pass.cells[a].lineIndex == pass.cells[b].lineIndex;
}

// A neighbour beyond either end of the table is not Full.
bool IsFull(const Pass &pass, int64_t k) { return InTable(pass, k) && pass.cells[k].kind == Full; }

/*
 * RelabelGlyphPair: a glyph-wide group of two cells.
 * Notes
 *   1. One Full cell beside a Latin, Unsure or Single one makes both Full
 *      without a call: the pair is one ideograph cut in two.
 *   2. Two Latin cells are both recognized first; a neighbour 5 columns away
 *      or nearer then makes both Unsure whatever the scores, and a B or E
 *      read in either cell makes both Unsure whatever the gaps.
 *   3. The first group has nothing before it (left gap 100). Kept as is: the
 *      last group is given a left gap of 10 without measuring it, and neither
 *      end group has its right gap measured; the answers on every page
 *      depend on these fixed values, and 10 lies above the 5-column limit,
 *      so the last pair is never made Unsure by its left neighbour alone.
 */
void RelabelGlyphPair(Pass &pass, int32_t gi, int32_t groupCount, int32_t first, int32_t nLatin, int32_t nFull,
                      int32_t nOther) {
    Cell *cells = pass.cells;
    if (nFull == 1 && nOther == 1) {
        cells[first].kind = Full;
        cells[first + 1].kind = Full;
        return;
    }
    if (nLatin != 2) return;

    const Reading firstReading = Recognize(pass, first, pass.openList);
    const Reading secondReading = Recognize(pass, first + 1, pass.openList);

    int32_t leftGap;
    bool rightMeasured = false;
    int32_t rightGap = 0;
    if (gi == 0) {
        leftGap = 100;
    } else if (gi == groupCount - 1) {
        leftGap = 10;
    } else {
        leftGap = SameLine(pass, first - 1, first) ? GapBetween(cells[first - 1], cells[first]) : 10;
        if (SameLine(pass, first + 1, static_cast<int64_t>(first) + 2)) {
            rightMeasured = true;
            rightGap = GapBetween(cells[first + 1], cells[first + 2]);
        }
    }

    uint8_t kind;
    if (leftGap <= 5 || (rightMeasured && rightGap <= 5))
        kind = Unsure;
    else if (ScoreAbove(firstReading.score, 0.93) || ScoreAbove(secondReading.score, 0.93))
        kind = Latin;
    else
        kind = Unsure;
    if (firstReading.code == kCodeB || firstReading.code == kCodeE || secondReading.code == kCodeB || secondReading.code == kCodeE) kind = Unsure;
    cells[first].kind = kind;
    cells[first + 1].kind = kind;
}

// Codes that a lone Latin-sized glyph is too often misread as.
bool DoubtfulLoneCode(uint16_t code) {
    return code == kCodeE || code == kCodeB || code == kCodeD || code == kCodeSmallG || code == kCodeSmallA;
}

/*
 * RelabelLoneLatin: a glyph-wide group of one Latin cell c.
 * Notes
 *   1. With room on both sides (3 columns or more) the cell is confirmed only
 *      by a good score for a code that is not easily misread.
 *   2. Squeezed within 2 columns of a Full neighbour, a good score makes it
 *      Unsure and a poor one makes it part of the neighbour's ideograph
 *      (Full). The left neighbour is looked at before the right one.
 *   3. A gap of 3 is room enough: the bound is inclusive.
 */
void RelabelLoneLatin(Pass &pass, int32_t gi, int32_t groupCount, int32_t c) {
    Cell *cells = pass.cells;
    const bool firstGroup = gi == 0;
    const bool lastGroup = gi == groupCount - 1;
    int32_t leftGap;
    int32_t rightGap;
    if (firstGroup) {
        leftGap = 100;
        rightGap = lastGroup ? 100 : 10;
    } else if (lastGroup) {
        leftGap = 10;
        rightGap = 100;
    } else {
        leftGap = SameLine(pass, c - 1, c) ? GapBetween(cells[c - 1], cells[c]) : 10;
        rightGap = SameLine(pass, c, static_cast<int64_t>(c) + 1) ? GapBetween(cells[c], cells[c + 1]) : 10;
    }

    if (leftGap >= 3 && rightGap >= 3) {
        const Reading reading = Recognize(pass, c, pass.openList);
        if (!ScoreAtLeast(reading.score, 0.92) || DoubtfulLoneCode(reading.code)) cells[c].kind = Unsure;
        return;
    }
    if (firstGroup || lastGroup) return;

    if (leftGap < 3 && IsFull(pass, c - 1)) {
        const Reading reading = Recognize(pass, c, pass.openList);
        cells[c].kind = ScoreAtLeast(reading.score, 0.92) ? Unsure : Full;
    } else if (rightGap < 3 && IsFull(pass, static_cast<int64_t>(c) + 1)) {
        const Reading reading = Recognize(pass, c, pass.openList);
        cells[c].kind = ScoreAtLeast(reading.score, 0.92) ? Unsure : Full;
    }
}

/*
 * RelabelWideGroup: a group wider than a glyph that mixes kinds.
 * Notes
 *   1. Cells are visited left to right, and each rule sees the kinds that the
 *      earlier cells were given, the neighbours' included. The neighbours are
 *      the cells before and after in the table and may belong to other groups.
 *   2. A narrow Full cell is examined with the Q list when a neighbour inside
 *      the group is not Full; on the left that neighbour must not be the
 *      group's first cell. A Q turns it Latin and gives both neighbours back
 *      the kinds labelling first gave them (the Q's tail had split the word).
 *   3. A neighbour beyond either end of the cell table is not Full, and
 *      nothing is given back in its place.
 *   4. Widths and heights are compared with mean-size products formed in
 *      double precision, unrounded: a width of exactly 0.8 or 1.2 mean widths
 *      falls in neither band.
 */
void RelabelWideGroup(Pass &pass, int32_t first, int32_t end) {
    Cell *cells = pass.cells;
    const double narrow = 0.8 * pass.meanWidth;
    const double wide = 1.2 * pass.meanWidth;
    const double low = 0.6 * pass.meanHeight;
    for (int32_t k = first; k < end; ++k) {
        Cell &cell = cells[k];
        const double width = cell.width;
        const double height = cell.height;
        if (cell.kind == Latin && height > low) {
            if (width > narrow && width < wide) {
                const Reading reading = Recognize(pass, k, pass.openList);
                if (!(ScoreAbove(reading.score, 0.93) && reading.code != kCodeO)) cell.kind = Unsure;
            } else if (width < narrow) {
                cell.kind = Unsure;
            }
        } else if (cell.kind == Latin && height <= low) {
            if (IsFull(pass, static_cast<int64_t>(k) - 1) && IsFull(pass, static_cast<int64_t>(k) + 1))
                cell.kind = Full;
        } else if (cell.kind == Full && width < narrow) {
            const bool examined = (k >= first + 2 && !IsFull(pass, k - 1)) || (k <= end - 2 && !IsFull(pass, k + 1));
            if (!examined) continue;
            pass.qList[0] = -1;
            pass.qList[1] = static_cast<int16_t>(kCodeQ);
            pass.qList[2] = 0;
            const Reading reading = Recognize(pass, k, pass.qList);
            if (reading.code == kCodeQ && ScoreAbove(reading.score, 0.9)) {
                if (InTable(pass, static_cast<int64_t>(k) - 1)) cells[k - 1].kind = cells[k - 1].firstKind;
                if (InTable(pass, static_cast<int64_t>(k) + 1)) cells[k + 1].kind = cells[k + 1].firstKind;
                cell.kind = Latin;
            }
        }
    }
}

void FreeBlock(void *block) {
    if (block != nullptr) GlobalFree(static_cast<HGLOBAL>(block));
}

}  // namespace

/*
 * CloseRecognizer: frees what OpenRecognizer obtained; null entries were
 * never had. The buffers go in the reverse order of their requests, then
 * the library.
 */
void CloseRecognizer(RecognizerSession *session) {
    FreeBlock(session->cellCodes);
    FreeBlock(session->cellScores);
    FreeBlock(session->codes);
    FreeBlock(session->candidateIndex);
    FreeBlock(session->scores);
    if (session->library != nullptr) FreeLibrary(session->library);
    *session = RecognizerSession();
}

/*
 * ReadCell: the reading of cell k with every character as a candidate.
 * Notes
 *   1. A reading the session holds for the cell (the recognizer pass or an
 *      earlier refinement asked for it) is given again without a call; the
 *      recognizer keeps no state, so the call would give the same.
 *   2. With no recognizer loaded the reading is no match (code 0, score 0).
 *   3. With a memo in the session (the refined driver's), a cell whose
 *      bitmap and size repeat a cell read before takes that reading: the
 *      same glyph printed many times on a page is sent to the recognizer once.
 *   4. When the call defers the bitmaps (session.deferred), the cell's bitmap
 *      is written here, before it is hashed, compared or sent, as Recognize
 *      does; a cell the session already holds a reading for is not written
 *      again (nothing reads it). A cell the memo compares against was
 *      written when it was first read.
 */
Reading ReadCell(const RecognizerSession &session, const Cell *cells, int32_t k, const uint8_t *store) {
    if (!session.ready()) return Reading{0, 0.0f};
    if (session.cellScores != nullptr && k >= 0 && k < session.cellCount && session.cellScores[k] >= 0.0f)
        return Reading{session.cellCodes[k], session.cellScores[k]};
    if (session.deferred != nullptr) session.deferred->WriteBitmap(cells[k]);
    const int16_t every[2] = {0, 0};
    if (session.memo == nullptr) {
        const Reading reading = CallRecognizer(session, EntryOf(session), cells[k], store, every);
        Remember(session, k, reading);
        return reading;
    }
    const uint32_t hash = ReadingMemo::HashOf(cells[k], store);
    bool found = false;
    const int32_t slot = session.memo->Find(cells, store, cells[k], false, hash, &found);
    Reading reading;
    if (found) {
        reading = session.memo->At(slot);
    } else {
        reading = CallRecognizer(session, EntryOf(session), cells[k], store, every);
        if (slot >= 0) session.memo->Keep(slot, hash, k, false, reading);
    }
    Remember(session, k, reading);
    return reading;
}

/*
 * OpenRecognizer: loads the recognizer and obtains its buffers for one call.
 * Returns true when the session is ready.
 * Notes
 *   1. The three result buffers are requested before any is tested; with
 *      remember (the refined mode) each cell's reading is kept too, in two
 *      more buffers of cellCount entries requested after them (scores start
 *      at -1: not yet asked).
 *   2. Without a library, or one that lacks CharDistance, no buffer is asked
 *      for and nothing is shown. A missing buffer is shown to the user, and
 *      everything had is released: the session is then empty.
 *   3. A recognizer in the options (loaded once by an open engine) is taken
 *      as it is: the session's library stays null, so closing the session
 *      leaves it loaded for the next call. Buffers stay the call's own.
 */
bool BlockFinder::OpenRecognizer(RecognizerSession *session, int32_t cellCount, bool remember) {
    *session = RecognizerSession();
    FARPROC proc = nullptr;
    if (options_ != nullptr && options_->recognizer != nullptr) {
        // Loaded by the engine's owner, for many calls: used, never unloaded.
        proc = options_->recognizer->charDistance;
        if (proc == nullptr) return false;
        session->keepsNoState = RecognizerKeepsNoState(options_->recognizer->library);
    } else {
        char pathBuffer[kPathRoom];
        const char *path = RecognizerLibraryPath(options_, pathBuffer, sizeof pathBuffer);
        if (path == nullptr) return false;
        HMODULE library = LoadRecognizerLibrary(path, &proc);
        if (library == nullptr) return false;
        session->library = library;
        session->keepsNoState = RecognizerKeepsNoState(library);
    }
    session->scores = static_cast<float *>(GlobalAlloc(GPTR, kScoreBytes));
    session->candidateIndex = static_cast<int32_t *>(GlobalAlloc(GPTR, kCandidateIndexBytes));
    session->codes = static_cast<uint16_t *>(GlobalAlloc(GPTR, kCodeBytes));
    bool missing = session->scores == nullptr || session->candidateIndex == nullptr || session->codes == nullptr;
    if (!missing && remember && cellCount > 0) {
        const SIZE_T count = static_cast<SIZE_T>(cellCount);
        session->cellScores = static_cast<float *>(GlobalAlloc(GPTR, count * sizeof(float)));
        session->cellCodes = static_cast<uint16_t *>(GlobalAlloc(GPTR, count * sizeof(uint16_t)));
        missing = session->cellScores == nullptr || session->cellCodes == nullptr;
        if (!missing) {
            for (int32_t k = 0; k < cellCount; ++k) session->cellScores[k] = -1.0f;
            session->cellCount = cellCount;
        }
    }
    if (missing) {
        MessageBoxA(nullptr, kMessageRecognizerMemory, "", MB_OK);
        CloseRecognizer(session);
        return false;
    }
    session->charDistance = proc;
    return true;
}

/*
 * RelabelWithRecognizer: the recognizer pass over the initial groups.
 * Notes
 *   1. The library is loaded and the three result buffers obtained once per
 *      call (OpenRecognizer); all three are requested before any is tested,
 *      and everything had is released and the library unloaded on every way
 *      out. The buffers start all zero: a recognizer that writes nothing
 *      reads as score 0 and code 0 on its first call, and as the previous
 *      answer after that, never as leftover memory.
 *   2. Without a library, or one that lacks CharDistance, no buffer is asked
 *      for, no kind changes and nothing is shown: the later stages work on
 *      the labels as they stand.
 *   3. A missing buffer is shown to the user and the pass changes no kind;
 *      the driver goes on with the regrouping either way.
 *   4. With open (the refined driver, which keeps its recognizer for the
 *      later passes) that session is used as it is, and left open.
 */
void BlockFinder::RelabelWithRecognizer(int32_t groupCount, const Group *groups, int32_t cellCount, Cell *cells,
                                        const PageStats *stats, const uint8_t *store, const RecognizerSession *open) {
    if (open != nullptr) {
        RelabelPass(*open, groupCount, groups, cellCount, cells, stats, store);
        return;
    }
    RecognizerSession session;
    if (!OpenRecognizer(&session, cellCount, false)) return;
    RelabelPass(session, groupCount, groups, cellCount, cells, stats, store);
    CloseRecognizer(&session);
}

/*
 * RelabelPass: the pass itself, with a recognizer already loaded.
 * Notes
 *   1. Width classes compare the group's width (margins included) with mean
 *      width products formed in double precision: a width of exactly 1.2 mean
 *      widths is neither glyph-wide nor wide, and 0.5 mean widths or less is
 *      too narrow to judge.
 *   2. A group whose cells do not all lie in the table is passed over.
 *   3. A session that keeps the cells' readings (refined mode) is given
 *      every reading made with every character as a candidate.
 *   4. A cell whose bitmap, size and list repeat an earlier call of the
 *      pass takes that call's reading (ReadingMemo): the same glyph printed
 *      many times on a page is sent to the recognizer once. Only for a
 *      recognizer that states it keeps no state: any other is called for
 *      every cell the rules ask about, as they ask.
 *   5. When the call defers the bitmaps (the exact mode), each cell asked
 *      about has its bitmap written just before it is read (Recognize).
 */
void BlockFinder::RelabelPass(const RecognizerSession &session, int32_t groupCount, const Group *groups,
                                     int32_t cellCount, Cell *cells, const PageStats *stats, const uint8_t *store) {
    if (!session.ready()) return;
    Pass pass;
    pass.session = &session;
    pass.charDistance = EntryOf(session);
    pass.cells = cells;
    pass.cellCount = cellCount;
    pass.store = store;
    pass.meanWidth = stats->meanWidth;
    pass.meanHeight = stats->meanHeight;
    pass.openList[0] = 0;
    pass.openList[1] = 0;
    pass.qList[0] = -1;
    pass.qList[1] = static_cast<int16_t>(kCodeQ);
    pass.qList[2] = 0;
    ReadingMemo memo;
    pass.memo = session.keepsNoState ? &memo : nullptr;
    pass.deferred = deferredBitmaps_;

    const double glyphLower = 0.5 * pass.meanWidth;
    const double glyphUpper = 1.2 * pass.meanWidth;
    for (int32_t gi = 0; gi < groupCount; ++gi) {
        const Group &group = groups[gi];
        const int32_t first = group.first;
        const int32_t count = group.count;
        if (first < 0 || count < 1 || static_cast<int64_t>(first) + count > cellCount) continue;
        const int32_t end = first + count;

        int32_t nLatin = 0, nFull = 0, nUnsure = 0, nSingle = 0;
        for (int32_t k = first; k < end; ++k) {
            switch (cells[k].kind) {
                case Latin: ++nLatin; break;
                case Full: ++nFull; break;
                case Unsure: ++nUnsure; break;
                case Single: ++nSingle; break;
                default: break;
            }
        }

        const double width = static_cast<double>(static_cast<int64_t>(group.right) - group.left);
        if (width > glyphLower && width < glyphUpper) {
            if (count == 2)
                RelabelGlyphPair(pass, gi, groupCount, first, nLatin, nFull, nLatin + nUnsure + nSingle);
            else if (count == 1 && cells[first].kind == Latin)
                RelabelLoneLatin(pass, gi, groupCount, first);
        } else if (width > glyphUpper) {
            if (nLatin != count && nFull != count) RelabelWideGroup(pass, first, end);
        }
    }
}

}  // namespace engblock
