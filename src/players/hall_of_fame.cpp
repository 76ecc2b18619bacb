#include "players/hall_of_fame.h"

#include "model/bounds.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/universe.h"

// In the hall-of-fame pools the decline rate holds the year of induction.
static int Get_Induction_Year(int nPool, int nSlot) { return Get_Player_Attribute(nPool, nSlot, PA_DECLINE_RATE); }

// The first slot that is empty or whose member is inducted after nYear; -1
// when every member is inducted in that year or before.
static int Find_Induction_Place(int nPool, int nYear) {
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (!Player_Exists(nPool, nSlot) || Get_Induction_Year(nPool, nSlot) > nYear) return nSlot;
    }
    return -1;
}

void Induct_Into_Hall_Of_Fame(int nTeam, int nSlot, int nVote) {
    if (!Check_Player_Slot(nTeam, nSlot, "Induct_Into_Hall_Of_Fame")) return;
    int nPool =
        Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER ? HALL_OF_FAME_PITCHERS : HALL_OF_FAME_BATTERS;
    int nWait = 5;
    if (nVote < 85) nWait += (85 - nVote) / 2;
    int nYear = Get_Current_Year() + nWait;
    Set_Player_Attribute(nTeam, nSlot, PA_DECLINE_RATE, nYear);
    Set_Player_Attribute(nTeam, nSlot, PA_GROWTH_RATE, nVote);

    int nPlace = Find_Induction_Place(nPool, nYear);
    if (nPlace >= 0) {
        // Make room: everyone from the place on moves one slot down, the last
        // member of a full pool drops out.
        for (int i = LAST_PITCHER_SLOT; i > nPlace; --i) Copy_Player(nPool, i, nPool, i - 1);
    } else {
        // A full pool of earlier members: the first inducted drops out.
        for (int i = 0; i < LAST_PITCHER_SLOT; ++i) Copy_Player(nPool, i, nPool, i + 1);
        nPlace = LAST_PITCHER_SLOT;
    }
    Copy_Player(nPool, nPlace, nTeam, nSlot);
}
