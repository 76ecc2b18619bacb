// Where a batted ball goes, who plays it, and whether range or an error
// changes the play.
#pragma once

#include "model/game_state.h"

constexpr int NO_FIELDER_POSITION = 9;  // answer of the fielder functions for a bad location

int Pick_Hit_Location(int nCode);
int Pick_Bunt_Location(int nCode);
// Each draws one Random_Int(100), also where the answer does not need it.
int Get_Key_Fielder(int nLocation);
int Get_Play_Fielder(int nLocation);
void Resolve_Fielding_Play(GAME* pGame, PLAY_RESULT* pPlay, int nKeyPosition);
int Get_Range_Catch_Chance(int nTeam, int nSlot, int nPosition);
int Get_Range_Miss_Chance(int nTeam, int nSlot, int nPosition);
void Try_Fielding_Error(GAME* pGame, PLAY_RESULT* pPlay);
bool Is_Fielding_Error(int nTeam, int nSlot, int nPosition);
bool Batter_Forces_Error(int nTeam, int nBatter);
int Choose_Force_Base(const GAME* pGame);
int Get_Base_Coverer(int nBase, int nFielderPosition);
// The side's player at a position 0-8; -1 for "no fielder" (9) and bad input.
int Get_Side_Fielder(const GAME* pGame, int nSide, int nPosition);
