// The one-line note about the intro video.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_INTRO_NOTE_OK = 1261;

DIALOG_TEMPLATE Intro_Note_Template();
// "&OK" ends it with 1.
intptr_t Intro_Note_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
