#include <gtest/gtest.h>

#include <cstring>

#include "model/player_stats.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/development.h"
#include "players/player_value.h"
#include "players/rating_players.h"
#include "season/contracts.h"
#include "test_support.h"

class PlayerValueTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Rating_Players();
    }
};

// Offense, fielding and position values, health, age and experience worked
// out by hand for the four players.
TEST_F(PlayerValueTest, RatingsOfHandBuiltPlayers) {
    struct CASE {
        int nSlot, nBase, nFieldingValue, nPositionValue, nRating;
    };
    const CASE aCase[] = {
        {RP_STAR, 6024, 1148, 400, 6815},
        {RP_REGULAR, 1099, 83, 150, 970},  // 30 games at first base add 50; age 34 takes 12/14
        {RP_ROOKIE, 141, 126, 420, 27},    // center and left make a utility outfielder
        {RP_PITCHER, 3428, -38, 0, 3008},
    };
    for (const CASE& c : aCase) {
        SCOPED_TRACE(c.nSlot);
        int nBase = c.nSlot == RP_PITCHER ? Evaluate_Season_Pitching(RP_TEAM, c.nSlot, PERIOD_PREDICTED)
                                          : Evaluate_Season_Offense(RP_TEAM, c.nSlot, PERIOD_PREDICTED);
        EXPECT_EQ(nBase, c.nBase);
        EXPECT_EQ(Get_Fielding_Value(RP_TEAM, c.nSlot), c.nFieldingValue);
        EXPECT_EQ(Get_Position_Value(RP_TEAM, c.nSlot), c.nPositionValue);
        EXPECT_EQ(Compute_Player_Rating(RP_TEAM, c.nSlot), c.nRating);
        EXPECT_EQ(Get_Player_Rating(RP_TEAM, c.nSlot), c.nRating);
    }
    EXPECT_EQ(Evaluate_Season_Offense(RP_TEAM, RP_PITCHER, PERIOD_PREDICTED), 0);
}

TEST_F(PlayerValueTest, EmptySlotAndOldAge) {
    EXPECT_EQ(Compute_Player_Rating(RP_TEAM, 33), 0);
    EXPECT_EQ(Get_Player_Rating(RP_TEAM, 33), 1);

    Rating_Player(RP_REGULAR).anAttribute[PA_AGE] = 46;
    EXPECT_EQ(Compute_Player_Rating(RP_TEAM, RP_REGULAR), 0);
    Rating_Player(RP_REGULAR).anAttribute[PA_AGE] = 47;
    EXPECT_EQ(Compute_Player_Rating(RP_TEAM, RP_REGULAR), -80);
    EXPECT_EQ(Get_Player_Rating(RP_TEAM, RP_REGULAR), 1);
}

// A rating is kept between changes to the player; every input it is computed
// from, changed after a rating was asked, gives the rating a fresh
// computation gives, and each change does move the rating.
TEST_F(PlayerValueTest, KeptRatingFollowsEveryInput) {
    struct CASE {
        const char* pszInput;
        int nSlot;
        void (*Change)();
    };
    const CASE aCase[] = {
        {"predicted batting", RP_STAR, [] { Rating_Player(RP_STAR).anBatting[PERIOD_PREDICTED][BAT_HR] += 10; }},
        {"predicted fielding", RP_STAR,
         [] { Rating_Player(RP_STAR).anFielding[PERIOD_PREDICTED][SHORTSTOP][FLD_E] += 20; }},
        {"games at another position", RP_REGULAR,
         [] { Rating_Player(RP_REGULAR).anFielding[PERIOD_PREDICTED][RIGHT_FIELDER][FLD_G] = 40; }},
        {"predicted pitching", RP_PITCHER, [] { Rating_Player(RP_PITCHER).anPitching[PERIOD_PREDICTED][PIT_K] -= 60; }},
        {"position", RP_REGULAR, [] { Rating_Player(RP_REGULAR).anAttribute[PA_POSITION] = FIRST_BASEMAN; }},
        {"health", RP_REGULAR, [] { Rating_Player(RP_REGULAR).anAttribute[PA_HEALTH] = 600; }},
        {"age", RP_REGULAR, [] { Rating_Player(RP_REGULAR).anAttribute[PA_AGE] = 38; }},
        {"seasons", RP_ROOKIE, [] { Rating_Player(RP_ROOKIE).anAttribute[PA_SEASONS] = 3; }},
        {"career games", RP_ROOKIE, [] { Rating_Player(RP_ROOKIE).anBatting[PERIOD_CAREER][BAT_G] = 100; }},
        {"career innings", RP_PITCHER, [] { Rating_Player(RP_PITCHER).anPitching[PERIOD_CAREER][PIT_OUTS] = 300; }},
        {"saves this season", RP_PITCHER,
         [] { Rating_Player(RP_PITCHER).anPitching[PERIOD_THIS_SEASON][PIT_SV] = 30; }},
        {"season length", RP_STAR, [] { Set_League_Setting(LS_GAMES_PER_SEASON, 1200); }},
        {"another player in the slot", RP_STAR, [] { Swap_Players(RP_TEAM, RP_STAR, RP_TEAM, RP_REGULAR); }},
        {"slot emptied", RP_PITCHER, [] { Rating_Player(RP_PITCHER).nPlayerID = 0; }},
    };
    for (const CASE& c : aCase) {
        SCOPED_TRACE(c.pszInput);
        std::memset(&gU, 0, sizeof gU);
        Make_Rating_Players();
        const int nBefore = Get_Player_Rating(RP_TEAM, c.nSlot);
        c.Change();
        const int nKept = Get_Player_Rating(RP_TEAM, c.nSlot);
        Forget_Kept_Ratings();
        EXPECT_EQ(nKept, Get_Player_Rating(RP_TEAM, c.nSlot));
        EXPECT_NE(nKept, nBefore);
    }
}

TEST_F(PlayerValueTest, Experience) {
    // A rookie keeps 9/15, and without career games a further quarter.
    EXPECT_EQ(Get_Experience_Factor(RP_TEAM, RP_ROOKIE), 250);
    EXPECT_EQ(Adjust_Rating_For_Experience(RP_TEAM, RP_ROOKIE, 1500), 225);
    EXPECT_EQ(Get_Defensive_Value(RP_TEAM, RP_ROOKIE), 82);
    // Pitchers count a game for every 1.9 innings: 600 innings are plenty.
    EXPECT_EQ(Get_Experience_Factor(RP_TEAM, RP_PITCHER), 1000);
    EXPECT_EQ(Adjust_Rating_For_Experience(RP_TEAM, RP_PITCHER, 1500), 1400);
    EXPECT_EQ(Adjust_Rating_For_Experience(RP_TEAM, RP_STAR, 1500), 1500);
}

TEST_F(PlayerValueTest, OffenseAtTheNorms) {
    PLAYER& p = Rating_Player(RP_REGULAR);
    // .270 / .425 / .330 with a steal balance of 10 and 1090 appearances.
    Set_Bat_Line(p, PERIOD_PREDICTED, {162, 1000, 270, 155, 0, 0, 90, 100, 0, 0, 0, 0, 100, 100, 10, 0});
    EXPECT_EQ(Evaluate_Season_Offense(RP_TEAM, RP_REGULAR, PERIOD_PREDICTED), 1000);
    // 109 appearances: each term shrinks by 109/162 (slugging .430 here).
    Set_Bat_Line(p, PERIOD_PREDICTED, {30, 100, 27, 16, 0, 0, 9, 10, 0, 0, 0, 0, 10, 10, 10, 0});
    EXPECT_EQ(Evaluate_Season_Offense(RP_TEAM, RP_REGULAR, PERIOD_PREDICTED), 711);
}

TEST_F(PlayerValueTest, PastSeasons) {
    PLAYER& star = Rating_Player(RP_STAR);
    Set_Bat_Line(star, PERIOD_LAST_SEASON, STAR_LINE);
    Set_Field_Line(star, PERIOD_LAST_SEASON, SHORTSTOP, 140, 138, 220, 400, 90, 20);
    // Scaled by runs and runs batted in over 85 each.
    EXPECT_EQ(Evaluate_Season_Offense(RP_TEAM, RP_STAR, PERIOD_LAST_SEASON), 10547);
    star.anBatting[PERIOD_LAST_SEASON][BAT_R] = 0;
    EXPECT_EQ(Evaluate_Season_Offense(RP_TEAM, RP_STAR, PERIOD_LAST_SEASON), 0);

    // Defense: both fielding values, scaled by starts over the season.
    EXPECT_EQ(Evaluate_Season_Defense(RP_TEAM, RP_STAR, PERIOD_PREDICTED), 2126);
    EXPECT_EQ(Evaluate_Season_Defense(RP_TEAM, RP_STAR, PERIOD_LAST_SEASON), 1278);
    star.anFielding[PERIOD_LAST_SEASON][SHORTSTOP][FLD_GS] = 80;  // below half of 162
    EXPECT_EQ(Evaluate_Season_Defense(RP_TEAM, RP_STAR, PERIOD_LAST_SEASON), 0);
    // A pitcher's 32 starts count four times.
    EXPECT_EQ(Evaluate_Season_Defense(RP_TEAM, RP_PITCHER, PERIOD_PREDICTED), -59);

    // Pitching: decisions (blown saves added) and the run base 400.
    ASSERT_EQ(Get_League_Run_Base(RP_TEAM), 400);
    PLAYER& pitcher = Rating_Player(RP_PITCHER);
    std::memcpy(pitcher.anPitching[PERIOD_LAST_SEASON], pitcher.anPitching[PERIOD_PREDICTED],
                sizeof pitcher.anPitching[0]);
    pitcher.anPitching[PERIOD_LAST_SEASON][PIT_BS] = 2;
    EXPECT_EQ(Evaluate_Season_Pitching(RP_TEAM, RP_PITCHER, PERIOD_LAST_SEASON), 2665);
}

// Starts are added over the positions in full, beyond what one statistic holds.
TEST_F(PlayerValueTest, StartsAddUpBeyondOneStatistic) {
    PLAYER& star = Rating_Player(RP_STAR);
    star.anFielding[PERIOD_PREDICTED][FIRST_BASEMAN][FLD_GS] = 20000;
    star.anFielding[PERIOD_PREDICTED][SECOND_BASEMAN][FLD_GS] = 20000;
    EXPECT_EQ(Evaluate_Season_Defense(RP_TEAM, RP_STAR, PERIOD_PREDICTED), 569040);  // 2296 x 40150 / 162
}

// The peak period is computed from the predicted line, so reading a period
// must not disturb that line; the result equals the same statistics stored
// as a plain period of an identical player.
TEST_F(PlayerValueTest, SeasonDefenseOfThePeakLineLeavesThePlayerAlone) {
    const int nCopy = 21;
    Rating_Player(RP_ROOKIE).anFielding[PERIOD_PREDICTED][CENTER_FIELDER][FLD_GS] = 100;
    Rating_Player(nCopy) = Rating_Player(RP_ROOKIE);
    for (int p = 0; p < NUM_FIELDING_POSITIONS; p++) {
        for (int s = 0; s < NUM_FIELDING_STATS; s++) {
            Rating_Player(nCopy).anFielding[PERIOD_LAST_SEASON][p][s] =
                static_cast<int16_t>(Get_Player_Fielding_Stat(RP_TEAM, RP_ROOKIE, PERIOD_PEAK, p, s));
        }
    }
    ASSERT_NE(Rating_Player(nCopy).anFielding[PERIOD_LAST_SEASON][CENTER_FIELDER][FLD_PO], 40);  // he grows

    const PLAYER before = Rating_Player(RP_ROOKIE);
    int nPeak = Evaluate_Season_Defense(RP_TEAM, RP_ROOKIE, PERIOD_PEAK);
    EXPECT_EQ(std::memcmp(&before, &Rating_Player(RP_ROOKIE), sizeof(PLAYER)), 0);
    EXPECT_EQ(nPeak, Evaluate_Season_Defense(RP_TEAM, nCopy, PERIOD_LAST_SEASON));
}

TEST_F(PlayerValueTest, FutureViews) {
    // At his peak the star has no growth left: a veteran's experience only.
    EXPECT_EQ(Get_Player_Future_Rating(RP_TEAM, RP_STAR), 4047);
    // Five years of growth at rate 100: +50 per cent of (r + 1500).
    EXPECT_EQ(Get_Player_Future_Rating(RP_TEAM, RP_ROOKIE), 252 + 876);
    EXPECT_EQ(Get_Potential_Tier(RP_TEAM, RP_ROOKIE), 5);
    EXPECT_EQ(Get_Potential_Tier(RP_TEAM, RP_STAR), 8);
    EXPECT_EQ(Get_Potential_Tier(RP_TEAM, 33), 0);

    const PLAYER before = Rating_Player(RP_STAR);
    EXPECT_EQ(Get_Player_Peak_Rating(RP_TEAM, RP_STAR), 4047);
    EXPECT_EQ(std::memcmp(&before, &Rating_Player(RP_STAR), sizeof(PLAYER)), 0);
}

// The peak rating is what the grown player, given a veteran's service,
// rates; the player himself stays as he was.
TEST_F(PlayerValueTest, PeakRatingGrowsAScratchCopy) {
    const int nCopy = 21;
    Rating_Player(nCopy) = Rating_Player(RP_ROOKIE);
    Rating_Player(nCopy).nPlayerID = 1005;
    for (int i = 0; i < 5; i++) Progress_Player(RP_TEAM, nCopy);
    Rating_Player(nCopy).anAttribute[PA_SEASONS] = 6;
    Rating_Player(nCopy).anBatting[PERIOD_CAREER][BAT_G] = 125;
    const int nExpected = Compute_Player_Rating(RP_TEAM, nCopy);

    const PLAYER before = Rating_Player(RP_ROOKIE);
    const uint32_t nRandomState = Get_Random_State();
    EXPECT_EQ(Get_Player_Peak_Rating(RP_TEAM, RP_ROOKIE), nExpected);
    EXPECT_GT(nExpected, 252);
    EXPECT_EQ(std::memcmp(&before, &Rating_Player(RP_ROOKIE), sizeof(PLAYER)), 0);
    EXPECT_EQ(Get_Random_State(), nRandomState);
}

TEST(SalaryDemand, RoundingAndSoftening) {
    struct CASE {
        int nAmount, nSalary;
    };
    const CASE aCase[] = {
        {-5, 170},    {169, 170},   {304, 300},   {999, 990},     {1049, 1000},
        {1499, 1450}, {1550, 1500}, {6673, 6600}, {19999, 19900}, {25000, 20000},
    };
    for (const CASE& c : aCase) EXPECT_EQ(Round_Salary(c.nAmount), c.nSalary) << c.nAmount;
    EXPECT_EQ(Soften_High_Value(6666), 6666);
    EXPECT_EQ(Soften_High_Value(6667), 6666);
    EXPECT_EQ(Soften_High_Value(10000), 8333);
}

TEST_F(PlayerValueTest, SalaryDemands) {
    // With no games played this season last season counts in full.
    PLAYER& star = Rating_Player(RP_STAR);
    Set_Bat_Line(star, PERIOD_LAST_SEASON, STAR_LINE);
    Set_Field_Line(star, PERIOD_LAST_SEASON, SHORTSTOP, 140, 138, 220, 400, 90, 20);
    EXPECT_EQ(Get_Salary_Demand(RP_TEAM, RP_STAR), 11200);
    Set_Team_Record_Stat(RP_TEAM, REC_WINS, 50);
    Set_Team_Record_Stat(RP_TEAM, REC_LOSSES, 31);
    EXPECT_EQ(Get_Salary_Demand(RP_TEAM, RP_STAR), 9100);
    Set_Team_Record_Stat(RP_TEAM, REC_WINS, 100);
    Set_Team_Record_Stat(RP_TEAM, REC_LOSSES, 62);
    EXPECT_EQ(Get_Salary_Demand(RP_TEAM, RP_STAR), 6600);

    // The curve by band: 970 asks 84 per cent, 3008 asks 125, 27 the minimum.
    EXPECT_EQ(Get_Salary_Demand(RP_TEAM, RP_REGULAR), 810);
    EXPECT_EQ(Get_Salary_Demand(RP_TEAM, RP_PITCHER), 3700);
    EXPECT_EQ(Get_Salary_Demand(RP_TEAM, RP_ROOKIE), 170);

    // Difficulty 2: human teams' players ask 10 per cent more, the pools' 5.
    Set_Universe_Value(UV_DIFFICULTY, DIFFICULTY_MANAGER);
    EXPECT_EQ(Get_Salary_Demand(RP_TEAM, RP_STAR), 6600);  // computer-run team: unscaled
    gU.aTeams[RP_TEAM].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    EXPECT_EQ(Get_Salary_Demand(RP_TEAM, RP_STAR), 7000);
    gU.aTeams[FREE_AGENT_BATTERS].aRoster[0] = star;
    Set_Human_Team(RP_TEAM);
    EXPECT_EQ(Get_Salary_Demand(FREE_AGENT_BATTERS, 0), 6800);
}
