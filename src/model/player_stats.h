// Field accessors of a player and the statistics derived from his lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

int32_t Get_Player_ID(int nTeam, int nSlot);
void Set_Player_ID(int nTeam, int nSlot, int32_t nID);
int Get_Player_Attribute(int nTeam, int nSlot, int n);
void Set_Player_Attribute(int nTeam, int nSlot, int n, int nValue);
int Get_Player_Batting_Stat(int nTeam, int nSlot, int nPeriod, int nStat);
int Get_Player_Pitching_Stat(int nTeam, int nSlot, int nPeriod, int nStat);
int Get_Player_Fielding_Stat(int nTeam, int nSlot, int nPeriod, int nPosition, int nStat);
int Get_Player_Fielding_Total(int nTeam, int nSlot, int nPeriod, int nStat);
void Set_Player_Batting_Stat(int nTeam, int nSlot, int nPeriod, int nStat, int nValue);
void Set_Player_Pitching_Stat(int nTeam, int nSlot, int nPeriod, int nStat, int nValue);
void Set_Player_Fielding_Stat(int nTeam, int nSlot, int nPeriod, int nPosition, int nStat, int nValue);
int Get_Player_Stat(int nTeam, int nSlot, int nPeriod, int nStat);
int Get_Player_Derived_Stat(int nTeam, int nSlot, int nPeriod, int nStat);
int Get_Player_Position_Derived_Stat(int nTeam, int nSlot, int nPeriod, int nPosition, int nStat);
int Get_Closer_Score(int nTeam, int nSlot);
int Get_Playing_Time_Share(int nTeam, int nSlot);

void Set_Player_Last_Name(int nTeam, int nSlot, std::string_view text);
void Set_Player_First_Name(int nTeam, int nSlot, std::string_view text);
void Set_Player_Photo(int nTeam, int nSlot, std::string_view text);
std::string Get_Player_Photo(int nTeam, int nSlot);
std::string Get_Player_Last_Name(int nTeam, int nSlot);
std::string Get_Player_First_Name(int nTeam, int nSlot);
std::string Get_Player_Sort_Name(int nTeam, int nSlot);
std::string Get_Player_Full_Name(int nTeam, int nSlot);
std::string Get_Player_Search_Name(int nTeam, int nSlot);

int Find_Empty_Batter_Slot(int nTeam);
int Find_Empty_Pitcher_Slot(int nTeam);
int Count_Roster_Batters(int nTeam);
int Count_Roster_Pitchers(int nTeam);
void Swap_Players(int nTeamA, int nSlotA, int nTeamB, int nSlotB);
int Get_Lineup_Size(int nTeam);
// Nothing in the game calls this yet.
int Get_Player_Stat_Rank(int nTeam, int nSlot, int nPeriod, int nStat);
void Accept_Contract_Demand(int nTeam, int nSlot);
void Clear_Player_Contract(int nTeam, int nSlot);
void Derive_Predicted_Stats(int nTeam, int nSlot);
int Get_Predicted_Run_Factor(int nTeam, int nSlot);
int Get_League_Run_Base(int nTeam);
int Get_Best_Fielding_Position(int nTeam, int nSlot, int nPeriod);
