// Moving players between clubs and pools, pitcher roles, roster marks.
#pragma once

#include <string>

int Move_Player_To_Team(int nTarget, int nTeam, int nSlot);
int Get_Pitcher_Role(int nTeam, int nSlot);
std::string Get_Pitcher_Role_Name(int nTeam, int nSlot);
std::string Get_Pitcher_Role_Abbrev(int nTeam, int nSlot);
bool Is_Starting_Pitcher(int nTeam, int nSlot);
void Clear_Roster_Marks();
