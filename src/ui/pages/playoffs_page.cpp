#include "ui/pages/playoffs_page.h"

#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "ui/shell/bitmaps.h"

static constexpr int PAGE_FONT = 3;
static constexpr COLORREF BOX_BACK = RGB(0, 0, 128);
static constexpr COLORREF DECIDED = RGB(255, 255, 255);
static constexpr COLORREF DECIDED_HUMAN = RGB(255, 253, 66);
static constexpr COLORREF UNDECIDED = RGB(191, 191, 191);
static constexpr COLORREF UNDECIDED_HUMAN = RGB(191, 189, 49);

static const POINT gaSlotOrigins[BRACKET_SLOTS] = {
    {15, 20},  {15, 65},   {15, 110},  {15, 155},  {15, 258}, {15, 303},  {15, 348},  {15, 393},
    {160, 46}, {160, 132}, {160, 281}, {160, 367}, {305, 91}, {305, 322}, {461, 206},
};
static RECT garcNames[BRACKET_SLOTS];
static RECT garcScores[BRACKET_SLOTS];

void Set_Bracket_Rects() {
    for (int s = 0; s < BRACKET_SLOTS; ++s) {
        const POINT pt = gaSlotOrigins[s];
        garcNames[s] = RECT{pt.x + 2, pt.y + 2, pt.x + 99, pt.y + 20};
        garcScores[s] = RECT{pt.x + 2, pt.y + 22, pt.x + 99, pt.y + 40};
    }
}

RECT Get_Bracket_Name_Rect(int nSlot) {
    Set_Bracket_Rects();
    return nSlot >= 0 && nSlot < BRACKET_SLOTS ? garcNames[nSlot] : RECT{0, 0, 0, 0};
}

RECT Get_Bracket_Score_Rect(int nSlot) {
    Set_Bracket_Rects();
    return nSlot >= 0 && nSlot < BRACKET_SLOTS ? garcScores[nSlot] : RECT{0, 0, 0, 0};
}

// Slot s of 8-14 is fed by slots 2s - 16 and 2s - 15.
static int First_Feeder(int nSlot) { return 2 * nSlot - 16; }
static int Second_Feeder(int nSlot) { return 2 * nSlot - 15; }

bool Is_First_Round_Slot(int nSlot) {
    if (nSlot < FIRST_ROUND_SLOTS) return true;
    return Get_Playoff_Slot_Team(First_Feeder(nSlot)) == NO_TEAM &&
           Get_Playoff_Slot_Team(Second_Feeder(nSlot)) == NO_TEAM;
}

static bool Human(int nTeam) { return nTeam != NO_TEAM && Is_Human_Team(nTeam); }

static void Draw_Slot(HDC hdc, int nSlot, const std::string& sName, const std::string& sScore, COLORREF cr) {
    const unsigned nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    Draw_Shadowed_Text_Box(hdc, sName, cr, garcNames[nSlot], BOX_BACK, nFormat);
    Draw_Shadowed_Text_Box(hdc, sScore, cr, garcScores[nSlot], BOX_BACK, nFormat);
}

static void Paint_Decided_Slot(HDC hdc, int nSlot, int nTeam) {
    std::string sScore;
    if (Is_First_Round_Slot(nSlot)) {
        sScore = Format_Text("%d-%d", Get_Team_Wins(nTeam), Get_Team_Losses(nTeam));
    } else {
        const int wa = Get_Playoff_Slot_Wins(Second_Feeder(nSlot));
        const int wb = Get_Playoff_Slot_Wins(First_Feeder(nSlot));
        sScore = Format_Text("%d-%d", Max_Int(wa, wb), Min_Int(wa, wb));
    }
    Draw_Slot(hdc, nSlot, Get_Team_City(nTeam), sScore, Human(nTeam) ? DECIDED_HUMAN : DECIDED);
}

// A series under way shows its leader, or "Series" when it is tied; one not
// begun shows nothing.
static void Paint_Series_Slot(HDC hdc, int nSlot) {
    const int wa = Get_Playoff_Slot_Wins(Second_Feeder(nSlot));
    const int wb = Get_Playoff_Slot_Wins(First_Feeder(nSlot));
    if (wa == 0 && wb == 0) return;
    int nLeader = NO_TEAM;
    std::string sName = "Series";
    std::string sScore = Format_Text("Tied %d-%d", wa, wb);
    if (wa != wb) {
        nLeader = Get_Playoff_Slot_Team(wa > wb ? Second_Feeder(nSlot) : First_Feeder(nSlot));
        sName = nLeader == NO_TEAM ? "" : Get_Team_City(nLeader);
        sScore = Format_Text("Leads %d-%d", Max_Int(wa, wb), Min_Int(wa, wb));
    }
    Draw_Slot(hdc, nSlot, sName, sScore, Human(nLeader) ? UNDECIDED_HUMAN : UNDECIDED);
}

void Paint_Playoff_Bracket(HDC hdc) {
    Set_Bracket_Rects();
    Select_Font(hdc, Get_Font(PAGE_FONT));
    for (int s = 0; s < BRACKET_SLOTS; ++s) {
        const int nTeam = Get_Playoff_Slot_Team(s);
        if (Is_Valid_Team(nTeam)) {
            Paint_Decided_Slot(hdc, s, nTeam);
        } else if (s >= FIRST_ROUND_SLOTS) {
            Paint_Series_Slot(hdc, s);
        }
    }
}

void Paint_Playoffs_Page(HDC hdc) {
    Draw_Bitmap(hdc, "News/Playoffs/Playoffs.bmp", 0, 0);
    Paint_Playoff_Bracket(hdc);
}
