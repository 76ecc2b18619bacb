#include "ui/market/scouting_report.h"

#include "model/finances.h"
#include "model/game_state.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/text.h"
#include "model/universe.h"
#include "news/scouting_comments.h"
#include "platform/controls.h"
#include "platform/error_log.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "players/grades.h"
#include "players/injuries.h"
#include "players/ratings.h"
#include "season/contracts.h"
#include "season/playoff_bracket.h"
#include "ui/market/market_links.h"
#include "ui/market/player_rows.h"
#include "ui/market/scouting_stats.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/menus.h"

// The report is drawn in pixels of its 620 x 448 client area; the buttons
// sit in one row along the bottom.
static constexpr int REPORT_WIDTH = 620;
static constexpr int REPORT_HEIGHT = 448;
static constexpr int BUTTON_TOP = 420;
static constexpr int BUTTON_WIDTH = 124;
static constexpr int BUTTON_HEIGHT = 28;
static constexpr int REPORT_BUTTONS = 5;
static constexpr int anButtonIds[REPORT_BUTTONS] = {IDC_SCOUTING_LAST, IDC_SCOUTING_NEXT, IDC_SCOUTING_ACTION, IDHELP,
                                                    IDOK};

// The position buttons of a batter: button i (position i + 1, catcher to
// right field) in two columns of four; a pitcher's batting/fielding switch.
static constexpr int POSITION_BUTTONS = 8;
static constexpr int POSITION_BUTTON_LEFT = 199;
static constexpr int POSITION_BUTTON_TOP = 330;
static constexpr int POSITION_BUTTON_WIDTH = 29;
static constexpr int POSITION_BUTTON_HEIGHT = 16;
static constexpr RECT PITCHER_SWITCH{180, 330, 250, 420};
static constexpr RECT LOWER_STATS_AREA{163, 314, 618, 395};
static constexpr int HAND_CURSOR = 1;

static constexpr COLORREF WHITE = RGB(255, 255, 255);
static constexpr COLORREF BLACK = RGB(0, 0, 0);
static constexpr COLORREF INJURY_RED = RGB(255, 0, 0);
static constexpr COLORREF NOTICE_GREY = RGB(100, 100, 100);
static constexpr int NOTICE_FONT = 3;
static constexpr int COMMENT_FONT = 1;
static constexpr RECT COMMENT_AREA{180, 125, 600, 220};

// What Go Get asked for, carried out once the report has closed.
enum HAND_OVER { HAND_OVER_NONE, HAND_OVER_TO_HOST, HAND_OVER_FREE_AGENTS, HAND_OVER_TRADES };
static int gnHandOver = HAND_OVER_NONE;

DIALOG_TEMPLATE Scouting_Report_Template() {
    DIALOG_TEMPLATE t;
    t.nId = SCOUTING_REPORT_TEMPLATE;
    t.cx = REPORT_WIDTH / DIALOG_UNIT_PIXELS;
    t.cy = REPORT_HEIGHT / DIALOG_UNIT_PIXELS;
    t.nStyle = WS_POPUP | DS_MODALFRAME;  // framed, without a caption
    // Placed here where Layout_Scouting_Buttons puts them.
    const char* const aszCaptions[REPORT_BUTTONS] = {"&Last Player <<", "&Next Player >>", "&Go Get", "&Help", "&Done"};
    const int nUnitWidth = BUTTON_WIDTH / DIALOG_UNIT_PIXELS;
    for (int i = 0; i < REPORT_BUTTONS; ++i) {
        t.aItems.push_back({WC_BUTTON, aszCaptions[i], anButtonIds[i], nUnitWidth * i, BUTTON_TOP / DIALOG_UNIT_PIXELS,
                            nUnitWidth, BUTTON_HEIGHT / DIALOG_UNIT_PIXELS,
                            anButtonIds[i] == IDOK ? BS_DEFPUSHBUTTON | WS_TABSTOP : BUTTON});
    }
    return t;
}

// ---------------------------------------------------------------------------
// The player shown
// ---------------------------------------------------------------------------
static int Shown_Team() { return Get_Universe_Value(UV_PLAYER_TEAM); }
static int Shown_Slot() { return Get_Universe_Value(UV_PLAYER_SLOT); }

bool Is_Hall_Of_Fame_Team(int nTeam) { return nTeam == HALL_OF_FAME_BATTERS || nTeam == HALL_OF_FAME_PITCHERS; }

bool Is_Free_Agent_Team(int nTeam) { return nTeam == FREE_AGENT_BATTERS || nTeam == FREE_AGENT_PITCHERS; }

bool Is_Under_Contract(int nTeam, int nSlot) {
    if (Is_Free_Agent_Team(nTeam)) return false;
    if (Get_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS) != 0) return true;
    return !Is_Season_Complete();
}

static bool Is_Report_Pitcher(int nTeam, int nSlot) {
    return Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER;
}

static bool Is_Valid_Slot(int nSlot) { return nSlot >= 0 && nSlot < ROSTER_SLOTS; }

// The players a report steps through: every occupied slot of the roster or
// pool, in the hall of fame also the members still waiting for their year.
static bool Is_Listed_Member(int nTeam, int nSlot) { return Is_Valid_Slot(nSlot) && Player_Exists(nTeam, nSlot); }

static void Show_Player(int nTeam, int nSlot) {
    Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
    Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
    Set_Universe_Value(UV_REPORT_POSITION, Get_Player_Attribute(nTeam, nSlot, PA_POSITION));
}

// After a nested dialog the shown player may have moved or left: he is found
// again by his ID. False when he is gone.
static bool Find_Shown_Player_Again(int32_t nID) {
    const int nTeam = Shown_Team();
    const int nSlot = Shown_Slot();
    if (nID == 0) return false;
    if (Is_Valid_Slot(nSlot) && Player_Exists(nTeam, nSlot) && Get_Player_ID(nTeam, nSlot) == nID) return true;
    int8_t nNewTeam = 0;
    int8_t nNewSlot = 0;
    if (!Find_Player_ID_Parts(nID, &nNewTeam, &nNewSlot)) return false;
    Show_Player(nNewTeam, nNewSlot);
    return true;
}

// ---------------------------------------------------------------------------
// Card lines
// ---------------------------------------------------------------------------
static std::string Words_With_Capital(std::string sWords) {
    Str_Lower(sWords);
    Capitalize_First_Letter(sWords);
    return sWords;
}

static std::string Service_Line(int nTeam, int nSlot) {
    const int nSeasons = Get_Player_Attribute(nTeam, nSlot, PA_SEASONS);
    if (nSeasons == 0) return "Rookie";
    if (Is_Hall_Of_Fame_Team(nTeam)) return Words_With_Capital(Cardinal_To_Words(nSeasons)) + " seasons";
    return Words_With_Capital(Ordinal_To_Words(nSeasons + 1)) + " season";
}

static std::string Salary_Line(int nTeam, int nSlot) {
    if (Is_Hall_Of_Fame_Team(nTeam))
        return Format_Text("Inducted %d", Get_Player_Attribute(nTeam, nSlot, PA_DECLINE_RATE));
    if (Is_Under_Contract(nTeam, nSlot))
        return "Earning " + Format_Money_Thousands(Get_Player_Attribute(nTeam, nSlot, PA_SALARY));
    return "Seeking " + Format_Money_Thousands(Get_Player_Attribute(nTeam, nSlot, PA_ASK_SALARY));
}

static std::string Contract_Line(int nTeam, int nSlot) {
    if (Is_Hall_Of_Fame_Team(nTeam))
        return Format_Text("Votes: %d%%", Get_Player_Attribute(nTeam, nSlot, PA_GROWTH_RATE));
    const int nYears =
        Get_Player_Attribute(nTeam, nSlot, Is_Under_Contract(nTeam, nSlot) ? PA_CONTRACT_YEARS : PA_ASK_YEARS);
    return Format_Text(" through %d", Get_Current_Year() + nYears - 1);
}

// "1 All Star Game", "3 MVP Awards", or nothing for none.
static std::string Award_Line(int nCount, const char* szOne, const char* szMany) {
    if (nCount == 1) return Format_Text("%d %s", nCount, szOne);
    if (nCount >= 2) return Format_Text("%d %s", nCount, szMany);
    return "";
}

using RATING = int (*)(int nTeam, int nSlot);

// The grades of lines 10-16 and the durability of line 17.
static std::string Grade_Line(int nLine, int nTeam, int nSlot) {
    static constexpr RATING apBatter[4] = {&Get_Contact_Rating, &Get_Power_Rating, &Get_Speed_Rating, &Get_Eye_Rating};
    static constexpr RATING apPitcher[4] = {&Get_Endurance_Rating, &Get_Control_Rating, &Get_Pitcher_Power_Rating,
                                            &Get_Movement_Rating};
    static constexpr RATING apFielder[3] = {&Get_Arm_Rating, &Get_Range_Rating, &Get_Fielding_Rating};
    if (Is_Hall_Of_Fame_Team(nTeam)) return "";
    if (nLine == 17) return Format_Grade(Durability_To_Grade(Get_Player_Attribute(nTeam, nSlot, PA_HEALTH)));
    if (nLine >= 14) {
        std::string sGrade = Format_Scouted_Grade(apFielder[nLine - 14](nTeam, nSlot));
        if (nLine == 15 && sGrade.size() > 4) sGrade.resize(4);
        return sGrade;
    }
    const bool bPitcher = Is_Report_Pitcher(nTeam, nSlot);
    const RATING pRating = bPitcher ? apPitcher[nLine - 10] : apBatter[nLine - 10];
    std::string sGrade = Format_Scouted_Grade(pRating(nTeam, nSlot));
    if (bPitcher && nLine == 10 && sGrade == "F") return "--";
    return sGrade;
}

std::string Get_Player_Card_Line(int nLine, int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) return "";
    switch (nLine) {
        case 0: return Get_Player_Full_Name(nTeam, nSlot);
        case 1: return Get_Team_Full_Name(nTeam);
        case 2: return Format_Text("%d years old", Get_Player_Attribute(nTeam, nSlot, PA_AGE));
        case 3: return Service_Line(nTeam, nSlot);
        case 4: return Salary_Line(nTeam, nSlot);
        case 5: return Contract_Line(nTeam, nSlot);
        case 6:
            return Award_Line(Get_Player_Attribute(nTeam, nSlot, PA_ALL_STAR_GAMES), "All Star Game", "All Star Games");
        case 7:
            return Award_Line(Get_Player_Attribute(nTeam, nSlot, PA_PITCHER_AWARDS), "Halvek Award", "Halvek Awards");
        case 8: return Award_Line(Get_Player_Attribute(nTeam, nSlot, PA_MVP_AWARDS), "MVP Award", "MVP Awards");
        case 9: return Award_Line(Get_Player_Attribute(nTeam, nSlot, PA_GOLD_GLOVES), "Gold Glove", "Gold Gloves");
        default: break;
    }
    if (nLine >= 10 && nLine < SCOUTING_CARD_LINES) return Grade_Line(nLine, nTeam, nSlot);
    Report_Error("nLine out of bounds in Get_Player_Card_Line()");
    return "";
}

RECT Get_Card_Line_Rect(int nLine) {
    static constexpr RECT arcTop[10] = {
        {185, 10, 365, 33},   {375, 10, 555, 33},  {185, 45, 370, 63},   {185, 63, 370, 81},   {185, 85, 370, 101},
        {185, 101, 370, 117}, {10, 400, 160, 418}, {160, 400, 310, 418}, {310, 400, 460, 418}, {460, 400, 610, 418},
    };
    if (nLine >= 0 && nLine < 10) return arcTop[nLine];
    if (nLine >= 10 && nLine < 14) {
        const int k = nLine - 10;
        return RECT{475, 42 + 18 * k, 495, 60 + 18 * k};
    }
    if (nLine >= 14 && nLine < SCOUTING_CARD_LINES) {
        const int k = nLine - 14;
        return RECT{580, 42 + 18 * k, 600, 60 + 18 * k};
    }
    return RECT{};
}

int Get_Card_Line_Font(int nLine) { return nLine <= 1 ? 4 : 3; }

// The name, the awards and the grades stand on the dark panels of the card.
COLORREF Get_Card_Line_Color(int nLine) { return nLine == 0 || nLine >= 6 ? WHITE : BLACK; }

unsigned Get_Card_Line_Format(int nLine) { return nLine == 0 ? DT_RIGHT : DT_LEFT; }

// ---------------------------------------------------------------------------
// Buttons
// ---------------------------------------------------------------------------
void Layout_Scouting_Buttons(HWND hDlg) {
    for (int i = 0; i < REPORT_BUTTONS; ++i)
        Move_Window(Get_Dlg_Item(hDlg, anButtonIds[i]), BUTTON_WIDTH * i, BUTTON_TOP, BUTTON_WIDTH, BUTTON_HEIGHT,
                    true);
    Update_Scouting_Buttons(hDlg);
}

// Negotiate is open for an own player in the last year of his contract,
// while the club has cash and no renewal is under way.
static bool Can_Negotiate(int nTeam, int nSlot) {
    return Get_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS) == 1 && Get_Team_Financial_Stat(nTeam, FS_CASH) > 0 &&
           Get_Player_Attribute(nTeam, nSlot, PA_RENEWING) == 0;
}

// What the action button does for the player shown.
enum REPORT_ACTION { ACTION_EDIT, ACTION_NEGOTIATE, ACTION_GO_GET };

static int Get_Report_Action() {
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) return ACTION_EDIT;
    return Shown_Team() == Get_Human_Team() ? ACTION_NEGOTIATE : ACTION_GO_GET;
}

// Whether the action may be taken for the player shown now; asked again
// when the command arrives, as it may come while the button is disabled.
static bool Is_Report_Action_Open(int nAction) {
    const int nTeam = Shown_Team();
    const int nSlot = Shown_Slot();
    if (nTeam >= HALL_OF_FAME_BATTERS || !Is_Valid_Slot(nSlot) || !Player_Exists(nTeam, nSlot)) return false;
    return nAction != ACTION_NEGOTIATE || Can_Negotiate(nTeam, nSlot);
}

void Update_Scouting_Buttons(HWND hDlg) {
    static const char* const aszCaptions[] = {"&Edit Player", "&Negotiate", "&Go Get"};
    const int nAction = Get_Report_Action();
    Set_Dlg_Item_Text(hDlg, IDC_SCOUTING_ACTION, aszCaptions[nAction]);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_SCOUTING_ACTION), Is_Report_Action_Open(nAction));
}

// ---------------------------------------------------------------------------
// Painting
// ---------------------------------------------------------------------------
static void Draw_Picture(HDC hdc, const std::string& sName, int x, int y) {
    Draw_Bitmap(hdc, "dialogs/scouting/" + sName, x, y);
}

static RECT Position_Button_Rect(int i) {
    const int x = POSITION_BUTTON_LEFT + POSITION_BUTTON_WIDTH * (i / 4);
    const int y = POSITION_BUTTON_TOP + POSITION_BUTTON_HEIGHT * (i % 4);
    return RECT{x, y, x + POSITION_BUTTON_WIDTH, y + POSITION_BUTTON_HEIGHT};
}

static bool In_Rect(const RECT& rc, int x, int y) {
    return x >= rc.left && x < rc.right && y >= rc.top && y < rc.bottom;
}

static void Paint_Pictures(HDC hdc, int nTeam, int nSlot) {
    const bool bPitcher = Is_Report_Pitcher(nTeam, nSlot);
    const bool bPitcherBatting = Get_Universe_Value(UV_REPORT_PITCHER_BATTING) != 0;
    Draw_Picture(hdc, "scouting.bmp", 0, 0);
    Draw_Player_Photo(hdc, Get_Player_Photo(nTeam, nSlot), 11, 10);
    Draw_Picture(hdc, Format_Text("pos-%d.bmp", Get_Player_Attribute(nTeam, nSlot, PA_POSITION)), 577, 11);
    if (!Is_Hall_Of_Fame_Team(nTeam)) {
        Draw_Picture(hdc, bPitcher ? "pitrat.bmp" : "batrat.bmp", 371, 34);
        Draw_Picture(hdc, "fieldrat.bmp", 509, 34);
    }
    Draw_Picture(hdc, bPitcher ? "pitstat1.bmp" : "batstat1.bmp", 66, 226);
    if (!bPitcher)
        Draw_Picture(hdc, "batstat2.bmp", 66, 314);
    else
        Draw_Picture(hdc, Is_Starting_Pitcher(nTeam, nSlot) ? "pitstat2.bmp" : "pitstat3.bmp", 66, 314);
    if (bPitcher && bPitcherBatting) {
        Draw_Picture(hdc, "pitbat.bmp", 313, 314);
    } else {
        Draw_Picture(hdc, "fielding.bmp", 340, 314);
        const bool bCatcher = Get_Universe_Value(UV_REPORT_POSITION) == CATCHER && !bPitcher;
        Draw_Picture(hdc, bCatcher ? "pb.bmp" : "rf.bmp", 572, 315);
    }
    if (bPitcher) {
        Draw_Picture(hdc, Format_Text("pitbut-%d.bmp", bPitcherBatting ? 1 : 0), 163, 329);
        return;
    }
    Draw_Picture(hdc, "posbtns.bmp", 163, 329);
    for (int i = 0; i < POSITION_BUTTONS; ++i) {
        if (!Has_Fielding_Split(nTeam, nSlot, PERIOD_CAREER, i + 1) &&
            !Has_Fielding_Split(nTeam, nSlot, PERIOD_MINORS, i + 1))
            continue;
        const RECT rc = Position_Button_Rect(i);
        Draw_Picture(hdc, Format_Text("pos%d.bmp", i), rc.left, rc.top);
    }
}

static void Draw_Notice_Box(HDC hdc, const RECT& rc) {
    const BRUSH oldBrush = Select_Brush(hdc, Solid_Brush(WHITE));
    const PEN oldPen = Select_Pen(hdc, Solid_Pen(BLACK));
    Draw_Rectangle(hdc, rc.left, rc.top, rc.right, rc.bottom);
    Select_Brush(hdc, oldBrush);
    Select_Pen(hdc, oldPen);
}

static const char* Day_Word(int n) { return n == 1 ? "day" : "days"; }

// Over the photo: how long an injured player is out, or how long a tired
// pitcher needs before he is fully rested.
static void Paint_Notice(HDC hdc, int nTeam, int nSlot) {
    const HFONT hOldFont = Select_Font(hdc, Get_Font(NOTICE_FONT));
    if (Is_Player_Injured(nTeam, nSlot)) {
        Draw_Notice_Box(hdc, RECT{20, 70, 160, 150});
        std::string sInjury = Get_Player_Injury_Text(nTeam, nSlot);
        Str_Upper(sInjury);
        Draw_Text(hdc, sInjury, INJURY_RED, RECT{30, 72, 150, 118}, DT_CENTER | DT_WORDBREAK);
        const int nDays = Get_Player_Attribute(nTeam, nSlot, PA_INJURY_DAYS);
        Draw_Text(hdc, Format_Text("Out %d %s", nDays, Day_Word(nDays)), NOTICE_GREY, RECT{30, 122, 150, 148},
                  DT_CENTER | DT_WORDBREAK);
    } else if (const int nTired = Get_Pitcher_Tiredness(nTeam, nSlot); nTired > 0) {
        Draw_Notice_Box(hdc, RECT{20, 90, 160, 130});
        std::string sDays = Cardinal_To_Words(nTired);
        Capitalize_First_Letter(sDays);
        Draw_Text(hdc, sDays + " more " + Day_Word(nTired), NOTICE_GREY, RECT{30, 93, 150, 110}, DT_CENTER);
        Draw_Text(hdc, "until fully rested", NOTICE_GREY, RECT{30, 110, 150, 127}, DT_CENTER);
    }
    Select_Font(hdc, hOldFont);
}

static void Paint_Card_Lines(HDC hdc, int nTeam, int nSlot) {
    const HFONT hOldFont = Get_Dc_Font(hdc);
    for (int nLine = 0; nLine < SCOUTING_CARD_LINES; ++nLine) {
        Select_Font(hdc, Get_Font(Get_Card_Line_Font(nLine)));
        Draw_Text(hdc, Get_Player_Card_Line(nLine, nTeam, nSlot), Get_Card_Line_Color(nLine), Get_Card_Line_Rect(nLine),
                  Get_Card_Line_Format(nLine));
    }
    Select_Font(hdc, hOldFont);
}

void Draw_Scouting_Comments(HDC hdc, int nTeam, int nSlot) {
    PLAYER_SLOT slot;
    Make_Slot(&slot, nTeam, nSlot);
    const HFONT hOldFont = Select_Font(hdc, Get_Font(COMMENT_FONT));
    Draw_Text(hdc, Build_Scouting_Comments(&slot), BLACK, COMMENT_AREA, DT_LEFT | DT_WORDBREAK);
    Select_Font(hdc, hOldFont);
}

static void Paint_Scouting_Report(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    const int nTeam = Shown_Team();
    const int nSlot = Shown_Slot();
    if (Is_Valid_Slot(nSlot) && Player_Exists(nTeam, nSlot)) {
        Set_Bk_Mode(hdc, TRANSPARENT);
        Paint_Pictures(hdc, nTeam, nSlot);
        Paint_Notice(hdc, nTeam, nSlot);
        Paint_Card_Lines(hdc, nTeam, nSlot);
        Paint_Scouting_Stats(hdc, nTeam, nSlot);
        Draw_Scouting_Comments(hdc, nTeam, nSlot);
    }
    End_Paint(hDlg, &ps);
}

// ---------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------
// The position button under the point (0-7), or -1.
static int Position_Button_At(int x, int y) {
    for (int i = 0; i < POSITION_BUTTONS; ++i) {
        if (In_Rect(Position_Button_Rect(i), x, y)) return i;
    }
    return -1;
}

static bool Shown_Player_Is_Pitcher() {
    return Is_Valid_Slot(Shown_Slot()) && Is_Report_Pitcher(Shown_Team(), Shown_Slot());
}

bool Hover_Scouting_Buttons(int x, int y) {
    const bool bInside = Shown_Player_Is_Pitcher() ? In_Rect(PITCHER_SWITCH, x, y) : Position_Button_At(x, y) >= 0;
    Set_Page_Cursor(bInside ? HAND_CURSOR : 0);
    Set_Universe_Value(UV_HOT_SPOT_CURSOR, bInside ? 1 : 0);
    return bInside;
}

void Click_Scouting_Position(HWND hDlg, int x, int y) {
    if (Shown_Player_Is_Pitcher()) {
        if (!In_Rect(PITCHER_SWITCH, x, y)) return;
        Set_Universe_Value(UV_REPORT_PITCHER_BATTING, 1 - Get_Universe_Value(UV_REPORT_PITCHER_BATTING));
    } else {
        const int i = Position_Button_At(x, y);
        if (i < 0) return;
        Set_Universe_Value(UV_REPORT_POSITION, i + 1);
    }
    Invalidate_Rect(hDlg, &LOWER_STATS_AREA, false);
    Update_Window(hDlg);
}

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------
// The first listed member at nFrom or beyond it in the direction of nStep,
// wrapping round the roster; the slot itself when no other is listed.
static int Scan_Listed_Member(int nTeam, int nFrom, int nStep, int nSlot) {
    for (int k = 0; k < ROSTER_SLOTS; ++k) {
        const int s = ((nFrom + nStep * k) % ROSTER_SLOTS + ROSTER_SLOTS) % ROSTER_SLOTS;
        if (Is_Listed_Member(nTeam, s)) return s;
    }
    return nSlot;
}

// While the Lineup dialog is open the report follows the batting order
// (from the last batter on to the bench, and between the last pitcher and
// the first batter); the slot to try next, or -1 for plain slot order.
static int Lineup_Order_Step(int nTeam, int nSlot, int nStep) {
    if (Get_Universe_Value(UV_LINEUP_OPEN) == 0 || nTeam >= MAX_LEAGUE_TEAMS) return -1;
    const int nLineup = Get_Lineup_Size(nTeam);
    const int nOrder = Get_Batting_Order_Position(nTeam, nSlot);
    if (nStep > 0) {
        if (nSlot < nLineup) return Get_Batting_Order_Slot(nTeam, nOrder + 1);
        if (nSlot == Get_Last_Pitcher_Slot(nTeam)) return Get_Batting_Order_Slot(nTeam, 0);
        return -1;
    }
    if (nSlot < nLineup) return nOrder == 0 ? Get_Last_Pitcher_Slot(nTeam) : Get_Batting_Order_Slot(nTeam, nOrder - 1);
    if (nSlot == nLineup) return Get_Batting_Order_Slot(nTeam, nLineup - 1);
    return -1;
}

static int Step_Slot(int nTeam, int nSlot, int nStep) {
    const int nTarget = Lineup_Order_Step(nTeam, nSlot, nStep);
    // A place of the order that is empty goes on in slot order from there.
    if (Is_Valid_Slot(nTarget)) return Scan_Listed_Member(nTeam, nTarget, nStep, nSlot);
    return Scan_Listed_Member(nTeam, nSlot + nStep, nStep, nSlot);
}

static void Step_Player(HWND hDlg, int nStep) {
    const int nTeam = Shown_Team();
    Show_Player(nTeam, Step_Slot(nTeam, Shown_Slot(), nStep));
    Update_Scouting_Buttons(hDlg);
    Invalidate_Rect(hDlg, nullptr, true);
}

// The editor's 0 means the player was deleted; otherwise the report goes on
// with the player the editor left in focus (after Copy, the copy).
static void Edit_Player(HWND hDlg) {
    if (Do_Dialog(EDIT_PLAYER_TEMPLATE) == 0) {
        End_Dialog(hDlg, 1);
        return;
    }
    Update_Scouting_Buttons(hDlg);
    Invalidate_Rect(hDlg, nullptr, true);
}

// The Contract Offer dialog may lead on to others (its own report, a trade)
// that move the player or leave another in focus: the report takes its own
// player back, and the terms he accepted stand only while he is still with
// the club that offered them, found again there by his ID. A player who has
// left is followed to where he is now, and terms he accepted are void (the
// user is told); a player gone altogether ends the report.
static void Negotiate(HWND hDlg) {
    const int nTeam = Shown_Team();
    const int32_t nID = Get_Player_ID(nTeam, Shown_Slot());
    Set_Player_Contract_Demand(nTeam, Shown_Slot());
    const int nAccepted = Open_Contract_Offer(nTeam, Shown_Slot());
    const int nSlot = Find_Team_Slot_By_ID(nTeam, nID);
    if (nSlot >= 0) {
        if (Shown_Team() != nTeam || Shown_Slot() != nSlot) Show_Player(nTeam, nSlot);
        if (nAccepted != 0) Accept_Contract_Demand(nTeam, nSlot);
    } else {
        const bool bFound = Find_Shown_Player_Again(nID);
        if (nAccepted != 0) {
            const std::string sName = bFound ? Get_Player_Full_Name(Shown_Team(), Shown_Slot()) : "The player";
            Show_Message("Contract Offer", sName + " is no longer available.");
        }
        if (!bFound) {
            End_Dialog(hDlg, 1);
            return;
        }
    }
    Invalidate_Rect(hDlg, nullptr, true);
    Layout_Scouting_Buttons(hDlg);
}

// The open Trades dialog takes a league player, the open Free Agents dialog
// a free agent.
static bool Host_Can_Take(int nTeam) {
    const int nHost = Get_Market_Host();
    if (nHost == MARKET_HOST_TRADES) return nTeam < MAX_LEAGUE_TEAMS;
    if (nHost == MARKET_HOST_FREE_AGENTS) return Is_Free_Agent_Team(nTeam);
    return false;
}

static void Go_Get(HWND hDlg) {
    const int nTeam = Shown_Team();
    if (Host_Can_Take(nTeam)) {
        Offer_Market_Adoption(nTeam, Shown_Slot());
        gnHandOver = HAND_OVER_TO_HOST;
    } else {
        gnHandOver = nTeam >= FREE_AGENT_BATTERS ? HAND_OVER_FREE_AGENTS : HAND_OVER_TRADES;
    }
    End_Dialog(hDlg, 1);
}

static void Act_On_Player(HWND hDlg) {
    const int nAction = Get_Report_Action();
    if (!Is_Report_Action_Open(nAction)) return;
    if (nAction == ACTION_EDIT)
        Edit_Player(hDlg);
    else if (nAction == ACTION_NEGOTIATE)
        Negotiate(hDlg);
    else
        Go_Get(hDlg);
}

intptr_t Scouting_Report_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Layout_Scouting_Buttons(hDlg);
            return 1;
        case WM_PAINT: Paint_Scouting_Report(hDlg); return 1;
        case WM_MOUSEMOVE: Hover_Scouting_Buttons(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 1;
        case WM_LBUTTONDOWN: Click_Scouting_Position(hDlg, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    switch (LOWORD(wParam)) {
        case IDC_SCOUTING_NEXT: Step_Player(hDlg, 1); return 1;
        case IDC_SCOUTING_LAST: Step_Player(hDlg, -1); return 1;
        case IDC_SCOUTING_ACTION: Act_On_Player(hDlg); return 1;
        case IDOK:
        case IDCANCEL: End_Dialog(hDlg, 1); return 1;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------
// Go Get's second half, once the report is gone: the player stays the one in
// focus (UV_PLAYER_TEAM / UV_PLAYER_SLOT), which the Free Agents dialog
// selects on opening. A player handed to the dialog behind the report has
// been taken over already; without Go Get there is nothing to do.
static void Carry_Out_Hand_Over(int nHandOver) {
    const int nTeam = Shown_Team();
    const int nSlot = Shown_Slot();
    if (nHandOver == HAND_OVER_FREE_AGENTS) {
        Do_Dialog(FREE_AGENTS_TEMPLATE);
    } else if (nHandOver == HAND_OVER_TRADES) {
        Start_Trade_For_Player(nTeam, nSlot);
        Do_Dialog(TRADES_TEMPLATE);
    }
}

void Show_Scouting_Report(int nTeam, int nSlot) {
    if (!Is_Valid_Slot(nSlot) || !Player_Exists(nTeam, nSlot)) {
        Show_Message("Scouting Error", Format_Text("Couldn't find: TEAM:%d  PLAYER:%d", nTeam, nSlot));
        return;
    }
    Show_Player(nTeam, nSlot);
    gnHandOver = HAND_OVER_NONE;
    Do_Dialog(SCOUTING_REPORT_TEMPLATE);
    const int nHandOver = gnHandOver;
    gnHandOver = HAND_OVER_NONE;
    Carry_Out_Hand_Over(nHandOver);
}
