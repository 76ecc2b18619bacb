#include "season/todays_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "model/league_fixture.h"
#include "model/roster.h"
#include "model/saved_game.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/temp_folder.h"
#include "test_support.h"

namespace {

class TodaysGamesTest : public GameTest {
protected:
    // Starters 40-44 of club 0: rested unless tired, healthy unless injured.
    static void Set_Starters(const bool abTired[5], const bool abInjured[5]) {
        for (int i = 0; i < 5; ++i) {
            PLAYER& p = gU.aTeams[0].aRoster[40 + i];
            p.anAttribute[PA_REST] = abTired[i] ? 0 : 1000;
            p.anAttribute[PA_INJURY_DAYS] = abInjured[i] ? 10 : 0;
        }
    }
};

TEST_F(TodaysGamesTest, RotationPicksTheNextStarter) {
    Make_Test_League(4, 1);
    struct Case {
        int nNext;
        bool abTired[5];
        bool abInjured[5];
        int nExpected;
    };
    const Case aCases[] = {
        // A rested ace always starts.
        {3, {false, false, false, false, false}, {false, false, false, false, false}, 0},
        // A tired starter hands on to the next one.
        {2, {true, false, true, false, false}, {false, false, false, false, false}, 3},
        // The fifth wraps round to the first.
        {4, {true, true, true, true, true}, {false, false, false, false, false}, 0},
        // An injured ace: steps of 1, 2, 3 ... from the slot last tried.
        {0, {false, false, false, false, false}, {true, true, false, false, false}, 3},
        // Slot 2 is never tried from slot 1 (1 + 2 = 3).
        {0, {false, true, false, false, false}, {true, false, false, false, false}, 3},
        // Nobody qualifies: the last slot tried stands (0+1+2+3+4+5 = 15 mod 5).
        {0, {false, true, true, true, true}, {true, true, true, true, true}, 0},
    };
    for (const Case& c : aCases) {
        gU.aTeams[0].nNextStarter = static_cast<int8_t>(c.nNext);
        Set_Starters(c.abTired, c.abInjured);
        Advance_Team_Rotation(0);
        EXPECT_EQ(Get_Next_Starter(0), c.nExpected) << "from " << c.nNext;
    }
}

// Games of a day are numbered in the order of their home clubs.
TEST_F(TodaysGamesTest, GameIndexCountsHomeClubsInOrder) {
    Make_Test_League(8, 1);
    Schedule_Game(5, 0, 20, 705);
    Schedule_Game(2, 7, 20, 705);
    Schedule_Game(3, 6, 20, 705);
    const int anExpected[8] = {2, -1, 0, 1, -1, 2, 1, 0};
    for (int t = 0; t < 8; ++t) EXPECT_EQ(Get_Team_Game_Index(20, t), anExpected[t]) << t;
    EXPECT_EQ(Get_Team_Game_Index(21, 2), -1);
}

// A game the engine refuses takes no letter, and the index the pages look
// files up by skips it in the same way once the day is played.
TEST_F(TodaysGamesTest, ARefusedGameTakesNoLetterAndTheIndexSkipsItToo) {
    TEMP_FOLDER dir;
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.sPath);
    ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
    const int nDay = 10;
    const std::vector<int> anHome = {0, 2, 4};
    for (int c : anHome) Schedule_Game(c, c + 1, nDay, 705);
    Set_Current_Day(nDay);
    Set_Universe_Value(UV_SAVE_BOX_SCORES, 2);
    // The first home club is booked against itself: the engine refuses the game.
    gU.aTeams[anHome[0]].aSchedule[nDay].nOpponent = anHome[0] + 1;
    bExpectErrors = true;
    Play_Todays_Games();
    Set_Current_Day(nDay + 1);
    std::filesystem::current_path(previous);
    const int anIndex[] = {-1, 0, 1};
    for (size_t i = 0; i < anHome.size(); ++i) {
        EXPECT_EQ(Get_Team_Game_Index(nDay, anHome[i]), anIndex[i]) << anHome[i];
        EXPECT_EQ(Get_Team_Game_Index(nDay, anHome[i] + 1), anIndex[i]) << anHome[i] + 1;
    }
    for (int nIndex : {0, 1}) {
        const std::string sName = Make_Game_File_Name(nDay, nIndex);
        EXPECT_TRUE(std::filesystem::exists(dir / ("Output/Box Scores/" + sName))) << sName;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / ("Output/Box Scores/" + Make_Game_File_Name(nDay, 2))));
}

}  // namespace
