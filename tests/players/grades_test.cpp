#include <gtest/gtest.h>

#include <climits>

#include "model/calendar.h"
#include "model/league_fixture.h"
#include "model/universe.h"
#include "players/grades.h"
#include "test_support.h"

TEST(Grades, RatingsToGradesAndTexts) {
    struct CASE {
        int nRating;
        const char* szGrade;
        const char* szAdjective;
    };
    const CASE aCase[] = {
        {-20, "F", "awful"},         {44, "F", "awful"},       {45, "F", "poor"},         {49, "F", "poor"},
        {50, "D-", "poor"},          {60, "D+", "mediocre"},   {75, "B-", "average"},     {76, "B-", "average"},
        {77, "B-", "above average"}, {93, "A", "outstanding"}, {94, "A+", "outstanding"}, {250, "A+", "outstanding"},
    };
    for (const CASE& c : aCase) {
        SCOPED_TRACE(c.nRating);
        EXPECT_EQ(Format_Grade(Rating_To_Grade(c.nRating)), c.szGrade);
        EXPECT_EQ(Format_Rating_Adjective(c.nRating), c.szAdjective);
    }
    EXPECT_EQ(Format_Grade(-1), "ERROR");
    EXPECT_EQ(Format_Grade(13), "ERROR");
}

TEST(Grades, DurabilityGrades) {
    EXPECT_EQ(Format_Grade(Durability_To_Grade(780)), "B-");
    EXPECT_EQ(Durability_To_Grade(960), 12);
    EXPECT_EQ(Durability_To_Grade(1000), 12);
    EXPECT_EQ(Durability_To_Grade(519), 0);
    EXPECT_EQ(Durability_To_Grade(520), 1);
    EXPECT_EQ(Grade_To_Durability(0), 500);
    EXPECT_EQ(Grade_To_Durability(12), 980);
    for (int g = 0; g <= 12; g++) EXPECT_EQ(Durability_To_Grade(Grade_To_Durability(g)), g);
}

// A league of 36 teams whose scouting funding falls with the team number:
// team 0 scouts best (quality 1500), team 35 worst (1500 - 35 x 28 = 520).
class ScoutingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(36, 6);
        for (int t = 0; t < 36; t++) gU.aTeams[t].anFinancialStats[FS_SCOUTING_QUALITY] = 1000 + (35 - t) * 10;
        Set_Human_Team(35);
        Set_Universe_Value(UV_DIFFICULTY, DIFFICULTY_ZURBO);
    }
};

TEST_F(ScoutingTest, TeamQualityByRank) {
    EXPECT_EQ(Get_Team_Scouting_Quality(0), 1500);
    EXPECT_EQ(Get_Team_Scouting_Quality(1), 1472);
    EXPECT_EQ(Get_Team_Scouting_Quality(35), 520);
    EXPECT_EQ(Get_Team_Scouting_Quality(NO_TEAM), 1000);
    gU.aTeams[3].anFinancialStats[FS_SCOUTING_QUALITY] = 300;  // worst funded, used as is
    EXPECT_EQ(Get_Team_Scouting_Quality(3), 300);
}

// In April of the first season the hash of a rating v is
// (10 (v mod 10)^3 + (v / 10)^3) mod 100 + 1: 100 hashes to 1, 93 to 100.
// With quality 520 at the highest difficulty the raw error is 245 / hash.
TEST_F(ScoutingTest, ScoutedRatingsOfTheWorstScouts) {
    ASSERT_EQ(Get_Current_Month(), 0);
    EXPECT_EQ(Get_Scouting_Hash(100, 100), 1);
    EXPECT_EQ(Get_Scouting_Hash(93, 100), 100);
    EXPECT_EQ(Get_Scouting_Error(100), -12);  // 245 is odd: -123, clamped
    EXPECT_EQ(Get_Scouting_Error(93), 1);     // 245 / 100 = 2, even: +1

    struct CASE {
        int nRating, nScouted;
    };
    const CASE aCase[] = {
        {100, 88},  // even above the norm: pulled down by 12
        {76, 64},   // error -12, pulled toward the norm
        {52, 64},   // even below the norm, error +12: pulled up
        {44, 56},   // error -12, still pulled up
        {69, 57},   // odd: the error as it comes
        {93, 94},   // odd: +1 lifts an "A" to an "A+"
        {75, 76},   // the norm itself takes the error as it comes
    };
    for (const CASE& c : aCase) {
        SCOPED_TRACE(c.nRating);
        EXPECT_EQ(Apply_Scouting_Error(c.nRating), c.nScouted);
    }
    EXPECT_EQ(Format_Scouted_Grade(93), "A+");
    EXPECT_EQ(Get_Scouted_Grade(100), Rating_To_Grade(88));
}

TEST_F(ScoutingTest, NoErrorForTheBestScoutsOrTheCommissioner) {
    Set_Human_Team(0);
    for (int d = DIFFICULTY_FAN; d <= DIFFICULTY_ZURBO; d++) {
        Set_Universe_Value(UV_DIFFICULTY, d);
        for (int r = 0; r <= 120; r++) ASSERT_EQ(Apply_Scouting_Error(r), r) << "difficulty " << d;
    }
    Set_Human_Team(35);
    Set_Universe_Value(UV_COMMISSIONER, 1);
    for (int r = 0; r <= 120; r++) ASSERT_EQ(Get_Scouted_Grade(r), Rating_To_Grade(r));
}

TEST_F(ScoutingTest, ErrorChangesWithTheMonthAndSeason) {
    const int nApril = Get_Scouting_Hash(123, 10000);
    EXPECT_EQ(nApril, 270 + 1728 + 1);
    Set_Universe_Value(UV_CURRENT_DAY, Get_First_Day_Of_Month(2));
    EXPECT_EQ(Get_Scouting_Hash(123, 10000), 270 + 1728 + 4 + 1);
    Set_Universe_Value(UV_SEASON_INDEX, 3);
    EXPECT_EQ(Get_Scouting_Hash(123, 10000), 270 + 1728 + 9 + 4 + 1);
}

// A player ID's rest b = ID / 10 cubes past 32 bits: the hash is the exact
// sum's remainder. A negative sum leaves a remainder of 0 or less: 1.
TEST_F(ScoutingTest, HashOfPlayerIDsAndNegativeValuesIsExact) {
    Set_Universe_Value(UV_SEASON_INDEX, 3);
    Set_Universe_Value(UV_CURRENT_DAY, Get_First_Day_Of_Month(2));
    struct CASE {
        int nValue, n, nHash;
    };
    const CASE aCase[] = {
        // 1250 + 567284^3 + 9 + 4 = 182558308846763567
        {5672845, 100, 68},
        {5672845, 10, 8},
        // 10 * 343 + 280531^3 + 13 = 22077128196964734
        {2805317, 100, 35},
        {2805317, 10, 5},
        {-10, 100, 13},  // 0 - 1 + 9 + 4 = 12
        {-17, 100, 1},   // -3430 - 1 + 13 = -3418: remainder -18
    };
    for (const CASE& c : aCase) EXPECT_EQ(Get_Scouting_Hash(c.nValue, c.n), c.nHash) << c.nValue << " " << c.n;
}

// Negative and very large values must not overflow or leave 1..n.
TEST_F(ScoutingTest, HashStaysInRangeForAnyValue) {
    Set_Universe_Value(UV_SEASON_INDEX, 99);
    const int anValue[] = {INT_MIN, INT_MIN + 1, -999999, -7, -1, 0, 9, 2000000000, INT_MAX};
    for (int n : {1, 7, 100, 1000}) {
        for (int v : anValue) {
            int h = Get_Scouting_Hash(v, n);
            EXPECT_GE(h, 1) << v << " " << n;
            EXPECT_LE(h, n) << v << " " << n;
        }
    }
    EXPECT_EQ(Get_Scouting_Hash(5, 0), 1);
}
