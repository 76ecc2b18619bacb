/*
 * Tests the card-game export with the ExchangeTest fixture. It compares both leagues' files with
 * shared goldens and checks that a second run replaces them rather than appending. It checks that
 * a file that cannot be opened costs only its own league. It also covers how ratings map to grade
 * texts, how slot and endurance decide starters, how out-of-range columns behave, and whether
 * salary calculation gives each filled slot its demand. Most tests first call Make_Card_League, so
 * club 1's slots 44 and 45 hold low-endurance relievers.
 */
#include "exchange/card_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/exchange_fixture.h"
#include "exchange/salary_tools.h"
#include "model/player_stats.h"
#include "players/grades.h"
#include "players/player_value.h"
#include "players/ratings.h"
#include "season/contracts.h"

namespace {

using CardGame = ExchangeTest;

// The goldens are shared by the first two tests, so a second export must give exactly the same
// bytes as the first.
const char* const ALCGB =
    "City 0 Team 0\tFirst4 Last4\tShortstop\t10\t 9\t 9\t 8\t11\t 7\t28\t    *\r\n"
    "City 0 Team 0\tFirst5 Last5\tLeft Fielder\t 6\t 6\t 4\t 6\t 2\t 6\t34\t     \r\n";
const char* const ALCGP = "City 0 Team 0\tFirst40 Last40\tStarting Pitcher\t 7\t 9\t 6\t 7\t 7\t30\t*****\r\n";
const char* const NLCGB = "City 1 Team 1\tFirst2001 Last2001\tCatcher\t 1\t 2\t 2\t 2\t 1\t 1\t27\t     \r\n";
const char* const NLCGP =
    "City 1 Team 1\tFirst2044 Last2044\tStarting Pitcher\t11\t10\t 9\t 2\t 1\t27\t ****\r\n"
    "City 1 Team 1\tFirst2045 Last2045\tRelief Pitcher\t11\t10\t 9\t 2\t 1\t27\t ****\r\n";

// Both leagues' files against their goldens: the first twelve batters and
// eight pitchers of each club of the league, the rookie in slot 20 left out,
// the catcher's slot carded as catcher whatever his listed position, and the
// reliever in slot 44 a starter while the one in slot 45 is not.
TEST_F(CardGame, FilesOfBothLeaguesMatchTheirGoldens) {
    Make_Card_League();
    // The golden's "Relief Pitcher" for slot 45 holds only while his endurance stays under 65, the
    // threshold the starter test crosses.
    ASSERT_LT(Get_Endurance_Rating(1, 45), 65);

    Run_Special_Tool();

    EXPECT_EQ(dir.Get("ALCGB.xls"), ALCGB);
    EXPECT_EQ(dir.Get("ALCGP.xls"), ALCGP);
    EXPECT_EQ(dir.Get("NLCGB.xls"), NLCGB);
    EXPECT_EQ(dir.Get("NLCGP.xls"), NLCGP);
    std::vector<std::string> expected(2, "Done: Two files created containing card game output.");
    EXPECT_EQ(Messages(), expected);
}

TEST_F(CardGame, ASecondRunReplacesTheFiles) {
    Make_Card_League();
    Export_Card_Game();
    Export_Card_Game();
    EXPECT_EQ(dir.Get("ALCGB.xls"), ALCGB);
    EXPECT_EQ(dir.Get("NLCGP.xls"), NLCGP);
}

// A file that cannot be created stops its league with the message; the
// other league is still written and reported.
TEST_F(CardGame, AFileThatCannotBeCreatedStopsOnlyItsLeague) {
    Make_Card_League();
    // A folder with the file's name makes opening ALCGP.xls for writing fail.
    std::filesystem::create_directories(dir / "ALCGP.xls");

    Export_Card_Game();

    // League 0's batter file may exist but must hold nothing.
    EXPECT_FALSE(std::filesystem::exists(dir / "ALCGB.xls") && !dir.Get("ALCGB.xls").empty());
    EXPECT_EQ(dir.Get("NLCGB.xls"), NLCGB);
    // The error comes from league 0; the lone "Done" comes from league 1, which is still written.
    std::vector<std::string> expected = {"File Error: Couldn't open file for writing.",
                                         "Done: Two files created containing card game output."};
    EXPECT_EQ(Messages(), expected);
}

TEST_F(CardGame, RatingTextsByGrade) {
    struct CASE {
        int nRating;
        const char* szText;
    };
    // Texts are padded to two characters: 49 is " 1", 50 is " 2", and 94 or anything above it is
    // "11".
    for (const CASE& c : {CASE{0, " 1"}, CASE{49, " 1"}, CASE{50, " 2"}, CASE{57, " 2"}, CASE{58, " 3"}, CASE{66, " 4"},
                          CASE{70, " 5"}, CASE{86, " 9"}, CASE{93, "10"}, CASE{94, "11"}, CASE{200, "11"}}) {
        EXPECT_EQ(Format_Card_Rating(Rating_To_Grade(c.nRating)), c.szText) << c.nRating;
    }
    // Grades outside the table are clamped: -3 gives the lowest text and 99 the highest.
    EXPECT_EQ(Format_Card_Rating(-3), " 1");
    EXPECT_EQ(Format_Card_Rating(99), "11");
}

TEST_F(CardGame, StarterBySlotAndEndurance) {
    Make_Card_League();
    EXPECT_EQ(Is_Card_Starter(1, 44), 1);
    EXPECT_EQ(Is_Card_Starter(1, 45), 0);
    int16_t* pLine = gU.aTeams[1].aRoster[45].anPitching[PERIOD_PREDICTED];
    // 34 starts and 750 outs lift slot 45's endurance to 65 or more, which makes him a starter
    // even though his slot is not one.
    pLine[PIT_GS] = 34, pLine[PIT_G] = 34, pLine[PIT_OUTS] = 750, pLine[PIT_BF] = 950;
    ASSERT_GE(Get_Endurance_Rating(1, 45), 65);
    EXPECT_EQ(Is_Card_Starter(1, 45), 1);
    EXPECT_EQ(Get_Card_Game_Column(1, 45, CARD_POSITION), "Starting Pitcher");
}

TEST_F(CardGame, ColumnsOutsideTheTableAreEmpty) {
    Make_Card_League();
    // A column with no numeric rating reads 0, and column indexes past either end of the table
    // give empty text.
    EXPECT_EQ(Get_Card_Rating(1, 45, CARD_AGE), 0);
    EXPECT_EQ(Get_Card_Game_Column(1, 45, NUM_CARD_COLUMNS), "");
    EXPECT_EQ(Get_Card_Game_Column(1, 45, -1), "");
}

TEST_F(CardGame, CalculateSalariesGivesEveryFilledSlotItsDemand) {
    Make_Card_League();
    Add_Test_Player(FREE_AGENT_PITCHERS, 3, PITCHER, 3001);
    Add_Test_Player(HALL_OF_FAME_BATTERS, 0, SHORTSTOP, 3002);

    Calculate_All_Salaries();

    // The three kinds of slot covered are a league club's player, a free-agent pitchers' pool slot
    // and a hall-of-fame batters' slot.
    for (auto [t, s] : {std::pair{0, RP_STAR}, std::pair{FREE_AGENT_PITCHERS, 3}, std::pair{HALL_OF_FAME_BATTERS, 0}}) {
        EXPECT_EQ(Get_Player_Attribute(t, s, PA_SALARY), Get_Salary_Demand(t, s)) << t << "/" << s;
        EXPECT_GE(Get_Player_Attribute(t, s, PA_CONTRACT_YEARS), 1);
    }
    // Slot 1 of club 0 is empty (ID 0), and its salary must stay 0.
    EXPECT_EQ(Get_Player_ID(0, 1), 0);
    EXPECT_EQ(Get_Player_Attribute(0, 1, PA_SALARY), 0);
}

}  // namespace
