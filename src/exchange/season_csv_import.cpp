/*
 * Adds comma-separated season lines into the career totals of matched league players.
 * Import_Season_CSV reads each non-empty line, splits it into fields, drops "Total" rows, finds
 * the player by name among batter or pitcher slots, then hands every later field with its column
 * number to the batting or pitching storer. Store_Common_Field takes the columns both files share.
 * The pitching storer keeps the line's outs in nOuts so the earned run average column, which comes
 * later, can become earned runs; every sum is held to 16 bits.
 */
#include "exchange/season_csv_import.h"

#include <cstdint>
#include <string>
#include <vector>

#include "exchange/exchange_input.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text_file.h"

// The name is the first comma-separated field; the columns follow it,
// numbered from 0.
static constexpr int NAME_FIELD = 0;
static constexpr int FIRST_COLUMN_FIELD = 1;
// Only the league clubs are searched, not the pools or other slots.
static constexpr int SEASON_TEAMS = MAX_LEAGUE_TEAMS;

// Counting columns and the statistics they add to.
struct SEASON_COLUMN {
    int nColumn;
    int nStat;
};
// Column numbers count from the field after the name, so column 10 is field 11 of the line.
static const SEASON_COLUMN aBattingColumns[] = {{10, BAT_G},  {11, BAT_AB}, {12, BAT_R},  {13, BAT_H},
                                                {14, BAT_2B}, {15, BAT_3B}, {16, BAT_HR}, {17, BAT_RBI},
                                                {18, BAT_BB}, {19, BAT_K},  {28, BAT_SB}};
static const SEASON_COLUMN aPitchingColumns[] = {{10, PIT_W},  {11, PIT_L},   {13, PIT_G},  {14, PIT_GS},
                                                 {15, PIT_CG}, {16, PIT_SHO}, {17, PIT_SV}, {19, PIT_H},
                                                 {20, PIT_HR}, {21, PIT_BB},  {23, PIT_K},  {29, PIT_HBP}};

static void Add_Attribute(int t, int s, int n, int nAdd) {
    // The sum is formed in 64 bits so it cannot overflow before Saturate16 holds it to 16 bits.
    Set_Player_Attribute(t, s, n, Saturate16(int64_t{Get_Player_Attribute(t, s, n)} + nAdd));
}

static int Field_Number(std::string_view text) { return Parse_Saturated_Int(text, INT16_MIN, INT16_MAX); }

// The columns both files share; true when the column was one of them.
static bool Store_Common_Field(int t, int s, std::string_view text, int nColumn) {
    switch (nColumn) {
        case SEASON_COLUMN_AGE:
            Set_Player_Attribute(t, s, PA_AGE, Field_Number(text));
            // Each line that reaches the age column also counts one season.
            Add_Attribute(t, s, PA_SEASONS, 1);
            return true;
        // Only "L" means left; any other text, empty included, is stored as 1.
        case SEASON_COLUMN_THROWS: Set_Player_Attribute(t, s, PA_THROWS, text == "L" ? 0 : 1); return true;
        case SEASON_COLUMN_BATS:
            Set_Player_Attribute(t, s, PA_BATS, text == "L" ? 0 : text == "S" ? 2 : 1);
            return true;
        case SEASON_COLUMN_PLAYOFFS:
            // Any non-empty mark counts, whatever it says; one line adds at most one.
            if (!text.empty()) Add_Attribute(t, s, PA_PLAYOFFS, 1);
            return true;
        case SEASON_COLUMN_ALL_STAR:
            if (!text.empty()) Add_Attribute(t, s, PA_ALL_STAR_GAMES, 1);
            return true;
        default: return false;
    }
}

int Store_Batting_Season_Field(int nTeam, int nSlot, std::string_view text, int nColumn) {
    // A 0 makes the caller stop the line; columns 0-6 of that line have already been stored by
    // then.
    if (nColumn == SEASON_COLUMN_TOTAL && text == "Total") return 0;
    if (Store_Common_Field(nTeam, nSlot, text, nColumn)) return 1;
    // A column in neither the shared set nor this table is passed over, and the line goes on.
    for (const SEASON_COLUMN& c : aBattingColumns) {
        if (c.nColumn != nColumn) continue;
        int nOld = Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_CAREER, c.nStat);
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_CAREER, c.nStat, Saturate16(int64_t{nOld} + Field_Number(text)));
    }
    return 1;
}

// An earned run average "4.27" as 4270; digits past the thousandths are
// dropped and a huge value is held to the 32-bit range.
static int Era_Thousandths(std::string_view text) {
    size_t nDot = text.find('.');
    // With no dot, substr(0, npos) is the whole text, so "4" gives 4000; the whole part's cap of
    // 1000000 keeps the result inside 32 bits.
    int64_t nWhole = Parse_Saturated_Int(text.substr(0, nDot), 0, 1000000);
    int64_t nFraction = 0;
    int nDigits = 0;
    if (nDot != std::string_view::npos) {
        for (size_t k = nDot + 1; k < text.size() && nDigits < 3 && text[k] >= '0' && text[k] <= '9'; ++k, ++nDigits) {
            nFraction = nFraction * 10 + (text[k] - '0');
        }
    }
    // Pads to three digits: "4.27" reads 4 and 27 with two digits, becomes 270, and returns 4270.
    for (; nDigits < 3; ++nDigits) nFraction *= 10;
    return static_cast<int>(nWhole * 1000 + nFraction);
}

int Store_Pitching_Season_Field(int nTeam, int nSlot, std::string_view text, int nColumn, int* pnOuts) {
    if (nColumn == SEASON_COLUMN_TOTAL && text == "Total") return 0;
    if (Store_Common_Field(nTeam, nSlot, text, nColumn)) return 1;
    auto Add = [&](int nStat, int64_t nValue) {
        int nOld = Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_CAREER, nStat);
        Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_CAREER, nStat, Saturate16(nOld + nValue));
    };
    if (nColumn == SEASON_COLUMN_INNINGS) {
        *pnOuts = Innings_Text_To_Outs(text);
        Add(PIT_OUTS, *pnOuts);
        return 1;
    }
    if (nColumn == SEASON_COLUMN_ERA) {
        // An average is per 27 outs (nine innings), in thousandths, hence 27000: 4.27 over 180
        // outs gives 4270*180/27000 = 28.47, made whole by Mul_Div. With no innings column first,
        // nOuts is 0 and nothing is added.
        Add(PIT_ER, Mul_Div(Era_Thousandths(text), *pnOuts, 27000));
        return 1;
    }
    for (const SEASON_COLUMN& c : aPitchingColumns) {
        if (c.nColumn == nColumn) Add(c.nStat, Field_Number(text));
    }
    return 1;
}

// The first player of the league clubs in the slot range whose full name
// equals the text ignoring case.
static bool Find_Season_Player(std::string_view name, bool bPitchers, int* pnTeam, int* pnSlot) {
    int nFirst = bPitchers ? FIRST_PITCHER_SLOT : 0;
    // The first match wins; a name several players share is not detected here.
    int nLast = bPitchers ? LAST_PITCHER_SLOT : LAST_BATTER_SLOT;
    for (int t = 0; t < SEASON_TEAMS; ++t) {
        for (int s = nFirst; s <= nLast; ++s) {
            if (Player_Exists(t, s) && Same_Text_Ignoring_Case(name, Get_Player_Full_Name(t, s))) {
                *pnTeam = t;
                *pnSlot = s;
                return true;
            }
        }
    }
    return false;
}

static std::vector<std::string> Split_Line(std::string line) {
    std::vector<std::string> fields;
    std::string field;
    while (Split_CSV_Field(field, line) == 0) fields.push_back(field);
    fields.push_back(field);
    return fields;
}

// A season line is stored only after it is known to be a season: a "Total"
// row, which repeats the seasons above it, stores nothing.
static IMPORT_SUMMARY Import_Season_CSV(std::string_view path, bool bPitchers) {
    IMPORT_SUMMARY summary;
    INPUT_FILE file;
    if (!Open_Input_File(file, path)) return summary;
    summary.bOpened = true;
    std::string line;
    while (Read_Input_Line(file, line)) {
        // Empty lines are neither records nor refusals.
        if (line.empty()) continue;
        ++summary.nRecords;
        std::vector<std::string> fields = Split_Line(line);
        int nTotalField = FIRST_COLUMN_FIELD + SEASON_COLUMN_TOTAL;
        // The size check keeps a short line from being read past its end.
        if (static_cast<int>(fields.size()) > nTotalField && fields[nTotalField] == "Total") continue;
        int t = NO_TEAM, s = NO_PLAYER;
        if (static_cast<int>(fields.size()) <= NAME_FIELD ||
            !Find_Season_Player(fields[NAME_FIELD], bPitchers, &t, &s)) {
            summary.asRefused.push_back("unknown player: " + line);
            continue;
        }
        // Reset per line, so one line's innings never reach another line's average.
        int nOuts = 0;
        for (size_t k = FIRST_COLUMN_FIELD; k < fields.size(); ++k) {
            int nColumn = static_cast<int>(k) - FIRST_COLUMN_FIELD;
            int nGoOn = bPitchers ? Store_Pitching_Season_Field(t, s, fields[k], nColumn, &nOuts)
                                  : Store_Batting_Season_Field(t, s, fields[k], nColumn);
            // The line still counts as stored even when a storer ends it early.
            if (nGoOn == 0) break;
        }
        ++summary.nStored;
    }
    Close_Input_File(file);
    return summary;
}

IMPORT_SUMMARY Import_Batting_Season_CSV(std::string_view path) { return Import_Season_CSV(path, false); }

IMPORT_SUMMARY Import_Pitching_Season_CSV(std::string_view path) { return Import_Season_CSV(path, true); }
