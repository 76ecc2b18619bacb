/*
 * Keeps a stack of the market dialogs that are open as hosts and one pending player for the
 * innermost host to take over. A host pushes itself when it opens and pops itself when it ends.
 * Offer_Market_Adoption records a team, slot and player ID, and Take_Market_Adoption hands that
 * player over once. When the slot now holds someone else, it finds the player again by his ID.
 * Start_Trade_For_Player builds a fresh trade offer for that player.
 */
#include "ui/market/market_links.h"

#include <vector>

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "season/trade_offers.h"

// The back of the vector is the innermost host.
static std::vector<int> ganMarketHosts;

struct MARKET_ADOPTION {
    bool bPending = false;
    int nTeam = 0;
    int nSlot = 0;
    int32_t nID = 0;
};

static MARKET_ADOPTION gAdoption;

void Push_Market_Host(int nHost) { ganMarketHosts.push_back(nHost); }

void Pop_Market_Host() {
    if (!ganMarketHosts.empty()) ganMarketHosts.pop_back();
}

int Get_Market_Host() { return ganMarketHosts.empty() ? MARKET_HOST_NONE : ganMarketHosts.back(); }

void Offer_Market_Adoption(int nTeam, int nSlot) {
    // This clears first, so an offer for an empty slot leaves nothing pending rather than an older
    // player.
    gAdoption = {};
    if (!Player_Exists(nTeam, nSlot)) return;
    gAdoption = {true, nTeam, nSlot, Get_Player_ID(nTeam, nSlot)};
}

bool Take_Market_Adoption(int* pnTeam, int* pnSlot) {
    MARKET_ADOPTION adoption = gAdoption;
    // This is cleared before any check, so a failed take also forgets the player.
    gAdoption = {};
    if (!adoption.bPending) return false;
    if (Player_Exists(adoption.nTeam, adoption.nSlot) &&
        Get_Player_ID(adoption.nTeam, adoption.nSlot) == adoption.nID) {
        *pnTeam = adoption.nTeam;
        *pnSlot = adoption.nSlot;
        return true;
    }
    int8_t nTeam = 0;
    int8_t nSlot = 0;
    // ID 0 is never searched for, so an unrecorded ID cannot match some other player.
    if (adoption.nID == 0 || !Find_Player_ID_Parts(adoption.nID, &nTeam, &nSlot)) return false;
    *pnTeam = nTeam;
    *pnSlot = nSlot;
    return true;
}

void Start_Trade_For_Player(int nTeam, int nSlot) {
    TRADE_OFFER offer;
    Init_Trade_Offer(&offer);
    offer.nTeam[0] = static_cast<int8_t>(Get_Trade_User_Team());
    offer.nTeam[1] = static_cast<int8_t>(nTeam);
    Add_To_Trade_Offer(&offer, 1, nSlot);
    Set_Trade_Offer(&offer);
    Set_Universe_Value(UV_TRADE_PARTNER, NO_TEAM);
}
