// Arithmetic for sums of money that can pass the 32-bit range: the work is
// done in 64 bits and the result held to what a stored figure can take.
#pragma once

#include <cstdint>

#include "season/wide_arithmetic.h"  // Saturate32

// a * b / c rounded like Mul_Div (0 when c is 0), with a 128-bit product and
// the result held to +-2^62 so that chains of these never wrap.
inline int64_t Mul_Div64(int64_t a, int64_t b, int64_t c) {
    if (c == 0) return 0;
    constexpr __int128 LIMIT = static_cast<__int128>(1) << 62;
    __int128 q = (static_cast<__int128>(a) * b + c / 2) / c;
    if (q > LIMIT) return static_cast<int64_t>(LIMIT);
    if (q < -LIMIT) return static_cast<int64_t>(-LIMIT);
    return static_cast<int64_t>(q);
}
