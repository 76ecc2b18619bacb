#include "ui/pages/graphs_page.h"

#include "model/dialog_ids.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/main_window.h"
#include "platform/modal_dialog.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/menus.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"

static const RECT KIND_RECT{330, 32, 520, 62};
static const RECT TEAM_RECT{35, 32, 305, 62};
static constexpr int TITLE_FONT = 6;
static constexpr COLORREF TITLE_COLOR = RGB(255, 253, 66);
static constexpr COLORREF BAR_COLOR = RGB(150, 150, 15);
static constexpr COLORREF SECOND_BAR_COLOR = RGB(190, 90, 30);

// The bars stand on a base line, the profit bars on a middle line; each
// figure has its own scale (units per pixel).
static constexpr int BARS_LEFT = 170;
static constexpr int BARS_WIDTH = 400;
static constexpr int MAX_BAR_WIDTH = 80;
static constexpr int BASE_LINE = 380;
static constexpr int PROFIT_LINE = 280;
static constexpr int PIXELS_PER_WIN = 2;
static constexpr int ATTENDANCE_PER_PIXEL = 20000;
static constexpr int REVENUE_PER_PIXEL = 850000;
static constexpr int PROFIT_PER_PIXEL = 170000;
static constexpr int PIXELS_PER_FINISH = 25;

int Get_Graph_Kind() { return Clamp_Int(0, Get_Universe_Value(UV_GRAPH_KIND), GRAPH_SWITCHING_KIND); }

static int Graph_Team() { return Get_Universe_Value(UV_CURRENT_TEAM); }

void Paint_Graphs_Team_Title(HDC hdc) {
    const int nTeam = Graph_Team();
    if (!Is_Valid_Team(nTeam)) return;
    Select_Font(hdc, Get_Font(TITLE_FONT));
    Draw_Text(hdc, Get_Team_Full_Name(nTeam), TITLE_COLOR, TEAM_RECT, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Paint_Graphs_Kind_Title(HDC hdc) {
    static const char* const aszTitles[GRAPH_KINDS] = {"Wins", "Attendance", "Revenue", "Profit", "Standing"};
    const int nKind = Get_Graph_Kind();
    if (nKind >= GRAPH_KINDS) return;  // switching
    Select_Font(hdc, Get_Font(TITLE_FONT));
    Draw_Text(hdc, aszTitles[nKind], TITLE_COLOR, KIND_RECT, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// A bar from y0 to y1 (either order) kept inside the client area; false
// when nothing of it is left.
static bool Clipped_Bar(int x0, int x1, int y0, int y1, RECT* pBar) {
    RECT rc{x0, Min_Int(y0, y1), x1, Max_Int(y0, y1)};
    rc.left = Clamp_Int(0, rc.left, MAIN_CLIENT_WIDTH);
    rc.right = Clamp_Int(0, rc.right, MAIN_CLIENT_WIDTH);
    rc.top = Clamp_Int(0, rc.top, MAIN_CLIENT_HEIGHT);
    rc.bottom = Clamp_Int(0, rc.bottom, MAIN_CLIENT_HEIGHT);
    const bool bLeft = rc.left < rc.right && rc.top < rc.bottom;
    *pBar = bLeft ? rc : RECT{0, 0, 0, 0};
    return bLeft;
}

// A bar's height from a figure of a saved game, computed wide and kept to a
// little more than the page so that no figure can overflow it.
static int Pixels(int64_t nPixels) {
    return static_cast<int>(std::clamp<int64_t>(nPixels, -2 * MAIN_CLIENT_HEIGHT, 2 * MAIN_CLIENT_HEIGHT));
}

// Wins stack the road wins (second colour, pTop) on the home wins (pBar);
// profit hangs below the middle line in the second colour for a loss. A
// figure that would grow the bar the wrong way (a negative attendance from a
// damaged file) draws nothing.
bool Get_Graph_Bar(int nTeam, int nKind, int nSeason, int nSeasons, RECT* pBar, RECT* pTop) {
    *pBar = RECT{0, 0, 0, 0};
    *pTop = RECT{0, 0, 0, 0};
    if (nSeasons < 1 || nSeason < 0 || nSeason >= nSeasons) return false;
    const int w = Min_Int(BARS_WIDTH / nSeasons, MAX_BAR_WIDTH);
    const int x0 = BARS_LEFT + nSeason * w;
    const int x1 = x0 + w;
    auto Stat = [&](int n) { return Get_Team_Yearly_Stat(nTeam, nSeason, n); };
    switch (nKind) {
        case 0: {
            const int nHome = Pixels(int64_t{Max_Int(0, Stat(REC_HOME_WINS))} * PIXELS_PER_WIN);
            const int nRoad =
                Pixels(std::max<int64_t>(0, int64_t{Stat(REC_WINS)} - Stat(REC_HOME_WINS)) * PIXELS_PER_WIN);
            const bool bHome = nHome > 0 && Clipped_Bar(x0, x1, BASE_LINE - nHome, BASE_LINE, pBar);
            const bool bRoad = nRoad > 0 && Clipped_Bar(x0, x1, BASE_LINE - nHome - nRoad, BASE_LINE - nHome, pTop);
            return bHome || bRoad;
        }
        case 1: {
            const int h = Stat(REC_ATTENDANCE) / ATTENDANCE_PER_PIXEL;
            return h > 0 && Clipped_Bar(x0, x1, BASE_LINE - h, BASE_LINE, pBar);
        }
        case 2: {
            const int h = Stat(REC_REVENUE) / REVENUE_PER_PIXEL;
            return h > 0 && Clipped_Bar(x0, x1, BASE_LINE - h, BASE_LINE, pBar);
        }
        case 3: {
            const int p = Stat(REC_PROFIT) / PROFIT_PER_PIXEL;
            if (p >= 1) return Clipped_Bar(x0, x1, PROFIT_LINE - p, PROFIT_LINE, pBar);
            return p < 0 && Clipped_Bar(x0, x1, PROFIT_LINE, PROFIT_LINE - p, pTop);
        }
        case 4: {
            const int h = Pixels((int64_t{Stat(REC_FINISH)} + 1) * PIXELS_PER_FINISH);
            return h > 0 && Clipped_Bar(x0, x1, BASE_LINE - h, BASE_LINE, pBar);
        }
    }
    return false;
}

void Paint_Graph_Bars(HDC hdc) {
    const int nTeam = Graph_Team();
    const int nKind = Get_Graph_Kind();
    if (!Is_Valid_Team(nTeam) || nKind >= GRAPH_KINDS) return;
    const int nSeasons = Get_Season_Index();
    for (int s = 0; s < nSeasons; ++s) {
        RECT rcBar, rcTop;
        if (!Get_Graph_Bar(nTeam, nKind, s, nSeasons, &rcBar, &rcTop)) continue;
        if (rcBar.right > rcBar.left) Fill_Rectangle(hdc, rcBar, BAR_COLOR);
        if (rcTop.right > rcTop.left) Fill_Rectangle(hdc, rcTop, SECOND_BAR_COLOR);
    }
}

void Paint_Graphs_Page(HDC hdc) {
    Draw_Bitmap(hdc, "news/graphing/graphing.bmp", 0, 0);
    Draw_Bitmap(hdc, "news/graphing/stat" + std::to_string(Get_Graph_Kind()) + ".bmp", KIND_RECT.left, KIND_RECT.top);
    Paint_Graphs_Team_Title(hdc);
    Paint_Graphs_Kind_Title(hdc);
    Paint_Graph_Bars(hdc);
}

static bool In_Rect(const RECT& rc, int x, int y) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

int Graphs_Hit_Test(int x, int y) { return In_Rect(KIND_RECT, x, y) || In_Rect(TEAM_RECT, x, y) ? 1 : 0; }

// The Other Team dialog repaints only what it covered; the page is drawn
// again whole so that the title and the bars show the club just chosen.
void Graphs_Click(HWND hwnd, int x, int y) {
    if (In_Rect(TEAM_RECT, x, y)) {
        Do_Dialog(OTHER_TEAM_TEMPLATE);
        Redraw_Main_Window();
        return;
    }
    if (In_Rect(KIND_RECT, x, y)) {
        Play_Sound("button.wav");
        Cycle_Graph_Option(hwnd, KIND_RECT);
    }
}
