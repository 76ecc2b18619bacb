// A running count of the plays the engine has recorded, by result code, with
// the double plays among them: the league's line beyond what the statistics
// keep (ordered walks are credited as walks). Kept outside the game state,
// never saved; read by the career benchmark and the whole-season tests.
#pragma once

#include "model/game_state.h"

constexpr int PLAY_TALLY_CODES = PR_END_OF_HALF + 1;

struct PLAY_TALLY {
    long anCode[PLAY_TALLY_CODES];
    long nDoublePlays;
};

// Called by the game loop for every play it records.
void Count_Play(const PLAY_RESULT* pPlay);
void Clear_Play_Tally();
const PLAY_TALLY& Get_Play_Tally();
