// Player identity, whole records, statistics periods and roster compaction.
#include "model/player.h"
#include "model/bounds.h"

#include <cstring>
#include <string>

#include "engine/role_value.h"
#include "model/arithmetic.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/error_log.h"

static inline bool Check_Slot(int nTeam, int nSlot, const char* pszFunction) {
    return Check_Player_Slot(nTeam, nSlot, pszFunction);
}

static bool Check_Period(int nPeriod, const char* pszFunction) {
    return Check_Bounds(nPeriod, 0, NUM_STORED_PERIODS - 1, "nPeriod", pszFunction);
}

static PLAYER& Record(int nTeam, int nSlot) { return gU.aTeams[nTeam].aRoster[nSlot]; }

static bool Is_Empty(int nTeam, int nSlot) { return Record(nTeam, nSlot).nPlayerID == 0; }

// ---------------------------------------------------------------------------
// Identity and slots
// ---------------------------------------------------------------------------
bool Player_Exists(int nTeam, int nSlot) {
    if (!Is_Valid_Team(nTeam) || nSlot == NO_PLAYER) return false;
    if (!Check_Bounds(nSlot, 0, ROSTER_SLOTS - 1, "nSlot", "Player_Exists")) return false;
    return !Is_Empty(nTeam, nSlot);
}

bool Slot_Player_Exists(const PLAYER_SLOT* pSlot) {
    return pSlot != nullptr && Player_Exists(pSlot->nTeam, pSlot->nPlayer);
}

void Get_Slot_Parts(const PLAYER_SLOT* pSlot, int* pnTeam, int* pnSlot) {
    if (pSlot == nullptr) return;
    if (pnTeam != nullptr) *pnTeam = pSlot->nTeam;
    if (pnSlot != nullptr) *pnSlot = pSlot->nPlayer;
}

void Make_Slot(PLAYER_SLOT* pSlot, int nTeam, int nSlot) {
    if (pSlot == nullptr) return;
    pSlot->nTeam = static_cast<int8_t>(nTeam);
    pSlot->nPlayer = static_cast<int8_t>(nSlot);
}

int Find_Player_ID(PLAYER_SLOT* pSlot, int32_t nID) {
    PLAYER_SLOT found{static_cast<int8_t>(NO_TEAM), static_cast<int8_t>(NO_PLAYER)};
    int nResult = 0;
    if (nID == 0) {
        Report_Error("nID is 0 in Find_Player_ID()");
    } else {
        for (int t = 0; t < NUM_TEAM_SLOTS && nResult == 0; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (Record(t, s).nPlayerID == nID) {
                    Make_Slot(&found, t, s);
                    nResult = 1;
                    break;
                }
            }
        }
    }
    if (pSlot != nullptr) *pSlot = found;
    return nResult;
}

int Find_Player_ID_Parts(int32_t nID, int8_t* pnTeam, int8_t* pnSlot) {
    PLAYER_SLOT slot;
    int nResult = Find_Player_ID(&slot, nID);
    if (pnTeam != nullptr) *pnTeam = slot.nTeam;
    if (pnSlot != nullptr) *pnSlot = slot.nPlayer;
    return nResult;
}

bool Is_Active_Player(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot) || nTeam >= MAX_LEAGUE_TEAMS) return false;
    return nSlot <= LAST_ACTIVE_BATTER_SLOT || (nSlot >= FIRST_PITCHER_SLOT && nSlot <= LAST_ACTIVE_PITCHER_SLOT);
}

bool Is_Starter_Slot(int nTeam, int nSlot) {
    if (nSlot >= FIRST_PITCHER_SLOT && nSlot <= 46) return true;
    return nSlot >= 0 && nSlot < Get_Lineup_Size(nTeam);
}

bool Is_Pitcher(int nTeam, int nSlot) {
    if (nTeam >= MAX_LEAGUE_TEAMS) return Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER;
    return nSlot >= FIRST_PITCHER_SLOT;
}

// ---------------------------------------------------------------------------
// Whole records
// ---------------------------------------------------------------------------
void Clear_Player(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Clear_Player")) return;
    std::memset(&Record(nTeam, nSlot), 0, sizeof(PLAYER));
}

void Copy_Player(int nDstTeam, int nDstSlot, int nSrcTeam, int nSrcSlot) {
    if (!Check_Slot(nDstTeam, nDstSlot, "Copy_Player") || !Check_Slot(nSrcTeam, nSrcSlot, "Copy_Player")) return;
    std::memmove(&Record(nDstTeam, nDstSlot), &Record(nSrcTeam, nSrcSlot), sizeof(PLAYER));
}

void Copy_Player_To_Memory(PLAYER* pBuffer, int nTeam, int nSlot) {
    if (pBuffer == nullptr || !Check_Slot(nTeam, nSlot, "Copy_Player_To_Memory")) return;
    std::memcpy(pBuffer, &Record(nTeam, nSlot), sizeof(PLAYER));
}

void Copy_Player_From_Memory(int nTeam, int nSlot, const PLAYER* pBuffer) {
    if (pBuffer == nullptr || !Check_Slot(nTeam, nSlot, "Copy_Player_From_Memory")) return;
    std::memmove(&Record(nTeam, nSlot), pBuffer, sizeof(PLAYER));
}

void Delete_Player(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Delete_Player")) return;
    Clear_Player(nTeam, nSlot);
    Close_Roster_Gap(nTeam, nSlot);
}

// Moves the gap at nSlot to nLast, each later record one place forward.
static void Move_Gap_To_End(int nTeam, int nSlot, int nLast) {
    for (int s = nSlot; s < nLast; ++s) Swap_Players(nTeam, s, nTeam, s + 1);
}

// An emptied fielder's slot takes the best reserve for that position, an
// emptied rotation slot the best reliever for starting; the gap moves to the
// slot he came from, which is returned. With nobody to bring up the gap stays
// where it is, so the records behind it close it.
static int Refill_Starter_Slot(int nTeam, int nSlot) {
    int nReplacement = nSlot;
    if (nSlot < DH_SLOT) {
        nReplacement = Find_Best_Reserve_Batter(nTeam, Get_Slot_Fielding_Position(nTeam, nSlot));
    } else if (nSlot >= FIRST_PITCHER_SLOT && nSlot < CLOSER_SLOT) {
        nReplacement = Find_Best_Reliever(nTeam, ROLE_STARTING_PITCHER);
    }
    if (nReplacement == nSlot || !Player_Exists(nTeam, nReplacement)) return nSlot;
    Swap_Players(nTeam, nSlot, nTeam, nReplacement);
    return nReplacement;
}

void Close_Roster_Gap(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Close_Roster_Gap")) return;
    bool bPool = nTeam >= MAX_LEAGUE_TEAMS;
    if (!bPool) nSlot = Refill_Starter_Slot(nTeam, nSlot);
    int nLast = (!bPool && nSlot <= LAST_BATTER_SLOT) ? LAST_BATTER_SLOT : LAST_PITCHER_SLOT;
    Move_Gap_To_End(nTeam, nSlot, nLast);

    if (nTeam == Get_Universe_Value(UV_PLAYER_TEAM)) {
        int nShown = Get_Universe_Value(UV_PLAYER_SLOT);
        while (nShown > 0 && nShown < ROSTER_SLOTS && Is_Empty(nTeam, nShown)) --nShown;
        Set_Universe_Value(UV_PLAYER_SLOT, nShown);
    }
}

// The first empty slot of nFirst..nLast - 1 that an occupied slot follows; -1
// when the range is compact.
static int Find_Inner_Gap(int nTeam, int nFirst, int nLast) {
    for (int s = nFirst; s < nLast; ++s) {
        if (Is_Empty(nTeam, s) && !Is_Empty(nTeam, s + 1)) return s;
    }
    return -1;
}

void Compact_Team_Roster(int nTeam) {
    if (!Check_Slot(nTeam, 0, "Compact_Team_Roster")) return;
    bool bLeagueTeam = nTeam < Count_Teams();
    for (bool bChanged = true; bChanged;) {
        bChanged = false;
        if (bLeagueTeam) {
            int nGap = Find_Inner_Gap(nTeam, 0, LAST_BATTER_SLOT);
            if (nGap >= 0) {
                Close_Roster_Gap(nTeam, nGap);
                bChanged = true;
            }
            nGap = Find_Inner_Gap(nTeam, FIRST_PITCHER_SLOT, LAST_PITCHER_SLOT);
            if (nGap >= 0) {
                Close_Roster_Gap(nTeam, nGap);
                bChanged = true;
            }
        } else {
            int nGap = Find_Inner_Gap(nTeam, 0, LAST_PITCHER_SLOT);
            if (nGap >= 0) {
                Move_Gap_To_End(nTeam, nGap, LAST_PITCHER_SLOT);
                bChanged = true;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Statistics periods
// ---------------------------------------------------------------------------

// Applies f(destination value, source value) to every batting, pitching and
// fielding value of two periods.
template <typename F>
static void For_Each_Stat(PLAYER& dst, int nDstPeriod, const PLAYER& src, int nSrcPeriod, F f) {
    for (int n = 0; n < NUM_BATTING_STATS; ++n) f(dst.anBatting[nDstPeriod][n], src.anBatting[nSrcPeriod][n]);
    for (int n = 0; n < NUM_PITCHING_STATS; ++n) f(dst.anPitching[nDstPeriod][n], src.anPitching[nSrcPeriod][n]);
    for (int p = 0; p < NUM_FIELDING_POSITIONS; ++p) {
        for (int n = 0; n < NUM_FIELDING_STATS; ++n)
            f(dst.anFielding[nDstPeriod][p][n], src.anFielding[nSrcPeriod][p][n]);
    }
}

void Copy_Player_Stat_Period(int nTeam, int nSlot, int nDstPeriod, int nSrcPeriod) {
    if (!Check_Slot(nTeam, nSlot, "Copy_Player_Stat_Period") || !Check_Period(nDstPeriod, "Copy_Player_Stat_Period") ||
        !Check_Period(nSrcPeriod, "Copy_Player_Stat_Period")) {
        return;
    }
    PLAYER& p = Record(nTeam, nSlot);
    For_Each_Stat(p, nDstPeriod, p, nSrcPeriod, [](int16_t& d, const int16_t& s) { d = s; });
}

void Add_Player_Stat_Period(int nTeam, int nSlot, int nDstPeriod, int nSrcPeriod) {
    if (!Check_Slot(nTeam, nSlot, "Add_Player_Stat_Period") || !Check_Period(nDstPeriod, "Add_Player_Stat_Period") ||
        !Check_Period(nSrcPeriod, "Add_Player_Stat_Period")) {
        return;
    }
    PLAYER& p = Record(nTeam, nSlot);
    For_Each_Stat(p, nDstPeriod, p, nSrcPeriod, [](int16_t& d, const int16_t& s) { d = Saturate16(int64_t{d} + s); });
}

void Copy_Stat_Period_Between_Players(int nDstTeam, int nDstSlot, int nSrcTeam, int nSrcSlot, int nPeriod) {
    if (!Check_Slot(nDstTeam, nDstSlot, "Copy_Stat_Period_Between_Players") ||
        !Check_Slot(nSrcTeam, nSrcSlot, "Copy_Stat_Period_Between_Players") ||
        !Check_Period(nPeriod, "Copy_Stat_Period_Between_Players")) {
        return;
    }
    For_Each_Stat(Record(nDstTeam, nDstSlot), nPeriod, Record(nSrcTeam, nSrcSlot), nPeriod,
                  [](int16_t& d, const int16_t& s) { d = s; });
}

static void Zero_Period(PLAYER& p, int nPeriod) {
    For_Each_Stat(p, nPeriod, p, nPeriod, [](int16_t& d, const int16_t&) { d = 0; });
}

void Clear_Player_Stat_Period(int nTeam, int nSlot, int nPeriod) {
    if (!Check_Slot(nTeam, nSlot, "Clear_Player_Stat_Period") || !Check_Period(nPeriod, "Clear_Player_Stat_Period")) {
        return;
    }
    Zero_Period(Record(nTeam, nSlot), nPeriod);
}

void Clear_Player_Stats(int nTeam, int nSlot) {
    if (!Check_Slot(nTeam, nSlot, "Clear_Player_Stats")) return;
    for (int nPeriod = PERIOD_THIS_SEASON; nPeriod <= PERIOD_MINORS; ++nPeriod)
        Zero_Period(Record(nTeam, nSlot), nPeriod);
}

void Clear_Stat_Period_All(int nPeriod) {
    if (!Check_Period(nPeriod, "Clear_Stat_Period_All")) return;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) Zero_Period(Record(t, s), nPeriod);
    }
}
