// Crediting every play to the box lines, the players' season and career
// lines and the club totals.
#pragma once

#include "model/game_state.h"

// A day counts for season and career totals when it is not after the
// playoff start day and is not the All-Star day.
bool Stats_Count_Today();
// A game counts when its day is not after the playoff start day and it is
// not the All-Star game.
bool Stats_Count_For_Game(const GAME* pGame);

// Box line of the batting side always; season, career and team when the game counts.
void Increment_Batting_Stat(GAME* pGame, int nSlot, int nStat);
// Season, career and team when today counts.
void Increment_Batter_Stat(int nTeam, int nSlot, int nStat);
// Box line of the fielding side always; the rest when the game counts. Slots 40-69.
void Increment_Pitching_Stat(GAME* pGame, int nSlot, int nStat);
void Increment_Pitcher_Stat(int nTeam, int nSlot, int nStat);
// The fielding club's player at a position 0-8; other positions are not kept.
void Increment_Fielding_Stat(GAME* pGame, int nSlot, int nPosition, int nStat);
void Increment_Fielder_Stat(int nTeam, int nSlot, int nPosition, int nStat);

// Season credits outside the play table (decisions, games, starts), by the
// counting rule of the game being played.
void Credit_Batter_For_Game(const GAME* pGame, int nTeam, int nSlot, int nStat);
void Credit_Pitcher_For_Game(const GAME* pGame, int nTeam, int nSlot, int nStat);
void Credit_Fielder_For_Game(const GAME* pGame, int nTeam, int nSlot, int nPosition, int nStat);

void Record_Play_Stats(GAME* pGame, const PLAY_RESULT* pPlay);
bool Is_Earned_Run(const GAME* pGame);
