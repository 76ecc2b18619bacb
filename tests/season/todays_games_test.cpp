#include "season/todays_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "engine/game_files.h"
#include "engine/game_record.h"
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

// What the home club's entry says tells a played game from a refused one,
// not the score: a game the step guard stopped level was played and keeps
// its letter, and the games after it keep theirs. On the day itself the
// games already played are lettered the same way while the rest wait.
TEST_F(TodaysGamesTest, AGameStoppedLevelKeepsItsLetterAndSoDoTheGamesAfterIt) {
    Make_Test_League(8, 1);
    const int nDay = 20;
    struct RESULT {
        int nHome;
        bool bPlayed;
        int nVisitorRuns, nHomeRuns, nHalfInnings;
    };
    const RESULT aResults[] = {
        {0, true, 3, 3, 40},    // stopped by the step guard, level
        {2, false, 0, 0, 0},    // refused: no result written
        {4, true, 0, 0, 25},    // stopped level at 0-0
        {6, true, 2, 5, 17},
    };
    for (const RESULT& r : aResults) ASSERT_EQ(Schedule_Game(r.nHome, r.nHome + 1, nDay, 705), 1);
    for (const RESULT& r : aResults) {
        if (!r.bPlayed) continue;
        GAME game;
        ASSERT_EQ(Init_Game(&game), 1);
        game.nTeam[0] = static_cast<int8_t>(r.nHome + 1);
        game.nTeam[1] = static_cast<int8_t>(r.nHome);
        game.nRuns[0] = static_cast<int8_t>(r.nVisitorRuns);
        game.nRuns[1] = static_cast<int8_t>(r.nHomeRuns);
        Set_Half_Inning(&game, r.nHalfInnings);
        Set_Scheduled_Game_Result(&game, nDay);
    }
    for (int nToday : {nDay, nDay + 1, nDay + 30}) {
        SCOPED_TRACE(nToday);
        Set_Current_Day(nToday);
        const int anIndex[] = {0, -1, 1, 2};
        for (size_t i = 0; i < std::size(aResults); ++i) {
            EXPECT_EQ(Get_Team_Game_Index(nDay, aResults[i].nHome), anIndex[i]) << aResults[i].nHome;
            EXPECT_EQ(Get_Team_Game_Index(nDay, aResults[i].nHome + 1), anIndex[i]) << aResults[i].nHome + 1;
        }
    }
    // A day not reached yet letters every booked game.
    Set_Current_Day(nDay - 1);
    EXPECT_EQ(Get_Team_Game_Index(nDay, 6), 3);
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
