#include "model/standings.h"
#include "model/bounds.h"

#include <climits>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "season/playoff_bracket.h"

static constexpr int NOT_RANKED_KEY = -2147483647;
static constexpr int FAR_BEHIND = INT_MAX;

static bool Place_Ok(int nDivision, int nPlace, const char* pszFunction) {
    return Check_Bounds(nDivision, 0, NUM_DIVISIONS - 1, "nDivision", pszFunction) &&
           Check_Bounds(nPlace, 0, MAX_DIVISION_PLACES - 1, "nPlace", pszFunction);
}

static bool Slot_Ok(int nSlot, const char* pszFunction) {
    return Check_Bounds(nSlot, 0, NUM_PLAYOFF_SLOTS - 1, "nSlot", pszFunction);
}

static bool Season_Date_Ok(int n, const char* pszFunction) {
    return Check_Bounds(n, 0, NUM_SEASON_DATES - 1, "n", pszFunction);
}

// A missing team (NO_TEAM) has no record: 0 wins and 0 losses.
static int Games_Over(int nTeam) { return Get_Team_Wins(nTeam) - Get_Team_Losses(nTeam); }

static int Division_Leader(int nDivision) {
    if (nDivision < 0 || nDivision >= NUM_DIVISIONS) return NO_TEAM;
    return gU.anStandings[nDivision][0];
}

static bool Leads_Division(int nTeam) {
    int nDivision = Get_Team_Division(nTeam);
    return nDivision != NO_TEAM && Division_Leader(nDivision) == nTeam;
}

// Fewest losses among the given rivals: the rival who can still reach the
// most wins. A team with no rival at all compares with an empty record.
template <typename IS_RIVAL>
static int Fewest_Rival_Losses(IS_RIVAL bIsRival) {
    int nFewest = INT_MAX;
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (bIsRival(t)) nFewest = Min_Int(nFewest, Get_Team_Losses(t));
    }
    return nFewest == INT_MAX ? 0 : nFewest;
}

// ---------------------------------------------------------------------------
// Team-slot counts
// ---------------------------------------------------------------------------
bool Is_Valid_Team(int nTeam) {
    if (nTeam < 0 || nTeam >= NUM_TEAM_SLOTS) return false;
    return gU.aTeams[nTeam].anTeamStats[TS_CONTROL] != CONTROL_EMPTY;
}

int Count_Teams() {
    int nCount = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        if (Is_Valid_Team(t)) ++nCount;
    }
    return nCount;
}

int Get_Teams_In_Division(int nDivision) {
    int nCount = 0;
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (Get_Team_Stat(t, TS_DIVISION) == nDivision) ++nCount;
    }
    return nCount;
}

int Get_Teams_In_League(int nLeague) {
    int nCount = 0;
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (Get_Team_League(t) == nLeague) ++nCount;
    }
    return nCount;
}

int Get_Shown_League(int nLeague) { return nLeague == 1 && Get_Teams_In_League(1) == 0 ? 0 : nLeague; }

int Get_Max_Teams_In_Division() {
    int nMax = 0;
    for (int d = 0; d < NUM_DIVISIONS; ++d) nMax = Max_Int(nMax, Get_Teams_In_Division(d));
    return nMax;
}

int Get_Max_Teams_In_League() { return Max_Int(Get_Teams_In_League(0), Get_Teams_In_League(1)); }

// ---------------------------------------------------------------------------
// Standings
// ---------------------------------------------------------------------------
int Get_Standings_Team(int nDivision, int nPlace) {
    if (!Place_Ok(nDivision, nPlace, "Get_Standings_Team")) return NO_TEAM;
    return gU.anStandings[nDivision][nPlace];
}

void Set_Standings_Team(int nDivision, int nPlace, int nTeam) {
    if (!Place_Ok(nDivision, nPlace, "Set_Standings_Team")) return;
    gU.anStandings[nDivision][nPlace] = static_cast<int8_t>(nTeam);
}

int Get_Team_Standing(int nTeam) {
    if (nTeam == NO_TEAM) return NO_TEAM;  // empty places hold NO_TEAM
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) {
            if (gU.anStandings[d][p] == nTeam) return p;
        }
    }
    return NO_TEAM;
}

// A team's standings key: games over .500 first, the winning percentage of
// the team totals second.
static int Standings_Key(int nTeam) {
    return Games_Over(nTeam) * 1000 + Get_Team_Derived_Stat(nTeam, PERIOD_THIS_SEASON, DS_WIN_PCT);
}

// What one rebuild reads of every team, counted once for all the places:
// the standings keys, the divisions and how many teams each division holds.
struct STANDINGS_COUNTS {
    int nTeams;
    int anKey[MAX_LEAGUE_TEAMS];
    int anDivision[MAX_LEAGUE_TEAMS];
    int anTeamsInDivision[NUM_DIVISIONS];
};

static void Count_Standings(STANDINGS_COUNTS& counts) {
    counts.nTeams = Count_Teams();
    for (int& n : counts.anTeamsInDivision) n = 0;
    for (int t = 0; t < counts.nTeams; ++t) {
        int nDivision = Get_Team_Division(t);
        counts.anDivision[t] = nDivision;
        counts.anKey[t] = nDivision >= 0 && nDivision < NUM_DIVISIONS ? Standings_Key(t) : NOT_RANKED_KEY;
        // Division sizes count the stored division, as Get_Teams_In_Division does.
        int nStored = Get_Team_Stat(t, TS_DIVISION);
        if (nStored >= 0 && nStored < NUM_DIVISIONS) ++counts.anTeamsInDivision[nStored];
    }
}

// The place goes to the unplaced team with the greatest key, the lower team
// number first on equal keys.
static void Fill_Place_By_Keys(int nDivision, int nPlace, const STANDINGS_COUNTS& counts) {
    if (nPlace >= counts.anTeamsInDivision[nDivision]) {
        gU.anStandings[nDivision][nPlace] = static_cast<int8_t>(NO_TEAM);
        return;
    }
    int nBest = NO_TEAM;
    int nBestKey = INT_MIN;
    for (int t = 0; t < counts.nTeams; ++t) {
        if (counts.anDivision[t] != nDivision) continue;
        int nKey = counts.anKey[t];
        for (int p = 0; p < nPlace; ++p) {
            if (gU.anStandings[nDivision][p] == t) nKey = NOT_RANKED_KEY;
        }
        if (nKey > nBestKey) {
            nBestKey = nKey;
            nBest = t;
        }
    }
    gU.anStandings[nDivision][nPlace] = static_cast<int8_t>(nBest);
}

void Rebuild_Standings() {
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) gU.anStandings[d][p] = static_cast<int8_t>(NO_TEAM);
    }
    STANDINGS_COUNTS counts;
    Count_Standings(counts);
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        for (int p = 0; p < MAX_DIVISION_PLACES; ++p) Fill_Place_By_Keys(d, p, counts);
    }
}

void Fill_Standings_Place(int nDivision, int nPlace) {
    if (!Place_Ok(nDivision, nPlace, "Fill_Standings_Place")) return;
    STANDINGS_COUNTS counts;
    Count_Standings(counts);
    Fill_Place_By_Keys(nDivision, nPlace, counts);
}

void Update_Standings() {
    Rebuild_Standings();
    if (Get_Current_Day() < Get_Playoff_Start_Day()) Seed_Playoffs();
}

// ---------------------------------------------------------------------------
// Race figures
// ---------------------------------------------------------------------------
int Get_Games_Over_500(int nTeam) { return Games_Over(nTeam); }

int Get_Games_Behind(int nTeam) {
    int nDivision = Get_Team_Division(nTeam);
    if (nDivision == NO_TEAM) return FAR_BEHIND;
    return Games_Over(Division_Leader(nDivision)) - Games_Over(nTeam);
}

// The best (nWhich 0) or second-best (1) division runner-up of a league of
// three divisions. A division of one team has no runner-up and offers no
// candidate.
int Get_Wild_Card_Leader(int nLeague, int nWhich) {
    if (nLeague < 0 || nLeague >= NUM_LEAGUES || Count_Divisions_In_League(nLeague) < DIVISIONS_PER_LEAGUE)
        return NO_TEAM;
    int anTeam[2] = {NO_TEAM, NO_TEAM};
    for (int d = DIVISIONS_PER_LEAGUE * nLeague; d < DIVISIONS_PER_LEAGUE * (nLeague + 1); ++d) {
        int nTeam = gU.anStandings[d][1];
        if (nTeam == NO_TEAM) continue;
        int nValue = Games_Over(nTeam);
        if (anTeam[0] == NO_TEAM || nValue > Games_Over(anTeam[0])) {
            anTeam[1] = anTeam[0];
            anTeam[0] = nTeam;
        } else if (anTeam[1] == NO_TEAM || nValue > Games_Over(anTeam[1])) {
            anTeam[1] = nTeam;
        }
    }
    return nWhich == 0 ? anTeam[0] : anTeam[1];
}

int Get_Wild_Card_Games_Behind(int nTeam) {
    if (nTeam == NO_TEAM) return FAR_BEHIND;
    return Games_Over(Get_Wild_Card_Leader(Get_Team_League(nTeam), 0)) - Games_Over(nTeam);
}

// A leader's number counts down to 0 (clinched) against every club that could
// still pass it: for a division leader any club of its division, for the
// wild-card leader any club of its league that does not lead a division. The
// rival that can still reach the most wins is the one with the fewest losses.
// Any other team gets its negative distance from elimination.
int Get_Playoff_Magic_Number(int nTeam) {
    int nDivision = Get_Team_Division(nTeam);
    if (nDivision < 0 || nDivision >= NUM_DIVISIONS) return ELIMINATED_MAGIC_NUMBER;
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    int nWins = Get_Team_Wins(nTeam);
    int nLeague = Get_Division_League(nDivision);

    if (Division_Leader(nDivision) == nTeam) {
        int nRivalLosses = Fewest_Rival_Losses([&](int t) { return t != nTeam && Get_Team_Division(t) == nDivision; });
        return Max_Int(nGames - nWins - nRivalLosses + 1, 0);
    }
    int nWildCard = Get_Wild_Card_Leader(nLeague, 0);
    if (nWildCard == nTeam) {
        int nRivalLosses = Fewest_Rival_Losses(
            [&](int t) { return t != nTeam && Get_Team_League(t) == nLeague && !Leads_Division(t); });
        return Max_Int(nGames - nWins - nRivalLosses + 1, 0);
    }
    int nLosses = Get_Team_Losses(nTeam);
    int nToDivision = nGames - Get_Team_Wins(Division_Leader(nDivision)) - nLosses + 1;
    int nToWildCard = 0;
    if (Count_Divisions_In_League(nLeague) == DIVISIONS_PER_LEAGUE)
        nToWildCard = nGames - Get_Team_Wins(nWildCard) - nLosses + 1;
    int nMargin = Max_Int(nToDivision, nToWildCard);
    return nMargin > 0 ? -nMargin : ELIMINATED_MAGIC_NUMBER;
}

bool Is_Eliminated(int nTeam) { return Get_Playoff_Magic_Number(nTeam) == ELIMINATED_MAGIC_NUMBER; }

bool Has_Clinched(int nTeam) {
    if (nTeam == NO_TEAM) return false;
    if (!Leads_Division(nTeam) && Get_Wild_Card_Leader(Get_Team_League(nTeam), 0) != nTeam) return false;
    return Get_Playoff_Magic_Number(nTeam) <= 0;
}

bool Is_In_Pennant_Race(int nTeam) {
    return Get_Team_Derived_Stat(nTeam, PERIOD_THIS_SEASON, DS_WIN_PCT) >= 500 && !Has_Clinched(nTeam) &&
           !Is_Eliminated(nTeam);
}

// ---------------------------------------------------------------------------
// Season dates
// ---------------------------------------------------------------------------
int Get_Season_Date(int n) {
    if (!Season_Date_Ok(n, "Get_Season_Date")) return 0;
    return gU.anSeasonDates[n];
}

void Set_Season_Date(int n, int nDay) {
    if (!Season_Date_Ok(n, "Set_Season_Date")) return;
    gU.anSeasonDates[n] = nDay;
}

void Shift_Season_Dates(int nDays) {
    for (int n = SD_FIRST_ROUND; n <= SD_POSTSEASON_END; ++n) gU.anSeasonDates[n] += nDays;
}

int Get_Playoff_Start_Day() { return Max_Int(gU.anSeasonDates[SD_FIRST_ROUND], 14); }

// ---------------------------------------------------------------------------
// Playoff bracket store
// ---------------------------------------------------------------------------
int Get_Playoff_Slot_Team(int nSlot) {
    if (nSlot < 0 || nSlot >= NUM_PLAYOFF_SLOTS) return NO_TEAM;
    return gU.anPlayoffTeams[nSlot];
}

void Set_Playoff_Slot_Team(int nSlot, int nTeam) {
    if (!Slot_Ok(nSlot, "Set_Playoff_Slot_Team")) return;
    gU.anPlayoffTeams[nSlot] = static_cast<int8_t>(nTeam);
}

int Get_Playoff_Slot_Wins(int nSlot) {
    if (nSlot == NO_TEAM) return 0;
    if (!Slot_Ok(nSlot, "Get_Playoff_Slot_Wins")) return 0;
    return gU.anPlayoffWins[nSlot];
}

void Set_Playoff_Slot_Wins(int nSlot, int nWins) {
    if (!Slot_Ok(nSlot, "Set_Playoff_Slot_Wins")) return;
    gU.anPlayoffWins[nSlot] = nWins;
}

int Get_Team_Playoff_Slot(int nTeam) {
    if (nTeam == NO_TEAM) return -1;  // empty slots hold NO_TEAM
    for (int s = NUM_PLAYOFF_SLOTS - 1; s >= 0; --s) {
        if (gU.anPlayoffTeams[s] == nTeam) return s;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Streaks: bit 0 of the results history is the latest game, 1 a win.
// ---------------------------------------------------------------------------
static int Count_Streak(int nTeam, bool bWins, int nSeasonCount) {
    uint64_t qwResults = Get_Team_Results_History(nTeam);
    int n = 0;
    while (n < 60 && ((qwResults >> n) & 1u) == (bWins ? 1u : 0u)) ++n;
    return n < nSeasonCount ? n : (nSeasonCount > 0 ? nSeasonCount : 0);
}

int Get_Win_Streak(int nTeam) { return Count_Streak(nTeam, true, Get_Team_Wins(nTeam)); }

int Get_Loss_Streak(int nTeam) { return Count_Streak(nTeam, false, Get_Team_Losses(nTeam)); }
