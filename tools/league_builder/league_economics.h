// Park factors and opening finances of the default league's clubs.
#pragma once

#include <vector>

#include "league_tables.h"

// The park factors of a club's stadium and its city's altitude.
void Compute_Stadium_Park_Factors(int nTeam);

// Fan loyalty and farm level from the club table; prices, budgets, cash,
// the estimate of a previous season and the franchise ranks as a new game
// sets them for a computer-run club.
void Init_League_Finances(const std::vector<CLUB_ROW>& clubs);
