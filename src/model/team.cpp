/*
 * Reads and writes the per-club records held in gU.aTeams: names, team values, stadium values,
 * park factors and the season-by-season record rows. Each accessor range-checks its indices first
 * and gives 0 or an empty string after a report; the highest team each writer accepts differs by
 * function, while the readers built on Readable_Team pass NO_TEAM silently. The current season's
 * record is the row chosen by the universe's season index, and game results go through
 * Add_Team_Win and Add_Team_Loss, which switch to the playoff record and feed the bracket once the
 * first-round date is reached. The franchise summary reads only the completed rows before that
 * index.
 */
#include "model/team.h"

#include <cstring>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "season/playoff_bracket.h"

// Teams 0-39 may be read; NO_TEAM reads as nothing without a report, since
// the standings and the news read the record of a missing team as empty.
static bool Readable_Team(int nTeam, const char* pszFunction) {
    // Every slot, pools included, is readable, so a pool's values read like a club's.
    if (In_Range(nTeam, 0, NUM_TEAM_SLOTS - 1)) return true;
    if (nTeam != NO_TEAM) Report_Out_Of_Bounds("nTeam", pszFunction);
    return false;
}

// Writers take teams 0..nLast; NO_TEAM is ignored without a report.
static bool Writable_Team(int nTeam, int nLast, const char* pszFunction) {
    // Each writer passes its own last team: Set_Team_Stat stops at MAX_LEAGUE_TEAMS - 1, the
    // yearly writer at FREE_AGENT_BATTERS and the stadium writers at the last slot.
    if (In_Range(nTeam, 0, nLast)) return true;
    if (nTeam != NO_TEAM) Report_Out_Of_Bounds("nTeam", pszFunction);
    return false;
}

// The four player pools never show their stored strings.
static const char* const POOL_STRINGS[4][3] = {
    {"---", "Free Agent", "Batter"},
    {"---", "Free Agent", "Pitcher"},
    {"HOF", "Hall Of Fame", "Batter"},
    {"HOF", "Hall Of Fame", "Pitcher"},
};

static int Season_Row() { return Get_Universe_Value(UV_SEASON_INDEX); }

// ---------------------------------------------------------------------------
// Team strings
// ---------------------------------------------------------------------------
std::string Get_Team_String(int nTeam, int n) {
    // Checked directly rather than through Readable_Team, so NO_TEAM is reported here like any
    // other bad team.
    if (!In_Range(nTeam, 0, NUM_TEAM_SLOTS - 1)) {
        Report_Out_Of_Bounds("nTeam", "Get_Team_String");
        return {};
    }
    if (!In_Range(n, 0, NUM_TEAM_STRINGS - 1)) {
        Report_Out_Of_Bounds("n", "Get_Team_String");
        return {};
    }
    // Pool slots never read their stored strings: indices 0-2 come from row nTeam -
    // FREE_AGENT_BATTERS of POOL_STRINGS and any higher index reads as empty.
    if (nTeam >= FREE_AGENT_BATTERS) {
        return n < 3 ? POOL_STRINGS[nTeam - FREE_AGENT_BATTERS][n] : "";
    }
    return std::string(Field_Text(gU.aTeams[nTeam].aszStrings[n]));
}

std::string Get_Team_City_Unchecked(int nTeam) { return Get_Team_String(nTeam, TSTR_CITY); }

std::string Get_Team_Nickname_Unchecked(int nTeam) { return Get_Team_String(nTeam, TSTR_NICKNAME); }

std::string Get_Team_Stadium_Name(int nTeam) { return Get_Team_String(nTeam, TSTR_STADIUM); }

void Set_Team_String(std::string_view text, int nTeam, int n) {
    if (!Writable_Team(nTeam, NUM_TEAM_SLOTS - 1, "Set_Team_String")) return;
    if (!In_Range(n, 0, NUM_TEAM_STRINGS - 1)) {
        Report_Out_Of_Bounds("n", "Set_Team_String");
        return;
    }
    Copy_Field(gU.aTeams[nTeam].aszStrings[n], text);
}

void Set_Team_City_Unchecked(std::string_view text, int nTeam) { Set_Team_String(text, nTeam, TSTR_CITY); }

void Set_Team_Nickname_Unchecked(std::string_view text, int nTeam) { Set_Team_String(text, nTeam, TSTR_NICKNAME); }

void Set_Team_Stadium_Name(std::string_view text, int nTeam) { Set_Team_String(text, nTeam, TSTR_STADIUM); }

// ---------------------------------------------------------------------------
// Team values, stadium and park factors
// ---------------------------------------------------------------------------
int Get_Team_Stat(int nTeam, int n) {
    if (!Readable_Team(nTeam, "Get_Team_Stat")) return 0;
    if (!In_Range(n, 0, NUM_TEAM_STATS - 1)) {
        Report_Out_Of_Bounds("n", "Get_Team_Stat");
        return 0;
    }
    return gU.aTeams[nTeam].anTeamStats[n];
}

void Set_Team_Stat(int nTeam, int n, int nValue) {
    if (!Writable_Team(nTeam, MAX_LEAGUE_TEAMS - 1, "Set_Team_Stat")) return;
    if (!In_Range(n, 0, NUM_TEAM_STATS - 1)) {
        Report_Out_Of_Bounds("n", "Set_Team_Stat");
        return;
    }
    gU.aTeams[nTeam].anTeamStats[n] = nValue;
}

// The city is the team value TS_CITY; a team that cannot be read gives 0 there, so the call falls
// through to city 0 rather than failing.
int Get_Team_City_Stat(int nTeam, int n) { return Get_City_Stat(Get_Team_Stat(nTeam, TS_CITY), n); }

// Writes the city the team points to, so clubs sharing a TS_CITY value share the change.
void Set_Team_City_Stat(int nTeam, int n, int nValue) { Set_City_Stat(Get_Team_Stat(nTeam, TS_CITY), n, nValue); }

int Get_Team_Stadium_Stat(int nTeam, int n) {
    if (!Readable_Team(nTeam, "Get_Team_Stadium_Stat")) return 0;
    if (!In_Range(n, 0, NUM_STADIUM_STATS - 1)) {
        Report_Out_Of_Bounds("n", "Get_Team_Stadium_Stat");
        return 0;
    }
    return gU.aTeams[nTeam].anStadiumStats[n];
}

void Set_Team_Stadium_Stat(int nTeam, int n, int nValue) {
    if (!Writable_Team(nTeam, NUM_TEAM_SLOTS - 1, "Set_Team_Stadium_Stat")) return;
    if (!In_Range(n, 0, NUM_STADIUM_STATS - 1)) {
        Report_Out_Of_Bounds("n", "Set_Team_Stadium_Stat");
        return;
    }
    gU.aTeams[nTeam].anStadiumStats[n] = nValue;
}

int Get_Team_Stadium_Factor(int nTeam, int n) {
    if (!Readable_Team(nTeam, "Get_Team_Stadium_Factor")) return 0;
    if (!In_Range(n, 0, NUM_PARK_FACTORS - 1)) {
        Report_Out_Of_Bounds("n", "Get_Team_Stadium_Factor");
        return 0;
    }
    return gU.aTeams[nTeam].anParkFactors[n];
}

void Set_Team_Stadium_Factor(int nTeam, int n, int nValue) {
    if (!Writable_Team(nTeam, NUM_TEAM_SLOTS - 1, "Set_Team_Stadium_Factor")) return;
    if (!In_Range(n, 0, NUM_PARK_FACTORS - 1)) {
        Report_Out_Of_Bounds("n", "Set_Team_Stadium_Factor");
        return;
    }
    gU.aTeams[nTeam].anParkFactors[n] = nValue;
}

// A pool belongs to league 2 and so reads the universe value after the two
// league rules.
bool Uses_Designated_Hitter(int nTeam) { return Get_League_DH_Rule(Get_Team_League(nTeam)) != 0; }

// ---------------------------------------------------------------------------
// Season records
// ---------------------------------------------------------------------------
int Get_Team_Yearly_Stat(int nTeam, int nSeason, int n) {
    if (!Readable_Team(nTeam, "Get_Team_Yearly_Stat")) return 0;
    if (!In_Range(nSeason, 0, NUM_SEASON_ROWS - 1)) {
        Report_Out_Of_Bounds("nSeason", "Get_Team_Yearly_Stat");
        return 0;
    }
    if (!In_Range(n, 0, NUM_YEARLY_STATS - 1)) {
        Report_Out_Of_Bounds("n", "Get_Team_Yearly_Stat");
        return 0;
    }
    return gU.aTeams[nTeam].anYearlyStats[nSeason][n];
}

void Set_Team_Yearly_Stat(int nTeam, int nSeason, int n, int nValue) {
    if (!Writable_Team(nTeam, FREE_AGENT_BATTERS, "Set_Team_Yearly_Stat")) return;
    if (!In_Range(nSeason, 0, NUM_SEASON_ROWS - 1)) {
        Report_Out_Of_Bounds("nSeason", "Set_Team_Yearly_Stat");
        return;
    }
    if (!In_Range(n, 0, NUM_YEARLY_STATS - 1)) {
        Report_Out_Of_Bounds("n", "Set_Team_Yearly_Stat");
        return;
    }
    gU.aTeams[nTeam].anYearlyStats[nSeason][n] = nValue;
}

// The current season's row is UV_SEASON_INDEX; once that passes the last row, the yearly accessors
// report it, reads give 0 and writes are dropped.
int Get_Team_Record_Stat(int nTeam, int n) { return Get_Team_Yearly_Stat(nTeam, Season_Row(), n); }

void Set_Team_Record_Stat(int nTeam, int n, int nValue) { Set_Team_Yearly_Stat(nTeam, Season_Row(), n, nValue); }

int Get_Team_Wins(int nTeam) { return Get_Team_Record_Stat(nTeam, REC_WINS); }

int Get_Team_Losses(int nTeam) { return Get_Team_Record_Stat(nTeam, REC_LOSSES); }

int Get_Team_Home_Wins(int nTeam) { return Get_Team_Record_Stat(nTeam, REC_HOME_WINS); }

int Get_Team_Home_Losses(int nTeam) { return Get_Team_Record_Stat(nTeam, REC_HOME_LOSSES); }

// Road figures are not stored but taken as total minus home: 50 wins with 28 at home give 22 road
// wins.
int Get_Team_Road_Wins(int nTeam) { return Get_Team_Wins(nTeam) - Get_Team_Home_Wins(nTeam); }

int Get_Team_Road_Losses(int nTeam) { return Get_Team_Losses(nTeam) - Get_Team_Home_Losses(nTeam); }

int Get_Team_Playoff_Wins(int nTeam) { return Get_Team_Record_Stat(nTeam, REC_PLAYOFF_WINS); }

int Get_Team_Playoff_Losses(int nTeam) { return Get_Team_Record_Stat(nTeam, REC_PLAYOFF_LOSSES); }

// Regular-season games only; the playoff columns are kept apart and added in Get_Team_Total_Games.
int Get_Team_Games(int nTeam) { return Get_Team_Wins(nTeam) + Get_Team_Losses(nTeam); }

int Get_Team_Total_Games(int nTeam) {
    return Get_Team_Games(nTeam) + Get_Team_Playoff_Wins(nTeam) + Get_Team_Playoff_Losses(nTeam);
}

int Get_Team_Winning_Pct(int nTeam) {
    int nWins = Get_Team_Wins(nTeam);
    // Per mille, so 90 wins and 72 losses give about 556.
    return Mul_Div(1000, nWins, nWins + Get_Team_Losses(nTeam));
}

uint64_t Get_Team_Results_History(int nTeam) {
    if (!Readable_Team(nTeam, "Get_Team_Results_History")) return 0;
    // One bit per regular-season result, newest in bit 0, 1 for a win and 0 for a loss; only the
    // latest 64 fit and older ones fall off the top.
    return gU.aTeams[nTeam].qwResults;
}

void Add_Team_Win(int nTeam, bool bAtHome) {
    if (!In_Range(nTeam, 0, MAX_LEAGUE_TEAMS - 1)) {
        Report_Out_Of_Bounds("nTeam", "Add_Team_Win");
        return;
    }
    // From the first-round date on, every result is a playoff result: the regular record, home
    // split and results history stay as they were, so the game's day must already be current when
    // this is called.
    if (Get_Current_Day() >= Get_Season_Date(SD_FIRST_ROUND)) {
        Add_Team_Playoff_Win(nTeam);
        return;
    }
    Set_Team_Record_Stat(nTeam, REC_WINS, Get_Team_Wins(nTeam) + 1);
    if (bAtHome) Set_Team_Record_Stat(nTeam, REC_HOME_WINS, Get_Team_Home_Wins(nTeam) + 1);
    gU.aTeams[nTeam].qwResults = (gU.aTeams[nTeam].qwResults << 1) | 1u;
}

void Add_Team_Loss(int nTeam, bool bAtHome) {
    if (!In_Range(nTeam, 0, FREE_AGENT_BATTERS)) {
        Report_Out_Of_Bounds("nTeam", "Add_Team_Loss");
        return;
    }
    if (Get_Current_Day() >= Get_Season_Date(SD_FIRST_ROUND)) {
        Add_Team_Playoff_Loss(nTeam);
        return;
    }
    Set_Team_Record_Stat(nTeam, REC_LOSSES, Get_Team_Losses(nTeam) + 1);
    if (bAtHome) Set_Team_Record_Stat(nTeam, REC_HOME_LOSSES, Get_Team_Home_Losses(nTeam) + 1);
    // A loss is the zero the shift brings into bit 0.
    gU.aTeams[nTeam].qwResults <<= 1;
}

void Add_Team_Playoff_Win(int nTeam) {
    if (!In_Range(nTeam, 0, MAX_LEAGUE_TEAMS - 1)) {
        Report_Out_Of_Bounds("nTeam", "Add_Team_Playoff_Win");
        return;
    }
    Set_Team_Record_Stat(nTeam, REC_PLAYOFF_WINS, Get_Team_Playoff_Wins(nTeam) + 1);
    int nSlot = Get_Team_Playoff_Slot(nTeam);
    if (nSlot < 0) return;  // a win outside the bracket counts in the record only
    // Slot wins are raised before Check_Series_Won so it sees the win just added.
    Set_Playoff_Slot_Wins(nSlot, Get_Playoff_Slot_Wins(nSlot) + 1);
    Check_Series_Won(nSlot);
}

void Add_Team_Playoff_Loss(int nTeam) {
    if (!In_Range(nTeam, 0, MAX_LEAGUE_TEAMS - 1)) {
        Report_Out_Of_Bounds("nTeam", "Add_Team_Playoff_Loss");
        return;
    }
    // A loss touches only the record: the bracket counts wins alone, so the opponent's win is what
    // moves a series on.
    Set_Team_Record_Stat(nTeam, REC_PLAYOFF_LOSSES, Get_Team_Playoff_Losses(nTeam) + 1);
}

// ---------------------------------------------------------------------------
// Franchise summary over the completed seasons
// ---------------------------------------------------------------------------
// What a playoff appearance, pennant or title a season adds to the manager
// rating, per mille of a season's winning percentage.
static constexpr int HONOUR_WEIGHT = 167;

// Levels nest, so a season counted at CHAMPION_LEVEL is also counted at PENNANT_LEVEL and
// PLAYOFF_LEVEL; a title season scores three honours in the summary.
static int Count_Seasons_Finishing(int nTeam, int nSeasons, int nLevel) {
    int nCount = 0;
    for (int s = 0; s < nSeasons; ++s) {
        if (Get_Team_Yearly_Stat(nTeam, s, REC_FINISH) >= nLevel) ++nCount;
    }
    return nCount;
}

static int Sum_Seasons(int nTeam, int nSeasons, int n) {
    int nSum = 0;
    for (int s = 0; s < nSeasons; ++s) nSum += Get_Team_Yearly_Stat(nTeam, s, n);
    return nSum;
}

int Get_Franchise_Summary(int nTeam, int nKind) {
    // Rows 0 to the season index minus one are the completed seasons; the current row is left out,
    // and the clamp keeps the loops within the stored rows.
    int nSeasons = Clamp_Int(0, Get_Season_Index(), NUM_SEASON_ROWS);
    switch (nKind) {
        case 1: return Count_Seasons_Finishing(nTeam, nSeasons, CHAMPION_LEVEL);
        case 2: return Count_Seasons_Finishing(nTeam, nSeasons, PENNANT_LEVEL);
        case 3: return Count_Seasons_Finishing(nTeam, nSeasons, PLAYOFF_LEVEL);
        case 4: return Sum_Seasons(nTeam, nSeasons, REC_WINS);
        case 5: return Sum_Seasons(nTeam, nSeasons, REC_LOSSES);
        // The rating: career winning percentage per mille, plus HONOUR_WEIGHT per honour averaged
        // over the seasons, plus the FS_FRANCHISE_RANK value, scaled by a weight that grows with
        // the square root of the seasons.
        case 0: {
            int nWins = Get_Franchise_Summary(nTeam, 4);
            int nLosses = Get_Franchise_Summary(nTeam, 5);
            int nPct = Mul_Div(1000, nWins, nWins + nLosses);
            int nHonours =
                Get_Franchise_Summary(nTeam, 3) + Get_Franchise_Summary(nTeam, 2) + Get_Franchise_Summary(nTeam, 1);
            // 3 honours over 10 seasons give 167 * 3 / 10, about 50.
            int nHistory = Mul_Div(HONOUR_WEIGHT, nHonours, nSeasons);
            int nRating = nPct + nHistory + Get_Team_Financial_Stat(nTeam, FS_FRANCHISE_RANK);
            // The weight reaches 1000 at 10 seasons (the root of 1,000,000); after 5 seasons it is
            // the root of 500,000, about 707, so 70.7% of the rating counts.
            int nWeight = Min_Int(1000, Round_Sqrt(nSeasons * 100000));
            // A negative product is floored at 0.
            return Max_Int(0, Mul_Div(nRating, nWeight, 1000));
        }
        // Any other kind is reported and gives 0.
        default: Report_Out_Of_Bounds("nKind", "Get_Franchise_Summary"); return 0;
    }
}

// Zeroes every team record at once, strings, results history, season rows and the team totals kept
// in each record included.
void Clear_All_Teams() { std::memset(gU.aTeams, 0, sizeof gU.aTeams); }
