#include "ui/shell/did_you_know_dialog.h"

#include "model/game_state.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "ui/shell/dialog_styles.h"

// Places 0-14; place 15 shows an empty row.
static const char* const gaszTips[NUM_TIP_PLACES - 1] = {
    "Set your batting order and your bench in the Lineup dialog.",
    "A tired starter pitches poorly: look at the Pitching dialog often.",
    "The Defense dialog puts your best glove at each position.",
    "Ticket prices set too high keep the fans away from your park.",
    "Fair concession prices bring in money at every home game.",
    "A well-funded farm system sends you better young players.",
    "Use Find Players to search the whole league for the man you need.",
    "No trades are allowed after July 31st until the season is over.",
    "Players near the end of their contracts may ask for big raises.",
    "The Strategies dialog sets how often your club bunts and steals.",
    "Save your game often: you may keep as many saved games as you like.",
    "Press the space bar to stop playing games at the end of the day.",
    "The Print dialog writes statistics files for spreadsheets and browsers.",
    "Commissioner Mode lets you run every club, but voids your rating.",
    "The Help menu explains the newspaper page you are looking at.",
};

DIALOG_TEMPLATE Did_You_Know_Template() {
    DIALOG_TEMPLATE t;
    t.nId = DID_YOU_KNOW_TEMPLATE;
    t.sCaption = "Did You Know?";
    t.cx = 252;
    t.cy = 74;
    t.aItems = {
        {WC_LISTBOX, "", IDC_TIP_TEXT, 8, 8, 236, 24, WS_BORDER},
        {WC_BUTTON, "Show hint at startup", IDC_TIP_AT_STARTUP, 8, 38, 110, 12, BS_AUTOCHECKBOX | WS_TABSTOP},
        {WC_BUTTON, "&Next Hint", IDC_NEXT_TIP, 124, 54, 56, 14, BUTTON},
        {WC_BUTTON, "&OK", IDOK, 188, 54, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

std::string Get_Tip_Text(int nIndex) {
    if (nIndex < 0 || nIndex >= NUM_TIP_PLACES - 1) return "";
    return gaszTips[nIndex];
}

// A saved game may hold any number: it is taken round the cycle.
static int Get_Tip_Index() {
    const int nIndex = Get_Universe_Value(UV_TIP_INDEX) % NUM_TIP_PLACES;
    return nIndex < 0 ? nIndex + NUM_TIP_PLACES : nIndex;
}

void Show_Tip(HWND hDlg) {
    HWND hList = Get_Dlg_Item(hDlg, IDC_TIP_TEXT);
    Send_Message(hList, LB_RESETCONTENT);
    const std::string sTip = Get_Tip_Text(Get_Tip_Index());
    Send_Message(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sTip.c_str()));
}

void Next_Tip() { Set_Universe_Value(UV_TIP_INDEX, (Get_Tip_Index() + 1) % NUM_TIP_PLACES); }

intptr_t Did_You_Know_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Show_Tip(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return 0;
    switch (LOWORD(wParam)) {
        case IDC_NEXT_TIP:
            Next_Tip();
            Show_Tip(hDlg);
            return 1;
        case IDOK:
        case IDCANCEL: End_Dialog(hDlg, 1); return 1;
        default: return 0;
    }
}
