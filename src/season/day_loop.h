// The day loop every Play command runs: each day's business in its fixed
// order, and the start of a new season.
#pragma once

// Plays n days (1, 7, 30, 100 or 256); with the season complete it runs the
// off-season and starts the next season instead.
void Simulate_Days(int n);
// Asks the user whether to leave Commissioner Mode before days are played
// with it on.
void Ask_Commissioner_Mode_Off();
// Free-agent bidding rounds of a day: five in the season's first two weeks,
// one later.
int Get_Free_Agent_Rounds(int nDay);
// Sets the league up for a new season: clears the bracket, develops the
// players, refills the free-agent pools, builds the schedule and runs the
// first bidding. Called by the day loop after the off-season and by a new game.
void Start_New_Season();
// When a run of days ends: refreshes the screen and, before the trading
// deadline, lets the computer-run clubs propose trades. Also called after a
// new game and a loaded one.
void End_Simulation_Refresh();
