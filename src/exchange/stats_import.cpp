#include "exchange/stats_import.h"

#include <climits>
#include <cstdint>

#include "exchange/exchange_input.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/text_file.h"

static const char* const gaszCategoryNames[NUM_IMPORT_CATEGORIES] = {
    "(No Stat)",
    "Age",
    "All Star Games",
    "Assists",
    "At Bats",
    "Batters Faced",
    "Batting Hand",
    "Blown Saves",
    "Caught Stealing",
    "Complete Games",
    "Contract Length",
    "Double Plays",
    "Doubles",
    "Doubles Allowed",
    "Earned Runs",
    "Errors",
    "Games Played",
    "Games Started",
    "Gold Gloves",
    "Height",
    "Hit Batters",
    "Hit By Pitch",
    "Hits",
    "Hits Allowed",
    "Homers",
    "Homers Allowed",
    "Injured Days",
    "Innings Pitched",
    "Losses",
    "Passed Balls",
    "Playoff Appearances",
    "Position",
    "Putouts",
    "RBIs",
    "Runs",
    "Runs Allowed",
    "Salary",
    "Saves",
    "Seasons Played",
    "Shutouts",
    "Starts",
    "Stolen Bases",
    "Strikeouts",
    "Strikeouts Allowed",
    "Throwing Hand",
    "Triples",
    "Triples Allowed",
    "Walks",
    "Walks Allowed",
    "Weight",
    "Wild Pitches",
    "Wins",
};

std::string Get_Import_Category_Name(int nCode) {
    if (nCode < 0 || nCode >= NUM_IMPORT_CATEGORIES) return {};
    return gaszCategoryNames[nCode];
}

bool Is_Period_Free_Category(int nCode) {
    switch (nCode) {
        case IC_NO_STAT:
        case IC_AGE:
        case IC_ALL_STAR_GAMES:
        case IC_BATTING_HAND:
        case IC_CONTRACT_LENGTH:
        case IC_GOLD_GLOVES:
        case IC_HEIGHT:
        case IC_INJURED_DAYS:
        case IC_PLAYOFF_APPEARANCES:
        case IC_POSITION:
        case IC_SALARY:
        case IC_SEASONS_PLAYED:
        case IC_THROWING_HAND:
        case IC_WEIGHT: return true;
        default: return false;
    }
}

// Which record of the player a statistic row writes.
enum STAT_KIND { KIND_BATTING, KIND_PITCHING, KIND_FIELDING };

struct STAT_TARGET {
    int nCategory;
    STAT_KIND kind;
    int nStat;
};

// The rows that write one statistic and nothing else.
static const STAT_TARGET gaStatTargets[] = {
    {IC_ASSISTS, KIND_FIELDING, FLD_A},
    {IC_AT_BATS, KIND_BATTING, BAT_AB},
    {IC_BATTERS_FACED, KIND_PITCHING, PIT_BF},
    {IC_BLOWN_SAVES, KIND_PITCHING, PIT_BS},
    {IC_CAUGHT_STEALING, KIND_BATTING, BAT_CS},
    {IC_COMPLETE_GAMES, KIND_PITCHING, PIT_CG},
    {IC_DOUBLE_PLAYS, KIND_FIELDING, FLD_DP},
    {IC_DOUBLES, KIND_BATTING, BAT_2B},
    {IC_DOUBLES_ALLOWED, KIND_PITCHING, PIT_2B},
    {IC_EARNED_RUNS, KIND_PITCHING, PIT_ER},
    {IC_ERRORS, KIND_FIELDING, FLD_E},
    {IC_HIT_BATTERS, KIND_PITCHING, PIT_HBP},
    {IC_HIT_BY_PITCH, KIND_BATTING, BAT_HBP},
    {IC_HITS, KIND_BATTING, BAT_H},
    {IC_HITS_ALLOWED, KIND_PITCHING, PIT_H},
    {IC_HOMERS, KIND_BATTING, BAT_HR},
    {IC_HOMERS_ALLOWED, KIND_PITCHING, PIT_HR},
    {IC_LOSSES, KIND_PITCHING, PIT_L},
    {IC_PUTOUTS, KIND_FIELDING, FLD_PO},
    {IC_RBIS, KIND_BATTING, BAT_RBI},
    {IC_RUNS, KIND_BATTING, BAT_R},
    {IC_RUNS_ALLOWED, KIND_PITCHING, PIT_R},
    {IC_SAVES, KIND_PITCHING, PIT_SV},
    {IC_SHUTOUTS, KIND_PITCHING, PIT_SHO},
    {IC_STARTS, KIND_PITCHING, PIT_GS},
    {IC_STOLEN_BASES, KIND_BATTING, BAT_SB},
    {IC_STRIKEOUTS, KIND_BATTING, BAT_K},
    {IC_STRIKEOUTS_ALLOWED, KIND_PITCHING, PIT_K},
    {IC_TRIPLES, KIND_BATTING, BAT_3B},
    {IC_TRIPLES_ALLOWED, KIND_PITCHING, PIT_3B},
    {IC_WALKS, KIND_BATTING, BAT_BB},
    {IC_WALKS_ALLOWED, KIND_PITCHING, PIT_BB},
    {IC_WILD_PITCHES, KIND_PITCHING, PIT_WP},
    {IC_WINS, KIND_PITCHING, PIT_W},
};

// A number of the file: any int, held to the int range however long.
static int Read_Number(std::string_view text) { return Parse_Saturated_Int(text, INT_MIN, INT_MAX); }

// Sums are taken wide; the setters hold the result to 16 bits.
static int Sum_Of(int nOld, int nAdd) {
    int64_t n = int64_t{nOld} + nAdd;
    return static_cast<int>(n < INT_MIN ? INT_MIN : n > INT_MAX ? INT_MAX : n);
}

// Writes a statistic into the period; Career adds to what is stored. The
// fielding line is the one at the position given; a designated hitter has
// none, so nothing is written for him.
static void Store_Stat(int nTeam, int nSlot, int nPeriod, STAT_KIND kind, int nStat, int nPosition, int nValue) {
    bool bAdd = nPeriod == PERIOD_CAREER;
    switch (kind) {
        case KIND_BATTING:
            if (bAdd) nValue = Sum_Of(Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat), nValue);
            Set_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat, nValue);
            break;
        case KIND_PITCHING:
            if (bAdd) nValue = Sum_Of(Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat), nValue);
            Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat, nValue);
            break;
        case KIND_FIELDING:
            if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) return;
            if (bAdd) nValue = Sum_Of(Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, nStat), nValue);
            Set_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, nStat, nValue);
            break;
    }
}

static void Add_To_Attribute(int nTeam, int nSlot, int nAttribute, int nValue) {
    Set_Player_Attribute(nTeam, nSlot, nAttribute, Sum_Of(Get_Player_Attribute(nTeam, nSlot, nAttribute), nValue));
}

// Feet and inches however they were written: 6'2", 6-2, 6 2 and 62 are all
// six feet two; three or more digits are feet and two digits of inches.
static int Height_In_Inches(std::string_view text) {
    std::string s(text);
    for (char c : {'"', '-', '\'', ' '}) Remove_Char(s, c);
    int v = Read_Number(s);
    if (v < 0) return 0;
    if (v >= 100) return 12 * (v / 100) + v % 100;
    return 12 * (v / 10) + v % 10;
}

static void Store_Hand(int nTeam, int nSlot, int nAttribute, std::string_view text, bool bBothAllowed) {
    if (Same_Text_Ignoring_Case(text, "L")) {
        Set_Player_Attribute(nTeam, nSlot, nAttribute, 0);
    } else if (Same_Text_Ignoring_Case(text, "R")) {
        Set_Player_Attribute(nTeam, nSlot, nAttribute, 1);
    } else if (bBothAllowed && (Same_Text_Ignoring_Case(text, "S") || Same_Text_Ignoring_Case(text, "B"))) {
        Set_Player_Attribute(nTeam, nSlot, nAttribute, 2);
    }
}

// Positions are written 1 (pitcher) to 10 (designated hitter); any other
// number leaves the position as it was.
static void Store_Position(int nTeam, int nSlot, std::string_view text) {
    int nNumber = Read_Number(text);
    if (nNumber >= 1 && nNumber <= DESIGNATED_HITTER + 1) Set_Player_Attribute(nTeam, nSlot, PA_POSITION, nNumber - 1);
}

static bool Import_Attribute(int nTeam, int nSlot, int nPeriod, int nCategory, std::string_view text) {
    switch (nCategory) {
        case IC_NO_STAT: break;
        case IC_AGE: Set_Player_Attribute(nTeam, nSlot, PA_AGE, Read_Number(text)); break;
        case IC_ALL_STAR_GAMES: Add_To_Attribute(nTeam, nSlot, PA_ALL_STAR_GAMES, Read_Number(text)); break;
        case IC_BATTING_HAND: Store_Hand(nTeam, nSlot, PA_BATS, text, true); break;
        case IC_CONTRACT_LENGTH: Set_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS, Read_Number(text)); break;
        case IC_GOLD_GLOVES: Add_To_Attribute(nTeam, nSlot, PA_GOLD_GLOVES, Read_Number(text)); break;
        case IC_HEIGHT: Set_Player_Attribute(nTeam, nSlot, PA_HEIGHT, Height_In_Inches(text)); break;
        case IC_INJURED_DAYS: Set_Player_Attribute(nTeam, nSlot, PA_INJURY_DAYS, Read_Number(text)); break;
        case IC_PLAYOFF_APPEARANCES: Add_To_Attribute(nTeam, nSlot, PA_PLAYOFFS, Read_Number(text)); break;
        case IC_POSITION: Store_Position(nTeam, nSlot, text); break;
        case IC_SALARY: Set_Player_Attribute(nTeam, nSlot, PA_SALARY, Read_Number(text) / 1000); break;
        case IC_SEASONS_PLAYED:
            if (nPeriod == PERIOD_CAREER) {
                Add_To_Attribute(nTeam, nSlot, PA_SEASONS, Read_Number(text));
            } else {
                Set_Player_Attribute(nTeam, nSlot, PA_SEASONS, Read_Number(text));
            }
            break;
        case IC_THROWING_HAND: Store_Hand(nTeam, nSlot, PA_THROWS, text, false); break;
        case IC_WEIGHT: Set_Player_Attribute(nTeam, nSlot, PA_WEIGHT, Read_Number(text)); break;
        default: return false;
    }
    return true;
}

void Import_Stat_Value(int nTeam, int nSlot, int nPeriod, int nCategory, std::string_view text) {
    if (Import_Attribute(nTeam, nSlot, nPeriod, nCategory, text)) return;
    int nPosition = Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
    bool bPitcher = nPosition == PITCHER;
    switch (nCategory) {
        case IC_GAMES_PLAYED: {
            int nGames = Read_Number(text);
            Store_Stat(nTeam, nSlot, nPeriod, KIND_FIELDING, FLD_G, nPosition, nGames);
            if (bPitcher) {
                Store_Stat(nTeam, nSlot, nPeriod, KIND_PITCHING, PIT_G, nPosition, nGames);
            } else {
                Store_Stat(nTeam, nSlot, nPeriod, KIND_BATTING, BAT_G, nPosition, nGames);
            }
            return;
        }
        case IC_GAMES_STARTED: {
            int nStarts = Read_Number(text);
            Store_Stat(nTeam, nSlot, nPeriod, KIND_FIELDING, FLD_GS, nPosition, nStarts);
            if (bPitcher) Store_Stat(nTeam, nSlot, nPeriod, KIND_PITCHING, PIT_GS, nPosition, nStarts);
            return;
        }
        case IC_INNINGS_PITCHED:
            Store_Stat(nTeam, nSlot, nPeriod, KIND_PITCHING, PIT_OUTS, nPosition, Innings_Text_To_Outs(text));
            return;
        case IC_PASSED_BALLS:
            Store_Stat(nTeam, nSlot, nPeriod, KIND_FIELDING, FLD_PB, CATCHER, Read_Number(text));
            return;
        default: break;
    }
    for (const STAT_TARGET& target : gaStatTargets) {
        if (target.nCategory == nCategory) {
            Store_Stat(nTeam, nSlot, nPeriod, target.kind, target.nStat, nPosition, Read_Number(text));
            return;
        }
    }
}

// The first league player whose name is the text, ignoring case.
static bool Find_Import_Player(std::string_view name, int* pnTeam, int* pnSlot) {
    for (int nTeam = 0; nTeam < MAX_LEAGUE_TEAMS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (Player_Exists(nTeam, nSlot) && Same_Text_Ignoring_Case(name, Get_Player_Full_Name(nTeam, nSlot))) {
                *pnTeam = nTeam;
                *pnSlot = nSlot;
                return true;
            }
        }
    }
    return false;
}

// Cuts the next field off the line, at most MAX_IMPORT_FIELD characters of
// it; true when it was the last.
static bool Cut_Field(std::string& field, std::string& line) {
    bool bLast = Split_CSV_Field(field, line) != 0;
    if (field.size() > MAX_IMPORT_FIELD) field.resize(MAX_IMPORT_FIELD);
    return bLast;
}

// A name alone, or a name that matches nobody, imports nothing.
static bool Import_Line(std::string line, const int anCategory[IMPORT_FIELDS], int nPeriod) {
    std::string field;
    if (Cut_Field(field, line)) return false;
    int nTeam, nSlot;
    if (!Find_Import_Player(field, &nTeam, &nSlot)) return false;
    bool bLast = false;
    for (int k = 0; k < IMPORT_FIELDS && !bLast; ++k) {
        bLast = Cut_Field(field, line);
        Import_Stat_Value(nTeam, nSlot, nPeriod, anCategory[k], field);
    }
    return true;
}

IMPORT_RESULT Import_Stats_From_File(std::string_view name, const int anCategory[IMPORT_FIELDS], int nPeriod) {
    IMPORT_RESULT result;
    INPUT_FILE file;
    if (!Open_Input_File(file, "input\\" + std::string(name))) return result;
    result.bOpened = true;
    std::string sLine;
    while (Read_Input_Line(file, sLine, MAX_IMPORT_LINE)) {
        if (Import_Line(sLine, anCategory, nPeriod)) ++result.nImported;
    }
    result.nLines = file.nLines;
    Close_Input_File(file);
    return result;
}
