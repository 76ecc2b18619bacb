#include "exchange/data_checks.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/data_repairs.h"
#include "exchange/exchange_fixture.h"
#include "exchange/roster_file.h"
#include "model/player.h"
#include "model/player_stats.h"

namespace {

using DataChecks = ExchangeTest;

// Left field counts the games of all three outfield positions; centre and
// right field count their own.
TEST_F(DataChecks, PositionListOfLeagueZeroCountsTheOutfieldInLeftField) {
    Make_Card_League();
    Rating_Player(RP_STAR).anFielding[PERIOD_LAST_SEASON][SHORTSTOP][FLD_G] = 20;
    Rating_Player(RP_REGULAR).anFielding[PERIOD_LAST_SEASON][CENTER_FIELDER][FLD_G] = 10;
    Rating_Player(RP_REGULAR).anFielding[PERIOD_LAST_SEASON][RIGHT_FIELDER][FLD_G] = 10;
    Rating_Player(RP_ROOKIE).anFielding[PERIOD_LAST_SEASON][RIGHT_FIELDER][FLD_G] = 25;
    gU.aTeams[1].aRoster[0].anFielding[PERIOD_LAST_SEASON][CATCHER][FLD_G] = 100;  // league 1

    ASSERT_TRUE(Write_Position_List());

    std::string text = dir.Get("Position.txt");
    EXPECT_NE(text.find("\r\nSHORTSTOP\r\nLast4, First4\r\n\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nLEFT FIELDER\r\nLast5, First5\r\nLast20, First20\r\n\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nCATCHER\r\n\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nCENTER FIELDER\r\n\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\nRIGHT FIELDER\r\nLast20, First20\r\n\r\n"), std::string::npos) << text;
}

TEST_F(DataChecks, CountsByClassCoverEveryPlayer) {
    Make_Card_League();
    Set_Player_Attribute(0, RP_STAR, PA_SALARY, 32000);  // past the top class
    Set_Player_Attribute(0, RP_REGULAR, PA_SALARY, 1699);

    ASSERT_TRUE(Write_Salary_Star_Counts());
    ASSERT_TRUE(Write_News_Type_Counts());
    ASSERT_TRUE(Write_Scouting_Counts());

    std::string stars = dir.Get("stars.txt");
    EXPECT_EQ(stars.rfind("0 Star: 4 Players\r\n1 Star: 2 Players\r\n", 0), 0u) << stars;
    EXPECT_NE(stars.find("10 Star: 1 Players\r\n"), std::string::npos);
    auto Sum = [](const std::string& text) {
        int nSum = 0;
        size_t k = 0;
        while ((k = text.find(": ", k)) != std::string::npos) nSum += std::stoi(text.substr(k += 2));
        return nSum;
    };
    EXPECT_EQ(Sum(dir.Get("Categories.txt")), 7);
    EXPECT_EQ(Sum(dir.Get("output/Scouting.txt")), 7);
}

// Positions nobody played report rates of 0 rather than dividing by zero.
TEST_F(DataChecks, FieldingRatesPerThousandGames) {
    Make_Card_League();
    Rating_Player(RP_STAR).anFielding[PERIOD_CAREER][CATCHER][FLD_G] = 100;
    Rating_Player(RP_STAR).anFielding[PERIOD_CAREER][CATCHER][FLD_PO] = 650;
    Rating_Player(RP_REGULAR).anFielding[PERIOD_CAREER][CATCHER][FLD_G] = 300;
    Rating_Player(RP_REGULAR).anFielding[PERIOD_CAREER][CATCHER][FLD_A] = 40;

    ASSERT_TRUE(Write_Fielding_Rates());

    std::string text = dir.Get("fielding.txt");
    EXPECT_EQ(text.rfind("PO/G: 0\r\nA/G: 0\r\nDP/G: 0\r\n\r\nPO/G: 1625\r\nA/G: 100\r\nDP/G: 0\r\n\r\n", 0), 0u)
        << text;
}

TEST_F(DataChecks, RejectListNamesEachProblem) {
    Make_Card_League();
    Set_Player_Attribute(1, 0, PA_POSITION, DESIGNATED_HITTER);
    Set_Player_Last_Name(0, RP_STAR, "Li");

    ASSERT_TRUE(Write_Reject_List());

    EXPECT_EQ(dir.Get("rejects.txt"),
              "Short Last Name: First4 Li (T00)\r\n"
              "Reject (DH): First2001 Last2001 (T01)\r\n"
              "No At Bats: First2001 Last2001 (T01)\r\n");
}

// A pitcher without batters faced and a batter without at bats are told by
// the player, whatever half of a pool he stands in.
TEST_F(DataChecks, RejectListTellsAKindByThePlayer) {
    Make_Kind_Players();

    ASSERT_TRUE(Write_Reject_List());

    EXPECT_EQ(dir.Get("rejects.txt"),
              "No At Bats: First703 Last703 (T00)\r\n"
              "Reject (P): First702 Last702 (T00)\r\n"
              "No At Bats: First701 Last701 (---)\r\n"
              "Reject (P): First700 Last700 (---)\r\n");
}

TEST_F(DataChecks, StarterChecksListBetterPlayersBehindTheIncumbent) {
    Make_Card_League();
    // A better shortstop sits on the bench behind the incumbent in slot 4.
    Copy_Player(0, 12, 0, RP_STAR);
    Rating_Player(12).nPlayerID = 1012;
    Copy_Field(Rating_Player(12).szFirstName, "Bench");
    PLAYER& p = Rating_Player(RP_STAR);
    p.anBatting[PERIOD_PREDICTED][BAT_H] = 120;
    p.anBatting[PERIOD_PREDICTED][BAT_HR] = 5;

    ASSERT_TRUE(Write_Starter_Checks());

    std::string text = dir.Get("starters.txt");
    EXPECT_EQ(text.rfind("CITY 0 TEAM 0\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("(SS) First4 Last4 ("), std::string::npos) << text;
    EXPECT_NE(text.find(") - Bench Last4 ("), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n\r\nCITY 1 TEAM 1\r\n"), std::string::npos) << text;
}

// An empty incumbent slot has the lowest role value there is: every player
// behind it is listed against it, the slot's name blank.
TEST_F(DataChecks, StarterChecksListEveryPlayerBehindAnEmptySlot) {
    Make_Card_League();
    // Club 1: a shortstop in slot 0, a reserve in slot 10, pitchers in slots
    // 44 and 45; every other slot of the line-up and the staff is empty.
    Add_Test_Player(1, 10, LEFT_FIELDER, 2010);

    ASSERT_TRUE(Write_Starter_Checks());

    std::string text = dir.Get("starters.txt");
    const std::string sClub = text.substr(text.find("CITY 1 TEAM 1\r\n"));
    auto Count = [&](const std::string& sLine) {
        int n = 0;
        for (size_t i = sClub.find(sLine); i != std::string::npos; i = sClub.find(sLine, i + 1)) ++n;
        return n;
    };
    struct CASE {
        std::string sLine;
        int nCount;
    } cases[] = {
        {"(1B)  (-2147483647) - First2010 Last2010 (", 1},
        {"(2B)  (-2147483647) - First2010 Last2010 (", 1},
        {"(RF)  (-2147483647) - First2010 Last2010 (", 1},
        // Rotation slots 40-43 are empty: both pitchers behind them, four times.
        {"(SP)  (-2147483647) - First2044 Last2044 (", 4},
        {"(SP)  (-2147483647) - First2045 Last2045 (", 4},
        // Slots after the setup slot and after the closer hold nobody.
        {"(ST) ", 0},
        {"(CL) ", 0},
    };
    for (const CASE& c : cases) EXPECT_EQ(Count(c.sLine), c.nCount) << c.sLine << "\n" << sClub;
}

TEST_F(DataChecks, PhotoListsOfEveryClubAndTheFreeAgents) {
    Make_Card_League();
    Add_Test_Player(FREE_AGENT_PITCHERS, 2, PITCHER, 3001);

    EXPECT_EQ(Output_Roster_Photo_List(), 1);

    std::string teams = dir.Get("output/teams.txt");
    EXPECT_EQ(teams.rfind("CITY 0 TEAM 0\r\nFirst4 Last4                  B0004.bmp\r\n", 0), 0u) << teams;
    EXPECT_NE(teams.find("First40 Last40                P0000.bmp\r\n\r\nCITY 1 TEAM 1\r\n"), std::string::npos);
    EXPECT_NE(teams.find("FREE AGENTS\r\nFirst3001 Last3001            B3702.bmp\r\n"), std::string::npos);
    std::string names = dir.Get("output/names.txt");
    EXPECT_EQ(names.rfind("Last4, First4                 B0004.bmp\r\n", 0), 0u) << names;
    EXPECT_EQ(names.find("CITY"), std::string::npos);
}

// The photo lists step the progress window as the roster file does: a step
// for each club, then the rest of the bar shared by the two free-agent pools.
TEST_F(DataChecks, PhotoListsFillTheProgressBarAsTheRosterFileDoes) {
    Make_Test_League(3, 2);
    auto Progress_Steps = [] {
        std::vector<std::string> steps;
        for (const UI_CALL& c : Headless_Calls()) {
            if (c.sKind == "progress-step") steps.push_back(c.sCaption + " " + c.sText);
        }
        return steps;
    };
    Headless_Clear_Calls();
    ASSERT_EQ(Output_Rosters(), 1);
    std::vector<std::string> rosterSteps = Progress_Steps();
    Headless_Clear_Calls();

    ASSERT_EQ(Output_Roster_Photo_List(), 1);

    EXPECT_EQ(Progress_Steps(), rosterSteps);
    ASSERT_FALSE(rosterSteps.empty());
    EXPECT_EQ(rosterSteps.back(), "Outputting Rosters 100%");
}

TEST_F(DataChecks, StructSizesAreAppended) {
    ASSERT_TRUE(Write_Struct_Sizes());
    ASSERT_TRUE(Write_Struct_Sizes());
    std::string block =
        "STRUCTURE SIZES\r\n========= =====\r\nPLAYER: 1260 bytes\r\nTEAM: 98600 bytes\r\nPLAY_RESULT: 20 bytes\r\n"
        "GAME: 6808 bytes\r\nNEWS_STORY: 9504 bytes\r\nUNIVERSE: 4904776 bytes\r\n";
    EXPECT_EQ(dir.Get("structs.txt"), block + block);
}

// Each batter slot holding a pitcher has a message of its own.
TEST_F(DataChecks, MisplacedPitchersOneMessageEach) {
    Make_Card_League();
    Set_Player_Attribute(0, RP_STAR, PA_POSITION, PITCHER);
    Set_Player_Attribute(1, 0, PA_POSITION, PITCHER);

    EXPECT_EQ(Check_Misplaced_Pitchers(), 2);

    std::vector<std::string> expected = {"Quick Message: Misplaced PITCHER: Team: 0, Player: 4",
                                         "Quick Message: Misplaced PITCHER: Team: 1, Player: 0"};
    EXPECT_EQ(Messages(), expected);
}

}  // namespace
