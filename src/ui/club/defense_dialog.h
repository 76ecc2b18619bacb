// The Defense dialog: the fielders at the eight positions on top, the bench
// below.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dialog.h"
#include "ui/club/roster_dialogs.h"

DIALOG_TEMPLATE Defense_Template();
intptr_t Defense_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
void Fill_Defense_Lists(HWND hDlg);
void Fill_Defense_List(HWND hDlg, int nList);
// Name, positions, fielding percentage, range and games started, at the
// position of the row (a starter's) or the player's own (a reserve's).
std::string Format_Defense_Line(int nTeam, int nSlot);
void Update_Defense_Buttons(HWND hDlg);
// The league's games and chances at each of the nine positions over the
// period shown, which the range column compares a player with.
void Sum_League_Fielding();
int64_t Get_League_Fielding_Games(int nPosition);
int64_t Get_League_Fielding_Chances(int nPosition);
// "+12%" or "-5%": the player's chances per game at the position against the
// league's; "--" with no games there.
std::string Format_Range(int nTeam, int nSlot, int nPosition);
