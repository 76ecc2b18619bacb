/*
 * Reads the runners and the score off the game record and turns them into the small tests the
 * engine's decisions use: a base mask from 0 to 7, a runner count, close, blowout and save tests,
 * and a check for a fresh inning. Every function here only reads the current game.
 */
#include "engine/game_situation.h"

#include <cstdlib>

#include "engine/game_record.h"
#include "model/arithmetic.h"
#include "model/universe.h"

int Get_Base_State(const GAME* pGame) {
    return (pGame->nBase[1] != NO_PLAYER ? 1 : 0) | (pGame->nBase[2] != NO_PLAYER ? 2 : 0) |
           (pGame->nBase[3] != NO_PLAYER ? 4 : 0);
}

int Count_Runners_On_Base(const GAME* pGame) {
    int n = 0;
    for (int i = 1; i <= 3; ++i) n += pGame->nBase[i] != NO_PLAYER ? 1 : 0;
    return n;
}

bool Is_First_Occupied_Not_Loaded(const GAME* pGame) {
    return pGame->nBase[1] != NO_PLAYER && (pGame->nBase[2] == NO_PLAYER || pGame->nBase[3] == NO_PLAYER);
}

int Get_Side_Runs(const GAME* pGame, int nSide) { return static_cast<int8_t>(pGame->nRuns[nSide]); }

bool Is_Close_Game(const GAME* pGame) { return std::abs(Get_Side_Runs(pGame, 1) - Get_Side_Runs(pGame, 0)) < 2; }

bool Is_Blowout(const GAME* pGame) { return std::abs(Get_Side_Runs(pGame, 1) - Get_Side_Runs(pGame, 0)) >= 5; }

bool Is_Save_Situation(const GAME* pGame, int nSide) {
    int nLead = Get_Side_Runs(pGame, nSide) - Get_Side_Runs(pGame, 1 - nSide);
    // With the bases empty the limit is counted as if one runner were on, so a lead of up to 3
    // counts, and up to 5 with the bases loaded.
    return nLead > 0 && nLead <= Max_Int(Count_Runners_On_Base(pGame), 1) + 2;
}

bool Is_Clean_Inning_Start(const GAME* pGame) { return Get_Game_Outs(pGame) == 0 && Get_Base_State(pGame) == 0; }

bool Is_Late_And_Close(const GAME* pGame) { return Is_Close_Game(pGame) && Get_Inning(pGame) >= 7; }

int Get_Difficulty_Offset() { return Get_Universe_Value(UV_DIFFICULTY) - 1; }
