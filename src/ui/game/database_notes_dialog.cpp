#include "ui/game/database_notes_dialog.h"

#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/window.h"

DIALOG_TEMPLATE Database_Notes_Template() {
    DIALOG_TEMPLATE t;
    t.nId = DATABASE_NOTES_TEMPLATE;
    t.sCaption = "Database Notes";
    t.cx = 220;
    t.cy = 150;
    t.aItems = {
        {WC_EDIT, "", IDC_DATABASE_NOTES, 8, 8, 204, 100,
         ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {WC_STATIC, "(Database notes are limited to 500 characters)", -1, 8, 112, 204, 10, SS_CENTER},
        {WC_BUTTON, "&Done", IDOK, 80, 128, 60, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

void Load_Database_Notes_Edit(HWND hDlg) { Set_Dlg_Item_Text(hDlg, IDC_DATABASE_NOTES, Get_Database_Notes()); }

void Store_Database_Notes_Edit(HWND hDlg) {
    Set_Database_Notes(Get_Dlg_Item_Text(hDlg, IDC_DATABASE_NOTES).substr(0, MAX_DATABASE_NOTES));
}

intptr_t Database_Notes_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Send_Dlg_Item_Message(hDlg, IDC_DATABASE_NOTES, EM_LIMITTEXT, MAX_DATABASE_NOTES);
        Load_Database_Notes_Edit(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    if (LOWORD(wParam) == IDOK) {
        Store_Database_Notes_Edit(hDlg);
        End_Dialog(hDlg, 1);
        return 1;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    return 0;
}
