// The statistics table of the scouting report: one row per statistics split
// (this season, last season, career, minor-league line) for which the player
// has data, in an upper block (batting or pitching) and a lower block
// (batting or pitching extras beside fielding or a pitcher's batting lines).
#pragma once

#include <string>

#include "platform/draw.h"

// The splits are the statistics periods; the predicted line only labels.
constexpr int SCOUTING_SPLITS = 4;
constexpr int SPLIT_PREDICTED = 4;

// Whether the player has a row of that block in that split; a hall-of-fame
// member has career rows only.
bool Has_Batting_Split(int nTeam, int nSlot, int nSplit);
bool Has_Pitching_Split(int nTeam, int nSlot, int nSplit);
bool Has_Fielding_Split(int nTeam, int nSlot, int nSplit, int nPosition);

// Column 0 of every row: the current year, the year before, "Career",
// "(AAA)" or "Predicted".
std::string Format_Split_Label(int nSplit);
// A per-mille rate: ".250" below 1000, "1.000" and up with the whole part.
std::string Format_Scouting_Rate(int nValue);

// The text of one cell; column 0 is the split label. Fielding cells are of
// UV_REPORT_POSITION.
std::string Format_Batting_Cell(int nTeam, int nSlot, int nSplit, int nColumn);
std::string Format_Pitching_Cell(int nTeam, int nSlot, int nSplit, int nColumn);
std::string Format_Batting_Extra_Cell(int nTeam, int nSlot, int nSplit, int nColumn);
std::string Format_Pitching_Extra_Cell(int nTeam, int nSlot, int nSplit, int nColumn);
std::string Format_Fielding_Cell(int nTeam, int nSlot, int nSplit, int nColumn);
std::string Format_Pitcher_Batting_Cell(int nTeam, int nSlot, int nSplit, int nColumn);

// Draws both blocks into the report's client area (black, transparent,
// 15-pixel rows); the headings are the report's pictures.
void Paint_Scouting_Stats(HDC hdc, int nTeam, int nSlot);
