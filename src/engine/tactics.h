// The managers' tactical calls before a plate appearance: defensive
// alignment, ordered walks and bunts. Each is deterministic and may be asked
// several times in one step.
#pragma once

#include "model/game_state.h"

// True when the fielding club plays the infield in or guards the lines before
// this plate appearance: pPlay then holds that alignment as a play of its own
// (PR_INFIELD_IN or PR_GUARD_LINES) for the game loop to record. False, and
// pPlay untouched, when the fielders stand as usual.
bool Check_Defensive_Alignment(GAME* pGame, PLAY_RESULT* pPlay);
bool Wants_Infield_In(const GAME* pGame);
bool Wants_Guard_Lines(const GAME* pGame);
bool Wants_Intentional_Walk(const GAME* pGame);
bool Wants_Bunt(const GAME* pGame);
