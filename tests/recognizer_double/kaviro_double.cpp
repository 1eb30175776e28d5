/*
 * kaviro_double.cpp - the scripted recognizer that the recognizer-pass tests
 * load in place of the real one.
 *
 *     CharDistance                 answer the next scripted reading, log the call
 *     CharDistanceKeepsNoState     what the test set (0 unless told)
 *     DoubleReset, DoubleQueue, DoubleQueueIndex, DoubleCallCount, DoubleGetCall,
 *     DoubleSetKeepsNoState
 *
 * Every call writes all 102 scores, all 102 candidate indices and all five
 * codes and reads every row of the glyph, so a caller whose buffers or bitmap
 * are short shows up under the address sanitizer. The best score sits at a
 * position that changes from call to call, and every other position holds a
 * decoy that would flip the caller's decision, so reading the wrong entry shows.
 */
#include "kaviro_double.h"

#include "kaviro.h"

#include <stddef.h>

#include <deque>
#include <vector>

namespace {

constexpr int32_t kSlots = KAVIRO_SCORE_SLOTS;

struct Answer {
    int32_t code;
    bool chosen;     // the test chose the first candidate index
    int32_t index;   // that index, perhaps outside the score buffer
    float score;     // the best score, or with a chosen index the fill of every entry
};

struct Script {
    std::deque<Answer> answers;
    std::vector<DoubleCall> calls;
    int32_t keepsNoState = 0;
};

Script &TheScript() {
    static Script script;
    return script;
}

}  // namespace

extern "C" {

KAVIRO_API int32_t KAVIRO_CALL CharDistance(int32_t width, int32_t height, const uint8_t *bitmap, float *scores,
                                            int32_t *candidateIndex, uint16_t *codes, const int16_t *candidates) {
    Script &script = TheScript();
    DoubleCall call = {};
    call.width = width;
    call.height = height;
    call.bitmap = bitmap;
    if (width > 0 && height > 0) {
        const int64_t bytes = static_cast<int64_t>((width + 7) / 8) * height;
        for (int64_t i = 0; i < bytes; ++i) call.bitmapSum += bitmap[i];
    }
    // The open list is two values; a list starting with -1 runs up to its 0.
    call.candidates[0] = candidates[0];
    call.candidateCount = 1;
    if (candidates[0] == -1) {
        while (call.candidateCount < 4) {
            const int16_t value = candidates[call.candidateCount];
            call.candidates[call.candidateCount++] = value;
            if (value == 0) break;
        }
    } else {
        call.candidates[call.candidateCount++] = candidates[1];
    }

    Answer answer = {0, false, 0, 0.0f};
    if (!script.answers.empty()) {
        answer = script.answers.front();
        script.answers.pop_front();
    }
    const int32_t callNumber = static_cast<int32_t>(script.calls.size());
    script.calls.push_back(call);

    if (answer.chosen) {
        // A chosen index, perhaps outside the buffer: every entry holds the fill.
        for (int32_t i = 0; i < kSlots; ++i) scores[i] = answer.score;
        candidateIndex[0] = answer.index;
        for (int32_t i = 1; i < kSlots; ++i) candidateIndex[i] = i;
    } else {
        const int32_t best = 1 + (callNumber * 37) % (kSlots - 1);
        const float decoy = answer.score >= 0.92f ? 0.0f : 0.99f;
        for (int32_t i = 0; i < kSlots; ++i) scores[i] = decoy;
        scores[best] = answer.score;
        candidateIndex[0] = best;
        for (int32_t i = 1; i < kSlots; ++i) candidateIndex[i] = (best + i) % kSlots;
    }
    codes[0] = static_cast<uint16_t>(answer.code);
    for (int32_t i = 1; i < KAVIRO_CODE_SLOTS; ++i) codes[i] = 81;
    return 0;
}

KAVIRO_API int32_t KAVIRO_CALL CharDistanceKeepsNoState(void) { return TheScript().keepsNoState; }

KAVIRO_DOUBLE_EXPORT void DoubleReset(void) {
    TheScript().answers.clear();
    TheScript().calls.clear();
    TheScript().keepsNoState = 0;
}

KAVIRO_DOUBLE_EXPORT void DoubleSetKeepsNoState(int32_t answer) { TheScript().keepsNoState = answer; }

KAVIRO_DOUBLE_EXPORT void DoubleQueue(int32_t code, float score) {
    TheScript().answers.push_back(Answer{code, false, 0, score});
}

KAVIRO_DOUBLE_EXPORT void DoubleQueueIndex(int32_t code, int32_t index, float fill) {
    TheScript().answers.push_back(Answer{code, true, index, fill});
}

KAVIRO_DOUBLE_EXPORT int32_t DoubleCallCount(void) { return static_cast<int32_t>(TheScript().calls.size()); }

KAVIRO_DOUBLE_EXPORT int32_t DoubleGetCall(int32_t i, DoubleCall *call) {
    if (i < 0 || static_cast<size_t>(i) >= TheScript().calls.size() || call == nullptr) return 0;
    *call = TheScript().calls[static_cast<size_t>(i)];
    return 1;
}

}  // extern "C"
