// The city table and the league structure implied by the team values.
#pragma once

#include <string>
#include <string_view>

bool City_Exists(int nCity);
int Count_Cities();
std::string Get_City_Name(int nCity);
void Set_City_Name(int nCity, std::string_view text);
std::string Get_City_Photo(int nCity);
void Set_City_Photo(int nCity, std::string_view text);
int Get_City_Stat(int nCity, int n);
void Set_City_Stat(int nCity, int n, int nValue);
std::string Get_City_Photo_Path(int nCity);
int Add_City();
void Set_City_Defaults(int nCity);
void Erase_City();
void Compact_Cities();
void Swap_Cities(int nA, int nB);
void Sort_Cities();

int Get_Team_Division(int nTeam);
int Get_Team_League(int nTeam);
int Get_Division_League(int nDivision);
bool Same_Division(int nA, int nB);
int Get_Division_Team(int nDivision, int n);
int Get_League_Team(int nLeague, int n);
int Count_Human_Teams();
int Count_Computer_Teams();
bool Is_Multiplayer();
int Get_Nth_Human_Team(int n);
std::string Get_Team_Time_Zone_Name(int nTeam);
int Get_Team_Time_Zone_Offset(int nTeam);
