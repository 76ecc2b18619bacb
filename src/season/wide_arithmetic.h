// Scaled products of the front office whose factors can leave the 32-bit
// range (a club far out of the race, cash in whole dollars).
#pragma once

#include <cstdint>

// (a x b + c / 2) / c like Mul_Div, with every step in 64 bits and the result
// held to the 32-bit range; 0 when c is 0.
int32_t Mul_Div_Wide(int64_t a, int64_t b, int64_t c);
// The value held to the 32-bit range.
int32_t Saturate32(int64_t v);
