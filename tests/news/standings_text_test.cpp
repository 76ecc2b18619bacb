#include <cstdint>
#include <string>

#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "news/standings_text.h"
#include "test_support.h"

namespace {

class StandingsTextTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
    }
    static void Set_Record(int nTeam, int nWins, int nLosses, uint64_t qwResults = 0) {
        Set_Team_Record_Stat(nTeam, REC_WINS, nWins);
        Set_Team_Record_Stat(nTeam, REC_LOSSES, nLosses);
        gU.aTeams[nTeam].qwResults = qwResults;
    }
};

TEST_F(StandingsTextTest, GamesBehindInHalfGames) {
    Set_Record(0, 10, 3);  // the leader: 7 over
    struct {
        int nWins, nLosses;
        const char* szBehind;
    } const aCases[] = {
        {10, 3, "--"},  // level with the leader
        {7, 7, "3.5"},  // 7 half games
        {6, 7, "4.0"},
        {11, 3, "-0.5"},  // ahead of a leader the table has not caught up with
    };
    for (const auto& c : aCases) {
        Set_Record(1, c.nWins, c.nLosses);
        EXPECT_EQ(Format_Games_Behind(1), c.szBehind) << c.nWins << "-" << c.nLosses;
    }
    EXPECT_EQ(Format_Games_Behind(0), "--");
}

TEST_F(StandingsTextTest, LastGamesAndStreaksReadTheResultsHistory) {
    const uint64_t qw61Wins = (uint64_t{1} << 61) - 1;  // the last 61 games won
    struct {
        int nWins, nLosses;
        uint64_t qwResults;
        const char *szLast10, *szLast20, *szStreak;
    } const aCases[] = {
        {5, 3, 0b10101011, "5-3", "5-3", "Won 2"},    // 8 games: the season's record
        {61, 4, qw61Wins, "10-0", "20-0", "Won 60"},  // 65 games, streak capped at 60
        {3, 0, 0b111, "3-0", "3-0", "Won 3"},
        {9, 12, 0b0011111000, "5-5", "5-15", "Lost 3"},
        {0, 0, 0, "0-0", "0-0", "--"},
    };
    for (const auto& c : aCases) {
        Set_Record(1, c.nWins, c.nLosses, c.qwResults);
        EXPECT_EQ(Format_Last_Games(1, 10), c.szLast10) << c.nWins;
        EXPECT_EQ(Format_Last_Games(1, 20), c.szLast20) << c.nWins;
        EXPECT_EQ(Format_Streak(1), c.szStreak) << c.nWins;
    }
    Set_Record(1, 61, 4, qw61Wins);
    EXPECT_EQ(Format_Last_Games(1, 0), "1-0");    // n below 1 counts one game
    EXPECT_EQ(Format_Last_Games(1, 99), "60-0");  // and above 60 sixty
}

TEST_F(StandingsTextTest, ColumnKindsFormatThisSeasonsFigures) {
    Set_Record(1, 9, 12, 0b111);
    Set_Team_Record_Stat(1, REC_HOME_WINS, 6);
    Set_Team_Record_Stat(1, REC_HOME_LOSSES, 4);
    Set_Team_Batting_Stat(1, PERIOD_THIS_SEASON, BAT_AB, 1000);
    Set_Team_Batting_Stat(1, PERIOD_THIS_SEASON, BAT_H, 266);
    Set_Team_Batting_Stat(1, PERIOD_THIS_SEASON, BAT_HR, 31);
    Set_Team_Batting_Stat(1, PERIOD_THIS_SEASON, BAT_R, 140);
    Set_Team_Batting_Stat(1, PERIOD_LAST_SEASON, BAT_HR, 99);  // another period is not shown
    Set_Team_Pitching_Stat(1, PERIOD_THIS_SEASON, PIT_OUTS, 540);
    Set_Team_Pitching_Stat(1, PERIOD_THIS_SEASON, PIT_ER, 71);
    Set_Team_Pitching_Stat(1, PERIOD_THIS_SEASON, PIT_GS, 21);
    Set_Team_Pitching_Stat(1, PERIOD_THIS_SEASON, PIT_QS, 12);
    Set_Team_Pitching_Stat(1, PERIOD_THIS_SEASON, PIT_CG, 2);
    Set_Team_Pitching_Stat(1, PERIOD_THIS_SEASON, PIT_R, 88);
    struct {
        int nKind;
        const char* szText;
    } const aCases[] = {
        {0, "3-7"},    {2, "Won 3"}, {3, "6-4"},   {4, "3-8"},  {5, ".266"}, {9, "31"}, {11, "3.55"},
        {15, "57.1%"}, {16, "2"},    {17, "0.0%"}, {20, "140"}, {21, "88"},  {22, ""},  {-1, ""},
    };
    for (const auto& c : aCases) EXPECT_EQ(Get_Standings_Column_Text(1, c.nKind), c.szText) << c.nKind;
    EXPECT_EQ(Get_Standings_Column_Name(8), "Production (OBA + SLG)");
    EXPECT_EQ(Get_Standings_Column_Name(22), "");
}

TEST_F(StandingsTextTest, CellsByPlaceAndColumn) {
    Set_Record(0, 5, 5);
    Set_Record(1, 3, 0, 0b111);
    Set_Team_Stat(1, TS_CONTROL, CONTROL_HUMAN);
    const int anColumns[] = {2, 0, 5, 11};
    for (int k = 0; k < 4; ++k) Set_Universe_Value(UV_STANDINGS_COL1 + k, anColumns[k]);
    std::string s;
    EXPECT_EQ(Get_Standings_Cell_Text(0, 0, 0, &s), 0);
    EXPECT_EQ(s, "City 0");
    EXPECT_EQ(Get_Standings_Cell_Text(0, 1, 0, &s), 1);
    EXPECT_EQ(s, "CITY 1");  // the human club in capitals
    const char* aszRow[] = {"CITY 1", "3", "0", "1.000", "-1.5", "Won 3", "3-0", ".000", "0.00"};
    for (int nColumn = 0; nColumn < STANDINGS_CELLS; ++nColumn) {
        Get_Standings_Cell_Text(0, 1, nColumn, &s);
        EXPECT_EQ(s, aszRow[nColumn]) << nColumn;
    }
    Get_Standings_Cell_Text(0, 0, 3, &s);
    EXPECT_EQ(s, ".500");
    // A place without a club, and a stored kind out of range.
    EXPECT_EQ(Get_Standings_Cell_Text(0, 2, 0, &s), NO_TEAM);
    EXPECT_EQ(s, "");
    Set_Universe_Value(UV_STANDINGS_COL2, 99);
    Get_Standings_Cell_Text(0, 0, 6, &s);
    EXPECT_EQ(s, "");
    EXPECT_EQ(Get_Standings_Column_Kind(1), STANDINGS_PRESSED_KIND);
    Set_Universe_Value(UV_STANDINGS_COL2, -4);
    EXPECT_EQ(Get_Standings_Column_Kind(1), 0);
}

}  // namespace
