#include "season/wide_arithmetic.h"

#include <climits>

int32_t Saturate32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// Callers pass factors within the 32-bit range, so the product and the half
// divisor fit in 64 bits.
int32_t Mul_Div_Wide(int64_t a, int64_t b, int64_t c) {
    if (c == 0) return 0;
    return Saturate32((a * b + c / 2) / c);
}
