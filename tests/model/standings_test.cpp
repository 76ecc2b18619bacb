#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <vector>

#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "season/playoff_bracket.h"
#include "test_support.h"

namespace {

class StandingsTest : public GameTest {
protected:
    // The season record and the matching pitching totals (the winning
    // percentage of the standings key comes from them).
    static void Set_Record(int nTeam, int nWins, int nLosses) {
        Set_Team_Record_Stat(nTeam, REC_WINS, nWins);
        Set_Team_Record_Stat(nTeam, REC_LOSSES, nLosses);
        Set_Team_Pitching_Stat(nTeam, PERIOD_THIS_SEASON, PIT_W, nWins);
        Set_Team_Pitching_Stat(nTeam, PERIOD_THIS_SEASON, PIT_L, nLosses);
    }
    static std::vector<int> Division(int nDivision) {
        std::vector<int> anTeams;
        for (int p = 0; p < Get_Teams_In_Division(nDivision); ++p) anTeams.push_back(Get_Standings_Team(nDivision, p));
        return anTeams;
    }
};

TEST_F(StandingsTest, OrderByGamesOverThenPercentageThenTeamNumber) {
    Make_Test_League(5, 1);
    Set_Record(0, 40, 50);
    Set_Record(1, 50, 40);
    Set_Record(2, 50, 40);
    Set_Record(3, 55, 45);  // 10 over at .550
    Set_Record(4, 45, 35);  // 10 over at .563; teams 1 and 2 at .556
    Rebuild_Standings();
    EXPECT_EQ(Division(0), (std::vector<int>{4, 1, 2, 3, 0}));
    EXPECT_EQ(Get_Standings_Team(0, 5), NO_TEAM);
    EXPECT_EQ(Get_Team_Standing(2), 2);
    EXPECT_EQ(Get_Team_Standing(NO_TEAM), NO_TEAM);
}

TEST_F(StandingsTest, GamesBehindInHalfGames) {
    Make_Test_League(2, 1);
    Set_Record(0, 55, 35);
    Set_Record(1, 50, 40);
    Rebuild_Standings();
    EXPECT_EQ(Get_Games_Behind(1), 10);
    EXPECT_EQ(Get_Games_Behind(0), 0);
    EXPECT_EQ(Get_Games_Behind(NO_TEAM), INT_MAX);
}

TEST_F(StandingsTest, NoWildCardInALeagueOfTwoDivisions) {
    Make_Test_League(4, 2);
    Set_Record(1, 30, 40);
    Rebuild_Standings();
    EXPECT_EQ(Get_Wild_Card_Leader(0, 0), NO_TEAM);
    EXPECT_EQ(Get_Wild_Card_Games_Behind(1), 10);  // against an empty record
    EXPECT_EQ(Get_Wild_Card_Games_Behind(NO_TEAM), INT_MAX);
}

// A division of one club has no runner-up; its empty place must not take the
// wild card from runners-up with losing records.
TEST_F(StandingsTest, WildCardNeverGoesToAMissingRunnerUp) {
    for (int nSingle = 0; nSingle < 3; ++nSingle) {
        std::memset(&gU, 0, sizeof gU);
        Make_Test_League(5, 3);
        // Teams 0-4 in division order: the singled-out division gets one
        // team, the other two get two each.
        int anDivisions[5];
        int n = 0;
        for (int d = 0; d < 3; ++d) {
            anDivisions[n++] = d;
            if (d != nSingle) anDivisions[n++] = d;
        }
        for (int t = 0; t < 5; ++t) gU.aTeams[t].anTeamStats[TS_DIVISION] = anDivisions[t];
        for (int t = 0; t < 5; ++t) Set_Record(t, 40 + t, 50);  // every record below .500
        Rebuild_Standings();

        std::vector<int> anRunnersUp;
        for (int d = 0; d < 3; ++d) {
            if (Get_Standings_Team(d, 1) != NO_TEAM) anRunnersUp.push_back(Get_Standings_Team(d, 1));
        }
        ASSERT_EQ(anRunnersUp.size(), 2u);
        const int nBetter = Get_Games_Over_500(anRunnersUp[0]) > Get_Games_Over_500(anRunnersUp[1]) ? 0 : 1;
        EXPECT_EQ(Get_Wild_Card_Leader(0, 0), anRunnersUp[nBetter]) << "single " << nSingle;
        EXPECT_EQ(Get_Wild_Card_Leader(0, 1), anRunnersUp[1 - nBetter]) << "single " << nSingle;
    }
}

TEST_F(StandingsTest, MagicNumbersWithoutWildCard) {
    Make_Test_League(3, 1);
    Set_Record(0, 100, 50);
    Set_Record(1, 90, 60);
    Set_Record(2, 50, 100);
    Rebuild_Standings();
    EXPECT_EQ(Get_Playoff_Magic_Number(0), 3);
    EXPECT_EQ(Get_Playoff_Magic_Number(1), -3);
    EXPECT_EQ(Get_Playoff_Magic_Number(2), INT_MIN);
    EXPECT_TRUE(Is_Eliminated(2));
    EXPECT_FALSE(Has_Clinched(0));
    EXPECT_FALSE(Has_Clinched(1));  // neither a leader nor a wild card

    Set_Record(0, 103, 50);
    EXPECT_EQ(Get_Playoff_Magic_Number(0), 0);
    EXPECT_TRUE(Has_Clinched(0));
}

// A leader has not clinched while any club of its division can still pass
// it, even one standing lower in the table with fewer losses.
TEST_F(StandingsTest, DivisionLeaderMagicNumberUsesTheRivalWithFewestLosses) {
    Make_Test_League(3, 1);
    Set_Record(0, 105, 55);
    Set_Record(1, 95, 60);  // runner-up; can reach 102
    Set_Record(2, 85, 52);  // third, 33 games left; can reach 110
    Rebuild_Standings();
    ASSERT_EQ(Division(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Get_Playoff_Magic_Number(0), 162 - 105 - 52 + 1);
    EXPECT_FALSE(Has_Clinched(0));
}

// The wild-card leader has not clinched while a club that leads no division
// can still pass it.
TEST_F(StandingsTest, WildCardMagicNumberUsesEveryClubWithoutADivisionTitle) {
    Make_Test_League(9, 3);  // divisions of teams 0-2, 3-5, 6-8
    Set_Record(0, 100, 50);
    Set_Record(1, 99, 55);  // wild-card leader
    Set_Record(2, 80, 40);  // third in its division, can reach 122
    Set_Record(3, 100, 50);
    Set_Record(4, 80, 75);
    Set_Record(5, 70, 80);
    Set_Record(6, 100, 50);
    Set_Record(7, 80, 75);
    Set_Record(8, 70, 80);
    Rebuild_Standings();
    ASSERT_EQ(Get_Wild_Card_Leader(0, 0), 1);
    EXPECT_EQ(Get_Playoff_Magic_Number(1), 162 - 99 - 40 + 1);
    EXPECT_FALSE(Has_Clinched(1));

    Set_Record(2, 80, 64);  // can reach 98 wins no more
    EXPECT_EQ(Get_Playoff_Magic_Number(1), 0);
    EXPECT_TRUE(Has_Clinched(1));
}

TEST_F(StandingsTest, EliminationAgainstDivisionAndWildCardLeaders) {
    Make_Test_League(6, 3);  // divisions of teams 0-1, 2-3, 4-5
    Set_Record(0, 100, 50);
    Set_Record(1, 90, 60);  // wild-card leader
    Set_Record(2, 95, 55);
    Set_Record(3, 60, 90);
    Set_Record(4, 95, 55);
    Set_Record(5, 70, 80);
    Rebuild_Standings();
    // Team 3 can reach 72 wins: not the leader's 95 nor the wild card's 90.
    EXPECT_EQ(Get_Playoff_Magic_Number(3), INT_MIN);
    // Team 5 can reach 82: 95 - 82 and 90 - 82 are out of reach, too.
    EXPECT_TRUE(Is_Eliminated(5));
    Set_Record(5, 70, 70);  // can reach 92: past the wild-card leader's 90
    EXPECT_EQ(Get_Playoff_Magic_Number(5), -(162 - 90 - 70 + 1));
    EXPECT_FALSE(Is_Eliminated(5));
}

TEST_F(StandingsTest, PennantRaceNeedsAWinningRecordAndAnOpenRace) {
    Make_Test_League(3, 1);
    Set_Record(0, 60, 40);
    Set_Record(1, 58, 42);
    Set_Record(2, 40, 60);
    Rebuild_Standings();
    EXPECT_TRUE(Is_In_Pennant_Race(0));
    EXPECT_TRUE(Is_In_Pennant_Race(1));
    EXPECT_FALSE(Is_In_Pennant_Race(2));  // below .500
}

TEST_F(StandingsTest, SeasonDatesAndPlayoffSlots) {
    Make_Test_League(2, 1);
    Set_Season_Date(SD_FIRST_ROUND, 10);
    EXPECT_EQ(Get_Playoff_Start_Day(), 14);
    Set_Season_Date(SD_FIRST_ROUND, 180);
    Shift_Season_Dates(3);
    EXPECT_EQ(Get_Season_Date(SD_FIRST_ROUND), 183);
    EXPECT_EQ(Get_Season_Date(SD_POSTSEASON_END), 215);
    EXPECT_EQ(Get_Season_Date(SD_ALL_STAR_DAY), 100);

    Set_Playoff_Slot_Team(1, 0);
    Set_Playoff_Slot_Team(8, 0);
    EXPECT_EQ(Get_Team_Playoff_Slot(0), 8);
    EXPECT_EQ(Get_Team_Playoff_Slot(1), -1);
    EXPECT_EQ(Get_Team_Playoff_Slot(NO_TEAM), -1);
    EXPECT_EQ(Get_Playoff_Slot_Team(15), NO_TEAM);
    EXPECT_EQ(Get_Playoff_Slot_Wins(NO_TEAM), 0);
}

TEST_F(StandingsTest, UpdateSeedsTheBracketOnlyBeforeThePlayoffs) {
    Make_Test_League(4, 2);
    Set_Record(0, 50, 40);
    Set_Record(1, 55, 35);
    Set_Record(3, 60, 30);
    Update_Standings();
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_SECOND_ROUND), 3);
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_SECOND_ROUND + 1), 1);

    gU.anUniverseValues[UV_CURRENT_DAY] = Get_Playoff_Start_Day();
    Set_Record(0, 70, 30);
    Update_Standings();
    EXPECT_EQ(Get_Standings_Team(0, 0), 0);
    EXPECT_EQ(Get_Playoff_Slot_Team(PS_SECOND_ROUND + 1), 1);  // bracket left alone
}

}  // namespace

namespace {

TEST_F(StandingsTest, StreaksCountTheLatestRunCappedBySeasonRecordAndSixty) {
    Make_Test_League(2, 1);
    struct {
        uint64_t qwResults;
        int nWins, nLosses, nWinStreak, nLossStreak;
    } const aCases[] = {
        {0b0111u, 10, 10, 3, 0},
        {0b1000u, 10, 10, 0, 3},
        {0b1111u, 2, 0, 2, 0},          // an old season's bits beyond this season's wins
        {0u, 0, 0, 0, 0},               // no games yet
        {~uint64_t{0}, 100, 0, 60, 0},  // at most 60
        {0u, 0, 90, 0, 60},
    };
    for (const auto& c : aCases) {
        gU.aTeams[1].qwResults = c.qwResults;
        Set_Team_Record_Stat(1, REC_WINS, c.nWins);
        Set_Team_Record_Stat(1, REC_LOSSES, c.nLosses);
        EXPECT_EQ(Get_Win_Streak(1), c.nWinStreak) << c.qwResults;
        EXPECT_EQ(Get_Loss_Streak(1), c.nLossStreak) << c.qwResults;
    }
}

}  // namespace
