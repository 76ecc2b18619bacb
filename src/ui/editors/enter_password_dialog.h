// Enter Password: asks for the league password before commissioner mode is
// switched on. The typed text is masked and never shown or logged.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_PASSWORD = 1319;
constexpr int MAX_PASSWORD_LENGTH = 255;

DIALOG_TEMPLATE Enter_Password_Template();
// OK ends with 1 when the typed text equals the league password exactly
// (case included), else 0; nothing else ends it.
intptr_t Enter_Password_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
