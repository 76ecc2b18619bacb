/*
 * Tests starting a new game. Open_New_Game loads the default league database into the running
 * game. Play_New_Game gives the chosen club to the player with its nickname, manager and
 * difficulty. Apply_New_Game_Options applies player shuffling, equal cities and simulation mode. A
 * final test drives one round of the player shuffle on a one-club league. The fixture works in a
 * temporary folder holding a copy of Universe.dat and an output folder, and records every message
 * as caption and text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/league.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/temp_folder.h"
#include "season/manager_hall_of_fame.h"
#include "season/new_game.h"
#include "test_support.h"

namespace {

// Runs in a fresh folder holding a copy of the default league database.
class NewGameTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Forget_Hall_Of_Fame();
        oldDir = std::filesystem::current_path();
        // Opening reads Universe.dat from the working folder, so this copy is the database each
        // test loads or removes.
        std::filesystem::copy_file(std::string(ZURBO_GAME_DIR) + "/Universe.dat", dir / "Universe.dat");
        std::filesystem::create_directories(dir.sPath + "/output");
        std::filesystem::current_path(dir.sPath);
        // Messages (a missing name list or hall-of-fame file) are counted.
        Headless_Set_Responder([this](const UI_CALL& c) -> std::optional<int> {
            vsMessages.push_back(c.sCaption + ": " + c.sText);
            return IDOK;
        });
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        Forget_Hall_Of_Fame();
        GameTest::TearDown();
    }
    // Sums four aging attributes over a roster; the tests compare the sum before and after to tell
    // whether those players were touched.
    static int Aging_Fields_Sum(int nTeam) {
        int nSum = 0;
        for (const PLAYER& p : gU.aTeams[nTeam].aRoster) {
            for (int n : {PA_GROWTH_RATE, PA_DECLINE_RATE, PA_PEAK_START, PA_PEAK_END}) nSum += p.anAttribute[n];
        }
        return nSum;
    }
    TEMP_FOLDER dir;
    std::filesystem::path oldDir;
    std::vector<std::string> vsMessages;
};

TEST_F(NewGameTest, AFailedLoadKeepsTheRunningGame) {
    // With the database gone, the open fails.
    std::filesystem::remove("Universe.dat");
    gU.anUniverseValues[UV_SEASON_INDEX] = 7;
    Copy_Field(gU.aTeams[2].aszStrings[TSTR_NICKNAME], "Keepers");
    EXPECT_FALSE(Open_New_Game());
    // The season and nickname set above are still in place, so a failed open leaves the running
    // game as it was.
    EXPECT_EQ(gU.anUniverseValues[UV_SEASON_INDEX], 7);
    EXPECT_STREQ(gU.aTeams[2].aszStrings[TSTR_NICKNAME], "Keepers");
    EXPECT_FALSE(vsMessages.empty());
}

// Opening replaces the running game at once: the database is in place, in
// season 0 with every club computer-run, before any club is chosen.
TEST_F(NewGameTest, OpeningReplacesTheRunningGameWithTheDatabase) {
    gU.anUniverseValues[UV_SEASON_INDEX] = 7;
    Copy_Field(gU.aTeams[2].aszStrings[TSTR_NICKNAME], "Keepers");
    ASSERT_TRUE(Open_New_Game());
    EXPECT_EQ(gU.anUniverseValues[UV_SEASON_INDEX], 0);
    EXPECT_STRNE(gU.aTeams[2].aszStrings[TSTR_NICKNAME], "Keepers");
    EXPECT_EQ(Count_Human_Teams(), 0);
}

TEST_F(NewGameTest, PlayStartsSeasonZeroWithTheChosenClubAndLeavesTheHallOfFamePoolsAlone) {
    ASSERT_TRUE(Open_New_Game());
    const int nBatterPool = Aging_Fields_Sum(HALL_OF_FAME_BATTERS);
    const int nPitcherPool = Aging_Fields_Sum(HALL_OF_FAME_PITCHERS);
    // After opening, every club is computer-run, before any choice is applied.
    for (int t = 0; t < Count_Teams(); ++t) EXPECT_EQ(gU.aTeams[t].anTeamStats[TS_CONTROL], CONTROL_COMPUTER) << t;

    NEW_GAME_CHOICES choices;
    choices.nTeam = 3;
    choices.szNickname = "Comets";
    choices.szManager = "Pat Doe";
    choices.nDifficulty = 2;
    Play_New_Game(choices);

    EXPECT_EQ(gU.aTeams[3].anTeamStats[TS_CONTROL], CONTROL_HUMAN);
    EXPECT_STREQ(gU.aTeams[3].aszStrings[TSTR_NICKNAME], "Comets");
    EXPECT_STREQ(gU.aTeams[3].aszStrings[TSTR_MANAGER], "Pat Doe");
    EXPECT_EQ(Get_Human_Team(), 3);
    EXPECT_EQ(gU.anUniverseValues[UV_DIFFICULTY], 2);
    // Difficulty 2 also sets the hall-of-fame level to 2, and the rating of a fresh game counts.
    EXPECT_EQ(gU.anUniverseValues[UV_HOF_LEVEL], 2);
    EXPECT_EQ(gU.anUniverseValues[UV_RATING_VALID], 1);
    EXPECT_EQ(Get_Manager_Name(), "Pat Doe");
    // The saved-game name joins the club's city from the database, the new nickname and the
    // manager.
    EXPECT_EQ(Get_Saved_Game_Name(), "Baltimore Comets - Pat Doe (Manager)");
    // The hall-of-fame pools keep the aging values they had before Play_New_Game.
    EXPECT_EQ(Aging_Fields_Sum(HALL_OF_FAME_BATTERS), nBatterPool);
    EXPECT_EQ(Aging_Fields_Sum(HALL_OF_FAME_PITCHERS), nPitcherPool);
    // Every league player has an aging curve.
    for (int t = 0; t < Count_Teams(); ++t) {
        for (const PLAYER& p : gU.aTeams[t].aRoster) {
            // Empty slots hold player id 0 and are skipped.
            if (p.nPlayerID == 0) continue;
            EXPECT_GE(p.anAttribute[PA_PEAK_START], 22);
            EXPECT_GT(p.anAttribute[PA_GROWTH_RATE], 0);
        }
    }
}

TEST_F(NewGameTest, OptionsClearEligibilityAndShuffleWithEqualizeResetsFinances) {
    ASSERT_TRUE(Open_New_Game());
    NEW_GAME_CHOICES choices;
    choices.nTeam = 0;
    // With no options chosen, the rating stays valid.
    Store_New_Game_Choices(choices);
    Apply_New_Game_Options(choices);
    EXPECT_EQ(gU.anUniverseValues[UV_RATING_VALID], 1);

    const int nBatterPool = Aging_Fields_Sum(HALL_OF_FAME_BATTERS);
    int nLeaguePlayers = 0;
    for (int t = 0; t <= FREE_AGENT_PITCHERS; ++t) {
        for (const PLAYER& p : gU.aTeams[t].aRoster) nLeaguePlayers += p.nPlayerID != 0;
    }
    choices.bShufflePlayers = true;
    // With both options set, the rating is no longer valid.
    choices.bEqualizeCities = true;
    Apply_New_Game_Options(choices);
    EXPECT_EQ(gU.anUniverseValues[UV_RATING_VALID], 0);
    EXPECT_EQ(Aging_Fields_Sum(HALL_OF_FAME_BATTERS), nBatterPool);
    int nAfter = 0;
    for (int t = 0; t <= FREE_AGENT_PITCHERS; ++t) {
        for (const PLAYER& p : gU.aTeams[t].aRoster) nAfter += p.nPlayerID != 0;
    }
    // Shuffling moves players among the clubs and the free-agent pools but keeps their number;
    // clubs and pools are counted together up to FREE_AGENT_PITCHERS.
    EXPECT_EQ(nAfter, nLeaguePlayers);
    for (int t = 0; t < Count_Teams(); ++t) {
        // Equal cities give every club the same cash and fan loyalty.
        EXPECT_EQ(gU.aTeams[t].anFinancialStats[FS_CASH], 15000000) << t;
        EXPECT_EQ(gU.aTeams[t].anFinancialStats[FS_FAN_LOYALTY], 1000) << t;
    }
    // City 12 is moved to longitude 74000 and latitude 29000.
    EXPECT_EQ(gU.aCities[12].anCityStats[CS_LONGITUDE], 70000 + 1 * 4000);
    EXPECT_EQ(gU.aCities[12].anCityStats[CS_LATITUDE], 25000 + 2 * 2000);

    // Choices cleared except for simulation mode still mark the rating as not valid.
    choices = NEW_GAME_CHOICES{};
    choices.bSimulationMode = true;
    Apply_New_Game_Options(choices);
    EXPECT_EQ(gU.anUniverseValues[UV_RATING_VALID], 0);
    EXPECT_EQ(gU.anUniverseValues[UV_SIMULATION_MODE], 1);
}

class ShufflePlayersTest : public GameTest {};

// A player who leaves for the free-agent pools leaves his slot empty, so
// the player behind him is still there when the round reaches his slot. In
// a league of one club every move goes to the pools: one round marks every
// player who stays and every player who leaves.
TEST_F(ShufflePlayersTest, ARoundReachesEveryPlayerWhenSomeLeaveForThePools) {
    for (uint32_t nSeed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(nSeed);
        // Each seed runs the fixture's SetUp again and builds the same one-club league of 25
        // players: 14 batters at slots 0 to 13 and 11 pitchers at slots 40 to 50.
        SetUp();
        Make_Test_League(1, 1);
        for (int s = 0; s < 14; ++s) Add_Test_Player(0, s, s % 8 + 1, 100 + s);
        for (int s = 40; s < 51; ++s) Add_Test_Player(0, s, PITCHER, 100 + s);
        // The seed fixes the random choices, so each round repeats on every run.
        Seed_Random(nSeed);
        Shuffle_Players_Round();
        EXPECT_TRUE(All_Players_Assigned());
        int nLeft = 0, nStayed = 0, nMarked = 0;
        // Players left on club 0 count as staying, and those in either free-agent pool count as
        // leaving.
        for (int c : {0, FREE_AGENT_BATTERS, FREE_AGENT_PITCHERS}) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (!Player_Exists(c, s)) continue;
                (c == 0 ? nStayed : nLeft) += 1;
                nMarked += Get_Player_Attribute(c, s, PA_MARK);
            }
        }
        EXPECT_GT(nLeft, 0);
        EXPECT_GT(nStayed, 0);
        // The marks of all 25 players add to 25, and their count shows that none was lost or
        // duplicated between club and pools.
        EXPECT_EQ(nMarked, 25);
        EXPECT_EQ(nLeft + nStayed, 25);
    }
}

}  // namespace
