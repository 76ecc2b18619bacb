// The default league loaded for whole-game tests of the engine.
#pragma once

#include <string>

#include "model/saved_game.h"
#include "test_support.h"

class EngineLeagueTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_EQ(Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat"), 1);
        Seed_Random(777);
    }
};
