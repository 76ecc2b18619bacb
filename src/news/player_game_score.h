// How well a player did in one game, as one number.
#pragma once

#include "model/game_state.h"

// From the player's box line of the given side: the batting form for batters,
// the pitching form when bPitching is set. A player without a line scores 0.
int Get_Player_Game_Score(const GAME* pGame, int nSide, int nSlot, bool bPitching);
