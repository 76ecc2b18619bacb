/*
 * Sets a computer club's broadcast policy, prices and budgets from its wealth and market demand;
 * Set_Computer_Team_Prices runs the three in turn after a bounds check on the club.
 */
#include "season/computer_prices.h"

#include <algorithm>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/universe.h"
#include "season/club_finances.h"

// Poor clubs sell their games to pay television or black them out; rich
// ones go back to normal broadcasts; the middle keeps its policy.
static void Set_Broadcast_Policy(int nTeam, int nWealth) {
    // Wealth from 600 to 1200 leaves the stored policy as it was.
    if (nWealth < 300) {
        Set_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY, BROADCAST_PAY_ONLY);
    } else if (nWealth < 600) {
        Set_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY, BROADCAST_BLACKOUT);
    } else if (nWealth > 1200) {
        Set_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY, BROADCAST_NORMAL);
    }
}

static void Set_Prices(int nTeam, int nWealth) {
    int nDemand = Get_Market_Demand(nTeam);
    // Wealth 600 raises demand by 4 per cent, wealth 0 by 10.
    if (nWealth < 1000) nDemand = Mul_Div(nDemand, 11000 - nWealth, 10000);
    // Demand 1000 becomes 1800; at 2000 the formula gives 2000, so there is no jump.
    if (nDemand < 2000) nDemand = (nDemand + 8000) / 5;
    // The jitter shrinks as difficulty rises and is 0 at difficulty 3, leaving f at 1000.
    int nJitter = (Random_Int(101) - 50) * (3 - Get_Universe_Value(UV_DIFFICULTY));
    int f = 1000 + nJitter;
    Set_Team_Financial_Stat(nTeam, FS_TICKET_PRICE, Round_Down(Mul_Div(nDemand / 2, f, 1000), 25));
    Set_Team_Financial_Stat(nTeam, FS_BEER_PRICE, Round_Down(Mul_Div(nDemand / 9, f, 1000), 5));
    Set_Team_Financial_Stat(nTeam, FS_HOT_DOG_PRICE, Round_Down(Mul_Div(nDemand / 12, f, 1000), 5));
    Set_Team_Financial_Stat(nTeam, FS_ICE_CREAM_PRICE, Round_Down(Mul_Div(nDemand / 16, f, 1000), 5));
}

static void Set_Budgets(int nTeam, int w) {
    int s = Mul_Div(1000, Get_Team_Financial_Stat(nTeam, FS_SALARY_AVERAGE), 1500);
    // Each budget is the largest of 0 and two formulas: with w and s both 1000, scouting is the
    // larger of 19000 and 2000, medical of 16000 and 3000, farm of 25000 and 4000.
    int nScouting = std::max({0, Mul_Div(19000, Mul_Div(w, 1000, s / 5 + 800), 1000), w + 2000 - s});
    int nMedical = std::max({0, Mul_Div(16000, Mul_Div(w, s, 1000), 1000), w + s + 1000});
    int nFarm = std::max({0, Mul_Div(25000, w, 1000), 2 * w + 2000});
    Set_Team_Financial_Stat(nTeam, FS_SCOUTING_BUDGET, Round_Down(nScouting, 100));
    Set_Team_Financial_Stat(nTeam, FS_MEDICAL_BUDGET, Round_Down(nMedical, 100));
    Set_Team_Financial_Stat(nTeam, FS_FARM_BUDGET, Round_Down(nFarm, 100));
}

void Set_Computer_Team_Prices(int nTeam) {
    if (!Check_Bounds(nTeam, 0, MAX_LEAGUE_TEAMS - 1, "nTeam", "Set_Computer_Team_Prices")) return;
    int nWealth = Get_Team_Financial_Stat(nTeam, FS_WEALTH);
    Set_Broadcast_Policy(nTeam, nWealth);
    Set_Prices(nTeam, nWealth);
    Set_Budgets(nTeam, nWealth);
}
