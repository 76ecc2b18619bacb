// Building a season's schedule: the built-in schedule for its one league
// shape, or a generated one from the league structure; and the post-season
// dates that follow the last regular-season game.
#pragma once

#include <cstdint>

// Games still to schedule with the first club at home against the second;
// the generator's working matrix, which Build_Matchup_Matrix fills.
int Get_Matchups_Left(int nHome, int nVisitor);
void Set_Matchups_Left(int nHome, int nVisitor, int nGames);
// Home games still to place by the generator.
int Get_Games_To_Schedule();
void Set_Games_To_Schedule(int nGames);

void Build_Season_Schedule();
void Clear_All_Schedules();
bool Use_Builtin_Schedule();
void Build_Builtin_Schedule(int nFirstDay);
void Generate_Season_Schedule(int nFirstDay);

struct MATCHUP_WEIGHT {
    int nDivision;  // games against each club of the own division
    int nLeague;    // against each club of the league's other divisions
    int nOther;     // against each club of the counterpart division
};
MATCHUP_WEIGHT Split_Matchup_Weight(int k);
bool Matchup_Weight_Fits(int k);
int Get_Matchup_Weight();
void Build_Matchup_Matrix();
int Get_Matchup_Row_Sum(int nTeam);
int Get_Matchup_Column_Sum(int nTeam);
int Get_Matchup_Total(int nTeam);
bool Matchup_Totals_Complete();
int Pick_Matchup_Team(int nSlack);
bool Is_Forbidden_Pairing(int nA, int nB);
void Split_Home_Games();

int Score_Pairing(int nA, int nB, int nDay);
int Get_Previous_Opponent(int nTeam, int nDay);
void Schedule_Series(int nA, int nB, int nDay);
void Schedule_Games_In_Row(int nHome, int nVisitor, int nDay, int n);
int Get_Game_Start_Time(int nHome, int nDay);
int Get_Min_Idle_Teams();
int Get_Last_Game_Day();
void Set_Postseason_Dates();
// Nothing in the game calls this yet.
bool May_Pair_On_Day(int nA, int nB, int nDay);
