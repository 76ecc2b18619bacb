// Rating files for a board game: per league a tab-separated file of batters
// and one of pitchers on the card scale, with durability, salary and star
// classes. Maintenance code that no command runs.
#pragma once

#include <cstdio>
#include <string>

// The board columns of Get_Board_Game_Column.
constexpr int BOARD_TEAM = 0;
constexpr int BOARD_NAME = 1;
constexpr int BOARD_POSITION = 2;
constexpr int BOARD_CONTACT = 3;
constexpr int BOARD_POWER = 4;
constexpr int BOARD_SPEED = 5;
constexpr int BOARD_DEFENSE = 6;
constexpr int BOARD_CONTROL = 7;
constexpr int BOARD_PITCHER_POWER = 8;
constexpr int BOARD_MOVEMENT = 9;
constexpr int BOARD_SALARY = 10;
constexpr int BOARD_DURABILITY = 11;
constexpr int BOARD_AGE = 12;
constexpr int BOARD_STARS = 13;
constexpr int NUM_BOARD_COLUMNS = 14;

// The batters of each club on the board (slots 0-9) and the pitchers (40-46).
constexpr int BOARD_BATTER_SLOTS = 10;
constexpr int BOARD_PITCHER_SLOTS = 7;

void Export_Board_Game();
// False when a file could not be written (its message shown).
bool Export_Board_Game_League(int nLeague);
void Write_Board_Game_Row(int nTeam, int nSlot, FILE* pFile);
std::string Get_Board_Game_Column(int nTeam, int nSlot, int nColumn);

int Get_Board_Position(int nTeam, int nSlot);
int Is_Board_Starter(int nTeam, int nSlot);
int Get_Board_Rating(int nTeam, int nSlot, int nColumn);
std::string Format_Board_Rating(int nGrade);
int Round_Salary_For_Board(int nTeam, int nSlot);
int Get_Board_Durability_Bonus(int nGrade);
int Get_Board_Value(int nTeam, int nSlot);
