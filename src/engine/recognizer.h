/*
 * recognizer.h - the character recognizer as one call of the engine holds it.
 *
 *     RecognizerSession   the loaded library, its result buffers and, in the
 *                         refined mode, each cell's reading so far
 *     Reading             the best code and score of one recognizer call
 *
 * The library is loaded and the buffers obtained once per call, by the
 * recognizer pass (recognizer_pass.cpp); in the refined mode the driver keeps
 * the session open until the output stage has verified its groups. The
 * recognizer's header is not included here: the entry is kept as a generic
 * function pointer and cast where it is called.
 */
#ifndef ENGBLOCK_RECOGNIZER_H
#define ENGBLOCK_RECOGNIZER_H

#include <stdint.h>

#include "engine/records.h"
#include "platform/platform.h"

namespace engblock {

class CellExtractor;
class ReadingMemo;

struct Reading {
    uint16_t code;
    float score;
};

struct RecognizerSession {
    HMODULE library = nullptr;
    FARPROC charDistance = nullptr;  // CharDistance, null when none is loaded
    float *scores = nullptr;
    int32_t *candidateIndex = nullptr;
    uint16_t *codes = nullptr;
    // Refined mode: the reading of each cell with every character as a
    // candidate, once it has been asked for (score below 0: not yet).
    float *cellScores = nullptr;
    uint16_t *cellCodes = nullptr;
    int32_t cellCount = 0;
    // Refined mode: the readings by bitmap (reading_memo.h), or null.
    ReadingMemo *memo = nullptr;
    // Refined mode: writes a cell's bitmap before ReadCell reads it when the
    // call defers the bitmaps (image.cpp), or null (bitmaps written).
    const CellExtractor *deferred = nullptr;
    // The recognizer states that its answers depend on the arguments alone
    // (RecognizerKeepsNoState): only then may a reading be reused by bitmap.
    bool keepsNoState = false;

    bool ready() const { return charDistance != nullptr; }
};

// The best code and score of cell k with every character as a candidate;
// a cell read before is not read again (refined mode).
Reading ReadCell(const RecognizerSession &session, const Cell *cells, int32_t k, const uint8_t *store);

// Frees what OpenRecognizer obtained and unloads the library; the session is
// then empty.
void CloseRecognizer(RecognizerSession *session);

}  // namespace engblock

#endif  // ENGBLOCK_RECOGNIZER_H
