// The games of one day, their files, and the next starting pitchers.
#pragma once

#include "model/game_state.h"

// Plays every game scheduled today, with the message pump between clubs.
void Play_Todays_Games();
// The box score and the recap of a game, by the output options; nIndex is
// the game's letter: its place among the day's booked games.
void Write_Game_Files(const GAME* pGame, int nIndex);
void Advance_All_Rotations();
void Advance_Team_Rotation(int nTeam);
// The index of the club's game among the day's booked games, a refused one
// counted as the day's games count it (naming its box-score and recap
// files); -1 when it has no game that day.
int Get_Team_Game_Index(int nDay, int nTeam);
