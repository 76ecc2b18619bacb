// Other Team: picks the club that the roster dialogs and pages show.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_CHOOSE_TEAM = 1132;

DIALOG_TEMPLATE Other_Team_Template();
// OK makes the chosen club current (and the human club in focus when the
// user runs it); both OK and Cancel end with 1.
intptr_t Other_Team_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
