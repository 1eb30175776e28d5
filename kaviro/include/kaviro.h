/*
 * kaviro.h - the character recognizer: one operation on one glyph bitmap.
 *
 *     CharDistance          how closely a glyph matches each printed Latin character
 *     KaviroCharDistanceFn  its type, for callers that load the library at run time
 *     CharDistanceKeepsNoState  1: an answer may be reused for the same arguments
 *     KaviroKeepsNoStateFn      its type
 *
 * The library (libkaviro.so, or kaviro.dll on 32-bit Windows) knows the
 * digits 0-9, the capitals A-Z and the small letters a-z as printed in common
 * sans-serif, serif and monospaced faces, at glyph heights of about 12 to 100
 * pixels. It keeps no state: calls on several threads share nothing, and
 * every result depends on the arguments alone, identically on every build.
 */
#ifndef KAVIRO_H
#define KAVIRO_H

#include <stdint.h>

#if defined(_WIN32)
#define KAVIRO_CALL __cdecl
#else
#define KAVIRO_CALL
#endif

#if defined(KAVIRO_BUILDING) && !defined(_WIN32)
#define KAVIRO_API __attribute__((visibility("default")))
#else
#define KAVIRO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Room in the score and candidate index buffers, and in the code buffer. */
#define KAVIRO_SCORE_SLOTS 102
#define KAVIRO_CODE_SLOTS 5

/*
 * CharDistance: scores one glyph against every character of a candidate list.
 *
 *   width, height    the glyph in pixels, 1 to 65535 each
 *   bitmap           height rows of (width + 7) / 8 bytes, top row first; the
 *                    most significant bit of a byte is the leftmost pixel, a
 *                    set bit is ink. Bits beyond width in a row's last byte
 *                    are ignored. Only read, and nothing past the last row.
 *   scores           102 floats, written: scores[i] is the similarity of
 *                    class i, from 0 (nothing alike) to 1 (identical); a
 *                    clean glyph of a known face scores above 0.93. Classes
 *                    0-9 are '0'-'9', 10-35 'A'-'Z', 36-61 'a'-'z'; entries
 *                    62 to 101, and classes outside the candidate list, are 0.
 *   candidateIndex   102 int32, written: positions 0..101 of scores, best
 *                    first: candidates by rising distance to their nearest
 *                    template, which is the order of falling score (so
 *                    candidates that all score 0 still come nearest first),
 *                    equal distances by position, then everything else by
 *                    position. candidateIndex[0] is the position of the best
 *                    candidate's score.
 *   codes            5 uint16, written: the character codes (ASCII) of the
 *                    five best candidates; 0 where there is none.
 *   candidates       the candidate list, only read:
 *                      {0, 0} (or any list not starting with -1, or NULL):
 *                          every character;
 *                      {-1, c1, c2, ..., 0}: only the codes listed, up to the
 *                          0 and at most 102 of them; codes the library does
 *                          not know are ignored. {-1, 81, 0} asks "is this a
 *                          capital Q?".
 *
 * Returns the number of candidates scored; 0 when the glyph is blank or the
 * list names no known character; -1 on bad input (a size out of range, a
 * null bitmap or buffer). Every return other than a count leaves the defined
 * answer "no match": all scores 0, candidateIndex[i] = i, all codes 0 (in
 * each result buffer that is not null).
 *
 * The caller removes the arguments (cdecl on 32-bit Windows); the export is
 * the undecorated name "CharDistance".
 */
KAVIRO_API int32_t KAVIRO_CALL CharDistance(int32_t width, int32_t height, const uint8_t *bitmap, float *scores,
                                            int32_t *candidateIndex, uint16_t *codes, const int16_t *candidates);

/* The type of CharDistance, for a caller that looks it up by name in a
 * library loaded at run time (the engine does): declarations only, so such
 * a caller needs no link dependency on the library. */
typedef int32_t(KAVIRO_CALL *KaviroCharDistanceFn)(int32_t width, int32_t height, const uint8_t *bitmap, float *scores,
                                                   int32_t *candidateIndex, uint16_t *codes,
                                                   const int16_t *candidates);

/*
 * CharDistanceKeepsNoState: 1. Every CharDistance result depends on its
 * arguments alone, so a caller that meets the same width, height, bitmap
 * bytes and candidate list again may take the earlier answer in place of a
 * call. A recognizer without this export is called for every glyph asked.
 */
KAVIRO_API int32_t KAVIRO_CALL CharDistanceKeepsNoState(void);
typedef int32_t(KAVIRO_CALL *KaviroKeepsNoStateFn)(void);

#ifdef __cplusplus
}
#endif

#endif /* KAVIRO_H */
