// The first things the game computes from a freshly loaded state: the
// standings, every club's franchise summary, race figures, team rates and
// franchise value, and every player's derived statistics and ratings. The saved-game fuzz
// target runs them after each load that succeeds, and a unit test runs them
// over a crafted image, so that no loaded number can overflow what follows.
#pragma once

#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "players/player_value.h"
#include "players/ratings.h"
#include "season/franchise_value.h"

// The team rates the game derives (the others are player-only).
inline constexpr int TEAM_DERIVED_STATS[] = {
    DS_TB,
    DS_AVG,
    DS_SLG,
    DS_OBP,
    DS_SPEED,
    DS_CONTACT_INDEX,
    DS_OUTS_MADE,
    DS_BIP_OUTS,
    DS_SINGLES,
    DS_ISO,
    DS_OPS,
    DS_REACHED,
    DS_FIRST_BASE,
    DS_BALLS_IN_PLAY,
    DS_FLD_PCT,
    DS_IP,
    DS_BIP_OUTS_AGAINST,
    DS_ERA,
    DS_RUNNERS_PER_9,
    DS_SINGLES_AGAINST,
    DS_TB_AGAINST,
    DS_WIN_PCT,
    DS_OPP_AVG,
    DS_OPP_OBP,
    DS_OPP_SLG,
    DS_SV_PCT,
    DS_QS_PCT,
    141,
};

// Returns a sum of everything computed, so that nothing is optimised away.
inline long long Compute_From_Loaded_State() {
    long long nSum = 0;
    Update_Standings();
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        for (int nKind = 0; nKind <= 5; ++nKind) nSum += Get_Franchise_Summary(t, nKind);
        nSum += Get_Games_Behind(t);
        nSum += Get_Playoff_Magic_Number(t);
        nSum += Get_Franchise_Value(t);
        for (int p = 0; p < NUM_STORED_PERIODS; ++p) {
            for (int s : TEAM_DERIVED_STATS) nSum += Get_Team_Derived_Stat(t, p, s);
        }
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(t, nSlot)) continue;
            for (int p = 0; p <= PERIOD_PEAK; ++p) {
                for (int s = DS_TB; s <= DS_LAST; ++s) nSum += Get_Player_Derived_Stat(t, nSlot, p, s);
            }
            nSum += Get_Contact_Rating(t, nSlot) + Get_Power_Rating(t, nSlot) + Get_Speed_Rating(t, nSlot) +
                    Get_Eye_Rating(t, nSlot) + Get_Leadoff_Rating(t, nSlot) + Get_RBI_Rating(t, nSlot);
            nSum += Get_Pitcher_Power_Rating(t, nSlot) + Get_Control_Rating(t, nSlot) + Get_Movement_Rating(t, nSlot) +
                    Get_Endurance_Rating(t, nSlot) + Get_Pitcher_Hitting_Rating(t, nSlot);
            nSum += Get_Arm_Rating(t, nSlot) + Get_Range_Rating(t, nSlot) + Get_Fielding_Rating(t, nSlot) +
                    Get_Defense_Rating(t, nSlot);
            nSum += Get_Player_Rating(t, nSlot);
        }
    }
    return nSum;
}
