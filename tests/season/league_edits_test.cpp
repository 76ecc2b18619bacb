// A new club, its stadium, and the inflation factor of a start year.
#include <gtest/gtest.h>

#include <string>

#include "model/game_state.h"
#include "model/player.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/league_check.h"
#include "season/league_edits.h"
#include "season/season_driver.h"
#include "season/season_folder_test.h"

namespace {

// Every year up to 1885 gives factor 3, which doubles to 6 at 1886 and grows year by year to
// 16,228 by 2000.
TEST(StartYearInflatorTest, DoublesEachDecadeThenGrowsYearly) {
    const struct {
        int nYear;
        int nFactor;
    } aCases[] = {{1800, 3}, {1876, 3}, {1885, 3}, {1886, 6}, {1900, 16}, {1998, 14121}, {2000, 16228}};
    for (const auto& c : aCases) EXPECT_EQ(Get_Start_Year_Inflator(c.nYear), c.nFactor) << c.nYear;
}

using LeagueEditsTest = SeasonFolderTest;

// An added club takes the next free index, becomes the current club, and starts computer-run with
// placeholder names and a generic stadium of 45,000 seats built in the current year.
TEST_F(LeagueEditsTest, AnAddedClubIsAFullComputerClubAndTheLeagueStaysSound) {
    ASSERT_TRUE(Start_Driven_Game(11, 0));
    int nBefore = Count_Teams();
    int nTeam = Add_League_Team();
    ASSERT_EQ(nTeam, nBefore);
    EXPECT_EQ(Count_Teams(), nBefore + 1);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_TEAM), nTeam);
    EXPECT_EQ(Get_Team_Stat(nTeam, TS_CONTROL), CONTROL_COMPUTER);
    EXPECT_EQ(Get_Team_String(nTeam, TSTR_CITY), "[Empty");
    EXPECT_EQ(Get_Team_String(nTeam, TSTR_NICKNAME), "Team]");
    EXPECT_EQ(Get_Team_String(nTeam, TSTR_ABBREV), "XXX");
    EXPECT_EQ(Get_Team_Stadium_Name(nTeam), "Generic Stadium");
    EXPECT_EQ(Get_Team_Stadium_Stat(nTeam, SA_CAPACITY), 45000);
    EXPECT_EQ(Get_Team_Stadium_Stat(nTeam, SA_CENTER_FIELD), 400);
    EXPECT_EQ(Get_Team_Stadium_Stat(nTeam, SA_YEAR_BUILT), Get_Current_Year());
    // Roster slots 0 to 27 and the pitchers up to slot 61 are filled; 28 and 62 are left empty.
    // The league check must still pass.
    for (int s : {0, 27, FIRST_PITCHER_SLOT, 61}) EXPECT_TRUE(Player_Exists(nTeam, s)) << s;
    EXPECT_FALSE(Player_Exists(nTeam, 28));
    EXPECT_FALSE(Player_Exists(nTeam, 62));
    std::string sReason;
    EXPECT_TRUE(Check_League_Soundness(&sReason)) << sReason;
}

// Clubs are added until the league holds `MAX_LEAGUE_TEAMS`; one more returns -1 and leaves the
// count unchanged.
TEST_F(LeagueEditsTest, A37thClubIsRefused) {
    ASSERT_TRUE(Start_Driven_Game(11, 0));
    while (Count_Teams() < MAX_LEAGUE_TEAMS) ASSERT_GE(Add_League_Team(), 0);
    EXPECT_EQ(Add_League_Team(), -1);
    EXPECT_EQ(Count_Teams(), MAX_LEAGUE_TEAMS);
}

}  // namespace
