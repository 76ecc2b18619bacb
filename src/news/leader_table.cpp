/*
 * Fills leader boxes, each holding the top LEADER_ROWS players of the category chosen for it in a
 * universe value, for the period and league chosen in other universe values. gaLeaderCategories
 * gives each category number the way its value is read, printed and ranked, and the playing time
 * it demands. Compute_Leaders resets each box to the category's worst value and inserts every
 * filled roster slot of the shown clubs in ranked order. Get_Leader_Entry and Format_Leader_Value
 * only read the results, so Compute_Leaders must run again after settings or stats change.
 */
#include "news/leader_table.h"

#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/error_log.h"

// How a category's value is read and written.
enum LEADER_SOURCE { FROM_BATTING, FROM_PITCHING, FROM_DERIVED, FROM_SALARY };
// The way Format_Leader_Value prints a value of the category.
enum LEADER_FORMAT { AS_AVERAGE, AS_COUNT, AS_PERCENT, AS_HUNDREDTHS, AS_MONEY };
// The playing time a rate category asks for.
enum LEADER_QUALIFIER { ALWAYS, AT_BATS, OUTS, STEALS, SAVES, QUALITY_STARTS };

// A row's index in gaLeaderCategories is its category number.
struct LEADER_CATEGORY {
    const char* szName;
    LEADER_SOURCE nSource;
    int nStat;
    LEADER_FORMAT nFormat;
    bool bLowerBetter;
    LEADER_QUALIFIER nQualifier;
};

// The order must match the category numbers stored in the leader-box universe values.
static const LEADER_CATEGORY gaLeaderCategories[LEADER_CATEGORIES] = {
    {"Average", FROM_DERIVED, DS_AVG, AS_AVERAGE, false, AT_BATS},
    {"Hits", FROM_BATTING, BAT_H, AS_COUNT, false, ALWAYS},
    {"Doubles", FROM_BATTING, BAT_2B, AS_COUNT, false, ALWAYS},
    {"Triples", FROM_BATTING, BAT_3B, AS_COUNT, false, ALWAYS},
    {"Home Runs", FROM_BATTING, BAT_HR, AS_COUNT, false, ALWAYS},
    {"Total Bases", FROM_DERIVED, DS_TB, AS_COUNT, false, ALWAYS},
    {"RBIs", FROM_BATTING, BAT_RBI, AS_COUNT, false, ALWAYS},
    {"Walks", FROM_BATTING, BAT_BB, AS_COUNT, false, ALWAYS},
    {"Steals", FROM_BATTING, BAT_SB, AS_COUNT, false, ALWAYS},
    {"Steal Success", FROM_DERIVED, DS_SB_PCT, AS_PERCENT, false, STEALS},
    {"Runs", FROM_BATTING, BAT_R, AS_COUNT, false, ALWAYS},
    {"On Base", FROM_DERIVED, DS_OBP, AS_AVERAGE, false, AT_BATS},
    {"Slugging", FROM_DERIVED, DS_SLG, AS_AVERAGE, false, AT_BATS},
    {"Production", FROM_DERIVED, DS_OPS, AS_AVERAGE, false, AT_BATS},
    {"ERA", FROM_DERIVED, DS_ERA, AS_HUNDREDTHS, true, OUTS},
    {"Wins", FROM_PITCHING, PIT_W, AS_COUNT, false, ALWAYS},
    {"Winning %", FROM_DERIVED, DS_WIN_PCT, AS_AVERAGE, false, OUTS},
    {"Saves", FROM_PITCHING, PIT_SV, AS_COUNT, false, ALWAYS},
    {"Save Success", FROM_DERIVED, DS_SV_PCT, AS_PERCENT, false, SAVES},
    {"Strikeouts", FROM_PITCHING, PIT_K, AS_COUNT, false, ALWAYS},
    {"Opp. Average", FROM_DERIVED, DS_OPP_AVG, AS_AVERAGE, true, OUTS},
    {"Opp. Slugging", FROM_DERIVED, DS_OPP_SLG, AS_AVERAGE, true, OUTS},
    {"Opp. On Base", FROM_DERIVED, DS_OPP_OBP, AS_AVERAGE, true, OUTS},
    {"Runners / 9 IP", FROM_DERIVED, DS_RUNNERS_PER_9, AS_HUNDREDTHS, true, OUTS},
    {"Quality Starts", FROM_PITCHING, PIT_QS, AS_COUNT, false, ALWAYS},
    {"QS %", FROM_DERIVED, DS_QS_PCT, AS_PERCENT, false, QUALITY_STARTS},
    {"CG", FROM_PITCHING, PIT_CG, AS_COUNT, false, ALWAYS},
    {"Shutouts", FROM_PITCHING, PIT_SHO, AS_COUNT, false, ALWAYS},
    {"Salary", FROM_SALARY, PA_SALARY, AS_MONEY, false, ALWAYS},
    {"Games Played", FROM_BATTING, BAT_G, AS_COUNT, false, ALWAYS},
};

// Box k holds entries k*LEADER_ROWS through k*LEADER_ROWS+LEADER_ROWS-1, best first.
static LEADER_ENTRY gaLeaders[LEADER_BOXES * LEADER_ROWS];

static bool Is_Category(int nCategory) { return nCategory >= 0 && nCategory < LEADER_CATEGORIES; }

int Get_Leader_Box_Category(int k) {
    if (k < 0 || k >= LEADER_BOXES) return 0;
    // A box out of range gives category 0. The stored value is clamped with Clamp_Int between 0
    // and LEADER_PRESSED_CATEGORY, which Get_Leader_Stat_Value scores as 0 for every player.
    return Clamp_Int(0, Get_Universe_Value(UV_LEADER_BOX1 + k), LEADER_PRESSED_CATEGORY);
}

std::string Get_Leader_Stat_Name(int nCategory) {
    return Is_Category(nCategory) ? gaLeaderCategories[nCategory].szName : "";
}

std::string Get_Leader_Heading_Name(int nCategory) { return Get_Leader_Stat_Name(nCategory); }

// Unknown categories count as higher-better, so Worst_Value gives them 0.
bool Is_Higher_Better(int nCategory) { return !Is_Category(nCategory) || !gaLeaderCategories[nCategory].bLowerBetter; }

// Every row starts at this value, and a player enters only by beating it strictly. In a
// higher-better box, a value of 0 therefore never shows.
static int32_t Worst_Value(int nCategory) { return Is_Higher_Better(nCategory) ? 0 : LEADER_WORST_LOW_VALUE; }

bool Is_Better_Leader_Value(int32_t nValue, int32_t nCurrent, int nCategory) {
    if (!Is_Category(nCategory)) return false;
    // The strict comparison means an equal value never displaces a row, so earlier-ranked players
    // keep ties.
    return Is_Higher_Better(nCategory) ? nValue > nCurrent : nValue < nCurrent;
}

// The games of the period so far, at least 1.
static int Period_Games(int nPeriod) {
    const int nSeasonGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    int nGames = nSeasonGames;
    if (nPeriod == PERIOD_THIS_SEASON) nGames = Min_Int(Mul_Div(Get_Days_Elapsed(), 9, 10), nSeasonGames);
    if (nPeriod == PERIOD_MINORS) nGames = Min_Int(Mul_Div(Get_Days_Elapsed(), nSeasonGames / 2, 180), nSeasonGames);
    // The floor of 1 keeps the playing-time bars from dropping to zero early in the period.
    return Max_Int(nGames, 1);
}

bool Is_Leader_Qualified(int nTeam, int nSlot, int nPeriod, int nCategory) {
    if (!Is_Category(nCategory)) return false;
    const LEADER_QUALIFIER nQualifier = gaLeaderCategories[nCategory].nQualifier;
    if (nQualifier == ALWAYS) return true;
    // With g = 90 the bars are 270 at bats or outs, 9 steals, and 4 saves or quality starts (90/20
    // rounds down).
    const int g = Period_Games(nPeriod);
    switch (nQualifier) {
        case STEALS: return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_SB) >= g / 10;
        case SAVES: return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_SV) >= g / 20;
        case QUALITY_STARTS: return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_QS) >= g / 20;
        case OUTS: return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_OUTS) >= 3 * g;
        case AT_BATS: return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_AB) >= 3 * g;
        case ALWAYS: break;
    }
    return true;
}

static int32_t Read_Value(int nTeam, int nSlot, int nPeriod, const LEADER_CATEGORY& category) {
    switch (category.nSource) {
        case FROM_BATTING: return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, category.nStat);
        case FROM_PITCHING: return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, category.nStat);
        case FROM_DERIVED: return Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, category.nStat);
        // Salary is a player attribute, so the period is ignored.
        case FROM_SALARY: return Get_Player_Attribute(nTeam, nSlot, category.nStat);
    }
    return 0;
}

int32_t Get_Leader_Stat_Value(int nTeam, int nSlot, int nCategory) {
    if (nCategory == LEADER_PRESSED_CATEGORY) return 0;
    if (!Is_Category(nCategory)) {
        Report_Error("nCategory out of bounds in Get_Leader_Stat_Value()");
        return 0;
    }
    // A period from a saved game that is none of the four lists nobody.
    const int nPeriod = Get_Universe_Value(UV_LEADERS_PERIOD);
    if (nPeriod < 0 || nPeriod >= LEADER_PERIODS || !Is_Valid_Team(nTeam)) return Worst_Value(nCategory);
    // Players who fall short of the bar get the worst value, so Rank_Player never places them.
    if (!Is_Leader_Qualified(nTeam, nSlot, nPeriod, nCategory)) return Worst_Value(nCategory);
    return Read_Value(nTeam, nSlot, nPeriod, gaLeaderCategories[nCategory]);
}

std::string Format_Leader_Value(int32_t nValue, int nCategory) {
    if (!Is_Category(nCategory)) return "";
    // A lower-better box's unfilled rows keep this value and print blank, just as zero counts do.
    if (!Is_Higher_Better(nCategory) && nValue == LEADER_WORST_LOW_VALUE) return "";
    switch (gaLeaderCategories[nCategory].nFormat) {
        case AS_AVERAGE: return Format_Average(nValue);
        case AS_COUNT: return nValue == 0 ? "" : Format_Text("%d", nValue);
        // For example, 853 prints as "85.3%", a hundredths value of 345 prints as "3.45", 850
        // prints as "$850K" and 2350 prints as "$2.3M".
        case AS_PERCENT: return Format_Text("%d.%d%%", nValue / 10, nValue % 10);
        case AS_HUNDREDTHS: return Format_Text("%d.%02d", nValue / 100, nValue % 100);
        case AS_MONEY:
            if (nValue < 1000) return Format_Text("$%dK", nValue);
            return Format_Text("$%d.%dM", nValue / 1000, nValue % 1000 / 100);
    }
    return "";
}

static void Reset_Leaders() {
    for (int k = 0; k < LEADER_BOXES; ++k) {
        // The worst value follows each box's own category, so lower-better boxes start high.
        const int32_t nWorst = Worst_Value(Get_Leader_Box_Category(k));
        for (int r = 0; r < LEADER_ROWS; ++r) gaLeaders[k * LEADER_ROWS + r] = LEADER_ENTRY{NO_TEAM, -1, nWorst};
    }
}

// Puts the player into box k at the first row his value beats, the rows
// below moving down one place.
static void Rank_Player(int k, int nCategory, int nTeam, int nSlot, int32_t nValue) {
    // Insertion into a ranked list: a value that beats no row is dropped, and each insertion
    // pushes the last row out.
    LEADER_ENTRY* pBox = gaLeaders + k * LEADER_ROWS;
    for (int r = 0; r < LEADER_ROWS; ++r) {
        if (!Is_Better_Leader_Value(nValue, pBox[r].nValue, nCategory)) continue;
        for (int i = LEADER_ROWS - 1; i > r; --i) pBox[i] = pBox[i - 1];
        // Team and slot are narrowed to int8_t to fit the entry.
        pBox[r] = LEADER_ENTRY{static_cast<int8_t>(nTeam), static_cast<int8_t>(nSlot), nValue};
        return;
    }
}

static bool Team_In_Leaders_League(int nTeam) {
    const int nLeague = Get_Shown_League(Get_Universe_Value(UV_LEADERS_LEAGUE));
    // LEADERS_BOTH_LEAGUES admits every club.
    return nLeague == LEADERS_BOTH_LEAGUES || Get_Team_League(nTeam) == nLeague;
}

void Compute_Leaders() {
    // Resetting first clears entries left from earlier settings.
    Reset_Leaders();
    int anCategory[LEADER_BOXES];
    // Box categories are read once, so all players in a box are ranked under the same category.
    for (int k = 0; k < LEADER_BOXES; ++k) anCategory[k] = Get_Leader_Box_Category(k);
    for (int nTeam = 0; nTeam < HALL_OF_FAME_BATTERS; ++nTeam) {
        if (!Is_Valid_Team(nTeam) || !Team_In_Leaders_League(nTeam)) continue;
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot)) continue;
            for (int k = 0; k < LEADER_BOXES; ++k) {
                // Each player is offered to every box, and each box ranks him on its own
                // category's value.
                Rank_Player(k, anCategory[k], nTeam, nSlot, Get_Leader_Stat_Value(nTeam, nSlot, anCategory[k]));
            }
        }
    }
}

LEADER_ENTRY Get_Leader_Entry(int k, int r) {
    // An out-of-range request gets an empty row with value 0.
    if (k < 0 || k >= LEADER_BOXES || r < 0 || r >= LEADER_ROWS) return LEADER_ENTRY{NO_TEAM, -1, 0};
    return gaLeaders[k * LEADER_ROWS + r];
}
