// The money of one played game: gate, concessions, broadcasts, costs,
// payroll, dividends, budgets and tax, booked for both clubs.
#pragma once

#include "model/game_state.h"

// Books one played game for the visiting and the home club. Called by the
// day loop for every game played.
void Apply_Game_Finances(const GAME* pGame);

// The home club's concessions profit of the game, in dollars; stores each
// item's profit and may cost a point of loyalty when prices anger the crowd.
int Sell_Concessions(int nHome, const GAME* pGame);

// The club's local broadcast money of one game; nSide 0 visiting, 1 home.
// Pay Only and Blackout policies may cost a point of loyalty.
int Get_Local_Broadcast_Revenue(int nTeam, int nSide);
