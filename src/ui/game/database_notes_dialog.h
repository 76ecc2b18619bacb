// Database Notes: edits the notes kept in the league file.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_DATABASE_NOTES = 1331;
constexpr int MAX_DATABASE_NOTES = 500;

DIALOG_TEMPLATE Database_Notes_Template();
// Done stores the whole text and ends with 1; Escape or the close box end
// with 1 and store nothing.
intptr_t Database_Notes_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
void Load_Database_Notes_Edit(HWND hDlg);
void Store_Database_Notes_Edit(HWND hDlg);
