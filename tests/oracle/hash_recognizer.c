/*
 * hash_recognizer.c - a recognizer whose answers are a hash of what it is
 * given, for the engine/model comparison (model.py holds the same function
 * in Python, hash_char_distance, so the model knows every answer).
 *
 *     CharDistance    the recognizer's operation, exported by name
 *
 * The answer for one call is fixed by a 32-bit FNV-1a hash (offset basis
 * 2166136261, prime 16777619) over, in this order:
 *     width and height        four bytes each, little-endian two's complement
 *     the bitmap              height rows of (width + 7) / 8 bytes, with the
 *                             bits of a row's last byte beyond width taken as
 *                             0 (they are not part of the glyph); no byte
 *                             at all when width or height is 0 or less
 *     the candidate list      'R' and each listed code (two bytes,
 *                             little-endian) up to the closing 0, at most
 *                             102, for a list starting with -1; 'O' for any
 *                             other list (the open list 0, 0)
 * followed by the final mix of MurmurHash3 (fmix32), so that every bit of h
 * depends on every input byte. From h:
 *     code    open list: kOpenCodes[h % 16]; restricted list:
 *             0 ("none of them") when (h >> 24) % 8 is 0, else listed
 *             code number (h >> 27) % count; an empty list gives 0
 *     score   kScores[(h >> 4) % 16]: on and beside the single-precision
 *             values of 0.93, 0.92 and 0.9, clear highs and lows, one NaN
 *     index   when (h >> 8) % 16 is 0 an index outside 0..101,
 *             kBadIndex[(h >> 12) % 4]; else (h >> 16) % 102
 * The buffers are filled so that a caller reading anything but codes[0],
 * candidateIndex[0] and the score it names sees a different answer: every
 * other score slot holds the decoy 0.97, every other code 81 (capital Q),
 * and candidateIndex[i] = i for i > 0. Returns 1, or 0 for "none of them".
 */
#include <math.h>
#include <stdint.h>

#include "kaviro.h"

#define SCORE_SLOTS KAVIRO_SCORE_SLOTS
#define CODE_SLOTS KAVIRO_CODE_SLOTS
#define DECOY_SCORE 0.97f
#define DECOY_CODE 81

static const uint16_t kOpenCodes[16] = {
    79, 81, 66, 69, 68, 103, 97, 120, 121, 110, 101, 108, 84, 79, 120, 115,
    /* O   Q   B   E   D   g    a   x    y    n    e    l    T  O   x    s */
};

static const int32_t kBadIndex[4] = {-1, 102, 5000, INT32_MIN};

static uint32_t Feed(uint32_t h, uint8_t byte) { return (h ^ byte) * 16777619u; }

static uint32_t Feed32(uint32_t h, int32_t value) {
    uint32_t v = (uint32_t)value;
    for (int i = 0; i < 4; ++i) h = Feed(h, (uint8_t)(v >> (8 * i)));
    return h;
}

static float ScoreOf(uint32_t h) {
    /* The float neighbours of 0.93f, 0.92f and 0.9f are written as bit
     * patterns, so that no compiler rounding can move them. */
    union { uint32_t bits; float value; } u;
    static const uint32_t kBits[16] = {
        0x3F6E147Bu, /* 0.93f, 0.930000007: above 0.93 */
        0x3F6E147Cu, /* next above */
        0x3F6E147Au, /* next below, 0.929999948: not above 0.93 */
        0x3F6B851Fu, /* 0.92f, 0.920000017: 0.92 or more */
        0x3F6B8520u, /* next above */
        0x3F6B851Eu, /* next below, 0.919999957: below 0.92 */
        0x3F666666u, /* 0.9f, 0.899999976: not above 0.9 */
        0x3F666667u, /* next above, 0.900000036: above 0.9 */
        0x3F666665u, /* next below */
        0x3F000000u, /* 0.5 */
        0x3F733333u, /* 0.95f */
        0x3F7D70A4u, /* 0.99f */
        0x00000000u, /* 0 */
        0x7FC00000u, /* NaN */
        0x3F733333u, /* 0.95f */
        0x3E99999Au, /* 0.3f */
    };
    u.bits = kBits[(h >> 4) % 16];
    return u.value;
}

KAVIRO_API int32_t KAVIRO_CALL CharDistance(int32_t width, int32_t height, const uint8_t *bitmap, float *scores,
                                            int32_t *candidateIndex, uint16_t *codes, const int16_t *candidates) {
    uint32_t h = 2166136261u;
    h = Feed32(h, width);
    h = Feed32(h, height);
    if (width > 0 && height > 0 && bitmap != 0) {
        int32_t rowBytes = (width + 7) / 8;
        uint8_t lastMask = (width % 8) ? (uint8_t)(0xFF << (8 - width % 8)) : 0xFF;
        for (int32_t r = 0; r < height; ++r) {
            const uint8_t *row = bitmap + (int64_t)r * rowBytes;
            for (int32_t b = 0; b < rowBytes; ++b) h = Feed(h, b == rowBytes - 1 ? (uint8_t)(row[b] & lastMask) : row[b]);
        }
    }
    int restricted = candidates != 0 && candidates[0] == -1;
    int32_t listed = 0;
    if (restricted) {
        h = Feed(h, 'R');
        while (listed < SCORE_SLOTS && candidates[1 + listed] != 0) {
            uint16_t c = (uint16_t)candidates[1 + listed];
            h = Feed(h, (uint8_t)c);
            h = Feed(h, (uint8_t)(c >> 8));
            ++listed;
        }
    } else {
        h = Feed(h, 'O');
    }
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;

    uint16_t code;
    if (!restricted) {
        code = kOpenCodes[h % 16];
    } else if (listed == 0 || (h >> 24) % 8 == 0) {
        code = 0;
    } else {
        code = (uint16_t)candidates[1 + (h >> 27) % (uint32_t)listed];
    }
    int32_t index = (h >> 8) % 16 == 0 ? kBadIndex[(h >> 12) % 4] : (int32_t)((h >> 16) % SCORE_SLOTS);

    for (int i = 0; i < SCORE_SLOTS; ++i) {
        scores[i] = DECOY_SCORE;
        candidateIndex[i] = i;
    }
    if (index >= 0 && index < SCORE_SLOTS) scores[index] = ScoreOf(h);
    candidateIndex[0] = index;
    codes[0] = code;
    for (int i = 1; i < CODE_SLOTS; ++i) codes[i] = DECOY_CODE;
    return code != 0 ? 1 : 0;
}
