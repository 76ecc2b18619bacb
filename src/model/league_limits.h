// Limits that the game's rules keep and its loaders check: the years a
// league can start in (what the League Editor accepts), the range of a
// club's franchise rank, and the highest Zurbo Rating.
#pragma once

constexpr int MIN_START_YEAR = 1876;
constexpr int MAX_START_YEAR = 2100;
// +100 for the smallest franchise, -100 for the largest.
constexpr int MAX_FRANCHISE_RANK = 100;
// In tenths: a perfect record (1000), all three honours in every season
// (3 x 167) and the top franchise rank.
constexpr int MAX_ZURBO_RATING = 1000 + 3 * 167 + MAX_FRANCHISE_RANK;
