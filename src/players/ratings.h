// Player ratings: small integers computed on demand from a player's lines,
// on scales whose league norm is 75.
#pragma once

// Batting ratings. The plain forms read the predicted line; the _For_Split
// forms read any period 0-5.
int Get_Contact_Rating(int nTeam, int nSlot);
int Get_Contact_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Power_Rating(int nTeam, int nSlot);
int Get_Power_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Speed_Rating(int nTeam, int nSlot);
int Get_Speed_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Eye_Rating(int nTeam, int nSlot);
int Get_Eye_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Leadoff_Rating(int nTeam, int nSlot);
// Nothing in the game calls this yet.
int Get_RBI_Rating(int nTeam, int nSlot);

// Pitching ratings.
int Get_Pitcher_Power_Rating(int nTeam, int nSlot);
int Get_Pitcher_Power_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Control_Rating(int nTeam, int nSlot);
int Get_Control_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Movement_Rating(int nTeam, int nSlot);
int Get_Movement_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Endurance_Rating(int nTeam, int nSlot);
int Get_Endurance_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Pitcher_Hitting_Rating(int nTeam, int nSlot);

// Fielding ratings at the primary position (clamped to 50..100) and at any
// position 0-9.
int Get_Arm_Rating(int nTeam, int nSlot);
int Get_Range_Rating(int nTeam, int nSlot);
int Get_Fielding_Rating(int nTeam, int nSlot);
int Get_Arm_Rating_At(int nTeam, int nSlot, int nPosition);
int Get_Range_Rating_At(int nTeam, int nSlot, int nPosition);
int Get_Fielding_Rating_At(int nTeam, int nSlot, int nPosition);
int Get_Defense_Rating(int nTeam, int nSlot);

// Arm, Range and Fielding at the primary position from the line of any
// period 0-5 (clamped to 50..100), for season values of past periods.
int Get_Arm_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Range_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
int Get_Fielding_Rating_For_Split(int nTeam, int nSlot, int nPeriod);
