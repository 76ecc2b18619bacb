/*
 * Picks a player's line-up role from the weights in his role profile, mapping bench roles back to
 * his stored position.
 */
#include "engine/player_role.h"

#include "model/game_state.h"
#include "model/player_stats.h"
#include "players/position_ability.h"

int Get_Player_Best_Role(int nTeam, int nSlot) {
    int anProfile[NUM_ROSTER_ROLES] = {};
    Get_Player_Role_Profile(nTeam, nSlot, anProfile);
    int nBest = DESIGNATED_HITTER;
    int nBestWeight = 0;
    for (int r = 0; r < NUM_ROSTER_ROLES; ++r) {
        if (anProfile[r] > nBestWeight) {
            nBest = r;
            nBestWeight = anProfile[r];
        }
    }
    return nBest;
}

int Get_Player_Role(int nTeam, int nSlot) {
    int nRole = Get_Player_Best_Role(nTeam, nSlot);
    // A best role from designated hitter through pinch runner is not a field spot, so the stored
    // position replaces it.
    if (nRole >= DESIGNATED_HITTER && nRole <= ROLE_PINCH_RUNNER)
        return Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
    return nRole;
}
