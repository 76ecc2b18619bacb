/*
 * Checks the text of every finance column kind and of each cell in a club's finance row. `SetUp`
 * gives club 0 ten seasons of records, regular players, attendance, ticket price, gate and cash,
 * and leaves most of club 1's figures at zero. Every column is therefore checked against both a
 * filled-in club and a nearly empty one, including negative cash and missing attendance.
 */
#include "season/finances_text.h"

#include <gtest/gtest.h>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/team.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

class FinancesTextTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(2, 1);
        // Clearing the human club lets the cell test set club 1's control alone and see the change
        // in its display.
        Set_Human_Team(NO_TEAM);
        // Club 0: ten seasons of 90-72, one of them a world title, another
        // a playoff appearance.
        Set_Universe_Value(UV_SEASON_INDEX, 10);
        for (int s = 0; s < 10; ++s) {
            Set_Team_Yearly_Stat(0, s, REC_WINS, 90);
            Set_Team_Yearly_Stat(0, s, REC_LOSSES, 72);
        }
        Set_Team_Yearly_Stat(0, 0, REC_FINISH, 8);
        Set_Team_Yearly_Stat(0, 1, REC_FINISH, 4);
        // Club 0's regulars: batters 0-13 and pitchers 40-55; one of them
        // better paid, older and longer signed than the rest.
        for (int s = 0; s <= 13; ++s) Add_Test_Player(0, s, FIRST_BASEMAN, 1 + s);
        for (int s = 40; s <= 55; ++s) Add_Test_Player(0, s, PITCHER, 1 + s);
        gU.aTeams[0].aRoster[0].anAttribute[PA_SALARY] = 18850;
        gU.aTeams[0].aRoster[0].anAttribute[PA_AGE] = 30;
        gU.aTeams[0].aRoster[0].anAttribute[PA_CONTRACT_YEARS] = 5;

        Set_Team_Financial_Stat(0, FS_FAN_LOYALTY, 1000);
        Set_Team_Financial_Stat(1, FS_FAN_LOYALTY, 900);
        // Season attendance is 81 games times 31,234 over 81 home games, so kind 5 prints an
        // average of 31,234.
        Set_Team_Financial_Stat(0, FS_ATTENDANCE_SEASON, 81 * 31234);
        Set_Team_Financial_Stat(0, FS_HOME_GAMES, 81);
        Set_Team_Financial_Stat(0, FS_TICKET_PRICE, 1505);
        Set_Team_Financial_Stat(1, FS_TICKET_PRICE, 900);
        Set_Team_Financial_Stat(0, FS_GATE_SEASON, 98765432);
        Set_Team_Financial_Stat(1, FS_OPERATING_SEASON, 2000000);
        Set_Team_Financial_Stat(0, FS_CASH, 750000);
        Set_Team_Financial_Stat(1, FS_CASH, -2500000);
    }
};

TEST_F(FinancesTextTest, EveryKindOfColumn) {
    struct CASE {
        int nKind;
        const char* szClub0;
        const char* szClub1;
    };
    // Money is shortened rather than rounded: a gate of 98,765,432 prints as `$98.7M`, cash of
    // 750,000 as `$750K`, and a ticket price of 1505 as `$15.05`. Kinds -1 and 17 give empty text.
    const CASE aCases[] = {
        {0, "62.3", "0.0"},
        {1, "1", "0"},
        {2, "1", "0"},
        {3, "2", "0"},
        {4, "B-", "C "},       // a one-letter grade keeps two characters
        {5, "31,234", "n/a"},  // no attendance yet
        {6, "$15.05", "$9.00"},
        {7, "$1.23M", "$0.00M"},
        {8, "$33.3M", "$0.0M"},
        {9, "27.1", "0.0"},
        {10, "1.2", "0.0"},
        {11, "$98.7M", "$0.0M"},
        {12, "$34.5M", "$1.3M"},  // the tax falls with a loss
        {13, "$64.1M", "-$1.3M"},
        {14, "$21.3M", "$17.9M"},
        {15, "$750K", "-$2.5M"},
        {16, "3.5%", "-13.9%"},  // cash per mille of the franchise value
        {-1, "", ""},
        {17, "", ""},  // the pressed look of a column names no figure
    };
    for (const CASE& c : aCases) {
        EXPECT_EQ(Get_Finance_Column_Text(0, c.nKind), c.szClub0) << "kind " << c.nKind;
        EXPECT_EQ(Get_Finance_Column_Text(1, c.nKind), c.szClub1) << "kind " << c.nKind;
    }
}

TEST_F(FinancesTextTest, CellsAreTheHomeNameAndTheChosenColumns) {
    const int anKinds[5] = {5, 11, 8, 13, 17};
    for (int i = 0; i < 5; ++i) Set_Universe_Value(UV_FINANCE_COL1 + i, anKinds[i]);
    // Marking club 1 human-run through its control stat is enough for its city name to print in
    // capitals.
    gU.aTeams[1].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    const char* const aszClub0[FINANCE_CELLS] = {"City 0", "31,234", "$98.7M", "$33.3M", "$64.1M", ""};
    const char* const aszClub1[FINANCE_CELLS] = {"CITY 1", "n/a", "$0.0M", "$0.0M", "-$1.3M", ""};
    for (int c = 0; c < FINANCE_CELLS; ++c) {
        EXPECT_EQ(Get_Finances_Cell_Text(0, c), aszClub0[c]) << c;
        EXPECT_EQ(Get_Finances_Cell_Text(1, c), aszClub1[c]) << c;
        // `NO_TEAM` gives empty text in every cell, and so does a cell index past the last one.
        EXPECT_EQ(Get_Finances_Cell_Text(NO_TEAM, c), "") << c;
    }
    EXPECT_EQ(Get_Finances_Cell_Text(0, FINANCE_CELLS), "");
}

}  // namespace
