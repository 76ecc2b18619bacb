// The 256-day schedule of each team and the results written into it.
#pragma once

#include "model/game_state.h"

int Schedule_Game(int nHome, int nVisitor, int nDay, int nTime);
int Get_Scheduled_Game_Kind(int nTeam, int nDay);
bool Has_Scheduled_Game(int nTeam, int nDay);
int Get_Schedule_Opponent(int nTeam, int nDay);
int Get_Schedule_Time(int nTeam, int nDay);
int Count_Scheduled_Games_Before(int nTeam, int n);
void Clear_Scheduled_Games(int nTeam, int nFirstDay, int nEndDay);
void Clear_Remaining_Games(int nTeam);
// Nothing in the game calls this yet.
int Clear_Scheduled_Game(int nTeamA, int nTeamB, int nDay);
void Set_Scheduled_Game_Result(const GAME* pGame, int nDay);
int Get_Scheduled_Game_Runs(int nTeam, int nDay, int nSide);
