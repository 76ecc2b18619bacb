// Runners: steals, pickoffs, balks, wild pitches and passed balls between
// plate appearances; advances after a result; tag-ups, runners doubled off
// and runners thrown out after a hit.
#pragma once

#include "model/game_state.h"

bool Try_Baserunning_Event(GAME* pGame, PLAY_RESULT* pPlay);
bool Try_Stolen_Base(GAME* pGame, PLAY_RESULT* pPlay);
bool Try_Pickoff(GAME* pGame, PLAY_RESULT* pPlay);
bool Try_Balk(GAME* pGame, PLAY_RESULT* pPlay);
bool Try_Wild_Pitch(GAME* pGame, PLAY_RESULT* pPlay);
bool Try_Passed_Ball(GAME* pGame, PLAY_RESULT* pPlay);
void Advance_Runners_For_Result(GAME* pGame, PLAY_RESULT* pPlay);
// Chances in hundredths: whole bases for sure, the rest a per-cent chance of one more.
void Advance_Runners(PLAY_RESULT* pPlay, const GAME* pGame, int c0, int c1, int c2, int c3);
void Fix_Runner_Order(const GAME* pGame, PLAY_RESULT* pPlay);
bool Is_Double_Play(const GAME* pGame, int nForceBase);
bool Is_Runner_Result_Final(const PLAY_RESULT* pPlay, int nIndex);
bool Try_Runner_Extra_Play(GAME* pGame, PLAY_RESULT* pPlay);

int Get_Steal_Chance(const GAME* pGame, int nBase);
int Get_Caught_Stealing_Chance(const GAME* pGame, int nBase);
int Get_Pickoff_Chance(const GAME* pGame, int nBase);
int Get_Balk_Chance(const GAME* pGame);
int Get_Wild_Pitch_Chance(const GAME* pGame);
int Get_Passed_Ball_Chance(const GAME* pGame);
