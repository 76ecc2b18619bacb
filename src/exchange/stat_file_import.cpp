#include "exchange/stat_file_import.h"

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

#include "exchange/exchange_input.h"
#include "exchange/roster_file.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/text_file.h"

static constexpr char BATTING_FILE[] = "C:\\Stats\\Batting.txt";
static constexpr char PITCHING_FILE[] = "C:\\Stats\\Pitching.txt";
static constexpr char DEFENSE_FILE[] = "C:\\Stats\\Defense.txt";

static constexpr int BATTING_STAT_7 = 7;
static constexpr int PITCHING_STAT_7 = 7;

static const STAT_FIELD aBattingFields[] = {
    {13, FIELD_SKIP}, {4, FIELD_PLAYER_ID}, {2, FIELD_CLUB}, {1, FIELD_SKIP}, {3, BAT_G},          {1, FIELD_SKIP},
    {3, BAT_AB},      {1, FIELD_SKIP},      {3, BAT_R},      {1, FIELD_SKIP}, {3, BAT_H},          {2, BAT_2B},
    {2, BAT_3B},      {2, BAT_HR},          {3, FIELD_SKIP}, {1, FIELD_SKIP}, {3, BAT_RBI},        {1, FIELD_SKIP},
    {2, BAT_SH},      {2, BAT_SF},          {2, BAT_HBP},    {3, BAT_BB},     {2, BATTING_STAT_7}, {3, BAT_K},
    {3, BAT_SB},      {2, BAT_CS},          {2, FIELD_SKIP}, {3, FIELD_SKIP}, {2, BAT_GIDP}};
static const STAT_FIELD aPitchingFields[] = {
    {13, FIELD_SKIP},     {4, FIELD_PLAYER_ID}, {2, FIELD_CLUB},    {2, PIT_W},      {2, PIT_L},   {2, PIT_SV},
    {2, PIT_G},           {2, PIT_GS},          {2, PIT_CG},        {2, PIT_GF},     {2, PIT_QS},  {2, PIT_SHO},
    {2, PIT_BS},          {2, FIELD_SKIP},      {5, FIELD_INNINGS}, {4, PIT_BF},     {3, PIT_H},   {3, PIT_R},
    {3, PIT_ER},          {2, PIT_HR},          {2, FIELD_SKIP},    {2, FIELD_SKIP}, {2, PIT_HBP}, {3, PIT_BB},
    {2, PITCHING_STAT_7}, {3, PIT_K},           {2, PIT_WP},        {1, PIT_BK}};
static const STAT_FIELD aDefenseFields[] = {
    {15, FIELD_SKIP}, {4, FIELD_PLAYER_ID}, {2, FIELD_SKIP}, {2, FIELD_POSITION}, {3, FLD_G},
    {3, FLD_GS},      {6, FIELD_SKIP},      {4, FLD_PO},     {3, FLD_A},          {3, FLD_E},
    {3, FLD_DP},      {2, FIELD_SKIP},      {3, FLD_PB},     {5, FIELD_SKIP},     {4, FIELD_SKIP}};

// The club index of each published club number 1-30.
static constexpr int anImportTeamIndex[NUM_IMPORT_CLUBS] = {3, 4, 0,  6,  8,  10, 13, 15, 16, 19, 20, 25, 28, 29, 2,
                                                            5, 7, 12, 14, 17, 18, 21, 22, 26, 23, 24, 9,  11, 1,  27};

static constexpr const char* aszClubAbbrevs[NUM_ABBREVIATED_CLUBS] = {
    "BKN", "BOS", "MON", "BAL", "CHA", "CHI", "DET", "IND", "MIN", "LOS", "SEA", "SLC",
    "SAC", "LVG", "NYH", "WAS", "TOR", "ATL", "MIA", "STL", "KAN", "MIL", "NAS", "HOU",
    "DAL", "SFO", "SDG", "POR", "DEN", "PHX", "ORL", "BUF", "OKC", "RAL", "HON", "CIN"};

// Name-file layout: the ID, a gap, then "Last,First".
static constexpr int NAME_ID_WIDTH = 4;
static constexpr int NAME_GAP_WIDTH = 15;
static constexpr int NAME_FIELD_WIDTH = 31;
static constexpr size_t MAX_LAST_NAME = 20;
static constexpr size_t MAX_FIRST_NAME = 12;

enum STAT_KIND { KIND_BATTING, KIND_PITCHING, KIND_FIELDING };

// The field at nStart of a line; a line that ends early gives a short or
// empty field.
static std::string Field_At(const std::string& line, size_t nStart, int nWidth) {
    if (nStart >= line.size()) return "";
    return line.substr(nStart, static_cast<size_t>(nWidth));
}

static void Add_Stat(int nKind, int t, int s, int nPeriod, int nPosition, int nStat, int nValue) {
    switch (nKind) {
        case KIND_BATTING:
            Set_Player_Batting_Stat(t, s, nPeriod, nStat,
                                    Saturate16(int64_t{Get_Player_Batting_Stat(t, s, nPeriod, nStat)} + nValue));
            break;
        case KIND_PITCHING:
            Set_Player_Pitching_Stat(t, s, nPeriod, nStat,
                                     Saturate16(int64_t{Get_Player_Pitching_Stat(t, s, nPeriod, nStat)} + nValue));
            break;
        default:
            Set_Player_Fielding_Stat(
                t, s, nPeriod, nPosition, nStat,
                Saturate16(int64_t{Get_Player_Fielding_Stat(t, s, nPeriod, nPosition, nStat)} + nValue));
            break;
    }
}

// A league club in use, a free-agent pool or a hall-of-fame club.
static bool Is_Import_Club(int nTeam) {
    if (nTeam >= MAX_LEAGUE_TEAMS && nTeam < NUM_TEAM_SLOTS) return true;
    return Is_Valid_Team(nTeam);
}

// Reads the fields of one record in order. The player's ID comes before any
// statistic; a record whose player is unknown or on no valid club (the pools
// and the hall of fame count as clubs), or whose position number names no
// fielding line, is refused as a whole before anything is stored.
static bool Read_Stat_Record(const std::string& line, int nPeriod, const STAT_FIELD* pFields, int nFields, int nKind,
                             std::string* pReason) {
    int t = NO_TEAM, s = NO_PLAYER, nPosition = 0, nLinkTeam = NO_TEAM;
    bool bFound = false;
    // First pass: identity, club and position.
    size_t nStart = 0;
    for (int k = 0; k < nFields; ++k) {
        std::string field = Field_At(line, nStart, pFields[k].nWidth);
        nStart += static_cast<size_t>(pFields[k].nWidth);
        if (pFields[k].nTarget == FIELD_PLAYER_ID) {
            int nID = Parse_Saturated_Int(field, 0, INT32_MAX);
            int8_t nTeam = 0, nSlot = 0;
            if (nID == 0 || Find_Player_ID_Parts(nID, &nTeam, &nSlot) == 0 || !Is_Import_Club(nTeam)) {
                if (pReason != nullptr) *pReason = "unknown player ID: " + line;
                return false;
            }
            t = nTeam;
            s = nSlot;
            bFound = true;
        } else if (pFields[k].nTarget == FIELD_CLUB && bFound) {
            // A number outside the published ones names no club: the player
            // gets no destination, and his statistics still count.
            int nNumber = Parse_Saturated_Int(field, 0, 1000);
            if (nNumber >= 1 && nNumber <= NUM_IMPORT_CLUBS) nLinkTeam = Get_Import_Team_Index(nNumber);
        } else if (pFields[k].nTarget == FIELD_POSITION && bFound) {
            nPosition = Parse_Saturated_Int(field, -1000, 1000) - 1;
            if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) {
                if (pReason != nullptr) *pReason = "position number out of range: " + line;
                return false;
            }
        }
    }
    if (!bFound) {
        if (pReason != nullptr) *pReason = "no player ID: " + line;
        return false;
    }
    if (nLinkTeam != NO_TEAM && nLinkTeam != t) Set_Player_Attribute(t, s, PA_LINK_TEAM, nLinkTeam);
    // Second pass: the statistics.
    nStart = 0;
    for (int k = 0; k < nFields; ++k) {
        std::string field = Field_At(line, nStart, pFields[k].nWidth);
        nStart += static_cast<size_t>(pFields[k].nWidth);
        int nTarget = pFields[k].nTarget;
        if (nTarget == FIELD_INNINGS) {
            Add_Stat(nKind, t, s, nPeriod, nPosition, PIT_OUTS, Innings_Text_To_Outs(field));
        } else if (nTarget >= 0) {
            Add_Stat(nKind, t, s, nPeriod, nPosition, nTarget, Parse_Saturated_Int(field, INT16_MIN, INT16_MAX));
        }
    }
    return true;
}

bool Read_Batting_Stat_Record(const std::string& line, int nPeriod, std::string* pReason) {
    return Read_Stat_Record(line, nPeriod, aBattingFields, std::size(aBattingFields), KIND_BATTING, pReason);
}

bool Read_Pitching_Stat_Record(const std::string& line, int nPeriod, std::string* pReason) {
    return Read_Stat_Record(line, nPeriod, aPitchingFields, std::size(aPitchingFields), KIND_PITCHING, pReason);
}

bool Read_Defense_Stat_Record(const std::string& line, int nPeriod, std::string* pReason) {
    return Read_Stat_Record(line, nPeriod, aDefenseFields, std::size(aDefenseFields), KIND_FIELDING, pReason);
}

// Skips the title line, then reads one record per line to the end of the
// file; blank lines are passed over.
static IMPORT_SUMMARY Import_Records(std::string_view path,
                                     const std::function<bool(const std::string&, std::string*)>& read) {
    IMPORT_SUMMARY summary;
    INPUT_FILE file;
    if (!Open_Input_File(file, path)) return summary;
    summary.bOpened = true;
    std::string line;
    Read_Input_Line(file, line);
    while (Read_Input_Line(file, line)) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        ++summary.nRecords;
        std::string reason;
        if (read(line, &reason)) {
            ++summary.nStored;
        } else {
            summary.asRefused.push_back(reason);
        }
    }
    Close_Input_File(file);
    return summary;
}

IMPORT_SUMMARY Import_Batting_Stat_File(std::string_view path, int nPeriod) {
    return Import_Records(
        path, [nPeriod](const std::string& l, std::string* r) { return Read_Batting_Stat_Record(l, nPeriod, r); });
}

IMPORT_SUMMARY Import_Pitching_Stat_File(std::string_view path, int nPeriod) {
    return Import_Records(
        path, [nPeriod](const std::string& l, std::string* r) { return Read_Pitching_Stat_Record(l, nPeriod, r); });
}

// The fielding file after its title line is one run of records of this many
// characters, the line ends among them: a line end counts as a character of
// the record it falls in, the first of the next record's first field when
// the records are written one a line.
static int Defense_Record_Width() {
    int nWidth = 0;
    for (const STAT_FIELD& field : aDefenseFields) nWidth += field.nWidth;
    return nWidth;
}

// The rest of the file as read in text mode: a CR before a line end dropped.
static std::string Read_Rest_Of_File(INPUT_FILE& file) {
    std::string sText;
    int c;
    while ((c = getc(file.pFile)) != EOF) {
        if (c == '\n' && !sText.empty() && sText.back() == '\r') sText.pop_back();
        sText.push_back(static_cast<char>(c));
    }
    return sText;
}

IMPORT_SUMMARY Import_Defense_Stat_File(std::string_view path, int nPeriod) {
    IMPORT_SUMMARY summary;
    INPUT_FILE file;
    if (!Open_Input_File(file, path)) return summary;
    summary.bOpened = true;
    std::string title;
    Read_Input_Line(file, title);
    const std::string sRecords = Read_Rest_Of_File(file);
    Close_Input_File(file);
    const size_t nWidth = static_cast<size_t>(Defense_Record_Width());
    for (size_t nStart = 0; nStart < sRecords.size(); nStart += nWidth) {
        std::string record = sRecords.substr(nStart, nWidth);
        // What is left after the last record is only its line end.
        if (record.find_first_not_of(" \n") == std::string::npos) continue;
        ++summary.nRecords;
        std::string reason;
        if (Read_Defense_Stat_Record(record, nPeriod, &reason)) {
            ++summary.nStored;
        } else {
            summary.asRefused.push_back(reason);
        }
    }
    return summary;
}

int Get_Import_Team_Index(int nNumber) {
    if (!Check_Bounds(nNumber, 1, NUM_IMPORT_CLUBS, "nNumber", "Get_Import_Team_Index")) return NO_TEAM;
    return anImportTeamIndex[nNumber - 1];
}

bool Import_Stat_Files() {
    Clear_Roster_Marks();
    bool bOk = Import_Batting_Stat_File(BATTING_FILE, PERIOD_THIS_SEASON).bOpened;
    if (!Import_Pitching_Stat_File(PITCHING_FILE, PERIOD_THIS_SEASON).bOpened) bOk = false;
    if (!Import_Defense_Stat_File(DEFENSE_FILE, PERIOD_THIS_SEASON).bOpened) bOk = false;
    // A file that could not be opened adds nothing; the season of the others
    // still goes into the careers and into last season.
    Add_Season_To_Career_All();
    Roll_Season_Stats_All();
    return bOk;
}

void Add_Season_To_Career_All() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) Add_Player_Stat_Period(t, s, PERIOD_CAREER, PERIOD_THIS_SEASON);
        }
    }
}

// Every slot is rolled, filled or not: an empty one moves its zeros.
void Roll_Season_Stats_All() {
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            Clear_Player_Stat_Period(t, s, PERIOD_LAST_SEASON);
            Copy_Player_Stat_Period(t, s, PERIOD_LAST_SEASON, PERIOD_THIS_SEASON);
            Clear_Player_Stat_Period(t, s, PERIOD_THIS_SEASON);
        }
    }
}

static std::string Trim_Right(std::string text) {
    size_t nEnd = text.find_last_not_of(' ');
    text.erase(nEnd == std::string::npos ? 0 : nEnd + 1);
    return text;
}

void Split_Name_Field(std::string_view field, std::string* pLast, std::string* pFirst) {
    size_t nComma = field.find(',');
    std::string_view last = field.substr(0, nComma);
    std::string_view first = nComma == std::string_view::npos ? std::string_view() : field.substr(nComma + 1);
    *pLast = Trim_Right(std::string(last.substr(0, MAX_LAST_NAME)));
    *pFirst = Trim_Right(std::string(first.substr(0, MAX_FIRST_NAME)));
}

// The ID and the name field of a name-file record; false when the record has
// no ID.
static bool Parse_Name_Record(const std::string& line, int* pnID, std::string* pLast, std::string* pFirst) {
    if (!Parse_Int_Field(Field_At(line, 0, NAME_ID_WIDTH), 0, INT32_MAX, pnID) || *pnID == 0) return false;
    Split_Name_Field(Field_At(line, NAME_ID_WIDTH + NAME_GAP_WIDTH, NAME_FIELD_WIDTH), pLast, pFirst);
    return true;
}

bool Read_Player_Name_Record(const std::string& line, std::string* pReason) {
    int nID = 0;
    std::string last, first;
    int8_t nTeam = 0, nSlot = 0;
    if (!Parse_Name_Record(line, &nID, &last, &first) || Find_Player_ID_Parts(nID, &nTeam, &nSlot) == 0 || nTeam < 0 ||
        nTeam >= MAX_LEAGUE_TEAMS) {
        if (pReason != nullptr) *pReason = "unknown player ID: " + line;
        return false;
    }
    Set_Player_Last_Name(nTeam, nSlot, last);
    Set_Player_First_Name(nTeam, nSlot, first);
    return true;
}

// An ID already carried by another player is refused: two players with one
// ID would make every later lookup by ID ambiguous.
bool Read_Player_ID_Record(const std::string& line, std::string* pReason) {
    int nID = 0;
    std::string last, first;
    if (!Parse_Name_Record(line, &nID, &last, &first)) {
        if (pReason != nullptr) *pReason = "no player ID: " + line;
        return false;
    }
    int nTeam = NO_TEAM, nSlot = NO_PLAYER;
    if (Find_Player_By_Name(&nTeam, &nSlot, first + " " + last) == 0) {
        if (pReason != nullptr) *pReason = "unknown player: " + line;
        return false;
    }
    int8_t nHolderTeam = 0, nHolderSlot = 0;
    if (Find_Player_ID_Parts(nID, &nHolderTeam, &nHolderSlot) != 0 && (nHolderTeam != nTeam || nHolderSlot != nSlot)) {
        if (pReason != nullptr) *pReason = "player ID already in use: " + line;
        return false;
    }
    Set_Player_ID(nTeam, nSlot, nID);
    return true;
}

IMPORT_SUMMARY Import_Player_Name_File(std::string_view path) { return Import_Records(path, Read_Player_Name_Record); }

IMPORT_SUMMARY Import_Player_ID_File(std::string_view path) { return Import_Records(path, Read_Player_ID_Record); }

int Get_Team_Number(std::string_view text) {
    for (int n = 0; n < NUM_ABBREVIATED_CLUBS; ++n) {
        if (Same_Text_Ignoring_Case(text, aszClubAbbrevs[n])) return n;
    }
    return NUM_ABBREVIATED_CLUBS;
}

int Skip_Line_Into(FILE* pFile, int* pnByte) {
    int c;
    while ((c = getc(pFile)) != EOF && c != '\n') {}
    *pnByte = c;
    return c == EOF ? 1 : 0;
}
