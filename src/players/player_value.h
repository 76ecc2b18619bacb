// What a player is worth: the player rating, season evaluations and future
// views.
#pragma once

int Get_Player_Rating(int nTeam, int nSlot);
int Compute_Player_Rating(int nTeam, int nSlot);
// Ratings are kept with the inputs they were computed from and reused while
// those inputs stay equal. Forgetting them makes the next rating of every
// slot a fresh computation (tests compare the two).
void Forget_Kept_Ratings();
// Nothing in the game calls this yet.
int Get_Player_Split_Rating(int nTeam, int nSlot, int nPeriod);

int Evaluate_Season_Offense(int nTeam, int nSlot, int nPeriod);
int Evaluate_Season_Pitching(int nTeam, int nSlot, int nPeriod);
int Evaluate_Season_Defense(int nTeam, int nSlot, int nPeriod);

int Get_Defensive_Value(int nTeam, int nSlot);
int Get_Position_Value(int nTeam, int nSlot);
int Get_Fielding_Value(int nTeam, int nSlot);

int Adjust_Rating_For_Experience(int nTeam, int nSlot, int nValue);
int Get_Experience_Factor(int nTeam, int nSlot);

int Get_Player_Future_Rating(int nTeam, int nSlot);
int Get_Player_Peak_Rating(int nTeam, int nSlot);
int Get_Potential_Tier(int nTeam, int nSlot);
