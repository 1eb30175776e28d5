/*
 * fuzz_input.h - a fuzz input read front to back, for the targets that
 * decode sizes and options from their first bytes.
 *
 *     Input        bytes taken in order; past the end every read gives 0
 *       Byte, U16, I32   the next 1, 2 or 4 bytes (little-endian)
 *       Rest             what is left, as bytes
 */
#ifndef ENGBLOCK_FUZZ_INPUT_H
#define ENGBLOCK_FUZZ_INPUT_H

#include <stddef.h>
#include <stdint.h>
#include <string.h>

namespace fuzz {

class Input {
public:
    Input(const uint8_t *data, size_t size) : data_(data), size_(size) {}
    uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    uint16_t U16() { return static_cast<uint16_t>(Byte() | Byte() << 8); }
    int32_t I32() {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v |= static_cast<uint32_t>(Byte()) << (8 * k);
        int32_t out;
        memcpy(&out, &v, sizeof out);
        return out;
    }
    const uint8_t *Rest() const { return data_ + at_; }
    size_t Left() const { return size_ - at_; }

private:
    const uint8_t *data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace fuzz

#endif  // ENGBLOCK_FUZZ_INPUT_H
