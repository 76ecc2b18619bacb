// The day loop every Play command runs: each day's business in its fixed
// order, and the start of a new season.
#pragma once

// Plays n days (1, 7, 30, 100 or 256); with the season complete it runs the
// off-season and starts the next season instead.
void Simulate_Days(int n);
void Ask_Commissioner_Mode_Off();
// Free-agent bidding rounds of a day: five in the season's first two weeks,
// one later.
int Get_Free_Agent_Rounds(int nDay);
void Start_New_Season();
void End_Simulation_Refresh();
