// What a city added in the City Editor starts with. Kept in a header of its
// own so that the build's picture drawer, which pictures such a city, uses
// the same values without linking the game library.
#pragma once

#include "model/game_state.h"

inline constexpr char NEW_CITY_NAME[] = "New City";
inline constexpr char NEW_CITY_PHOTO[] = "Default";
// Values of a new city, in value order.
inline constexpr int CITY_DEFAULTS[NUM_CITY_STATS] = {1000000, 2000000, 20000, 25000, 0, 114000, 42000, 3, 0, 0};
