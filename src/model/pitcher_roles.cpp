// Pitcher roles from the predicted line.
#include "model/pitcher_roles.h"

#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/text.h"

int Get_Pitcher_Role(int nTeam, int nSlot) {
    auto P = [&](int nStat) { return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat); };
    int nQuarter = P(PIT_G) / 4;
    int nSaves = P(PIT_SV) + P(PIT_BS);
    if (P(PIT_GS) > P(PIT_G) / 2) return ROLE_STARTING_PITCHER;
    if (nSaves > nQuarter) return ROLE_CLOSER;
    if (nSaves + P(PIT_HLD) > nQuarter) return ROLE_SETUP_RELIEVER;
    if (nSaves + P(PIT_GF) - P(PIT_CG) > nQuarter) return ROLE_RELIEVER;
    return P(PIT_GS) != 0 ? ROLE_LONG_RELIEVER : ROLE_MIDDLE_RELIEVER;
}

std::string Get_Pitcher_Role_Name(int nTeam, int nSlot) {
    switch (Get_Pitcher_Role(nTeam, nSlot)) {
        case ROLE_STARTING_PITCHER:
        case ROLE_LONG_RELIEVER: return "Starter";
        case ROLE_CLOSER: return "Closer";
        default: return "Reliever";
    }
}

std::string Get_Pitcher_Role_Abbrev(int nTeam, int nSlot) {
    int nRole = Get_Pitcher_Role(nTeam, nSlot);
    return nRole == ROLE_STARTING_PITCHER || nRole == ROLE_LONG_RELIEVER ? "SP" : "RP";
}

bool Is_Starting_Pitcher(int nTeam, int nSlot) {
    std::string sName = Get_Pitcher_Role_Name(nTeam, nSlot);
    Str_Upper(sName);
    return sName == "STARTER";
}
