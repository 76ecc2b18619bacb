/*
 * Paints one month of the schedule of the club held in UV_CURRENT_TEAM, and turns page points into
 * cursors, month steps and game files. Paint_Calendar_Page draws the frame, month picture, title,
 * record and arrows, then each day through Paint_Calendar_Day. That fills the cell by game kind
 * and passes its text to Paint_Game_Lines: a score for a day before the current day, otherwise a
 * start time and an opponent. Find_Calendar_Day reuses the cell places for hit tests and clicks.
 * Step_Month briefly stores CALENDAR_MONTH_SWITCHING in UV_CALENDAR_MONTH so the pressed arrows
 * can be painted.
 */
#include "ui/pages/calendar_page.h"

#include <algorithm>

#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/shell.h"
#include "ui/pages/game_file_links.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"

// Cells sit CELL_STEP apart but are filled only 87 by 52, which leaves a gap of 4 by 5 pixels
// between neighbours.
static constexpr int CELL_STEP_X = 91;
static constexpr int CELL_STEP_Y = 57;
static constexpr int FIRST_CELL_X = 2;
static constexpr int FIRST_CELL_Y = 95;
static constexpr int CELL_FILL_WIDTH = 87;
static constexpr int CELL_FILL_HEIGHT = 52;
static constexpr int DAY_NUMBER_X = 69;
static const POINT LEFT_ARROW{194, 2};
static const POINT RIGHT_ARROW{414, 2};
static constexpr int ARROW_HOT_SIZE = 23;    // where the cursor changes
static constexpr int ARROW_CLICK_SIZE = 27;  // where a click steps the month
static const RECT TEAM_TITLE_RECT{185, 32, 455, 62};
static const RECT RECORD_RECT{35, 32, 135, 62};
static const RECT TIME_ZONE_RECT{474, 402, 616, 420};
static constexpr int TITLE_FONT = 6;
static constexpr int CELL_FONT = 2;
static constexpr int TIME_ZONE_FONT = 3;

static constexpr COLORREF WHITE = RGB(255, 255, 255);
static constexpr COLORREF BLACK = RGB(0, 0, 0);
static constexpr COLORREF YELLOW = RGB(255, 253, 66);
static constexpr COLORREF HOME_TEXT = RGB(0, 0, 128);
static constexpr COLORREF RECORD_BACK = RGB(9, 10, 82);

static int Viewed_Club() { return Get_Universe_Value(UV_CURRENT_TEAM); }

// 0 none, 1 home, 2 away; none for a club that is not valid.
static int Game_Kind(int nDay) {
    const int nClub = Viewed_Club();
    return Is_Valid_Team(nClub) ? Get_Scheduled_Game_Kind(nClub, nDay) : 0;
}

// A saved value below 0 or above 8 is pulled into range; 8 is also the switching mark, so no day
// cells are drawn or hit until an arrow stores a real month.
int Get_Calendar_Month() { return Clamp_Int(0, Get_Universe_Value(UV_CALENDAR_MONTH), CALENDAR_MONTH_SWITCHING); }

static bool Month_Shown() { return Get_Calendar_Month() < CALENDAR_MONTH_SWITCHING; }

// The weekday picks the column and the count of earlier Sundays picks the row: a day on weekday 3
// with two Sundays before it sits at x = 3*91+2 = 275, y = 2*57+95 = 209.
int Get_Calendar_Cell_X(int nDay) { return Get_Weekday(nDay) * CELL_STEP_X + FIRST_CELL_X; }
int Get_Calendar_Cell_Y(int nDay) { return Count_Sundays_Before(nDay) * CELL_STEP_Y + FIRST_CELL_Y; }

static RECT Cell_Hot_Spot(int nDay) {
    const int x = Get_Calendar_Cell_X(nDay), y = Get_Calendar_Cell_Y(nDay);
    return RECT{x, y, x + CELL_STEP_X, y + CELL_STEP_Y};
}

std::string Shorten_Team_Nickname(const std::string& sNickname) {
    if (Str_Compare_No_Case(sNickname, "Diamondbacks") == 0) return "D-Backs";
    if (Str_Compare_No_Case(sNickname, "Devil Rays") == 0) return "D-Rays";
    return sNickname;
}

// The club's offset is added to the hour only, and a result below 1 wraps by 12: 200 with an
// offset of -3 reads 11:00, while 705 with -3 reads 4:05.
std::string Format_Calendar_Start_Time(int nTime, int nClub) {
    int nHour = nTime / 100 + Get_Team_Time_Zone_Offset(nClub);
    if (nHour < 1) nHour += 12;
    return Format_Text("%d:%02d", nHour, nTime % 100);
}

static bool Is_All_Star_Date(int nDay) { return nDay == Get_Season_Date(SD_ALL_STAR_DAY); }

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------

void Paint_Calendar_Team_Title(HDC hdc) {
    Select_Font(hdc, Get_Font(TITLE_FONT));
    Draw_Text(hdc, Get_Team_Full_Name(Viewed_Club()), YELLOW, TEAM_TITLE_RECT, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Paint_Calendar_Record(HDC hdc) {
    const int nClub = Viewed_Club();
    Select_Font(hdc, Get_Font(TITLE_FONT));
    Draw_Text_Box(hdc, Format_Text("(%d-%d)", Get_Team_Wins(nClub), Get_Team_Losses(nClub)), WHITE, RECORD_RECT,
                  RECORD_BACK, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Paint_Calendar_Time_Zone(HDC hdc) {
    Select_Font(hdc, Get_Font(TIME_ZONE_FONT));
    Draw_Text(hdc, "All Times " + Get_Team_Time_Zone_Name(Viewed_Club()), BLACK, TIME_ZONE_RECT,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

static RECT Cell_Item(int x, int y, int nLeft, int nTop, int nRight, int nBottom) {
    return RECT{x + nLeft, y + nTop, x + nRight, y + nBottom};
}

// A club's name in a cell line: its nickname, shortened, in the cell's type,
// cut where its line ends.
static void Draw_Club_Line(HDC hdc, int nClub, const char* pszPrefix, COLORREF crText, const RECT& rc, COLORREF crBack,
                           unsigned nFormat) {
    Draw_Text_Box(hdc, pszPrefix + Shorten_Team_Nickname(Get_Team_Nickname(nClub)), crText, rc, crBack, nFormat);
}

// A past game's lines: the names from NAME_LEFT to NAME_RIGHT, the runs
// right-aligned in a column from SCORE_LEFT to SCORE_RIGHT. A score too wide
// for its column widens it to the left and the names' lines end at least
// NAME_SCORE_GAP pixels before its first digit: the runs are always drawn
// whole and never run into a name.
static constexpr int NAME_LEFT = 6;
static constexpr int NAME_RIGHT = 69;
static constexpr int SCORE_LEFT = 70;
static constexpr int SCORE_RIGHT = 83;
static constexpr int NAME_SCORE_GAP = 4;
static constexpr int LINE1_TOP = 18;
static constexpr int LINE2_TOP = 33;
static constexpr int LINE2_BOTTOM = 50;

// The names end at NAME_RIGHT unless a wide score needs more room: if the widest run total
// measures 14 pixels, 83-14-4 = 65 and the names end at 65; at 7 pixels the result is 72, so 69
// stands.
static int Name_Column_Right(HDC hdc, const std::string& sVisitorRuns, const std::string& sHomeRuns) {
    const int nWidest = std::max(Get_Text_Extent(hdc, sVisitorRuns).cx, Get_Text_Extent(hdc, sHomeRuns).cx);
    return std::min(NAME_RIGHT, SCORE_RIGHT - nWidest - NAME_SCORE_GAP);
}

static void Paint_Past_Game_Lines(HDC hdc, int nDay, int nVisitor, int nHome, COLORREF crText, COLORREF crBack, int x,
                                  int y) {
    constexpr unsigned LINE = DT_VCENTER | DT_SINGLELINE;
    // Both totals come from the home club's entry, index 0 for the visitor line and 1 for the home
    // line, which matches the order of the two name lines.
    const std::string sVisitorRuns = Format_Text("%d", Get_Scheduled_Game_Runs(nHome, nDay, 0));
    const std::string sHomeRuns = Format_Text("%d", Get_Scheduled_Game_Runs(nHome, nDay, 1));
    const int nNameRight = Name_Column_Right(hdc, sVisitorRuns, sHomeRuns);
    // The score box starts one pixel past the names but never to the right of SCORE_LEFT: names
    // ending at 65 give 66, names ending at 69 give 70, and DT_RIGHT keeps the digits flush at
    // SCORE_RIGHT.
    const int nScoreLeft = std::min(SCORE_LEFT, nNameRight + 1);
    Draw_Club_Line(hdc, nVisitor, "", crText, Cell_Item(x, y, NAME_LEFT, LINE1_TOP, nNameRight, LINE2_TOP), crBack,
                   DT_LEFT | LINE);
    Draw_Club_Line(hdc, nHome, "", crText, Cell_Item(x, y, NAME_LEFT, LINE2_TOP, nNameRight, LINE2_BOTTOM), crBack,
                   DT_LEFT | LINE);
    Draw_Text_Box(hdc, sVisitorRuns, crText, Cell_Item(x, y, nScoreLeft, LINE1_TOP, SCORE_RIGHT, LINE2_TOP), crBack,
                  DT_RIGHT | LINE);
    Draw_Text_Box(hdc, sHomeRuns, crText, Cell_Item(x, y, nScoreLeft, LINE2_TOP, SCORE_RIGHT, LINE2_BOTTOM), crBack,
                  DT_RIGHT | LINE);
}

static void Paint_Game_Lines(HDC hdc, int nDay, int nKind, int x, int y) {
    const int nClub = Viewed_Club();
    const int nOpponent = Get_Schedule_Opponent(nClub, nDay);
    // Kind 1 is a home game, navy on white; any other kind here is away, black on yellow, the same
    // colours as the cell fill.
    const bool bHome = nKind == 1;
    const int nHome = bHome ? nClub : nOpponent;
    const int nVisitor = bHome ? nOpponent : nClub;
    const COLORREF crText = bHome ? HOME_TEXT : BLACK;
    const COLORREF crBack = bHome ? WHITE : YELLOW;
    constexpr unsigned LINE = DT_VCENTER | DT_SINGLELINE;
    Select_Font(hdc, Get_Font(CELL_FONT));
    // Only days strictly before the current day show a score; a game on the current day still
    // shows its start time.
    if (nDay < Get_Current_Day()) {
        Paint_Past_Game_Lines(hdc, nDay, nVisitor, nHome, crText, crBack, x, y);
        return;
    }
    Draw_Text_Box(hdc, Format_Calendar_Start_Time(Get_Schedule_Time(nClub, nDay), nClub), crText,
                  Cell_Item(x, y, 20, LINE1_TOP, 71, LINE2_TOP), crBack, DT_CENTER | LINE);
    Draw_Club_Line(hdc, nOpponent, bHome ? "" : "at ", crText, Cell_Item(x, y, NAME_LEFT, LINE2_TOP, 85, LINE2_BOTTOM),
                   crBack, DT_CENTER | LINE);
}

void Paint_Calendar_Day(HDC hdc, int nDay) {
    const int nKind = Game_Kind(nDay);
    const int x = Get_Calendar_Cell_X(nDay), y = Get_Calendar_Cell_Y(nDay);
    const bool bAllStar = Is_All_Star_Date(nDay);
    // The fill goes down first so the day number and the text land on top of it; an All-Star day
    // without a game of the club's gets its picture instead.
    if (nKind != 0) {
        Fill_Rectangle(hdc, RECT{x, y, x + CELL_FILL_WIDTH, y + CELL_FILL_HEIGHT}, nKind == 1 ? WHITE : YELLOW);
    } else if (bAllStar) {
        Draw_Bitmap(hdc, "news/calendar/allstar.bmp", x, y);
    }
    if (!bAllStar) {
        Draw_Bitmap(hdc, "news/calendar/cday" + std::to_string(Get_Day_Of_Month(nDay) + 1) + ".bmp", x + DAY_NUMBER_X,
                    y);
    }
    if (nKind != 0) Paint_Game_Lines(hdc, nDay, nKind, x, y);
}

void Paint_Calendar_Page(HDC hdc) {
    Intersect_Dc_Clip(hdc, RECT{0, 0, MAIN_CLIENT_WIDTH, MAIN_CLIENT_HEIGHT});
    Draw_Bitmap(hdc, "news/calendar/calendar.bmp", 0, 0);
    const int nMonth = Get_Calendar_Month();
    Draw_Bitmap(hdc, "news/calendar/calmon" + std::to_string(nMonth) + ".bmp", 224, 2);
    Set_Bk_Mode(hdc, TRANSPARENT);
    Paint_Calendar_Team_Title(hdc);
    Paint_Calendar_Record(hdc);
    const std::string sPressed = Month_Shown() ? "0" : "1";
    Draw_Bitmap(hdc, "news/calendar/lastmon" + sPressed + ".bmp", LEFT_ARROW.x, LEFT_ARROW.y);
    Draw_Bitmap(hdc, "news/calendar/nextmon" + sPressed + ".bmp", RIGHT_ARROW.x, RIGHT_ARROW.y);
    // During a switch no day is drawn, so the cells stay blank until the redraw with the new
    // month.
    if (Month_Shown()) {
        const int nFirst = Get_First_Day_Of_Month(nMonth);
        for (int d = nFirst; d < nFirst + Get_Days_In_Month(nMonth); ++d) Paint_Calendar_Day(hdc, d);
    }
    Paint_Calendar_Time_Zone(hdc);
}

// ---------------------------------------------------------------------------
// Hot spots
// ---------------------------------------------------------------------------

static bool In_Rect(const RECT& rc, int x, int y) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

static RECT Arrow_Rect(POINT pt, int nSize) { return RECT{pt.x, pt.y, pt.x + nSize, pt.y + nSize}; }

// Checks each cell of the shown month in turn; returns -1 during a switch or for a point that lies
// in no cell.
int Find_Calendar_Day(int x, int y) {
    if (!Month_Shown()) return -1;
    const int nMonth = Get_Calendar_Month();
    const int nFirst = Get_First_Day_Of_Month(nMonth);
    for (int d = nFirst; d < nFirst + Get_Days_In_Month(nMonth); ++d)
        if (In_Rect(Cell_Hot_Spot(d), x, y)) return d;
    return -1;
}

int Calendar_Hit_Test(int x, int y) {
    if (In_Rect(Arrow_Rect(LEFT_ARROW, ARROW_HOT_SIZE), x, y) ||
        In_Rect(Arrow_Rect(RIGHT_ARROW, ARROW_HOT_SIZE), x, y) || In_Rect(TEAM_TITLE_RECT, x, y))
        return 1;
    const int nDay = Find_Calendar_Day(x, y);
    // Cursor 3 is shown only for a day before the current day that has a game or is the All-Star
    // date; a coming game keeps cursor 0, though a left click on it still tries its file.
    if (nDay >= 0 && nDay < Get_Current_Day() && (Game_Kind(nDay) != 0 || Is_All_Star_Date(nDay))) return 3;
    return 0;
}

// The months wrap: November steps on to April and April back to November.
static void Step_Month(HWND hwnd, POINT ptArrow, int nStep) {
    Play_Sound("button.wav");
    // Min_Int pulls the switching mark onto the last real month before stepping, and the double
    // modulo turns a step of -1 from month 0 into NUM_MONTHS-1 instead of -1.
    const int nMonth = Min_Int(Get_Calendar_Month(), NUM_MONTHS - 1);
    const int nNext = ((nMonth + nStep) % NUM_MONTHS + NUM_MONTHS) % NUM_MONTHS;
    // The order matters: the switching mark is stored and only the arrow square is invalidated and
    // updated, so that paint shows the pressed arrows; then the new month is stored and the whole
    // window is redrawn.
    Set_Universe_Value(UV_CALENDAR_MONTH, CALENDAR_MONTH_SWITCHING);
    Invalidate_Logical_Rect(hwnd, Arrow_Rect(ptArrow, ARROW_CLICK_SIZE));
    Update_Window(hwnd);
    Set_Universe_Value(UV_CALENDAR_MONTH, nNext);
    Redraw_Window(hwnd);
}

// Opens the day's file. Without one, a day on which the club has a game,
// played or still to come, says that no file was saved for it.
static void Open_Day_File(int nDay, bool bBoxScore) {
    std::string sPath;
    const int nClub = Viewed_Club();
    // Looks for the box score or recap path of the viewed club; when none exists, a day with no
    // game of the club's, such as a bare All-Star date, stays silent.
    if (bBoxScore ? Get_Box_Score_Path(nDay, nClub, &sPath) : Get_Recap_Path(nDay, nClub, &sPath)) {
        Open_Game_File(sPath, bBoxScore);
        return;
    }
    if (Game_Kind(nDay) != 0) Show_No_Game_File(bBoxScore);
}

void Calendar_Click(HWND hwnd, int x, int y) {
    // The arrows are tested first, using the larger click square, then the title, then the day
    // cells.
    if (In_Rect(Arrow_Rect(LEFT_ARROW, ARROW_CLICK_SIZE), x, y)) {
        Step_Month(hwnd, LEFT_ARROW, -1);
        return;
    }
    if (In_Rect(Arrow_Rect(RIGHT_ARROW, ARROW_CLICK_SIZE), x, y)) {
        Step_Month(hwnd, RIGHT_ARROW, 1);
        return;
    }
    if (In_Rect(TEAM_TITLE_RECT, x, y)) {
        Do_Dialog(OTHER_TEAM_TEMPLATE);
        return;
    }
    const int nDay = Find_Calendar_Day(x, y);
    // Any day of the shown month is tried, whether past or still to come.
    if (nDay >= 0) Open_Day_File(nDay, true);
}

// Right clicks ignore the arrows and the title; only a day cell opens its recap.
void Calendar_Right_Click(HWND, int x, int y) {
    const int nDay = Find_Calendar_Day(x, y);
    if (nDay >= 0) Open_Day_File(nDay, false);
}
