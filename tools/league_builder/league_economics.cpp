// The club economics' own rules for a club's stadium and opening books, as
// a new game applies them to a computer-run club; the league database starts
// from the same figures so that its clubs look as they will play.
#include "league_economics.h"

#include <algorithm>
#include <cstdint>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/franchise_value.h"

namespace {

constexpr int AVERAGE_INCOME = 22500;
constexpr int REFERENCE_CASH = 15000000;

int Income(int nTeam) { return Get_Team_City_Stat(nTeam, CS_INCOME); }
int Stat(int nTeam, int n) { return Get_Team_Financial_Stat(nTeam, n); }
void Set(int nTeam, int n, int nValue) { Set_Team_Financial_Stat(nTeam, n, nValue); }
int Games() { return Get_League_Setting(LS_GAMES_PER_SEASON); }
int Round_Down(int nValue, int nStep) { return nValue / nStep * nStep; }

int League_Cash_Factor() {
    int nTeams = Count_Teams();
    int64_t nSum = 0;
    for (int t = 0; t < nTeams; ++t) nSum += Stat(t, FS_CASH);
    int nAverage = nTeams > 0 ? static_cast<int>(nSum / nTeams) : 0;
    return Max_Int(Mul_Div(1000, nAverage, REFERENCE_CASH), 500);
}

int Average_Loyalty() {
    int nTeams = Count_Teams();
    int64_t nSum = 0;
    for (int t = 0; t < nTeams; ++t) nSum += Stat(t, FS_FAN_LOYALTY);
    return nTeams > 0 ? static_cast<int>(nSum / nTeams) : 1000;
}

// What the average fan pays, in cents, for a computer-run club with its
// cash between the bounds where revenue is damped.
int Market_Demand(int nTeam) {
    int nDemand = Mul_Div(Income(nTeam) / 10, Stat(nTeam, FS_FAN_LOYALTY) + 1000, 2000);
    int nPayroll = Stat(nTeam, FS_PAYROLL_TOTAL);
    if (nPayroll < 20000) nDemand = Mul_Div(nDemand, Mul_Div(1000, 40000, nPayroll + 20000), 1000);
    return Max_Int(1, Mul_Div(nDemand, 1000, League_Cash_Factor()));
}

int Owner_Dividends_Per_Game(int nTeam) { return Mul_Div(Get_Franchise_Value(nTeam), 100, 1000) / Games(); }

void Init_Budgets(int nTeam) {
    int nSalary = Mul_Div(1000, Stat(nTeam, FS_SALARY_AVERAGE), 1500);
    int nFarm = Stat(nTeam, FS_FARM_QUALITY);
    int nScouting = Mul_Div(1000, nFarm + 1000, nSalary + 1000);
    int nMedical = Mul_Div(1000, 3000, nSalary + 2000);
    Set(nTeam, FS_CASH, 3000000 + Get_Franchise_Value(nTeam) / 20);
    Set(nTeam, FS_FARM_BUDGET, Round_Down(Mul_Div(25000, nFarm, 1000), 500));
    Set(nTeam, FS_MEDICAL_QUALITY, nMedical);
    Set(nTeam, FS_MEDICAL_BUDGET, Round_Down(Mul_Div(16000, nMedical, 1000), 500));
    Set(nTeam, FS_SCOUTING_QUALITY, nScouting);
    Set(nTeam, FS_SCOUTING_BUDGET, Round_Down(Mul_Div(19000, nScouting, 1000), 500));
    Set(nTeam, FS_DIVIDENDS_GAME, Owner_Dividends_Per_Game(nTeam));
}

// Prices and budgets of a computer-run club at the default difficulty.
void Set_Prices(int nTeam) {
    int w = Stat(nTeam, FS_WEALTH);
    int d = Get_Universe_Value(UV_DIFFICULTY);
    int s = Mul_Div(1000, Stat(nTeam, FS_SALARY_AVERAGE), 1500);
    if (w < 300) {
        Set(nTeam, FS_BROADCAST_POLICY, BROADCAST_PAY_ONLY);
    } else if (w < 600) {
        Set(nTeam, FS_BROADCAST_POLICY, BROADCAST_BLACKOUT);
    } else if (w > 1200) {
        Set(nTeam, FS_BROADCAST_POLICY, BROADCAST_NORMAL);
    }
    int D = Market_Demand(nTeam);
    if (w < 1000) D = Mul_Div(D, 11000 - w, 10000);
    if (D < 2000) D = (D + 8000) / 5;
    int j = (Random_Int(101) - 50) * (3 - d);
    int f = 1000 + j;
    Set(nTeam, FS_TICKET_PRICE, Round_Down(Mul_Div(D / 2, f, 1000), 25));
    Set(nTeam, FS_BEER_PRICE, Round_Down(Mul_Div(D / 9, f, 1000), 5));
    Set(nTeam, FS_HOT_DOG_PRICE, Round_Down(Mul_Div(D / 12, f, 1000), 5));
    Set(nTeam, FS_ICE_CREAM_PRICE, Round_Down(Mul_Div(D / 16, f, 1000), 5));
    int nScouting = std::max({0, Mul_Div(19000, Mul_Div(w, 1000, s / 5 + 800), 1000), w + 2000 - s});
    int nMedical = std::max({0, Mul_Div(16000, Mul_Div(w, s, 1000), 1000), w + s + 1000});
    int nFarm = std::max({0, Mul_Div(25000, w, 1000), 2 * w + 2000});
    Set(nTeam, FS_SCOUTING_BUDGET, Round_Down(nScouting, 100));
    Set(nTeam, FS_MEDICAL_BUDGET, Round_Down(nMedical, 100));
    Set(nTeam, FS_FARM_BUDGET, Round_Down(nFarm, 100));
}

// Last season's figures, estimated from the market.
void Estimate_Previous_Season(int nTeam) {
    int G = Games();
    int nMarket = Get_Market_Size(nTeam);
    int nDemand = Market_Demand(nTeam);
    int nGate = Mul_Div(nMarket / 2, nDemand / 2, 100) * 81;
    Set(nTeam, FS_GATE_LAST_SEASON, nGate);
    Set(nTeam, FS_ATTENDANCE_LAST_SEASON, Mul_Div(nGate, 100, Stat(nTeam, FS_TICKET_PRICE)));
    int nConcessions = Mul_Div(nGate, 25, 100);
    Set(nTeam, FS_HOT_DOG_LAST_SEASON, Mul_Div(nConcessions, 35, 100));
    Set(nTeam, FS_BEER_LAST_SEASON, Mul_Div(nConcessions, 45, 100));
    Set(nTeam, FS_ICE_CREAM_LAST_SEASON, Mul_Div(nConcessions, 20, 100));
    int nLocal = Mul_Div(nMarket, nDemand / 5, 100);
    Set(nTeam, FS_LOCAL_TV_LAST_SEASON,
        Mul_Div(nLocal, 920, 1000) * (G / 2) + Mul_Div(nLocal, 1080, 1000) * (G / 2));
    int nNational = Mul_Div(Mul_Div(200000, Average_Loyalty(), 1000), 1000, League_Cash_Factor());
    Set(nTeam, FS_NATIONAL_TV_LAST_SEASON, nNational * G);
    Set(nTeam, FS_PAYROLL_LAST_SEASON, Get_Payroll_Per_Game(nTeam) * G);
    Set(nTeam, FS_DIVIDENDS_LAST_SEASON, Stat(nTeam, FS_DIVIDENDS_GAME) * G);
    Set(nTeam, FS_OPERATING_LAST_SEASON, Income(nTeam) * 2 * G);
    Set(nTeam, FS_SCOUTING_LAST_SEASON, Stat(nTeam, FS_SCOUTING_BUDGET) * G);
    Set(nTeam, FS_MEDICAL_LAST_SEASON, Stat(nTeam, FS_MEDICAL_BUDGET) * G);
    Set(nTeam, FS_FARM_LAST_SEASON, Stat(nTeam, FS_FARM_BUDGET) * G);
    Set(nTeam, FS_HOME_GAMES_LAST_SEASON, G / 2);
    Set(nTeam, FS_GAMES_LAST_SEASON, G);
}

void Rank_Franchise_Values() {
    int nTeams = Count_Teams();
    int nLow = 0;
    int nHigh = 0;
    for (int t = 0; t < nTeams; ++t) {
        int v = Round_Sqrt(Get_Franchise_Value(t));
        if (t == 0 || v < nLow) nLow = v;
        if (t == 0 || v > nHigh) nHigh = v;
    }
    for (int t = 0; t < nTeams; ++t) {
        int v = Round_Sqrt(Get_Franchise_Value(t));
        Set(t, FS_FRANCHISE_RANK, nHigh == nLow ? 100 : 100 - Mul_Div(200, v - nLow, nHigh - nLow));
    }
}

}  // namespace

void Compute_Stadium_Park_Factors(int nTeam) {
    auto A = [&](int n) { return Get_Team_Stadium_Stat(nTeam, n); };
    int nAltitude = Get_Team_City_Stat(nTeam, CS_ALTITUDE);
    int W = A(SA_LEFT_FIELD) + 3 * A(SA_LEFT_CENTER) + A(SA_CENTER_FIELD) + 3 * A(SA_RIGHT_CENTER) + A(SA_RIGHT_FIELD);
    int nHomeRuns = Mul_Div(400 - Mul_Div(300, W, 3310), nAltitude + 5000, 5000);
    if (A(SA_STRUCTURE) == 1) nHomeRuns = Mul_Div(nHomeRuns, 90, 100);
    int nTurf = A(SA_SURFACE) == 1 ? 105 : 95;
    int nCorners = (325 - A(SA_LEFT_FIELD)) / 2 + (325 - A(SA_RIGHT_FIELD)) / 2;
    Set_Team_Stadium_Factor(nTeam, PF_HOME_RUNS, nHomeRuns);
    Set_Team_Stadium_Factor(nTeam, PF_SINGLES,
                            106 - 3 * A(SA_FOUL_GROUND) + 2 * A(SA_VISIBILITY) - 4 + (2 - A(SA_INFIELD_GRASS)) +
                                nAltitude / 350);
    Set_Team_Stadium_Factor(nTeam, PF_DOUBLES, nTurf + nCorners);
    Set_Team_Stadium_Factor(nTeam, PF_TRIPLES, (A(SA_CENTER_FIELD) - 300) + nCorners);
    Set_Team_Stadium_Factor(nTeam, PF_STRIKEOUTS, 114 - 7 * A(SA_VISIBILITY));
    Set_Team_Stadium_Factor(nTeam, PF_GROUND_BALLS, nTurf + (A(SA_INFIELD_QUALITY) - 2) * 5);
    Set_Team_Stadium_Factor(nTeam, PF_INFIELD, (2 - A(SA_INFIELD_QUALITY)) * 10 + 100);
    Set_Team_Stadium_Factor(nTeam, PF_HR_SIDE, A(SA_RIGHT_CENTER) - A(SA_LEFT_CENTER));
    Set_Team_Stadium_Factor(nTeam, PF_SINGLES_SIDE, 0);
}

void Init_League_Finances(const std::vector<CLUB_ROW>& clubs) {
    int nTeams = static_cast<int>(clubs.size());
    for (int t = 0; t < nTeams; ++t) {
        Set(t, FS_FAN_LOYALTY, clubs[t].nFanLoyalty);
        Set(t, FS_FARM_QUALITY, clubs[t].nFarmLevel);
        Set(t, FS_BROADCAST_POLICY, BROADCAST_NORMAL);
    }
    // Cash first, for every club, since prices depend on the league's cash.
    for (int t = 0; t < nTeams; ++t) Init_Budgets(t);
    for (int t = 0; t < nTeams; ++t) Set_Prices(t);
    for (int t = 0; t < nTeams; ++t) Estimate_Previous_Season(t);
    Rank_Franchise_Values();
}
