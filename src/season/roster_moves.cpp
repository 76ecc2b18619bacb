// Roster moves that carry a club's business with them: a release pays what
// the contract still owes, sets the player's new demand and files its story;
// a player placed in the free-agent pools asks for new terms first.
#include "season/roster_moves.h"

#include <cstdint>
#include <string>

#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "news/news_kinds.h"
#include "news/story_writers.h"
#include "platform/error_log.h"
#include "platform/message_box.h"
#include "players/retirement.h"
#include "season/contracts.h"
#include "season/remaining_contract_money.h"

int Release_Player(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) {
        Report_Error("no player to release in Release_Player()");
        return 0;
    }
    int64_t nCash = Get_Team_Financial_Stat(nTeam, FS_CASH);
    int nOwed = Get_Universe_Value(UV_COMMISSIONER) ? 0 : Get_Remaining_Contract_Money(nTeam, nSlot);
    if (nOwed >= 1) {
        int64_t nBuyOut = int64_t{nOwed} * 1000;
        if (Is_Human_Team(nTeam)) {
            std::string sName = Get_Player_Full_Name(nTeam, nSlot);
            std::string sAmount = "$" + Format_With_Commas(nBuyOut);
            if (nCash - nBuyOut < 0) {
                Show_Message("Can't release player", "You cannot release " + sName + " because you don't have the " +
                                                         sAmount + " needed to buy out the remainder of his contract.");
                return 0;
            }
            std::string sAsk =
                "To release " + sName + ", you must buy out the remaining " + sAmount + " on his contract.";
            if (Message_Box("Releasing player...", sAsk, MB_OKCANCEL | MB_TASKMODAL) != IDOK) return 0;
        }
        nCash -= nBuyOut;
    }
    Release_Player_From_Team(nTeam, nSlot, true);
    if (nCash < INT32_MIN) nCash = INT32_MIN;
    Set_Team_Financial_Stat(nTeam, FS_CASH, static_cast<int>(nCash));
    return 1;
}

void Release_Player_From_Team(int nTeam, int nSlot, bool bToFreeAgency) {
    if (!bToFreeAgency) {
        Delete_Player(nTeam, nSlot);
        return;
    }
    if (!Player_Exists(nTeam, nSlot)) {
        Report_Error("no player to release in Release_Player_From_Team()");
        return;
    }
    Set_Player_Contract_Demand(nTeam, nSlot);
    Consider_Player_News_Story(NEWS_RELEASED, nTeam, nSlot);
    Add_Player_To_Free_Agents(nTeam, nSlot);
}

// The pools are kept in descending order of asking salary plus years.
static int Free_Agent_Key(int nTeam, int nSlot) {
    return Get_Player_Attribute(nTeam, nSlot, PA_ASK_SALARY) + Get_Player_Attribute(nTeam, nSlot, PA_ASK_YEARS);
}

// The first pool slot that is empty or holds a player whose key is at most
// nKey; -1 when the pool is full of players with higher keys.
static int Find_Pool_Place(int nPool, int nKey) {
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (Get_Player_ID(nPool, nSlot) == 0 || Free_Agent_Key(nPool, nSlot) <= nKey) return nSlot;
    }
    return -1;
}

// A player already in the pool of his kind leaves it and comes back at his
// place by his new terms. His own slot lies in the range the insertion
// shifts, so he is taken out first and the pool closes up behind him: the
// pool stays whole and in order, and nobody retires to make room for a
// player who was already there.
static void Replace_In_Own_Pool(int nPool, int nSlot, int nKey) {
    PLAYER moving;
    Copy_Player_To_Memory(&moving, nPool, nSlot);
    Delete_Player(nPool, nSlot);
    int nPlace = Find_Pool_Place(nPool, nKey);
    for (int s = LAST_PITCHER_SLOT - 1; s >= nPlace; --s) Swap_Players(nPool, s, nPool, s + 1);
    Copy_Player_From_Memory(nPool, nPlace, &moving);
}

int Add_Player_To_Free_Agents(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) {
        Report_Error("no player to place in Add_Player_To_Free_Agents()");
        return 0;
    }
    if (Should_Player_Retire(nTeam, nSlot)) return 0;
    int nPool = Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER ? FREE_AGENT_PITCHERS : FREE_AGENT_BATTERS;
    Set_Player_Contract_Demand(nTeam, nSlot);
    int nKey = Free_Agent_Key(nTeam, nSlot);
    if (nTeam == nPool) {
        Replace_In_Own_Pool(nPool, nSlot, nKey);
        return 1;
    }
    int nPlace = Find_Pool_Place(nPool, nKey);
    if (nPlace < 0) {
        Retire_Player(nTeam, nSlot);
        return 0;
    }
    // He leaves his old slot empty, and the caller closes that roster when it
    // needs to. He is out of it before the pool's last player retires: that
    // player may enter the hall of fame, whose pools shift to take him, and a
    // hall-of-famer placed here would no longer be in the slot he came from.
    PLAYER moving;
    Copy_Player_To_Memory(&moving, nTeam, nSlot);
    Clear_Player(nTeam, nSlot);
    if (Player_Exists(nPool, LAST_PITCHER_SLOT)) Retire_Player(nPool, LAST_PITCHER_SLOT);
    for (int s = LAST_PITCHER_SLOT - 1; s >= nPlace; --s) Swap_Players(nPool, s, nPool, s + 1);
    // The shift leaves the empty record at his place: his record takes it.
    Copy_Player_From_Memory(nPool, nPlace, &moving);
    return 1;
}

int Move_Player_To_Team(int nTarget, int nTeam, int nSlot) {
    if (nTarget == NO_TEAM_TARGET) {
        Release_Player_From_Team(nTeam, nSlot, false);
        return 1;
    }
    if (nTarget == FREE_AGENT_BATTERS || nTarget == FREE_AGENT_PITCHERS) {
        Add_Player_To_Free_Agents(nTeam, nSlot);
        return 1;
    }
    // A move that the copy would refuse must not release the player.
    if (!Check_Player_Slot(nTeam, nSlot, "Move_Player_To_Team")) return 0;
    bool bPitcher = Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER;
    int nNewSlot = bPitcher ? Find_Empty_Pitcher_Slot(nTarget) : Find_Empty_Batter_Slot(nTarget);
    if (nNewSlot < 0 || !Check_Player_Slot(nTarget, nNewSlot, "Move_Player_To_Team")) return 0;
    Copy_Player(nTarget, nNewSlot, nTeam, nSlot);
    Release_Player_From_Team(nTeam, nSlot, false);
    return 1;
}
