/*
 * reading_memo.h - recognizer readings found again by the call's arguments.
 *
 *     ReadingMemo   the readings made so far by bitmap, size and candidate
 *                   list, so that a bitmap met again (the same glyph printed
 *                   twice) is not sent to the recognizer again
 *
 * Used by the recognizer pass and by the refined mode's readings
 * (recognizer_pass.cpp); each keeps its own on the stack of one call.
 */
#ifndef ENGBLOCK_READING_MEMO_H
#define ENGBLOCK_READING_MEMO_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "engine/recognizer.h"
#include "engine/records.h"

namespace engblock {

/*
 * ReadingMemo: the readings one pass (or one refined call) has made, found
 * by the call's arguments (cell width, height, bitmap bytes and candidate
 * list).
 * Notes
 *   1. Used only with a recognizer that states it keeps no state between
 *      calls and reads nothing but its arguments (RecognizerKeepsNoState):
 *      a call whose width, height, bitmap bytes and list equal an earlier
 *      call's gives the earlier reading, so that reading is taken again
 *      without the call. The bytes compared are every byte the call
 *      passes, padding bits included, so equal keys are equal arguments.
 *   2. An open table on the pass's stack, sized for the calls of a dense
 *      page: no allocation, nothing shared between calls of the engine on
 *      several threads. A full table keeps what it has and makes the further
 *      calls as they come.
 *   3. The hash only picks the slot; a match is decided by comparing the
 *      bytes, so a collision costs a comparison and never a wrong reading.
 */
class ReadingMemo {
public:
    static constexpr int32_t kSlots = 512;           // a power of two
    static constexpr int32_t kMostKept = kSlots / 4 * 3;

    ReadingMemo() { memset(used_, 0, sizeof used_); }

    // The slot of the call's key: a match (*found) or the free slot it goes
    // in; -1 when the table is full and holds no match.
    int32_t Find(const Cell *cells, const uint8_t *store, const Cell &cell, bool qList, uint32_t hash,
                 bool *found) const {
        *found = false;
        const size_t bytes = BitmapBytes(cell);
        const uint8_t *bitmap = store + cell.bitmapOffset;
        for (int32_t i = 0; i < kSlots; ++i) {
            const int32_t slot = static_cast<int32_t>((hash + static_cast<uint32_t>(i)) & (kSlots - 1));
            if (!used_[slot]) return kept_ < kMostKept ? slot : -1;
            const Entry &e = entries_[slot];
            if (e.hash != hash || e.qList != qList) continue;
            const Cell &other = cells[e.cell];
            if (other.width != cell.width || other.height != cell.height) continue;
            if (memcmp(store + other.bitmapOffset, bitmap, bytes) != 0) continue;
            *found = true;
            return slot;
        }
        return -1;
    }

    const Reading &At(int32_t slot) const { return entries_[slot].reading; }

    void Keep(int32_t slot, uint32_t hash, int32_t k, bool qList, const Reading &reading) {
        used_[slot] = 1;
        entries_[slot] = Entry{hash, k, qList, reading};
        ++kept_;
    }

    // Bytes of the cell's bitmap as the recognizer is given it.
    static size_t BitmapBytes(const Cell &cell) {
        return (static_cast<size_t>(cell.width) + 7) / 8 * static_cast<size_t>(cell.height);
    }

    // FNV-1a over size and bytes, eight bytes a step in two lanes (the even
    // and the odd words, so that no step waits on the other lane's
    // multiply), the lanes and the last bytes folded to 32 bits. The hash
    // only picks a slot: any change to it leaves every reading the same.
    static uint32_t HashOf(const Cell &cell, const uint8_t *store) {
        const uint8_t *bitmap = store + cell.bitmapOffset;
        const size_t bytes = BitmapBytes(cell);
        uint64_t h = 14695981039346656037ull;
        h = (h ^ static_cast<uint16_t>(cell.width)) * 1099511628211ull;
        h = (h ^ static_cast<uint16_t>(cell.height)) * 1099511628211ull;
        uint64_t g = h ^ 0x9E3779B97F4A7C15ull;
        size_t i = 0;
        for (; i + 16 <= bytes; i += 16) {
            uint64_t even, odd;
            memcpy(&even, bitmap + i, sizeof even);
            memcpy(&odd, bitmap + i + 8, sizeof odd);
            h = (h ^ even) * 1099511628211ull;
            g = (g ^ odd) * 1099511628211ull;
            h ^= h >> 29;
            g ^= g >> 29;
        }
        h = (h ^ g) * 1099511628211ull;
        for (; i + 8 <= bytes; i += 8) {
            uint64_t word;
            memcpy(&word, bitmap + i, sizeof word);
            h = (h ^ word) * 1099511628211ull;
            h ^= h >> 29;
        }
        for (; i < bytes; ++i) h = (h ^ bitmap[i]) * 1099511628211ull;
        return static_cast<uint32_t>(h ^ (h >> 32));
    }

private:
    struct Entry {
        uint32_t hash;
        int32_t cell;  // the cell first read with this key
        bool qList;
        Reading reading;
    };
    Entry entries_[kSlots];
    uint8_t used_[kSlots];
    int32_t kept_ = 0;
};

}  // namespace engblock

#endif  // ENGBLOCK_READING_MEMO_H
