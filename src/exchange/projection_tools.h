// Predicted lines and fielding templates for a prepared league: projections
// built from careers, full-season templates by position, physical attributes,
// ages, primary positions, and the repairs of incomplete projections.
// Maintenance code that no command runs.
#pragma once

#include "players/projections.h"

void Build_Career_Projections();
void Set_Position_Fielding_Template(int nTeam, int nSlot);
// The age term of a career projection (per mille) for an age.
int Get_Projection_Age_Term(int nAge);

void Randomize_Player_Physicals();
void Estimate_Player_Ages();
void Estimate_Missing_Ages();
void Set_Primary_Positions_All();
void Clear_All_Minor_Lines();

void Fill_Missing_Fielding_Projections();
void Adjust_Inexperienced_Projections();
void Top_Up_Projections();
void Project_Fielding_From_Career();
void Complete_All_Projections();
void Build_Missing_Projections();
void Estimate_All_Pitcher_Stats();
void Damp_All_Projections();

// A pitcher's hit batsmen, doubles, triples and batters faced of one period
// worked out from his walks, home runs, outs and hits; the line of a
// batter (not Is_Pitcher) is left alone.
void Estimate_Pitcher_Derived_Stats(int nTeam, int nSlot, int nPeriod);
// True when the player is projected to bat or pitch at all.
bool Has_Projected_Playing_Time(int nTeam, int nSlot);
