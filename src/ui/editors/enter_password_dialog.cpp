/*
 * Runs the modal Enter Password dialog. The masked box is capped at MAX_PASSWORD_LENGTH characters
 * when it opens, and OK compares what was typed with the league password kept in the universe
 * strings. The dialog's result tells the caller whether the two matched.
 */
#include "ui/editors/enter_password_dialog.h"

#include <string>

#include "model/game_state.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/window.h"

DIALOG_TEMPLATE Enter_Password_Template() {
    DIALOG_TEMPLATE t;
    t.nId = ENTER_PASSWORD_TEMPLATE;
    t.sCaption = "Enter Password";
    t.cx = 200;
    t.cy = 84;
    t.aItems = {
        {WC_STATIC, "This league file requires a password in order to enter Commissioner Mode.", -1, 8, 6, 184, 20,
         SS_LEFT},
        {WC_EDIT, "", IDC_PASSWORD, 8, 32, 184, 13, ES_PASSWORD | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {WC_BUTTON, "&OK", IDOK, 70, 58, 60, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

static bool Is_Password_Correct(HWND hDlg) {
    // The typed text is cut to the same length that EM_LIMITTEXT allows, so the comparison never
    // looks past MAX_PASSWORD_LENGTH characters.
    const std::string sTyped = Get_Dlg_Item_Text(hDlg, IDC_PASSWORD).substr(0, MAX_PASSWORD_LENGTH);
    return sTyped == Get_Universe_String(LEAGUE_PASSWORD_STRING);
}

intptr_t Enter_Password_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Send_Dlg_Item_Message(hDlg, IDC_PASSWORD, EM_LIMITTEXT, MAX_PASSWORD_LENGTH);
        return 1;
    }
    // Only WM_INITDIALOG and the OK command are handled here. Every other message returns 0 and is
    // left to the default dialog handling.
    if (nMessage != WM_COMMAND || LOWORD(wParam) != IDOK) return 0;
    End_Dialog(hDlg, Is_Password_Correct(hDlg) ? 1 : 0);
    return 1;
}
