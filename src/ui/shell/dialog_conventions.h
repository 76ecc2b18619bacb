// What every dialog of the game shares: the viewed club in the caption, the
// viewed club kept valid, and the hand-over from one dialog to the next.
#pragma once

#include <cstdint>

#include "platform/window_types.h"

// Appends " (City Nickname)" of the viewed club to the dialog's caption.
void Add_Team_To_Dialog_Title(HWND hDlg);
// Makes the user's club current when the viewed club no longer exists.
void Check_Current_Team();
// A dialog that hands over to another (Lineup to Pitching and back) ends
// with the other's code; the dispatcher then opens that one in its place, so
// jumping between dialogs never nests them.
constexpr int NEXT_DIALOG_CODE = 0x10000;
constexpr int Next_Dialog_Code(int nTemplateId) { return NEXT_DIALOG_CODE + nTemplateId; }
constexpr bool Is_Next_Dialog_Code(intptr_t nEndCode) {
    return nEndCode > NEXT_DIALOG_CODE && nEndCode < 2 * NEXT_DIALOG_CODE;
}
// True when the template has a dialog procedure in this build.
bool Is_Dialog_Built(int nTemplateId);
