#include "exchange/stats_import.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <set>

#include "exchange/exchange_input.h"
#include "exchange/player_name_index.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/text_file.h"
#include "platform/error_log.h"
#include "platform/files.h"
#include "platform/progress_window.h"
#include "season/league_check.h"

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

// How one value of a line went.
static IMPORT_VALUE_RESULT Result_Of(bool bHeld) { return bHeld ? IMPORT_VALUE_HELD : IMPORT_VALUE_STORED; }

// A number of the file held to nMin..nMax; false when the text holds no
// number, and then nothing is stored. *pbHeld tells whether it was held.
static bool Read_Number(std::string_view text, int nMin, int nMax, int* pnValue, bool* pbHeld) {
    int nWide = 0;
    if (!Parse_Int_Field(text, INT_MIN, INT_MAX, &nWide)) return false;
    *pnValue = Clamp_Int(nMin, nWide, nMax);
    *pbHeld = *pnValue != nWide;
    return true;
}

// Sums are taken wide and held to the field's range.
static int Sum_Of(int nOld, int nAdd, int nMin, int nMax) {
    int64_t n = int64_t{nOld} + nAdd;
    return static_cast<int>(n < nMin ? nMin : n > nMax ? nMax : n);
}

static int Get_Stat(int nTeam, int nSlot, int nPeriod, STAT_KIND kind, int nStat, int nPosition) {
    switch (kind) {
        case KIND_BATTING: return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat);
        case KIND_PITCHING: return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat);
        case KIND_FIELDING: return Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, nStat);
    }
    return 0;
}

// Writes a statistic (already held to its 16-bit field) into the period;
// Career adds to what is stored, the sum held to the same range. The
// fielding line is the one at the position given; a designated hitter has
// none, so nothing is written for him.
static void Store_Stat(int nTeam, int nSlot, int nPeriod, STAT_KIND kind, int nStat, int nPosition, int nValue) {
    if (kind == KIND_FIELDING && (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS)) return;
    if (nPeriod == PERIOD_CAREER) {
        nValue = Sum_Of(Get_Stat(nTeam, nSlot, nPeriod, kind, nStat, nPosition), nValue, INT16_MIN, INT16_MAX);
    }
    switch (kind) {
        case KIND_BATTING: Set_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat, nValue); break;
        case KIND_PITCHING: Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat, nValue); break;
        case KIND_FIELDING: Set_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, nStat, nValue); break;
    }
}

// The value of an attribute row: set, or added to what is stored. The
// number, or the sum, is held only to what the 16-bit field can take.
static IMPORT_VALUE_RESULT Store_Attribute(int nTeam, int nSlot, int nAttribute, std::string_view text, bool bAdd) {
    int nValue = 0;
    bool bHeld = false;
    if (!Read_Number(text, INT16_MIN, INT16_MAX, &nValue, &bHeld)) return IMPORT_VALUE_REFUSED;
    if (bAdd) {
        int nSum = Sum_Of(Get_Player_Attribute(nTeam, nSlot, nAttribute), nValue, INT16_MIN, INT16_MAX);
        bHeld = bHeld || nSum != Get_Player_Attribute(nTeam, nSlot, nAttribute) + nValue;
        nValue = nSum;
    }
    Set_Player_Attribute(nTeam, nSlot, nAttribute, nValue);
    return Result_Of(bHeld);
}

// Feet and inches: every double quote, hyphen and apostrophe is dropped
// (6'2", 6-2); three or more digits are feet and two digits of inches, fewer
// are feet and one digit of inches.
static IMPORT_VALUE_RESULT Store_Height(int nTeam, int nSlot, std::string_view text) {
    std::string s(text);
    for (char c : {'"', '-', '\''}) Remove_Char(s, c);
    int v = 0;
    bool bHeld = false;
    if (!Read_Number(s, 0, INT_MAX, &v, &bHeld)) return IMPORT_VALUE_REFUSED;
    int64_t nInches = v >= 100 ? 12 * int64_t{v / 100} + v % 100 : 12 * int64_t{v / 10} + v % 10;
    int nHeight = static_cast<int>(nInches > INT16_MAX ? INT16_MAX : nInches);
    Set_Player_Attribute(nTeam, nSlot, PA_HEIGHT, nHeight);
    return Result_Of(bHeld || nHeight != nInches);
}

static IMPORT_VALUE_RESULT Store_Hand(int nTeam, int nSlot, int nAttribute, std::string_view text, bool bBothAllowed) {
    if (Same_Text_Ignoring_Case(text, "L")) {
        Set_Player_Attribute(nTeam, nSlot, nAttribute, 0);
    } else if (Same_Text_Ignoring_Case(text, "R")) {
        Set_Player_Attribute(nTeam, nSlot, nAttribute, 1);
    } else if (bBothAllowed && (Same_Text_Ignoring_Case(text, "S") || Same_Text_Ignoring_Case(text, "B"))) {
        Set_Player_Attribute(nTeam, nSlot, nAttribute, 2);
    } else {
        return IMPORT_VALUE_REFUSED;
    }
    return IMPORT_VALUE_STORED;
}

// Positions are written 1 (pitcher) to 10 (designated hitter); any other
// number leaves the position as it was.
static IMPORT_VALUE_RESULT Store_Position(int nTeam, int nSlot, std::string_view text) {
    int nNumber = 0;
    if (!Parse_Int_Field(text, INT_MIN, INT_MAX, &nNumber) || nNumber < 1 || nNumber > DESIGNATED_HITTER + 1) {
        return IMPORT_VALUE_REFUSED;
    }
    Set_Player_Attribute(nTeam, nSlot, PA_POSITION, nNumber - 1);
    return IMPORT_VALUE_STORED;
}

// Dollars to thousands (whole thousands, cut), held only to what the 16-bit
// field can take.
static IMPORT_VALUE_RESULT Store_Salary(int nTeam, int nSlot, std::string_view text) {
    int nDollars = 0;
    bool bHeld = false;
    if (!Read_Number(text, INT_MIN, INT_MAX, &nDollars, &bHeld)) return IMPORT_VALUE_REFUSED;
    int nThousands = nDollars / 1000;
    int nSalary = Clamp_Int(INT16_MIN, nThousands, INT16_MAX);
    Set_Player_Attribute(nTeam, nSlot, PA_SALARY, nSalary);
    return Result_Of(bHeld || nSalary != nThousands);
}

// The attribute rows; false for a statistic row.
static bool Import_Attribute(int nTeam, int nSlot, int nPeriod, int nCategory, std::string_view text,
                             IMPORT_VALUE_RESULT* pResult) {
    auto Set = [&](int nAttribute) { return Store_Attribute(nTeam, nSlot, nAttribute, text, false); };
    auto Add = [&](int nAttribute) { return Store_Attribute(nTeam, nSlot, nAttribute, text, true); };
    switch (nCategory) {
        case IC_NO_STAT: *pResult = IMPORT_VALUE_STORED; break;
        case IC_AGE: *pResult = Set(PA_AGE); break;
        case IC_ALL_STAR_GAMES: *pResult = Add(PA_ALL_STAR_GAMES); break;
        case IC_BATTING_HAND: *pResult = Store_Hand(nTeam, nSlot, PA_BATS, text, true); break;
        case IC_CONTRACT_LENGTH: *pResult = Set(PA_CONTRACT_YEARS); break;
        case IC_GOLD_GLOVES: *pResult = Add(PA_GOLD_GLOVES); break;
        case IC_HEIGHT: *pResult = Store_Height(nTeam, nSlot, text); break;
        case IC_INJURED_DAYS: *pResult = Set(PA_INJURY_DAYS); break;
        case IC_PLAYOFF_APPEARANCES: *pResult = Add(PA_PLAYOFFS); break;
        case IC_POSITION: *pResult = Store_Position(nTeam, nSlot, text); break;
        case IC_SALARY: *pResult = Store_Salary(nTeam, nSlot, text); break;
        case IC_SEASONS_PLAYED: *pResult = nPeriod == PERIOD_CAREER ? Add(PA_SEASONS) : Set(PA_SEASONS); break;
        case IC_THROWING_HAND: *pResult = Store_Hand(nTeam, nSlot, PA_THROWS, text, false); break;
        case IC_WEIGHT: *pResult = Set(PA_WEIGHT); break;
        default: return false;
    }
    return true;
}

// Innings as the game writes them ("45.2": two thirds past 45 innings); the
// text must begin with a number.
static bool Read_Innings(std::string_view text, int* pnOuts, bool* pbHeld) {
    int nWhole = 0;
    bool bDigits = Parse_Int_Field(text, INT_MIN, INT_MAX, &nWhole);
    size_t nDot = text.find('.');
    bool bThirds =
        nDot != std::string_view::npos && nDot + 1 < text.size() && text[nDot + 1] >= '0' && text[nDot + 1] <= '9';
    if (!bDigits && !bThirds) return false;
    // Whole innings past the limit hold to it, before the outs could
    // overflow. The number is taken as the innings reader takes it, so 1e9
    // and 0x1p30 are as many innings as 1000000000 (the reader gives no outs
    // at all for so many).
    double dInnings = std::strtod(std::string(text).c_str(), nullptr);
    if (dInnings <= INT16_MIN / 3 - 1 || dInnings >= INT16_MAX / 3 + 1) {
        *pnOuts = dInnings < 0 ? INT16_MIN : INT16_MAX;
        *pbHeld = true;
        return true;
    }
    int nOuts = Innings_Text_To_Outs(text);
    *pnOuts = Clamp_Int(INT16_MIN, nOuts, INT16_MAX);
    *pbHeld = *pnOuts != nOuts;
    return true;
}

IMPORT_VALUE_RESULT Import_Stat_Value(int nTeam, int nSlot, int nPeriod, int nCategory, std::string_view text) {
    IMPORT_VALUE_RESULT result = IMPORT_VALUE_REFUSED;
    if (Import_Attribute(nTeam, nSlot, nPeriod, nCategory, text, &result)) return result;
    int nPosition = Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
    bool bPitcher = nPosition == PITCHER;
    int nValue = 0;
    bool bHeld = false;
    bool bNumber = nCategory == IC_INNINGS_PITCHED ? Read_Innings(text, &nValue, &bHeld)
                                                   : Read_Number(text, INT16_MIN, INT16_MAX, &nValue, &bHeld);
    switch (nCategory) {
        case IC_GAMES_PLAYED:
            if (!bNumber) break;
            Store_Stat(nTeam, nSlot, nPeriod, KIND_FIELDING, FLD_G, nPosition, nValue);
            if (bPitcher) {
                Store_Stat(nTeam, nSlot, nPeriod, KIND_PITCHING, PIT_G, nPosition, nValue);
            } else {
                Store_Stat(nTeam, nSlot, nPeriod, KIND_BATTING, BAT_G, nPosition, nValue);
            }
            return Result_Of(bHeld);
        case IC_GAMES_STARTED:
            if (!bNumber) break;
            Store_Stat(nTeam, nSlot, nPeriod, KIND_FIELDING, FLD_GS, nPosition, nValue);
            if (bPitcher) Store_Stat(nTeam, nSlot, nPeriod, KIND_PITCHING, PIT_GS, nPosition, nValue);
            return Result_Of(bHeld);
        case IC_INNINGS_PITCHED:
            if (!bNumber) break;
            Store_Stat(nTeam, nSlot, nPeriod, KIND_PITCHING, PIT_OUTS, nPosition, nValue);
            return Result_Of(bHeld);
        case IC_PASSED_BALLS:
            if (!bNumber) break;
            Store_Stat(nTeam, nSlot, nPeriod, KIND_FIELDING, FLD_PB, CATCHER, nValue);
            return Result_Of(bHeld);
        default:
            for (const STAT_TARGET& target : gaStatTargets) {
                if (target.nCategory != nCategory) continue;
                if (!bNumber) break;
                Store_Stat(nTeam, nSlot, nPeriod, target.kind, target.nStat, nPosition, nValue);
                return Result_Of(bHeld);
            }
            break;
    }
    return IMPORT_VALUE_REFUSED;
}

// Cuts the next field off the line, at most MAX_IMPORT_FIELD characters of
// it; true when it was the last.
static bool Cut_Field(std::string& field, std::string& line) {
    bool bLast = Split_CSV_Field(field, line) != 0;
    if (field.size() > MAX_IMPORT_FIELD) field.resize(MAX_IMPORT_FIELD);
    return bLast;
}

// The names several players share that an import has listed so far.
using LISTED_NAMES = std::set<const NAMED_PLAYER*>;

// Which of the players a shared name means cannot be known: the name goes
// once to the import's list of shared names, as "name (count)".
static void List_Shared_Name(const std::string& name, const NAMED_PLAYER* pFound, LISTED_NAMES* pListed,
                             IMPORT_RESULT* pResult) {
    if (!pListed->insert(pFound).second) return;
    // A fresh game folder has no output folder yet.
    if (pResult->nShared == 0) Make_Output_Folder();
    Append_Line_To_File(IMPORT_SHARED_NAMES_FILE, Format_Text("%s (%d)", name.c_str(), pFound->nCount));
    if (pResult->sharedNames.size() < MAX_SUMMARY_SHARED_NAMES) pResult->sharedNames.push_back(name);
    ++pResult->nShared;
}

// One line into the player it names: false when it names nobody (a blank
// line counts as neither); a name alone imports nothing, and a name several
// players share changes none of them.
static bool Import_Line(std::string line, const PLAYER_NAME_INDEX& index, const int anCategory[IMPORT_FIELDS],
                        int nPeriod, LISTED_NAMES* pListed, IMPORT_RESULT* pResult) {
    std::string field;
    bool bLast = Cut_Field(field, line);
    const NAMED_PLAYER* pFound = Find_Indexed_Name(index, field);
    if (pFound == nullptr) return false;
    if (bLast) return true;
    if (pFound->nCount > 1) {
        List_Shared_Name(field, pFound, pListed, pResult);
        return true;
    }
    ++pResult->nImported;
    for (int k = 0; k < IMPORT_FIELDS && !bLast; ++k) {
        bLast = Cut_Field(field, line);
        switch (Import_Stat_Value(pFound->nTeam, pFound->nSlot, nPeriod, anCategory[k], field)) {
            case IMPORT_VALUE_STORED: break;
            case IMPORT_VALUE_HELD: ++pResult->nHeld; break;
            case IMPORT_VALUE_REFUSED: ++pResult->nRefused; break;
        }
    }
    return true;
}

IMPORT_RESULT Import_Stats_From_File(std::string_view name, const int anCategory[IMPORT_FIELDS], int nPeriod) {
    IMPORT_RESULT result;
    INPUT_FILE file;
    const std::string sPath = "input\\" + std::string(name);
    if (!Open_Input_File(file, sPath)) return result;
    result.bOpened = true;
    // Nobody moves during the import, so one index serves every line. The
    // list of shared names is the last import's: it exists only when that
    // import met one.
    PLAYER_NAME_INDEX index = Build_Player_Name_Index(0, MAX_LEAGUE_TEAMS - 1);
    LISTED_NAMES listed;
    Delete_File(IMPORT_SHARED_NAMES_FILE);
    bool bSoundBefore = Check_League_After_Moves(nullptr);
    IMPORT_PROGRESS progress;
    Open_Import_Progress(progress, "Importing Stats", sPath);
    std::string sLine;
    bool bCut = false;
    while (Read_Input_Line(file, sLine, MAX_IMPORT_LINE, &bCut)) {
        if (bCut) ++result.nCut;
        if (!sLine.empty() && !Import_Line(sLine, index, anCategory, nPeriod, &listed, &result)) ++result.nUnmatched;
        Step_Import_Progress(progress, file);
    }
    Close_Progress_Window();
    result.nLines = file.nLines;
    Close_Input_File(file);
    // The import moves nobody; a sound league it left unsound is a fault of
    // ours, for the error log.
    std::string sReason;
    if (bSoundBefore && !Check_League_After_Moves(&sReason)) {
        Report_Error("league unsound after the statistics import: " + sReason);
    }
    return result;
}

// The shared names the summary gives: the first few, then how many more the
// list holds.
static std::string Shared_Names_Text(const IMPORT_RESULT& result) {
    std::string sNames;
    for (const std::string& name : result.sharedNames) {
        if (!sNames.empty()) sNames += ", ";
        sNames += name;
    }
    const int nMore = result.nShared - static_cast<int>(result.sharedNames.size());
    if (nMore > 0) sNames += " and " + std::to_string(nMore) + " more";
    return sNames;
}

std::string Describe_Import(std::string_view name, const IMPORT_RESULT& result) {
    if (result.nImported > 0 && result.nUnmatched == 0 && result.nShared == 0 && result.nRefused == 0 &&
        result.nHeld == 0 && result.nCut == 0) {
        return {};
    }
    auto Count = [](int n, const char* pszOne, const char* pszMany) {
        return std::to_string(n) + " " + (n == 1 ? pszOne : pszMany);
    };
    std::string sText = "input\\" + std::string(name) + ": " + Count(result.nImported, "line", "lines") + " imported.";
    if (result.nUnmatched > 0) sText += " " + Count(result.nUnmatched, "line names", "lines name") + " no player.";
    if (result.nShared > 0) {
        sText += " " + Count(result.nShared, "name belongs", "names belong") + " to more than one player (" +
                 Shared_Names_Text(result) + "); nobody of " + (result.nShared == 1 ? "that name" : "those names") +
                 " was changed (see " + IMPORT_SHARED_NAMES_FILE + ").";
    }
    if (result.nRefused > 0) {
        sText += " " + Count(result.nRefused, "value holds", "values hold") + " no number or no valid entry and " +
                 (result.nRefused == 1 ? "was" : "were") + " left as stored.";
    }
    if (result.nHeld > 0) {
        sText += " " + Count(result.nHeld, "value was", "values were") + " outside " +
                 (result.nHeld == 1 ? "its" : "their") + " field's range and held to it.";
    }
    if (result.nCut > 0) {
        sText += " " + Count(result.nCut, "line was", "lines were") + " longer than " +
                 std::to_string(MAX_IMPORT_LINE) + " characters and cut.";
    }
    return sText;
}
