#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/box_score_text.h"
#include "engine/game_record.h"
#include "hand_game.h"
#include "model/team.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

class BoxScoreTextTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Hand_Game_League();
        pGame = std::make_unique<GAME>();
    }
    // The two club rows of the line score.
    std::vector<std::string> Line_Score_Rows() {
        std::string text = Format_Line_Score(pGame.get());
        std::vector<std::string> rows;
        size_t nStart = 0;
        for (size_t n = text.find('\r'); n != std::string::npos; nStart = n + 1, n = text.find('\r', nStart)) {
            rows.push_back(text.substr(nStart, n - nStart));
        }
        return {rows.end() - 2, rows.end()};
    }
    std::unique_ptr<GAME> pGame;
};

TEST_F(BoxScoreTextTest, LineScore) {
    const std::string sThree = "K K K";
    struct {
        std::vector<std::string> halves;
        const char* szVisitors;
        const char* szHome;
    } const cases[] = {
        // The home club ahead after the top of the 9th does not bat: "x".
        {Hand_Game_Script(), "      Team 0 (T00) 0 0 1 0 0 0 0 0 0    1  5  0",
         "      Team 1 (T01) 0 0 0 0 2 0 0 0 x    2  2  0"},
        // A walk-off before the third out still shows the home 9th.
        {{sThree, sThree, sThree, sThree, sThree, sThree, sThree, sThree, sThree, sThree, sThree, sThree, sThree,
          sThree, sThree, sThree, sThree, "S H"},
         "      Team 0 (T00) 0 0 0 0 0 0 0 0 0    0  0  0",
         "      Team 1 (T01) 0 0 0 0 0 0 0 0 2    2  2  0"},
        // Twelve innings: the 10th to the 12th add up in the "+" column.
        {{sThree, sThree, sThree, sThree, sThree, sThree, sThree,    sThree,    sThree, sThree, sThree,    sThree,
          sThree, sThree, sThree, sThree, sThree, sThree, "H K K K", "H K K K", sThree, sThree, "H K K K", sThree},
         "      Team 0 (T00) 0 0 0 0 0 0 0 0 0 2  2  2  0",
         "      Team 1 (T01) 0 0 0 0 0 0 0 0 0 1  1  1  0"},
    };
    for (const auto& c : cases) {
        Start_Hand_Game(pGame.get(), 10);
        Play_Hand_Script(pGame.get(), c.halves);
        std::vector<std::string> rows = Line_Score_Rows();
        EXPECT_EQ(rows[0], c.szVisitors);
        EXPECT_EQ(rows[1], c.szHome);
    }
    // A half whose record a full log lost stays blank; the later halves keep
    // their own innings.
    Build_Hand_Game(pGame.get(), 10);
    int nLost = 0;
    for (int nRecords = 0; nRecords < 5; ++nLost) nRecords += pGame->aPlay[nLost].nResult == PR_END_OF_HALF ? 1 : 0;
    for (int n = nLost; n < pGame->nEvent; ++n) pGame->aPlay[n - 1] = pGame->aPlay[n];
    pGame->nEvent--;
    std::vector<std::string> rows = Line_Score_Rows();
    EXPECT_EQ(rows[0], "      Team 0 (T00) 0 0 0 0 0 0 0 0 0    1  5  0");
    EXPECT_EQ(rows[1], "      Team 1 (T01) 0 0 0 0 2 0 0 0 x    2  2  0");

    EXPECT_EQ(Format_Line_Score(pGame.get()).rfind("\r                   1 2 3 4 5 6 7 8 9 +  R  H  E\r", 0), 0u);
}

// A club's name is cut to its 18 columns, the nickname first, so every row
// keeps its innings under their headings; the default league's longest
// names included.
TEST_F(BoxScoreTextTest, LineScoreNamesKeepTheirColumns) {
    struct {
        const char* szNickname;
        const char* szAbbrev;
        const char* szName;  // the row's first 18 columns
    } const cases[] = {
        {"Paddlewheelers", "STL", "Paddlewheele (STL)"},
        {"Harbormasters", "NYH", "Harbormaster (NYH)"},
        {"Lamplighters", "BOS", "Lamplighters (BOS)"},  // exactly fills the field
        {"Pathfinders", "DEN", " Pathfinders (DEN)"},
        {"Bay Area Sea Dogs", "SF", " Bay Area Sea (SF)"},  // no space left before the abbreviation
        {"Sandpipers", "A VERY LONG ABBREVIATION", "Sandpipers (A VERY"},
    };
    Build_Hand_Game(pGame.get(), 10);
    const std::string sHeading = "                   1 2 3 4 5 6 7 8 9 +  R  H  E";
    const std::string sInnings[2] = {" 0 0 1 0 0 0 0 0 0    1  5  0", " 0 0 0 0 2 0 0 0 x    2  2  0"};
    for (const auto& c : cases) {
        for (int t = 0; t < 2; ++t) {
            Set_Team_String(c.szNickname, t, TSTR_NICKNAME);
            Set_Team_String(c.szAbbrev, t, TSTR_ABBREV);
        }
        std::vector<std::string> rows = Line_Score_Rows();
        for (int nSide = 0; nSide < 2; ++nSide) {
            EXPECT_EQ(rows[nSide], c.szName + sInnings[nSide]) << c.szNickname;
            // The 1 of the heading stands over the first inning's digit.
            EXPECT_EQ(rows[nSide].size(), sHeading.size()) << c.szNickname;
        }
    }
}

TEST_F(BoxScoreTextTest, BattingTableListsSubstitutesAfterTheStarterOfTheirSpot) {
    Build_Hand_Game(pGame.get(), 10);
    Set_Player_Batting_Stat(0, 0, PERIOD_THIS_SEASON, BAT_AB, 3);
    Set_Player_Batting_Stat(0, 0, PERIOD_THIS_SEASON, BAT_H, 1);
    Set_Player_Batting_Stat(0, 1, PERIOD_THIS_SEASON, BAT_AB, 2);
    Set_Player_Batting_Stat(0, 1, PERIOD_THIS_SEASON, BAT_H, 2);
    std::string text = Format_Box_Batting_And_Pitching(pGame.get());
    EXPECT_EQ(text.rfind("\rCITY 0             ab  h bb  r hr bi  k sb    avg\r"
                         "Last1 (C)           4  1  0  0  0  0  1  0   .333\r"
                         "Last2 (1B)          4  0  0  0  0  0  1  0  1.000\r"
                         "Last3 (2B)          3  1  0  0  0  0  0  0   .000\r"
                         " Last10 (PH)        1  0  0  0  0  0  1  0   .000\r"
                         "Last4 (3B)          3  1  1  0  0  0  1  0   .000\r",
                         0),
              0u);
    // The home reliever took the starter's spot in the order.
    EXPECT_NE(text.find("Last141 (P)         2  0  0  0  0  0  1  0   .000\r"
                        " Last142 (P)        1  0  0  0  0  0  1  0   .000\r"
                        "\r          CITY 1   ip  h bb hr  r er  k pit   ERA\r"),
              std::string::npos);
}

TEST_F(BoxScoreTextTest, PitcherLines) {
    Build_Hand_Game(pGame.get(), 10);
    Set_Player_Pitching_Stat(1, 40, PERIOD_THIS_SEASON, PIT_ER, 10);
    Set_Player_Pitching_Stat(1, 40, PERIOD_THIS_SEASON, PIT_OUTS, 80);  // 3.38
    // The pitch count is the game's, whatever the month it is written in.
    for (int nToday : {10, 40, 70, 100, 130, 160, 190}) {
        Set_Current_Day(nToday);
        EXPECT_EQ(Format_Box_Pitcher_Line(pGame.get(), HOME, 40), "         Last141  7.0  4  1  1  1  1  9  99  3.38\r")
            << nToday;
        EXPECT_EQ(Format_Box_Pitcher_Line(pGame.get(), HOME, 41), "         Last142  2.0  1  0  0  0  0  3  26  0.00\r")
            << nToday;
    }
    // The visitors' table: its heading, its one pitcher.
    std::string text = Format_Box_Batting_And_Pitching(pGame.get());
    EXPECT_NE(
        text.find("\r          CITY 0   ip  h bb hr  r er  k pit   ERA\r          Last41  8.0  2  1  1  2  2 14 113"
                  "  0.00\r\r"),
        std::string::npos);
}

TEST_F(BoxScoreTextTest, PitchersOfRecordShowSeasonRecordsInTheRegularSeason) {
    Build_Hand_Game(pGame.get(), 10);
    Set_Player_Pitching_Stat(1, 40, PERIOD_THIS_SEASON, PIT_W, 5);
    Set_Player_Pitching_Stat(1, 40, PERIOD_THIS_SEASON, PIT_L, 3);
    Set_Player_Pitching_Stat(0, 40, PERIOD_THIS_SEASON, PIT_L, 7);
    Set_Player_Pitching_Stat(1, 41, PERIOD_THIS_SEASON, PIT_SV, 12);
    // The All-Star game's own flag decides, not the day its box score is
    // written.
    struct {
        int nToday;
        bool bAllStarGame;
        const char* szText;
    } const cases[] = {
        {10, false, "\r     WP: Last141 (5-3)\r     LP: Last41 (0-7)\r     SV: Last142 (12)\r"},
        {183, false, "\r     WP: Last141 (5-3)\r     LP: Last41 (0-7)\r     SV: Last142 (12)\r"},  // playoff start
        {184, false, "\r     WP: Last141\r     LP: Last41\r     SV: Last142\r"},
        {100, true, "\r     WP: Last141\r     LP: Last41\r     SV: Last142\r"},  // on All-Star day
        {120, true, "\r     WP: Last141\r     LP: Last41\r     SV: Last142\r"},  // written later
    };
    for (const auto& c : cases) {
        Set_Current_Day(c.nToday);
        Set_All_Star_Game(pGame.get(), c.bAllStarGame);
        EXPECT_EQ(Format_Pitchers_Of_Record(pGame.get()), c.szText) << c.nToday;
    }
    Set_All_Star_Game(pGame.get(), false);
    pGame->nSaveCandidate = NO_PLAYER;
    Set_Current_Day(10);
    EXPECT_EQ(Format_Pitchers_Of_Record(pGame.get()), "\r     WP: Last141 (5-3)\r     LP: Last41 (0-7)\r");
}

TEST_F(BoxScoreTextTest, WholeBoxScoreOrRefusal) {
    Build_Hand_Game(pGame.get(), 10);
    std::string text = Write_Box_Score_Text(pGame.get());
    EXPECT_EQ(text, Format_Line_Score(pGame.get()) + Format_Box_Batting_And_Pitching(pGame.get()) +
                        Format_Pitchers_Of_Record(pGame.get()));
    bExpectErrors = true;
    pGame->nOrder[HOME][3] = 75;
    EXPECT_EQ(Write_Box_Score_Text(pGame.get()), "");
    EXPECT_EQ(Get_Reported_Errors().size(), 1u);
}

}  // namespace
