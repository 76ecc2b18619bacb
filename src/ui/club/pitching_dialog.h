// The Pitching dialog: the five-man rotation with the next starter on top,
// the bullpen below.
#pragma once

#include <string>

#include "platform/dialog.h"
#include "ui/club/roster_dialogs.h"

constexpr int IDC_NEXT_STARTER = 1099;  // 1099-1103, one beside each rotation place

DIALOG_TEMPLATE Pitching_Template();
intptr_t Pitching_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
void Fill_Pitching_Lists(HWND hDlg);
void Fill_Pitching_List(HWND hDlg, int nList);
// Name, earned run average, innings, strikeouts, walks, wins, losses, saves.
std::string Format_Pitching_Line(int nTeam, int nSlot);
void Update_Pitching_Buttons(HWND hDlg);
// Whether the pitcher's record is a reliever's: fewer starts than half his
// games and under four innings a game, over his career or, with no career
// games, over his predicted line.
// Nothing in the game calls this yet.
bool Is_Reliever_By_Record(int nTeam, int nSlot);
