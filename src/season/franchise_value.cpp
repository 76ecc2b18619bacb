#include "season/franchise_value.h"

#include <cstdint>
#include <cstdlib>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"

static constexpr int NEAR_DISTANCE = 2000;  // longitude plus latitude, thousandths of a degree

static int City_Income(int nTeam) { return Get_Market_Income(nTeam); }

// City figures come from the editor unchecked: a negative count is no one.
static int City_People(int nTeam, int n) { return Max_Int(Get_Team_City_Stat(nTeam, n), 0); }

int Get_Market_Income(int nTeam) { return Max_Int(Get_Team_City_Stat(nTeam, CS_INCOME), 0); }

// 1000 for a club alone in its market; every other league club closer than
// the near distance shares it (two clubs in one city give 667 each).
// Positions are stored as typed, so the distance is worked out in 64 bits.
int Get_Market_Competition(int nTeam) {
    int64_t nLongitude = Get_Team_City_Stat(nTeam, CS_LONGITUDE);
    int64_t nLatitude = Get_Team_City_Stat(nTeam, CS_LATITUDE);
    int nSum = 0;
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (t == nTeam) continue;
        int64_t nDistance = std::llabs(nLongitude - Get_Team_City_Stat(t, CS_LONGITUDE)) +
                            std::llabs(nLatitude - Get_Team_City_Stat(t, CS_LATITUDE));
        if (nDistance < NEAR_DISTANCE) nSum += Mul_Div(500, NEAR_DISTANCE - static_cast<int>(nDistance), NEAR_DISTANCE);
    }
    return Mul_Div(1000, 1000, nSum + 1000);
}

int Get_Market_Size(int nTeam) {
    int64_t nPeople =
        static_cast<int64_t>(City_People(nTeam, CS_POPULATION)) + City_People(nTeam, CS_REGION_POPULATION);
    return Mul_Div(Round_Sqrt(Saturate32(nPeople)) * 30, Get_Market_Competition(nTeam), 1000);
}

// Summed in 64 bits: the editor keeps the three factors near 1000, but a
// loaded file may hold any numbers there; a fifth of the sum always fits.
int Get_Team_Draw_Rating(int nTeam) {
    const int64_t nSum = static_cast<int64_t>(Get_Team_Stadium_Stat(nTeam, SA_SIGHT_LINES)) +
                         2 * static_cast<int64_t>(Get_Team_Stadium_Stat(nTeam, SA_CONVENIENCE)) +
                         2 * static_cast<int64_t>(Get_Team_Stadium_Stat(nTeam, SA_COMFORT));
    return static_cast<int>(nSum / 5);
}

// Worked out in 64 bits: a large, rich market passes the 32-bit range, and
// the value is then held at its top.
int Get_Franchise_Value(int nTeam) {
    int nSize = Mul_Div(1000, Get_Market_Size(nTeam), 50000);
    int nIncome = Mul_Div(1000, City_Income(nTeam), AVERAGE_INCOME);
    int nDraw = Get_Team_Draw_Rating(nTeam);
    int nLoyalty = Get_Team_Financial_Stat(nTeam, FS_FAN_LOYALTY);
    int nFarm = Get_Team_Financial_Stat(nTeam, FS_FARM_QUALITY);
    int64_t nValue = Mul_Div64(200000000, nSize, 1000);
    nValue = Mul_Div64(nValue, nIncome, 1000);
    nValue = Mul_Div64(nValue, static_cast<int64_t>(nLoyalty) + 500, 1500);
    nValue = Mul_Div64(nValue, static_cast<int64_t>(nDraw) + 500, 1500);
    return Saturate32(nValue + Mul_Div64(30000000, static_cast<int64_t>(nFarm) - 1000, 1000));
}

int Get_Operating_Expenses_Per_Game(int nTeam) {
    return Saturate32(static_cast<int64_t>(City_Income(nTeam)) + AVERAGE_INCOME);
}

// Salaries are thousands of dollars a season, so each share is dollars a game.
int Get_Payroll_Per_Game(int nTeam) {
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    int64_t nSum = 0;
    for (int s = 0; s < ROSTER_SLOTS; ++s) {
        if (Player_Exists(nTeam, s)) nSum += Mul_Div(Get_Player_Attribute(nTeam, s, PA_SALARY), 1000, nGames);
    }
    return Saturate32(nSum);
}
