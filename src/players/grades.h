// Letter grades, rating adjectives, durability grades and the scouted view
// of ratings that the human team's scouts report.
#pragma once

#include <string>

int Rating_To_Grade(int nRating);
std::string Format_Grade(int nGrade);
std::string Format_Rating_Adjective(int nRating);
int Grade_To_Durability(int nGrade);
int Durability_To_Grade(int nHealth);

int Get_Scouted_Grade(int nRating);
std::string Format_Scouted_Grade(int nRating);
int Apply_Scouting_Error(int nRating);
int Get_Scouting_Error(int nValue);
int Get_Team_Scouting_Quality(int nTeam);
int Get_Scouting_Hash(int nValue, int n);  // 1..n, of today's season and month
// The same spread as of a given season index and month index (for a thing
// dated once, such as a game, whenever it is read).
int Get_Dated_Hash(int nValue, int n, int nSeasonIndex, int nMonth);
