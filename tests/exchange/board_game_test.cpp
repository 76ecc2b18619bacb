/*
 * Tests the board-game export using the ExchangeTest fixture. The first test builds the card
 * league, exports once, and compares each league's batter and pitcher files with their goldens.
 * The other tests check how salaries round down and are classed by band, and the table of
 * durability bonuses by grade.
 */
#include "exchange/board_game.h"

#include <gtest/gtest.h>

#include <string>

#include "exchange/exchange_fixture.h"
#include "model/player_stats.h"

namespace {

using BoardGame = ExchangeTest;

// The first ten batters and seven pitchers of each club; the reliever in
// slot 44 counts as a starter, the one in slot 45 does not, and the starters'
// value weighs control, power and movement more.
TEST_F(BoardGame, FilesOfBothLeaguesMatchTheirGoldens) {
    Make_Card_League();

    Export_Board_Game();

    // Each row is tab-separated and ends in CR LF; the last column is the salary class, so club
    // 0's players at 2500 show "$  " and club 1's show blank.
    EXPECT_EQ(dir.Get("ALBGB.xls"),
              "City 0 Team 0\tFirst4 Last4\tShortstop\t10\t 9\t 9\t11\t+++\t28\t***\t$  \r\n"
              "City 0 Team 0\tFirst5 Last5\tLeft Fielder\t 6\t 6\t 4\t 8\t+++\t34\t*  \t$  \r\n");
    EXPECT_EQ(dir.Get("ALBGP.xls"),
              "City 0 Team 0\tFirst40 Last40\tStarting Pitcher\t 7\t 9\t 6\t++ \t30\t** \t$  \r\n");
    EXPECT_EQ(dir.Get("NLBGB.xls"),
              "City 1 Team 1\tFirst2001 Last2001\tCatcher\t 1\t 2\t 2\t 3\t   \t27\t   \t   \r\n");
    EXPECT_EQ(dir.Get("NLBGP.xls"),
              "City 1 Team 1\tFirst2044 Last2044\tStarting Pitcher\t11\t10\t 9\t   \t27\t***\t   \r\n"
              "City 1 Team 1\tFirst2045 Last2045\tRelief Pitcher\t11\t10\t 9\t   \t27\t** \t   \r\n");
    // One "Done" message per league, each league writing its own batter and pitcher files.
    std::vector<std::string> expected(2, "Done: Two files created containing board game output.");
    EXPECT_EQ(Messages(), expected);
}

TEST_F(BoardGame, SalariesRoundDownByTheirBand) {
    Make_Card_League();
    struct CASE {
        int nSalary;
        int nRounded;
        const char* szClass;
    };
    // Each pair is traced through one slot: 2999 rounds to 2900 and keeps "$  ", 3000 jumps to "$$
    // ", and 12345 drops to 12000 with "$$$".
    for (const CASE& c : {CASE{0, 0, "   "}, CASE{499, 450, "   "}, CASE{999, 900, "   "}, CASE{1000, 1000, "$  "},
                          CASE{2999, 2900, "$  "}, CASE{3000, 3000, "$$ "}, CASE{5999, 5500, "$$ "},
                          CASE{9999, 9500, "$$$"}, CASE{12345, 12000, "$$$"}}) {
        Set_Player_Attribute(0, RP_STAR, PA_SALARY, c.nSalary);
        EXPECT_EQ(Round_Salary_For_Board(0, RP_STAR), c.nRounded) << c.nSalary;
        EXPECT_EQ(Get_Board_Game_Column(0, RP_STAR, BOARD_SALARY), c.szClass) << c.nSalary;
    }
}

TEST_F(BoardGame, DurabilityBonusByGrade) {
    // Grades 0 to 3 earn nothing, then the bonus rises by 15 for every three grades, up to 45 for
    // grades 10 to 12.
    const int anBonus[13] = {0, 0, 0, 0, 15, 15, 15, 30, 30, 30, 45, 45, 45};
    for (int g = 0; g <= 12; ++g) EXPECT_EQ(Get_Board_Durability_Bonus(g), anBonus[g]) << g;
}

}  // namespace
