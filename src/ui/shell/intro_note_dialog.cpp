#include "ui/shell/intro_note_dialog.h"

#include "platform/controls.h"
#include "platform/window.h"

DIALOG_TEMPLATE Intro_Note_Template() {
    DIALOG_TEMPLATE t;
    t.nId = INTRO_NOTE_TEMPLATE;
    t.sCaption = "Baseball Zurbo";
    t.cx = 200;
    t.cy = 56;
    t.aItems = {
        {WC_STATIC, "To abort the intro video while it's playing, hit the space bar.", -1, 8, 8, 184, 20, SS_CENTER},
        {WC_BUTTON, "&OK", IDC_INTRO_NOTE_OK, 70, 34, 60, 16, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

intptr_t Intro_Note_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        return 1;
    }
    if (nMessage != WM_COMMAND || LOWORD(wParam) != IDC_INTRO_NOTE_OK) return 0;
    End_Dialog(hDlg, 1);
    return 1;
}
