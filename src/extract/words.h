/*
 * words.h - 64-bit words of page bits: loads, stores, masks and counts.
 *
 *     KeepLeadingBits   a word whose first count bits are set
 *     LoadBytes         eight bytes as one word, in the processor's order
 *     BytesInMemoryOrder  a big-endian word as LoadBytes gives it, and back
 *     GatherMarks       eight 0/1 bytes as eight bits
 *     LoadBigEndian, StoreBigEndian   eight bytes, the first most significant
 *     InkBits           the set bits of a word
 *
 * The same results on every processor: byte order is handled here alone,
 * and no instruction a plain SSE2 machine lacks is used.
 */
#ifndef ENGBLOCK_EXTRACT_WORDS_H
#define ENGBLOCK_EXTRACT_WORDS_H

#include <stdint.h>
#include <string.h>

namespace engblock {

// A word whose first count bits (1 and up; 64 or more: all) are set.
inline uint64_t KeepLeadingBits(int64_t count) { return count >= 64 ? ~0ull : ~(~0ull >> count); }

// Eight bytes as one word in the processor's own order (which byte lands
// where only matters to BytesInMemoryOrder's masks).
inline uint64_t LoadBytes(const uint8_t *bytes) {
    uint64_t word;
    memcpy(&word, bytes, sizeof word);
    return word;
}

// A big-endian word turned into the word LoadBytes gives for its eight bytes
// (and back again): a mask made for big-endian words masks a LoadBytes word.
inline uint64_t BytesInMemoryOrder(uint64_t word) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return __builtin_bswap64(word);
#else
    return word;
#endif
}

// Eight bytes of 0 or 1 read by LoadBytes, as eight bits, the first byte's in
// bit 7: each byte's 1 lands on its own bit of the top byte, and no two
// products share a bit, so nothing carries.
inline uint64_t GatherMarks(uint64_t bytes) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return (bytes * 0x8040201008040201ull) >> 56;
#else
    return (__builtin_bswap64(bytes) * 0x8040201008040201ull) >> 56;
#endif
}

// Eight bytes as one word, the first byte most significant.
inline uint64_t LoadBigEndian(const uint8_t *bytes) {
    uint64_t word;
    memcpy(&word, bytes, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    return word;
}

// The word as eight bytes, the most significant first.
inline void StoreBigEndian(uint8_t *bytes, uint64_t word) {
    word = BytesInMemoryOrder(word);
    memcpy(bytes, &word, sizeof word);
}

// Set bits of a word, folded in halves (the same on every processor, and no
// instruction that a plain SSE2 machine lacks).
inline int32_t InkBits(uint64_t word) {
    word = word - ((word >> 1) & 0x5555555555555555ull);                            // pairs
    word = (word & 0x3333333333333333ull) + ((word >> 2) & 0x3333333333333333ull);  // nibbles
    word = (word + (word >> 4)) & 0x0F0F0F0F0F0F0F0Full;                            // bytes
    return static_cast<int32_t>((word * 0x0101010101010101ull) >> 56);               // sum of the bytes
}

}  // namespace engblock

#endif  // ENGBLOCK_EXTRACT_WORDS_H
