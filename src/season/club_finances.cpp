/*
 * Sets up and derives a club's money figures: market demand from city income, fan loyalty, cash
 * and payroll; opening prices, budgets and cash; an estimate of last season's totals; and the
 * franchise ranks. Init_Season_Finances runs Init_Team_Finances for each club (prices, then
 * budgets ending in the last-season estimate, then the computer prices) and ranks the clubs last.
 * Season totals are held in 64 bits and stored saturated.
 */
#include "season/club_finances.h"

#include <cstdint>

#include "engine/game_record.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/computer_prices.h"
#include "season/franchise_value.h"
#include "season/game_finances.h"

static constexpr int RICH_CASH = 100000000;
static constexpr int DEEP_DEBT = -15000000;
static constexpr int LOW_PAYROLL = 20000;  // thousands of dollars

// The truncated average of one stored statistic over the league clubs.
static int League_Average(int n) {
    int nTeams = Count_Teams();
    if (nTeams <= 0) return 0;
    // The sum is 64-bit because the cash of many clubs together can pass the 32-bit range; no
    // clubs gives 0.
    int64_t nSum = 0;
    for (int t = 0; t < nTeams; ++t) nSum += Get_Team_Financial_Stat(t, n);
    return static_cast<int>(nSum / nTeams);
}

// An average equal to STARTING_CASH gives 1000 and half of it 500; any lower average is held at
// 500, so dividing by this factor at most doubles a figure.
int Get_League_Cash_Factor() { return Max_Int(Mul_Div(1000, League_Average(FS_CASH), STARTING_CASH), 500); }

int Damp_Revenue_By_Cash(int nValue, int nTeam) {
    if (!Club_Ok(nTeam, "Damp_Revenue_By_Cash")) return 0;
    int nCash = Get_Team_Financial_Stat(nTeam, FS_CASH);
    // Cash of 200,000,000 gives a factor of 500 and halves the value; the cut grows with the cash.
    if (nCash > RICH_CASH) return Mul_Div(nValue, Mul_Div(1000, RICH_CASH, nCash), 1000);
    // Both numbers are negative, so the factor passes 1000: debt of 30,000,000 gives 2000 and
    // doubles the value.
    if (nCash < DEEP_DEBT) return Mul_Div(nValue, Mul_Div(1000, nCash, DEEP_DEBT), 1000);
    return nValue;
}

int Adjust_Demand_For_Payroll(int nValue, int nTeam) {
    if (!Club_Ok(nTeam, "Adjust_Demand_For_Payroll")) return 0;
    int nPayroll = Get_Team_Financial_Stat(nTeam, FS_PAYROLL_TOTAL);
    if (Is_Human_Team(nTeam) || nPayroll >= LOW_PAYROLL) return nValue;
    // Payroll 10,000 gives 40,000 over 30,000, a factor of 1333; at 20,000 the factor is exactly
    // 1000, so the raise fades out where the early return starts.
    return Mul_Div(nValue, Mul_Div(1000, 40000, nPayroll + LOW_PAYROLL), 1000);
}

int Get_Market_Demand(int nTeam) {
    if (!Club_Ok(nTeam, "Get_Market_Demand")) return 0;
    // A tenth of the city income at loyalty 1000, half of that at loyalty 0.
    int nDemand = Mul_Div(Get_Market_Income(nTeam) / 10, Get_Team_Financial_Stat(nTeam, FS_FAN_LOYALTY) + 1000, 2000);
    // Difficulty 0 gives 1050, 1 leaves demand unchanged, 3 gives 900.
    if (Is_Human_Team(nTeam)) nDemand = Mul_Div(nDemand, 1050 - 50 * Get_Universe_Value(UV_DIFFICULTY), 1000);
    nDemand = Damp_Revenue_By_Cash(nDemand, nTeam);
    nDemand = Adjust_Demand_For_Payroll(nDemand, nTeam);
    return Max_Int(1, Mul_Div(nDemand, 1000, Get_League_Cash_Factor()));
}

int Get_Owner_Dividends_Per_Game(int nTeam) {
    if (!Club_Ok(nTeam, "Get_Owner_Dividends_Per_Game")) return 0;
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    if (nGames <= 0) return 0;  // no season to spread the dividends over
    // A value of 1,620,000 over 162 games gives 162,000 a season and 1000 a game; the division
    // truncates.
    return Mul_Div(Get_Franchise_Value(nTeam), 100, 1000) / nGames;
}

int Get_National_Broadcast_Revenue() {
    return Mul_Div(Mul_Div(200000, League_Average(FS_FAN_LOYALTY), 1000), 1000, Get_League_Cash_Factor());
}

void Init_Team_Budgets(int nTeam) {
    if (!Club_Ok(nTeam, "Init_Team_Budgets")) return;
    // The club's average salary per mille of 1500, so 1500 gives 1000; higher salaries lower both
    // quality levels below.
    int nSalary = Mul_Div(1000, Get_Team_Financial_Stat(nTeam, FS_SALARY_AVERAGE), 1500);
    int nFarm = Get_Team_Financial_Stat(nTeam, FS_FARM_QUALITY);
    int nScouting = Mul_Div(1000, nFarm + 1000, nSalary + 1000);
    int nMedical = Mul_Div(1000, 3000, nSalary + 2000);
    Set_Team_Financial_Stat(nTeam, FS_CASH, 3000000 + Get_Franchise_Value(nTeam) / 20);
    Set_Team_Financial_Stat(nTeam, FS_FARM_BUDGET, Round_Down(Mul_Div(25000, nFarm, 1000), 500));
    Set_Team_Financial_Stat(nTeam, FS_MEDICAL_QUALITY, nMedical);
    Set_Team_Financial_Stat(nTeam, FS_MEDICAL_BUDGET, Round_Down(Mul_Div(16000, nMedical, 1000), 500));
    Set_Team_Financial_Stat(nTeam, FS_SCOUTING_QUALITY, nScouting);
    Set_Team_Financial_Stat(nTeam, FS_SCOUTING_BUDGET, Round_Down(Mul_Div(19000, nScouting, 1000), 500));
    // Dividends and budgets are stored before the estimate, which multiplies them by the season's
    // games.
    Set_Team_Financial_Stat(nTeam, FS_DIVIDENDS_GAME, Get_Owner_Dividends_Per_Game(nTeam));
    Estimate_Previous_Season(nTeam);
}

void Init_Season_Finances() {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) Init_Team_Finances(t);
    Rank_Franchise_Values();
}

void Init_Team_Finances(int nTeam) {
    if (!Club_Ok(nTeam, "Init_Team_Finances")) return;
    // The computer prices run last, so the ticket, beer, hot dog and ice cream prices they set
    // replace the concession prices set first.
    Init_Concession_Prices(nTeam);
    Init_Team_Budgets(nTeam);
    Set_Computer_Team_Prices(nTeam);
}

void Init_Concession_Prices(int nTeam) {
    if (!Club_Ok(nTeam, "Init_Concession_Prices")) return;
    int nIncome = Get_Market_Income(nTeam);
    // Income 5000 gives a hot dog at 50, beer 71 rounded down to 50, ice cream 33 rounded down to
    // 30.
    Set_Team_Financial_Stat(nTeam, FS_HOT_DOG_PRICE, Round_Down(nIncome / 100, 10));
    Set_Team_Financial_Stat(nTeam, FS_BEER_PRICE, Round_Down(nIncome / 70, 25));
    Set_Team_Financial_Stat(nTeam, FS_ICE_CREAM_PRICE, Round_Down(nIncome / 150, 10));
}

// The market's gate at the club's ticket price gives the crowd; a park holds
// no more than its seats at each of the season's home games, so a market
// larger than the park sells out every game and the gate is the seats' worth.
void Estimate_Previous_Gate(int nTeam) {
    if (!Club_Ok(nTeam, "Estimate_Previous_Gate")) return;
    const int nPrice = Get_Team_Financial_Stat(nTeam, FS_TICKET_PRICE);
    const int64_t nSeats =
        int64_t{Get_Team_Stadium_Stat(nTeam, SA_CAPACITY)} * (Get_League_Setting(LS_GAMES_PER_SEASON) / 2);

    int64_t nGate = Mul_Div64(Get_Market_Size(nTeam) / 2, Get_Market_Demand(nTeam) / 2, 100) * 81;
    int64_t nAttendance = Mul_Div64(nGate, 100, nPrice);
    // With 3,000,000 seats at a price of 1000, a larger crowd is cut to 3,000,000 and the gate
    // becomes 30,000,000.
    if (nAttendance > nSeats) {
        nAttendance = nSeats;
        nGate = Mul_Div64(nSeats, nPrice, 100);
    }
    Set_Team_Financial_Stat_Saturated(nTeam, FS_GATE_LAST_SEASON, nGate);
    Set_Team_Financial_Stat_Saturated(nTeam, FS_ATTENDANCE_LAST_SEASON, nAttendance);

    // A quarter of the gate goes to concessions, split 35, 45 and 20 per cent, which make up the
    // whole.
    int64_t nConcessions = Mul_Div64(nGate, 25, 100);
    Set_Team_Financial_Stat_Saturated(nTeam, FS_HOT_DOG_LAST_SEASON, Mul_Div64(nConcessions, 35, 100));
    Set_Team_Financial_Stat_Saturated(nTeam, FS_BEER_LAST_SEASON, Mul_Div64(nConcessions, 45, 100));
    Set_Team_Financial_Stat_Saturated(nTeam, FS_ICE_CREAM_LAST_SEASON, Mul_Div64(nConcessions, 20, 100));
}

// Sums over a season can pass the 32-bit range in a large market; they are
// held at its top.
void Estimate_Previous_Season(int nTeam) {
    if (!Club_Ok(nTeam, "Estimate_Previous_Season")) return;
    const int G = Get_League_Setting(LS_GAMES_PER_SEASON);

    Estimate_Previous_Gate(nTeam);

    int64_t nHomeGame = Get_Local_Broadcast_Revenue(nTeam, HOME);
    int64_t nRoadGame = Get_Local_Broadcast_Revenue(nTeam, VISITORS);
    // Half the games at home and half on the road; with an odd G the halves fall one game short.
    Set_Team_Financial_Stat_Saturated(nTeam, FS_LOCAL_TV_LAST_SEASON, nHomeGame * (G / 2) + nRoadGame * (G / 2));
    Set_Team_Financial_Stat_Saturated(nTeam, FS_NATIONAL_TV_LAST_SEASON,
                                      static_cast<int64_t>(Get_National_Broadcast_Revenue()) * G);

    Set_Team_Financial_Stat_Saturated(nTeam, FS_PAYROLL_LAST_SEASON,
                                      static_cast<int64_t>(Get_Payroll_Per_Game(nTeam)) * G);
    Set_Team_Financial_Stat_Saturated(nTeam, FS_DIVIDENDS_LAST_SEASON,
                                      static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_DIVIDENDS_GAME)) * G);
    Set_Team_Financial_Stat_Saturated(nTeam, FS_OPERATING_LAST_SEASON,
                                      static_cast<int64_t>(Get_Market_Income(nTeam)) * 2 * G);
    Set_Team_Financial_Stat_Saturated(nTeam, FS_SCOUTING_LAST_SEASON,
                                      static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_SCOUTING_BUDGET)) * G);
    Set_Team_Financial_Stat_Saturated(nTeam, FS_MEDICAL_LAST_SEASON,
                                      static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_MEDICAL_BUDGET)) * G);
    Set_Team_Financial_Stat_Saturated(nTeam, FS_FARM_LAST_SEASON,
                                      static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_FARM_BUDGET)) * G);

    Set_Team_Financial_Stat(nTeam, FS_HOME_GAMES_LAST_SEASON, G / 2);
    Set_Team_Financial_Stat(nTeam, FS_GAMES_LAST_SEASON, G);
}

// The ranks spread the square roots of the values evenly between the
// smallest and the largest.
void Rank_Franchise_Values() {
    int nTeams = Count_Teams();
    int nLow = 0;
    int nHigh = 0;
    for (int t = 0; t < nTeams; ++t) {
        int v = Round_Sqrt(Get_Franchise_Value(t));
        // Club 0 seeds both bounds; with no clubs neither loop runs.
        if (t == 0 || v < nLow) nLow = v;
        if (t == 0 || v > nHigh) nHigh = v;
    }
    for (int t = 0; t < nTeams; ++t) {
        int v = Round_Sqrt(Get_Franchise_Value(t));
        // Roots 100, 200 and 300 give 100, 0 and -100; when all roots match, a single club
        // included, every rank is 100 and no division by zero is made.
        Set_Team_Financial_Stat(t, FS_FRANCHISE_RANK, nHigh == nLow ? 100 : 100 - Mul_Div(200, v - nLow, nHigh - nLow));
    }
}
