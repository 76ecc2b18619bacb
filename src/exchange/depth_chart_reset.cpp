/*
 * Rebuilds each valid club's depth chart from last season's usage by swapping players between
 * roster slots. Best_Slot picks the top scorer of a slot range and Move_Into swaps it into place,
 * so each assign or sort is a selection sort over its slots: fielders by starts at each position,
 * the DH by games not started in the field, the rotation by outs and the bullpen by saves and
 * games. Reset_Depth_Chart then leaves the batting order, the rotation order and the bench to
 * Auto_Set_Batting_Order, Sort_Rotation and Sort_Bench, after the fielders are placed.
 */
#include "exchange/depth_chart_reset.h"

#include "engine/lineup_manager.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"

void Reset_All_Depth_Charts() {
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (Is_Valid_Team(t)) Reset_Depth_Chart(t);
    }
}

void Reset_Depth_Chart(int nTeam) {
    Assign_Fielders_From_Starts(nTeam);
    Auto_Set_Batting_Order(nTeam);
    Sort_Starters_By_Innings(nTeam);
    Sort_Rotation(nTeam);
    Sort_Relievers_By_Saves(nTeam);
    Sort_Bench(nTeam);
}

// The filled slot of nFirst..nLast with the highest score, the first on ties;
// -1 when all are empty.
template <typename F>
static int Best_Slot(int nTeam, int nFirst, int nLast, F score) {
    int nBest = -1;
    int nBestScore = 0;
    for (int s = nFirst; s <= nLast; ++s) {
        if (!Player_Exists(nTeam, s)) continue;
        int nScore = score(s);
        // The first filled slot is always taken, whatever its score; the strict comparison then
        // keeps the first on ties.
        if (nBest < 0 || nScore > nBestScore) {
            nBest = s;
            nBestScore = nScore;
        }
    }
    return nBest;
}

static void Move_Into(int nTeam, int nSlot, int nFrom) {
    // No slot found (-1), or the best already in place, leaves the roster as it is.
    if (nFrom >= 0 && nFrom != nSlot) Swap_Players(nTeam, nSlot, nTeam, nFrom);
}

void Assign_Fielders_From_Starts(int nTeam) {
    // Slot p - 1 takes the batter from that slot onward with most starts at p, so a batter placed
    // at an earlier position is never taken again: a catcher with 120 starts in slot 6 is swapped
    // into slot 0.
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
        int nSlot = p - 1;
        Move_Into(nTeam, nSlot, Best_Slot(nTeam, nSlot, LAST_BATTER_SLOT, [&](int s) {
                      return Get_Player_Fielding_Stat(nTeam, s, PERIOD_LAST_SEASON, p, FLD_GS);
                  }));
    }
    if (!Uses_Designated_Hitter(nTeam)) return;
    Move_Into(nTeam, DH_SLOT, Best_Slot(nTeam, DH_SLOT, LAST_BATTER_SLOT, [&](int s) {
                  // Example: 150 games with 20 fielding starts scores 130, favouring batters who
                  // mostly did not take the field.
                  return Get_Player_Batting_Stat(nTeam, s, PERIOD_LAST_SEASON, BAT_G) -
                         Get_Player_Fielding_Total(nTeam, s, PERIOD_LAST_SEASON, FLD_GS);
              }));
}

void Sort_Starters_By_Innings(int nTeam) {
    for (int nSlot = FIRST_PITCHER_SLOT; nSlot <= LAST_ROTATION_SLOT; ++nSlot) {
        // The candidates are the whole staff from this slot on, so a reliever with more outs can
        // move into the rotation.
        Move_Into(nTeam, nSlot, Best_Slot(nTeam, nSlot, LAST_PITCHER_SLOT, [&](int s) {
                      return Get_Player_Pitching_Stat(nTeam, s, PERIOD_LAST_SEASON, PIT_OUTS);
                  }));
    }
}

// A selection sort, highest first, empty slots last.
void Sort_Relievers_By_Saves(int nTeam) {
    for (int nSlot = FIRST_BULLPEN_SLOT; nSlot <= LAST_PITCHER_SLOT; ++nSlot) {
        Move_Into(nTeam, nSlot, Best_Slot(nTeam, nSlot, LAST_PITCHER_SLOT, [&](int s) {
                      // Example: 30 saves in 60 games scores 120, ahead of 70 games without a save
                      // at 70.
                      return 2 * Get_Player_Pitching_Stat(nTeam, s, PERIOD_LAST_SEASON, PIT_SV) +
                             Get_Player_Pitching_Stat(nTeam, s, PERIOD_LAST_SEASON, PIT_G);
                  }));
    }
}
