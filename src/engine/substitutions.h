// Pinch hitters, pinch runners and defensive replacements, and the
// substitution that every change of players goes through.
#pragma once

#include "model/game_state.h"

bool Consider_Pinch_Hitter(GAME* pGame, PLAY_RESULT* pPlay);
bool Consider_Pinch_Runner(GAME* pGame, PLAY_RESULT* pPlay);
bool Consider_Defensive_Replacement(GAME* pGame, PLAY_RESULT* pPlay);
int Get_Replacement_Defense_Value(const GAME* pGame, int nSide, int nPosition);
void Make_Substitution(GAME* pGame, int nSide, int nOld, int nNew);
