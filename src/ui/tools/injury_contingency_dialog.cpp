/*
 * Edits UV_INJURY_STOP_DAYS, one universe value holding both the switch and the days: positive
 * means the stop is on with that many days, negative means it is off with the days kept for
 * showing, and 0 means never set. Opening the dialog checks the box from the sign and shows the
 * days without their sign. The box enables or disables the edit, and OK takes the sign from that
 * enabled state. A stored 0 is replaced by the negated default as soon as the dialog opens.
 */
#include "ui/tools/injury_contingency_dialog.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exchange/exchange_input.h"
#include "model/game_state.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/window.h"

DIALOG_TEMPLATE Injury_Contingency_Template() {
    DIALOG_TEMPLATE t;
    t.nId = INJURY_CONTINGENCY_TEMPLATE;
    t.sCaption = "Injury Contingency";
    t.cx = 180;
    t.cy = 70;
    t.aItems = {
        {WC_BUTTON, "Stop play if one of my players is", IDC_INJURY_STOP, 8, 8, 164, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
        {WC_STATIC, "injured for at least", -1, 20, 26, 76, 10, SS_LEFT},
        {WC_EDIT, "", IDC_INJURY_DAYS, 98, 24, 30, 13, ES_NUMBER | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {WC_STATIC, "days.", -1, 132, 26, 30, 10, SS_LEFT},
        {WC_BUTTON, "&OK", IDOK, 28, 48, 56, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Cancel", IDCANCEL, 96, 48, 56, 16, BS_PUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

void Update_Injury_Days_Edit(HWND hDlg) {
    // Called on opening and on each command from the check box, so the edit's enabled state always
    // follows the box.
    Enable_Window(Get_Dlg_Item(hDlg, IDC_INJURY_DAYS), Is_Dlg_Button_Checked(hDlg, IDC_INJURY_STOP) != 0);
}

// The number of days without its on/off sign, taken in 64 bits so that any
// stored value (a saved game may hold INT_MIN) has one.
static int64_t Shown_Injury_Days(int nDays) { return std::llabs(static_cast<int64_t>(nDays)); }

void Init_Injury_Contingency_Dialog(HWND hDlg) {
    int nDays = Get_Universe_Value(UV_INJURY_STOP_DAYS);
    // Only a positive value checks the box; 0 and negative values leave it clear.
    Check_Dlg_Button(hDlg, IDC_INJURY_STOP, nDays >= 1 ? 1 : 0);
    // A never-set 0 becomes -14, written back before the player answers, so it stays stored even
    // if Cancel is pressed; the box is clear and 14 is shown.
    if (nDays == 0) {
        nDays = -DEFAULT_INJURY_STOP_DAYS;
        Set_Universe_Value(UV_INJURY_STOP_DAYS, nDays);
    }
    // The magnitude is shown, so a stored -21 appears as 21.
    Set_Dlg_Item_Text(hDlg, IDC_INJURY_DAYS, std::to_string(Shown_Injury_Days(nDays)));
    Update_Injury_Days_Edit(hDlg);
}

// The typed number, at least 1 (a number too long for the value is held to
// the largest it takes).
static void Store_Injury_Stop_Days(HWND hDlg) {
    // Text below 1, such as "0" or "-5", becomes 1, and "99999999999" is held to INT_MAX.
    int nDays = std::max(1, Parse_Saturated_Int(Get_Dlg_Item_Text(hDlg, IDC_INJURY_DAYS), INT_MIN, INT_MAX));
    // Negating a value between 1 and INT_MAX always fits in an int, so the switched-off form never
    // overflows.
    if (!Is_Window_Enabled(Get_Dlg_Item(hDlg, IDC_INJURY_DAYS))) nDays = -nDays;
    Set_Universe_Value(UV_INJURY_STOP_DAYS, nDays);
}

intptr_t Injury_Contingency_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Init_Injury_Contingency_Dialog(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
        // Any command from the check box, not only a click, updates the edit.
        case IDC_INJURY_STOP: Update_Injury_Days_Edit(hDlg); return 1;
        case IDOK:
            Store_Injury_Stop_Days(hDlg);
            End_Dialog(hDlg, 1);
            return 1;
        // Cancel stores nothing of what was typed.
        case IDCANCEL: End_Dialog(hDlg, 0); return 1;
        default: return 0;
    }
}
