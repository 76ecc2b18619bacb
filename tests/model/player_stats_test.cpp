/*
 * Exercises the player statistics accessors on a two-club league. Stored batting, pitching and
 * fielding lines are written straight into roster records and read back through the derived-stat,
 * fielding, Peak-period, name, roster-count, swap, contract and prediction functions. The tests
 * also pin edge behaviour: 16-bit sums stop at 32767, empty lines give zero ratios, Peak values
 * keep the full 32-bit result, and names are cut to their fields.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>

#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "players/player_value.h"
#include "players/ratings.h"
#include "test_support.h"

namespace {

// Rebuilds a two-club league before every test. P returns a reference into the global universe, so
// writes through it change the very record the accessors read.
class PlayerStatsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
    }
    static PLAYER& P(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }
};

TEST_F(PlayerStatsTest, DerivedBattingStatsOfAHandMadeLine) {
    Add_Test_Player(0, 3, SECOND_BASEMAN, 1);
    auto& b = P(0, 3).anBatting[PERIOD_THIS_SEASON];
    b[BAT_AB] = 400, b[BAT_H] = 120, b[BAT_2B] = 20, b[BAT_3B] = 5, b[BAT_HR] = 15, b[BAT_BB] = 50;
    b[BAT_HBP] = 5, b[BAT_K] = 80, b[BAT_SB] = 20, b[BAT_CS] = 5, b[BAT_R] = 70;
    // Ratios are in thousandths. Total bases are 120 + 20 + 2 x 5 + 3 x 15 = 195, and SLG 195 /
    // 400 = .4875 rounds to 488. OBP 175 / 455 rounds to 385. Singles are 120 - 20 - 5 - 15 = 80,
    // balls in play 400 - 80 - 15 = 305, and OPS 385 + 488 = 873. Steals give 20 / 25 = 800.
    struct {
        int nStat, nValue;
    } cases[] = {
        {DS_TB, 195},
        {DS_AVG, 300},
        {DS_SLG, 488},
        {DS_OBP, 385},
        {DS_ON_BASE, 175},
        {DS_PA, 455},
        {DS_SINGLES, 80},
        {DS_FIRST_BASE, 135},
        {DS_REACHED, 160},
        {DS_BALLS_IN_PLAY, 305},
        {DS_ISO, 188},
        {DS_OPS, 873},
        {DS_SB_PCT, 800},
        // a = (11 - 8) * 50 + 500, c = (16 - 12) * 42 + 500, d = (344 - 300) * 5 / 2 + 500:
        // (6 * 650 + 2 * 668 + 2 * 610) / 10 = 645, scaled by 325 / 500.
        {DS_SPEED, 419},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_Player_Derived_Stat(0, 3, PERIOD_THIS_SEASON, c.nStat), c.nValue) << c.nStat;
    // Get_Player_Stat answers both a stored batting figure and a derived statistic through the
    // same call.
    EXPECT_EQ(Get_Player_Stat(0, 3, PERIOD_THIS_SEASON, BAT_HR), 15);
    EXPECT_EQ(Get_Player_Stat(0, 3, PERIOD_THIS_SEASON, DS_AVG), 300);
}

TEST_F(PlayerStatsTest, DerivedPitchingStatsOfAHandMadeLine) {
    Add_Test_Player(0, 40, PITCHER, 1);
    auto& p = P(0, 40).anPitching[PERIOD_THIS_SEASON];
    // Outs rather than innings are stored: 451 outs are 150 innings and one out, shown as 1501.
    p[PIT_OUTS] = 451, p[PIT_ER] = 50, p[PIT_H] = 140, p[PIT_BB] = 40, p[PIT_K] = 120, p[PIT_W] = 12, p[PIT_L] = 8;
    // Runners per nine counts hits plus walks, 180. Strikeouts per nine is 120 x 27 / 451 = 7.18,
    // held as 718. Win percentage 12 / 20 is 600 in thousandths.
    struct {
        int nStat, nValue;
    } cases[] = {
        {DS_IP, 1501},             // 150.1 innings
        {DS_ERA, 299},             // 50 * 27 / 451 = 2.99
        {DS_RUNNERS_PER_9, 1078},  // 180 * 27 / 451
        {DS_K_PER_9, 718},
        {DS_WIN_PCT, 600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Get_Player_Derived_Stat(0, 40, PERIOD_THIS_SEASON, c.nStat), c.nValue) << c.nStat;
    EXPECT_EQ(Get_Player_Stat(0, 40, PERIOD_THIS_SEASON, PIT_K), 120);
}

TEST_F(PlayerStatsTest, EmptyLinesGiveZeroRatiosAndUnknownNumbersZero) {
    Add_Test_Player(0, 3, SECOND_BASEMAN, 1);
    // With every count zero, each ratio has a zero denominator and must come back 0 rather than
    // trap. The numbers 141, 99 and 170 are passed as statistic numbers and are also expected to
    // give 0.
    for (int nStat : {int{DS_AVG}, int{DS_SLG}, int{DS_OBP}, int{DS_ERA}, int{DS_FLD_PCT}, 141, 99, 170}) {
        EXPECT_EQ(Get_Player_Derived_Stat(0, 3, PERIOD_THIS_SEASON, nStat), 0) << nStat;
    }
}

TEST_F(PlayerStatsTest, FieldingTotalsAndGamesOutOfTheField) {
    Add_Test_Player(0, 8, FIRST_BASEMAN, 1);
    P(0, 8).anBatting[PERIOD_THIS_SEASON][BAT_G] = 140;
    P(0, 8).anFielding[PERIOD_THIS_SEASON][FIRST_BASEMAN][FLD_G] = 100;
    P(0, 8).anFielding[PERIOD_THIS_SEASON][LEFT_FIELDER][FLD_G] = 20;
    P(0, 8).anFielding[PERIOD_THIS_SEASON][FIRST_BASEMAN][FLD_PO] = 900;
    P(0, 8).anFielding[PERIOD_THIS_SEASON][FIRST_BASEMAN][FLD_A] = 60;
    P(0, 8).anFielding[PERIOD_THIS_SEASON][FIRST_BASEMAN][FLD_E] = 10;
    // Fielding games total 100 + 20 = 120 over the positions.
    EXPECT_EQ(Get_Player_Fielding_Total(0, 8, PERIOD_THIS_SEASON, FLD_G), 120);
    // Designated hitter games are not stored but come out as batting games less fielding games,
    // 140 - 120 = 20. Other designated hitter fielding figures read 0.
    EXPECT_EQ(Get_Player_Fielding_Stat(0, 8, PERIOD_THIS_SEASON, DESIGNATED_HITTER, FLD_G), 20);
    EXPECT_EQ(Get_Player_Fielding_Stat(0, 8, PERIOD_THIS_SEASON, DESIGNATED_HITTER, FLD_PO), 0);
    // Fielding percentage (900 + 60) / 970 rounds to 990. The 970 chances over 100 games at first
    // base give 9.70 a game, held as 970.
    EXPECT_EQ(Get_Player_Derived_Stat(0, 8, PERIOD_THIS_SEASON, DS_FLD_PCT), 990);
    EXPECT_EQ(Get_Player_Derived_Stat(0, 8, PERIOD_THIS_SEASON, DS_POS_CHANCES_PER_GAME), 970);
    // No chances in left field give a percentage of 0. First base's 60 assists in 100 games are
    // 0.60 a game, held as 60.
    EXPECT_EQ(Get_Player_Position_Derived_Stat(0, 8, PERIOD_THIS_SEASON, LEFT_FIELDER, DS_POS_FLD_PCT), 0);
    EXPECT_EQ(Get_Player_Position_Derived_Stat(0, 8, PERIOD_THIS_SEASON, FIRST_BASEMAN, DS_POS_ASSISTS_PER_GAME), 60);
}

TEST_F(PlayerStatsTest, SixteenBitSumsSaturate) {
    Add_Test_Player(0, 8, FIRST_BASEMAN, 1);
    // Every position holds 20000 putouts, so the total passes 32767 and is held there.
    for (int nPosition = 0; nPosition < NUM_FIELDING_POSITIONS; ++nPosition) {
        P(0, 8).anFielding[PERIOD_CAREER][nPosition][FLD_PO] = 20000;
    }
    P(0, 8).anFielding[PERIOD_CAREER][SHORTSTOP][FLD_G] = 30000;
    P(0, 8).anFielding[PERIOD_CAREER][SHORTSTOP][FLD_GS] = 30000;
    P(0, 8).anFielding[PERIOD_CAREER][CATCHER][FLD_G] = 100;
    EXPECT_EQ(Get_Player_Fielding_Total(0, 8, PERIOD_CAREER, FLD_PO), 32767);
    // 60,000 games and starts at shortstop count as 32,767, not as a wrapped negative.
    EXPECT_EQ(Get_Best_Fielding_Position(0, 8, PERIOD_CAREER), SHORTSTOP);

    // A value beyond the 16-bit field is stored as 32767 as well, not wrapped.
    Set_Player_Batting_Stat(0, 8, PERIOD_CAREER, BAT_AB, 40000);
    EXPECT_EQ(Get_Player_Batting_Stat(0, 8, PERIOD_CAREER, BAT_AB), 32767);
}

TEST_F(PlayerStatsTest, BestFieldingPosition) {
    Add_Test_Player(0, 9, SHORTSTOP, 1);
    // With no fielding games at all, the designated hitter is the position returned.
    EXPECT_EQ(Get_Best_Fielding_Position(0, 9, PERIOD_LAST_SEASON), DESIGNATED_HITTER);
    P(0, 9).anFielding[PERIOD_LAST_SEASON][SHORTSTOP][FLD_G] = 30;
    P(0, 9).anFielding[PERIOD_LAST_SEASON][SECOND_BASEMAN][FLD_G] = 20;
    P(0, 9).anFielding[PERIOD_LAST_SEASON][SECOND_BASEMAN][FLD_GS] = 10;
    // Second base, with 20 games and 10 starts, is chosen over shortstop's 30 games without
    // starts. An empty slot such as 40 gives 0.
    EXPECT_EQ(Get_Best_Fielding_Position(0, 9, PERIOD_LAST_SEASON), SECOND_BASEMAN);
    EXPECT_EQ(Get_Best_Fielding_Position(0, 40, PERIOD_LAST_SEASON), 0);
}

TEST_F(PlayerStatsTest, PeakPeriodRaisesAYoungPlayersLineOnly) {
    Add_Test_Player(0, 5, SHORTSTOP, 1);
    P(0, 5).anAttribute[PA_PEAK_START] = 27;
    P(0, 5).anAttribute[PA_PEAK_END] = 31;
    P(0, 5).anAttribute[PA_GROWTH_RATE] = 10;
    P(0, 5).anBatting[PERIOD_PREDICTED][BAT_HR] = 20;
    P(0, 5).anBatting[PERIOD_PREDICTED][BAT_K] = 100;
    P(0, 5).anBatting[PERIOD_PREDICTED][BAT_G] = 150;

    // Three years before the peak start the growth weights apply. From the peak start at 27 on,
    // the predicted figures come back unchanged.
    P(0, 5).anAttribute[PA_AGE] = 24;
    EXPECT_GT(Get_Player_Batting_Stat(0, 5, PERIOD_PEAK, BAT_HR), 20);  // positive growth weight
    EXPECT_LT(Get_Player_Batting_Stat(0, 5, PERIOD_PEAK, BAT_K), 100);  // negative growth weight
    EXPECT_EQ(Get_Player_Batting_Stat(0, 5, PERIOD_PEAK, BAT_G), 150);  // no growth weight

    P(0, 5).anAttribute[PA_AGE] = 27;
    EXPECT_EQ(Get_Player_Batting_Stat(0, 5, PERIOD_PEAK, BAT_HR), 20);
    EXPECT_EQ(Get_Player_Batting_Stat(0, 5, PERIOD_PEAK, BAT_K), 100);
}

// The Peak value is Mul_Div(predicted, factor, 1000) in 32-bit arithmetic:
// a line far from its peak passes what a stored statistic can take, and
// ages and rates far outside the game's own wrap as a 32-bit machine does.
TEST_F(PlayerStatsTest, PeakValuesAreTheFullThirtyTwoBitResult) {
    Add_Test_Player(0, 5, SHORTSTOP, 1);
    PLAYER& p = P(0, 5);
    struct CASE {
        const char* szWhat;
        int nAge, nPeakStart, nGrowthRate;
        int nStat, nPredicted, nPeak;
    } cases[] = {
        // Rate 3000 / 20 = 150 for 22 years: x = 3300 x weight / 100.
        {"home runs, weight 200: factor 7600", 18, 40, 20, BAT_HR, 5000, 38000},
        {"strikeouts, weight -50: factor 1000000 / 2650", 18, 40, 20, BAT_K, 100, 38},
        {"hits, weight 100: factor 4300", 18, 40, 20, BAT_H, 32767, 140898},
        {"at bats, no weight", 18, 40, 20, BAT_AB, 32767, 32767},
        {"at his peak", 40, 40, 20, BAT_HR, 5000, 5000},
        // Rate 3000 for 65,535 years: x = 393,210,000, and 32767 x 393,211,000
        // / 1000 = 12,884,344,837 keeps its low 32 bits.
        {"beyond 32 bits", -32768, 32767, 1, BAT_HR, 32767, -557051},
    };
    // Each case rewrites age, peak start, growth rate and one predicted figure on the same record,
    // and SCOPED_TRACE names the case that fails. The expected 38000 and 140898 show the Peak
    // value is returned as an int beyond the 16-bit field.
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.szWhat);
        p.anAttribute[PA_AGE] = static_cast<int16_t>(c.nAge);
        p.anAttribute[PA_PEAK_START] = static_cast<int16_t>(c.nPeakStart);
        p.anAttribute[PA_GROWTH_RATE] = static_cast<int16_t>(c.nGrowthRate);
        p.anBatting[PERIOD_PREDICTED][c.nStat] = static_cast<int16_t>(c.nPredicted);
        EXPECT_EQ(Get_Player_Batting_Stat(0, 5, PERIOD_PEAK, c.nStat), c.nPeak);
    }
}

// Whatever ages, rates and lines a player holds, the Peak line and all
// that is worked out from it (the editor's statistics, derived values and
// ratings, the season evaluations) stay within 32-bit arithmetic: the
// sanitizer build aborts on any signed overflow or division trap.
TEST_F(PlayerStatsTest, EverythingWorkedOutFromAPeakLineOfAnyNumbersIsDefined) {
    // A fixed seed makes every run draw the same values, so a failure repeats.
    std::mt19937 generator(53);
    // Any takes the low 16 bits of a draw as a signed value; Pick takes one entry of a short list.
    auto Any = [&] { return static_cast<int16_t>(generator() & 0xFFFF); };
    auto Pick = [&](std::initializer_list<int16_t> values) { return values.begin()[generator() % values.size()]; };
    const int16_t aExtremes[] = {INT16_MIN, -1, 0, 1, 3, INT16_MAX};
    long long nSum = 0;
    for (int nRound = 0; nRound < 400; ++nRound) {
        // Even rounds use batter slot 6 with a random position from 0 to 9; odd rounds use pitcher
        // slot 46.
        const int nSlot = nRound % 2 == 0 ? 6 : 46;
        Add_Test_Player(0, nSlot, nSlot < 40 ? static_cast<int>(generator() % 10) : PITCHER, 1);
        PLAYER& p = P(0, nSlot);
        // Half the rounds draw from the extremes, so that sums of them meet.
        const bool bExtreme = nRound % 4 < 2;
        auto Value = [&] { return bExtreme ? aExtremes[generator() % 6] : Any(); };
        // Ages and peak starts include -32768 and 32767, so the years to the peak reach 65,535.
        // Growth rates include both 16-bit ends and a negative rate.
        p.anAttribute[PA_AGE] = Pick({-32768, 18, 25});
        p.anAttribute[PA_PEAK_START] = Pick({32767, 40, 27});
        p.anAttribute[PA_GROWTH_RATE] = Pick({1, -1, 20, INT16_MIN, INT16_MAX});
        for (int16_t& n : p.anBatting[PERIOD_PREDICTED]) n = Value();
        for (int16_t& n : p.anPitching[PERIOD_PREDICTED]) n = Value();
        for (auto& line : p.anFielding[PERIOD_PREDICTED])
            for (int16_t& n : line) n = Value();
        // Each result is added into a 64-bit sum, which cannot overflow however large the 32-bit
        // results are.
        for (int s = 0; s < NUM_BATTING_STATS; ++s) nSum += Get_Player_Batting_Stat(0, nSlot, PERIOD_PEAK, s);
        for (int s = 0; s < NUM_PITCHING_STATS; ++s) nSum += Get_Player_Pitching_Stat(0, nSlot, PERIOD_PEAK, s);
        for (int nPosition = 0; nPosition <= DESIGNATED_HITTER; ++nPosition) {
            for (int s = 0; s < NUM_FIELDING_STATS; ++s)
                nSum += Get_Player_Fielding_Stat(0, nSlot, PERIOD_PEAK, nPosition, s);
            for (int s = DS_POS_FLD_PCT; s <= DS_POS_DP_PER_GAME; ++s)
                nSum += Get_Player_Position_Derived_Stat(0, nSlot, PERIOD_PEAK, nPosition, s);
        }
        for (int s = DS_TB; s <= DS_LAST; ++s) nSum += Get_Player_Derived_Stat(0, nSlot, PERIOD_PEAK, s);
        // All of these take team, slot and period. One loop therefore calls every rating, season
        // evaluation and the best-position search on the Peak line.
        for (auto Rating :
             {Get_Contact_Rating_For_Split, Get_Power_Rating_For_Split, Get_Speed_Rating_For_Split,
              Get_Eye_Rating_For_Split, Get_Pitcher_Power_Rating_For_Split, Get_Control_Rating_For_Split,
              Get_Movement_Rating_For_Split, Get_Endurance_Rating_For_Split, Get_Arm_Rating_For_Split,
              Get_Range_Rating_For_Split, Get_Fielding_Rating_For_Split, Get_Player_Split_Rating,
              Evaluate_Season_Offense, Evaluate_Season_Pitching, Evaluate_Season_Defense, Get_Best_Fielding_Position}) {
            nSum += Rating(0, nSlot, PERIOD_PEAK);
        }
    }
    // Checking the total makes every result feed an assertion. The real check is that nothing
    // above aborts.
    EXPECT_NE(nSum, 0);
}

TEST_F(PlayerStatsTest, NamesAreBoundedByTheirFields) {
    Add_Test_Player(0, 2, SECOND_BASEMAN, 1);
    // A 25-character last name keeps its first 19 characters; the 14-character first name below
    // keeps its first 11.
    Set_Player_Last_Name(0, 2, "Abcdefghijklmnopqrstuvwxy");  // 25 characters
    EXPECT_EQ(Get_Player_Last_Name(0, 2), "Abcdefghijklmnopqrs");
    Set_Player_Last_Name(0, 2, std::string_view("Short", 5));  // no terminator behind the source
    EXPECT_EQ(Get_Player_Last_Name(0, 2), "Short");
    Set_Player_First_Name(0, 2, "Bartholomewson");
    EXPECT_EQ(Get_Player_First_Name(0, 2), "Bartholomew");

    // The photo field takes 12 characters. A shorter photo set afterwards replaces it entirely
    // rather than leaving the old tail.
    Set_Player_Photo(0, 2, "ABCDEFGHIJKLMN");
    EXPECT_EQ(Get_Player_Photo(0, 2), "ABCDEFGHIJKL");
    EXPECT_EQ(P(0, 2).szFirstName[0], 'B');  // the photo's 12 bytes did not spill over
    Set_Player_Photo(0, 2, "xy");
    EXPECT_EQ(Get_Player_Photo(0, 2), "xy");

    Set_Player_First_Name(0, 2, "Al");
    Set_Player_Last_Name(0, 2, "Smith");
    // The full name is first then last, and the sort name is last, a comma, then first. The search
    // name is the full name in capitals.
    EXPECT_EQ(Get_Player_Full_Name(0, 2), "Al Smith");
    EXPECT_EQ(Get_Player_Sort_Name(0, 2), "Smith, Al");
    EXPECT_EQ(Get_Player_Search_Name(0, 2), "AL SMITH");
    for (auto f : {Get_Player_Full_Name, Get_Player_Sort_Name, Get_Player_Search_Name, Get_Player_Last_Name}) {
        EXPECT_EQ(f(0, 3), "");        // empty slot
        EXPECT_EQ(f(NO_TEAM, 2), "");  // no team
    }
}

TEST_F(PlayerStatsTest, RosterCountsAndEmptySlots) {
    // Batter slots 0 to 14 and all 30 pitcher slots, 40 to 69, are filled. The first empty batter
    // slot is therefore 15, and a full pitching staff gives -1.
    for (int s = 0; s < 15; ++s) Add_Test_Player(1, s, s % 8 + 1, 100 + s);
    for (int s = 40; s < 70; ++s) Add_Test_Player(1, s, PITCHER, 100 + s);
    EXPECT_EQ(Find_Empty_Batter_Slot(1), 15);
    EXPECT_EQ(Count_Roster_Batters(1), 15);
    EXPECT_EQ(Find_Empty_Pitcher_Slot(1), -1);
    EXPECT_EQ(Count_Roster_Pitchers(1), 30);
    EXPECT_EQ(Count_Roster_Pitchers(0), 0);
}

TEST_F(PlayerStatsTest, SwapPlayersExchangesWholeRecordsAndRefusesBadSlots) {
    Add_Test_Player(0, 1, CATCHER, 1);
    Add_Test_Player(FREE_AGENT_BATTERS, 7, SHORTSTOP, 2);
    // The swap moves whole records, ID and position alike, between a club and a pool.
    Swap_Players(0, 1, FREE_AGENT_BATTERS, 7);
    EXPECT_EQ(Get_Player_ID(0, 1), 2);
    EXPECT_EQ(Get_Player_Attribute(0, 1, PA_POSITION), SHORTSTOP);
    EXPECT_EQ(Get_Player_ID(FREE_AGENT_BATTERS, 7), 1);

    bExpectErrors = true;
    // Team 40 and slot 70 are each refused with one reported error, and the earlier swap stays in
    // place.
    Swap_Players(0, 1, 40, 0);
    Swap_Players(0, 70, 0, 1);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
    EXPECT_EQ(Get_Player_ID(0, 1), 2);
}

TEST_F(PlayerStatsTest, CloserScoreAndContracts) {
    Add_Test_Player(0, 45, PITCHER, 1);
    auto& p = P(0, 45).anPitching;
    p[PERIOD_PREDICTED][PIT_SV] = 30, p[PERIOD_LAST_SEASON][PIT_SV] = 25, p[PERIOD_THIS_SEASON][PIT_SV] = 10;
    p[PERIOD_LAST_SEASON][PIT_BS] = 4, p[PERIOD_THIS_SEASON][PIT_BS] = 3;
    // Saves over the predicted, last and this season total 65, and the 7 blown saves count twice.
    // (65 - 14) / 4 truncates to 12.
    EXPECT_EQ(Get_Closer_Score(0, 45), (65 - 14) / 4);

    P(0, 45).anAttribute[PA_ASK_SALARY] = 2500;
    P(0, 45).anAttribute[PA_ASK_YEARS] = 4;
    // Accepting the demand copies the asked salary and years into salary and contract years;
    // clearing sets both to 0.
    Accept_Contract_Demand(0, 45);
    EXPECT_EQ(Get_Player_Attribute(0, 45, PA_SALARY), 2500);
    EXPECT_EQ(Get_Player_Attribute(0, 45, PA_CONTRACT_YEARS), 4);
    Clear_Player_Contract(0, 45);
    EXPECT_EQ(Get_Player_Attribute(0, 45, PA_SALARY), 0);
    EXPECT_EQ(Get_Player_Attribute(0, 45, PA_CONTRACT_YEARS), 0);
}

TEST_F(PlayerStatsTest, DerivePredictedStatsOfABatterAndACloser) {
    gU.anUniverseValues[UV_DH_RULE] = 1;  // league 0 uses the designated hitter: run base 450
    Add_Test_Player(0, 4, THIRD_BASEMAN, 1);
    auto& b = P(0, 4).anBatting[PERIOD_PREDICTED];
    b[BAT_AB] = 500, b[BAT_H] = 150, b[BAT_2B] = 30, b[BAT_HR] = 25, b[BAT_BB] = 60, b[BAT_HBP] = 5;
    b[BAT_SB] = 10, b[BAT_CS] = 5;
    Derive_Predicted_Stats(0, 4);
    // On base is 150 + 60 + 5 = 215 and steal attempts are 10 + 5 = 15, so runs are 230 x 100 /
    // 250 = 92.
    EXPECT_EQ(b[BAT_R], (215 + 15) * 100 / 250);  // on base + steal attempts
    EXPECT_EQ(b[BAT_RBI], 102);                   // 255 total bases * 100 / 250, rounded

    Add_Test_Player(0, 45, PITCHER, 2);
    auto& p = P(0, 45).anPitching[PERIOD_PREDICTED];
    // Opponents' OBP 300 and SLG 450: run factor 450 * (750 - 375) / 375 = 450.
    p[PIT_BF] = 310, p[PIT_H] = 83, p[PIT_BB] = 10, p[PIT_HBP] = 0, p[PIT_2B] = 22, p[PIT_3B] = 0, p[PIT_HR] = 10;
    p[PIT_OUTS] = 270;
    EXPECT_EQ(Get_Predicted_Run_Factor(0, 45), 450);
    Derive_Predicted_Stats(0, 45);
    // 270 outs are 90 innings, and 4.50 runs per nine over 90 innings give 45 earned runs.
    EXPECT_EQ(p[PIT_ER], 45);
    EXPECT_EQ(p[PIT_R], 52);
    EXPECT_EQ(p[PIT_W], 5);  // 10 decisions at .500
    EXPECT_EQ(p[PIT_L], 5);
    EXPECT_EQ(p[PIT_SV], 25);
    EXPECT_EQ(p[PIT_BS], 5);
}

TEST_F(PlayerStatsTest, LeagueRunBase) {
    gU.anUniverseValues[UV_DH_RULE] = 0;
    // Without the designated hitter, league 0 has a run base of 400 while the free-agent pitcher
    // pool has 450. Turning the rule on raises league 0 to 450.
    EXPECT_EQ(Get_League_Run_Base(0), 400);
    EXPECT_EQ(Get_League_Run_Base(FREE_AGENT_PITCHERS), 450);
    gU.anUniverseValues[UV_DH_RULE] = 1;
    EXPECT_EQ(Get_League_Run_Base(0), 450);
    EXPECT_EQ(Get_Lineup_Size(0), 9);
}

}  // namespace
