// Integer arithmetic and the random generator every computation of the game uses.
#pragma once

#include <cstdint>

// Scaled product with the half divisor added before a truncating division:
// non-negative results round to nearest (halves up), negative ones lean up.
// Defined here so the many callers of every floor can inline it.
inline int32_t Mul_Div(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return 0;
    int64_t nQuotient = (static_cast<int64_t>(a) * b + c / 2) / c;
    return static_cast<int32_t>(static_cast<uint32_t>(nQuotient));
}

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

// Sums that must not wrap: 16-bit statistics saturate.
int16_t Saturate16(int64_t v);
