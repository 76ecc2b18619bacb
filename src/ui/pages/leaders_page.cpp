#include "ui/pages/leaders_page.h"

#include <string>

#include "exchange/name_changer.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"
#include "news/leader_table.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "ui/market/scouting_report.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/menus.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"

static const RECT LEAGUE_TITLE_RECT{240, 12, 500, 46};
static const RECT PERIOD_TITLE_RECT{10, 57, 131, 77};
static const RECT HIDDEN_SPOT{633, 435, 636, 438};
static const POINT gaBoxCorner[LEADER_BOXES] = {{181, 60}, {407, 60}, {181, 248}, {407, 248}};
static constexpr int TITLE_BUTTON_WIDTH = 230;
static constexpr int TITLE_BUTTON_HEIGHT = 20;
static constexpr int ROW_STEP = 16;
static constexpr int BOX_WIDTH = 231;  // the part of the page a box's repaint covers
static constexpr int BOX_HEIGHT = 182;
static constexpr int LEAGUE_FONT = 6;
static constexpr int PERIOD_FONT = 5;
static constexpr int BOX_FONT = 1;
static constexpr int PERIOD_SWITCHING = 4;
static constexpr int LEAGUE_SWITCHING = 3;

static constexpr COLORREF BLACK = RGB(0, 0, 0);
static constexpr COLORREF ROW_BACK = RGB(0, 0, 128);
static constexpr COLORREF ROW_TEXT = RGB(255, 255, 255);
static constexpr COLORREF HUMAN_ROW_TEXT = RGB(255, 253, 65);

static RECT Title_Button(int k) {
    const POINT pt = gaBoxCorner[k];
    return RECT{pt.x, pt.y, pt.x + TITLE_BUTTON_WIDTH, pt.y + TITLE_BUTTON_HEIGHT};
}

static RECT Name_Cell(int k, int r) {
    const POINT pt = gaBoxCorner[k];
    const int y = pt.y + ROW_STEP * r + 22;
    return RECT{pt.x + 7, y, pt.x + 177, y + 17};
}

static RECT Value_Cell(int k, int r) {
    const POINT pt = gaBoxCorner[k];
    const int y = pt.y + ROW_STEP * r + 22;
    return RECT{pt.x + 177, y, pt.x + 222, y + 17};
}

static RECT Row_Hot_Spot(int k, int r) {
    const POINT pt = gaBoxCorner[k];
    const int y = pt.y + ROW_STEP * r + 23;
    return RECT{pt.x + 4, y, pt.x + 217, y + 16};
}

static std::string League_Title() {
    const int nLeague = Get_Shown_League(Get_Universe_Value(UV_LEADERS_LEAGUE));
    if (nLeague == LEADERS_BOTH_LEAGUES) return "Both Leagues";
    if (nLeague >= 0 && nLeague < LEADERS_BOTH_LEAGUES) return Get_League_Name(nLeague) + " League";
    return "";
}

static std::string Period_Title(int nPeriod) {
    switch (nPeriod) {
        case PERIOD_THIS_SEASON: return Format_Text("%d", Get_Current_Year());
        case PERIOD_LAST_SEASON: return Format_Text("%d", Get_Current_Year() - 1);
        case PERIOD_CAREER: return "Career";
        case PERIOD_MINORS: return "Minors";
    }
    return "";
}

static void Paint_Titles(HDC hdc) {
    if (Get_Universe_Value(UV_LEADERS_LEAGUE) < LEAGUE_SWITCHING) {
        Select_Font(hdc, Get_Font(LEAGUE_FONT));
        Draw_Text(hdc, League_Title(), BLACK, LEAGUE_TITLE_RECT, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    const int nPeriod = Get_Universe_Value(UV_LEADERS_PERIOD);
    if (nPeriod < PERIOD_SWITCHING) {
        Select_Font(hdc, Get_Font(PERIOD_FONT));
        Draw_Text(hdc, Period_Title(nPeriod), BLACK, PERIOD_TITLE_RECT, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    } else {
        Draw_Bitmap(hdc, "news/leaders/lhbtnd.bmp", 434, 11);
    }
}

static void Paint_Title_Buttons(HDC hdc) {
    for (int k = 0; k < LEADER_BOXES; ++k) {
        const std::string sPicture = "news/leaders/lhbtn" + std::to_string(Get_Leader_Box_Category(k)) + ".bmp";
        Draw_Bitmap(hdc, sPicture, gaBoxCorner[k].x, gaBoxCorner[k].y);
    }
}

void Paint_Leaders_Page(HDC hdc) {
    Draw_Bitmap(hdc, "news/leaders/leaders.bmp", 0, 0);
    Set_Bk_Mode(hdc, TRANSPARENT);
    Paint_Titles(hdc);
    Paint_Title_Buttons(hdc);
    Paint_Leader_Boxes(hdc);
}

static void Paint_Leader_Row(HDC hdc, int k, int r, int nCategory) {
    const LEADER_ENTRY entry = Get_Leader_Entry(k, r);
    if (!Player_Exists(entry.nTeam, entry.nSlot)) return;
    const COLORREF crText = Is_Human_Team(entry.nTeam) ? HUMAN_ROW_TEXT : ROW_TEXT;
    const std::string sName =
        Get_Player_Sort_Name(entry.nTeam, entry.nSlot) + " (" + Get_Team_Abbrev(entry.nTeam) + ")";
    Draw_Shadowed_Text_Box(hdc, sName, crText, Name_Cell(k, r), ROW_BACK, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    Draw_Shadowed_Text_Box(hdc, Format_Leader_Value(entry.nValue, nCategory), crText, Value_Cell(k, r), ROW_BACK,
                           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Paint_Leader_Boxes(HDC hdc) {
    Compute_Leaders();
    Select_Font(hdc, Get_Font(BOX_FONT));
    for (int k = 0; k < LEADER_BOXES; ++k) {
        const int nCategory = Get_Leader_Box_Category(k);
        for (int r = 0; r < LEADER_ROWS; ++r) Paint_Leader_Row(hdc, k, r, nCategory);
    }
}

// ---------------------------------------------------------------------------
// Hot spots
// ---------------------------------------------------------------------------

static bool In_Rect(const RECT& rc, int x, int y) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

static int Title_Button_At(int x, int y) {
    for (int k = 0; k < LEADER_BOXES; ++k)
        if (In_Rect(Title_Button(k), x, y)) return k;
    return -1;
}

// The box and row under the point, or false.
static bool Row_At(int x, int y, int* pnBox, int* pnRow) {
    for (int k = 0; k < LEADER_BOXES; ++k) {
        for (int r = 0; r < LEADER_ROWS; ++r) {
            if (!In_Rect(Row_Hot_Spot(k, r), x, y)) continue;
            *pnBox = k;
            *pnRow = r;
            return true;
        }
    }
    return false;
}

int Leaders_Hit_Test(int x, int y) {
    if (In_Rect(LEAGUE_TITLE_RECT, x, y) || In_Rect(PERIOD_TITLE_RECT, x, y) || Title_Button_At(x, y) >= 0 ||
        In_Rect(HIDDEN_SPOT, x, y))
        return 1;
    int k = 0, r = 0;
    return Row_At(x, y, &k, &r) ? 2 : 0;
}

static void Invalidate_And_Update(HWND hwnd, const RECT& rc) {
    Invalidate_Logical_Rect(hwnd, rc);
    Update_Window(hwnd);
}

static void Choose_Category(HWND hwnd, int k) {
    Play_Sound("button.wav");
    Set_Universe_Value(UV_HEADING_SLOT, UV_LEADER_BOX1 + k);
    const int nOld = Get_Leader_Box_Category(k);
    // The button is drawn pressed while the chooser is open.
    Set_Universe_Value(UV_LEADER_BOX1 + k, LEADER_PRESSED_CATEGORY);
    Invalidate_And_Update(hwnd, Title_Button(k));
    if (Do_Dialog(LEADER_HEADING_TEMPLATE) == 0) Set_Universe_Value(UV_LEADER_BOX1 + k, nOld);
    const POINT pt = gaBoxCorner[k];
    Invalidate_And_Update(hwnd, RECT{pt.x, pt.y, pt.x + BOX_WIDTH, pt.y + BOX_HEIGHT});
}

void Show_Leader_Report(int nBox, int nRow) {
    const LEADER_ENTRY entry = Get_Leader_Entry(nBox, nRow);
    if (Player_Exists(entry.nTeam, entry.nSlot)) Show_Scouting_Report(entry.nTeam, entry.nSlot);
}

void Leaders_Click(HWND hwnd, int x, int y) {
    if (In_Rect(LEAGUE_TITLE_RECT, x, y)) {
        Play_Sound("button.wav");
        Cycle_Leaders_Title_Option(hwnd, LEAGUE_TITLE_RECT);
        return;
    }
    if (In_Rect(PERIOD_TITLE_RECT, x, y)) {
        Play_Sound("button.wav");
        Cycle_Leaders_Side_Option(hwnd, PERIOD_TITLE_RECT);
        return;
    }
    const int k = Title_Button_At(x, y);
    if (k >= 0) {
        Choose_Category(hwnd, k);
        return;
    }
    int nBox = 0, nRow = 0;
    if (Row_At(x, y, &nBox, &nRow)) {
        Play_Sound("switch.wav");
        Show_Leader_Report(nBox, nRow);
        return;
    }
    if (In_Rect(HIDDEN_SPOT, x, y)) {
        Play_Sound("button.wav");
        Alter_Player_Names();
        Redraw_Window(hwnd);
    }
}
