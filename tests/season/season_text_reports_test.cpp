/*
 * Checks the yearly text reports written into the output folder: the standings block with each
 * division's table and the playoff series, the finances block split by league, and the appending
 * of one block per season only while its output option is set. Each test builds a small league
 * with Make_Test_League, fills in records, stats or money, then compares the text read back
 * through the fixture's folder.
 */
#include "season/season_text_reports.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "platform/temp_folder.h"
#include "season/output_folder_test.h"
#include "test_support.h"

namespace {

// The reports run in a fresh game folder whose output folder is spelled in
// lower case, as a user's may be.
class SeasonTextReportsTest : public OutputFolderTest {
protected:
    // Passing the lower-case name makes the fixture create "output", so the writers must find the
    // folder whatever its case.
    SeasonTextReportsTest() : OutputFolderTest("output") {}
    std::string Standings() const { return dir.Get("output/Standings.txt"); }
    std::string Finances() const { return dir.Get("output/Finances.txt"); }
    static void Set_Record(int nTeam, int nWins, int nLosses) {
        Set_Team_Record_Stat(nTeam, REC_WINS, nWins);
        Set_Team_Record_Stat(nTeam, REC_LOSSES, nLosses);
    }
    // A series takes two neighbouring playoff slots, k and k + 1, each holding a club and its
    // wins.
    static void Set_Series(int k, int nTeamK, int nWinsK, int nTeamK1, int nWinsK1) {
        Set_Playoff_Slot_Team(k, nTeamK);
        Set_Playoff_Slot_Wins(k, nWinsK);
        Set_Playoff_Slot_Team(k + 1, nTeamK1);
        Set_Playoff_Slot_Wins(k + 1, nWinsK1);
    }
};

// In the expected text the human club's line is in upper case. Games behind are half the sum of
// the win and loss gaps, so (10 + 10) / 2 = 10.0 for club 0. AVG 266 / 1000 = .266; ERA 71 earned
// runs over 540 outs (180 innings) is 71 x 9 / 180 = 3.55. A 0-0 series prints its second slot as
// winner. The series at slot 8 falls under the league championship heading.
TEST_F(SeasonTextReportsTest, StandingsBlockOfATwoDivisionLeague) {
    Make_Test_League(4, 2);  // clubs 0-1 in division 0, 2-3 in division 1
    gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    Set_Record(0, 80, 82);
    Set_Record(1, 90, 72);
    Set_Record(2, 77, 85);
    Set_Record(3, 85, 77);
    Rebuild_Standings();
    Set_Team_Batting_Stat(1, PERIOD_THIS_SEASON, BAT_AB, 1000);
    Set_Team_Batting_Stat(1, PERIOD_THIS_SEASON, BAT_H, 266);
    Set_Team_Batting_Stat(1, PERIOD_THIS_SEASON, BAT_HR, 31);
    Set_Team_Batting_Stat(1, PERIOD_THIS_SEASON, BAT_SB, 12);
    Set_Team_Pitching_Stat(1, PERIOD_THIS_SEASON, PIT_OUTS, 540);
    Set_Team_Pitching_Stat(1, PERIOD_THIS_SEASON, PIT_ER, 71);
    Set_Series(0, 0, 0, 2, 0);  // a round this league does not play: 0-0
    Set_Series(2, 1, 3, 2, 1);  // won by the first slot
    Set_Series(8, 1, 2, 3, 4);  // won by the second slot
    Set_Universe_Value(UV_OUTPUT_STANDINGS, 1);

    Write_Standings_Text();

    EXPECT_EQ(Standings(),
              "\r\n"
              "LEAGUE 0 LEAGUE (2000)\r\n"
              "\r\n"
              " DIVISION 0             W   L   PCT    GB   AVG    HR    SB   ERA\r\n"
              " CITY 1                90  72  .556    --  .266    31    12  3.55\r\n"
              " City 0                80  82  .494  10.0  .000     0     0  0.00\r\n"
              "\r\n"
              " DIVISION 1             W   L   PCT    GB   AVG    HR    SB   ERA\r\n"
              " City 3                85  77  .525    --  .000     0     0  0.00\r\n"
              " City 2                77  85  .475   8.0  .000     0     0  0.00\r\n"
              "\r\n"
              " Team 2 defeat Team 0, 0-0\r\n"
              " Team 1 defeat Team 2, 3-1\r\n"
              "  defeat , 0-0\r\n"
              "  defeat , 0-0\r\n"
              "\r\n"
              "LEAGUE CHAMPIONSHIPS\r\n"
              " Team 3 defeat Team 1, 4-2\r\n"
              "  defeat , 0-0\r\n"
              "  defeat , 0-0\r\n"
              "\r\n");
}

// The last case moves clubs 2 and 3 into a division of a second league, so each league has one
// division and only the world round is headed.
TEST_F(SeasonTextReportsTest, RoundHeadingsFollowTheLeaguesShape) {
    struct CASE {
        int nTeams, nDivisions;
        bool bSecondLeagueOnly;  // one division in each of two leagues
        bool bDivision, bLeague, bWorld;
    };
    const CASE aCases[] = {
        {4, 1, false, false, false, false}, {6, 3, false, true, true, false},
        {12, 6, false, true, true, true},   {8, 4, false, true, true, true},  // three divisions and one
        {4, 1, true, false, false, true},
    };
    // This setting is wiped by the memset in each pass, which is why it is set again after the
    // league is built.
    Set_Universe_Value(UV_OUTPUT_STANDINGS, 1);
    for (const CASE& c : aCases) {
        std::memset(&gU, 0, sizeof gU);
        // The writer appends, so the previous case's file is removed first to read only this
        // case's block.
        std::filesystem::remove("output/Standings.txt");
        Make_Test_League(c.nTeams, c.nDivisions);
        Set_Universe_Value(UV_OUTPUT_STANDINGS, 1);
        if (c.bSecondLeagueOnly) {
            for (int t = 2; t < 4; ++t) gU.aTeams[t].anTeamStats[TS_DIVISION] = 3;
            Set_League_Name(1, "League 1");
            Set_Division_Name(3, "Division 3");
            Rebuild_Standings();
        }
        Write_Standings_Text();
        const std::string text = Standings();
        // A heading counts only on a line of its own after a blank line, so text that merely
        // contains the words does not match.
        const auto Has = [&](const char* sz) {
            return text.find(std::string("\r\n\r\n") + sz + "\r\n") != std::string::npos;
        };
        EXPECT_EQ(Has("DIVISION PLAYOFFS"), c.bDivision) << c.nTeams << "/" << c.nDivisions << "\n" << text;
        EXPECT_EQ(Has("LEAGUE CHAMPIONSHIPS"), c.bLeague) << c.nTeams << "/" << c.nDivisions;
        EXPECT_EQ(Has("WORLD CHAMPIONSHIPS"), c.bWorld) << c.nTeams << "/" << c.nDivisions;
        // The second league's table appears only when the clubs are split across more than three
        // divisions or in the two-league case.
        EXPECT_EQ(text.find("LEAGUE 1 LEAGUE (2000)") != std::string::npos, c.nDivisions > 3 || c.bSecondLeagueOnly);
    }
}

TEST_F(SeasonTextReportsTest, FinancesBlockOfEachLeague) {
    Make_Test_League(4, 4);  // clubs 0-2 in league 0, club 3 in league 1
    gU.aTeams[2].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    // Tickets show the average per home game, 81 x 31234 / 81 = 31,234; clubs with no home games
    // show n/a.
    Set_Team_Financial_Stat(0, FS_ATTENDANCE_SEASON, 81 * 31234);
    Set_Team_Financial_Stat(0, FS_HOME_GAMES, 81);
    Set_Team_Financial_Stat(0, FS_GATE_SEASON, 98765432);
    Set_Team_Financial_Stat(3, FS_OPERATING_SEASON, 2000000);
    // Cash is shown in thousands under a million ($750K) and in millions with a sign above it
    // (-$2.5M).
    Set_Team_Financial_Stat(3, FS_CASH, -2500000);
    Set_Team_Financial_Stat(1, FS_CASH, 750000);
    Set_Universe_Value(UV_OUTPUT_FINANCES, 1);

    Write_Finances_Text();

    EXPECT_EQ(Finances(),
              "\r\n"
              "LEAGUE 0 LEAGUE (2000)       Tickets  Revenue  Payroll   Profit     Cash\r\n"
              " City 0 Team 0                31,234   $98.7M    $0.0M   $64.1M      $0K\r\n"
              " City 1 Team 1                   n/a    $0.0M    $0.0M    $0.0M    $750K\r\n"
              " CITY 2 TEAM 2                   n/a    $0.0M    $0.0M    $0.0M      $0K\r\n"
              "\r\n"
              "LEAGUE 1 LEAGUE (2000)       Tickets  Revenue  Payroll   Profit     Cash\r\n"
              " City 3 Team 3                   n/a    $0.0M    $0.0M   -$1.3M   -$2.5M\r\n"
              "\r\n");
}

TEST_F(SeasonTextReportsTest, EachSeasonAppendsABlockOnlyWhileItsOptionIsSet) {
    Make_Test_League(2, 1);
    // With both options unset, nothing is created, Leaders included.
    Write_Standings_Text();
    Write_Finances_Text();
    Write_Leaders_Text();
    EXPECT_TRUE(dir.Entries("output").empty());

    Set_Universe_Value(UV_OUTPUT_STANDINGS, 1);
    Set_Universe_Value(UV_OUTPUT_FINANCES, 1);
    Write_Standings_Text();
    Write_Finances_Text();
    const std::string szStandings2000 = Standings();
    const std::string szFinances2000 = Finances();
    Set_Universe_Value(UV_SEASON_INDEX, 1);
    Write_Standings_Text();
    Write_Finances_Text();
    Write_Leaders_Text();

    const std::string szStandings = Standings();
    const std::string szFinances = Finances();
    // The second season's block has the same length as the first, so an exact doubling shows the
    // file was appended to, not rewritten.
    ASSERT_EQ(szStandings.size(), 2 * szStandings2000.size());
    EXPECT_EQ(szStandings.substr(0, szStandings2000.size()), szStandings2000);
    EXPECT_NE(szStandings.find("(2001)", szStandings2000.size()), std::string::npos);
    ASSERT_EQ(szFinances.size(), 2 * szFinances2000.size());
    EXPECT_EQ(szFinances.substr(0, szFinances2000.size()), szFinances2000);
    EXPECT_NE(szFinances.find("(2001)", szFinances2000.size()), std::string::npos);
    EXPECT_EQ(dir.Entries("output"), (std::vector<std::string>{"Finances.txt", "Standings.txt"}));
}

}  // namespace
