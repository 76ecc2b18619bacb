/*
 * Paints the Finances page for the league in UV_PAGE_LEAGUE: the background, one picture button
 * per figure column, the league button with its letter, and FINANCE_ROWS rows of FINANCE_CELLS
 * cells whose text comes from Get_Finances_Cell_Text. Paint_Finances_Page draws these in that
 * order, and the rows can also be repainted on their own.
 */
#include "ui/pages/finances_page.h"

#include <string>

#include "model/game_state.h"
#include "model/league.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/main_window.h"
#include "season/finances_text.h"
#include "ui/shell/bitmaps.h"

static constexpr int BUTTON_LEFT = 160;
static constexpr int BUTTON_STEP = 70;
static constexpr int BUTTON_TOP = 44;
static constexpr int LEAGUE_BUTTON_X = 517;
static constexpr int LEAGUE_BUTTON_Y = 360;
static const RECT LEAGUE_LETTER_RECT{527, 360, 605, 390};
static constexpr int FIRST_ROW_TOP = 76;
static constexpr int ROW_STEP = 20;
static constexpr int ROW_HEIGHT = 16;
// Cell 0 is the club column, 131 pixels wide; the figure cells are 58 wide at 70-pixel steps from
// 162, two pixels right of the column buttons at 160 + 70k.
static constexpr int CELL_LEFT[FINANCE_CELLS] = {29, 162, 232, 302, 372, 442};
static constexpr int CELL_WIDTH[FINANCE_CELLS] = {131, 58, 58, 58, 58, 58};
static constexpr int PAGE_FONT = 3;
static constexpr int LEAGUE_FONT = 8;

static constexpr COLORREF ODD_ROW_BACK = RGB(255, 255, 255);
static constexpr COLORREF EVEN_ROW_BACK = RGB(169, 190, 169);
static constexpr COLORREF EVEN_ROW_BACK_PALETTE = RGB(192, 192, 192);
static constexpr COLORREF NEGATIVE_TEXT = RGB(192, 0, 0);
static constexpr COLORREF HUMAN_TEXT = RGB(100, 10, 100);
static constexpr COLORREF PLAIN_TEXT = RGB(10, 10, 10);

static int Page_League() { return Get_Universe_Value(UV_PAGE_LEAGUE); }

void Paint_Finances_Column_Buttons(HDC hdc) {
    // There is one button per figure column and none for the club column, hence FINANCE_CELLS - 1.
    for (int k = 0; k < FINANCE_CELLS - 1; ++k) {
        const std::string sPicture = "news/finance/fcbtn" + std::to_string(Get_Finance_Column_Kind(k)) + ".bmp";
        Draw_Bitmap(hdc, sPicture, BUTTON_LEFT + BUTTON_STEP * k, BUTTON_TOP);
    }
}

// The button shows the first letter of the league's name and "L"; a league
// the game does not have (the toggle offers league 1 to a one-league game)
// shows no letter.
void Paint_Finances_League_Button(HDC hdc) {
    Draw_Bitmap(hdc, "news/finance/flbtn.bmp", LEAGUE_BUTTON_X, LEAGUE_BUTTON_Y);
    const int nLeague = Page_League();
    if (nLeague < 0 || nLeague >= 2 || nLeague >= Count_Leagues()) return;
    const std::string sName = Get_League_Name(nLeague);
    if (sName.empty()) return;
    Select_Font(hdc, Get_Font(LEAGUE_FONT));
    Draw_Text(hdc, std::string(1, sName[0]) + "L", RGB(0, 0, 0), LEAGUE_LETTER_RECT,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

static RECT Row_Cell(int nRow, int nCell) {
    // Row 3, cell 2 gives y = 76 + 60 = 136 and the rectangle {232, 136, 290, 152}.
    const int y = FIRST_ROW_TOP + ROW_STEP * nRow;
    return RECT{CELL_LEFT[nCell], y, CELL_LEFT[nCell] + CELL_WIDTH[nCell], y + ROW_HEIGHT};
}

static COLORREF Row_Back(int nRow) {
    // Row 0 counts as even, so rows 0, 2 and 4 are shaded and rows 1, 3 and 5 are white; a palette
    // display gets grey in place of green.
    if (nRow % 2 == 1) return ODD_ROW_BACK;
    return Is_Palette_Display() ? EVEN_ROW_BACK_PALETTE : EVEN_ROW_BACK;
}

static COLORREF Cell_Color(int nTeam, const std::string& sText) {
    // A leading minus shows red whatever the club; otherwise human-run clubs read purple and all
    // others near black.
    if (!sText.empty() && sText[0] == '-') return NEGATIVE_TEXT;
    return nTeam != NO_TEAM && Is_Human_Team(nTeam) ? HUMAN_TEXT : PLAIN_TEXT;
}

// Rows past the league's clubs are drawn empty, so a switch to a smaller
// league leaves nothing of the larger one behind.
void Paint_Finances_Rows(HDC hdc) {
    const int nLeague = Page_League();
    // A league index outside 0-1 gives no clubs, so every row is drawn empty with NO_TEAM.
    const int nClubs = nLeague >= 0 && nLeague < 2 ? Get_Teams_In_League(nLeague) : 0;
    Select_Font(hdc, Get_Font(PAGE_FONT));
    for (int nRow = 0; nRow < FINANCE_ROWS; ++nRow) {
        const int nTeam = nRow < nClubs ? Get_League_Team(nLeague, nRow) : NO_TEAM;
        for (int nCell = 0; nCell < FINANCE_CELLS; ++nCell) {
            const std::string sText = Get_Finances_Cell_Text(nTeam, nCell);
            const unsigned nAlign = nCell == 0 ? DT_LEFT : DT_CENTER;
            Draw_Text_Box(hdc, sText, Cell_Color(nTeam, sText), Row_Cell(nRow, nCell), Row_Back(nRow),
                          nAlign | DT_VCENTER | DT_SINGLELINE);
        }
    }
}

void Paint_Finances_Page(HDC hdc) {
    Draw_Bitmap(hdc, "news/finance/finance.bmp", 0, 0);
    Paint_Finances_Column_Buttons(hdc);
    Paint_Finances_League_Button(hdc);
    Paint_Finances_Rows(hdc);
}
