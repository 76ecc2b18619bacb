/*
 * Builds and runs the Concessions dialog: three price levers, one per item, and the profit figures
 * of the club in UV_CURRENT_TEAM. The levers table and gaItems are indexed by item in the same
 * order, and both the template and the update rely on that. Spin clicks and typed text go to the
 * shared lever helpers, which store prices at once. Update_Concessions_Dialog reloads every figure
 * when the dialog opens and after another club is chosen through a modal dialog. WM_PAINT draws
 * the three item pictures, each centred on a fixed point.
 */
#include "ui/club/concessions_dialog.h"

#include <string>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/sound_help.h"

// Prices are in cents. They move by CONCESSION_STEP up to CONCESSION_MAX, with no rounding to the
// step.
static const BUDGET_LEVER gaConcessionLevers[] = {
    {IDC_HOT_DOG_PRICE, IDC_HOT_DOG_SPIN, FS_HOT_DOG_PRICE, CONCESSION_STEP, CONCESSION_MAX, false, true},
    {IDC_BEER_PRICE, IDC_BEER_SPIN, FS_BEER_PRICE, CONCESSION_STEP, CONCESSION_MAX, false, true},
    {IDC_ICE_CREAM_PRICE, IDC_ICE_CREAM_SPIN, FS_ICE_CREAM_PRICE, CONCESSION_STEP, CONCESSION_MAX, false, true},
};

// Hands out the same table as a span.
std::span<const BUDGET_LEVER> Concessions_Levers() { return gaConcessionLevers; }

// The three items left to right: picture, price, statistic of the price
// (its profits follow it) and the dialog-unit point the picture is centred on.
struct CONCESSION_ITEM {
    const char* szPicture;
    int nPriceStat;
    int nCentreX;
};

// Entry k must describe the same item as gaConcessionLevers[k], because the template places lever
// k under picture k.
static const CONCESSION_ITEM gaItems[] = {
    {"dialogs/misc/hotdog.bmp", FS_HOT_DOG_PRICE, 36},
    {"dialogs/misc/beer.bmp", FS_BEER_PRICE, 90},
    {"dialogs/misc/icecrm.bmp", FS_ICE_CREAM_PRICE, 144},
};
static constexpr int PICTURE_CENTRE_Y = 38;

// The profit figures: last game, this year per game, last year per game,
// hot dogs, beer, ice cream and the total of each.
static const int ganLastGame[4] = {IDC_LAST_GAME_HOT_DOGS, IDC_LAST_GAME_BEER, IDC_LAST_GAME_ICE_CREAM,
                                   IDC_LAST_GAME_TOTAL};
// The this-year and last-year ids run on from their first id. Show_Profits writes index 3 as the
// total.
static const int ganThisYear[4] = {IDC_THIS_YEAR_PROFITS, IDC_THIS_YEAR_PROFITS + 1, IDC_THIS_YEAR_PROFITS + 2,
                                   IDC_THIS_YEAR_PROFITS + 3};
static const int ganLastYear[4] = {IDC_LAST_YEAR_PROFITS, IDC_LAST_YEAR_PROFITS + 1, IDC_LAST_YEAR_PROFITS + 2,
                                   IDC_LAST_YEAR_PROFITS + 3};

static void Add_Profit_Group(DIALOG_TEMPLATE& t, const char* szTitle, int nTitleId, int x, const int anIds[4]) {
    // The title gets an id only where a year is written into it later.
    t.aItems.push_back({WC_BUTTON, szTitle, nTitleId, x, 104, 88, 62, BS_GROUPBOX});
    const char* const aszNames[4] = {"Hot Dogs:", "Beer:", "Ice Cream:", "Total:"};
    for (int k = 0; k < 4; ++k) {
        const int y = 116 + 11 * k;
        t.aItems.push_back({WC_STATIC, aszNames[k], -1, x + 5, y, 40, 9, LABEL});
        t.aItems.push_back({WC_STATIC, "$0", anIds[k], x + 45, y, 38, 9, VALUE});
    }
}

// The pictures across the top with each price and its spin under it, the
// three groups of profits below, the buttons at the bottom.
DIALOG_TEMPLATE Concessions_Template() {
    DIALOG_TEMPLATE t;
    t.nId = CONCESSIONS_TEMPLATE;
    t.sCaption = "Concessions";
    t.cx = 284;
    t.cy = 194;
    for (int k = 0; k < 3; ++k) {
        const BUDGET_LEVER& lever = gaConcessionLevers[k];
        // Each price row starts 22 dialog units left of its picture's centre, with the '$', the
        // edit and the spin side by side.
        const int x = gaItems[k].nCentreX - 22;
        t.aItems.push_back({WC_STATIC, "$", -1, x, 82, 6, 9, LABEL});
        t.aItems.push_back({WC_EDIT, "", lever.nEdit, x + 7, 80, 28, 12, LEVER_EDIT_STYLE});
        t.aItems.push_back({WC_UPDOWN, "", lever.nSpin, x + 35, 80, 10, 12, 0});
    }
    t.aItems.push_back({WC_STATIC, "Prices are per item.", -1, 188, 12, 88, 9, LABEL});
    t.aItems.push_back({WC_BUTTON, "Other &Team...", IDC_OTHER_TEAM, 196, 30, 72, 14, BUTTON});
    Add_Profit_Group(t, "Last Game Profits", -1, 6, ganLastGame);
    // These year titles are placeholders that Update_Concessions_Dialog replaces.
    Add_Profit_Group(t, "2000 Profit Per Game", IDC_THIS_YEAR_TITLE, 98, ganThisYear);
    Add_Profit_Group(t, "1999 Profit Per Game", IDC_LAST_YEAR_TITLE, 190, ganLastYear);
    t.aItems.push_back({WC_BUTTON, "&DONE", IDOK, 80, 174, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 148, 174, 56, 14, BUTTON});
    return t;
}

static void Show_Profits(HWND hDlg, const int anIds[4], const long long anProfits[3], int nGames) {
    long long nTotal = 0;
    for (int k = 0; k < 3; ++k) {
        // Each item's profit is divided per game over nGames.
        Set_Dlg_Item_Text(hDlg, anIds[k], Format_Dollars(Per_Game(anProfits[k], nGames, anProfits[k])));
        nTotal += anProfits[k];
    }
    // The total is summed before it is divided, so it is taken from the raw profits rather than
    // from the three per-game figures.
    Set_Dlg_Item_Text(hDlg, anIds[3], Format_Dollars(Per_Game(nTotal, nGames, nTotal)));
}

void Update_Concessions_Dialog(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const int nYear = Get_Current_Year();
    Set_Dlg_Item_Text(hDlg, IDC_THIS_YEAR_TITLE, Format_Text("%d Profit Per Game", nYear));
    Set_Dlg_Item_Text(hDlg, IDC_LAST_YEAR_TITLE, Format_Text("%d Profit Per Game", nYear - 1));
    Show_Levers(hDlg, gaConcessionLevers);
    long long anLastGame[3], anThisYear[3], anLastYear[3];
    for (int k = 0; k < 3; ++k) {
        const int nPrice = gaItems[k].nPriceStat;
        // Each price statistic is followed by that item's profits in this order: last game, this
        // year, last year.
        anLastGame[k] = Get_Team_Financial_Stat(nTeam, nPrice + 1);
        anThisYear[k] = Get_Team_Financial_Stat(nTeam, nPrice + 2);
        anLastYear[k] = Get_Team_Financial_Stat(nTeam, nPrice + 3);
    }
    Show_Profits(hDlg, ganLastGame, anLastGame, 1);
    // The season figures are divided by home games played, this season's and last season's.
    Show_Profits(hDlg, ganThisYear, anThisYear, Get_Team_Financial_Stat(nTeam, FS_HOME_GAMES));
    Show_Profits(hDlg, ganLastYear, anLastYear, Get_Team_Financial_Stat(nTeam, FS_HOME_GAMES_LAST_SEASON));
}

static void Paint_Concession_Pictures(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    for (const CONCESSION_ITEM& item : gaItems) {
        // Each picture is a square of CONCESSION_PICTURE_SIZE, centred on its item's point.
        const POINT pt = Get_Centered_Dialog_Point(CONCESSION_PICTURE_SIZE, CONCESSION_PICTURE_SIZE, item.nCentreX,
                                                   PICTURE_CENTRE_Y);
        Draw_Bitmap(hdc, item.szPicture, pt.x, pt.y);
    }
    End_Paint(hDlg, &ps);
}

intptr_t Concessions_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            // The current club is checked before the title and the figures are read from it.
            Check_Current_Team();
            Add_Team_To_Dialog_Title(hDlg);
            Play_Sound("pour.wav");
            Update_Concessions_Dialog(hDlg);
            return 1;
        case WM_PAINT: Paint_Concession_Pictures(hDlg); return 1;
        // Every spin's clicks arrive here. Spin_Lever ignores those not from a lever, and those
        // for a club that may not be edited.
        case WM_VSCROLL: Spin_Lever(hDlg, gaConcessionLevers, wParam, lParam); return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    // EN_CHANGE is claimed only for lever edits; any other edit gets 0.
    if (HIWORD(wParam) == EN_CHANGE) return Restore_Lever_Edit(hDlg, gaConcessionLevers, nId) ? 1 : 0;
    if (nId == IDC_OTHER_TEAM) {
        // Do_Dialog blocks until the other dialog closes. After that, every figure and the caption
        // follow the newly current club.
        Do_Dialog(hDlg, OTHER_TEAM_TEMPLATE);
        Update_Concessions_Dialog(hDlg);
        Recaption_With_Team(hDlg, "Concessions");
        return 1;
    }
    if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    return 0;
}
