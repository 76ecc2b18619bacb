// What every dialog of the game shares: the viewed club in the caption, the
// viewed club kept valid, and the notice for a dialog still to come.
#pragma once

#include <string_view>

#include "platform/window_types.h"

// Appends " (City Nickname)" of the viewed club to the dialog's caption.
void Add_Team_To_Dialog_Title(HWND hDlg);
// Makes the user's club current when the viewed club no longer exists.
void Check_Current_Team();
// The plain notice shown in place of a dialog this build does not have yet.
void Show_Not_Available(std::string_view sWhat);
// True when the template has a dialog procedure in this build.
bool Is_Dialog_Built(int nTemplateId);
