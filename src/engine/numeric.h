/*
 * numeric.h - conversions the stages share.
 *
 *     TruncateToInt32   a double to int32, toward zero, clamped to the range
 */
#ifndef ENGBLOCK_NUMERIC_H
#define ENGBLOCK_NUMERIC_H

#include <stdint.h>

namespace engblock {

// Truncates toward zero into the signed 32-bit range. The values the stages
// truncate (gap means, mean width products) stay far inside it; the clamp
// only keeps the conversion defined, and a NaN reads as INT32_MIN.
inline int32_t TruncateToInt32(double value) {
    if (!(value > -2147483648.0)) return INT32_MIN;
    if (!(value < 2147483648.0)) return INT32_MAX;
    return static_cast<int32_t>(value);
}

}  // namespace engblock

#endif  // ENGBLOCK_NUMERIC_H
