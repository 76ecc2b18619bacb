// One game from the first pitch to the last out: the steps, the state
// change of each play, the end-of-half records and the end-of-game credits.
#pragma once

#include "model/game_state.h"

// Plays the visiting club at the home club on the day into the record.
// The All-Star game is played under its own rules and credits no season
// statistics. Returns 1 when played, 0 for a missing record or a bad club.
int Play_Game(int nHome, int nVisitor, int nDay, GAME* pGame, bool bAllStarGame = false);
void Start_Half_Inning(GAME* pGame);
bool Is_Game_Over(const GAME* pGame);
void Play_Plate_Appearance(GAME* pGame, PLAY_RESULT* pPlay);
bool Make_Manager_Decisions(GAME* pGame, PLAY_RESULT* pPlay);
void Apply_Play_Result(GAME* pGame, const PLAY_RESULT* pPlay);
void Append_Play_Summary(GAME* pGame, const PLAY_RESULT* pPlay);
// The last record of a game always finds room in the play log.
void Append_Half_Inning_Summary(GAME* pGame, bool bFinal = false);
void Credit_Pitcher_Decisions(GAME* pGame, int nWinningSide);
int Pick_Winning_Reliever(const GAME* pGame, int nSide);
// A run that ties the score: the current pitchers take the decision and a
// pending save becomes a blown save.
void Reset_Decisions_On_Tie(GAME* pGame);
