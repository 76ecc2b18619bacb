#include "season/computer_free_agency.h"

#include <cstdlib>

#include "engine/lineup_manager.h"
#include "engine/player_role.h"
#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/universe.h"
#include "players/new_players.h"
#include "players/player_value.h"
#include "season/computer_prices.h"
#include "season/contracts.h"
#include "season/roster_moves.h"
#include "season/team_needs.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"

// The first slots past what a computer club keeps.
static constexpr int FIRST_EXTRA_BATTER_SLOT = 37;
static constexpr int FIRST_EXTRA_PITCHER_SLOT = 67;
static constexpr int TRIM_RELEASES = 3;
static constexpr int MIN_AUCTION_SALARY = 1000;  // thousands: a million dollars

static bool Is_League_Club(int nTeam) { return nTeam >= 0 && nTeam < Count_Teams(); }

// Releases to free agency from one slot up to three times; the roster is
// closed up after each release, so the next player moves into the slot.
static void Release_From_Slot(int nTeam, int nSlot) {
    for (int i = 0; i < TRIM_RELEASES; ++i) {
        if (!Player_Exists(nTeam, nSlot)) return;
        Release_Player_From_Team(nTeam, nSlot, true);
        Compact_Team_Roster(nTeam);
    }
}

static void Trim_All_Computer_Rosters() {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) Trim_Computer_Roster(t);
}

// What the club offers for a free agent: his rating weighed by how much the
// club needs him (at his best role and his position) and by its wealth
// against its payroll. Clubs the user runs bid nothing.
static int Get_Free_Agent_Bid(int nTeam, int nPool, int nSlot) {
    if (Is_Human_Team(nTeam)) return 0;
    int f = Mul_Div(1000, Get_Team_Financial_Stat(nTeam, FS_WEALTH), Get_Team_Financial_Stat(nTeam, FS_PAYROLL_RATIO));
    int nCategory = Get_Player_Need_Category(nTeam, nPool, nSlot);
    int nBestRole = Get_Player_Best_Role(nPool, nSlot);
    int nPositionRole = Get_Player_Attribute(nPool, nSlot, PA_POSITION);
    int nNeed = (Get_Team_Need(nTeam, nCategory, nBestRole) + Get_Team_Need(nTeam, nCategory, nPositionRole)) / 2;
    return Mul_Div(Mul_Div(Get_Player_Rating(nPool, nSlot), nNeed, 1000), f, 1000);
}

// The highest bid above 0; the lower club number wins a tie. NO_TEAM when
// nobody bids.
static int Find_Winning_Bidder(int nPool, int nSlot) {
    int nWinner = NO_TEAM;
    int nBest = 0;
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        int nBid = Get_Free_Agent_Bid(t, nPool, nSlot);
        if (nBid > nBest) {
            nBest = nBid;
            nWinner = t;
        }
    }
    return nWinner;
}

// The offer of a free agent to a club: the pool gives the player, the club
// pays the asked salary in whole millions.
static void Make_Signing_Offer(TRADE_OFFER* pOffer, int nPool, int nSlot, int nTeam) {
    Init_Trade_Offer(pOffer);
    pOffer->nTeam[0] = static_cast<int8_t>(nPool);
    pOffer->nTeam[1] = static_cast<int8_t>(nTeam);
    Add_To_Trade_Offer(pOffer, 0, nSlot);
    pOffer->nCash = -(Get_Player_Attribute(nPool, nSlot, PA_ASK_SALARY) / 1000);
}

void Computer_Team_Moves(int nTeam) {
    if (!Is_League_Club(nTeam) || Is_Human_Team(nTeam)) return;
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) return;
    Sign_Wanted_Free_Agents(nTeam);
    Set_Computer_Team_Prices(nTeam);
}

void Sign_Wanted_Free_Agents(int nTeam) {
    if (!Is_League_Club(nTeam)) return;
    int nWealth = Get_Team_Financial_Stat(nTeam, FS_WEALTH);
    Trim_Computer_Roster(nTeam);
    int nRoom = Get_Roster_Room_Factor(nTeam);
    if (nRoom + nWealth < 2000) return;
    // The needs are counted once, when the first signing is weighed: before
    // any player joins the club, and only when a pool has a player to weigh.
    NEEDS_MATRIX anNeeds;
    bool bNeedsCounted = false;

    int s = Random_Int(40);
    for (int nPool : {FREE_AGENT_BATTERS, FREE_AGENT_PITCHERS}) {
        if (!Player_Exists(nPool, s)) continue;
        Set_Player_Contract_Demand(nPool, s);
        TRADE_OFFER offer;
        Make_Signing_Offer(&offer, nPool, s, nTeam);
        if (!bNeedsCounted) {
            Compute_Team_Needs(nTeam, anNeeds);
            bNeedsCounted = true;
        }
        if (Evaluate_Trade(&offer, anNeeds) >= ACCEPTED_TRADE_SCORE) {
            Accept_Contract_Demand(nPool, s);
            Move_Player_To_Team(nTeam, nPool, s);
            Auto_Manage_Team(nTeam);
        }
    }
}

void Run_Free_Agent_Bidding(int nRounds) {
    for (int i = 0; i < nRounds; ++i) Free_Agent_Bidding_Round();
}

// The trim before the bids sends released players into the pools in order
// of their asking terms, which can move the auctioned player down the pool:
// he is found again by his ID.
void Free_Agent_Bidding_Round() {
    int nPool = FREE_AGENT_BATTERS + Random_Int(2);
    int a = Random_Int(10);
    int b = Random_Int(10);
    int s = std::abs(a - b);
    if (!Player_Exists(nPool, s)) return;

    Set_Player_Contract_Demand(nPool, s);
    int nSalary = Get_Player_Attribute(nPool, s, PA_SALARY);
    int nYears = Get_Player_Attribute(nPool, s, PA_CONTRACT_YEARS);
    if (Get_Player_Attribute(nPool, s, PA_ASK_SALARY) < MIN_AUCTION_SALARY) return;
    int32_t nID = Get_Player_ID(nPool, s);

    Trim_All_Computer_Rosters();
    int8_t nFoundTeam = 0;
    int8_t nFoundSlot = 0;
    if (!Find_Player_ID_Parts(nID, &nFoundTeam, &nFoundSlot) || nFoundTeam != nPool) {
        Trim_All_Computer_Rosters();
        return;
    }
    s = nFoundSlot;

    int nWinner = Find_Winning_Bidder(nPool, s);
    bool bSigned = false;
    if (nWinner != NO_TEAM) {
        Accept_Contract_Demand(nPool, s);
        bSigned = Move_Player_To_Team(nWinner, nPool, s) != 0;
        if (bSigned) Auto_Manage_Team(nWinner);
    }
    if (!bSigned) {
        Set_Player_Attribute(nPool, s, PA_SALARY, nSalary);
        Set_Player_Attribute(nPool, s, PA_CONTRACT_YEARS, nYears);
    }
    Trim_All_Computer_Rosters();
}

void Trim_Computer_Roster(int nTeam) {
    if (!Is_League_Club(nTeam) || Is_Human_Team(nTeam)) return;
    Release_From_Slot(nTeam, FIRST_EXTRA_BATTER_SLOT);
    Release_From_Slot(nTeam, FIRST_EXTRA_PITCHER_SLOT);
}
