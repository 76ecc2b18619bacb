// The date word of a game record.
#pragma once

#include "model/game_state.h"

// Dates the game today: the current year in bits 0-15 and today's day number
// in bits 16-27; bits 28-31 stay as they were.
void Set_Game_Date(GAME* pGame);
