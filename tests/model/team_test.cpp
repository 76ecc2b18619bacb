/*
 * Checks team strings and records: the captions of pool teams 36-39, bounded and range-checked
 * team strings and stats, the results-history bitmask, and how a win or loss is booked, into the
 * season record or, on a playoff day, into the playoff record and the bracket slot. It also checks
 * the franchise summary over completed seasons. A four-team fixture league is built before each
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/finances.h"
#include "model/league_fixture.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

class TeamTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 1);
    }
};

TEST_F(TeamTest, PoolsShowFixedStrings) {
    struct Case {
        int nTeam, n;
        const char* pszExpected;
    };
    const Case aCases[] = {
        {36, 0, "---"}, {36, 1, "Free Agent"},   {36, 2, "Batter"},  {37, 2, "Pitcher"},           {37, 5, ""},
        {38, 0, "HOF"}, {39, 1, "Hall Of Fame"}, {39, 2, "Pitcher"}, {2, TSTR_NICKNAME, "Team 2"},
    };
    // Storing a string in pool team 37 does not change what it reads back, since the pool captions
    // are fixed.
    Set_Team_String("stored", 37, 2);
    for (const Case& c : aCases) {
        EXPECT_EQ(Get_Team_String(c.nTeam, c.n), c.pszExpected) << c.nTeam << "/" << c.n;
    }
}

TEST_F(TeamTest, StringsAreBoundedAndBadTeamsRefused) {
    Set_Team_String(std::string(40, 'c'), 1, TSTR_CITY);
    // A 40-character city is cut to its first 31 characters.
    EXPECT_EQ(Get_Team_City_Unchecked(1), std::string(31, 'c'));

    Set_Team_String("ignored", NO_TEAM, TSTR_CITY);  // silently ignored
    Set_Team_Stat(NO_TEAM, TS_CITY, 5);
    EXPECT_TRUE(Get_Reported_Errors().empty());

    bExpectErrors = true;
    Set_Team_String("x", 40, TSTR_CITY);
    Set_Team_Stat(FREE_AGENT_BATTERS, TS_CITY, 5);  // only league teams take values
    EXPECT_EQ(Get_Team_Stat(FREE_AGENT_BATTERS, TS_CITY), 0);
    EXPECT_EQ(Get_Team_Stat(41, TS_CITY), 0);
    EXPECT_EQ(Get_Team_String(-1, 0), "");
    EXPECT_EQ(Get_Reported_Errors().size(), 4u);
}

TEST_F(TeamTest, ResultsHistoryKeepsTheLatestGameInBitZero) {
    Add_Team_Win(0, true);
    Add_Team_Win(0, false);
    Add_Team_Loss(0, true);
    EXPECT_EQ(Get_Team_Results_History(0) & 7u, 6u);  // 1, 1, 0 with the loss in bit 0
    EXPECT_EQ(Get_Team_Wins(0), 2);
    EXPECT_EQ(Get_Team_Losses(0), 1);
    EXPECT_EQ(Get_Team_Home_Wins(0), 1);
    EXPECT_EQ(Get_Team_Road_Wins(0), 1);
    EXPECT_EQ(Get_Team_Home_Losses(0), 1);
    EXPECT_EQ(Get_Team_Road_Losses(0), 0);
    // Two wins in three games is .6667, shown as 667, so the value is rounded to thousandths.
    EXPECT_EQ(Get_Team_Winning_Pct(0), 667);
    EXPECT_EQ(Get_Team_Winning_Pct(1), 0);  // no games, no division error
}

TEST_F(TeamTest, BookingRefusesTeamsOutsideItsRange) {
    Add_Team_Loss(FREE_AGENT_BATTERS, false);  // losses take the batter pool too
    EXPECT_EQ(Get_Team_Losses(FREE_AGENT_BATTERS), 1);

    bExpectErrors = true;
    // Wins for the batter pool and losses for the pitcher pool are refused and reported.
    Add_Team_Win(FREE_AGENT_BATTERS, false);
    Add_Team_Loss(FREE_AGENT_PITCHERS, false);
    EXPECT_EQ(Get_Team_Wins(FREE_AGENT_BATTERS), 0);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
}

TEST_F(TeamTest, PostSeasonGamesGoToThePlayoffRecordAndTheBracket) {
    gU.anUniverseValues[UV_CURRENT_DAY] = Get_Season_Date(SD_FIRST_ROUND);
    Set_Playoff_Slot_Team(0, 2);
    Set_Playoff_Slot_Team(1, 3);

    Add_Team_Win(2, true);
    Add_Team_Loss(3, false);
    // On a playoff day neither the season wins nor the results history move; the game counts in
    // the playoff record and, for team 2, in bracket slot 0.
    EXPECT_EQ(Get_Team_Wins(2), 0);
    EXPECT_EQ(Get_Team_Results_History(2), 0u);
    EXPECT_EQ(Get_Team_Playoff_Wins(2), 1);
    EXPECT_EQ(Get_Team_Playoff_Losses(3), 1);
    EXPECT_EQ(Get_Playoff_Slot_Wins(0), 1);
    EXPECT_EQ(Get_Playoff_Slot_Wins(1), 0);

    // A win of a team without a bracket slot counts in the record only.
    Add_Team_Win(0, true);
    EXPECT_EQ(Get_Team_Playoff_Wins(0), 1);
    EXPECT_EQ(Get_Playoff_Slot_Wins(PS_CHAMPION), 0);
}

TEST_F(TeamTest, ThirdFirstRoundWinEndsTheSeriesAndClearsTheRest) {
    const int nToday = Get_Season_Date(SD_FIRST_ROUND) + 2;
    gU.anUniverseValues[UV_CURRENT_DAY] = nToday;
    Set_Playoff_Slot_Team(2, 1);
    Set_Playoff_Slot_Team(3, 0);
    Set_Playoff_Slot_Wins(2, 2);
    Schedule_Game(1, 0, nToday, 830);
    Schedule_Game(0, 1, nToday + 3, 830);

    // Slot 2 already has two wins, so this is its third: team 1 moves on to slot 9 and the series'
    // later game is removed from both clubs, while today's game stays.
    Add_Team_Win(1, true);
    EXPECT_EQ(Get_Playoff_Slot_Wins(2), 3);
    EXPECT_EQ(Get_Playoff_Slot_Team(9), 1);  // the winner of slots 2-3 moves to slot 9
    EXPECT_EQ(Get_Team_Playoff_Slot(1), 9);
    EXPECT_TRUE(Has_Scheduled_Game(1, nToday));  // today's game stays
    EXPECT_FALSE(Has_Scheduled_Game(0, nToday + 3));
    EXPECT_FALSE(Has_Scheduled_Game(1, nToday + 3));
}

TEST_F(TeamTest, FranchiseSummaryOverCompletedSeasons) {
    const int anFinish[5] = {4, 3, 0, 1, 2};
    for (int s = 0; s < 5; ++s) {
        Set_Team_Yearly_Stat(0, s, REC_WINS, 90);
        Set_Team_Yearly_Stat(0, s, REC_LOSSES, 72);
        // Five completed seasons of 90-72; summary kinds 4 and 5 below equal the five seasons' 450
        // wins and 360 losses.
        Set_Team_Yearly_Stat(0, s, REC_FINISH, anFinish[s]);
    }
    Set_Team_Yearly_Stat(0, 5, REC_FINISH, 8);  // the season under way does not count
    Set_Team_Financial_Stat(0, FS_FRANCHISE_RANK, 20);
    // Season index 5 is the season under way, so seasons 0-4 are the completed ones.
    Set_Universe_Value(UV_SEASON_INDEX, 5);

    // For kind 0, the expected 431 is 609 × 707 / 1000 = 430.6, rounded up.
    EXPECT_EQ(Get_Franchise_Summary(0, 1), 0);
    EXPECT_EQ(Get_Franchise_Summary(0, 2), 0);
    EXPECT_EQ(Get_Franchise_Summary(0, 3), 1);
    EXPECT_EQ(Get_Franchise_Summary(0, 4), 450);
    EXPECT_EQ(Get_Franchise_Summary(0, 5), 360);
    // P 556 + H 33 + rank 20 = 609, weighted by Round_Sqrt(500000) = 707.
    EXPECT_EQ(Get_Franchise_Summary(0, 0), 431);

    Set_Universe_Value(UV_SEASON_INDEX, 0);
    EXPECT_EQ(Get_Franchise_Summary(0, 0), 0);  // a first season has no history
}

}  // namespace
