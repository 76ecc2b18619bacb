/*
 * Paints one league's standings page and answers its mouse. The league comes from UV_PAGE_LEAGUE
 * through Get_Shown_League, and every header, button and row rectangle is derived from
 * Get_Division_Top, so painting and hit testing agree on where each thing lies. A league's
 * divisions are stacked down the page in order, each block a header strip plus one row per place,
 * and empty divisions take no room. Clicks change universe values (the page league, the heading
 * slot, a column's kind), then invalidate and update the area those values draw.
 */
#include "ui/pages/standings_page.h"

#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/universe.h"
#include "news/standings_text.h"
#include "platform/main_window.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/window.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/game_services.h"
#include "ui/shell/sound_help.h"
#include "ui/shell/start_up.h"

// TITLE_RECT is both where the league title is drawn and the hot spot that switches league.
static const RECT TITLE_RECT{196, 13, 460, 39};
static constexpr int FIRST_DIVISION_TOP = 50;
static constexpr int HEADER_HEIGHT = 21;
static constexpr int ROW_HEIGHT = 17;
static constexpr int DIVISION_GAP = 27;  // header and the space under the last row
static constexpr int BUTTON_LEFT = 347;
static constexpr int BUTTON_WIDTH = 70;
static constexpr int BUTTON_HEIGHT = 20;
static constexpr int NAME_LEFT = 13;
static constexpr int NAME_RIGHT = 131;
// One entry per standings cell: cell 0 is the club name, cells 1-4 sit under the fixed
// Won/Lost/Pct./GB headings, and cells 5-8 sit under the four column buttons, whose lefts
// BUTTON_LEFT + BUTTON_WIDTH * k give as 347, 417, 487 and 557.
static constexpr int CELL_LEFT[STANDINGS_CELLS] = {13, 131, 181, 231, 281, 347, 417, 487, 557};
static constexpr int CELL_WIDTH[STANDINGS_CELLS] = {118, 50, 50, 50, 50, 70, 70, 70, 70};
static constexpr int TITLE_FONT = 5;
static constexpr int PAGE_FONT = 3;

static constexpr COLORREF TITLE_COLOR = RGB(255, 253, 66);
static constexpr COLORREF WHITE = RGB(255, 255, 255);
static constexpr COLORREF BLACK = RGB(0, 0, 0);
static constexpr COLORREF ROW_BACK = RGB(0, 0, 128);

// Every function re-reads this value, so a change to UV_PAGE_LEAGUE shows on the next paint or hit
// test.
static int Page_League() { return Get_Shown_League(Get_Universe_Value(UV_PAGE_LEAGUE)); }

// Divisions 3L to 3L + 2 belong to league L; those without clubs are skipped.
static bool Division_Shown(int nDivision) {
    return nDivision >= 0 && nDivision < NUM_DIVISIONS && Get_Teams_In_Division(nDivision) > 0;
}

// League L owns the DIVISIONS_PER_LEAGUE consecutive divisions starting at DIVISIONS_PER_LEAGUE *
// L.
static int First_Division(int nLeague) { return DIVISIONS_PER_LEAGUE * nLeague; }

static bool League_Shown(int nLeague) { return nLeague >= 0 && nLeague < NUM_LEAGUES; }

// Places beyond the standings table hold no club.
static int Places_In(int nDivision) { return Min_Int(Get_Teams_In_Division(nDivision), MAX_DIVISION_PLACES); }

// Sums the blocks of the shown divisions before nDivision in its own league, each its rows plus
// DIVISION_GAP. If the league's first division shows 5 clubs, the second starts at 50 + 5 * 17 +
// 27 = 162. A division out of range gets the first top.
int Get_Division_Top(int nDivision) {
    int nTop = FIRST_DIVISION_TOP;
    if (nDivision < 0 || nDivision >= NUM_DIVISIONS) return nTop;
    for (int d = First_Division(nDivision / DIVISIONS_PER_LEAGUE); d < nDivision; ++d) {
        if (Division_Shown(d)) nTop += Places_In(d) * ROW_HEIGHT + DIVISION_GAP;
    }
    return nTop;
}

// Rows start below the header strip: in a division whose top is 50, row 0 spans y 71 to 88.
static RECT Row_Cell(int nTop, int nPlace, int nCell) {
    const int y = nTop + HEADER_HEIGHT + ROW_HEIGHT * nPlace;
    return RECT{CELL_LEFT[nCell], y, CELL_LEFT[nCell] + CELL_WIDTH[nCell], y + ROW_HEIGHT};
}

// Button k sits on the division's header strip, above cell 5 + k.
static RECT Column_Button(int nTop, int k) {
    const int x = BUTTON_LEFT + BUTTON_WIDTH * k;
    return RECT{x, nTop, x + BUTTON_WIDTH, nTop + BUTTON_HEIGHT};
}

// Eliminated clubs get the dimmest shade, clinched clubs the brightest and the rest a middle one;
// the human club's shade of each is the yellow one.
static COLORREF Value_Color(int nTeam) {
    const bool bHuman = Is_Human_Team(nTeam);
    if (Is_Eliminated(nTeam)) return bHuman ? RGB(127, 125, 33) : RGB(127, 127, 127);
    if (Has_Clinched(nTeam)) return bHuman ? RGB(255, 253, 66) : RGB(255, 255, 255);
    return bHuman ? RGB(191, 189, 49) : RGB(191, 191, 191);
}

// A league of many clubs runs past the bottom of the window: nothing is
// drawn below the client area.
static void Clip_To_Client(HDC hdc) { Intersect_Dc_Clip(hdc, RECT{0, 0, MAIN_CLIENT_WIDTH, MAIN_CLIENT_HEIGHT}); }

// A rectangle is painted or clickable only when its top lies inside the client area; one that
// straddles the bottom edge is cut by the clip.
static bool On_Page(const RECT& rc) { return rc.top < MAIN_CLIENT_HEIGHT; }

static void Paint_Title(HDC hdc) {
    const int nLeague = Page_League();
    if (!League_Shown(nLeague)) return;
    Select_Font(hdc, Get_Font(TITLE_FONT));
    Draw_Text(hdc, Get_League_Name(nLeague) + " League", TITLE_COLOR, TITLE_RECT,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

static void Paint_Division_Header(HDC hdc, int nDivision) {
    const int nTop = Get_Division_Top(nDivision);
    // A header starting below the client area is skipped; its rows are stopped by their own check
    // in Paint_Division_Rows.
    if (nTop >= MAIN_CLIENT_HEIGHT) return;
    Draw_Bitmap(hdc, "news/standing/winsloss.bmp", 7, nTop);
    Select_Font(hdc, Get_Font(PAGE_FONT));
    Draw_Text_Box(hdc, Get_Division_Name(nDivision), WHITE, RECT{NAME_LEFT, nTop + 2, NAME_RIGHT, nTop + 20}, BLACK,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    // The four fixed headings over cells 1-4, each as wide as those 50-pixel cells.
    static const char* const aszHeaders[] = {"Won", "Lost", "Pct.", "GB"};
    for (int i = 0; i < 4; ++i) {
        const int x = CELL_LEFT[1 + i];
        Draw_Text_Box(hdc, aszHeaders[i], WHITE, RECT{x, nTop + 2, x + 50, nTop + 20}, BLACK,
                      DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
}

static void Paint_Column_Buttons(HDC hdc, int k) {
    // The picture depends only on the column's kind, so every division shows the same button for
    // column k.
    const std::string sPicture = "news/standing/scbtn" + std::to_string(Get_Standings_Column_Kind(k)) + ".bmp";
    for (int d = First_Division(Page_League()); d < First_Division(Page_League()) + DIVISIONS_PER_LEAGUE; ++d) {
        if (!Division_Shown(d)) continue;
        const RECT rc = Column_Button(Get_Division_Top(d), k);
        if (On_Page(rc)) Draw_Bitmap(hdc, sPicture, rc.left, rc.top);
    }
}

static void Paint_Division_Rows(HDC hdc, int nDivision) {
    const int nTop = Get_Division_Top(nDivision);
    std::string sText;
    for (int nPlace = 0; nPlace < Places_In(nDivision); ++nPlace) {
        // Rows only go further down, so the first row off the page ends this division.
        if (!On_Page(Row_Cell(nTop, nPlace, 0))) return;
        // Cell 0's call also returns the club in that place, which picks the colour of the other
        // cells; a place with no club draws them white.
        const int nTeam = Get_Standings_Cell_Text(nDivision, nPlace, 0, &sText);
        Draw_Text_Box(hdc, sText, BLACK, Row_Cell(nTop, nPlace, 0), WHITE, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        const COLORREF crText = nTeam == NO_TEAM ? WHITE : Value_Color(nTeam);
        for (int nCell = 1; nCell < STANDINGS_CELLS; ++nCell) {
            Get_Standings_Cell_Text(nDivision, nPlace, nCell, &sText);
            Draw_Shadowed_Text_Box(hdc, sText, crText, Row_Cell(nTop, nPlace, nCell), ROW_BACK,
                                   DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    }
}

// Repainting the rows alone works without the background because every cell is drawn as an opaque
// box over its whole rectangle.
void Paint_Standings_Rows(HDC hdc) {
    const int nLeague = Page_League();
    if (!League_Shown(nLeague)) return;
    Clip_To_Client(hdc);
    Select_Font(hdc, Get_Font(PAGE_FONT));
    for (int d = First_Division(nLeague); d < First_Division(nLeague) + DIVISIONS_PER_LEAGUE; ++d) {
        if (Division_Shown(d)) Paint_Division_Rows(hdc, d);
    }
}

// The order matters: background first, then title, headers and buttons over it, rows last.
void Paint_Standings_Page(HDC hdc) {
    Clip_To_Client(hdc);
    Draw_Bitmap(hdc, "news/standing/standing.bmp", 0, 0);
    Paint_Title(hdc);
    const int nLeague = Page_League();
    if (!League_Shown(nLeague)) return;
    for (int d = First_Division(nLeague); d < First_Division(nLeague) + DIVISIONS_PER_LEAGUE; ++d) {
        if (Division_Shown(d)) Paint_Division_Header(hdc, d);
    }
    // Buttons are drawn one column at a time, each column across every shown division.
    for (int k = 0; k < 4; ++k) Paint_Column_Buttons(hdc, k);
    Paint_Standings_Rows(hdc);
}

// ---------------------------------------------------------------------------
// Hot spots
// ---------------------------------------------------------------------------

static bool In_Rect(const RECT& rc, int x, int y) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

// The title switches league only when there is more than one.
static bool On_League_Title(int x, int y) { return Count_Leagues() > 1 && In_Rect(TITLE_RECT, x, y); }

// The chosen column whose button lies under the point in any division of
// the league shown, or -1.
static int Column_Button_At(int x, int y) {
    if (!League_Shown(Page_League())) return -1;
    for (int d = First_Division(Page_League()); d < First_Division(Page_League()) + DIVISIONS_PER_LEAGUE; ++d) {
        if (!Division_Shown(d)) continue;
        for (int k = 0; k < 4; ++k) {
            const RECT rc = Column_Button(Get_Division_Top(d), k);
            if (On_Page(rc) && In_Rect(rc, x, y)) return k;
        }
    }
    return -1;
}

// The club whose name cell lies under the point, or NO_TEAM.
static int Team_Name_At(int x, int y) {
    if (!League_Shown(Page_League())) return NO_TEAM;
    for (int d = First_Division(Page_League()); d < First_Division(Page_League()) + DIVISIONS_PER_LEAGUE; ++d) {
        if (!Division_Shown(d)) continue;
        const int nTop = Get_Division_Top(d);
        for (int nPlace = 0; nPlace < Places_In(d); ++nPlace) {
            const RECT rc = Row_Cell(nTop, nPlace, 0);
            // A row off the page ends the search within this division.
            if (!On_Page(rc)) break;
            if (!In_Rect(rc, x, y)) continue;
            const int nTeam = Get_Standings_Team(d, nPlace);
            // A place whose club is not valid counts as no club, so clicking it does nothing.
            return Is_Valid_Team(nTeam) ? nTeam : NO_TEAM;
        }
    }
    return NO_TEAM;
}

int Standings_Hit_Test(int x, int y) {
    if (On_League_Title(x, y) || Column_Button_At(x, y) >= 0) return 1;
    if (Team_Name_At(x, y) != NO_TEAM) return 3;
    return 0;
}

// Updating at once paints the area before the caller changes state again, which Switch_League and
// Choose_Column rely on.
static void Invalidate_And_Update(HWND hwnd, const RECT& rc) {
    Invalidate_Logical_Rect(hwnd, rc);
    Update_Window(hwnd);
}

static void Switch_League(HWND hwnd) {
    Play_Sound("button.wav");
    // Toggles between leagues 0 and 1.
    const int nNext = (Page_League() + 1) % 2;
    // The title vanishes for a moment while the page changes.
    Set_Universe_Value(UV_PAGE_LEAGUE, 2);
    Invalidate_And_Update(hwnd, TITLE_RECT);
    // The real league is stored only after the blank title has been painted, then the whole window
    // is redrawn.
    Set_Universe_Value(UV_PAGE_LEAGUE, nNext);
    Redraw_Main_Window();
}

// Records the slot in UV_HEADING_SLOT, draws the clicked button pressed, runs the heading chooser
// modally, and restores the old kind when it returns 0.
static void Choose_Column(HWND hwnd, int k, int x, int y) {
    Play_Sound("button.wav");
    Set_Universe_Value(UV_HEADING_SLOT, k);
    // The old kind is kept so that a chooser closed with 0 leaves the column as it was.
    const int nOldKind = Get_Universe_Value(UV_STANDINGS_COL1 + k);
    Set_Universe_Value(UV_STANDINGS_COL1 + k, STANDINGS_PRESSED_KIND);
    // The clicked button is drawn pressed while the chooser is open.
    for (int d = First_Division(Page_League()); d < First_Division(Page_League()) + DIVISIONS_PER_LEAGUE; ++d) {
        const RECT rc = Column_Button(Get_Division_Top(d), k);
        if (Division_Shown(d) && In_Rect(rc, x, y)) Invalidate_And_Update(hwnd, rc);
    }
    // On any other result the column keeps whatever value it holds after the dialog.
    if (Do_Dialog(STANDINGS_HEADING_TEMPLATE) == 0) Set_Universe_Value(UV_STANDINGS_COL1 + k, nOldKind);
    const int nLeft = BUTTON_LEFT + BUTTON_WIDTH * k;
    // The whole column strip from the first division's top down is repainted, so every division's
    // button and cells show the final kind.
    Invalidate_And_Update(hwnd, RECT{nLeft, FIRST_DIVISION_TOP, nLeft + BUTTON_WIDTH, 480});
}

static void Open_Team_Dialog(int nTeam, int nTemplate) {
    Play_Sound("button.wav");
    // The dialog is opened only after the current team is set.
    Set_Current_Team(nTeam);
    Do_Dialog(nTemplate);
}

// Tests the hot spots in the same order as Standings_Hit_Test (title, column button, club name),
// so the cursor shown matches what the click does.
void Standings_Click(HWND hwnd, int x, int y) {
    if (On_League_Title(x, y)) {
        Switch_League(hwnd);
        return;
    }
    const int k = Column_Button_At(x, y);
    if (k >= 0) {
        Choose_Column(hwnd, k, x, y);
        return;
    }
    const int nTeam = Team_Name_At(x, y);
    if (nTeam != NO_TEAM) Open_Team_Dialog(nTeam, LINEUP_TEMPLATE);
}

// A right click acts only on a club name, opening its Pitching dialog; the title and buttons
// ignore it.
void Standings_Right_Click(HWND, int x, int y) {
    const int nTeam = Team_Name_At(x, y);
    if (nTeam != NO_TEAM) Open_Team_Dialog(nTeam, PITCHING_TEMPLATE);
}
