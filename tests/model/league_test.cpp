/*
 * Checks the city table and the league-membership queries against the fixture league, where team t
 * plays in city t. City_Names lists the names in table order so whole tables can be compared at
 * once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/league.h"
#include "model/league_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

using LeagueTest = GameTest;

std::vector<std::string> City_Names() {
    std::vector<std::string> asNames;
    for (int c = 0; c < Count_Cities(); ++c) asNames.push_back(Get_City_Name(c));
    return asNames;
}

// A new city goes at the end, after cities 0 and 1, with default name, photo and statistics, and
// it becomes the current city. Once all NUM_CITIES records are used, Add_City returns -1 and
// changes nothing.
TEST_F(LeagueTest, AddCityAppendsDefaultsUntilTheTableIsFull) {
    Make_Test_League(2, 1);
    EXPECT_EQ(Add_City(), 2);
    EXPECT_EQ(Get_City_Name(2), "New City");
    EXPECT_EQ(Get_City_Photo(2), "Default");
    EXPECT_EQ(Get_City_Photo_Path(2), "dialogs\\cities\\Default.bmp");
    EXPECT_EQ(Get_City_Stat(2, CS_INCOME), 25000);
    EXPECT_EQ(Get_City_Stat(2, CS_LONGITUDE), 114000);
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_CITY), 2);

    while (Count_Cities() < NUM_CITIES) Add_City();
    Set_City_Name(99, "Last");
    EXPECT_EQ(Add_City(), -1);
    EXPECT_EQ(Get_City_Name(99), "Last");
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_CITY), 99);
}

TEST_F(LeagueTest, EraseCityCompactsTheTableAndRemapsTeams) {
    Make_Test_League(10, 1);
    gU.aTeams[0].anTeamStats[TS_CITY] = 3;  // a team still playing in the erased city
    Set_Universe_Value(UV_CURRENT_CITY, 3);
    // Erasing city 3 moves cities 4..9 down one place and renumbers their teams, leaving nine
    // cities.
    Erase_City();

    EXPECT_EQ(Count_Cities(), 9);
    EXPECT_FALSE(City_Exists(9));
    for (int t = 4; t < 10; ++t) {
        EXPECT_EQ(Get_Team_Stat(t, TS_CITY), t - 1) << "team " << t;
        EXPECT_EQ(Get_City_Name(t - 1), "City " + std::to_string(t));
    }
    EXPECT_EQ(Get_Team_Stat(0, TS_CITY), 9);  // follows the emptied record
    // The selection followed the emptied record to 9, then stepped back.
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_CITY), 8);
}

// Sorting compares bytes, so upper-case names come before lower-case "boston". Teams and the
// current city move with their records, and Zurich ends at 2.
TEST_F(LeagueTest, SortCitiesByteOrderAndTeamsFollow) {
    Make_Test_League(4, 1);
    const char* const apszNames[4] = {"boston", "Zurich", "Akron", "Miami"};
    for (int c = 0; c < 4; ++c) Set_City_Name(c, apszNames[c]);
    Set_Universe_Value(UV_CURRENT_CITY, 1);  // Zurich
    Sort_Cities();
    EXPECT_EQ(City_Names(), (std::vector<std::string>{"Akron", "Miami", "Zurich", "boston"}));
    EXPECT_EQ(Get_City_Name(Get_Team_Stat(0, TS_CITY)), "boston");
    EXPECT_EQ(Get_City_Name(Get_Team_Stat(1, TS_CITY)), "Zurich");
    EXPECT_EQ(Get_Universe_Value(UV_CURRENT_CITY), 2);
}

TEST_F(LeagueTest, TimeZoneIsClamped) {
    Make_Test_League(2, 1);
    struct Case {
        int nZone;
        const char* pszName;
        int nOffset;
    };
    // Zones below 0 clamp to Pacific, and zones above the Eastern zone (3 in the fixture) clamp to
    // Eastern. Offsets count from Eastern as 0.
    const Case aCases[] = {{0, "Pacific", -3}, {2, "Central", -1}, {7, "Eastern", 0}, {-4, "Pacific", -3}};
    for (const Case& c : aCases) {
        Set_City_Stat(1, CS_TIME_ZONE, c.nZone);
        EXPECT_EQ(Get_Team_Time_Zone_Name(1), c.pszName) << c.nZone;
        EXPECT_EQ(Get_Team_Time_Zone_Offset(1), c.nOffset) << c.nZone;
    }
}

TEST_F(LeagueTest, DivisionAndLeagueMembers) {
    Make_Test_League(6, 6);  // one team in each division
    // Moving team 4 into division 0 puts it second there and leaves league 1 (divisions 3..5) with
    // teams 3 and 5. Positions past the end or below 0 give NO_TEAM, and two empty slots share the
    // NO_TEAM division.
    gU.aTeams[4].anTeamStats[TS_DIVISION] = 0;
    EXPECT_EQ(Get_Division_Team(0, 0), 0);
    EXPECT_EQ(Get_Division_Team(0, 1), 4);
    EXPECT_EQ(Get_Division_Team(0, 2), NO_TEAM);
    EXPECT_EQ(Get_League_Team(1, 0), 3);
    EXPECT_EQ(Get_League_Team(1, 1), 5);
    EXPECT_EQ(Get_League_Team(1, 2), NO_TEAM);
    EXPECT_EQ(Get_League_Team(0, -1), NO_TEAM);
    EXPECT_EQ(Get_Team_League(2), 0);
    EXPECT_EQ(Get_Team_League(FREE_AGENT_PITCHERS), 2);
    EXPECT_TRUE(Same_Division(0, 4));
    EXPECT_FALSE(Same_Division(0, 1));
    EXPECT_TRUE(Same_Division(20, 21));  // two empty slots
    EXPECT_EQ(Get_Team_Division(20), NO_TEAM);
}

TEST_F(LeagueTest, HumanTeams) {
    Make_Test_League(6, 2);
    // With no human club, Get_Nth_Human_Team returns NO_TEAM. With two, any n outside 0..1 gives
    // the first one, team 2.
    EXPECT_EQ(Get_Nth_Human_Team(0), NO_TEAM);
    gU.aTeams[2].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    gU.aTeams[4].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    EXPECT_EQ(Count_Human_Teams(), 2);
    EXPECT_EQ(Count_Computer_Teams(), 4);
    EXPECT_TRUE(Is_Multiplayer());
    EXPECT_EQ(Get_Nth_Human_Team(1), 4);
    EXPECT_EQ(Get_Nth_Human_Team(5), 2);
    EXPECT_EQ(Get_Nth_Human_Team(-1), 2);
}

}  // namespace
