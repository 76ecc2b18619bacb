#include "season/trade_offers.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "season/playoff_bracket.h"

TRADE_OFFER gTradeOffer = {{static_cast<int8_t>(NO_TEAM), static_cast<int8_t>(NO_TEAM)}, {}, 0};

static constexpr int MAX_ROSTER_BATTERS = 40;
static constexpr int MIN_ROSTER_BATTERS = 14;
static constexpr int MAX_ROSTER_PITCHERS = 30;
static constexpr int MIN_ROSTER_PITCHERS = 11;
static constexpr int64_t DOLLARS_PER_MILLION = 1000000;

void Init_Trade_Offer(TRADE_OFFER* pOffer) {
    std::memset(pOffer, 0, sizeof *pOffer);
    std::memset(pOffer->nPlayer, NO_TRADE_SLOT, sizeof pOffer->nPlayer);
    pOffer->nTeam[0] = static_cast<int8_t>(NO_TEAM);
    pOffer->nTeam[1] = static_cast<int8_t>(NO_TEAM);
}

void Clear_Trade_Offer_Players(TRADE_OFFER* pOffer) {
    std::memset(pOffer->nPlayer, NO_TRADE_SLOT, sizeof pOffer->nPlayer);
    pOffer->nCash = 0;
}

void Clear_Trade_Offer_Side(TRADE_OFFER* pOffer, int nSide) {
    if (!Trade_Side_Ok(nSide, "Clear_Trade_Offer_Side")) return;
    std::memset(pOffer->nPlayer[nSide], NO_TRADE_SLOT, sizeof pOffer->nPlayer[nSide]);
}

void Set_Trade_Offer(const TRADE_OFFER* pOffer) { gTradeOffer = *pOffer; }

void Swap_Trade_Sides(TRADE_OFFER* pOffer) {
    std::swap(pOffer->nTeam[0], pOffer->nTeam[1]);
    std::swap(pOffer->nPlayer[0], pOffer->nPlayer[1]);
    pOffer->nCash = -Get_Trade_Offer_Cash(pOffer);
}

// More than 999 million either way is no amount any club can pay, and times
// 1,000,000 it would not fit a 32-bit dollar figure.
int Get_Trade_Offer_Cash(const TRADE_OFFER* pOffer) {
    return Clamp_Int(-MAX_TRADE_CASH, pOffer->nCash, MAX_TRADE_CASH);
}

// ---------------------------------------------------------------------------
// The lists
// ---------------------------------------------------------------------------

int Count_Trade_Offer_Players(const TRADE_OFFER* pOffer, int nSide) {
    if (!Trade_Side_Ok(nSide, "Count_Trade_Offer_Players")) return TRADE_SIDE_PLAYERS;
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        if (pOffer->nPlayer[nSide][i] == NO_TRADE_SLOT) return i;
    }
    return TRADE_SIDE_PLAYERS;
}

bool Can_Add_To_Trade_Offer(const TRADE_OFFER* pOffer, int nSide, int nSlot) {
    if (!Trade_Side_Ok(nSide, "Can_Add_To_Trade_Offer") || nSlot < 0 || nSlot >= ROSTER_SLOTS) return false;
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        if (pOffer->nPlayer[nSide][i] == nSlot) return false;
    }
    return pOffer->nPlayer[nSide][TRADE_SIDE_PLAYERS - 1] == NO_TRADE_SLOT;
}

void Add_To_Trade_Offer(TRADE_OFFER* pOffer, int nSide, int nSlot) {
    int nPlace = Count_Trade_Offer_Players(pOffer, nSide);
    if (!Check_Bounds(nPlace, 0, TRADE_SIDE_PLAYERS - 1, "nPlace", "Add_To_Trade_Offer") ||
        !Check_Bounds(nSlot, 0, ROSTER_SLOTS - 1, "nSlot", "Add_To_Trade_Offer")) {
        return;
    }
    pOffer->nPlayer[nSide][nPlace] = static_cast<uint8_t>(nSlot);
}

void Remove_From_Trade_Offer(TRADE_OFFER* pOffer, int nSide, int nPlace) {
    if (!Trade_Side_Ok(nSide, "Remove_From_Trade_Offer") ||
        !Check_Bounds(nPlace, 0, TRADE_SIDE_PLAYERS - 1, "nPlace", "Remove_From_Trade_Offer")) {
        return;
    }
    for (int i = nPlace; i < TRADE_SIDE_PLAYERS - 1; ++i) pOffer->nPlayer[nSide][i] = pOffer->nPlayer[nSide][i + 1];
    pOffer->nPlayer[nSide][TRADE_SIDE_PLAYERS - 1] = NO_TRADE_SLOT;
}

// ---------------------------------------------------------------------------
// Roster limits
// ---------------------------------------------------------------------------

static std::string Format_Reason(const char* pszFormat, const std::string& nickname, int n) {
    char sz[160];
    std::snprintf(sz, sizeof sz, pszFormat, nickname.c_str(), n);
    return sz;
}

// The players of nFirst..nLast the club holds. A player gone to the pools may
// leave an empty slot among them, past which the first-empty-slot count does
// not see: a trade let through on it would find no slot for a player it
// brings and lose him.
static int Count_Held_Players(int nTeam, int nFirst, int nLast) {
    int nCount = 0;
    for (int s = nFirst; s <= nLast; ++s) nCount += Player_Exists(nTeam, s) ? 1 : 0;
    return nCount;
}

// The first limit the side's club breaks after the trade; empty when none.
static std::string Find_Broken_Limit(int nTeam, int nBattersIn, int nPitchersIn) {
    int nBatters = Count_Held_Players(nTeam, 0, LAST_BATTER_SLOT) + nBattersIn;
    int nPitchers = Count_Held_Players(nTeam, FIRST_PITCHER_SLOT, LAST_PITCHER_SLOT) + nPitchersIn;
    std::string nickname = Get_Team_Nickname(nTeam);
    if (nBatters > MAX_ROSTER_BATTERS) {
        return Format_Reason("The %s do not have room for %d more batters.", nickname, nBattersIn);
    }
    if (nBatters < MIN_ROSTER_BATTERS) {
        return Format_Reason("That trade would leave the %s with less than %d batters.", nickname, MIN_ROSTER_BATTERS);
    }
    if (nPitchers > MAX_ROSTER_PITCHERS) {
        return Format_Reason("The %s do not have room for %d more pitchers.", nickname, nPitchersIn);
    }
    if (nPitchers < MIN_ROSTER_PITCHERS) {
        return Format_Reason("That trade would leave the %s with less than %d pitchers.", nickname,
                             MIN_ROSTER_PITCHERS);
    }
    return "";
}

int Check_Trade_Roster_Limits(const TRADE_OFFER* pOffer, std::string* pReason) {
    std::string reason;
    if (pReason == nullptr) pReason = &reason;
    pReason->clear();
    for (int nSide = 0; nSide < 2; ++nSide) {
        if (!Check_Bounds(pOffer->nTeam[nSide], 0, NUM_TEAM_SLOTS - 1, "nTeam", "Check_Trade_Roster_Limits")) return 0;
    }
    // Net batters and pitchers each side receives.
    int anBattersIn[2] = {0, 0};
    int anPitchersIn[2] = {0, 0};
    for (int nSide = 0; nSide < 2; ++nSide) {
        for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
            int nSlot = pOffer->nPlayer[nSide][i];
            if (nSlot >= ROSTER_SLOTS) continue;
            int* pnIn = nSlot >= FIRST_PITCHER_SLOT ? anPitchersIn : anBattersIn;
            pnIn[nSide]--;
            pnIn[1 - nSide]++;
        }
    }
    for (int nSide = 0; nSide < 2; ++nSide) {
        *pReason = Find_Broken_Limit(pOffer->nTeam[nSide], anBattersIn[nSide], anPitchersIn[nSide]);
        if (!pReason->empty()) return 0;
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Cash and the deadline
// ---------------------------------------------------------------------------

// Salaries in thousands of the side's existing players.
static int64_t Sum_Offered_Salaries(const TRADE_OFFER* pOffer, int nSide) {
    int64_t nSum = 0;
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        const int nSlot = pOffer->nPlayer[nSide][i];
        if (nSlot >= ROSTER_SLOTS || !Player_Exists(pOffer->nTeam[nSide], nSlot)) continue;
        nSum += Get_Player_Attribute(pOffer->nTeam[nSide], nSlot, PA_SALARY);
    }
    return nSum;
}

int Check_Trade_Cash(const TRADE_OFFER* pOffer, std::string* pReason) {
    pReason->clear();
    const int nTeam = pOffer->nTeam[0];
    if (nTeam != Get_Human_Team()) return 1;
    const int64_t nCash = Get_Team_Financial_Stat(nTeam, FS_CASH);
    if (nCash < 0) {
        if (Sum_Offered_Salaries(pOffer, 1) > Sum_Offered_Salaries(pOffer, 0)) {
            *pReason = "While in debt, you cannot offer a trade that increases your payroll.";
            return 0;
        }
        return 1;
    }
    if (nCash < static_cast<int64_t>(Get_Trade_Offer_Cash(pOffer)) * DOLLARS_PER_MILLION) {
        *pReason = "You do not have enough cash to cover that offer.";
        return 0;
    }
    return 1;
}

int Get_Trade_User_Team() {
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) return Get_Universe_Value(UV_CURRENT_TEAM);
    return Get_Human_Team();
}

int Get_Trade_Cash_Limit(int nTeam) {
    return static_cast<int>(Get_Team_Financial_Stat(nTeam, FS_CASH) / DOLLARS_PER_MILLION);
}

bool Are_Trades_Closed() {
    return Get_Universe_Value(UV_TRADING_DEADLINE) != 0 && Get_Universe_Value(UV_COMMISSIONER) == 0 &&
           Get_Current_Day() >= TRADING_DEADLINE_DAY && !Is_Season_Complete();
}
