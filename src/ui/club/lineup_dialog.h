// The Lineup dialog: the batting order on top, the bench below.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "ui/club/roster_dialogs.h"

DIALOG_TEMPLATE Lineup_Template();
intptr_t Lineup_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Both lists, or one (UPPER_LIST: the batting order; LOWER_LIST: the bench).
void Fill_Lineup_Lists(HWND hDlg);
void Fill_Lineup_List(HWND hDlg, int nList);
// Name, position, average, home runs, on-base average, stolen bases.
std::string Format_Lineup_Line(int nTeam, int nSlot);
void Update_Lineup_Buttons(HWND hDlg);
