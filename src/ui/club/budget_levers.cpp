/*
 * Handles the levers shared by the budget dialogs. Show_Levers writes each lever's stored value
 * and arms its spin, Spin_Lever turns a spin click into one stored step, and Restore_Lever_Edit
 * undoes typing. The levers act on the club in UV_CURRENT_TEAM, and a change is stored only when
 * Is_Budget_Team_Editable allows it. The money formatters and club-list helpers serve the same
 * dialogs.
 */
#include "ui/club/budget_levers.h"

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"

bool Is_Budget_Team_Editable(int nTeam) {
    return nTeam == Get_Human_Team() || Get_Universe_Value(UV_COMMISSIONER) != 0;
}

int Step_Lever_Value(const BUDGET_LEVER& lever, int nValue, bool bUp) {
    // In 64 bits: a value read from a saved game may lie anywhere, and the
    // step must not overflow it.
    long long nNew = static_cast<long long>(nValue) + (bUp ? lever.nStep : -lever.nStep);
    // The remainder is made non-negative before it is subtracted, so negative sums also round
    // down. Example: with step 25, value 110 stepped up gives 135, rounded to 125. A sum of -15
    // rounds to -25 and is then held at 0.
    if (lever.bRoundDown) nNew -= (nNew % lever.nStep + lever.nStep) % lever.nStep;
    if (nNew < 0) nNew = 0;
    // The limits apply after rounding, so nMax is reached even when it is not a multiple of the
    // step.
    if (nNew > lever.nMax) nNew = lever.nMax;
    return static_cast<int>(nNew);
}

std::string Format_Lever_Value(const BUDGET_LEVER& lever, int nValue) {
    return lever.bCents ? Format_Cents(nValue) : Format_Text("%d", nValue);
}

static int Viewed_Team() { return Get_Universe_Value(UV_CURRENT_TEAM); }

void Show_Levers(HWND hDlg, std::span<const BUDGET_LEVER> aLevers) {
    const int nTeam = Viewed_Team();
    const bool bEditable = Is_Budget_Team_Editable(nTeam);
    for (const BUDGET_LEVER& lever : aLevers) {
        // A range of 0 to 1 makes each click report position 1 or 0, which Spin_Lever reads as the
        // direction.
        Send_Dlg_Item_Message(hDlg, lever.nSpin, UDM_SETRANGE, 0, 1);
        Enable_Window(Get_Dlg_Item(hDlg, lever.nSpin), bEditable);
        Set_Dlg_Item_Text(hDlg, lever.nEdit, Format_Lever_Value(lever, Get_Team_Financial_Stat(nTeam, lever.nStat)));
    }
}

const BUDGET_LEVER* Spin_Lever(HWND hDlg, std::span<const BUDGET_LEVER> aLevers, WPARAM wParam, LPARAM lParam) {
    // Other scroll codes sent for the same click are ignored, so each click steps only once.
    if (LOWORD(wParam) != SB_THUMBPOSITION) return nullptr;
    // For a spin control, lParam is its window handle.
    const int nSpin = Get_Dlg_Ctrl_ID(static_cast<HWND>(lParam));
    const int nTeam = Viewed_Team();
    if (!Is_Budget_Team_Editable(nTeam)) return nullptr;
    for (const BUDGET_LEVER& lever : aLevers) {
        if (lever.nSpin != nSpin) continue;
        const bool bUp = HIWORD(wParam) == 1;
        const int nValue = Step_Lever_Value(lever, Get_Team_Financial_Stat(nTeam, lever.nStat), bUp);
        Set_Team_Financial_Stat(nTeam, lever.nStat, nValue);
        Set_Dlg_Item_Text(hDlg, lever.nEdit, Format_Lever_Value(lever, nValue));
        return &lever;
    }
    return nullptr;
}

bool Restore_Lever_Edit(HWND hDlg, std::span<const BUDGET_LEVER> aLevers, int nEdit) {
    for (const BUDGET_LEVER& lever : aLevers) {
        if (lever.nEdit != nEdit) continue;
        const std::string sStored = Format_Lever_Value(lever, Get_Team_Financial_Stat(Viewed_Team(), lever.nStat));
        // Setting an edit's text raises another EN_CHANGE. Writing only when the texts differ ends
        // that loop.
        if (Get_Dlg_Item_Text(hDlg, nEdit) != sStored) Set_Dlg_Item_Text(hDlg, nEdit, sStored);
        return true;
    }
    return false;
}

std::string Format_Dollars(long long nAmount) { return "$" + Format_With_Commas(nAmount); }

std::string Format_Cents(int nCents) { return Format_Text("%d.%02d", nCents / 100, nCents % 100); }

// CB_GETCURSEL answers -1 when no item is selected.
int Get_Chosen_Team(HWND hDlg) { return static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_TEAM_COMBO, CB_GETCURSEL)); }

void Recaption_With_Team(HWND hDlg, const char* szCaption) {
    Set_Window_Text(hDlg, szCaption);
    Add_Team_To_Dialog_Title(hDlg);
}
