// The result of one plate appearance: an ordered walk, a bunt, or one of ten
// outcome classes drawn from the batter's, the pitcher's and the league's rates.
#pragma once

#include "model/game_state.h"

void Choose_Play_Result(GAME* pGame, PLAY_RESULT* pPlay);
int Pick_At_Bat_Result(const GAME* pGame);
int Adjust_Outcome_Rate(const GAME* pGame, int nClass);
int Pick_Bunt_Result(int nTeam, int nBatter);
int Get_Batter_Side(int nBatTeam, int nBatter, int nFldTeam, int nPitcher);
// The outcome-class weights Pick_At_Bat_Result draws from, each held to the
// 32-bit range; a negative adjustment or rate gives a negative weight.
void Get_Outcome_Weights(const GAME* pGame, int anWeights[10]);

// The ball-and-strike count of a play, drawn around a base scaled by the
// pitcher's strikeout and walk factors and the batter's walk factor, stored
// in the play's count bits. Nothing in a game calls it: logged plays keep
// the count bits they had.
void Draw_Play_Count(const GAME* pGame, PLAY_RESULT* pPlay);
