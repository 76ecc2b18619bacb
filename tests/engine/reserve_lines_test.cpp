/*
 * Tests the daily accrual of minor-league lines for reserve players. Accrue_Reserve_Stats, or
 * Accrue_Team_Reserve_Stats for one team, adds to the PERIOD_MINORS batting, pitching and fielding
 * lines from the PERIOD_PREDICTED lines. A predicted total is spread over 180 days in thousandths,
 * so 90 hits gives 500 a day and 360 gives 2000. The whole part is added each day and the fraction
 * by chance. Only healthy players in reserve slots gain anything, and nothing accrues from
 * September on.
 */
#include <gtest/gtest.h>

#include "engine/reserve_lines.h"
#include "model/calendar.h"
#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

class ReserveLinesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
    }
    // Both helpers read the minors line of team 0.
    static int Minors_Batting(int nSlot, int nStat) { return Get_Player_Batting_Stat(0, nSlot, PERIOD_MINORS, nStat); }
    static int Minors_Pitching(int nSlot, int nStat) {
        return Get_Player_Pitching_Stat(0, nSlot, PERIOD_MINORS, nStat);
    }
};

// Fractions are settled by chance: 500 thousandths of a hit gives about 1000 hits over 2000 days.
// A rate with no fraction, like 2000 for at-bats and home runs, gives the same count every day, so
// those checks are exact.
TEST_F(ReserveLinesTest, DailySharesAddUpToTheProjectedRate) {
    Add_Test_Player(0, 20, SHORTSTOP, 1);
    Set_Player_Batting_Stat(0, 20, PERIOD_PREDICTED, BAT_H, 90);    // 500 thousandths a day
    Set_Player_Batting_Stat(0, 20, PERIOD_PREDICTED, BAT_AB, 400);  // 2222 x 9/10 = 2000
    Set_Player_Batting_Stat(0, 20, PERIOD_PREDICTED, BAT_HR, 360);  // exactly 2 a day
    Set_Player_Fielding_Stat(0, 20, PERIOD_PREDICTED, SHORTSTOP, FLD_A, 270);
    Add_Test_Player(0, 60, PITCHER, 2);
    Set_Player_Pitching_Stat(0, 60, PERIOD_PREDICTED, PIT_K, 200);  // 909 x 6/5 = 1091
    Set_Player_Pitching_Stat(0, 60, PERIOD_PREDICTED, PIT_H, 220);
    Set_Player_Pitching_Stat(0, 60, PERIOD_PREDICTED, PIT_HR, 22);  // 100 x 9/10 = 90

    const int nDays = 2000;
    for (int d = 0; d < nDays; ++d) {
        int nHits = Minors_Batting(20, BAT_H);
        int nStrikeouts = Minors_Pitching(60, PIT_K);
        Accrue_Reserve_Stats();
        int nDayHits = Minors_Batting(20, BAT_H) - nHits;
        int nDayStrikeouts = Minors_Pitching(60, PIT_K) - nStrikeouts;
        // A day never strays more than one from the whole part of the rate: 500 thousandths gives
        // 0 or 1, and 1091 gives 1 or 2.
        ASSERT_TRUE(nDayHits == 0 || nDayHits == 1) << nDayHits;
        ASSERT_TRUE(nDayStrikeouts == 1 || nDayStrikeouts == 2) << nDayStrikeouts;
    }
    EXPECT_NEAR(Minors_Batting(20, BAT_H), nDays / 2, 80);
    EXPECT_EQ(Minors_Batting(20, BAT_AB), 2 * nDays);
    EXPECT_EQ(Minors_Batting(20, BAT_HR), 2 * nDays);
    // 270 assists over 180 days is 1500 thousandths, so about 1.5 a day.
    EXPECT_NEAR(Get_Player_Fielding_Stat(0, 20, PERIOD_MINORS, SHORTSTOP, FLD_A), 3 * nDays / 2, 80);
    EXPECT_NEAR(Minors_Pitching(60, PIT_K), nDays * 1091 / 1000, 40);
    // Doubles allowed come from hits: 220 x 24 / 84 = 63 projected.
    EXPECT_NEAR(Minors_Pitching(60, PIT_2B), nDays * 230 / 1000, 40);
    // Home runs carry runs and earned runs, strikeouts outs and batters faced.
    EXPECT_EQ(Minors_Pitching(60, PIT_ER), Minors_Pitching(60, PIT_HR));
    EXPECT_EQ(Minors_Pitching(60, PIT_R), Minors_Pitching(60, PIT_HR));
    EXPECT_EQ(Minors_Pitching(60, PIT_OUTS), Minors_Pitching(60, PIT_K));
    EXPECT_EQ(Minors_Pitching(60, PIT_BF), Minors_Pitching(60, PIT_K));
    EXPECT_NEAR(Minors_Pitching(60, PIT_HR), nDays * 90 / 1000, 30);
}

// No starts are projected here. Checked after every one of 50 days, the line still gains starts
// enough to hold all wins, losses and quality starts, and games cover starts plus saves.
TEST_F(ReserveLinesTest, PitcherLineStaysConsistent) {
    Add_Test_Player(0, 55, PITCHER, 1);
    Set_Player_Pitching_Stat(0, 55, PERIOD_PREDICTED, PIT_W, 120);
    Set_Player_Pitching_Stat(0, 55, PERIOD_PREDICTED, PIT_L, 100);
    Set_Player_Pitching_Stat(0, 55, PERIOD_PREDICTED, PIT_SV, 200);
    Set_Player_Pitching_Stat(0, 55, PERIOD_PREDICTED, PIT_QS, 300);
    for (int d = 0; d < 50; ++d) {
        Accrue_Team_Reserve_Stats(0);
        int nStarts = Minors_Pitching(55, PIT_GS);
        ASSERT_GE(nStarts, Minors_Pitching(55, PIT_W) + Minors_Pitching(55, PIT_L));
        ASSERT_LE(Minors_Pitching(55, PIT_QS), nStarts);
        ASSERT_GE(Minors_Pitching(55, PIT_G), nStarts + Minors_Pitching(55, PIT_SV));
    }
    EXPECT_GT(Minors_Pitching(55, PIT_GS), 0);
}

TEST_F(ReserveLinesTest, OnlyHealthyReservesInSeasonAccrue) {
    struct {
        int nSlot;
        int nPosition;
        bool bInjured;
        bool bAccrues;
    } cases[] = {
        {13, CATCHER, false, false},                              // regular batter
        {14, CATCHER, false, true},                               // first reserve batter
        {39, CATCHER, false, true},  {15, CATCHER, true, false},  // injured
        {50, PITCHER, false, false},                              // regular pitcher
        {51, PITCHER, false, true},                               // first reserve pitcher
        {69, PITCHER, false, true},
    };
    for (const auto& c : cases) {
        // The player ID is set to the slot plus one, so every case gets a different player.
        Add_Test_Player(0, c.nSlot, c.nPosition, c.nSlot + 1);
        Set_Player_Attribute(0, c.nSlot, PA_INJURY_DAYS, c.bInjured ? 5 : 0);
        // 360 games over 180 days is exactly 2 a day, so a reserve who accrues shows 2 after one
        // day.
        Set_Player_Batting_Stat(0, c.nSlot, PERIOD_PREDICTED, BAT_G, 360);
        Set_Player_Pitching_Stat(0, c.nSlot, PERIOD_PREDICTED, PIT_WP, 440);
        Set_Player_Fielding_Stat(0, c.nSlot, PERIOD_PREDICTED, c.nPosition, FLD_G, 360);
    }
    Accrue_Reserve_Stats();
    for (const auto& c : cases) {
        int nExpected = c.bAccrues ? 2 : 0;
        int nLine = c.nPosition == PITCHER ? Minors_Pitching(c.nSlot, PIT_WP) : Minors_Batting(c.nSlot, BAT_G);
        EXPECT_EQ(nLine, nExpected) << c.nSlot;
        EXPECT_EQ(Get_Player_Fielding_Stat(0, c.nSlot, PERIOD_MINORS, c.nPosition, FLD_G), nExpected) << c.nSlot;
    }

    // From September on nothing accrues.
    Set_Current_Day(Get_First_Day_Of_Month(MONTH_SEPTEMBER));
    Accrue_Reserve_Stats();
    // The lines stay at the 2 from the first day.
    EXPECT_EQ(Minors_Batting(14, BAT_G), 2);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, 51, PERIOD_MINORS, PITCHER, FLD_G), 2);
}

// 180 games gives 1 a day on the batting line, yet no fielding position or stat gains anything.
TEST_F(ReserveLinesTest, DesignatedHitterReserveHasNoFieldingLine) {
    Add_Test_Player(0, 30, DESIGNATED_HITTER, 1);
    Set_Player_Batting_Stat(0, 30, PERIOD_PREDICTED, BAT_G, 180);
    Accrue_Reserve_Stats();
    EXPECT_EQ(Minors_Batting(30, BAT_G), 1);
    for (int p = 0; p < NUM_FIELDING_POSITIONS; ++p) {
        for (int n = 0; n < NUM_FIELDING_STATS; ++n) EXPECT_EQ(Get_Player_Fielding_Stat(0, 30, PERIOD_MINORS, p, n), 0);
    }
}

}  // namespace
