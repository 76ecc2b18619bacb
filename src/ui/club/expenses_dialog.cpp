#include "ui/club/expenses_dialog.h"

#include <string>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "season/franchise_value.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"

static const BUDGET_LEVER gaExpensesLevers[] = {
    {IDC_FARM_BUDGET, IDC_FARM_SPIN, FS_FARM_BUDGET, BUDGET_STEP, BUDGET_MAX, true, false},
    {IDC_SCOUTING_BUDGET, IDC_SCOUTING_SPIN, FS_SCOUTING_BUDGET, BUDGET_STEP, BUDGET_MAX, true, false},
    {IDC_MEDICAL_BUDGET, IDC_MEDICAL_SPIN, FS_MEDICAL_BUDGET, BUDGET_STEP, BUDGET_MAX, true, false},
};

std::span<const BUDGET_LEVER> Expenses_Levers() { return gaExpensesLevers; }

// One row of the dialog: its label, its figure (a static, or a budget's edit
// and spin when nSpin is set) and the league rank beside it.
struct EXPENSE_ROW {
    const char* szLabel;
    int nValue;
    int nSpin;
    int nRank;
    int nRankStat;
};

static const EXPENSE_ROW gaExpenseRows[] = {
    {"Player Salaries:", IDC_PLAYER_SALARIES, 0, IDC_SALARIES_RANK, FS_PAYROLL_GAME},
    {"Operating Expenses:", IDC_OPERATING_EXPENSES, 0, IDC_OPERATING_RANK, FS_OPERATING_GAME},
    {"Corporate Income Tax:", IDC_INCOME_TAX, 0, IDC_TAX_RANK, FS_TAX_GAME},
    {"Owner Dividends:", IDC_OWNER_DIVIDENDS, 0, IDC_DIVIDENDS_RANK, FS_DIVIDENDS_GAME},
    {"Farm System:", IDC_FARM_BUDGET, IDC_FARM_SPIN, IDC_FARM_RANK, FS_FARM_BUDGET},
    {"Scouting:", IDC_SCOUTING_BUDGET, IDC_SCOUTING_SPIN, IDC_SCOUTING_RANK, FS_SCOUTING_BUDGET},
    {"Medical Staff:", IDC_MEDICAL_BUDGET, IDC_MEDICAL_SPIN, IDC_MEDICAL_RANK, FS_MEDICAL_BUDGET},
    {"This Year's Revenue", IDC_REVENUE, 0, IDC_REVENUE_RANK, FS_REVENUE},
    {"This Year's Expenses", IDC_EXPENSES, 0, IDC_EXPENSES_RANK, FS_EXPENSES},
    {"Last Year's Revenue", IDC_LAST_REVENUE, 0, IDC_LAST_REVENUE_RANK, FS_REVENUE_LAST_SEASON},
    {"Last Year's Expenses", IDC_LAST_EXPENSES, 0, IDC_LAST_EXPENSES_RANK, FS_EXPENSES_LAST_SEASON},
    {"CASH", IDC_EXPENSES_CASH, 0, IDC_CASH_RANK, FS_CASH},
};

// The club on top; the costs per game, the budgets and the season totals in
// three groups, a figure and its rank on each row; the buttons below.
DIALOG_TEMPLATE Expenses_Template() {
    DIALOG_TEMPLATE t;
    t.nId = EXPENSES_TEMPLATE;
    t.sCaption = "Expenses";
    t.cx = 224;
    t.aItems.push_back({WC_COMBOBOX, "", IDC_TEAM_COMBO, 8, 6, 208, 12, COMBO});
    constexpr int ROW = 11, LABEL_X = 14, VALUE_X = 110, VALUE_CX = 66, RANK_X = 180, RANK_CX = 30;
    const char* const aszGroups[] = {"Per Game", "Annual Budget (Per Game)", "Season Totals"};
    const int anGroupRows[] = {4, 3, 5};
    int nRow = 0;
    int y = 24;
    for (int g = 0; g < 3; ++g) {
        t.aItems.push_back({WC_BUTTON, aszGroups[g], -1, 8, y, 208, 13 + ROW * anGroupRows[g], BS_GROUPBOX});
        y += 12;
        for (int k = 0; k < anGroupRows[g]; ++k, ++nRow, y += ROW) {
            const EXPENSE_ROW& row = gaExpenseRows[nRow];
            t.aItems.push_back({WC_STATIC, row.szLabel, -1, LABEL_X, y + 1, VALUE_X - LABEL_X - 2, 9, LABEL});
            if (row.nSpin != 0) {
                t.aItems.push_back({WC_EDIT, "", row.nValue, VALUE_X, y - 1, VALUE_CX - 10, 11, LEVER_EDIT_STYLE});
                t.aItems.push_back({WC_UPDOWN, "", row.nSpin, VALUE_X + VALUE_CX - 10, y - 1, 10, 11, 0});
            } else {
                t.aItems.push_back({WC_STATIC, "$0", row.nValue, VALUE_X, y + 1, VALUE_CX, 9, VALUE});
            }
            t.aItems.push_back({WC_STATIC, "(1st)", row.nRank, RANK_X, y + 1, RANK_CX, 9, LABEL});
        }
        y += 4;
    }
    t.aItems.push_back({WC_BUTTON, "&DONE", IDOK, 48, y, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 120, y, 56, 14, BUTTON});
    t.cy = y + 20;
    return t;
}

static std::string Format_Cash(long long nCash) {
    return nCash < 0 ? "-" + Format_Dollars(-nCash) : Format_Dollars(nCash);
}

void Update_Expenses_Dialog(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    Set_Dlg_Item_Text(hDlg, IDC_PLAYER_SALARIES, Format_Dollars(Get_Payroll_Per_Game(nTeam)));
    Set_Dlg_Item_Text(hDlg, IDC_OPERATING_EXPENSES, Format_Dollars(Get_Operating_Expenses_Per_Game(nTeam)));
    Set_Dlg_Item_Text(hDlg, IDC_INCOME_TAX, Format_Dollars(Get_Team_Financial_Stat(nTeam, FS_TAX_GAME)));
    Set_Dlg_Item_Text(hDlg, IDC_OWNER_DIVIDENDS, Format_Dollars(Get_Team_Financial_Stat(nTeam, FS_DIVIDENDS_GAME)));
    Show_Levers(hDlg, gaExpensesLevers);
    Set_Dlg_Item_Text(hDlg, IDC_REVENUE, Format_Dollars(Get_Team_Financial_Stat(nTeam, FS_REVENUE)));
    Set_Dlg_Item_Text(hDlg, IDC_EXPENSES, Format_Dollars(Get_Team_Financial_Stat(nTeam, FS_EXPENSES)));
    Set_Dlg_Item_Text(hDlg, IDC_LAST_REVENUE, Format_Dollars(Get_Team_Financial_Stat(nTeam, FS_REVENUE_LAST_SEASON)));
    Set_Dlg_Item_Text(hDlg, IDC_LAST_EXPENSES, Format_Dollars(Get_Team_Financial_Stat(nTeam, FS_EXPENSES_LAST_SEASON)));
    Set_Dlg_Item_Text(hDlg, IDC_EXPENSES_CASH, Format_Cash(Get_Team_Financial_Stat(nTeam, FS_CASH)));
    for (const EXPENSE_ROW& row : gaExpenseRows) {
        const int nRank = Get_Team_Financial_Rank(nTeam, row.nRankStat) + 1;
        Set_Dlg_Item_Text(hDlg, row.nRank, "(" + Format_Ordinal_Number(nRank) + ")");
    }
}

intptr_t Expenses_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Fill_Team_Combo(hDlg);
            Add_Team_To_Dialog_Title(hDlg);
            Update_Expenses_Dialog(hDlg);
            return 1;
        case WM_VSCROLL:
            // A new budget moves the ranks too: the whole dialog is written again.
            if (Spin_Lever(hDlg, gaExpensesLevers, wParam, lParam) != nullptr) Update_Expenses_Dialog(hDlg);
            return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    const int nNotify = HIWORD(wParam);
    if (nNotify == EN_CHANGE) return Restore_Lever_Edit(hDlg, gaExpensesLevers, nId) ? 1 : 0;
    if (nId == IDC_TEAM_COMBO && nNotify == CBN_SELCHANGE) {
        const int nTeam = Get_Chosen_Team(hDlg);
        if (nTeam < 0) return 1;
        Set_Current_Team(nTeam);
        Update_Expenses_Dialog(hDlg);
        Recaption_With_Team(hDlg, "Expenses");
        return 1;
    }
    if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    return 0;
}
