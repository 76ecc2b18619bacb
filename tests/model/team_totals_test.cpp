/*
 * Checks team totals and the stats derived from them: ratios that are zero without games, rates
 * computed from this season's batting, pitching and fielding totals, refusal of undefined stat
 * numbers and periods, increments that raise this season and career and saturate at 32767, and
 * predicted totals summed from roster slots. The helpers Bat, Pitch and Derived all act on team
 * 0's this-season period.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "model/league_fixture.h"
#include "model/team_totals.h"
#include "test_support.h"

namespace {

class TeamTotalsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 1);
    }
    static void Bat(int nStat, int nValue) { Set_Team_Batting_Stat(0, PERIOD_THIS_SEASON, nStat, nValue); }
    static void Pitch(int nStat, int nValue) { Set_Team_Pitching_Stat(0, PERIOD_THIS_SEASON, nStat, nValue); }
    static int Derived(int nStat) { return Get_Team_Derived_Stat(0, PERIOD_THIS_SEASON, nStat); }
};

TEST_F(TeamTotalsTest, RatiosOfATeamWithoutGamesAreZero) {
    for (int nStat :
         std::initializer_list<int>{DS_AVG, DS_SLG, DS_OBP, DS_ISO, DS_FLD_PCT, DS_ERA, DS_RUNNERS_PER_9, DS_WIN_PCT,
                                    DS_OPP_AVG, DS_OPP_OBP, DS_OPP_SLG, DS_SV_PCT, DS_QS_PCT, 141}) {
        EXPECT_EQ(Derived(nStat), 0) << nStat;
    }
}

TEST_F(TeamTotalsTest, DerivedRates) {
    Bat(BAT_AB, 5500);
    Bat(BAT_H, 1400);
    Bat(BAT_2B, 280);
    Bat(BAT_3B, 30);
    Bat(BAT_HR, 150);
    Bat(BAT_BB, 500);
    Bat(BAT_HBP, 50);
    Pitch(PIT_OUTS, 1350);
    Pitch(PIT_ER, 60);
    Pitch(PIT_W, 90);
    Pitch(PIT_L, 72);
    Set_Team_Fielding_Stat(0, PERIOD_THIS_SEASON, SHORTSTOP, FLD_PO, 300);
    Set_Team_Fielding_Stat(0, PERIOD_THIS_SEASON, CATCHER, FLD_A, 680);
    Set_Team_Fielding_Stat(0, PERIOD_THIS_SEASON, PITCHER, FLD_E, 20);

    // Total bases are hits plus one extra base per double, two per triple and three per home run.
    EXPECT_EQ(Derived(DS_TB), 1400 + 280 + 60 + 450);
    // 1400 / 5500 = .2545 rounds to 255, and (1400 + 500) / (5500 + 500) = .3167 gives the 317 on
    // base.
    EXPECT_EQ(Derived(DS_AVG), 255);
    EXPECT_EQ(Derived(DS_OBP), 317);  // hit batsmen not counted
    // Singles are hits less doubles, triples and home runs: 1400 - 280 - 30 - 150.
    EXPECT_EQ(Derived(DS_SINGLES), 940);
    // 1350 outs are 450 innings, and 60 earned runs over 450 innings is 1.20 per nine, kept in
    // hundredths.
    EXPECT_EQ(Derived(DS_ERA), 120);
    EXPECT_EQ(Derived(DS_WIN_PCT), 556);
    // The fielding totals sum all positions: 300 + 680 + 20 = 1000 chances, 980 of them without
    // error, so the percentage is 980.
    EXPECT_EQ(Get_Team_Fielding_Total(0, PERIOD_THIS_SEASON, FLD_E), 20);
    EXPECT_EQ(Derived(DS_FLD_PCT), 980);

    Pitch(PIT_OUTS, 1351);
    // Innings pitched are whole innings times ten plus the odd outs: 1351 outs are 450 innings and
    // one out, 4501.
    EXPECT_EQ(Derived(DS_IP), 4501);
    Pitch(PIT_OUTS, 1352);
    EXPECT_EQ(Derived(DS_IP), 4502);
}

TEST_F(TeamTotalsTest, UndefinedNumbersAreRefused) {
    bExpectErrors = true;
    // Both these numbers and the peak period are refused with a report each.
    EXPECT_EQ(Derived(103), 0);
    EXPECT_EQ(Derived(142), 0);
    EXPECT_EQ(Get_Team_Derived_Stat(0, PERIOD_PEAK, DS_AVG), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 3u);
}

TEST_F(TeamTotalsTest, SpeedScore) {
    Bat(BAT_AB, 5500);
    Bat(BAT_H, 1400);
    Bat(BAT_2B, 280);
    Bat(BAT_3B, 30);
    Bat(BAT_HR, 150);
    Bat(BAT_BB, 500);
    Bat(BAT_HBP, 50);
    Bat(BAT_K, 1000);
    Bat(BAT_R, 750);
    Bat(BAT_SB, 60);
    Bat(BAT_CS, 20);
    // a = 750 x 2 - 800 = 700; b = (7 - 12) x 40 + 500 = 300;
    // c = (7 - 12) x 42 + 500 = 290; d = (333 - 300) x 5 / 2 + 500 = 582;
    // (1400 + 1500 + 290 + 582) / 8 = 471, scaled by 300 / 500.
    EXPECT_EQ(Derived(DS_SPEED), 283);

    Bat(BAT_SB, 1000);  // every part at its top
    Bat(BAT_CS, 0);
    Bat(BAT_3B, 300);
    Bat(BAT_R, 2000);
    EXPECT_EQ(Derived(DS_SPEED), 675);
}

TEST_F(TeamTotalsTest, IncrementsRaiseThisSeasonAndCareerAndSaturate) {
    Increment_Team_Batting_Stat(0, BAT_HR);
    Increment_Team_Pitching_Stat(0, PIT_K);
    Increment_Team_Fielding_Stat(0, CATCHER, FLD_PO);
    for (int nPeriod : {PERIOD_THIS_SEASON, PERIOD_CAREER}) {
        EXPECT_EQ(Get_Team_Batting_Stat(0, nPeriod, BAT_HR), 1);
        EXPECT_EQ(Get_Team_Pitching_Stat(0, nPeriod, PIT_K), 1);
        EXPECT_EQ(Get_Team_Fielding_Stat(0, nPeriod, CATCHER, FLD_PO), 1);
    }
    // Only this season and career move; the predicted and last-season totals stay zero.
    EXPECT_EQ(Get_Team_Batting_Stat(0, PERIOD_PREDICTED, BAT_HR), 0);
    EXPECT_EQ(Get_Team_Batting_Stat(0, PERIOD_LAST_SEASON, BAT_HR), 0);

    Set_Team_Batting_Stat(0, PERIOD_THIS_SEASON, BAT_AB, 32767);
    // Values saturate at 32767, whether incremented or set beyond it.
    Increment_Team_Batting_Stat(0, BAT_AB);
    EXPECT_EQ(Get_Team_Batting_Stat(0, PERIOD_THIS_SEASON, BAT_AB), 32767);
    Set_Team_Batting_Stat(0, PERIOD_THIS_SEASON, BAT_AB, 40000);
    EXPECT_EQ(Get_Team_Batting_Stat(0, PERIOD_THIS_SEASON, BAT_AB), 32767);

    Increment_Team_Batting_Stat(FREE_AGENT_BATTERS, BAT_HR);  // the batter pool takes batting credit
    EXPECT_EQ(Get_Team_Batting_Stat(FREE_AGENT_BATTERS, PERIOD_THIS_SEASON, BAT_HR), 1);
    bExpectErrors = true;
    // The batter pool takes no pitching credit and NO_TEAM cannot be cleared; both calls report.
    Increment_Team_Pitching_Stat(FREE_AGENT_BATTERS, PIT_K);
    Clear_Team_Totals(NO_TEAM);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
}

TEST_F(TeamTotalsTest, PredictedTotalsSumTheRegulars) {
    for (int s : {0, 8, 9, 40, 48, 49}) {
        // Slots below 40 are filled as catchers and the rest as pitchers; each gets s + 1 home
        // runs and wins.
        Add_Test_Player(0, s, s < 40 ? CATCHER : PITCHER, 100 + s);
        gU.aTeams[0].aRoster[s].anBatting[PERIOD_PREDICTED][BAT_HR] = static_cast<int16_t>(s + 1);
        gU.aTeams[0].aRoster[s].anPitching[PERIOD_PREDICTED][PIT_W] = static_cast<int16_t>(s + 1);
    }
    Compute_All_Predicted_Team_Totals();
    // Batting sums only slots 0 and 8 and pitching only slots 40 and 48, so slots 9 and 49 are
    // left out, pitchers add no batting and catchers no pitching.
    EXPECT_EQ(Get_Team_Batting_Stat(0, PERIOD_PREDICTED, BAT_HR), 1 + 9);
    EXPECT_EQ(Get_Team_Pitching_Stat(0, PERIOD_PREDICTED, PIT_W), 41 + 49);
    EXPECT_EQ(Get_Team_Batting_Stat(0, PERIOD_THIS_SEASON, BAT_HR), 0);

    // Clearing a team's totals resets the predicted period too.
    Clear_Team_Totals(0);
    EXPECT_EQ(Get_Team_Batting_Stat(0, PERIOD_PREDICTED, BAT_HR), 0);
}

}  // namespace
