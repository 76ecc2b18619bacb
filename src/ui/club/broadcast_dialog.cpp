/*
 * Builds and runs the Broadcast dialog for the club held in UV_CURRENT_TEAM. Broadcast_Template
 * lays out the controls. On WM_INITDIALOG and after every choice, Update_Broadcast_Dialog refills
 * the policy list, the description, the year labels and the money figures from the club's
 * financial statistics. Picking a club changes the current team, and picking a policy stores it at
 * once when Is_Budget_Team_Editable allows it. Both choices then invalidate only the picture
 * rectangle, and WM_PAINT draws the bitmap numbered by the shown policy.
 */
#include "ui/club/broadcast_dialog.h"

#include <string>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "ui/club/budget_levers.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"

// The policy list holds this many entries, loaded from consecutive string ids. A list index is
// stored as the policy value itself.
static constexpr int POLICIES = 3;

// One broadcast's column of labels and figures.
static void Add_Money_Column(DIALOG_TEMPLATE& t, const char* szTitle, int x, int nFirstValue, const int anLabels[4]) {
    constexpr int LABEL_CX = 62, VALUE_CX = 52, ROW = 12;
    // The group box spans both columns plus margins: 62 + 52 + 12 dialog units wide.
    t.aItems.push_back({WC_BUTTON, szTitle, -1, x, 112, LABEL_CX + VALUE_CX + 12, 76, BS_GROUPBOX});
    t.aItems.push_back({WC_STATIC, "Last Game:", -1, x + 6, 124, LABEL_CX, 9, LABEL});
    t.aItems.push_back({WC_STATIC, "$0", nFirstValue, x + 6 + LABEL_CX, 124, VALUE_CX, 9, VALUE});
    for (int k = 0; k < 4; ++k) {
        const int y = 124 + ROW * (k + 1);
        t.aItems.push_back(
            {WC_STATIC, k % 2 ? "2000 (Total):" : "2000 (Per Game):", anLabels[k], x + 6, y, LABEL_CX, 9, LABEL});
        // The values take ids nFirstValue to nFirstValue + 4 in row order, the same order
        // Show_Broadcast_Money writes them in.
        t.aItems.push_back({WC_STATIC, "$0", nFirstValue + 1 + k, x + 6 + LABEL_CX, y, VALUE_CX, 9, VALUE});
    }
}

// The picture on the left, the club and the policy with its description on
// the right, the local and national money under them, the buttons below.
DIALOG_TEMPLATE Broadcast_Template() {
    DIALOG_TEMPLATE t;
    t.nId = BROADCAST_TEMPLATE;
    t.sCaption = "Broadcast";
    t.cx = 290;
    t.cy = 214;
    t.aItems = {
        {WC_COMBOBOX, "", IDC_TEAM_COMBO, 118, 8, 164, 12, COMBO},
        {WC_STATIC, "Broadcast Policy:", -1, 118, 28, 70, 9, LABEL},
        {WC_COMBOBOX, "", IDC_BROADCAST_POLICY, 190, 26, 92, 12, COMBO},
        {WC_STATIC, "", IDC_BROADCAST_DESCRIPTION, 118, 44, 164, 50, LABEL},
    };
    // The label ids go in row order: this season per game, this season total, last season per
    // game, last season total. Show_Year_Labels writes the same ids with those texts.
    const int anLocal[4] = {1187, 1189, 1190, 1192};
    const int anNational[4] = {1188, 1205, 1191, 1193};
    Add_Money_Column(t, "Local Broadcast", 8, IDC_LOCAL_TV_LAST_GAME, anLocal);
    Add_Money_Column(t, "National Broadcast", 148, IDC_NATIONAL_TV_LAST_GAME, anNational);
    t.aItems.push_back({WC_BUTTON, "&DONE", IDOK, 86, 194, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 148, 194, 56, 14, BUTTON});
    return t;
}

int Get_Shown_Broadcast_Policy(int nTeam) {
    const int nPolicy = Get_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY);
    // The answer serves as the combo selection, the description string offset and the picture
    // number.
    return nPolicy == BROADCAST_PAY_ONLY || nPolicy == BROADCAST_BLACKOUT ? nPolicy : BROADCAST_NORMAL;
}

static RECT Picture_Rect() {
    const POINT pt = Get_Centered_Dialog_Point(BROADCAST_PICTURE_WIDTH, BROADCAST_PICTURE_HEIGHT, BROADCAST_PICTURE_X,
                                               BROADCAST_PICTURE_Y);
    // Turns the centred point into a pixel rectangle, which painting and invalidation both use.
    return RECT{pt.x, pt.y, pt.x + BROADCAST_PICTURE_WIDTH, pt.y + BROADCAST_PICTURE_HEIGHT};
}

// Last game, this season per game and in total, last season per game and
// in total, from the statistic of the last game and the two after it.
static void Show_Broadcast_Money(HWND hDlg, int nTeam, int nFirstControl, int nLastGameStat) {
    // The statistic layout is fixed: the last-game figure first, then this season's total, then
    // last season's total.
    const int nSeason = Get_Team_Financial_Stat(nTeam, nLastGameStat + 1);
    const int nLastSeason = Get_Team_Financial_Stat(nTeam, nLastGameStat + 2);
    const long long anValues[5] = {
        Get_Team_Financial_Stat(nTeam, nLastGameStat),
        Per_Game(nSeason, Get_Team_Financial_Stat(nTeam, FS_GAMES), nSeason),
        nSeason,
        Per_Game(nLastSeason, Get_Team_Financial_Stat(nTeam, FS_GAMES_LAST_SEASON), nLastSeason),
        nLastSeason,
    };
    for (int k = 0; k < 5; ++k) Set_Dlg_Item_Text(hDlg, nFirstControl + k, Format_Dollars(anValues[k]));
}

static void Show_Year_Labels(HWND hDlg) {
    const int nYear = Get_Current_Year();
    // Last season's labels use the current year less one. Each id pair holds the local and
    // national labels of the same row.
    for (int nId : {1187, 1188}) Set_Dlg_Item_Text(hDlg, nId, Format_Text("%d (Per Game):", nYear));
    for (int nId : {1189, 1205}) Set_Dlg_Item_Text(hDlg, nId, Format_Text("%d (Total):", nYear));
    for (int nId : {1190, 1191}) Set_Dlg_Item_Text(hDlg, nId, Format_Text("%d (Per Game):", nYear - 1));
    for (int nId : {1192, 1193}) Set_Dlg_Item_Text(hDlg, nId, Format_Text("%d (Total):", nYear - 1));
}

void Update_Broadcast_Dialog(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const int nPolicy = Get_Shown_Broadcast_Policy(nTeam);
    HWND hCombo = Get_Dlg_Item(hDlg, IDC_BROADCAST_POLICY);
    // The list is emptied before it is refilled, since this runs again after every choice and
    // would otherwise repeat the entries.
    Clear_Combo_Box(hCombo);
    for (int n = 0; n < POLICIES; ++n) {
        const std::string sName = Load_String(IDS_BROADCAST_POLICY + n);
        Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sName.c_str()));
    }
    // The selection and description follow the shown policy, so a stored value outside the list
    // appears as the normal broadcast.
    Send_Message(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nPolicy));
    // For a club the user may not edit, the policy stays visible but the list is disabled.
    Enable_Window(hCombo, Is_Budget_Team_Editable(nTeam));
    Set_Dlg_Item_Text(hDlg, IDC_BROADCAST_DESCRIPTION, Load_String(IDS_BROADCAST_DESCRIPTION + nPolicy));
    Show_Year_Labels(hDlg);
    Show_Broadcast_Money(hDlg, nTeam, IDC_LOCAL_TV_LAST_GAME, FS_LOCAL_TV_GAME);
    Show_Broadcast_Money(hDlg, nTeam, IDC_NATIONAL_TV_LAST_GAME, FS_NATIONAL_TV_GAME);
}

static void Paint_Broadcast_Picture(HWND hDlg) {
    PAINTSTRUCT ps;
    // Only the picture is drawn here; the controls paint themselves.
    HDC hdc = Begin_Paint(hDlg, &ps);
    const RECT rc = Picture_Rect();
    const int nPolicy = Get_Shown_Broadcast_Policy(Get_Universe_Value(UV_CURRENT_TEAM));
    // The bitmap file name carries the policy number.
    Draw_Bitmap(hdc, Format_Text("dialogs/misc/brdcst%d.bmp", nPolicy), rc.left, rc.top);
    End_Paint(hDlg, &ps);
}

static void Choose_Policy(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    // CB_GETCURSEL answers -1 when nothing is selected, and the range test below rejects that.
    const int nChoice = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_BROADCAST_POLICY, CB_GETCURSEL));
    if (!Is_Budget_Team_Editable(nTeam) || nChoice < 0 || nChoice >= POLICIES) return;
    // The choice is stored at once; the dialog has no cancel step that would undo it.
    Set_Team_Financial_Stat(nTeam, FS_BROADCAST_POLICY, nChoice);
    // Refreshing before the invalidation keeps the selection and description in step with the new
    // picture.
    Update_Broadcast_Dialog(hDlg);
    const RECT rc = Picture_Rect();
    // Only this rectangle is repainted, and its background is not erased first.
    Invalidate_Rect(hDlg, &rc, false);
}

static void Choose_Team(HWND hDlg) {
    const int nTeam = Get_Chosen_Team(hDlg);
    // The answer is -1 when no club is selected, and nothing changes then.
    if (nTeam < 0) return;
    Set_Current_Team(nTeam);
    Update_Broadcast_Dialog(hDlg);
    // The caption is reset before the club name is appended again, so names do not pile up.
    Recaption_With_Team(hDlg, "Broadcast");
    const RECT rc = Picture_Rect();
    Invalidate_Rect(hDlg, &rc, false);
}

intptr_t Broadcast_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Fill_Team_Combo(hDlg);
            Add_Team_To_Dialog_Title(hDlg);
            Update_Broadcast_Dialog(hDlg);
            return 1;
        case WM_PAINT: Paint_Broadcast_Picture(hDlg); return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    // WM_COMMAND carries the control id in the low word and the notification code in the high
    // word.
    const int nId = LOWORD(wParam);
    const int nNotify = HIWORD(wParam);
    if (nId == IDC_TEAM_COMBO && nNotify == CBN_SELCHANGE) {
        Choose_Team(hDlg);
        return 1;
    }
    if (nId == IDC_BROADCAST_POLICY && nNotify == CBN_SELCHANGE) {
        Choose_Policy(hDlg);
        return 1;
    }
    // Escape or closing the window acts like DONE. Every choice is already stored, so both end
    // with 1.
    if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    return 0;
}
