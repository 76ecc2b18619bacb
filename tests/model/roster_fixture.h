// The fixtures of the roster tests, shared by the model's record keeping and
// the season's roster moves.
#pragma once

#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league_fixture.h"
#include "test_support.h"

// Four clubs on the first day of the season; the user runs club 3.
class RosterFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 1);
        gU.anUniverseValues[UV_HUMAN_TEAM] = 3;
        gU.anUniverseValues[UV_CURRENT_TEAM] = 3;
        gU.anUniverseValues[UV_CURRENT_DAY] = Get_First_Day_Of_Season();
    }
    static void Fill_Batters(int nTeam, int nCount) {
        for (int s = 0; s < nCount; ++s) Add_Test_Player(nTeam, s, s % 8 + 1, Id(nTeam, s));
    }
    static int Id(int nTeam, int nSlot) { return 1000 * (nTeam + 1) + nSlot; }
};

// Four clubs; club 0 holds fourteen batters (IDs 100-113) and twelve
// pitchers (IDs 140-151); the user runs club 3.
class FilledClubFixture : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Make_Test_League(4, 1);
        gU.anUniverseValues[UV_HUMAN_TEAM] = 3;
        for (int s = 0; s < 14; ++s) Add_Test_Player(0, s, s % 8 + 1, 100 + s);
        for (int s = 40; s < 52; ++s) Add_Test_Player(0, s, PITCHER, 100 + s);
    }
};
