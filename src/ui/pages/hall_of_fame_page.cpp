#include "ui/pages/hall_of_fame_page.h"

#include <algorithm>
#include <cstdint>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "season/manager_hall_of_fame.h"
#include "ui/shell/bitmaps.h"

static constexpr int TAB_LEFT[HALL_OF_FAME_LEVELS] = {84, 173, 262, 364};
static constexpr int TAB_TOP = 84;
static constexpr int FIRST_ROW_TOP = 174;
static constexpr int ROW_STEP = 21;
static constexpr int ROW_HEIGHT = 18;
static constexpr int MANAGER_ROW_TOP = 402;
static constexpr int CELL_LEFT[HALL_OF_FAME_COLUMNS] = {25, 164, 262, 359, 456, 510, 537, 564};
static constexpr int CELL_WIDTH[HALL_OF_FAME_COLUMNS] = {130, 90, 90, 90, 50, 20, 20, 47};
static constexpr int PAGE_FONT = 3;
// Columns 0-1 are printed on paper, the figures on dark plates.
static constexpr int FIRST_FIGURE_COLUMN = 2;

static constexpr COLORREF PAPER = RGB(255, 255, 255);
static constexpr COLORREF INK = RGB(0, 0, 0);
static constexpr COLORREF PLATE = RGB(0, 0, 128);
static constexpr COLORREF PLATE_INK = RGB(255, 255, 255);
static constexpr COLORREF GREY_INK = RGB(127, 127, 127);

int Get_Hall_Of_Fame_Page_Level() { return Clamp_Int(0, Get_Universe_Value(UV_HOF_LEVEL), HALL_OF_FAME_LEVELS - 1); }

static bool Entry_Ok(int nLevel, int nEntry) {
    return nLevel >= 0 && nLevel < HALL_OF_FAME_LEVELS && nEntry >= 0 && nEntry < HALL_OF_FAME_ENTRIES;
}

std::string Get_Hall_Of_Fame_Manager(int nLevel, int nEntry) {
    return Entry_Ok(nLevel, nEntry) ? Get_Hall_Of_Fame_Entry(nLevel, nEntry)->szManager : "";
}

std::string Get_Hall_Of_Fame_City(int nLevel, int nEntry) {
    return Entry_Ok(nLevel, nEntry) ? Get_Hall_Of_Fame_Entry(nLevel, nEntry)->szCity : "";
}

int Get_Hall_Of_Fame_Value(int nLevel, int nEntry, int nField) {
    if (!Entry_Ok(nLevel, nEntry)) return 0;
    const HALL_OF_FAME_ENTRY* p = Get_Hall_Of_Fame_Entry(nLevel, nEntry);
    const int32_t anFields[] = {p->nFirstYear, p->nLastYear,      p->nWins,   p->nLosses, p->nPlayoffs,
                                p->nPennants,  p->nChampionships, p->nRating, p->nMarker, p->nFranchiseRank};
    return nField >= 0 && nField < 10 ? anFields[nField] : 0;
}

// The entries come from a file any program may have written: the games are
// summed wide so that no pair of figures can overflow.
static std::string Winning_Pct(int nWins, int nLosses) {
    const int64_t nGames = int64_t{nWins} + nLosses;
    if (nGames == 0) return Format_Average(0);
    const int64_t nPct = (int64_t{1000} * nWins + nGames / 2) / nGames;
    return Format_Average(static_cast<int>(std::clamp<int64_t>(nPct, INT32_MIN, INT32_MAX)));
}

static std::string Rating(int nTenths) { return Format_Text("%d.%d", nTenths / 10, nTenths % 10); }

std::string Get_Hall_Of_Fame_Cell_Text(int nLevel, int nEntry, int nColumn) {
    if (!Entry_Ok(nLevel, nEntry)) return "";
    auto Value = [&](int nField) { return Get_Hall_Of_Fame_Value(nLevel, nEntry, nField); };
    switch (nColumn) {
        case 0: return Get_Hall_Of_Fame_Manager(nLevel, nEntry);
        case 1: return Get_Hall_Of_Fame_City(nLevel, nEntry);
        case 2: return Format_Text("%d-%d", Value(0), Value(1));
        case 3: return Format_Text("%d-%d", Value(2), Value(3));
        case 4: return Winning_Pct(Value(2), Value(3));
        case 5: return Format_Text("%d", Value(5));
        case 6: return Format_Text("%d", Value(6));
        case 7: return Rating(Value(7));
    }
    return "";
}

std::string Get_Current_Manager_Cell_Text(int nColumn) {
    const int nTeam = Get_Rated_Human_Team();
    if (nTeam == NO_TEAM) return "";
    const int nWins = Get_Franchise_Summary(nTeam, 4);
    const int nLosses = Get_Franchise_Summary(nTeam, 5);
    switch (nColumn) {
        case 0: return Get_Team_String(nTeam, TSTR_MANAGER);
        case 1: return Get_Team_String(nTeam, TSTR_CITY);
        case 2: {
            const int nFirst = Get_League_Setting(LS_START_YEAR);
            const int nLast = Get_Current_Year() - 1;
            if (nLast < nFirst) return "--";
            if (nLast == nFirst) return Format_Text("%d", nFirst);
            return Format_Text("%d-%d", nFirst, nLast);
        }
        case 3: return Format_Text("%d-%d", nWins, nLosses);
        case 4: return Winning_Pct(nWins, nLosses);
        case 5: return Format_Text("%d", Get_Franchise_Summary(nTeam, 2));
        case 6: return Format_Text("%d", Get_Franchise_Summary(nTeam, 1));
        case 7: return Rating(Get_Franchise_Summary(nTeam, 0));
    }
    return "";
}

static RECT Cell(int nTop, int nColumn) {
    return RECT{CELL_LEFT[nColumn], nTop, CELL_LEFT[nColumn] + CELL_WIDTH[nColumn], nTop + ROW_HEIGHT};
}

// The text stands at the top of its cell: the first column left-aligned,
// the others centred across.
static unsigned Cell_Format(int nColumn) { return nColumn == 0 ? DT_LEFT : DT_CENTER; }

// An entry earned with the game's aids is printed in grey, as the player was
// told when it was recorded; the others in the columns' own ink.
static void Paint_Entry_Row(HDC hdc, int nLevel, int nEntry) {
    const int nTop = FIRST_ROW_TOP + ROW_STEP * nEntry;
    const bool bGrey = Get_Hall_Of_Fame_Value(nLevel, nEntry, 8) == HALL_OF_FAME_MARK_INELIGIBLE;
    for (int c = 0; c < HALL_OF_FAME_COLUMNS; ++c) {
        const bool bPlate = c >= FIRST_FIGURE_COLUMN;
        const COLORREF crText = bGrey ? GREY_INK : bPlate ? PLATE_INK : INK;
        Draw_Text_Box(hdc, Get_Hall_Of_Fame_Cell_Text(nLevel, nEntry, c), crText, Cell(nTop, c), bPlate ? PLATE : PAPER,
                      Cell_Format(c));
    }
}

// The current manager's line, shown only on the level being played, with
// the columns' colours the other way round.
static void Paint_Current_Manager_Row(HDC hdc, int nLevel) {
    const bool bShown = nLevel == Get_Universe_Value(UV_DIFFICULTY);
    const bool bGrey = Get_Universe_Value(UV_RATING_VALID) == 0;
    for (int c = 0; c < HALL_OF_FAME_COLUMNS; ++c) {
        const bool bPlate = c < FIRST_FIGURE_COLUMN;
        const COLORREF crText = bGrey ? GREY_INK : bPlate ? PLATE_INK : INK;
        Draw_Text_Box(hdc, bShown ? Get_Current_Manager_Cell_Text(c) : "", crText, Cell(MANAGER_ROW_TOP, c),
                      bPlate ? PLATE : PAPER, Cell_Format(c));
    }
}

// The table is read from "ZrbFame.dat" on every paint, so the page shows the
// file as it stands now.
void Paint_Hall_Of_Fame_Page(HDC hdc) {
    Reread_Hall_Of_Fame();
    const int nLevel = Get_Hall_Of_Fame_Page_Level();
    Draw_Bitmap(hdc, "news/hof/zrbhof.bmp", 0, 0);
    Draw_Bitmap(hdc, "news/hof/diffbtn" + std::to_string(nLevel) + ".bmp", TAB_LEFT[nLevel], TAB_TOP);
    Select_Font(hdc, Get_Font(PAGE_FONT));
    for (int e = 0; e < HALL_OF_FAME_ENTRIES; ++e) Paint_Entry_Row(hdc, nLevel, e);
    Paint_Current_Manager_Row(hdc, nLevel);
}
