// The texts of the standings table: one cell of a division's table by place
// and column, and the 22 kinds of chosen column. The Standings page draws
// them and the season's text report writes them.
#pragma once

#include <string>

// The chosen columns come in 22 kinds; a stored kind of 22 marks a column
// whose chooser is open.
constexpr int STANDINGS_COLUMN_KINDS = 22;
constexpr int STANDINGS_PRESSED_KIND = 22;
// Nine cells a row: name, won, lost, pct., games behind, four chosen columns.
constexpr int STANDINGS_CELLS = 9;

// The club at that place of the division, or NO_TEAM with an empty text when
// the place holds no valid club. Column 0 is the home name (upper case for a
// human club), 1 wins, 2 losses, 3 the winning percentage, 4 games behind,
// 5-8 the chosen columns.
int Get_Standings_Cell_Text(int nDivision, int nPlace, int nColumn, std::string* psText);
// "--" level with the leader, else whole games and ".5" for a half: "3.5".
std::string Format_Games_Behind(int nTeam);
// The club's value of one column kind; empty for a kind outside 0-21.
std::string Get_Standings_Column_Text(int nTeam, int nKind);
// "W-L" over the last n games (n clamped to 1-60), or the season's record
// while the club has played no more than n games.
std::string Format_Last_Games(int nTeam, int n);
// "Won n", "Lost n", or "--" before the first game.
std::string Format_Streak(int nTeam);
// The kind stored for chosen column k (0-3), clamped to 0-22 (22 the
// pressed look): the value comes from a saved game and names a picture.
int Get_Standings_Column_Kind(int k);
// The name of a column kind as its button in the column chooser shows it;
// empty outside 0-21.
std::string Get_Standings_Column_Name(int nKind);
