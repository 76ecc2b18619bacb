// Depth charts of a prepared league set from last season's usage: fielders by
// games started, the rotation by innings and the bullpen by saves.
// Maintenance code that no command runs.
#pragma once

void Reset_All_Depth_Charts();
void Reset_Depth_Chart(int nTeam);
void Assign_Fielders_From_Starts(int nTeam);
void Sort_Starters_By_Innings(int nTeam);
void Sort_Relievers_By_Saves(int nTeam);
