#include "model/arithmetic.h"

#include <climits>
#include <cmath>

// ---------------------------------------------------------------------------
// Random numbers
// ---------------------------------------------------------------------------
static uint32_t gnRandomState = 1;

void Seed_Random(uint32_t nSeed) { gnRandomState = nSeed; }

uint32_t Get_Random_State() { return gnRandomState; }

void Set_Random_State(uint32_t nState) { gnRandomState = nState; }

int Draw_Random15() {
    gnRandomState = gnRandomState * 214013u + 2531011u;
    return static_cast<int>((gnRandomState >> 16) & 0x7FFF);
}

int Random_Int(int n) {
    if (n < 1) return 0;
    int r1 = Draw_Random15();
    int r2 = Draw_Random15();
    return (r1 * 32767 + r2) % n;
}

int Random_Spread(int n) {
    int nUp = Random_Int(n);
    int nDown = Random_Int(n);
    return nUp - nDown;
}

// ---------------------------------------------------------------------------
// Small integer helpers
// ---------------------------------------------------------------------------
int Max_Int(int a, int b) { return a > b ? a : b; }

int Min_Int(int a, int b) { return a < b ? a : b; }

int Clamp_Int(int lo, int value, int hi) { return Max_Int(lo, Min_Int(hi, value)); }

int Round_Sqrt(int v) {
    // Works on the magnitude as a double, so INT_MIN needs no negation.
    double dRoot = std::sqrt(std::fabs(static_cast<double>(v))) + 0.5;
    int nRoot = static_cast<int>(dRoot);
    return v < 0 ? -nRoot : nRoot;
}

// 13 factors 700, 750 .. 1300; 1000 sits at index 7.
int Factor_To_Index13(int v) {
    long long nIndex = (static_cast<long long>(v) + 25) / 50 - 13;
    if (nIndex < 0) return 0;
    if (nIndex > 12) return 12;
    return static_cast<int>(nIndex);
}

int Index13_To_Factor(int i) { return (i - 7) * 50 + 1000; }

// 5 factors 800 .. 1200; 1000 sits at index 2.
int Factor_To_Index5(int v) {
    long long nIndex = (static_cast<long long>(v) + 50) / 100 - 8;
    if (nIndex < 0) return 0;
    if (nIndex > 4) return 4;
    return static_cast<int>(nIndex);
}

int Index5_To_Factor(int i) { return (i - 2) * 100 + 1000; }

void Swap_Int(int32_t* pA, int32_t* pB) {
    int32_t nTemp = *pA;
    *pA = *pB;
    *pB = nTemp;
}

void Toggle_Flag(int32_t* pFlag) { *pFlag ^= 1; }

// The divisor is 10 to the power n, never below 10; it stops at 10^9, the
// largest power a 32-bit divisor holds.
int Mul_Div_Pow10(int a, int b, int n) {
    int nDivisor = 10;
    for (int i = 1; i < n && nDivisor <= INT_MAX / 10; i++) nDivisor *= 10;
    return Mul_Div(a, b, nDivisor);
}

int Percent_Of(int a, int b) { return Mul_Div_Pow10(a, b, 2); }

int Square_Per_Mille(int x) { return Mul_Div(x, x, 1000); }

int Random_Range(int lo, int hi) { return lo + Random_Int(hi - lo + 1); }

// How often v divides by the base with a quotient of at least 1. Base 0
// cannot divide and base 1 would never stop, so both count nothing. A
// negative base divides a negative v once (the quotient turns positive) and
// then stops; the quotient is taken in 64 bits, as INT_MIN / -1 has no
// 32-bit result.
int Int_Log(int v, int nBase) {
    if (nBase == 0 || nBase == 1) return 0;
    int64_t n = v;
    int nCount = 0;
    while (n / nBase >= 1) {
        n /= nBase;
        nCount++;
    }
    return nCount;
}

bool Rects_Overlap(const RECT_I& r1, const RECT_I& r2) {
    return !(r1.left > r2.right || r1.top > r2.bottom || r1.right < r2.left || r1.bottom < r2.top);
}

bool Rect_Inside_Rect(const RECT_I& r1, const RECT_I& r2) {
    return r1.left >= r2.left && r1.top >= r2.top && r1.right <= r2.right && r1.bottom <= r2.bottom;
}

int16_t Saturate16(int64_t v) {
    if (v > INT16_MAX) return INT16_MAX;
    if (v < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(v);
}

int First_Running_Sum_Reaching(std::span<const int> anWeights, int r) {
    int64_t nSum = 0;  // weights near the 32-bit limit must not wrap the sum
    for (size_t i = 0; i < anWeights.size(); ++i) {
        nSum += anWeights[i];
        if (r <= nSum) return static_cast<int>(i);
    }
    return -1;
}

int First_Running_Sum_Passing(std::span<const int> anWeights, int r) {
    int64_t nSum = 0;  // weights near the 32-bit limit must not wrap the sum
    for (size_t i = 0; i < anWeights.size(); ++i) {
        nSum += anWeights[i];
        if (r < nSum) return static_cast<int>(i);
    }
    return -1;
}
