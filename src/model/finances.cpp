#include "model/finances.h"

#include <cstdint>
#include <initializer_list>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "season/franchise_value.h"

static int64_t Stored(int nTeam, int n) { return gU.aTeams[nTeam].anFinancialStats[n]; }

static int64_t Sum_Stored(int nTeam, std::initializer_list<int> anStats) {
    int64_t nSum = 0;
    for (int n : anStats) nSum += Stored(nTeam, n);
    return nSum;
}

// Sum of one attribute over the slots from nFirst to nLast; empty slots add 0.
static int64_t Sum_Attribute(int nTeam, int nFirst, int nLast, int nAttribute) {
    int64_t nSum = 0;
    for (int s = nFirst; s <= nLast; ++s) {
        if (Player_Exists(nTeam, s)) nSum += Get_Player_Attribute(nTeam, s, nAttribute);
    }
    return nSum;
}

// The regulars the averages look at: 14 batter slots and 11 pitcher slots.
static int64_t Sum_Regulars(int nTeam, int nFirstPitcher, int nAttribute) {
    return Sum_Attribute(nTeam, 0, LAST_ACTIVE_BATTER_SLOT, nAttribute) +
           Sum_Attribute(nTeam, nFirstPitcher, nFirstPitcher + 10, nAttribute);
}

static int64_t Value(int nTeam, int n) {
    switch (n) {
        case FS_EXPENSES: return Value(nTeam, FS_COSTS) + Stored(nTeam, FS_DIVIDENDS_SEASON) + Value(nTeam, FS_TAX);
        case FS_EXPENSES_LAST_SEASON:
            return Value(nTeam, FS_COSTS_LAST_SEASON) + Stored(nTeam, FS_DIVIDENDS_LAST_SEASON) +
                   Value(nTeam, FS_TAX_LAST_SEASON);
        case FS_REVENUE:
            return Sum_Stored(nTeam, {FS_GATE_SEASON, FS_LOCAL_TV_SEASON, FS_NATIONAL_TV_SEASON, FS_HOT_DOG_SEASON,
                                      FS_BEER_SEASON, FS_ICE_CREAM_SEASON});
        case FS_REVENUE_LAST_SEASON:
            return Sum_Stored(nTeam, {FS_GATE_LAST_SEASON, FS_LOCAL_TV_LAST_SEASON, FS_NATIONAL_TV_LAST_SEASON,
                                      FS_HOT_DOG_LAST_SEASON, FS_BEER_LAST_SEASON, FS_ICE_CREAM_LAST_SEASON});
        case FS_PROFIT: return Value(nTeam, FS_REVENUE) - Value(nTeam, FS_EXPENSES);
        case FS_PROFIT_LAST_SEASON: return Value(nTeam, FS_REVENUE_LAST_SEASON) - Value(nTeam, FS_EXPENSES_LAST_SEASON);
        case FS_COSTS:
            return Sum_Stored(
                nTeam, {FS_OPERATING_SEASON, FS_PAYROLL_SEASON, FS_SCOUTING_SEASON, FS_MEDICAL_SEASON, FS_FARM_SEASON});
        case FS_COSTS_LAST_SEASON:
            return Sum_Stored(nTeam, {FS_OPERATING_LAST_SEASON, FS_PAYROLL_LAST_SEASON, FS_SCOUTING_LAST_SEASON,
                                      FS_MEDICAL_LAST_SEASON, FS_FARM_LAST_SEASON});
        case FS_TAX_GAME: return Per_Game(Value(nTeam, FS_TAX), Stored(nTeam, FS_GAMES), 0);
        case FS_TAX: return Mul_Div64(Value(nTeam, FS_REVENUE) - Value(nTeam, FS_COSTS), INCOME_TAX_PERCENT, 100);
        case FS_TAX_LAST_SEASON:
            return Mul_Div64(Value(nTeam, FS_REVENUE_LAST_SEASON) - Value(nTeam, FS_COSTS_LAST_SEASON),
                             INCOME_TAX_PERCENT, 100);
        case FS_ATTENDANCE_AVERAGE: {
            int64_t nHomeGames = Stored(nTeam, FS_HOME_GAMES);
            int64_t nAttendance = Stored(nTeam, FS_ATTENDANCE_SEASON);
            return nHomeGames > 0 ? nAttendance / nHomeGames : nAttendance;
        }
        case FS_PAYROLL_TOTAL: return Sum_Attribute(nTeam, 0, ROSTER_SLOTS - 1, PA_SALARY);
        case FS_SALARY_AVERAGE: return Sum_Regulars(nTeam, FIRST_PITCHER_SLOT, PA_SALARY) / 25;
        case FS_AGE_AVERAGE: return Mul_Div64(10, Sum_Regulars(nTeam, CLOSER_SLOT, PA_AGE), 25);
        case FS_CONTRACT_AVERAGE: return Mul_Div64(10, Sum_Regulars(nTeam, CLOSER_SLOT, PA_CONTRACT_YEARS), 25);
        case FS_CASH_RATIO: return Mul_Div64(1000, Stored(nTeam, FS_CASH), Get_Franchise_Value(nTeam));
        case FS_WEALTH: {
            int64_t nWealth = Mul_Div64(1000, Stored(nTeam, FS_CASH), STARTING_CASH);
            return nWealth > 0 ? nWealth : 0;
        }
        case FS_PAYROLL_RATIO: return Mul_Div64(1000, Value(nTeam, FS_PAYROLL_TOTAL), 40000);
        case FS_VALUE_RATIO: return Mul_Div64(1000, Get_Franchise_Value(nTeam), 200000000);
        default: return Stored(nTeam, n);
    }
}

int Get_Team_Financial_Stat(int nTeam, int n) {
    if (!Team_Slot_Ok(nTeam, "Get_Team_Financial_Stat")) return 0;
    if (!Check_Bounds(n, 0, NUM_FINANCIAL_STATS - 1, "n", "Get_Team_Financial_Stat")) return 0;
    // Per-game operating costs and payroll fall back to the current estimate
    // before the first game has stored them.
    if (n == FS_OPERATING_GAME && Stored(nTeam, n) == 0) return Get_Operating_Expenses_Per_Game(nTeam);
    if (n == FS_PAYROLL_GAME && Stored(nTeam, n) == 0) return Get_Payroll_Per_Game(nTeam);
    return Saturate32(Value(nTeam, n));
}

void Set_Team_Financial_Stat(int nTeam, int n, int nValue) {
    if (nTeam == NO_TEAM) return;
    if (!Team_Ok(nTeam, FREE_AGENT_BATTERS, "Set_Team_Financial_Stat")) return;
    if (!Check_Bounds(n, 0, NUM_STORED_FINANCIAL_STATS - 1, "n", "Set_Team_Financial_Stat")) return;
    gU.aTeams[nTeam].anFinancialStats[n] = nValue;
}

void Set_Team_Financial_Stat_Saturated(int nTeam, int n, int64_t nValue) {
    Set_Team_Financial_Stat(nTeam, n, Saturate32(nValue));
}

void Add_Team_Financial_Stat(int nTeam, int n, int64_t nAmount) {
    Set_Team_Financial_Stat_Saturated(nTeam, n, static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, n)) + nAmount);
}

int Get_Team_Financial_Rank(int nTeam, int n) {
    int nValue = Get_Team_Financial_Stat(nTeam, n);
    int nRank = 0;
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (Get_Team_Financial_Stat(t, n) > nValue) ++nRank;
    }
    return nRank;
}

int Get_Ticket_Price(int nTeam) { return Get_Team_Financial_Stat(nTeam, FS_TICKET_PRICE); }

void Clear_Previous_Financial_Stats(int nTeam) {
    if (!Team_Ok(nTeam, FREE_AGENT_BATTERS, "Clear_Previous_Financial_Stats")) return;
    static const int anSeasonTotals[] = {
        FS_ATTENDANCE_SEASON, FS_LOCAL_TV_SEASON,  FS_NATIONAL_TV_SEASON, FS_GATE_SEASON,    FS_HOT_DOG_SEASON,
        FS_BEER_SEASON,       FS_ICE_CREAM_SEASON, FS_OPERATING_SEASON,   FS_PAYROLL_SEASON, FS_DIVIDENDS_SEASON,
        FS_SCOUTING_SEASON,   FS_MEDICAL_SEASON,   FS_FARM_SEASON,        FS_HOME_GAMES,     FS_GAMES,
    };
    for (int n : anSeasonTotals) gU.aTeams[nTeam].anFinancialStats[n] = 0;
}

int Round_Down(int nValue, int nStep) { return nValue / nStep * nStep; }

int64_t Per_Game(int64_t nTotal, int64_t nGames, int64_t nNoGames) { return nGames == 0 ? nNoGames : nTotal / nGames; }
