// Limits that the game's rules keep and its loaders check: the years a
// league can start in (what the League Editor accepts), the range of a
// club's franchise rank, and the highest Zurbo Rating.
#pragma once

#include "model/game_state.h"

constexpr int MIN_START_YEAR = 1876;
constexpr int MAX_START_YEAR = 2100;
// A loaded game's start year is held to these years: wide of every year the
// League Editor takes and of the years a game plays on to (each season past
// the hundred a club's history keeps moves the start year on by one), and
// narrow enough that the years worked out from it, and the player IDs made
// from those (70 x 40 x year), stay far inside 32 bits.
constexpr int MIN_LOADED_START_YEAR = -100000;
constexpr int MAX_LOADED_START_YEAR = 100000;
// A club plays at most one game a day, tie-breaks included, so a season's
// wins and losses, home and playoff ones too, stay within the schedule's days.
constexpr int MAX_SEASON_GAMES = SCHEDULE_DAYS;
// +100 for the smallest franchise, -100 for the largest.
constexpr int MAX_FRANCHISE_RANK = 100;
// In tenths: a perfect record (1000), all three honours in every season
// (3 x 167) and the top franchise rank.
constexpr int MAX_ZURBO_RATING = 1000 + 3 * 167 + MAX_FRANCHISE_RANK;
