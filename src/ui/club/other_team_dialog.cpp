#include "ui/club/other_team_dialog.h"

#include "model/game_state.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/page_ids.h"

DIALOG_TEMPLATE Other_Team_Template() {
    DIALOG_TEMPLATE t;
    t.nId = OTHER_TEAM_TEMPLATE;
    t.sCaption = "Other Team";
    t.cx = 180;
    t.cy = 64;
    t.aItems = {
        {WC_STATIC, "Choose Team:", -1, 8, 8, 164, 10, SS_LEFT},
        {WC_COMBOBOX, "", IDC_CHOOSE_TEAM, 8, 20, 164, 12, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {WC_BUTTON, "&OK", IDOK, 28, 42, 56, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Cancel", IDCANCEL, 96, 42, 56, 16, BS_PUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

// Each row keeps the club it stands for, and OK acts only through it.
static void Fill_Other_Team_Combo(HWND hDlg) {
    Fill_Team_Combo(hDlg);
    const int nRows = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_CHOOSE_TEAM, CB_GETCOUNT));
    for (int nRow = 0; nRow < nRows; ++nRow) {
        Send_Dlg_Item_Message(hDlg, IDC_CHOOSE_TEAM, CB_SETITEMDATA, static_cast<WPARAM>(nRow), nRow);
    }
}

static int Chosen_Team(HWND hDlg) {
    const LRESULT nRow = Send_Dlg_Item_Message(hDlg, IDC_CHOOSE_TEAM, CB_GETCURSEL);
    if (nRow < 0) return NO_TEAM;
    const int nTeam =
        static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_CHOOSE_TEAM, CB_GETITEMDATA, static_cast<WPARAM>(nRow)));
    return Is_Valid_Team(nTeam) ? nTeam : NO_TEAM;
}

intptr_t Other_Team_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Fill_Other_Team_Combo(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    if (LOWORD(wParam) == IDOK) {
        const int nTeam = Chosen_Team(hDlg);
        if (nTeam != NO_TEAM) Set_Current_Team(nTeam);
        End_Dialog(hDlg, 1);
        if (Get_News_Page() == ID_CALENDAR) Redraw_Main_Window();
        return 1;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    return 0;
}
