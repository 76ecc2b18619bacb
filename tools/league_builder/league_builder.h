// The default league: built in the game state with the game's own functions
// from the authored tables, the same every time.
#pragma once

#include <string>
#include <string_view>

// The seed of the game's generator for the whole build.
constexpr unsigned LEAGUE_SEED = 20270401u;

// Builds the whole league into gU. The working folder must hold the name
// lists under names/. False with the reason in sError when a table is bad.
bool Build_Default_League(std::string_view dataFolder, std::string& sError);
