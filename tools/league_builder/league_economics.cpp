// The league database starts from the figures a new game gives a computer-run
// club, computed by the game's own club economics, so that its clubs look as
// they will play.
#include "league_economics.h"

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/team.h"
#include "model/universe.h"
#include "season/club_finances.h"
#include "season/computer_prices.h"
#include "season/franchise_value.h"

namespace {

int Stat(int nTeam, int n) { return Get_Team_Financial_Stat(nTeam, n); }
void Set(int nTeam, int n, int nValue) { Set_Team_Financial_Stat(nTeam, n, nValue); }

// Last season's figures, estimated from the market at the club's new prices.
void Estimate_Built_Season(int nTeam) {
    int G = Get_League_Setting(LS_GAMES_PER_SEASON);
    int nMarket = Get_Market_Size(nTeam);
    int nDemand = Get_Market_Demand(nTeam);
    Estimate_Previous_Gate(nTeam);
    int nLocal = Mul_Div(nMarket, nDemand / 5, 100);
    Set(nTeam, FS_LOCAL_TV_LAST_SEASON, Mul_Div(nLocal, 920, 1000) * (G / 2) + Mul_Div(nLocal, 1080, 1000) * (G / 2));
    Set(nTeam, FS_NATIONAL_TV_LAST_SEASON, Get_National_Broadcast_Revenue() * G);
    Set(nTeam, FS_PAYROLL_LAST_SEASON, Get_Payroll_Per_Game(nTeam) * G);
    Set(nTeam, FS_DIVIDENDS_LAST_SEASON, Stat(nTeam, FS_DIVIDENDS_GAME) * G);
    Set(nTeam, FS_OPERATING_LAST_SEASON, Get_Team_City_Stat(nTeam, CS_INCOME) * 2 * G);
    Set(nTeam, FS_SCOUTING_LAST_SEASON, Stat(nTeam, FS_SCOUTING_BUDGET) * G);
    Set(nTeam, FS_MEDICAL_LAST_SEASON, Stat(nTeam, FS_MEDICAL_BUDGET) * G);
    Set(nTeam, FS_FARM_LAST_SEASON, Stat(nTeam, FS_FARM_BUDGET) * G);
    Set(nTeam, FS_HOME_GAMES_LAST_SEASON, G / 2);
    Set(nTeam, FS_GAMES_LAST_SEASON, G);
}

}  // namespace

void Init_League_Finances(const std::vector<CLUB_ROW>& clubs) {
    int nTeams = static_cast<int>(clubs.size());
    for (int t = 0; t < nTeams; ++t) {
        Set(t, FS_FAN_LOYALTY, clubs[t].nFanLoyalty);
        Set(t, FS_FARM_QUALITY, clubs[t].nFarmLevel);
        Set(t, FS_BROADCAST_POLICY, BROADCAST_NORMAL);
    }
    // Every club's cash first: prices follow the demand, which is measured
    // against the whole league's cash. The estimate then uses the new prices.
    for (int t = 0; t < nTeams; ++t) Init_Team_Budgets(t);
    for (int t = 0; t < nTeams; ++t) Set_Computer_Team_Prices(t);
    for (int t = 0; t < nTeams; ++t) Estimate_Built_Season(t);
    Rank_Franchise_Values();
}
