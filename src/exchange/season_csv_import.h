// Career lines from comma-separated season files, one season of one player a
// line, matched by name and added into the career period. Maintenance code
// that no command runs.
#pragma once

#include <string>
#include <string_view>

#include "exchange/stat_file_import.h"

// Season-file columns, counted from the field after the name.
constexpr int SEASON_COLUMN_AGE = 0;
constexpr int SEASON_COLUMN_THROWS = 3;
constexpr int SEASON_COLUMN_BATS = 4;
constexpr int SEASON_COLUMN_PLAYOFFS = 6;
constexpr int SEASON_COLUMN_TOTAL = 7;
constexpr int SEASON_COLUMN_ALL_STAR = 9;
constexpr int SEASON_COLUMN_INNINGS = 18;
constexpr int SEASON_COLUMN_ERA = 25;

IMPORT_SUMMARY Import_Batting_Season_CSV(std::string_view path);
IMPORT_SUMMARY Import_Pitching_Season_CSV(std::string_view path);
// One field of a matched player's line; 0 ends the line. nOuts carries the
// innings of the pitching line to its earned run average.
int Store_Batting_Season_Field(int nTeam, int nSlot, std::string_view text, int nColumn);
int Store_Pitching_Season_Field(int nTeam, int nSlot, std::string_view text, int nColumn, int* pnOuts);
