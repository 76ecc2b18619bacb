#include "ui/shell/combo_helpers.h"

#include "model/game_state.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/message_loop.h"
#include "players/grades.h"
#include "ui/shell/dialog_conventions.h"

void Clear_Combo_Box(HWND hCombo) { Send_Message(hCombo, CB_RESETCONTENT); }
void Clear_List_Box(HWND hList) { Send_Message(hList, LB_RESETCONTENT); }

static void Add_Combo_Text(HWND hCombo, const std::string& s) {
    Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

void Fill_Grade_Combo(HWND hCombo) {
    Clear_Combo_Box(hCombo);
    for (int n = 0; n <= 12; ++n) Add_Combo_Text(hCombo, Format_Grade(n));
}

void Fill_Team_Combo(HWND hDlg) {
    HWND hCombo = Get_Dlg_Item(hDlg, IDC_TEAM_COMBO);
    Check_Current_Team();
    Clear_Combo_Box(hCombo);
    int nTeams = Count_Teams();
    for (int nTeam = 0; nTeam < nTeams; ++nTeam) Add_Combo_Text(hCombo, Get_Team_Full_Name(nTeam));
    Send_Message(hCombo, CB_SETCURSEL, static_cast<WPARAM>(Get_Universe_Value(UV_CURRENT_TEAM)));
    Enable_Window(hCombo, nTeams > 0);
}

void Fill_Stat_View_Combo(HWND hDlg) {
    HWND hCombo = Get_Dlg_Item(hDlg, IDC_STAT_VIEW_COMBO);
    Clear_Combo_Box(hCombo);
    int nLast = Get_Universe_Value(UV_COMMISSIONER) ? COMMISSIONER_STAT_VIEW_STRING : LAST_PLAYER_STAT_VIEW_STRING;
    for (int nId = FIRST_STAT_VIEW_STRING; nId <= nLast; ++nId) Add_Combo_Text(hCombo, Load_String(nId));
    if (Get_Universe_Value(UV_DIALOG_PERIOD) > nLast - FIRST_STAT_VIEW_STRING) Set_Universe_Value(UV_DIALOG_PERIOD, 0);
    Send_Message(hCombo, CB_SETCURSEL, static_cast<WPARAM>(Get_Universe_Value(UV_DIALOG_PERIOD)));
}

std::string Strip_Extension(std::string_view sName) {
    size_t nDot = sName.rfind('.');
    return std::string(nDot == std::string_view::npos ? sName : sName.substr(0, nDot));
}

static void Strip_Item_Extensions(HWND hwnd, unsigned nCount, unsigned nGetText, unsigned nDelete, unsigned nInsert,
                                  unsigned nGetSel, unsigned nSetSel) {
    LRESULT nSelected = Send_Message(hwnd, nGetSel);
    int n = static_cast<int>(Send_Message(hwnd, nCount));
    for (int i = 0; i < n; ++i) {
        std::string sText;
        Send_Message(hwnd, nGetText, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&sText));
        std::string sShort = Strip_Extension(sText);
        Send_Message(hwnd, nDelete, static_cast<WPARAM>(i));
        Send_Message(hwnd, nInsert, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(sShort.c_str()));
    }
    Send_Message(hwnd, nSetSel, static_cast<WPARAM>(nSelected));
}

void Strip_List_Extensions(HWND hList) {
    Strip_Item_Extensions(hList, LB_GETCOUNT, LB_GETTEXT, LB_DELETESTRING, LB_INSERTSTRING, LB_GETCURSEL, LB_SETCURSEL);
}

void Strip_Combo_Extensions(HWND hCombo) {
    Strip_Item_Extensions(hCombo, CB_GETCOUNT, CB_GETLBTEXT, CB_DELETESTRING, CB_INSERTSTRING, CB_GETCURSEL,
                          CB_SETCURSEL);
}

std::string Truncate_At_Char(std::string_view sText, char c) { return std::string(sText.substr(0, sText.find(c))); }
