#include "ui/club/strategies_dialog.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "ui/club/budget_levers.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"

static const char* const gaszCategories[STRATEGY_CATEGORIES] = {
    "Batting", "Running", "Pitching", "Defense", "Substitutions", "Pitcher Use",
};

static const char* const gaszStrategies[STRATEGY_CATEGORIES][STRATEGIES_PER_CATEGORY] = {
    {"Hit and Run", "Sacrifice Bunt", "Squeeze Play"},
    {"Extra Bases", "Steal Bases", "Tag Up"},
    {"Pitchout", "Intentional Walk", "Pitch Around"},
    {"Infield In", "Guard Lines", "Cutoff Throws"},
    {"Pinch Hit", "Pinch Run", "Defensive Replacements"},
    {"Start on Short Rest", "Pitch Through Trouble", "High Pitch Counts"},
};

std::string Get_Strategy_Category_Name(int nCategory) {
    return nCategory >= 0 && nCategory < STRATEGY_CATEGORIES ? gaszCategories[nCategory] : "";
}

std::string Get_Strategy_Name(int nCategory, int k) {
    if (nCategory < 0 || nCategory >= STRATEGY_CATEGORIES || k < 0 || k >= STRATEGIES_PER_CATEGORY) return "";
    return gaszStrategies[nCategory][k];
}

int Get_Strategy_Page() { return Clamp_Int(0, Get_Universe_Value(UV_STRATEGY_PAGE), STRATEGY_CATEGORIES - 1); }

static int Strategy_Stat(int nCategory, int k) { return TS_HIT_AND_RUN + STRATEGIES_PER_CATEGORY * nCategory + k; }

// A human-run club, or any club in commissioner mode.
static bool Is_Strategy_Team_Editable(int nTeam) {
    return Is_Human_Team(nTeam) || Get_Universe_Value(UV_COMMISSIONER) != 0;
}

// The club and the category on top, the three sliders under "LESS" and
// "MORE" with their names to the left, the buttons below.
DIALOG_TEMPLATE Strategies_Template() {
    DIALOG_TEMPLATE t;
    t.nId = STRATEGIES_TEMPLATE;
    t.sCaption = "Strategies";
    t.cx = 250;
    t.cy = 132;
    t.aItems = {
        {WC_COMBOBOX, "", IDC_TEAM_COMBO, 8, 8, 150, 12, COMBO},
        {WC_COMBOBOX, "", IDC_STRATEGY_CATEGORY, 166, 8, 76, 12, COMBO},
        {WC_STATIC, "LESS", -1, 112, 30, 30, 9, SS_LEFT},
        {WC_STATIC, "MORE", -1, 212, 30, 30, 9, SS_RIGHT},
    };
    for (int k = 0; k < STRATEGIES_PER_CATEGORY; ++k) {
        const int y = 42 + 24 * k;
        t.aItems.push_back({WC_STATIC, "", IDC_STRATEGY_LABEL + k, 8, y + 5, 100, 9, SS_LEFT});
        t.aItems.push_back({WC_TRACKBAR, "", IDC_STRATEGY_SLIDER + k, 110, y, 134, 18, TBS_AUTOTICKS | WS_TABSTOP});
    }
    t.aItems.push_back({WC_BUTTON, "&DONE", IDOK, 64, 112, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 130, 112, 56, 14, BUTTON});
    return t;
}

void Fill_Strategy_Categories(HWND hDlg) {
    HWND hCombo = Get_Dlg_Item(hDlg, IDC_STRATEGY_CATEGORY);
    Clear_Combo_Box(hCombo);
    for (const char* szName : gaszCategories) Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szName));
}

void Init_Strategy_Sliders(HWND hDlg) {
    for (int k = 0; k < STRATEGIES_PER_CATEGORY; ++k) {
        const int nId = IDC_STRATEGY_SLIDER + k;
        Send_Dlg_Item_Message(hDlg, nId, TBM_SETRANGE, 1, MAKELPARAM(0, STRATEGY_MAX));
        Send_Dlg_Item_Message(hDlg, nId, TBM_SETTICFREQ, STRATEGY_TICK);
        Send_Dlg_Item_Message(hDlg, nId, TBM_SETPAGESIZE, 0, STRATEGY_PAGE_SIZE);
    }
}

void Show_Strategy_Page(HWND hDlg) {
    const int nPage = Get_Strategy_Page();
    Set_Universe_Value(UV_STRATEGY_PAGE, nPage);
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const bool bEditable = Is_Strategy_Team_Editable(nTeam);
    Send_Dlg_Item_Message(hDlg, IDC_STRATEGY_CATEGORY, CB_SETCURSEL, static_cast<WPARAM>(nPage));
    for (int k = 0; k < STRATEGIES_PER_CATEGORY; ++k) {
        Set_Dlg_Item_Text(hDlg, IDC_STRATEGY_LABEL + k, gaszStrategies[nPage][k]);
        Enable_Window(Get_Dlg_Item(hDlg, IDC_STRATEGY_SLIDER + k), bEditable);
        Send_Dlg_Item_Message(hDlg, IDC_STRATEGY_SLIDER + k, TBM_SETPOS, 1,
                              Get_Team_Stat(nTeam, Strategy_Stat(nPage, k)));
    }
}

// A club that cannot be edited keeps its values as stored: its disabled
// sliders hold them only within the sliders' range, so they are not written.
void Store_Strategy_Page(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    if (!Is_Strategy_Team_Editable(nTeam)) return;
    const int nPage = Get_Strategy_Page();
    for (int k = 0; k < STRATEGIES_PER_CATEGORY; ++k) {
        const int nPos = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_STRATEGY_SLIDER + k, TBM_GETPOS));
        Set_Team_Stat(nTeam, Strategy_Stat(nPage, k), nPos);
    }
}

static void Choose_Category(HWND hDlg) {
    const int nChoice = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_STRATEGY_CATEGORY, CB_GETCURSEL));
    if (nChoice < 0) return;
    Store_Strategy_Page(hDlg);
    Set_Universe_Value(UV_STRATEGY_PAGE, nChoice);
    Show_Strategy_Page(hDlg);
}

static void Choose_Team(HWND hDlg) {
    const int nTeam = Get_Chosen_Team(hDlg);
    if (nTeam < 0) return;
    Store_Strategy_Page(hDlg);
    Set_Current_Team(nTeam);
    Show_Strategy_Page(hDlg);
    Recaption_With_Team(hDlg, "Strategies");
}

intptr_t Strategies_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Fill_Team_Combo(hDlg);
            Fill_Strategy_Categories(hDlg);
            Init_Strategy_Sliders(hDlg);
            Show_Strategy_Page(hDlg);
            Add_Team_To_Dialog_Title(hDlg);
            return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    const int nNotify = HIWORD(wParam);
    if (nId == IDC_STRATEGY_CATEGORY && nNotify == CBN_SELCHANGE) {
        Choose_Category(hDlg);
        return 1;
    }
    if (nId == IDC_TEAM_COMBO && nNotify == CBN_SELCHANGE) {
        Choose_Team(hDlg);
        return 1;
    }
    if (nId == IDOK || nId == IDCANCEL) {
        // Every way out stores the sliders shown, Cancel and the close box too.
        Store_Strategy_Page(hDlg);
        End_Dialog(hDlg, 1);
        return 1;
    }
    return 0;
}
