// The player statistics export: one page of statistics (batting, pitching,
// fielding or vital statistics) of one club, one league or every club, for
// one period, sorted by one column, written to a file in one of four forms.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

enum STATS_PAGE : int {
    STATS_BATTING = 0,
    STATS_PITCHING = 1,
    STATS_FIELDING = 2,
    STATS_VITALS = 3,
    NUM_STATS_PAGES = 4,
};

// PLAYER_STATS_FILE: the file forms.
enum STATS_FORMAT : int {
    STATS_TAB_SEPARATED = 0,    // ".xls"
    STATS_COMMA_SEPARATED = 1,  // ".csv"
    STATS_FIXED_WIDTH = 2,      // ".txt"
    STATS_HTML = 3,             // ".htm": the fixed-width text inside a web page
    NUM_STATS_FORMATS = 4,
};

// Sort keys besides the page's statistics (0-99) and the derived ones (100 on).
constexpr int SORT_BY_LAST_NAME = -1;
constexpr int SORT_BY_CLUB = -2;

// A row is cut to this many characters before its newline.
constexpr size_t MAX_STATS_ROW = 255;

// Called by the Print dialog: writes the page to the path. Selection: a club
// 0..n-1, n league 0, n+1 league 1, n+2 and above every club (n clubs). 1 when
// the whole file reached the disk, 0 when it could not be created, written
// or closed.
int Output_Player_Stats(std::string_view path, int nSelection, int nPeriod, int nPage, int32_t nSortKey, int nForm);

// The parts of the file; each false when a write failed.
bool Write_Stats_Html_Head(FILE* pFile, int nSelection, int nPeriod, int nPage);
bool Write_Stats_Html_Tail(FILE* pFile);
bool Write_Stats_Header_Row(FILE* pFile, int nPeriod, int nPage, int nForm);
bool Write_Stats_Player_Row(FILE* pFile, int nTeam, int nSlot, int nPeriod, int nPage, int nForm);

// The title row for NO_TEAM and NO_PLAYER, the player's row for a filled
// slot, else an empty text. Rows of the web-page form are escaped for HTML.
std::string Format_Stats_Row(int nTeam, int nSlot, int nPeriod, int nPage, int nForm);
std::string Get_Stats_Column_Title(int nPage, int nColumn);
std::string Get_Stats_Column_Text(int nTeam, int nSlot, int nPeriod, int nPage, int nColumn);
int Get_Stats_Column_Count(int nPage);
std::string Get_Period_Title(int nPeriod);
std::string Get_Stats_Page_Title(int nSelection, int nPeriod, int nPage);

// The player's sort value for the key; false when he has no playing time on
// the page in the period and is left out of the file.
bool Get_Stat_Sort_Value(int nPage, int nTeam, int nSlot, int nPeriod, int32_t nKey, int32_t* pnValue);
// Alphabetical order as a key that sorts highest first: A before Z.
int Get_Name_Sort_Key(std::string_view lastName);

// Text made safe for a web page: "&", "<" and ">" as entities.
std::string Escape_Html(std::string_view text);
// A comma-separated cell: quoted, with its quotes doubled, only when it
// holds a comma or a quote.
std::string Quote_Csv_Field(std::string_view text);
