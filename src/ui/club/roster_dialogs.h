// What the Lineup, Pitching and Defense dialogs share: one layout with the
// club and statistics-period combos, an upper list of starters and a lower
// list of reserves, each row keeping the place it stands for (a batting-order
// position or a roster slot), and the buttons that move, swap, release and
// sort players, jump to the other two dialogs, and end.
#pragma once

#include <string>
#include <vector>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

// The buttons every roster dialog has.
constexpr int IDC_UPPER_SCOUTING = 1084;
constexpr int IDC_UPPER_UP = 1086;
constexpr int IDC_UPPER_DOWN = 1085;
constexpr int IDC_LOWER_UP = 1040;
constexpr int IDC_LOWER_DOWN = 1041;
constexpr int IDC_LOWER_SCOUTING = 1042;
constexpr int IDC_ROSTER_SWAP = 1036;
constexpr int IDC_ROSTER_RELEASE = 1044;
constexpr int IDC_AUTO_SORT = 1333;
// The lists. A dialog's buttons that jump to another dialog carry the id of
// that dialog's upper list.
constexpr int IDC_LINEUP_LIST = 1043;
constexpr int IDC_BENCH_LIST = 1030;
constexpr int IDC_ROTATION_LIST = 1079;
constexpr int IDC_BULLPEN_LIST = 1081;
constexpr int IDC_DEFENSE_LIST = 1119;
constexpr int IDC_LINEUP_JUMP = IDC_LINEUP_LIST;
constexpr int IDC_PITCHING_JUMP = IDC_BULLPEN_LIST;
constexpr int IDC_DEFENSE_JUMP = IDC_DEFENSE_LIST;

constexpr int UPPER_LIST = 0;
constexpr int LOWER_LIST = 1;
// A row that stands for no player: the pitcher's turn in a batting order
// without the designated hitter.
constexpr int NO_PLACE = -1;

// The roster screens let a player go only from a club that keeps at least
// 14 batters or 11 pitchers after the release.
constexpr int MIN_BATTERS_TO_RELEASE = 15;
constexpr int MIN_PITCHERS_TO_RELEASE = 12;

// One row of a roster list: its text and the place it stands for.
struct ROSTER_ROW {
    std::string sText;
    int nPlace;
};

// How one roster dialog differs from the others: its lists, the dialogs it
// jumps to, and the roster operations behind its buttons. A place is what a
// row stands for: the Lineup dialog's upper list holds batting-order
// positions, every other list roster slots.
struct ROSTER_DIALOG {
    int nTemplateId;
    const char* szCaption;
    int anLists[2];
    const char* aszListTitles[2];
    int anJumps[2];
    const char* aszJumpTexts[2];
    int anJumpTemplates[2];
    std::vector<int> anTabStops;  // dialog units
    void (*pFill_List)(HWND hDlg, int nList);
    int (*pSlot_Of_Place)(int nTeam, int nList, int nPlace);
    // Moves the player of one place to another place of the same list.
    void (*pMove)(int nTeam, int nList, int nPlace, int nTarget);
    void (*pSwap)(int nTeam, int nUpperPlace, int nLowerPlace);
    bool (*pCan_Release)(int nTeam);
    void (*pAuto_Sort)(int nTeam);
    // Controls of the dialog's own beside the shared ones, and their update.
    void (*pUpdate_Extra)(HWND hDlg, bool bEditable);
};

// The shared layout; a dialog may add controls of its own.
DIALOG_TEMPLATE Roster_Dialog_Template(const ROSTER_DIALOG& dialog);

// The club shown may be changed when it is human-run, or any club in
// commissioner mode.
bool Is_Roster_Team_Editable(int nTeam);
// The statistics period shown, held to the periods there are.
int Get_Dialog_Period();

// "Last, First", with "[days]" for an injured active player and "(AAA)" for
// one outside the active roster.
std::string Format_Roster_Name(int nTeam, int nSlot);
// "%u" of a counting statistic.
std::string Format_Count(int nValue);
// The text right-justified to the width (a space a missing character) and
// followed by a tab.
std::string Roster_Column(std::string sText, size_t nWidth);

// Sets the tab stops, empties the list and fills it with the rows, each
// keeping its place, and selects the row that was selected before (none
// when the list got shorter than that).
void Show_Roster_Rows(HWND hDlg, const ROSTER_DIALOG& dialog, int nList, const std::vector<ROSTER_ROW>& aRows);
// The place of the list's selected row; NO_PLACE when none is selected.
int Get_Selected_Place(HWND hDlg, const ROSTER_DIALOG& dialog, int nList);
void Update_Roster_Buttons(HWND hDlg, const ROSTER_DIALOG& dialog);

// The dialog procedure all three share.
intptr_t Roster_Dialog_Proc(const ROSTER_DIALOG& dialog, HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
