#include "players/position_ability.h"

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/player_stats.h"

// Per mille of a player's ability carried from a position he plays (rows
// P..RF, then DH for games not in the field) to a target position (P..RF).
static const int anCrossPositionAbility[10][9] = {
    {1000, 300, 600, 400, 400, 400, 600, 500, 600}, {500, 1000, 750, 450, 550, 500, 600, 500, 600},
    {600, 450, 1000, 600, 650, 600, 600, 500, 600}, {800, 400, 850, 1000, 750, 900, 700, 600, 700},
    {800, 450, 850, 700, 1000, 750, 700, 650, 700}, {800, 400, 850, 850, 850, 1000, 700, 650, 700},
    {600, 300, 650, 500, 550, 500, 1000, 750, 900}, {700, 350, 650, 550, 550, 500, 900, 1000, 900},
    {600, 300, 650, 500, 550, 500, 900, 800, 1000}, {500, 250, 600, 400, 500, 400, 500, 400, 500},
};

static int Predicted_Fielding(int nTeam, int nSlot, int nPosition, int nStat) {
    return Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, nPosition, nStat);
}

int Get_Player_Position_Ability(int nTeam, int nSlot, int nPosition) {
    if (nPosition == DESIGNATED_HITTER) return 1000;  // fields nowhere: no loss to judge
    if (!Check_Bounds(nPosition, PITCHER, RIGHT_FIELDER, "nPosition", "Get_Player_Position_Ability")) return 0;
    int nBest = 0;
    for (int p = PITCHER; p <= DESIGNATED_HITTER; p++) {
        int g = Predicted_Fielding(nTeam, nSlot, p, FLD_G);
        if (g <= 0) continue;
        int nAbility = anCrossPositionAbility[p][nPosition];
        if (g < 20) nAbility = Mul_Div(nAbility, g, 20);
        nBest = Max_Int(nBest, nAbility);
    }
    return nBest;
}

void Get_Player_Role_Profile(int nTeam, int nSlot, int anProfile[NUM_ROSTER_ROLES]) {
    if (Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER) {
        auto P = [&](int nStat) { return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat); };
        int nStarts = P(PIT_GS);
        int nSaves = P(PIT_SV);
        int nFinished = P(PIT_GF);
        int nRelief = P(PIT_G) - nStarts;
        anProfile[ROLE_STARTING_PITCHER] = nStarts + P(PIT_QS);
        anProfile[ROLE_CLOSER] = nSaves + nFinished / 2 - nStarts;
        anProfile[ROLE_SETUP_RELIEVER] = nRelief / 3 - nStarts;
        anProfile[ROLE_RELIEVER] = nRelief / 4 + nFinished / 2;
        anProfile[ROLE_MIDDLE_RELIEVER] = nRelief / 3 - nSaves;
        anProfile[ROLE_LONG_RELIEVER] = nRelief / 4 + nStarts;
        return;
    }
    for (int p = PITCHER; p <= RIGHT_FIELDER; p++) anProfile[p] = Predicted_Fielding(nTeam, nSlot, p, FLD_G);

    // A center fielder who also plays a corner is a utility outfielder.
    int& nLeft = anProfile[LEFT_FIELDER];
    int& nCenter = anProfile[CENTER_FIELDER];
    int& nRight = anProfile[RIGHT_FIELDER];
    if (nCenter > 0 && (nLeft > 0 || nRight > 0)) {
        anProfile[ROLE_UTILITY_OUTFIELDER] = nLeft + nCenter + nRight;
        nLeft = nCenter = nRight = 0;
    }
    // Games at two or more of second, third and short make a utility infielder.
    int& nSecond = anProfile[SECOND_BASEMAN];
    int& nThird = anProfile[THIRD_BASEMAN];
    int& nShort = anProfile[SHORTSTOP];
    if ((nSecond > 0 && (nShort > 0 || nThird > 0)) || (nShort > 0 && nThird > 0)) {
        anProfile[ROLE_UTILITY_INFIELDER] = nSecond + nThird + nShort;
        nSecond = nThird = nShort = 0;
    }
}
