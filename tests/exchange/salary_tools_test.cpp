#include "exchange/salary_tools.h"

#include <gtest/gtest.h>

#include "model/league_fixture.h"
#include "model/player_stats.h"
#include "test_support.h"

namespace {

using SalaryTools = GameTest;

TEST_F(SalaryTools, SalariesRoundToUnitsOf170WithinTheClasses) {
    struct CASE {
        int nSalary;
        int nQuantized;
    };
    for (const CASE& c : {CASE{255, 340}, CASE{84, 170}, CASE{0, 170}, CASE{-50, 170}, CASE{170, 170},
                          CASE{20000, 17000}, CASE{32767, 17000}, CASE{1000, 1020}}) {
        EXPECT_EQ(Quantize_Salary(c.nSalary), c.nQuantized) << c.nSalary;
    }
}

TEST_F(SalaryTools, BulkChangesTouchOnlyFilledSlots) {
    Make_Test_League(2, 1);
    Add_Test_Player(0, 0, CATCHER, 1);
    Add_Test_Player(0, 1, CATCHER, 2);
    Add_Test_Player(FREE_AGENT_BATTERS, 0, CATCHER, 3);
    Set_Player_Attribute(0, 0, PA_SALARY, 150);
    Set_Player_Attribute(0, 1, PA_SALARY, 149);
    Set_Player_Attribute(FREE_AGENT_BATTERS, 0, PA_SALARY, 169);

    Raise_Low_Salaries();
    EXPECT_EQ(Get_Player_Attribute(0, 0, PA_SALARY), 170);
    EXPECT_EQ(Get_Player_Attribute(0, 1, PA_SALARY), 149);
    EXPECT_EQ(Get_Player_Attribute(FREE_AGENT_BATTERS, 0, PA_SALARY), 170);

    Quantize_All_Salaries();
    EXPECT_EQ(Get_Player_Attribute(0, 1, PA_SALARY), 170);
    EXPECT_EQ(Get_Player_Attribute(0, 2, PA_SALARY), 0);
}

TEST_F(SalaryTools, GameUnitsFollowTheSeasonLength) {
    Make_Test_League(2, 1);
    EXPECT_EQ(Salary_To_Game_Units(170000), 162);
    EXPECT_EQ(Game_Units_To_Salary(162), 170000);
    gU.anLeagueSettings[LS_GAMES_PER_SEASON] = 0;
    EXPECT_EQ(Game_Units_To_Salary(162), 0);  // no season: no division by zero
}

}  // namespace
