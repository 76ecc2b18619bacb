#include "ui/market/hall_of_fame_dialog.h"

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "ui/market/player_rows.h"
#include "ui/market/scouting_report.h"
#include "ui/shell/dialog_styles.h"

static constexpr int HALL_OF_FAME_TAB_STOPS[] = {96, 128, 160};
static constexpr size_t HALL_OF_FAME_COLUMN_WIDTHS[] = {0, 5, 0, 0};

struct HALL_OF_FAME_LIST {
    int nPool;
    int nList;
    int nScouting;
};

static const HALL_OF_FAME_LIST gaHallOfFameLists[] = {
    {HALL_OF_FAME_BATTERS, IDC_HALL_OF_FAME_BATTERS, IDC_HALL_OF_FAME_BATTER_SCOUTING},
    {HALL_OF_FAME_PITCHERS, IDC_HALL_OF_FAME_PITCHERS, IDC_HALL_OF_FAME_PITCHER_SCOUTING},
};

static void Add_Member_Block(DIALOG_TEMPLATE* pTemplate, const HALL_OF_FAME_LIST& pool, const char* szHeading, int y) {
    pTemplate->aItems.insert(pTemplate->aItems.end(),
                             {
                                 {WC_STATIC, szHeading, -1, 10, y, 90, 10, SS_LEFT},
                                 {WC_STATIC, "P", -1, 104, y, 22, 10, SS_LEFT},
                                 {WC_STATIC, "Inducted", -1, 130, y, 34, 10, SS_LEFT},
                                 {WC_STATIC, "Voting", -1, 166, y, 34, 10, SS_LEFT},
                                 {WC_LISTBOX, "", pool.nList, 8, y + 10, 204, 76, LIST},
                                 {WC_BUTTON, "&Scouting", pool.nScouting, 8, y + 88, 56, 14, BUTTON},
                             });
}

DIALOG_TEMPLATE Hall_Of_Fame_Template() {
    DIALOG_TEMPLATE t;
    t.nId = HALL_OF_FAME_TEMPLATE;
    t.sCaption = "Hall Of Fame";
    t.cx = 220;
    t.cy = 214;
    Add_Member_Block(&t, gaHallOfFameLists[0], "Position Players", 4);
    Add_Member_Block(&t, gaHallOfFameLists[1], "Pitchers", 108);
    t.aItems.push_back({WC_BUTTON, "&OK", IDOK, 156, 196, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 94, 196, 56, 14, BUTTON});
    return t;
}

// In the hall-of-fame pools the decline rate holds the year of induction
// and the growth rate the share of the vote.
static int Induction_Year(int nPool, int nSlot) { return Get_Player_Attribute(nPool, nSlot, PA_DECLINE_RATE); }

std::string Format_Hall_Of_Fame_Row(int nPool, int nSlot) {
    const std::string sPosition = nPool == HALL_OF_FAME_PITCHERS
                                      ? Get_Hand_Letter(Get_Player_Attribute(nPool, nSlot, PA_THROWS)) + "HP"
                                      : Get_Position_Abbrev(Get_Player_Attribute(nPool, nSlot, PA_POSITION));
    const std::string asColumns[] = {
        Get_Player_Full_Name(nPool, nSlot),
        sPosition,
        Format_Text("%d", Induction_Year(nPool, nSlot)),
        Format_Text("%d%%", Get_Player_Attribute(nPool, nSlot, PA_GROWTH_RATE)),
    };
    return Join_Row_Columns(asColumns, HALL_OF_FAME_COLUMN_WIDTHS);
}

// Members still waiting for their induction year are not listed.
static bool Is_Inducted(int nPool, int nSlot) { return Induction_Year(nPool, nSlot) <= Get_Current_Year(); }

static void Fill_Hall_Of_Fame_List(HWND hDlg, const HALL_OF_FAME_LIST& pool) {
    Fill_Pool_List(Get_Dlg_Item(hDlg, pool.nList), pool.nPool, HALL_OF_FAME_TAB_STOPS, &Format_Hall_Of_Fame_Row,
                   &Is_Inducted);
}

static void Fill_Hall_Of_Fame_Lists(HWND hDlg) {
    for (const HALL_OF_FAME_LIST& pool : gaHallOfFameLists) Fill_Hall_Of_Fame_List(hDlg, pool);
}

static void Update_Hall_Of_Fame_Buttons(HWND hDlg) {
    for (const HALL_OF_FAME_LIST& pool : gaHallOfFameLists) {
        const bool bSelected = Send_Dlg_Item_Message(hDlg, pool.nList, LB_GETCURSEL) >= 0;
        Enable_Window(Get_Dlg_Item(hDlg, pool.nScouting), bSelected);
    }
}

static void Show_Member_Report(HWND hDlg, const HALL_OF_FAME_LIST& pool) {
    const int nSlot = Get_Selected_Team_Slot(Get_Dlg_Item(hDlg, pool.nList), pool.nPool);
    if (nSlot < 0) return;
    Show_Scouting_Report(pool.nPool, nSlot);
    Fill_Hall_Of_Fame_Lists(hDlg);
}

intptr_t Hall_Of_Fame_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
        Fill_Hall_Of_Fame_Lists(hDlg);
        Update_Hall_Of_Fame_Buttons(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    const int nId = LOWORD(wParam);
    if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    for (const HALL_OF_FAME_LIST& pool : gaHallOfFameLists) {
        if (nId == pool.nScouting || (nId == pool.nList && HIWORD(wParam) == LBN_DBLCLK)) {
            Show_Member_Report(hDlg, pool);
        } else if (nId != pool.nList) {
            continue;
        }
        Update_Hall_Of_Fame_Buttons(hDlg);
        return 1;
    }
    return 0;
}
