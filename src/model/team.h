// The team record: strings, team values, stadium, park factors, season records
// and the franchise summary.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

std::string Get_Team_String(int nTeam, int n);
std::string Get_Team_City_Unchecked(int nTeam);
std::string Get_Team_Nickname_Unchecked(int nTeam);
std::string Get_Team_Stadium_Name(int nTeam);
void Set_Team_String(std::string_view text, int nTeam, int n);
// Nothing in the game calls this yet.
void Set_Team_City_Unchecked(std::string_view text, int nTeam);
// Nothing in the game calls this yet.
void Set_Team_Nickname_Unchecked(std::string_view text, int nTeam);
void Set_Team_Stadium_Name(std::string_view text, int nTeam);

int Get_Team_Stat(int nTeam, int n);
void Set_Team_Stat(int nTeam, int n, int nValue);
int Get_Team_City_Stat(int nTeam, int n);
// Nothing in the game calls this yet.
void Set_Team_City_Stat(int nTeam, int n, int nValue);
int Get_Team_Stadium_Stat(int nTeam, int n);
void Set_Team_Stadium_Stat(int nTeam, int n, int nValue);
int Get_Team_Stadium_Factor(int nTeam, int n);
void Set_Team_Stadium_Factor(int nTeam, int n, int nValue);
bool Uses_Designated_Hitter(int nTeam);

int Get_Team_Record_Stat(int nTeam, int n);
int Get_Team_Yearly_Stat(int nTeam, int nSeason, int n);
// The finish levels a season is kept with (REC_FINISH): 0-3 the place in the
// division from fourth up, 3-4 second (4 when it reached the playoffs), 5 the
// division's winner, then how far the club went in the post-season.
constexpr int PLAYOFF_LEVEL = 4;
constexpr int DIVISION_LEVEL = 5;
constexpr int SECOND_ROUND_LEVEL = 6;
constexpr int PENNANT_LEVEL = 7;
constexpr int CHAMPION_LEVEL = 8;
void Set_Team_Record_Stat(int nTeam, int n, int nValue);
void Set_Team_Yearly_Stat(int nTeam, int nSeason, int n, int nValue);
int Get_Team_Wins(int nTeam);
int Get_Team_Losses(int nTeam);
int Get_Team_Home_Wins(int nTeam);
int Get_Team_Home_Losses(int nTeam);
int Get_Team_Road_Wins(int nTeam);
int Get_Team_Road_Losses(int nTeam);
int Get_Team_Playoff_Wins(int nTeam);
int Get_Team_Playoff_Losses(int nTeam);
int Get_Team_Games(int nTeam);
// Nothing in the game calls this yet.
int Get_Team_Total_Games(int nTeam);
int Get_Team_Winning_Pct(int nTeam);
uint64_t Get_Team_Results_History(int nTeam);
void Add_Team_Win(int nTeam, bool bAtHome);
void Add_Team_Loss(int nTeam, bool bAtHome);
void Add_Team_Playoff_Win(int nTeam);
void Add_Team_Playoff_Loss(int nTeam);
int Get_Franchise_Summary(int nTeam, int nKind);
// Nothing in the game calls this yet.
void Clear_All_Teams();
