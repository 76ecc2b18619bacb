// Team statistics totals and the team rates derived from them.
#pragma once

void Clear_Team_Totals(int nTeam);
void Increment_Team_Batting_Stat(int nTeam, int nStat);
void Increment_Team_Pitching_Stat(int nTeam, int nStat);
void Increment_Team_Fielding_Stat(int nTeam, int nPosition, int nStat);
// Unlike the increment calls above, the getters and setters take a period as well as the team.
int Get_Team_Batting_Stat(int nTeam, int nPeriod, int nStat);
void Set_Team_Batting_Stat(int nTeam, int nPeriod, int nStat, int nValue);
int Get_Team_Pitching_Stat(int nTeam, int nPeriod, int nStat);
void Set_Team_Pitching_Stat(int nTeam, int nPeriod, int nStat, int nValue);
// Fielding figures are addressed by position as well as by stat.
int Get_Team_Fielding_Stat(int nTeam, int nPeriod, int nPosition, int nStat);
void Set_Team_Fielding_Stat(int nTeam, int nPeriod, int nPosition, int nStat, int nValue);
// Takes no position, unlike Get_Team_Fielding_Stat.
int Get_Team_Fielding_Total(int nTeam, int nPeriod, int nStat);
void Compute_Predicted_Team_Totals(int nTeam);
// Takes no team, unlike Compute_Predicted_Team_Totals above.
void Compute_All_Predicted_Team_Totals();
int Get_Team_Derived_Stat(int nTeam, int nPeriod, int nStat);
