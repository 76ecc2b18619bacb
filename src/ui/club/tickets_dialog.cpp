#include "ui/club/tickets_dialog.h"

#include <algorithm>
#include <string>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/roster.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/sound_help.h"

static const BUDGET_LEVER gaTicketLevers[] = {
    {IDC_TICKET_PRICE, IDC_TICKET_SPIN, FS_TICKET_PRICE, TICKET_STEP, TICKET_MAX, true, true},
};

std::span<const BUDGET_LEVER> Tickets_Levers() { return gaTicketLevers; }

// A group of two rows, a label and a figure on each.
static void Add_Pair_Group(DIALOG_TEMPLATE& t, const char* szTitle, int x, int y, int cx, const int anLabels[2],
                           const char* szLabel, const int anValues[2]) {
    const int nLabel = cx - 50;
    t.aItems.push_back({WC_BUTTON, szTitle, -1, x, y, cx, 38, BS_GROUPBOX});
    for (int k = 0; k < 2; ++k) {
        t.aItems.push_back({WC_STATIC, szLabel, anLabels[k], x + 5, y + 12 + 12 * k, nLabel - 5, 9, LABEL});
        t.aItems.push_back({WC_STATIC, "0", anValues[k], x + nLabel, y + 12 + 12 * k, 45, 9, VALUE});
    }
}

// The stadium on the left with the club and the price under it; the last
// game, the sales, the attendance and the city's profile on the right.
DIALOG_TEMPLATE Tickets_Template() {
    DIALOG_TEMPLATE t;
    t.nId = TICKETS_TEMPLATE;
    t.sCaption = "Tickets";
    t.cx = 306;
    t.cy = 224;
    constexpr int X = 112, CX = 188;
    t.aItems = {
        {WC_COMBOBOX, "", IDC_TEAM_COMBO, 6, 126, 100, 12, COMBO},
        {WC_STATIC, "Ticket Price: $", -1, 10, 148, 56, 9, LABEL},
        {WC_EDIT, "", IDC_TICKET_PRICE, 66, 146, 30, 12, LEVER_EDIT_STYLE},
        {WC_UPDOWN, "", IDC_TICKET_SPIN, 96, 146, 10, 12, 0},
        {WC_BUTTON, "Last Game Revenue", -1, X, 4, CX, 50, BS_GROUPBOX},
        {WC_STATIC, "Average Ticket Price:", -1, X + 5, 16, 100, 9, LABEL},
        {WC_STATIC, "$0.00", IDC_AVERAGE_TICKET, X + 110, 16, 70, 9, VALUE},
        {WC_STATIC, "Attendance:", -1, X + 5, 28, 100, 9, LABEL},
        {WC_STATIC, "0", IDC_LAST_ATTENDANCE, X + 110, 28, 70, 9, VALUE},
        {WC_STATIC, "Ticket Sales:", -1, X + 5, 40, 100, 9, LABEL},
        {WC_STATIC, "$0", IDC_LAST_GATE, X + 110, 40, 70, 9, VALUE},
    };
    const int anSalesLabels[2] = {IDC_SALES_YEAR, IDC_SALES_YEAR + 1},
              anSales[2] = {IDC_SALES_PER_GAME, IDC_SALES_PER_GAME + 1};
    const int anTotalLabels[2] = {IDC_ATTENDANCE_YEAR, IDC_ATTENDANCE_YEAR + 1},
              anTotals[2] = {IDC_ATTENDANCE_TOTAL, IDC_ATTENDANCE_TOTAL + 1};
    const int anPerGameLabels[2] = {IDC_PER_GAME_YEAR, IDC_PER_GAME_YEAR + 1},
              anPerGame[2] = {IDC_ATTENDANCE_PER_GAME, IDC_ATTENDANCE_PER_GAME + 1};
    Add_Pair_Group(t, "Sales Per Game", X, 58, 80, anSalesLabels, "2000", anSales);
    Add_Pair_Group(t, "Attendance", X + 84, 58, CX - 84, anTotalLabels, "2000 (Total)", anTotals);
    t.aItems.push_back({WC_BUTTON, "City Profile", -1, X, 100, CX, 102, BS_GROUPBOX});
    const int anProfile[4] = {IDC_PROFILE_POPULATION, IDC_PROFILE_REGION, IDC_PROFILE_INCOME, IDC_PROFILE_CAPACITY};
    for (int k = 0; k < 4; ++k)
        t.aItems.push_back({WC_STATIC, "", anProfile[k], X + 5, 112 + 11 * k, CX - 10, 9, LABEL});
    Add_Pair_Group(t, "Attendance Per Game", X + 5, 158, CX - 10, anPerGameLabels, "2000 (Per Game)", anPerGame);
    t.aItems.push_back({WC_BUTTON, "&DONE", IDOK, 90, 206, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 160, 206, 56, 14, BUTTON});
    return t;
}

static void Show_Last_Game(HWND hDlg, int nTeam) {
    const int nGate = Get_Team_Financial_Stat(nTeam, FS_GATE_GAME);
    const int nAttendance = Get_Team_Financial_Stat(nTeam, FS_ATTENDANCE_GAME);
    const int nAverage = Mul_Div(100, nGate, nAttendance);
    Set_Dlg_Item_Text(hDlg, IDC_AVERAGE_TICKET, Format_Text("$%d.%02d", nAverage / 100, nAverage % 100));
    const bool bSellOut = nAttendance == Get_Team_Stadium_Stat(nTeam, SA_CAPACITY);
    Set_Dlg_Item_Text(hDlg, IDC_LAST_ATTENDANCE, Format_With_Commas(nAttendance) + (bSellOut ? "*" : ""));
    Set_Dlg_Item_Text(hDlg, IDC_LAST_GATE, Format_Dollars(nGate));
}

// The sales per game show 0 before a season's first home game, though its gate
// may already hold the visitors' share of road games; the attendance per game
// shows the season's total then.
static void Show_Seasons(HWND hDlg, int nTeam) {
    const int nYear = Get_Current_Year();
    const int nHomeGames = Get_Team_Financial_Stat(nTeam, FS_HOME_GAMES);
    const int nLastHomeGames = Get_Team_Financial_Stat(nTeam, FS_HOME_GAMES_LAST_SEASON);
    const int nAttendance = Get_Team_Financial_Stat(nTeam, FS_ATTENDANCE_SEASON);
    const int nLastAttendance = Get_Team_Financial_Stat(nTeam, FS_ATTENDANCE_LAST_SEASON);
    Set_Dlg_Item_Text(hDlg, IDC_SALES_YEAR, Format_Text("%d", nYear));
    Set_Dlg_Item_Text(hDlg, IDC_SALES_YEAR + 1, Format_Text("%d", nYear - 1));
    Set_Dlg_Item_Text(hDlg, IDC_SALES_PER_GAME,
                      Format_Dollars(Per_Game(Get_Team_Financial_Stat(nTeam, FS_GATE_SEASON), nHomeGames, 0)));
    Set_Dlg_Item_Text(hDlg, IDC_SALES_PER_GAME + 1,
                      Format_Dollars(Per_Game(Get_Team_Financial_Stat(nTeam, FS_GATE_LAST_SEASON), nLastHomeGames, 0)));
    Set_Dlg_Item_Text(hDlg, IDC_ATTENDANCE_YEAR, Format_Text("%d (Total)", nYear));
    Set_Dlg_Item_Text(hDlg, IDC_ATTENDANCE_YEAR + 1, Format_Text("%d (Total)", nYear - 1));
    Set_Dlg_Item_Text(hDlg, IDC_ATTENDANCE_TOTAL, Format_With_Commas(nAttendance));
    Set_Dlg_Item_Text(hDlg, IDC_ATTENDANCE_TOTAL + 1, Format_With_Commas(nLastAttendance));
    Set_Dlg_Item_Text(hDlg, IDC_PER_GAME_YEAR, Format_Text("%d (Per Game)", nYear));
    Set_Dlg_Item_Text(hDlg, IDC_PER_GAME_YEAR + 1, Format_Text("%d (Per Game)", nYear - 1));
    Set_Dlg_Item_Text(hDlg, IDC_ATTENDANCE_PER_GAME,
                      Format_With_Commas(Per_Game(nAttendance, nHomeGames, nAttendance)));
    Set_Dlg_Item_Text(hDlg, IDC_ATTENDANCE_PER_GAME + 1,
                      Format_With_Commas(Per_Game(nLastAttendance, nLastHomeGames, nLastAttendance)));
}

static void Show_City_Profile(HWND hDlg, int nTeam) {
    Set_Dlg_Item_Text(hDlg, IDC_PROFILE_POPULATION,
                      "City Population: " + Format_With_Commas(Get_Team_City_Stat(nTeam, CS_POPULATION)));
    Set_Dlg_Item_Text(hDlg, IDC_PROFILE_REGION,
                      "Region Population: " + Format_With_Commas(Get_Team_City_Stat(nTeam, CS_REGION_POPULATION)));
    Set_Dlg_Item_Text(hDlg, IDC_PROFILE_INCOME,
                      "Per Capita Income: $" + Format_With_Commas(Get_Team_City_Stat(nTeam, CS_INCOME)));
    Set_Dlg_Item_Text(hDlg, IDC_PROFILE_CAPACITY,
                      "Stadium Capacity: " + Format_With_Commas(Get_Team_Stadium_Stat(nTeam, SA_CAPACITY)));
}

void Update_Tickets_Dialog(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    Show_Levers(hDlg, gaTicketLevers);
    Show_Last_Game(hDlg, nTeam);
    Show_Seasons(hDlg, nTeam);
    Show_City_Profile(hDlg, nTeam);
}

static RECT Stadium_Rect() {
    return Get_Dialog_Picture_Rect(Get_Stadium_Bitmap_Name(Get_Universe_Value(UV_CURRENT_TEAM)), STADIUM_PICTURE_SIZE,
                                   STADIUM_PICTURE_SIZE, STADIUM_PICTURE_X, STADIUM_PICTURE_Y);
}

static void Paint_Stadium(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    const RECT rc = Stadium_Rect();
    Draw_Bitmap(hdc, Get_Stadium_Bitmap_Name(Get_Universe_Value(UV_CURRENT_TEAM)), rc.left, rc.top);
    End_Paint(hDlg, &ps);
}

intptr_t Tickets_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Fill_Team_Combo(hDlg);
            Add_Team_To_Dialog_Title(hDlg);
            Play_Sound("cash.wav");
            Update_Tickets_Dialog(hDlg);
            return 1;
        case WM_PAINT: Paint_Stadium(hDlg); return 1;
        case WM_VSCROLL: Spin_Lever(hDlg, gaTicketLevers, wParam, lParam); return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    const int nNotify = HIWORD(wParam);
    if (nNotify == EN_CHANGE) return Restore_Lever_Edit(hDlg, gaTicketLevers, nId) ? 1 : 0;
    if (nId == IDC_TEAM_COMBO && nNotify == CBN_SELCHANGE) {
        const int nTeam = Get_Chosen_Team(hDlg);
        if (nTeam < 0) return 1;
        const RECT rcOld = Stadium_Rect();
        Set_Current_Team(nTeam);
        Update_Tickets_Dialog(hDlg);
        Recaption_With_Team(hDlg, "Tickets");
        // Both clubs' pictures: a smaller one leaves no part of the larger.
        const RECT rc = Union_Rect(rcOld, Stadium_Rect());
        Invalidate_Rect(hDlg, &rc, true);
        return 1;
    }
    if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    return 0;
}
