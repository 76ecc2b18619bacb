#include "ui/pages/page_dispatcher.h"

#include "model/calendar.h"
#include "model/game_state.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/colors.h"
#include "platform/main_window.h"
#include "ui/pages/calendar_page.h"
#include "ui/pages/celebration_page.h"
#include "ui/pages/finances_page.h"
#include "ui/pages/front_page_buttons.h"
#include "ui/pages/graphs_page.h"
#include "ui/pages/hall_of_fame_page.h"
#include "ui/pages/headlines_page.h"
#include "ui/pages/leaders_page.h"
#include "ui/pages/playoffs_page.h"
#include "ui/pages/standings_page.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"

static void Repaint_Calendar_After_Day(HDC hdc);
static void Repaint_Front_Page(HDC hdc);

// Every page id the menus, keys and saved games may name. A page whose
// painter is nullptr is not built yet and shows the plain background.
static const NEWS_PAGE gaNewsPages[] = {
    {ID_HEADLINES, &Paint_Front_Page, &Repaint_Front_Page},
    {ID_STANDINGS, &Paint_Standings_Page, &Paint_Standings_Rows},
    {ID_LEADERS, &Paint_Leaders_Page, &Paint_Leader_Boxes},
    {ID_FINANCES, &Paint_Finances_Page, &Paint_Finances_Rows},
    {ID_CALENDAR, &Paint_Calendar_Page, &Repaint_Calendar_After_Day},
    {ID_ZURBO_HALL_OF_FAME, &Paint_Hall_Of_Fame_Page, nullptr},
    {ID_PLAYOFFS, &Paint_Playoffs_Page, &Paint_Playoff_Bracket},
    {ID_CELEBRATION, &Paint_Celebration_Page, nullptr},
    {ID_GRAPHS, &Paint_Graphs_Page, nullptr},
};

// The parts of the Calendar page that change after a day.
struct CALENDAR_PARTS {
    void (*pPaint_Day)(HDC hdc, int nDay);
    PAGE_PAINTER pPaint_Team_Title;
    PAGE_PAINTER pPaint_Record;
};
static const CALENDAR_PARTS gCalendarParts = {&Paint_Calendar_Day, &Paint_Calendar_Team_Title, &Paint_Calendar_Record};

COLORREF Page_Background_Colour() { return Get_Sys_Color(COLOR_WINDOW); }

const NEWS_PAGE* Find_News_Page(int nPageId) {
    for (const NEWS_PAGE& page : gaNewsPages)
        if (page.nPageId == nPageId) return &page;
    return nullptr;
}

void Show_News_Page(HDC hdc, int nPageId) {
    // The whole client area, its last column and row included.
    Fill_Rect(hdc, RECT{0, 0, MAIN_CLIENT_WIDTH, MAIN_CLIENT_HEIGHT}, Solid_Brush(Page_Background_Colour()));
    const NEWS_PAGE* pPage = Find_News_Page(nPageId);
    if (pPage != nullptr && pPage->pPaint != nullptr) pPage->pPaint(hdc);
}

void Set_News_Page(int nPageId) {
    Store_News_Page(nPageId);
    Set_News_Help_Menu_Text(nPageId);
    Destroy_Front_Page_Buttons();
    if (nPageId == ID_HEADLINES) {
        Play_Sound("paper.wav");
        Create_Front_Page_Buttons();
    }
    if (nPageId == ID_CELEBRATION) Play_Celebration_Sound();
    Redraw_Main_Window();
}

void Redraw_News_Page() {
    const NEWS_PAGE* pPage = Find_News_Page(Get_News_Page());
    if (pPage == nullptr || pPage->pRepaint == nullptr || Get_Main_Window() == 0) return;
    HDC hdc = Get_Main_DC();
    pPage->pRepaint(hdc);
    Release_Main_DC(hdc);
}

// The Headlines page repaints the story and brings its buttons up to date.
static void Repaint_Front_Page(HDC hdc) {
    Paint_Front_Page(hdc);
    Update_Front_Page_Buttons();
}

// After a day the Calendar page repaints yesterday's cell.
static void Repaint_Calendar_After_Day(HDC hdc) { Redraw_Calendar_Day(hdc, Get_Current_Day() - 1); }

bool Is_Day_In_Calendar_Month(int nDay) {
    int nMonth = Get_Universe_Value(UV_CALENDAR_MONTH);
    // Month 8 is only the instant of a switch: no month is shown.
    if (nMonth < 0 || nMonth >= NUM_MONTHS) return false;
    return nDay >= Get_First_Day_Of_Month(nMonth) && nDay < Get_First_Day_Of_Month(nMonth + 1);
}

void Redraw_Calendar_Day(HDC hdc, int nDay) {
    if (Is_Day_In_Calendar_Month(nDay) && gCalendarParts.pPaint_Day != nullptr) gCalendarParts.pPaint_Day(hdc, nDay);
    if (gCalendarParts.pPaint_Team_Title != nullptr) gCalendarParts.pPaint_Team_Title(hdc);
    if (gCalendarParts.pPaint_Record != nullptr) gCalendarParts.pPaint_Record(hdc);
}

std::string Get_Newspaper_Title() { return "The " + Get_Team_City(Get_Human_Team()) + " Daily News"; }

void Draw_Page_Title(HDC hdc) {
    static constexpr int TITLE_MARGIN = 5;
    static constexpr int TITLE_HEIGHT = 25;
    RECT rc{TITLE_MARGIN, TITLE_MARGIN, MAIN_CLIENT_WIDTH - TITLE_MARGIN, TITLE_MARGIN + TITLE_HEIGHT};
    HFONT hOld = Select_Font(hdc, Get_Font(1));
    Draw_Text(hdc, Get_Newspaper_Title(), RGB(0, 0, 0), rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    Draw_Text(hdc, Format_Current_Date(), RGB(0, 0, 0), rc, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    Select_Font(hdc, hOld);
}
