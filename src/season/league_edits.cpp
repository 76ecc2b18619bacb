#include "season/league_edits.h"

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/park_factors.h"
#include "model/player.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "players/new_players.h"
#include "season/club_finances.h"

constexpr int FIRST_INFLATOR_YEAR = 1876;
constexpr int FIRST_INFLATOR = 3;
constexpr int INFLATOR_DOUBLING_YEARS = 10;
constexpr int YEARLY_INFLATION_PER_MILLE = 1072;

constexpr int NEW_TEAM_TICKET_PRICE = 500;  // cents
constexpr int NEW_TEAM_LAST_BATTER = 27;
constexpr int NEW_TEAM_LAST_PITCHER = 61;

constexpr int DEFAULT_CAPACITY = 45000;
constexpr int DEFAULT_FENCES[] = {330, 370, 400, 370, 330};  // left field .. right field
constexpr int DEFAULT_PARK_GRADE = 2;
constexpr int DEFAULT_PARK_FACTOR = 1000;

int Get_Start_Year_Inflator(int nYear) {
    int nFactor = FIRST_INFLATOR;
    int nYears = nYear - FIRST_INFLATOR_YEAR;
    if (nYears <= 0) return nFactor;
    for (int n = 0; n < nYears / INFLATOR_DOUBLING_YEARS; ++n) nFactor *= 2;
    for (int n = 0; n < nYears % INFLATOR_DOUBLING_YEARS; ++n)
        nFactor = Mul_Div(nFactor, YEARLY_INFLATION_PER_MILLE, 1000);
    return nFactor;
}

void Set_Default_Stadium(int nTeam) {
    if (!Club_Ok(nTeam, "Set_Default_Stadium")) return;
    Set_Team_Stadium_Name("Generic Stadium", nTeam);
    Set_Team_Stadium_Stat(nTeam, SA_CAPACITY, DEFAULT_CAPACITY);
    for (int n = 0; n < 5; ++n) Set_Team_Stadium_Stat(nTeam, SA_LEFT_FIELD + n, DEFAULT_FENCES[n]);
    Set_Team_Stadium_Stat(nTeam, SA_STRUCTURE, 0);
    Set_Team_Stadium_Stat(nTeam, SA_SURFACE, 0);
    for (int n : {SA_INFIELD_QUALITY, SA_INFIELD_GRASS, SA_VISIBILITY, SA_FOUL_GROUND}) {
        Set_Team_Stadium_Stat(nTeam, n, DEFAULT_PARK_GRADE);
    }
    Set_Team_Stadium_Stat(nTeam, SA_YEAR_BUILT, Get_Current_Year());
    for (int n : {SA_CONVENIENCE, SA_COMFORT, SA_SIGHT_LINES}) Set_Team_Stadium_Stat(nTeam, n, DEFAULT_PARK_FACTOR);
    Compute_Park_Factors(nTeam);
}

static void Fabricate_Roster_Range(int nTeam, int nFirst, int nLast) {
    for (int s = nFirst; s <= nLast; ++s) {
        Fabricate_Player(nTeam, s);
        // An empty name library makes no player: the slot stays empty.
        if (gU.aTeams[nTeam].aRoster[s].szLastName[0] != '\0') Assign_Player_ID(nTeam, s);
    }
}

int Add_League_Team() {
    int nTeam = Count_Teams();
    if (nTeam >= MAX_LEAGUE_TEAMS) return -1;
    Set_Team_Stat(nTeam, TS_CONTROL, CONTROL_COMPUTER);
    Set_Team_String("[Empty", nTeam, TSTR_CITY);
    Set_Team_String("Team]", nTeam, TSTR_NICKNAME);
    Set_Team_String("XXX", nTeam, TSTR_ABBREV);
    Set_Default_Stadium(nTeam);
    Set_Team_Financial_Stat(nTeam, FS_TICKET_PRICE, NEW_TEAM_TICKET_PRICE);
    Set_Current_Team(nTeam);
    Fabricate_Roster_Range(nTeam, 0, NEW_TEAM_LAST_BATTER);
    Fabricate_Roster_Range(nTeam, FIRST_PITCHER_SLOT, NEW_TEAM_LAST_PITCHER);
    Auto_Set_Lineup(nTeam);
    Auto_Set_Pitching_Staff(nTeam);
    Init_Team_Finances(nTeam);
    // The new club stands in its division at once.
    Rebuild_Standings();
    return nTeam;
}
