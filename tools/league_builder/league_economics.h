// Opening finances of the default league's clubs.
#pragma once

#include <vector>

#include "league_tables.h"

// Fan loyalty and farm level from the club table; cash, budgets, prices, an
// estimate of a previous season and the franchise ranks as a new game sets
// them for a computer-run club.
void Init_League_Finances(const std::vector<CLUB_ROW>& clubs);
