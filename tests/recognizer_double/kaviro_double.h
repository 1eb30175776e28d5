/*
 * kaviro_double.h - a scripted stand-in for the character recognizer.
 *
 *     CharDistance        the recognizer's operation: answers from the script
 *     DoubleReset         forget the script and the calls seen
 *     DoubleQueue         the next call's best code and score
 *     DoubleQueueIndex    the next call names a candidate position of the
 *                         test's choosing (also one outside the score buffer)
 *     DoubleCallCount     calls seen since the reset
 *     DoubleGetCall       what call i was given
 *     DoubleSetKeepsNoState  what CharDistanceKeepsNoState answers (0 after a
 *                         reset: a scripted double does keep state)
 *
 * A test loads the library itself (to keep it resident and reach the script
 * functions) and hands the same file to the engine. Answers are used in the
 * order queued; a call with nothing queued answers code 0 with score 0.
 */
#ifndef KAVIRO_DOUBLE_H
#define KAVIRO_DOUBLE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The double's own controls; CharDistance itself is declared by kaviro.h. */
#if defined(_WIN32)
#define KAVIRO_DOUBLE_EXPORT __declspec(dllexport)
#else
#define KAVIRO_DOUBLE_EXPORT __attribute__((visibility("default")))
#endif

/* What one CharDistance call was given. */
typedef struct DoubleCall {
    int32_t width;
    int32_t height;
    const uint8_t *bitmap;
    uint32_t bitmapSum;       /* sum of the bitmap's bytes, all rows read */
    int16_t candidates[4];    /* the candidate list as far as it reaches */
    int32_t candidateCount;
} DoubleCall;

typedef void (*DoubleResetProc)(void);
typedef void (*DoubleQueueProc)(int32_t code, float score);
typedef void (*DoubleQueueIndexProc)(int32_t code, int32_t index, float fill);
typedef int32_t (*DoubleCallCountProc)(void);
typedef int32_t (*DoubleGetCallProc)(int32_t i, DoubleCall *call);
typedef void (*DoubleSetKeepsNoStateProc)(int32_t answer);

#ifdef __cplusplus
}
#endif

#endif /* KAVIRO_DOUBLE_H */
