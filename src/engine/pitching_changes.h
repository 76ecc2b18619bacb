// The fielding club's decision to change pitchers, the choice of the
// reliever, and the rest a pitcher loses in an outing.
#pragma once

#include "model/game_state.h"

bool Check_Pitching_Change(GAME* pGame, PLAY_RESULT* pPlay);
bool Should_Remove_Pitcher(const GAME* pGame, int nSide);
int Get_Reliever_Start_Slot(int nInning, int nSituation);
int Choose_Relief_Pitcher(const GAME* pGame, int nSide, int nStartSlot);
int Apply_Outing_Fatigue(int nTeam, int nSlot, bool bStarter, int nBattersFaced, int nStamina);
