/*
 * Exercises the integer helpers: rounded multiply-then-divide in 32 and 64 bits, a seeded
 * generator of 15-bit values and the draws built on it, clamps, saturation, a rounded square root,
 * two factor-to-index scales and a few small helpers. The generator keeps one global state, so
 * each random test seeds it first and its results do not depend on test order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "model/arithmetic.h"

// Positive quotients round to nearest with halves going up, so 2000 / 3 = 666.67 gives 667.
// Negative quotients move toward zero, so -2000 / 3 gives -666 and -2 / 3 gives 0. A zero divisor
// gives 0.
TEST(Arithmetic, MulDivRoundsHalfUpAndLeansNegativesUp) {
    struct Case {
        int32_t a, b, c, nExpected;
    } aCases[] = {
        {1000, 1, 3, 333},
        {1000, 2, 3, 667},
        {1, 1, 2, 1},  // a half rounds up
        {5, 7, 0, 0},
        {7, 1, -2, -3},
        {-2, 1, 3, 0},
        {-5, 1, 2, -2},
        {-1000, 1, 3, -333},
        {-1000, 2, 3, -666},
        {-7, 1, -2, 4},
        // the product needs 64 bits; the quotient 4,000,000,000 keeps its low 32 bits
        {2000000000, 2000000000, 1000000000, static_cast<int32_t>(4000000000u)},
        {2000000000, 3, 4, 1500000000},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(Mul_Div(c.a, c.b, c.c), c.nExpected) << c.a << " x " << c.b << " / " << c.c;
    }
}

TEST(Arithmetic, GeneratorGivesTheKnownSequence) {
    Seed_Random(1);
    const int anExpected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int nExpected : anExpected) EXPECT_EQ(Draw_Random15(), nExpected);

    Seed_Random(12345);
    uint32_t nSaved = Get_Random_State();
    int a = Random_Int(1000);
    int b = Random_Int(1000);
    // Restoring the saved state rewinds the generator, so the same two values come out again.
    Set_Random_State(nSaved);
    EXPECT_EQ(Random_Int(1000), a);
    EXPECT_EQ(Random_Int(1000), b);
}

TEST(Arithmetic, RandomIntCombinesTwoDrawsInOrder) {
    Seed_Random(777);
    int r1 = Draw_Random15();
    int r2 = Draw_Random15();
    uint32_t nAfter = Get_Random_State();

    Seed_Random(777);
    // Random_Int(n) is (r1 * 32767 + r2) % n over two fresh draws in that order, and it leaves the
    // state where two plain draws leave it.
    EXPECT_EQ(Random_Int(1000003), (r1 * 32767 + r2) % 1000003);
    EXPECT_EQ(Get_Random_State(), nAfter);

    // Below 1 nothing is drawn; 1 still draws twice.
    Seed_Random(777);
    // A bound of zero or below returns 0 without drawing, so the state still equals the seed 777.
    // A bound of 1 returns 0 but still spends both draws.
    EXPECT_EQ(Random_Int(0), 0);
    EXPECT_EQ(Random_Int(-4), 0);
    EXPECT_EQ(Get_Random_State(), 777u);
    EXPECT_EQ(Random_Int(1), 0);
    EXPECT_EQ(Get_Random_State(), nAfter);
}

TEST(Arithmetic, SpreadTakesThePlusDrawFirst) {
    Seed_Random(99);
    int nUp = Random_Int(40);
    int nDown = Random_Int(40);
    Seed_Random(99);
    // The first Random_Int(40) is added and the second is subtracted, so swapping them would
    // change the result for this seed.
    EXPECT_EQ(Random_Spread(40), nUp - nDown);
}

TEST(Arithmetic, RandomIntStaysInRange) {
    Seed_Random(99);
    for (int i = 0; i < 2000; i++) {
        int n = Random_Int(7);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 7);
        int r = Random_Range(-3, 3);
        ASSERT_GE(r, -3);
        ASSERT_LE(r, 3);
    }
}

TEST(Arithmetic, ClampAndRoundSqrt) {
    EXPECT_EQ(Clamp_Int(0, 1250, 1000), 1000);
    EXPECT_EQ(Clamp_Int(0, -3, 1000), 0);
    EXPECT_EQ(Clamp_Int(10, 5, 0), 10);  // lo above hi gives lo

    // Round_Sqrt keeps the sign and rounds the root of the magnitude to nearest: 7 (root 2.65)
    // gives 3 and 6 (root 2.45) gives 2. INT_MIN gives -46341 because the root of 2^31 is
    // 46340.95.
    struct Case {
        int v, nExpected;
    } aCases[] = {{500000, 707}, {-2, -1}, {0, 0}, {2, 1}, {6, 2}, {7, 3}, {-7, -3}, {INT_MIN, -46341}};
    for (const Case& c : aCases) EXPECT_EQ(Round_Sqrt(c.v), c.nExpected) << c.v;
}

// Factors below a scale clamp to index 0, as 600 and -500 do, and those above it clamp to the top
// index, 12 or 4. Between marks the index rounds: 1012 gives 7 and 1025 gives 8. The loops show
// that each index converts back to itself.
TEST(Arithmetic, FactorIndexConversions) {
    struct Case {
        int v, n13, n5;
    } aCases[] = {
        {1000, 7, 2}, {1012, 7, 2}, {1025, 8, 2},  {1049, 8, 2},  {1050, 8, 3}, {600, 0, 0},      {2000, 12, 4},
        {650, 0, 0},  {700, 1, 0},  {1250, 12, 4}, {1300, 12, 4}, {-500, 0, 0}, {INT_MAX, 12, 4},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(Factor_To_Index13(c.v), c.n13) << c.v;
        EXPECT_EQ(Factor_To_Index5(c.v), c.n5) << c.v;
    }
    for (int i = 0; i <= 12; i++) EXPECT_EQ(Factor_To_Index13(Index13_To_Factor(i)), i);
    for (int i = 0; i <= 4; i++) EXPECT_EQ(Factor_To_Index5(Index5_To_Factor(i)), i);
    EXPECT_EQ(Index13_To_Factor(0), 650);
    EXPECT_EQ(Index5_To_Factor(4), 1200);
}

TEST(Arithmetic, SmallHelpersWithoutCallers) {
    // Square_Per_Mille(1100) is 1100 x 1100 / 1000 = 1210.
    EXPECT_EQ(Percent_Of(250, 50), 125);
    EXPECT_EQ(Mul_Div_Pow10(7, 1, 0), 1);            // the divisor is never below 10
    EXPECT_EQ(Mul_Div_Pow10(2000000000, 1, 12), 2);  // stops at 10^9
    EXPECT_EQ(Square_Per_Mille(1100), 1210);

    // How many times v divides by the base with a quotient of at least 1.
    struct {
        int v, nBase, nLog;
    } logs[] = {
        {1000, 10, 3},     // 100, 10, 1
        {999, 10, 2},      // 99, 9
        {1, 2, 0},         // 0 is below 1
        {5, 1, 0},         // would never stop dividing
        {5, 0, 0},         // cannot divide
        {-1000, 10, 0},    // the first quotient is negative
        {1000, -10, 0},    // so is this one
        {-1000, -10, 1},   // -1000 / -10 = 100, then 100 / -10 is negative
        {-9, -10, 0},      // 0 is below 1
        {-5, -1, 1},       // 5, then -5
        {INT_MIN, -1, 1},  // 2^31 has no 32-bit form, yet the count is plain
        {INT_MAX, 2, 30},  // 2^31 - 1 holds 30 halvings
    };
    for (const auto& c : logs) EXPECT_EQ(Int_Log(c.v, c.nBase), c.nLog) << c.v << " " << c.nBase;

    RECT_I outer{0, 0, 10, 10};
    // Edges count, so sharing only the point (10, 10) is an overlap, while starting at x = 11 is
    // not.
    EXPECT_TRUE(Rects_Overlap(outer, RECT_I{10, 10, 20, 20}));  // a shared corner overlaps
    EXPECT_FALSE(Rects_Overlap(outer, RECT_I{11, 0, 20, 10}));
    EXPECT_TRUE(Rect_Inside_Rect(RECT_I{0, 0, 10, 10}, outer));  // edges included
    EXPECT_FALSE(Rect_Inside_Rect(RECT_I{0, 0, 11, 10}, outer));
}

TEST(Arithmetic, Saturate16Clamps) {
    EXPECT_EQ(Saturate16(32767), 32767);
    EXPECT_EQ(Saturate16(32768), 32767);
    EXPECT_EQ(Saturate16(-32768), -32768);
    EXPECT_EQ(Saturate16(-40000), -32768);
    EXPECT_EQ(Saturate16(INT64_MAX), 32767);
    EXPECT_EQ(Saturate16(-5), -5);
}

// Sums of money: one rounding with Mul_Div, and a product past 64 bits held
// to +-2^62 instead of wrapping.
TEST(Arithmetic, WideMulDivRoundsLikeMulDivAndNeverWraps) {
    // When a x b does not fit in 64 bits, the result is held at +-2^62: INT64_MAX squared gives
    // 2^62. 3,000,000,000 x 1000 / 15,000,000 = 200,000 shows an input past 32 bits.
    constexpr int64_t LIMIT = int64_t{1} << 62;
    struct Case {
        int64_t a, b, c, nExpected;
    } aCases[] = {
        {1000, 2, 3, 667},
        {-1000, 2, 3, -666},
        {5, 7, 0, 0},
        {3000000000, 1000, 15000000, 200000},
        {INT64_MAX, INT64_MAX, 1, LIMIT},
        {INT64_MIN, INT64_MAX, 1, -LIMIT},
    };
    for (const Case& c : aCases) {
        EXPECT_EQ(Mul_Div64(c.a, c.b, c.c), c.nExpected) << c.a << " x " << c.b << " / " << c.c;
        // Mul_Div_Wide gives the same answer clamped to 32 bits, so the 2^62 cases come back as
        // INT32_MAX and INT32_MIN.
        EXPECT_EQ(Mul_Div_Wide(c.a, c.b, c.c), Saturate32(c.nExpected)) << c.a << " x " << c.b << " / " << c.c;
    }
    EXPECT_EQ(Saturate32(int64_t{INT32_MAX} + 1), INT32_MAX);
    EXPECT_EQ(Saturate32(int64_t{INT32_MIN} - 1), INT32_MIN);
    EXPECT_EQ(Saturate32(-5), -5);
}
