// Per-mille factors (1000 = league norm) comparing a player's predicted
// fielding, walk and strikeout rates with built-in norms.
#pragma once

int Get_Arm_Factor(int nTeam, int nSlot, int nPosition);    // positions 0-8
int Get_Range_Factor(int nTeam, int nSlot, int nPosition);  // positions 0-9
int Get_Error_Factor(int nTeam, int nSlot, int nPosition);  // positions 0-9; higher means fewer errors
int Get_League_Fielding_Pct(int nPosition);                 // positions 0-8

// The same fielding factors from the player's line of any period 0-5; the
// ability away from his own position always comes from the predicted line.
int Get_Arm_Factor_For_Split(int nTeam, int nSlot, int nPosition, int nPeriod);
int Get_Range_Factor_For_Split(int nTeam, int nSlot, int nPosition, int nPeriod);
int Get_Error_Factor_For_Split(int nTeam, int nSlot, int nPosition, int nPeriod);

int Get_Pitcher_Walk_Factor(int nTeam, int nSlot);
int Get_Pitcher_Strikeout_Factor(int nTeam, int nSlot);
int Get_Batter_Walk_Factor(int nTeam, int nSlot);
int Get_Batter_Strikeout_Factor(int nTeam, int nSlot);
