// The manager hall-of-fame page: the ten entries of one difficulty level
// (chosen with the four level tabs of the page input) and, on the level
// being played, the current manager's line under them.
#pragma once

#include <string>

#include "platform/draw.h"

constexpr int HALL_OF_FAME_COLUMNS = 8;

// Called by the page dispatcher on every paint.
void Paint_Hall_Of_Fame_Page(HDC hdc);
// The level shown, clamped to the four levels: it comes from a saved game
// and names a picture.
int Get_Hall_Of_Fame_Page_Level();

// One entry's fields: the manager, the club's home name, and the numbers in
// the file's order (0 first year, 1 last year, 2 wins, 3 losses, 4 playoff
// appearances, 5 pennants, 6 championships, 7 rating in tenths, 8 marker,
// 9 franchise rank).
std::string Get_Hall_Of_Fame_Manager(int nLevel, int nEntry);
std::string Get_Hall_Of_Fame_City(int nLevel, int nEntry);
int Get_Hall_Of_Fame_Value(int nLevel, int nEntry, int nField);
// Column 0 manager, 1 home name, 2 years, 3 won-lost, 4 winning percentage,
// 5 pennants, 6 championships, 7 rating; empty outside 0-7.
std::string Get_Hall_Of_Fame_Cell_Text(int nLevel, int nEntry, int nColumn);
// The same columns for the manager of the best-rated human club; his years
// are "--" before his first completed season.
std::string Get_Current_Manager_Cell_Text(int nColumn);
