// The score and base situation that many of the engine's decisions read.
#pragma once

#include "model/game_state.h"

// Bit 1 first occupied, bit 2 second, bit 4 third.
int Get_Base_State(const GAME* pGame);
int Count_Runners_On_Base(const GAME* pGame);
// First base occupied and second or third empty.
bool Is_First_Occupied_Not_Loaded(const GAME* pGame);
bool Is_Close_Game(const GAME* pGame);
bool Is_Blowout(const GAME* pGame);
bool Is_Save_Situation(const GAME* pGame, int nSide);
bool Is_Clean_Inning_Start(const GAME* pGame);
bool Is_Late_And_Close(const GAME* pGame);
// Runs of a side as the signed counts the engine compares.
int Get_Side_Runs(const GAME* pGame, int nSide);
// Difficulty level - 1.
int Get_Difficulty_Offset();
