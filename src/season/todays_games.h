// The games of one day, their files, and the next starting pitchers.
#pragma once

#include "model/game_state.h"

// Plays every game scheduled today, with the message pump between clubs.
void Play_Todays_Games();
// The box score and the recap of a game, by the output options; nIndex is
// the game's letter among the day's games played.
void Write_Game_Files(const GAME* pGame, int nIndex);
void Advance_All_Rotations();
void Advance_Team_Rotation(int nTeam);
// The index of the club's game among the day's games played (naming its
// box-score and recap files, as the day's games letter them): from today
// back, a game whose result was never written (refused, or today not yet
// played) counts for nothing; -1 when the club has no game that day or its
// game has no result.
int Get_Team_Game_Index(int nDay, int nTeam);
