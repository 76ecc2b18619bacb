// Integer arithmetic and the random generator every computation of the game uses.
#pragma once

#include <cstdint>
#include <span>

// Scaled product with the half divisor added before a truncating division:
// non-negative results round to nearest (halves up), negative ones lean up.
// Defined here so the many callers of every floor can inline it.
inline int32_t Mul_Div(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return 0;
    int64_t nQuotient = (static_cast<int64_t>(a) * b + c / 2) / c;
    return static_cast<int32_t>(static_cast<uint32_t>(nQuotient));
}

// The low 32 bits of a wider result, as a 32-bit machine keeps them: the
// game's rules are written in 32-bit arithmetic, and where a computed line
// (the Peak period) can hold values anywhere in that range, its sums are
// taken in 64 bits and wrapped here rather than overflowing.
inline int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// The game's own 15-bit linear congruential generator.
void Seed_Random(uint32_t nSeed);
uint32_t Get_Random_State();
void Set_Random_State(uint32_t nState);
int Draw_Random15();  // one raw draw, 0-32767
int Random_Int(int n);
// Random_Int(n) - Random_Int(n), the plus draw first: a spread around 0.
int Random_Spread(int n);

int Max_Int(int a, int b);
int Min_Int(int a, int b);
int Clamp_Int(int lo, int value, int hi);
int Round_Sqrt(int v);
int Factor_To_Index13(int v);
int Index13_To_Factor(int i);
int Factor_To_Index5(int v);
int Index5_To_Factor(int i);
void Swap_Int(int32_t* pA, int32_t* pB);
void Toggle_Flag(int32_t* pFlag);

int Mul_Div_Pow10(int a, int b, int n);
int Percent_Of(int a, int b);
int Square_Per_Mille(int x);
int Random_Range(int lo, int hi);
int Int_Log(int v, int nBase);

struct RECT_I {
    int left, top, right, bottom;
};
bool Rects_Overlap(const RECT_I& r1, const RECT_I& r2);
bool Rect_Inside_Rect(const RECT_I& r1, const RECT_I& r2);

// Weighted draws: r is drawn by the caller, then the first index whose
// running sum of the weights reaches r (r <= sum) or passes it (r < sum) is
// the pick; -1 when none does. The game uses both rules, each where it always
// has, so that every draw keeps its odds.
int First_Running_Sum_Reaching(std::span<const int> anWeights, int r);
int First_Running_Sum_Passing(std::span<const int> anWeights, int r);

// Sums that must not wrap: 16-bit statistics saturate.
int16_t Saturate16(int64_t v);

// Sums of money can pass the 32-bit range: they are worked out in 64 bits and
// held to what a stored figure can take.
inline int32_t Saturate32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

// a * b / c rounded like Mul_Div (0 when c is 0), with a 128-bit product and
// the result held to +-2^62, so that chains of these never wrap.
inline int64_t Mul_Div64(int64_t a, int64_t b, int64_t c) {
    if (c == 0) return 0;
    constexpr __int128 LIMIT = static_cast<__int128>(1) << 62;
    __int128 q = (static_cast<__int128>(a) * b + c / 2) / c;
    if (q > LIMIT) return static_cast<int64_t>(LIMIT);
    if (q < -LIMIT) return static_cast<int64_t>(-LIMIT);
    return static_cast<int64_t>(q);
}

// Mul_Div64 held to the 32-bit range: scaled products whose factors can leave
// that range (a club far out of the race, cash in whole dollars).
inline int32_t Mul_Div_Wide(int64_t a, int64_t b, int64_t c) { return Saturate32(Mul_Div64(a, b, c)); }
