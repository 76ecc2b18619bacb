// Pitcher roles from the predicted line.
#pragma once

#include <string>

int Get_Pitcher_Role(int nTeam, int nSlot);
std::string Get_Pitcher_Role_Name(int nTeam, int nSlot);
std::string Get_Pitcher_Role_Abbrev(int nTeam, int nSlot);
bool Is_Starting_Pitcher(int nTeam, int nSlot);
