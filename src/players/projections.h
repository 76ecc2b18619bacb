// Maintenance routines that make predicted lines: full-season templates by
// position, a projection from the career, completion of derived counts, and
// the import of projection files.
#pragma once

#include <string_view>

constexpr int NUM_BATTING_TEMPLATE_STATS = 17;
constexpr int NUM_PITCHING_TEMPLATE_STATS = 14;

// Adds n per mille of a full-season line of the player's position to his
// predicted batting and, unless bBattingOnly, pitching statistics.
void Add_Position_Stat_Template(int nTeam, int nSlot, bool bBattingOnly, int n);
void Add_Two_Batting_Templates(int nTeam, int nSlot);

// Nothing in the game calls this yet.
void Build_All_Projections();
void Build_Player_Projection(int nTeam, int nSlot);
void Complete_Batting_Projection(int nTeam, int nSlot);
void Complete_Pitching_Projection(int nTeam, int nSlot);

// Clears every predicted line, then imports the batting and pitching files.
// Nothing in the game calls this yet.
void Import_Projection_Files();
// Each returns false when the file cannot be opened.
bool Import_Batting_Projections(std::string_view path);
bool Import_Pitching_Projections(std::string_view path);
int Set_Batting_Projection_Column(int nTeam, int nSlot, std::string_view field, int nColumn);
int Set_Pitching_Projection_Column(int nTeam, int nSlot, std::string_view field, int nColumn);
void Fill_Batting_Projection(int nTeam, int nSlot);
void Fill_Pitching_Projection(int nTeam, int nSlot);
