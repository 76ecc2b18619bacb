// The "Did You Know?" dialog: one short hint about playing the game at a
// time, and a button for the next. Nothing in the game opens it.
#pragma once

#include <string>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_TIP_TEXT = 1274;
constexpr int IDC_TIP_AT_STARTUP = 1022;
constexpr int IDC_NEXT_TIP = 1273;

// The hints go round in a cycle of this many; the last place is empty.
constexpr int NUM_TIP_PLACES = 16;

DIALOG_TEMPLATE Did_You_Know_Template();
// "&OK" ends it with 1; the check box does nothing.
intptr_t Did_You_Know_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// The hint of UV_TIP_INDEX as the list's only row.
void Show_Tip(HWND hDlg);
// UV_TIP_INDEX moves on by one, round the cycle.
void Next_Tip();
// The hint at a place of the cycle; empty for the last place and any other
// number.
std::string Get_Tip_Text(int nIndex);
