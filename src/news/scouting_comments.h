// The written scout's comments of the scouting report: the player's daily
// evaluation and the scout's remark on his prospects.
#pragma once

#include <string>

#include "model/game_state.h"

// A league player (clubs 0-35) gets his evaluation, a space and the scout's
// comment; a free agent (36, 37) only the comment; a hall-of-fame player
// nothing.
std::string Build_Scouting_Comments(const PLAYER_SLOT* pSlot);
