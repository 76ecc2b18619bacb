#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/calendar.h"
#include "model/league.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/roster_fixture.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "test_support.h"

namespace {

class RosterTest : public RosterFixture {};

// ---------------------------------------------------------------------------
// Batting order
// ---------------------------------------------------------------------------
TEST_F(RosterTest, BattingOrderWithoutDesignatedHitter) {
    Fill_Batters(0, 12);
    Reset_Batting_Order(0);
    EXPECT_EQ(Get_Lineup_Size(0), 8);
    EXPECT_EQ(Get_Batting_Order_Slot(0, 8), 8);
    EXPECT_EQ(Get_Batting_Order_Position(0, 8), 8);
    EXPECT_EQ(Get_Batting_Order_Position(0, 11), -1);
}

TEST_F(RosterTest, SwapBattingOrder) {
    struct {
        int nOrder, nSlot;
        std::vector<int> anOrder;              // order entries 0-7 afterwards
        std::vector<std::pair<int, int>> ids;  // slot -> ID afterwards
    } cases[] = {
        // Two starters: only the order changes.
        {0, 5, {5, 1, 2, 3, 4, 0, 6, 7}, {{0, Id(0, 0)}, {5, Id(0, 5)}}},
        // A bench batter takes over the starter's record slot.
        {2, 10, {0, 1, 2, 3, 4, 5, 6, 7}, {{2, Id(0, 10)}, {10, Id(0, 2)}}},
        // Order position past the line-up: the starter moves to that slot.
        {8, 3, {0, 1, 2, 3, 4, 5, 6, 7}, {{3, Id(0, 8)}, {8, Id(0, 3)}}},
        // Already there.
        {4, 4, {0, 1, 2, 3, 4, 5, 6, 7}, {{4, Id(0, 4)}}},
    };
    for (const auto& c : cases) {
        std::memset(&gU.aTeams[0].aRoster, 0, sizeof gU.aTeams[0].aRoster);
        Fill_Batters(0, 12);
        Reset_Batting_Order(0);
        Swap_Batting_Order(0, c.nOrder, c.nSlot);
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(gU.aTeams[0].anBattingOrder[i], c.anOrder[i]) << c.nOrder << "," << c.nSlot;
        for (auto [nSlot, nID] : c.ids) EXPECT_EQ(Get_Player_ID(0, nSlot), nID) << c.nOrder << "," << c.nSlot;
    }
}

TEST_F(RosterTest, CountsAndPoolSearch) {
    Fill_Batters(0, 17);
    for (int s = 40; s < 52; ++s) Add_Test_Player(0, s, PITCHER, Id(0, s));
    EXPECT_EQ(Count_Team_Batters(0), 17);
    EXPECT_EQ(Count_Team_Pitchers(0), 12);
    EXPECT_EQ(Count_Team_Batters_Or_Pitchers(0, true), 12);
    EXPECT_EQ(Count_Team_Players(0), 29);
    EXPECT_EQ(Count_Players_At_Position(0, CATCHER), 3);  // slots 0, 8, 16
    EXPECT_EQ(Count_Players_At_Position(0, PITCHER), 12);
    EXPECT_EQ(Get_Last_Pitcher_Slot(0), 51);

    int anPositions[] = {CATCHER, CATCHER, SHORTSTOP, RIGHT_FIELDER};
    for (int s = 0; s < 4; ++s) Add_Test_Player(FREE_AGENT_BATTERS, s, anPositions[s], 500 + s);
    EXPECT_EQ(Find_Pool_Slot_By_Position(SECOND_BASEMAN), 2);
    EXPECT_EQ(Find_Pool_Slot_By_Position(DESIGNATED_HITTER), 4);  // stops at the first empty slot
}

// ---------------------------------------------------------------------------
// Team slots
// ---------------------------------------------------------------------------
TEST_F(RosterTest, ErasingATeamRenumbersEveryReference) {
    Make_Test_League(20, 2);  // divisions 0 (teams 0-9) and 1 (teams 10-19)
    auto Game = [](int nHome, int nVisitor, int nDay) {
        gU.aTeams[nHome].aSchedule[nDay] = SCHEDULE_ENTRY{nVisitor + 1, 1905, 0, 0};
        gU.aTeams[nVisitor].aSchedule[nDay] = SCHEDULE_ENTRY{-(nHome + 1), 1905, 0, 0};
    };
    Game(4, 10, 5);
    Game(7, 12, 6);
    Game(0, 19, 7);
    gU.anPlayoffTeams[0] = 7;
    gU.anPlayoffTeams[1] = 4;
    gU.anPlayoffTeams[2] = 19;
    gU.anUniverseValues[UV_HUMAN_TEAM] = 12;
    gU.anUniverseValues[UV_CURRENT_TEAM] = 4;
    gU.anUniverseValues[UV_PLAYER_TEAM] = 15;
    gU.anUniverseValues[UV_TRADE_PARTNER] = 4;

    Erase_Team(4);

    EXPECT_EQ(Count_Teams(), 19);
    for (int t = 4; t < 19; ++t) EXPECT_EQ(Get_Team_String(t, TSTR_CITY), "City " + std::to_string(t + 1));
    for (int t = 19; t < 36; ++t) EXPECT_FALSE(Is_Valid_Team(t)) << t;
    // Schedules: the erased team's games are gone, the others follow their teams.
    EXPECT_EQ(gU.aTeams[9].aSchedule[5].nOpponent, 0);
    EXPECT_EQ(gU.aTeams[6].aSchedule[6].nOpponent, 12);
    EXPECT_EQ(gU.aTeams[11].aSchedule[6].nOpponent, -7);
    EXPECT_EQ(gU.aTeams[0].aSchedule[7].nOpponent, 19);
    EXPECT_EQ(gU.aTeams[18].aSchedule[7].nOpponent, -1);
    // Standings and bracket.
    int anDivision0[] = {0, 1, 2, 3, NO_TEAM, 4, 5, 6, 7, 8};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(gU.anStandings[0][p], anDivision0[p]) << p;
    for (int p = 0; p < 10; ++p) EXPECT_EQ(gU.anStandings[1][p], 9 + p) << p;
    EXPECT_EQ(gU.anPlayoffTeams[0], 6);
    EXPECT_EQ(gU.anPlayoffTeams[1], NO_TEAM);
    EXPECT_EQ(gU.anPlayoffTeams[2], 18);
    // Universe values; the erased current team gives way to the last team.
    EXPECT_EQ(gU.anUniverseValues[UV_HUMAN_TEAM], 11);
    EXPECT_EQ(gU.anUniverseValues[UV_PLAYER_TEAM], 14);
    EXPECT_EQ(gU.anUniverseValues[UV_TRADE_PARTNER], NO_TEAM);
    EXPECT_EQ(gU.anUniverseValues[UV_CURRENT_TEAM], 18);
}

// A club number outside the table is refused as every getter refuses: 0 and
// a report, never the count of a full roster.
TEST_F(RosterTest, CountsOfAClubOutsideTheTableAreZero) {
    bExpectErrors = true;
    for (int nTeam : {NO_TEAM, -2, NUM_TEAM_SLOTS, 127}) {
        SCOPED_TRACE(nTeam);
        Clear_Reported_Errors();
        EXPECT_EQ(Count_Team_Batters(nTeam), 0);
        EXPECT_EQ(Count_Team_Pitchers(nTeam), 0);
        EXPECT_EQ(Count_Team_Batters_Or_Pitchers(nTeam, true), 0);
        EXPECT_EQ(Count_Team_Players(nTeam), 0);
        EXPECT_EQ(Count_Roster_Batters(nTeam), 0);
        EXPECT_EQ(Count_Roster_Pitchers(nTeam), 0);
        EXPECT_EQ(Get_Reported_Errors().size(), 7u);  // Count_Team_Players asks twice
    }
    // The last table entry is a table entry: the hall-of-fame list's empty roster.
    EXPECT_EQ(Count_Team_Pitchers(NUM_TEAM_SLOTS - 1), 0);
    Fill_Batters(NUM_TEAM_SLOTS - 1, 3);
    EXPECT_EQ(Count_Team_Batters(NUM_TEAM_SLOTS - 1), 3);
}

TEST_F(RosterTest, ErasingAnInvalidTeamIsRefused) {
    bExpectErrors = true;
    Erase_Team(10);
    Erase_Team(NO_TEAM);
    EXPECT_EQ(Get_Reported_Errors().size(), 2u);
    EXPECT_EQ(Count_Teams(), 4);
}

TEST_F(RosterTest, ThePoolsCannotBeErased) {
    bExpectErrors = true;
    for (int nPool = FREE_AGENT_BATTERS; nPool < NUM_TEAM_SLOTS; ++nPool) {
        Add_Test_Player(nPool, 0, nPool % 2 == 0 ? 6 : PITCHER, 900 + nPool);
        gU.aTeams[nPool].anTeamStats[TS_CONTROL] = CONTROL_COMPUTER;
        Erase_Team(nPool);
        EXPECT_EQ(Get_Player_ID(nPool, 0), 900 + nPool) << nPool;
    }
    EXPECT_EQ(Get_Reported_Errors().size(), 4u);
    EXPECT_EQ(Count_Teams(), 4);
}

TEST_F(RosterTest, SortTeamsByCityThenNickname) {
    Set_Team_String("Boston", 0, TSTR_CITY);
    Set_Team_String("Zetas", 0, TSTR_NICKNAME);
    Set_Team_String("Atlanta", 1, TSTR_CITY);
    Set_Team_String("Boston", 2, TSTR_CITY);
    Set_Team_String("Alphas", 2, TSTR_NICKNAME);
    Set_Team_String("Atlanta", 3, TSTR_CITY);
    Set_Team_String("Aces", 3, TSTR_NICKNAME);
    gU.aTeams[0].anTeamStats[TS_CONTROL] = CONTROL_HUMAN;
    gU.anUniverseValues[UV_HUMAN_TEAM] = 0;
    gU.anUniverseValues[UV_CURRENT_TEAM] = 0;
    gU.aTeams[0].aSchedule[3] = SCHEDULE_ENTRY{2, 1905, 0, 0};  // hosts team 1
    gU.aTeams[1].aSchedule[3] = SCHEDULE_ENTRY{-1, 1905, 0, 0};

    Sort_Teams();

    const char* apszOrder[][2] = {
        {"Atlanta", "Aces"}, {"Atlanta", "Team 1"}, {"Boston", "Alphas"}, {"Boston", "Zetas"}};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(Get_Team_String(t, TSTR_CITY), apszOrder[t][0]);
        EXPECT_EQ(Get_Team_String(t, TSTR_NICKNAME), apszOrder[t][1]);
    }
    EXPECT_EQ(gU.anUniverseValues[UV_CURRENT_TEAM], 3);
    EXPECT_EQ(gU.anUniverseValues[UV_HUMAN_TEAM], 3);
    EXPECT_EQ(gU.aTeams[3].aSchedule[3].nOpponent, 2);
    EXPECT_EQ(gU.aTeams[1].aSchedule[3].nOpponent, -4);
}

TEST_F(RosterTest, BackupRestoreClearAndStadiumCopy) {
    auto pBackup = std::make_unique<TEAM>();
    Fill_Batters(2, 3);
    Backup_Team_Structure(pBackup.get(), 2);
    Clear_Team_Record(2);
    EXPECT_FALSE(Is_Valid_Team(2));
    EXPECT_EQ(Get_Player_ID(2, 0), 0);
    Restore_Team_Structure(2, pBackup.get());
    EXPECT_TRUE(Is_Valid_Team(2));
    EXPECT_EQ(Get_Player_ID(2, 2), Id(2, 2));

    gU.aTeams[1].anStadiumStats[SA_CENTER_FIELD] = 410;
    gU.aTeams[1].anParkFactors[PF_HOME_RUNS] = 115;
    Copy_Stadium(0, 1);
    EXPECT_EQ(gU.aTeams[0].anStadiumStats[SA_CENTER_FIELD], 410);
    EXPECT_EQ(gU.aTeams[0].anParkFactors[PF_HOME_RUNS], 115);
    EXPECT_EQ(Get_Team_String(0, TSTR_STADIUM), "Park 1");
    EXPECT_EQ(Get_Team_String(0, TSTR_STADIUM_PHOTO), "Photo 1");
    EXPECT_EQ(Get_Team_String(0, TSTR_CITY), "City 0");

    bExpectErrors = true;
    Backup_Team_Structure(pBackup.get(), FREE_AGENT_PITCHERS);
    EXPECT_EQ(Get_Reported_Errors().size(), 1u);
}

TEST_F(RosterTest, StadiumBitmapNameStaysInTheStadiumFolder) {
    EXPECT_EQ(Get_Stadium_Bitmap_Name(1), "dialogs\\stadiums\\Photo 1.bmp");
    Set_Team_String("..\\..\\secret", 1, TSTR_STADIUM_PHOTO);
    EXPECT_EQ(Get_Stadium_Bitmap_Name(1), "");
}

TEST_F(RosterTest, CityPhotoPathStaysInTheCitiesFolder) {
    EXPECT_EQ(Get_City_Photo_Path(1), "dialogs\\cities\\Default.bmp");
    for (const char* pszName : {"..\\..\\secret", "../x", "a/b", "sub\\dir"}) {
        Copy_Field(gU.aCities[1].szPhoto, pszName);
        EXPECT_EQ(Get_City_Photo_Path(1), "") << pszName;
    }
}

TEST_F(RosterTest, HumanTeamNickname) {
    Set_Human_Team_Nickname("Rockets");
    EXPECT_EQ(Get_Team_String(3, TSTR_NICKNAME), "Rockets");
    EXPECT_EQ(Get_Human_Team_Nickname(), "Rockets");
}

class RosterMarksTest : public FilledClubFixture {};

TEST_F(RosterMarksTest, ClearRosterMarksTouchesFilledSlotsOnly) {
    Add_Test_Player(HALL_OF_FAME_PITCHERS, 3, PITCHER, 900);
    gU.aTeams[HALL_OF_FAME_PITCHERS].aRoster[3].anAttribute[PA_MARK] = 1;
    gU.aTeams[HALL_OF_FAME_PITCHERS].aRoster[3].anAttribute[PA_LINK_TEAM] = 2;
    gU.aTeams[0].aRoster[5].anAttribute[PA_MARK] = 1;
    gU.aTeams[0].aRoster[30].anAttribute[PA_MARK] = 1;  // empty slot
    Clear_Roster_Marks();
    EXPECT_EQ(Get_Player_Attribute(HALL_OF_FAME_PITCHERS, 3, PA_MARK), 0);
    EXPECT_EQ(Get_Player_Attribute(HALL_OF_FAME_PITCHERS, 3, PA_LINK_TEAM), NO_TEAM);
    EXPECT_EQ(Get_Player_Attribute(0, 5, PA_MARK), 0);
    EXPECT_EQ(Get_Player_Attribute(0, 5, PA_LINK_TEAM), NO_TEAM);
    EXPECT_EQ(Get_Player_Attribute(0, 30, PA_MARK), 1);
    EXPECT_EQ(Get_Player_Attribute(0, 30, PA_LINK_TEAM), 0);
}

}  // namespace
