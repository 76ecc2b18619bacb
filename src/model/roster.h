// Batting order, fielders and rotation, roster counts, and the maintenance of
// whole team slots.
#pragma once

#include <string>
#include <string_view>

#include "model/game_state.h"

int Get_Batting_Order_Slot(int nTeam, int nOrder);
int Get_Batting_Order_Position(int nTeam, int nSlot);
void Swap_Batting_Order(int nTeam, int nOrder, int nSlot);
void Reset_Batting_Order(int nTeam);
int Get_Fielder_Slot(int nTeam, int nPosition);
int Get_Slot_Fielding_Position(int nTeam, int nSlot);
void Set_Fielder_Slot(int nTeam, int nPosition, int nSlot);
int Get_Next_Starter(int nTeam);
void Set_Next_Starter(int nTeam, int nIndex);

int Count_Team_Batters(int nTeam);
int Count_Team_Pitchers(int nTeam);
int Count_Team_Batters_Or_Pitchers(int nTeam, bool bPitchers);
// Nothing in the game calls this yet.
int Count_Team_Players(int nTeam);
int Count_Players_At_Position(int nTeam, int nPosition);
int Get_Last_Pitcher_Slot(int nTeam);
// Nothing in the game calls this yet.
int Find_Pool_Slot_By_Position(int nValue);

void Backup_Team_Structure(TEAM* pBuffer, int nTeam);
void Restore_Team_Structure(int nTeam, const TEAM* pBuffer);
void Clear_Team_Record(int nTeam);
void Erase_Team(int nTeam);
void Compact_Teams();
void Sort_Teams();
void Swap_Teams(int nA, int nB);
void Copy_Stadium(int nTo, int nFrom);
// The stadium of a team record held outside the league (a saved copy).
void Copy_Stadium_From_Record(int nTo, const TEAM* pFrom);
std::string Get_Stadium_Bitmap_Name(int nTeam);
// Nothing in the game calls this yet.
std::string Get_Human_Team_Nickname();
// Nothing in the game calls this yet.
void Set_Human_Team_Nickname(std::string_view text);
void Clear_Roster_Marks();
