// The texts of the finances table: the 17 kinds of chosen column and one cell
// of a club's row. The Finances page draws them and the season's finances
// report writes them.
#pragma once

#include <string>

// The chosen columns come in 17 kinds; a stored kind of 17 marks a column
// whose chooser is open.
constexpr int FINANCE_COLUMN_KINDS = 17;
constexpr int FINANCE_PRESSED_KIND = 17;
// Six cells a row: the club's home name and five chosen columns.
constexpr int FINANCE_CELLS = 6;

// The club's value of one column kind; empty for a kind outside 0-16.
std::string Get_Finance_Column_Text(int nTeam, int nKind);
// Column 0 is the club's home name (upper case for a human club), 1-5 the
// chosen columns; empty for NO_TEAM or a column outside 0-5.
std::string Get_Finances_Cell_Text(int nTeam, int nColumn);
// The kind stored for chosen column k (0-4), clamped to 0-17 (17 the pressed
// look): the value comes from a saved game and names a picture.
int Get_Finance_Column_Kind(int k);
// The name of a column kind as its button in the Financial Stat chooser
// shows it; empty outside 0-16.
std::string Get_Finance_Column_Label(int nKind);
