// The pitchers a side used in one game and their estimated pitch counts.
#pragma once

#include "engine/game_record.h"

// Fills the 11 entries with the side's pitchers in order of appearance (the
// starter first, -1 after the last) and returns how many there are.
// Pitchers whose entry fell beyond a full play log follow in slot order.
int List_Game_Pitchers(const GAME* pGame, int nSide, int anList[MAX_GAME_PITCHERS]);

// Pitches thrown, estimated from the pitcher's box line.
int Get_Game_Pitch_Count(const GAME* pGame, int nSide, int nSlot);
