/*
 * Tests how the computer managers' strategy settings are worked out: clamping extremes, the Hit
 * and Run formula with and without the designated hitter, which clubs get recomputed, and how
 * pitcher health moves the short-rest and pitch-count settings in opposite directions.
 */
#include <gtest/gtest.h>

#include "model/league_fixture.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "season/strategy_settings.h"
#include "season/trade_fixture.h"
#include "test_support.h"

namespace {

class StrategySettingsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
    }
    // A predicted line with an on-base average of 329 and an isolated power
    // of 154 in a neutral park.
    static void Give_Predicted_Batting(int nTeam) {
        // OBP is (1300 + 514) / (5000 + 514) = .329; isolated power is (1300 + 200 + 3 x 190 -
        // 1300) / 5000 = .154, matching the formula's base values so those factors are 1.
        const int anLine[][2] = {{BAT_AB, 5000}, {BAT_H, 1300}, {BAT_BB, 514}, {BAT_2B, 200}, {BAT_HR, 190}};
        for (const auto& a : anLine) Set_Team_Batting_Stat(nTeam, PERIOD_PREDICTED, a[0], a[1]);
        gU.aTeams[nTeam].anParkFactors[PF_HOME_RUNS] = 100;
    }
};

TEST_F(StrategySettingsTest, SofteningPullsExtremesIntoRange) {
    // Past 1500 or below 500 the distance is halved (1600 to 1550, 400 to 450, 499 to 499), then
    // the result is held within 100 to 1900.
    const int anCases[][2] = {
        {3000, 1900}, {2300, 1900}, {1600, 1550}, {1501, 1500}, {1500, 1500}, {1000, 1000},
        {500, 500},   {499, 499},   {400, 450},   {0, 250},     {-500, 100},  {-5000, 100},
    };
    for (const auto& c : anCases) EXPECT_EQ(Soften_Strategy_Setting(c[0]), c[1]) << c[0];
}

// Hit and Run: 1000 x 329/OBP x 154/ISO x HRF/100 x (115 - 30 DH)/100 x 1000/810.
TEST_F(StrategySettingsTest, HitAndRunFallsWithTheDesignatedHitter) {
    Give_Predicted_Batting(0);
    Set_League_DH_Rule(0, 0);
    // Without DH: 1000 x 1.15 x 1000 / 810 = 1419.8, rounded to 1420; with DH: 0.85 x 1000 / 810
    // gives 1049.
    EXPECT_EQ(Compute_Strategy_Setting(0, TS_HIT_AND_RUN), 1420);
    Set_League_DH_Rule(0, 1);
    EXPECT_EQ(Compute_Strategy_Setting(0, TS_HIT_AND_RUN), 1049);
}

TEST_F(StrategySettingsTest, OnlyComputerClubsAreRecomputedAndANewGameResetsAll) {
    Give_Predicted_Batting(0);
    Give_Predicted_Batting(1);
    // Club 1 is human, so its hand-set bunt value of 1234 must survive the recompute and its Hit
    // and Run stays 1000.
    gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    for (int t = 0; t < 2; ++t) gU.aTeams[t].anTeamStats[TS_SACRIFICE_BUNT] = 1234;
    Set_All_Computer_Team_Strategies();
    for (int n = TS_HIT_AND_RUN; n <= TS_HIGH_PITCH_COUNTS; ++n) {
        int v = gU.aTeams[0].anTeamStats[n];
        EXPECT_TRUE(v >= 100 && v <= 1900) << n << ": " << v;
    }
    EXPECT_EQ(gU.aTeams[0].anTeamStats[TS_HIT_AND_RUN], 1420);
    EXPECT_EQ(gU.aTeams[1].anTeamStats[TS_HIT_AND_RUN], 1000);
    EXPECT_EQ(gU.aTeams[1].anTeamStats[TS_SACRIFICE_BUNT], 1234);

    Reset_All_Team_Strategies();
    for (int t = 0; t < 2; ++t) {
        for (int n = TS_HIT_AND_RUN; n <= TS_HIGH_PITCH_COUNTS; ++n) EXPECT_EQ(gU.aTeams[t].anTeamStats[n], 1000);
    }
    // Indices outside the strategy range give the neutral 1000.
    EXPECT_EQ(Compute_Strategy_Setting(0, TS_HIT_AND_RUN - 1), 1000);
    EXPECT_EQ(Compute_Strategy_Setting(0, TS_HIGH_PITCH_COUNTS + 1), 1000);
}

// A healthier ace makes short rest more attractive, and High Pitch Counts
// divides by the Start on Short Rest setting.
TEST_F(StrategySettingsTest, ShortRestAndHighPitchCountsMoveApart) {
    Make_Trade_Club(0, 100);
    int anShortRest[2];
    int anPitchCounts[2];
    const int anHealth[2] = {700, 1000};
    for (int i = 0; i < 2; ++i) {
        // Only the first pitcher slot's health changes between the two passes, so any shift in the
        // two settings comes from it.
        gU.aTeams[0].aRoster[FIRST_PITCHER_SLOT].anAttribute[PA_HEALTH] = static_cast<int16_t>(anHealth[i]);
        anShortRest[i] = Compute_Strategy_Setting(0, TS_START_ON_SHORT_REST);
        anPitchCounts[i] = Compute_Strategy_Setting(0, TS_HIGH_PITCH_COUNTS);
    }
    EXPECT_GT(anShortRest[1], anShortRest[0]);
    EXPECT_LT(anPitchCounts[1], anPitchCounts[0]);
}

}  // namespace
