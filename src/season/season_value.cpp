#include "season/season_value.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "players/player_value.h"

int Evaluate_Season_Value(int nTeam, int nSlot, int nPeriod) {
    int nValue;
    if (Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER) {
        nValue = Evaluate_Season_Pitching(nTeam, nSlot, nPeriod);
    } else {
        nValue = Evaluate_Season_Offense(nTeam, nSlot, nPeriod) + Evaluate_Season_Defense(nTeam, nSlot, nPeriod);
    }
    return Max_Int(0, nValue);
}
