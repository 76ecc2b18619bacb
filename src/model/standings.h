// Division standings, pennant-race figures, team-slot counts, season dates and
// the store of the playoff bracket.
#pragma once

#include <climits>

// The magic number of a club that can no longer reach the playoffs.
constexpr int ELIMINATED_MAGIC_NUMBER = INT_MIN;

bool Is_Valid_Team(int nTeam);
int Count_Teams();
int Get_Teams_In_Division(int nDivision);
int Get_Teams_In_League(int nLeague);
// The league a page set to show nLeague shows: league 0 in place of a
// league 1 without clubs (a one-league database, or league 1 emptied by the
// League Editor), any other value as it is. Used by the Standings and
// Leaders pages.
int Get_Shown_League(int nLeague);
int Get_Max_Teams_In_Division();
int Get_Max_Teams_In_League();
int Get_Standings_Team(int nDivision, int nPlace);
void Set_Standings_Team(int nDivision, int nPlace, int nTeam);
int Get_Team_Standing(int nTeam);
void Rebuild_Standings();
void Fill_Standings_Place(int nDivision, int nPlace);
void Update_Standings();
int Get_Games_Over_500(int nTeam);
int Get_Games_Behind(int nTeam);
int Get_Wild_Card_Leader(int nLeague, int nWhich);
int Get_Wild_Card_Games_Behind(int nTeam);
int Get_Playoff_Magic_Number(int nTeam);
bool Is_Eliminated(int nTeam);
bool Has_Clinched(int nTeam);
bool Is_In_Pennant_Race(int nTeam);
int Get_Season_Date(int n);
void Set_Season_Date(int n, int nDay);
void Shift_Season_Dates(int nDays);
int Get_Playoff_Start_Day();
int Get_Playoff_Slot_Team(int nSlot);
void Set_Playoff_Slot_Team(int nSlot, int nTeam);
int Get_Playoff_Slot_Wins(int nSlot);
void Set_Playoff_Slot_Wins(int nSlot, int nWins);
int Get_Team_Playoff_Slot(int nTeam);
// Consecutive wins (losses) up to the latest game, at most 60 and at most the
// season's wins (losses).
int Get_Win_Streak(int nTeam);
int Get_Loss_Streak(int nTeam);
