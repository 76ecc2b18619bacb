// League-wide sums of the clubs' season totals, for the benchmarks' per
// team-game lines.
#pragma once

#include "model/game_state.h"
#include "model/standings.h"
#include "model/team_totals.h"

// Sums one column of this season's batting over clubs 0 to Count_Teams() - 1, adding in a long and
// converting to double only at the end so callers can divide directly.
inline double League_Batting_Total(int nStat) {
    long n = 0;
    for (int t = 0; t < Count_Teams(); ++t) n += Get_Team_Batting_Stat(t, PERIOD_THIS_SEASON, nStat);
    return double(n);
}

inline double League_Pitching_Total(int nStat) {
    long n = 0;
    for (int t = 0; t < Count_Teams(); ++t) n += Get_Team_Pitching_Stat(t, PERIOD_THIS_SEASON, nStat);
    return double(n);
}

// Same walk as the two sums above, but reads team fielding totals through Get_Team_Fielding_Total.
inline double League_Fielding_Total(int nStat) {
    long n = 0;
    for (int t = 0; t < Count_Teams(); ++t) n += Get_Team_Fielding_Total(t, PERIOD_THIS_SEASON, nStat);
    return double(n);
}
