// The day loop every Play command runs: each day's business in its fixed
// order, the games of the day, and the start of a new season.
#pragma once

#include "model/game_state.h"

// Plays n days (1, 7, 30, 100 or 256); with the season complete it runs the
// off-season and starts the next season instead.
void Simulate_Days(int n);
void Ask_Commissioner_Mode_Off();
void Play_Todays_Games();
void Write_Game_Files(const GAME* pGame, int nIndex);
void Advance_All_Rotations();
void Advance_Team_Rotation(int nTeam);
// The index of the club's game among the day's games (naming its box-score
// and recap files); -1 when it has no game that day.
int Get_Team_Game_Index(int nDay, int nTeam);
void Start_New_Season();
void End_Simulation_Refresh();



