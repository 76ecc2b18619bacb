// The default league loaded for whole-game tests of the engine, and a game
// of two of its clubs set up and ready for its first pitch.
#pragma once

#include <cstring>
#include <memory>
#include <string>

#include "engine/engine_state.h"
#include "engine/game_loop.h"
#include "engine/game_record.h"
#include "engine/game_setup.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "test_support.h"

// Fixture for whole-game engine tests: SetUp loads the league file and fails the test unless the
// load returns 1, seeds the random draws with a fixed value and sets day 10. Prepare then readies
// a fresh game of visiting club 7 at home club 3 for its first pitch, and TearDown ends the engine
// game before the base teardown.
class EngineLeagueTest : public GameTest {
protected:
    static constexpr int HOME_CLUB = 3;
    static constexpr int VISITING_CLUB = 7;

    void SetUp() override {
        GameTest::SetUp();
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
        Seed_Random(777);
        Set_Current_Day(10);
        pGame = std::make_unique<GAME>();
    }
    void TearDown() override {
        End_Engine_Game();
        GameTest::TearDown();
    }
    GAME* Prepare(bool bAllStar = false) {
        GAME* g = pGame.get();
        // Zeroing first lets a test call Prepare again in a loop without state left over from an
        // earlier game.
        std::memset(g, 0, sizeof(GAME));
        Init_Game(g);
        Set_All_Star_Game(g, bAllStar);
        g->nTeam[VISITORS] = VISITING_CLUB;
        g->nTeam[HOME] = HOME_CLUB;
        Begin_Engine_Game(VISITING_CLUB, HOME_CLUB);
        Setup_Game(g);
        Start_Half_Inning(g);
        // nBase[0] is set to the first entry of order row 0.
        g->nBase[0] = g->nOrder[0][0];
        return g;
    }
    // Runs are stored as uint8_t, so a score above 255 wraps.
    static void Set_Score(GAME* g, int nVisitors, int nHome) {
        g->nRuns[VISITORS] = static_cast<uint8_t>(nVisitors);
        g->nRuns[HOME] = static_cast<uint8_t>(nHome);
    }
    std::unique_ptr<GAME> pGame;
};
