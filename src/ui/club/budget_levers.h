// What the budget dialogs (Broadcast, Expenses, Concessions, Tickets) share:
// who may move a club's levers, the spin buttons that move a price or budget
// one step within its limits and store it at once, the edits that only show
// the stored value whatever is typed, and the money texts.
#pragma once

#include <span>
#include <string>

#include "platform/window_messages.h"
#include "platform/window_types.h"

// The edit beside a lever's spin: an ordinary edit that shows the value;
// whatever is typed into it is replaced at once by the stored value (values
// move only by the spin, in steps).
constexpr unsigned LEVER_EDIT_STYLE = ES_AUTOHSCROLL | WS_BORDER;

// A price or budget moved by a spin button and shown in an edit beside it.
struct BUDGET_LEVER {
    int nEdit;
    int nSpin;
    int nStat;  // the club's financial statistic
    int nStep;
    int nMax;         // the least is 0
    bool bRoundDown;  // to a multiple of the step
    bool bCents;      // shown as "%d.%02d", else "%d"
};

// The human club in focus, or any club in commissioner mode.
bool Is_Budget_Team_Editable(int nTeam);
// One step up or down from the stored value, rounded down where the lever
// says so, then held to its limits.
int Step_Lever_Value(const BUDGET_LEVER& lever, int nValue, bool bUp);
std::string Format_Lever_Value(const BUDGET_LEVER& lever, int nValue);
// Each spin gets the range 0 to 1 and is enabled only for an editable club;
// each edit shows its stored value.
void Show_Levers(HWND hDlg, std::span<const BUDGET_LEVER> aLevers);
// WM_VSCROLL from a spin: position 1 steps up, 0 down; the new value is
// stored and shown. Answers the lever moved, or nullptr.
const BUDGET_LEVER* Spin_Lever(HWND hDlg, std::span<const BUDGET_LEVER> aLevers, WPARAM wParam, LPARAM lParam);
// EN_CHANGE from a lever's edit: the stored value's text is written back
// whenever the edit shows anything else, so typing never changes a value.
// Answers true when the edit was a lever's.
bool Restore_Lever_Edit(HWND hDlg, std::span<const BUDGET_LEVER> aLevers, int nEdit);

// "$1,234,567".
std::string Format_Dollars(long long nAmount);
// "12.50" of 1250 cents.
std::string Format_Cents(int nCents);
// The club picked in the dialog's club list, -1 when none is.
int Get_Chosen_Team(HWND hDlg);
// The dialog's caption put back and followed by the viewed club.
void Recaption_With_Team(HWND hDlg, const char* szCaption);
