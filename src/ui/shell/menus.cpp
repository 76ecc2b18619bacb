#include "ui/shell/menus.h"

#include <array>

#include "model/arithmetic.h"
#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/cursor.h"
#include "platform/files.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "season/finances_text.h"
#include "ui/pages/calendar_page.h"
#include "ui/pages/graphs_page.h"
#include "ui/pages/leaders_page.h"
#include "ui/pages/standings_page.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"

struct MENU_LINE {
    const char* szText;  // nullptr for a separator
    int nId;
};

struct POPUP {
    const char* szTitle;
    std::vector<MENU_LINE> aItems;
};

static const MENU_LINE SEPARATOR{nullptr, 0};

static const POPUP gaMainMenu[] = {
    {"&Game",
     {{"&New Game...\tCtrl+N", IDM_NEW_GAME},
      {"&Resume Game...", IDM_RESUME_GAME},
      {"&Save Game...\tCtrl+S", IDM_SAVE_GAME},
      SEPARATOR,
      {"&Database Notes...", IDM_DATABASE_NOTES},
      SEPARATOR,
      {"Re&tire", IDM_RETIRE},
      {"&Zurbo Hall Of Fame", ID_ZURBO_HALL_OF_FAME},
      SEPARATOR,
      {"E&xit", IDM_EXIT}}},
    {"&Team",
     {{"&Lineup...\tCtrl+L", IDM_LINEUP},
      {"&Pitching...\tCtrl+P", IDM_PITCHING},
      {"&Defense...\tCtrl+D", IDM_DEFENSE},
      {"Strategies...", IDM_STRATEGIES},
      SEPARATOR,
      {"View Other &Team...", IDM_OTHER_TEAM}}},
    {"&Players",
     {{"&Find Players...\tCtrl+F", IDM_FIND_PLAYERS},
      SEPARATOR,
      {"Free &Agents..\tCtrl+A", IDM_FREE_AGENTS},
      {"&Trades...\tCtrl+T", IDM_TRADES},
      SEPARATOR,
      {"&Hall Of Fame...", IDM_HALL_OF_FAME}}},
    {"&Budget",
     {{"Tickets...", IDM_TICKETS},
      {"&Broadcast...", IDM_BROADCAST},
      {"&Concessions...", IDM_CONCESSIONS},
      SEPARATOR,
      {"&Expenses...", IDM_EXPENSES}}},
    {"&News",
     {{"&Standings\tF2", ID_STANDINGS},
      {"&Finances\tF3", ID_FINANCES},
      {"&Leaders\tF4", ID_LEADERS},
      {"&Headlines\tF5", ID_HEADLINES},
      {"&Calendar\tF6", ID_CALENDAR},
      {"&Playoffs\tF7", ID_PLAYOFFS}}},
    {"Pla&y",
     {{"One &Day", IDM_PLAY_DAY},
      {"One &Week", IDM_PLAY_WEEK},
      {"One &Month", IDM_PLAY_MONTH},
      {"&Half Season", IDM_PLAY_HALF},
      {"&Rest Of Season", IDM_PLAY_REST}}},
    {"&Tools",
     {{"&City Editor...", IDM_CITY_EDITOR},
      {"&League Editor...", IDM_LEAGUE_EDITOR},
      {"&Stadium Editor...", IDM_STADIUM_EDITOR},
      SEPARATOR,
      {"&Injury Contingency...", IDM_INJURY_CONTINGENCY},
      SEPARATOR,
      {"&Print...", IDM_PRINT},
      {"&Import Stats...", IDM_IMPORT_STATS},
      SEPARATOR,
      {"&Advanced Tools...", IDM_ADVANCED_TOOLS},
      SEPARATOR,
      {"&Options...", IDM_OPTIONS}}},
    {"&Help",
     {{"&Contents", IDM_CONTENTS},
      {"&Help on News Page", IDM_PAGE_HELP},
      SEPARATOR,
      {"&About Baseball Zurbo...", IDM_ABOUT}}},
};

HMENU Create_Main_Menu() {
    HMENU hBar = Create_Menu();
    for (const POPUP& popup : gaMainMenu) {
        HMENU hPopup = Create_Popup_Menu();
        for (const MENU_LINE& line : popup.aItems) {
            if (line.szText == nullptr)
                Append_Menu(hPopup, MF_SEPARATOR, 0);
            else
                Append_Menu(hPopup, MF_STRING, static_cast<uintptr_t>(line.nId), line.szText);
        }
        Append_Menu(hBar, MF_POPUP, static_cast<uintptr_t>(hPopup), popup.szTitle);
    }
    return hBar;
}

static const ACCEL gaMainAccelerators[] = {
    {FALT, '/', IDM_ABOUT},
    {FALT, '?', IDM_ABOUT},
    {FVIRTKEY | FCONTROL, 'A', IDM_FREE_AGENTS},
    {FVIRTKEY | FCONTROL, 'D', IDM_DEFENSE},
    {FVIRTKEY | FCONTROL, 'F', IDM_FIND_PLAYERS},
    {FVIRTKEY | FCONTROL, 'L', IDM_LINEUP},
    {FVIRTKEY | FCONTROL, 'N', IDM_NEW_GAME},
    {FVIRTKEY | FCONTROL, 'P', IDM_PITCHING},
    {FVIRTKEY | FCONTROL, 'S', IDM_SAVE_GAME},
    {FVIRTKEY | FCONTROL, 'T', IDM_TRADES},
    {FVIRTKEY, VK_F1, IDM_CONTENTS},
    {FVIRTKEY, VK_F1 + 1, ID_STANDINGS},
    {FVIRTKEY, VK_F1 + 2, ID_FINANCES},
    {FVIRTKEY, VK_F1 + 3, ID_LEADERS},
    {FVIRTKEY, VK_F1 + 4, ID_HEADLINES},
    {FVIRTKEY, VK_F1 + 5, ID_CALENDAR},
    {FVIRTKEY, VK_F1 + 6, ID_PLAYOFFS},
    {FVIRTKEY, VK_SPACE, IDM_STOP},
};

std::span<const ACCEL> Main_Accelerator_Entries() { return gaMainAccelerators; }

HACCEL Create_Main_Accelerators() { return Create_Accelerator_Table(gaMainAccelerators); }

static HMENU Main_Menu() { return Get_Menu(Get_Main_Window()); }

struct PAGE_HELP_TEXT {
    int nPage;
    const char* szText;
};

static const PAGE_HELP_TEXT gaPageHelpTexts[] = {
    {ID_HEADLINES, "&Help on Headlines"},
    {ID_STANDINGS, "&Help on Standings"},
    {ID_LEADERS, "&Help on Leaders"},
    {ID_FINANCES, "&Help on Finances"},
    {ID_CALENDAR, "&Help on Calendar"},
    {ID_ZURBO_HALL_OF_FAME, "&Help on Zurbo Hall Of Fame"},
    {ID_CELEBRATION, "&Help on Zurbo Hall Of Fame"},
    {ID_PLAYOFFS, "&Help on Playoffs"},
    {ID_CREDITS, "&Help on Credits"},
    {ID_GRAPHS, "&Help on Graphing"},
};

void Set_News_Help_Menu_Text(int nPageId) {
    for (const PAGE_HELP_TEXT& entry : gaPageHelpTexts) {
        if (entry.nPage == nPageId) {
            Modify_Menu(Main_Menu(), IDM_PAGE_HELP, MF_BYCOMMAND | MF_STRING, IDM_PAGE_HELP, entry.szText);
            return;
        }
    }
}

static HMENU Clear_Play_Popup() {
    HMENU hPlay = Get_Sub_Menu(Main_Menu(), PLAY_POPUP_POSITION);
    while (Get_Menu_Item_Count(hPlay) > 0) Delete_Menu(hPlay, 0, MF_BYPOSITION);
    return hPlay;
}

void Set_Play_Menu(int nMode) {
    if (nMode == 1) {
        Build_Play_Menu();
        return;
    }
    if (nMode != 0) return;
    HMENU hPlay = Clear_Play_Popup();
    Append_Menu(hPlay, MF_STRING, IDM_STOP, "&Stop");
    Draw_Menu_Bar(Get_Main_Window());
}

void Build_Play_Menu() {
    HMENU hPlay = Clear_Play_Popup();
    if (hPlay == 0) return;
    int nToday = Get_Current_Day();
    if (nToday <= Get_Season_Date(SD_FIRST_ROUND)) {
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_DAY, "&One Day");
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_WEEK, "One &Week");
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_MONTH, "One &Month");
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_HALF, "&Half Season");
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_REST, "&Entire Season");
    } else if (nToday < Get_Season_Date(SD_POSTSEASON_END)) {
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_DAY, "&One Day");
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_WEEK, "One &Week");
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_REST, "&Rest Of Season");
    } else {
        Append_Menu(hPlay, MF_STRING, IDM_PLAY_REST, "&Start Next Season");
    }
    Draw_Menu_Bar(Get_Main_Window());
}

void Enable_Menu_Bar(int nMode) {
    HMENU hBar = Main_Menu();
    for (unsigned nPosition = 1; nPosition <= 6; ++nPosition)
        Enable_Menu_Item(hBar, nPosition, MF_BYPOSITION | (nMode ? MF_ENABLED : MF_GRAYED));
    Draw_Menu_Bar(Get_Main_Window());
}

// The three page cursors are pictures of the game folder (cursor resources
// 130-132); a missing one falls back to the arrow so that the pointer never
// vanishes.
static constexpr int FIRST_PAGE_CURSOR_ID = 130;
// The pixel each page cursor points with: the pointing hand's fingertip,
// and the tips of the two arrows.
static const POINT gaPageCursorHotSpot[4] = {{0, 0}, {11, 1}, {1, 1}, {1, 1}};
static std::array<bool, 4> gabCursorLoaded{true, false, false, false};
static std::array<HCURSOR, 4> gahPageCursor{CURSOR_ARROW, CURSOR_ARROW, CURSOR_ARROW, CURSOR_ARROW};
static int gnPageCursor = 0;

std::string Cursor_File(int n) {
    if (n < 1 || n > 3) return "";
    return "cursors/" + std::to_string(FIRST_PAGE_CURSOR_ID + n - 1) + ".bmp";
}

bool Load_Cursors() {
    bool bAll = true;
    for (int n = 1; n <= 3; ++n) {
        size_t i = static_cast<size_t>(n);
        gabCursorLoaded[i] = Path_Exists(Cursor_File(n));
        const POINT& ptHot = gaPageCursorHotSpot[i];
        gahPageCursor[i] =
            gabCursorLoaded[i] ? Load_Game_Cursor(FIRST_PAGE_CURSOR_ID + n - 1, ptHot.x, ptHot.y) : CURSOR_ARROW;
        bAll = bAll && gabCursorLoaded[i];
    }
    return bAll;
}

void Set_Page_Cursor(int n) {
    if (n < 0 || n > 3) return;
    gnPageCursor = gabCursorLoaded[static_cast<size_t>(n)] ? n : 0;
    Set_Cursor(gahPageCursor[static_cast<size_t>(gnPageCursor)]);
}

int Get_Page_Cursor() { return gnPageCursor; }
HCURSOR Get_Page_Cursor_Handle(int n) { return n >= 0 && n <= 3 ? gahPageCursor[static_cast<size_t>(n)] : 0; }

static bool In_Rect(const RECT& rc, POINT pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}

static const RECT FINANCES_LEAGUE_BUTTON{517, 360, 598, 387};
static const int ganFinanceColumnLeft[5] = {160, 230, 300, 370, 440};

static RECT Finance_Column_Button(int k) {
    int nLeft = ganFinanceColumnLeft[k];
    return RECT{nLeft, 44, nLeft + 63, 44 + 30};
}

static RECT Hall_Of_Fame_Tab(int k) { return RECT{92 + 89 * k, 88, 181 + 89 * k, 112}; }

static int Finances_Hit_Test(POINT pt) {
    if (In_Rect(FINANCES_LEAGUE_BUTTON, pt)) return 1;
    for (int k = 0; k < 5; ++k)
        if (In_Rect(Finance_Column_Button(k), pt)) return 1;
    return 0;
}

static int Hall_Of_Fame_Hit_Test(POINT pt) {
    for (int k = 0; k < 4; ++k)
        if (In_Rect(Hall_Of_Fame_Tab(k), pt)) return 1;
    return 0;
}

static void Invalidate_And_Update(HWND hwnd, const RECT& rc) {
    Invalidate_Logical_Rect(hwnd, rc);
    Update_Window(hwnd);
}

static void Finances_Click(HWND hwnd, POINT pt) {
    if (In_Rect(FINANCES_LEAGUE_BUTTON, pt)) {
        Play_Sound("button.wav");
        Set_Universe_Value(UV_PAGE_LEAGUE, (Get_Universe_Value(UV_PAGE_LEAGUE) + 1) % 2);
        Invalidate_And_Update(hwnd, RECT{29, 44, 598, 436});
        return;
    }
    for (int k = 0; k < 5; ++k) {
        RECT rcButton = Finance_Column_Button(k);
        if (!In_Rect(rcButton, pt)) continue;
        Play_Sound("button.wav");
        Set_Universe_Value(UV_HEADING_SLOT, 5 + k);
        int nRemembered = Get_Universe_Value(UV_FINANCE_COL1 + k);
        Set_Universe_Value(UV_FINANCE_COL1 + k, FINANCE_PRESSED_KIND);
        Invalidate_And_Update(hwnd, rcButton);
        if (Do_Dialog(FINANCIAL_STAT_TEMPLATE) == 0) Set_Universe_Value(UV_FINANCE_COL1 + k, nRemembered);
        Invalidate_And_Update(hwnd, RECT{rcButton.left, 44, rcButton.left + 63, 436});
        return;
    }
}

static void Hall_Of_Fame_Click(HWND hwnd, POINT pt) {
    for (int k = 0; k < 4; ++k) {
        if (!In_Rect(Hall_Of_Fame_Tab(k), pt)) continue;
        Play_Sound("button.wav");
        Set_Universe_Value(UV_HOF_LEVEL, k);
        Invalidate_And_Update(hwnd, RECT{0, 0, 636, 438});
        return;
    }
}

void Page_Mouse_Input(HWND hwnd, unsigned nMessage, int x, int y) {
    POINT pt = Scale_Client_Point(hwnd, POINT{x, y});
    int nPage = Get_News_Page();
    if (nMessage == WM_MOUSEMOVE) {
        int nHit = 0;
        if (nPage == ID_STANDINGS) nHit = Standings_Hit_Test(pt.x, pt.y);
        if (nPage == ID_LEADERS) nHit = Leaders_Hit_Test(pt.x, pt.y);
        if (nPage == ID_CALENDAR) nHit = Calendar_Hit_Test(pt.x, pt.y);
        if (nPage == ID_FINANCES) nHit = Finances_Hit_Test(pt);
        if (nPage == ID_ZURBO_HALL_OF_FAME) nHit = Hall_Of_Fame_Hit_Test(pt);
        if (nPage == ID_GRAPHS) nHit = Graphs_Hit_Test(pt.x, pt.y);
        Set_Page_Cursor(nHit);
    } else if (nMessage == WM_LBUTTONDOWN) {
        if (nPage == ID_STANDINGS) Standings_Click(hwnd, pt.x, pt.y);
        if (nPage == ID_LEADERS) Leaders_Click(hwnd, pt.x, pt.y);
        if (nPage == ID_CALENDAR) Calendar_Click(hwnd, pt.x, pt.y);
        if (nPage == ID_FINANCES) Finances_Click(hwnd, pt);
        if (nPage == ID_ZURBO_HALL_OF_FAME) Hall_Of_Fame_Click(hwnd, pt);
        if (nPage == ID_GRAPHS) Graphs_Click(hwnd, pt.x, pt.y);
    } else if (nMessage == WM_RBUTTONDOWN) {
        if (nPage == ID_STANDINGS) Standings_Right_Click(hwnd, pt.x, pt.y);
        if (nPage == ID_CALENDAR) Calendar_Right_Click(hwnd, pt.x, pt.y);
    }
}

// The next choice is the stored option plus one, modulo the choices; a
// negative option (from a damaged saved game) still steps to one of them.
static void Cycle_Option(HWND hwnd, const RECT& rc, int nValue, int nChoices) {
    int nNext = (Get_Universe_Value(nValue) % nChoices + 1) % nChoices;
    if (nNext < 0) nNext += nChoices;
    Set_Universe_Value(nValue, nChoices);  // the button drawn pressed for a moment
    Invalidate_And_Update(hwnd, rc);
    Set_Universe_Value(nValue, nNext);
    Redraw_Window(hwnd);
}

void Cycle_Leaders_Title_Option(HWND hwnd, const RECT& rc) { Cycle_Option(hwnd, rc, UV_LEADERS_LEAGUE, 3); }
void Cycle_Leaders_Side_Option(HWND hwnd, const RECT& rc) { Cycle_Option(hwnd, rc, UV_LEADERS_PERIOD, 4); }
void Cycle_Graph_Option(HWND hwnd, const RECT& rc) { Cycle_Option(hwnd, rc, UV_GRAPH_KIND, 5); }

void Add_Caption_And_Menu_Height(int* pnValue) {
    *pnValue += Get_System_Metrics(SM_CYCAPTION) + Get_System_Metrics(SM_CYMENU);
}
