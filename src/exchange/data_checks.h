// Reports that check a prepared league's player data: position lists, counts
// by class, fielding rates, rejects, depth-chart rivals, photo lists and the
// record sizes. Maintenance code that no command runs. Each report file is
// written anew; false when it could not be written.
#pragma once

constexpr const char* POSITION_LIST_FILE = "Position.txt";
constexpr const char* CATEGORIES_FILE = "Categories.txt";
constexpr const char* SALARY_STARS_FILE = "stars.txt";
constexpr const char* SCOUTING_COUNTS_FILE = "Output//Scouting.txt";
constexpr const char* FIELDING_RATES_FILE = "fielding.txt";
constexpr const char* REJECTS_FILE = "rejects.txt";
constexpr const char* STARTERS_FILE = "starters.txt";
constexpr const char* TEAMS_PHOTO_FILE = "output\\teams.txt";
constexpr const char* NAMES_PHOTO_FILE = "output\\names.txt";
constexpr const char* STRUCT_SIZES_FILE = "structs.txt";

bool Write_Position_List();
bool Write_News_Type_Counts();
bool Write_Salary_Star_Counts();
bool Write_Scouting_Counts();
bool Write_Fielding_Rates();
bool Write_Reject_List();
bool Write_Starter_Checks();
// 1 when every line of both lists was written.
int Output_Roster_Photo_List();
// Appends the record sizes to the list.
bool Write_Struct_Sizes();
// Batter slots of the league clubs that hold a pitcher, all shown in one
// message; returns how many were found.
int Check_Misplaced_Pitchers();
