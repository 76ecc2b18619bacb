#include "ui/club/roster_dialogs.h"

#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "players/injuries.h"
#include "season/roster_moves.h"
#include "ui/club/budget_levers.h"
#include "ui/market/scouting_report.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/sound_help.h"

// The layout, in dialog units: the lists on the left (the upper one holds
// nine rows), their buttons in a column on the right, the rest along the foot.
static constexpr int LIST_LEFT = 6;
static constexpr int LIST_WIDTH = 228;
static constexpr int UPPER_TOP = 32;
static constexpr int UPPER_HEIGHT = 74;
static constexpr int LOWER_TOP = 122;
static constexpr int LOWER_HEIGHT = 66;
static constexpr int SIDE_LEFT = 246;
static constexpr int BUTTON_WIDTH = 54;
static constexpr int BUTTON_HEIGHT = 14;
static constexpr int FOOT_TOP = 194;

DIALOG_TEMPLATE Roster_Dialog_Template(const ROSTER_DIALOG& dialog) {
    DIALOG_TEMPLATE t;
    t.nId = dialog.nTemplateId;
    t.sCaption = dialog.szCaption;
    t.cx = 306;
    t.cy = 214;
    t.aItems = {
        {WC_COMBOBOX, "", IDC_TEAM_COMBO, LIST_LEFT, 6, 150, 12, COMBO},
        {WC_COMBOBOX, "", IDC_STAT_VIEW_COMBO, 164, 6, 70, 12, COMBO},
        {WC_STATIC, dialog.aszListTitles[UPPER_LIST], -1, LIST_LEFT, UPPER_TOP - 10, 120, 9, SS_LEFT},
        {WC_LISTBOX, "", dialog.anLists[UPPER_LIST], LIST_LEFT, UPPER_TOP, LIST_WIDTH, UPPER_HEIGHT, TABBED_LIST},
        {WC_BUTTON, "&Up", IDC_UPPER_UP, SIDE_LEFT, UPPER_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "&Down", IDC_UPPER_DOWN, SIDE_LEFT, UPPER_TOP + 16, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "&Scouting", IDC_UPPER_SCOUTING, SIDE_LEFT, UPPER_TOP + 32, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "S&wap", IDC_ROSTER_SWAP, SIDE_LEFT, 100, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_STATIC, dialog.aszListTitles[LOWER_LIST], -1, LIST_LEFT, LOWER_TOP - 10, 120, 9, SS_LEFT},
        {WC_LISTBOX, "", dialog.anLists[LOWER_LIST], LIST_LEFT, LOWER_TOP, LIST_WIDTH, LOWER_HEIGHT, TABBED_LIST},
        {WC_BUTTON, "&Up", IDC_LOWER_UP, SIDE_LEFT, LOWER_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "&Down", IDC_LOWER_DOWN, SIDE_LEFT, LOWER_TOP + 16, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "&Scouting", IDC_LOWER_SCOUTING, SIDE_LEFT, LOWER_TOP + 32, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "&Release", IDC_ROSTER_RELEASE, SIDE_LEFT, LOWER_TOP + 48, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "&Auto-Sort", IDC_AUTO_SORT, 6, FOOT_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, dialog.aszJumpTexts[0], dialog.anJumps[0], 66, FOOT_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, dialog.aszJumpTexts[1], dialog.anJumps[1], 126, FOOT_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "&Help", IDHELP, 186, FOOT_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON},
        {WC_BUTTON, "&DONE", IDOK, SIDE_LEFT, FOOT_TOP, BUTTON_WIDTH, BUTTON_HEIGHT, BS_DEFPUSHBUTTON | WS_TABSTOP},
    };
    return t;
}

bool Is_Roster_Team_Editable(int nTeam) { return Is_Human_Team(nTeam) || Get_Universe_Value(UV_COMMISSIONER) != 0; }

// A saved game may hold any number here: one that names no period is read
// as this season, as the period combo reads one beyond its last.
int Get_Dialog_Period() {
    const int nPeriod = Get_Universe_Value(UV_DIALOG_PERIOD);
    return nPeriod >= PERIOD_THIS_SEASON && nPeriod <= PERIOD_PREDICTED ? nPeriod : PERIOD_THIS_SEASON;
}

std::string Format_Roster_Name(int nTeam, int nSlot) {
    std::string sName = Get_Player_Sort_Name(nTeam, nSlot);
    if (!Is_Active_Player(nTeam, nSlot)) return sName + " (AAA)";
    if (Is_Player_Injured(nTeam, nSlot))
        return Format_Text("%s [%d]", sName.c_str(), Get_Player_Attribute(nTeam, nSlot, PA_INJURY_DAYS));
    return sName;
}

std::string Format_Count(int nValue) { return Format_Text("%u", static_cast<unsigned>(nValue)); }

std::string Roster_Column(std::string sText, size_t nWidth) {
    Pad_Left(sText, nWidth);
    return sText + "\t";
}

static HWND List_Of(HWND hDlg, const ROSTER_DIALOG& dialog, int nList) {
    return Get_Dlg_Item(hDlg, dialog.anLists[nList]);
}

static int Count_Rows(HWND hList) { return static_cast<int>(Send_Message(hList, LB_GETCOUNT)); }

static int Get_Selected_Row(HWND hDlg, const ROSTER_DIALOG& dialog, int nList) {
    return static_cast<int>(Send_Message(List_Of(hDlg, dialog, nList), LB_GETCURSEL));
}

static void Select_Row(HWND hDlg, const ROSTER_DIALOG& dialog, int nList, int nRow) {
    Send_Message(List_Of(hDlg, dialog, nList), LB_SETCURSEL, static_cast<WPARAM>(nRow));
}

static int Place_Of_Row(HWND hList, int nRow) {
    if (nRow < 0 || nRow >= Count_Rows(hList)) return NO_PLACE;
    return static_cast<int>(Send_Message(hList, LB_GETITEMDATA, static_cast<WPARAM>(nRow)));
}

void Show_Roster_Rows(HWND hDlg, const ROSTER_DIALOG& dialog, int nList, const std::vector<ROSTER_ROW>& aRows) {
    HWND hList = List_Of(hDlg, dialog, nList);
    Send_Message(hList, LB_SETTABSTOPS, dialog.anTabStops.size(), reinterpret_cast<LPARAM>(dialog.anTabStops.data()));
    const int nSelected = static_cast<int>(Send_Message(hList, LB_GETCURSEL));
    Send_Message(hList, LB_RESETCONTENT);
    for (const ROSTER_ROW& row : aRows) {
        const LRESULT nRow = Send_Message(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.sText.c_str()));
        Send_Message(hList, LB_SETITEMDATA, static_cast<WPARAM>(nRow), row.nPlace);
    }
    Send_Message(hList, LB_SETCURSEL, static_cast<WPARAM>(nSelected < static_cast<int>(aRows.size()) ? nSelected : -1));
}

int Get_Selected_Place(HWND hDlg, const ROSTER_DIALOG& dialog, int nList) {
    HWND hList = List_Of(hDlg, dialog, nList);
    return Place_Of_Row(hList, static_cast<int>(Send_Message(hList, LB_GETCURSEL)));
}

// The rows that stand for a player: the pitcher's turn in the order is
// listed last and is not counted.
static int Count_Player_Rows(HWND hList) {
    int n = Count_Rows(hList);
    while (n > 0 && Place_Of_Row(hList, n - 1) == NO_PLACE) --n;
    return n;
}

static void Update_List_Buttons(HWND hDlg, const ROSTER_DIALOG& dialog, int nList, bool bEditable) {
    HWND hList = List_Of(hDlg, dialog, nList);
    const int nSelected = static_cast<int>(Send_Message(hList, LB_GETCURSEL));
    const int nRows = Count_Player_Rows(hList);
    const bool bPlayer = nSelected >= 0 && nSelected < nRows;
    const int nUp = nList == UPPER_LIST ? IDC_UPPER_UP : IDC_LOWER_UP;
    const int nDown = nList == UPPER_LIST ? IDC_UPPER_DOWN : IDC_LOWER_DOWN;
    const int nScouting = nList == UPPER_LIST ? IDC_UPPER_SCOUTING : IDC_LOWER_SCOUTING;
    Enable_Window(Get_Dlg_Item(hDlg, nUp), bEditable && bPlayer && nSelected > 0);
    Enable_Window(Get_Dlg_Item(hDlg, nDown), bEditable && bPlayer && nSelected < nRows - 1);
    Enable_Window(Get_Dlg_Item(hDlg, nScouting), nSelected >= 0);
}

void Update_Roster_Buttons(HWND hDlg, const ROSTER_DIALOG& dialog) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const bool bEditable = Is_Roster_Team_Editable(nTeam);
    Update_List_Buttons(hDlg, dialog, UPPER_LIST, bEditable);
    Update_List_Buttons(hDlg, dialog, LOWER_LIST, bEditable);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_AUTO_SORT), bEditable);
    const bool bUpper = Get_Selected_Place(hDlg, dialog, UPPER_LIST) != NO_PLACE;
    const bool bLower = Get_Selected_Place(hDlg, dialog, LOWER_LIST) != NO_PLACE;
    Enable_Window(Get_Dlg_Item(hDlg, IDC_ROSTER_SWAP), bEditable && bUpper && bLower);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_ROSTER_RELEASE), bEditable && bLower && dialog.pCan_Release(nTeam));
    if (dialog.pUpdate_Extra != nullptr) dialog.pUpdate_Extra(hDlg, bEditable);
}

static void Fill_Both_Lists(HWND hDlg, const ROSTER_DIALOG& dialog) {
    dialog.pFill_List(hDlg, UPPER_LIST);
    dialog.pFill_List(hDlg, LOWER_LIST);
}

// The ID of the player in the list's selected row; 0 for none.
static int32_t Get_Selected_ID(HWND hDlg, const ROSTER_DIALOG& dialog, int nTeam, int nList) {
    const int nPlace = Get_Selected_Place(hDlg, dialog, nList);
    return nPlace == NO_PLACE ? 0 : Get_Player_ID(nTeam, dialog.pSlot_Of_Place(nTeam, nList, nPlace));
}

// Selects the row of the player with that ID; none when he is not listed.
static void Select_Player_ID(HWND hDlg, const ROSTER_DIALOG& dialog, int nTeam, int nList, int32_t nID) {
    HWND hList = List_Of(hDlg, dialog, nList);
    const int nRows = Count_Rows(hList);
    for (int nRow = 0; nID != 0 && nRow < nRows; ++nRow) {
        const int nPlace = Place_Of_Row(hList, nRow);
        if (nPlace != NO_PLACE && Get_Player_ID(nTeam, dialog.pSlot_Of_Place(nTeam, nList, nPlace)) == nID) {
            Select_Row(hDlg, dialog, nList, nRow);
            return;
        }
    }
    Select_Row(hDlg, dialog, nList, -1);
}

static void Show_Report(HWND hDlg, const ROSTER_DIALOG& dialog, int nList) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    if (Get_Selected_Row(hDlg, dialog, nList) < 0) return;
    const int nPlace = Get_Selected_Place(hDlg, dialog, nList);
    if (nPlace == NO_PLACE) {
        Play_Sound("Invalid.wav");
        return;
    }
    const int32_t anSelected[2] = {Get_Selected_ID(hDlg, dialog, nTeam, UPPER_LIST),
                                   Get_Selected_ID(hDlg, dialog, nTeam, LOWER_LIST)};
    Show_Scouting_Report(nTeam, dialog.pSlot_Of_Place(nTeam, nList, nPlace));
    // The report may have edited players, or led to a trade or a signing
    // that moved them: the rows are read again and each list keeps its
    // selected player by ID, or loses the selection when he has left.
    Fill_Both_Lists(hDlg, dialog);
    Select_Player_ID(hDlg, dialog, nTeam, UPPER_LIST, anSelected[UPPER_LIST]);
    Select_Player_ID(hDlg, dialog, nTeam, LOWER_LIST, anSelected[LOWER_LIST]);
}

// Up (nStep -1) or Down (+1): the selected player trades places with the
// one in the neighbouring row, and the selection follows him.
static void Move_Selected(HWND hDlg, const ROSTER_DIALOG& dialog, int nList, int nStep) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    HWND hList = List_Of(hDlg, dialog, nList);
    const int nRow = Get_Selected_Row(hDlg, dialog, nList);
    const int nPlace = Place_Of_Row(hList, nRow);
    const int nTarget = Place_Of_Row(hList, nRow + nStep);
    if (!Is_Roster_Team_Editable(nTeam) || nPlace == NO_PLACE || nTarget == NO_PLACE) return;
    dialog.pMove(nTeam, nList, nPlace, nTarget);
    dialog.pFill_List(hDlg, nList);
    Select_Row(hDlg, dialog, nList, nRow + nStep);
}

static void Swap_Selected(HWND hDlg, const ROSTER_DIALOG& dialog) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const int nUpper = Get_Selected_Place(hDlg, dialog, UPPER_LIST);
    const int nLower = Get_Selected_Place(hDlg, dialog, LOWER_LIST);
    if (!Is_Roster_Team_Editable(nTeam) || nUpper == NO_PLACE || nLower == NO_PLACE) return;
    dialog.pSwap(nTeam, nUpper, nLower);
    Select_Row(hDlg, dialog, UPPER_LIST, -1);
    Select_Row(hDlg, dialog, LOWER_LIST, -1);
    Fill_Both_Lists(hDlg, dialog);
}

static void Release_Selected(HWND hDlg, const ROSTER_DIALOG& dialog) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const int nRow = Get_Selected_Row(hDlg, dialog, LOWER_LIST);
    const int nPlace = Get_Selected_Place(hDlg, dialog, LOWER_LIST);
    if (!Is_Roster_Team_Editable(nTeam) || nPlace == NO_PLACE || !dialog.pCan_Release(nTeam)) return;
    if (Release_Player(nTeam, dialog.pSlot_Of_Place(nTeam, LOWER_LIST, nPlace)) == 0) return;
    Compact_Team_Roster(nTeam);
    dialog.pFill_List(hDlg, LOWER_LIST);
    const int nRows = Count_Rows(List_Of(hDlg, dialog, LOWER_LIST));
    Select_Row(hDlg, dialog, LOWER_LIST, nRow < nRows ? nRow : nRows - 1);
}

static void Auto_Sort(HWND hDlg, const ROSTER_DIALOG& dialog) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    if (!Is_Roster_Team_Editable(nTeam)) return;
    Compact_Team_Roster(nTeam);
    dialog.pAuto_Sort(nTeam);
    Fill_Both_Lists(hDlg, dialog);
}

static void Choose_Team(HWND hDlg, const ROSTER_DIALOG& dialog) {
    const int nTeam = Get_Chosen_Team(hDlg);
    if (nTeam < 0) return;
    Set_Current_Team(nTeam);
    Fill_Both_Lists(hDlg, dialog);
    Recaption_With_Team(hDlg, dialog.szCaption);
}

static void Choose_Period(HWND hDlg, const ROSTER_DIALOG& dialog) {
    const int nPeriod = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_STAT_VIEW_COMBO, CB_GETCURSEL));
    if (nPeriod < 0) return;
    Set_Universe_Value(UV_DIALOG_PERIOD, nPeriod);
    Fill_Both_Lists(hDlg, dialog);
}

static void Init_Roster_Dialog(HWND hDlg, const ROSTER_DIALOG& dialog) {
    Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
    Fill_Team_Combo(hDlg);
    Set_Universe_Value(UV_DIALOG_PERIOD, Get_Dialog_Period());
    Fill_Stat_View_Combo(hDlg);
    Add_Team_To_Dialog_Title(hDlg);
    Fill_Both_Lists(hDlg, dialog);
    Update_Roster_Buttons(hDlg, dialog);
}

// Answers false for a command that ends the dialog.
static bool Roster_Command(HWND hDlg, const ROSTER_DIALOG& dialog, int nId, int nNotify) {
    const bool bUpperList = nId == dialog.anLists[UPPER_LIST];
    const bool bLowerList = nId == dialog.anLists[LOWER_LIST];
    if (bUpperList || bLowerList) {
        if (nNotify == LBN_DBLCLK) Show_Report(hDlg, dialog, bUpperList ? UPPER_LIST : LOWER_LIST);
        return true;
    }
    if (nId == IDC_TEAM_COMBO || nId == IDC_STAT_VIEW_COMBO) {
        if (nNotify != CBN_SELCHANGE) return true;
        if (nId == IDC_TEAM_COMBO)
            Choose_Team(hDlg, dialog);
        else
            Choose_Period(hDlg, dialog);
        return true;
    }
    for (int k = 0; k < 2; ++k) {
        if (nId == dialog.anJumps[k]) {
            End_Dialog(hDlg, Next_Dialog_Code(dialog.anJumpTemplates[k]));
            return false;
        }
    }
    switch (nId) {
        case IDOK:
        case IDCANCEL: End_Dialog(hDlg, 1); return false;
        case IDC_UPPER_SCOUTING: Show_Report(hDlg, dialog, UPPER_LIST); break;
        case IDC_LOWER_SCOUTING: Show_Report(hDlg, dialog, LOWER_LIST); break;
        case IDC_UPPER_UP: Move_Selected(hDlg, dialog, UPPER_LIST, -1); break;
        case IDC_UPPER_DOWN: Move_Selected(hDlg, dialog, UPPER_LIST, 1); break;
        case IDC_LOWER_UP: Move_Selected(hDlg, dialog, LOWER_LIST, -1); break;
        case IDC_LOWER_DOWN: Move_Selected(hDlg, dialog, LOWER_LIST, 1); break;
        case IDC_ROSTER_SWAP: Swap_Selected(hDlg, dialog); break;
        case IDC_ROSTER_RELEASE: Release_Selected(hDlg, dialog); break;
        case IDC_AUTO_SORT: Auto_Sort(hDlg, dialog); break;
        default: break;
    }
    return true;
}

intptr_t Roster_Dialog_Proc(const ROSTER_DIALOG& dialog, HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Init_Roster_Dialog(hDlg, dialog);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    const int nId = LOWORD(wParam);
    if (nId == IDHELP) return 0;
    if (Roster_Command(hDlg, dialog, nId, HIWORD(wParam))) Update_Roster_Buttons(hDlg, dialog);
    return 1;
}
