#include "ui/editors/edit_player_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "exchange/projection_tools.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/text_file.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "players/development.h"
#include "players/grades.h"
#include "players/new_players.h"
#include "players/ratings.h"
#include "season/roster_moves.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_styles.h"

static constexpr int PHOTO_WIDTH = 160;
static constexpr int PHOTO_HEIGHT = 200;
static constexpr int PHOTO_CENTRE_X = 45;
static constexpr int PHOTO_CENTRE_Y = 55;
static constexpr int BATTER_POSITIONS = 8;
static constexpr int MIN_BATTERS_KEPT = 14;
static constexpr int MIN_PITCHERS_KEPT = 11;
static constexpr int PREDICTED_STEP = 20;
static constexpr int PREDICTED_CHANGE_TYPE = 3;
static constexpr int MIN_GROWTH_RATE = 20;
static constexpr int MAX_GROWTH_RATE = 500;
static constexpr int INNINGS_BOX = 2;  // the pitchers' third box holds innings

static const char* const gaszBatterLabels[EDIT_STAT_BOXES] = {"G", "AB",  "Hits", "2B", "3B", "HR",
                                                              "R", "RBI", "BB",   "K",  "SB", "CS"};
static const int ganBatterStats[EDIT_STAT_BOXES] = {BAT_G, BAT_AB,  BAT_H,  BAT_2B, BAT_3B, BAT_HR,
                                                    BAT_R, BAT_RBI, BAT_BB, BAT_K,  BAT_SB, BAT_CS};
static const char* const gaszPitcherLabels[EDIT_STAT_BOXES] = {"G", "GS", "IP", "Hits", "HR", "W",
                                                               "L", "SV", "BB", "K",    "R",  "ER"};
static const int ganPitcherStats[EDIT_STAT_BOXES] = {PIT_G, PIT_GS, PIT_OUTS, PIT_H, PIT_HR, PIT_W,
                                                     PIT_L, PIT_SV, PIT_BB,   PIT_K, PIT_R,  PIT_ER};
static const int ganFieldingStats[EDIT_FIELDING_BOXES] = {FLD_G, FLD_A, FLD_PO, FLD_DP, FLD_E, FLD_PB};
static const char* const gaszFieldingLabels[EDIT_FIELDING_BOXES] = {"Fld G", "A", "PO", "DP", "E", "PB"};

// ---------------------------------------------------------------------------
// Template
// ---------------------------------------------------------------------------
// The photo in the top left corner, the player's fields to its right, the
// statistics of the period in a group box below, the buttons at the bottom.
DIALOG_TEMPLATE Edit_Player_Template() {
    DIALOG_TEMPLATE t;
    t.nId = EDIT_PLAYER_TEMPLATE;
    t.sCaption = "Edit Player";
    t.cx = 312;
    t.cy = 226;
    t.aItems = {
        {WC_STATIC, "First:", -1, 90, 6, 24, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_FIRST_NAME, 116, 4, 60, 12, EDIT},
        {WC_STATIC, "Last:", -1, 182, 6, 20, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_LAST_NAME, 204, 4, 72, 12, EDIT},
        {WC_STATIC, "Photo:", -1, 90, 22, 26, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_PHOTO, 118, 20, 50, 12, EDIT},
        {WC_STATIC, "Sex:", -1, 174, 22, 18, 9, SS_LEFT},
        {WC_COMBOBOX, "", IDC_EDIT_SEX, 194, 20, 28, 12, COMBO},
        {WC_STATIC, "Age:", -1, 228, 22, 18, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_AGE, 248, 20, 24, 12, EDIT},
        {WC_COMBOBOX, "", IDC_EDIT_POSITION, 90, 36, 70, 12, COMBO},
        {WC_STATIC, "Health:", -1, 166, 38, 28, 9, SS_LEFT},
        {WC_COMBOBOX, "", IDC_EDIT_HEALTH, 196, 36, 36, 12, COMBO},
        {WC_STATIC, "Seasons:", -1, 238, 38, 34, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_SEASONS, 274, 36, 24, 12, EDIT},
        {WC_STATIC, "Salary:", -1, 90, 54, 28, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_SALARY, 120, 52, 46, 12, EDIT},
        {WC_STATIC, "Contract Length:", -1, 172, 54, 62, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_CONTRACT, 236, 52, 20, 12, EDIT},
        {WC_STATIC, "(Injured for", -1, 90, 70, 46, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_INJURY, 138, 68, 22, 12, EDIT},
        {WC_STATIC, "days)", -1, 162, 70, 22, 9, SS_LEFT},
        {WC_STATIC, "Career Peak:", -1, 188, 70, 48, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_PEAK_START, 238, 68, 20, 12, EDIT},
        {WC_STATIC, "to", -1, 262, 70, 10, 9, SS_LEFT},
        {WC_EDIT, "", IDC_EDIT_PEAK_END, 274, 68, 20, 12, EDIT},
        // The player's ID, kept in a box no one sees.
        {WC_EDIT, "", IDC_EDIT_PLAYER_ID, 274, 84, 20, 12, EDIT | WS_HIDDEN_ITEM},
        {WC_COMBOBOX, "", IDC_EDIT_PERIOD, 90, 86, 70, 12, COMBO},
        {WC_BUTTON, "+", IDC_EDIT_PLUS, 166, 85, 16, 14, BUTTON},
        {WC_BUTTON, "-", IDC_EDIT_MINUS, 186, 85, 16, 14, BUTTON},
        {WC_BUTTON, "", IDC_EDIT_GROUP, 4, 106, 304, 94, BS_GROUPBOX},
    };
    for (int k = 0; k < EDIT_STAT_BOXES + EDIT_FIELDING_BOXES; ++k) {
        const int x = 8 + 50 * (k % 6);
        const int y = 118 + 16 * (k / 6);
        const bool bFielding = k >= EDIT_STAT_BOXES;
        const int nLabel = bFielding ? -1 : IDC_EDIT_STAT_LABEL + k;
        const char* szLabel = bFielding ? gaszFieldingLabels[k - EDIT_STAT_BOXES] : "";
        t.aItems.push_back({WC_STATIC, szLabel, nLabel, x, y + 2, 22, 9, SS_RIGHT});
        t.aItems.push_back({WC_EDIT, "", IDC_EDIT_STAT + k, x + 24, y, 24, 12, EDIT});
    }
    for (int k = 0; k < EDIT_RATING_LINES; ++k)
        t.aItems.push_back({WC_STATIC, "", IDC_EDIT_RATING + k, 8 + 74 * (k % 4), 166 + 11 * (k / 4), 72, 9, SS_LEFT});
    for (int k = 0; k < EDIT_RATE_LINES; ++k)
        t.aItems.push_back({WC_STATIC, "", IDC_EDIT_RATE + k, 8 + 74 * k, 188, 72, 9, SS_LEFT});
    t.aItems.push_back({WC_BUTTON, "&Refresh Display", IDC_EDIT_REFRESH, 8, 206, 64, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Delete", IDC_EDIT_DELETE, 78, 206, 40, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Clear", IDC_EDIT_CLEAR, 122, 206, 40, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "Co&py", IDC_EDIT_COPY, 166, 206, 40, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 210, 206, 40, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&DONE", IDC_EDIT_DONE, 254, 206, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    return t;
}

// ---------------------------------------------------------------------------
// The player and his period
// ---------------------------------------------------------------------------
static int Edited_Team() { return Get_Universe_Value(UV_PLAYER_TEAM); }
static int Edited_Slot() { return Get_Universe_Value(UV_PLAYER_SLOT); }
static int Attribute(int n) { return Get_Player_Attribute(Edited_Team(), Edited_Slot(), n); }
static void Set_Attribute(int n, int nValue) { Set_Player_Attribute(Edited_Team(), Edited_Slot(), n, nValue); }
static bool Is_Edited_Pitcher() { return Attribute(PA_POSITION) == 0; }
static bool Has_Peak_Period() { return Attribute(PA_AGE) < Attribute(PA_PEAK_START); }
// A designated hitter has no fielding line of his own: his fielding boxes
// show his games out of the field and what is typed there is not stored.
static bool Has_Fielding_Line(int nPosition) { return nPosition >= PITCHER && nPosition < DESIGNATED_HITTER; }
static bool Is_Fielding_Box(int k) { return k >= EDIT_STAT_BOXES; }

// The player changes only in commissioner mode.
static bool May_Edit() { return Get_Universe_Value(UV_COMMISSIONER) != 0; }

// The period shown: Peak only while the player still has one to grow into.
static int Shown_Period() {
    const int nPeriod = Get_Universe_Value(UV_EDIT_PERIOD);
    if (nPeriod == PERIOD_PEAK && Has_Peak_Period()) return PERIOD_PEAK;
    if (nPeriod < PERIOD_THIS_SEASON || nPeriod > PERIOD_PREDICTED) return PERIOD_PREDICTED;
    return nPeriod;
}

static int Get_Box_Stat(int nPeriod, int k) {
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    if (Is_Fielding_Box(k))
        return Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, Attribute(PA_POSITION),
                                        ganFieldingStats[k - EDIT_STAT_BOXES]);
    if (Is_Edited_Pitcher()) return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, ganPitcherStats[k]);
    return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, ganBatterStats[k]);
}

static void Set_Box_Stat(int nPeriod, int k, int nValue) {
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    if (Is_Fielding_Box(k)) {
        if (Has_Fielding_Line(Attribute(PA_POSITION)))
            Set_Player_Fielding_Stat(nTeam, nSlot, nPeriod, Attribute(PA_POSITION),
                                     ganFieldingStats[k - EDIT_STAT_BOXES], nValue);
    } else if (Is_Edited_Pitcher())
        Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, ganPitcherStats[k], nValue);
    else
        Set_Player_Batting_Stat(nTeam, nSlot, nPeriod, ganBatterStats[k], nValue);
}

// ---------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------
static std::string Format_Per_Mille(int nValue) {
    if (nValue >= 1000) return Format_Text("%d.%03d", nValue / 1000, nValue % 1000);
    return Format_Text(".%03d", nValue);
}

static std::string Upper_Case(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

static std::string Salary_Text() { return Format_Text("%d", Attribute(PA_SALARY) * 1000); }

static void Add_Combo_String(HWND hDlg, int nId, const std::string& s) {
    Send_Dlg_Item_Message(hDlg, nId, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

static void Fill_Combo(HWND hDlg, int nId, int nSelection, auto&& fill) {
    Clear_Combo_Box(Get_Dlg_Item(hDlg, nId));
    fill();
    Send_Dlg_Item_Message(hDlg, nId, CB_SETCURSEL, static_cast<WPARAM>(nSelection));
}

// Batters choose among the eight fielding positions (a designated hitter
// finds none selected); a pitcher sees his one entry.
static void Show_Position(HWND hDlg) {
    const bool bPitcher = Is_Edited_Pitcher();
    const int nPosition = Attribute(PA_POSITION);
    Fill_Combo(hDlg, IDC_EDIT_POSITION, bPitcher ? 0 : nPosition - 1, [&] {
        if (bPitcher) {
            Add_Combo_String(hDlg, IDC_EDIT_POSITION, "Pitcher");
            return;
        }
        for (int n = 1; n <= BATTER_POSITIONS; ++n) Add_Combo_String(hDlg, IDC_EDIT_POSITION, Get_Position_Name(n));
    });
    Enable_Window(Get_Dlg_Item(hDlg, IDC_EDIT_POSITION), !bPitcher);
}

static void Show_Period_Combo(HWND hDlg) {
    Fill_Combo(hDlg, IDC_EDIT_PERIOD, Shown_Period(), [&] {
        for (int n = PERIOD_THIS_SEASON; n <= PERIOD_PREDICTED; ++n)
            Add_Combo_String(hDlg, IDC_EDIT_PERIOD, Load_String(IDS_PERIOD_NAME + n));
        if (Has_Peak_Period()) Add_Combo_String(hDlg, IDC_EDIT_PERIOD, "Peak");
    });
}

static void Show_Statistics(HWND hDlg) {
    const int nPeriod = Shown_Period();
    const bool bPitcher = Is_Edited_Pitcher();
    Set_Dlg_Item_Text(hDlg, IDC_EDIT_GROUP, bPitcher ? "Pitching" : "Batting");
    for (int k = 0; k < EDIT_STAT_BOXES; ++k)
        Set_Dlg_Item_Text(hDlg, IDC_EDIT_STAT_LABEL + k, bPitcher ? gaszPitcherLabels[k] : gaszBatterLabels[k]);
    for (int k = 0; k < EDIT_STAT_BOXES + EDIT_FIELDING_BOXES; ++k) {
        const int nValue = Get_Box_Stat(nPeriod, k);
        if (bPitcher && k == INNINGS_BOX)
            Set_Dlg_Item_Text(hDlg, IDC_EDIT_STAT + k, Format_Text("%d.%01d", nValue / 3, nValue % 3));
        else
            Set_Dlg_Item_Text(hDlg, IDC_EDIT_STAT + k, Format_Text("%d", nValue));
        Enable_Window(Get_Dlg_Item(hDlg, IDC_EDIT_STAT + k), nPeriod != PERIOD_PEAK);
    }
}

static void Show_Ratings(HWND hDlg) {
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    const int nPeriod = Shown_Period() == PERIOD_PEAK ? PERIOD_PEAK : PERIOD_PREDICTED;
    const bool bPitcher = Is_Edited_Pitcher();
    const char* aszLabels[EDIT_RATING_LINES] = {"Contact", "Power", "Speed", "Eye", "Arm", "Range", "Fielding"};
    int anRatings[EDIT_RATING_LINES] = {Get_Contact_Rating_For_Split(nTeam, nSlot, nPeriod),
                                        Get_Power_Rating_For_Split(nTeam, nSlot, nPeriod),
                                        Get_Speed_Rating_For_Split(nTeam, nSlot, nPeriod),
                                        Get_Eye_Rating_For_Split(nTeam, nSlot, nPeriod),
                                        Get_Arm_Rating(nTeam, nSlot),
                                        Get_Range_Rating(nTeam, nSlot),
                                        Get_Fielding_Rating(nTeam, nSlot)};
    if (bPitcher) {
        const char* aszPitching[4] = {"Endurance", "Power", "Control", "Movement"};
        const int anPitching[4] = {Get_Endurance_Rating_For_Split(nTeam, nSlot, nPeriod),
                                   Get_Pitcher_Power_Rating_For_Split(nTeam, nSlot, nPeriod),
                                   Get_Control_Rating_For_Split(nTeam, nSlot, nPeriod),
                                   Get_Movement_Rating_For_Split(nTeam, nSlot, nPeriod)};
        for (int k = 0; k < 4; ++k) {
            aszLabels[k] = aszPitching[k];
            anRatings[k] = anPitching[k];
        }
    }
    for (int k = 0; k < EDIT_RATING_LINES; ++k)
        Set_Dlg_Item_Text(hDlg, IDC_EDIT_RATING + k,
                          Format_Text("%s: %s", aszLabels[k], Format_Grade(Rating_To_Grade(anRatings[k])).c_str()));
}

static void Show_Rates(HWND hDlg) {
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    const int nPeriod = Shown_Period();
    const int nFieldingPct =
        Get_Player_Position_Derived_Stat(nTeam, nSlot, nPeriod, Attribute(PA_POSITION), DS_POS_FLD_PCT);
    std::string asRates[EDIT_RATE_LINES];
    if (Is_Edited_Pitcher()) {
        const int nEra = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_ERA);
        asRates[0] = Format_Text("(%d.%02d ERA)", nEra / 100, nEra % 100);
        asRates[1] = "(" + Format_Per_Mille(Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_WIN_PCT)) + " Pct)";
        asRates[2] = "(" + Format_Per_Mille(Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_OPP_AVG)) + " OBA)";
    } else {
        asRates[0] = "(" + Format_Per_Mille(Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_AVG)) + " AVG)";
        asRates[1] = "(" + Format_Per_Mille(Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_SLG)) + " SLG)";
        asRates[2] = "(" + Format_Per_Mille(Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_OBP)) + " OBA)";
    }
    asRates[3] = "(" + Format_Per_Mille(nFieldingPct) + " Pct)";
    for (int k = 0; k < EDIT_RATE_LINES; ++k) Set_Dlg_Item_Text(hDlg, IDC_EDIT_RATE + k, asRates[k]);
}

void Show_Edit_Player_Fields(HWND hDlg) {
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    Set_Dlg_Item_Text(hDlg, IDC_EDIT_FIRST_NAME, Get_Player_First_Name(nTeam, nSlot));
    Set_Dlg_Item_Text(hDlg, IDC_EDIT_LAST_NAME, Get_Player_Last_Name(nTeam, nSlot));
    Set_Dlg_Item_Text(hDlg, IDC_EDIT_PHOTO, Upper_Case(Get_Player_Photo(nTeam, nSlot)));
    Show_Position(hDlg);
    Fill_Combo(hDlg, IDC_EDIT_SEX, Attribute(PA_SEX), [&] {
        Add_Combo_String(hDlg, IDC_EDIT_SEX, "M");
        Add_Combo_String(hDlg, IDC_EDIT_SEX, "F");
    });
    Fill_Grade_Combo(Get_Dlg_Item(hDlg, IDC_EDIT_HEALTH));
    Send_Dlg_Item_Message(hDlg, IDC_EDIT_HEALTH, CB_SETCURSEL,
                          static_cast<WPARAM>(Durability_To_Grade(Attribute(PA_HEALTH))));
    Set_Dlg_Item_Text(hDlg, IDC_EDIT_PLAYER_ID, std::to_string(Get_Player_ID(nTeam, nSlot)));
    Set_Dlg_Item_Int(hDlg, IDC_EDIT_AGE, Attribute(PA_AGE));
    Set_Dlg_Item_Int(hDlg, IDC_EDIT_SEASONS, Attribute(PA_SEASONS));
    Set_Dlg_Item_Text(hDlg, IDC_EDIT_SALARY, Salary_Text());
    Set_Dlg_Item_Int(hDlg, IDC_EDIT_CONTRACT, Attribute(PA_CONTRACT_YEARS));
    Set_Dlg_Item_Int(hDlg, IDC_EDIT_INJURY, Attribute(PA_INJURY_DAYS));
    Set_Dlg_Item_Int(hDlg, IDC_EDIT_PEAK_START, Attribute(PA_PEAK_START));
    Set_Dlg_Item_Int(hDlg, IDC_EDIT_PEAK_END, Attribute(PA_PEAK_END));
    Show_Period_Combo(hDlg);
    Show_Statistics(hDlg);
    Show_Ratings(hDlg);
    Show_Rates(hDlg);
    const int nPeriod = Shown_Period();
    const bool bSteps = nPeriod == PERIOD_PREDICTED || nPeriod == PERIOD_PEAK;
    Show_Window(Get_Dlg_Item(hDlg, IDC_EDIT_PLUS), bSteps ? SW_SHOW : SW_HIDE);
    Show_Window(Get_Dlg_Item(hDlg, IDC_EDIT_MINUS), bSteps ? SW_SHOW : SW_HIDE);
}

// ---------------------------------------------------------------------------
// Storing
// ---------------------------------------------------------------------------
// A box read as a number: leading digits after an optional sign (a comma or
// any other character ends the number), 0 when there are none. The setters
// hold the value to the 16 bits its field keeps.
static int Box_Number(HWND hDlg, int nId) { return Get_Dlg_Item_Int(hDlg, nId); }

static void Store_Number(HWND hDlg, int nId, int nAttribute) { Set_Attribute(nAttribute, Box_Number(hDlg, nId)); }

static int Box_Stat(HWND hDlg, int k) {
    if (Is_Edited_Pitcher() && k == INNINGS_BOX)
        return Innings_Text_To_Outs(Get_Dlg_Item_Text(hDlg, IDC_EDIT_STAT + k));
    return Box_Number(hDlg, IDC_EDIT_STAT + k);
}

static void Store_Statistics(HWND hDlg, int nPeriod) {
    if (nPeriod == PERIOD_PEAK) return;
    for (int k = 0; k < EDIT_STAT_BOXES + EDIT_FIELDING_BOXES; ++k) Set_Box_Stat(nPeriod, k, Box_Stat(hDlg, k));
    if (nPeriod == PERIOD_PREDICTED) Estimate_Pitcher_Derived_Stats(Edited_Team(), Edited_Slot(), nPeriod);
}

bool Store_Edit_Player_Fields(HWND hDlg) {
    if (!May_Edit()) return false;
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    // The statistics go into the period shown now: a typed age or peak start
    // may end the Peak period, whose boxes must not land in another line.
    const int nPeriod = Shown_Period();
    Set_Player_First_Name(nTeam, nSlot, Get_Dlg_Item_Text(hDlg, IDC_EDIT_FIRST_NAME));
    Set_Player_Last_Name(nTeam, nSlot, Get_Dlg_Item_Text(hDlg, IDC_EDIT_LAST_NAME));
    Set_Player_Photo(nTeam, nSlot, Get_Dlg_Item_Text(hDlg, IDC_EDIT_PHOTO));
    const int nSex = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_EDIT_SEX, CB_GETCURSEL));
    if (nSex >= 0) Set_Attribute(PA_SEX, nSex);
    // A grade left as shown keeps the exact stored health.
    const int nGrade = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_EDIT_HEALTH, CB_GETCURSEL));
    if (nGrade >= 0 && nGrade != Durability_To_Grade(Attribute(PA_HEALTH)))
        Set_Attribute(PA_HEALTH, Grade_To_Durability(nGrade));
    Store_Number(hDlg, IDC_EDIT_AGE, PA_AGE);
    Store_Number(hDlg, IDC_EDIT_SEASONS, PA_SEASONS);
    Set_Attribute(PA_SALARY, std::max(MINIMUM_SALARY, Mul_Div(Box_Number(hDlg, IDC_EDIT_SALARY), 1, 1000)));
    Set_Attribute(PA_CONTRACT_YEARS, std::max(1, Box_Number(hDlg, IDC_EDIT_CONTRACT)));
    Store_Number(hDlg, IDC_EDIT_INJURY, PA_INJURY_DAYS);
    Store_Number(hDlg, IDC_EDIT_PEAK_START, PA_PEAK_START);
    Store_Number(hDlg, IDC_EDIT_PEAK_END, PA_PEAK_END);
    Set_Player_ID(nTeam, nSlot, Box_Number(hDlg, IDC_EDIT_PLAYER_ID));
    Store_Statistics(hDlg, nPeriod);
    return true;
}

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------
static void Repaint_Photo(HWND hDlg) {
    const POINT pt = Get_Centered_Dialog_Point(PHOTO_WIDTH, PHOTO_HEIGHT, PHOTO_CENTRE_X, PHOTO_CENTRE_Y);
    const RECT rc{pt.x, pt.y, pt.x + PHOTO_WIDTH, pt.y + PHOTO_HEIGHT};
    Invalidate_Rect(hDlg, &rc, true);
}

static void Refresh_Display(HWND hDlg) {
    Store_Edit_Player_Fields(hDlg);
    Show_Edit_Player_Fields(hDlg);
    Repaint_Photo(hDlg);
}

static void Choose_Period(HWND hDlg) {
    const int nChoice = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_EDIT_PERIOD, CB_GETCURSEL));
    if (nChoice < 0) return;
    Store_Edit_Player_Fields(hDlg);
    Set_Universe_Value(UV_EDIT_PERIOD, nChoice);
    Show_Edit_Player_Fields(hDlg);
}

static void Choose_Position(HWND hDlg) {
    const int nChoice = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_EDIT_POSITION, CB_GETCURSEL));
    if (nChoice < 0 || Is_Edited_Pitcher() || !May_Edit()) return;
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    const int nOld = Attribute(PA_POSITION);
    const int nNew = nChoice + 1;
    Set_Attribute(PA_POSITION, nNew);
    if (nNew != nOld && Has_Fielding_Line(nOld) && Has_Fielding_Line(nNew)) {
        for (int nStat = 0; nStat < NUM_FIELDING_STATS; ++nStat) {
            const int nValue = Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, nOld, nStat);
            Set_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, nNew, nStat, nValue);
            Set_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, nOld, nStat, 0);
        }
    }
    Show_Edit_Player_Fields(hDlg);
}

static void Clear_Statistics(HWND hDlg) {
    if (!May_Edit()) return;
    if (Message_Box("Please verify", "This will clear all the player's real, simulated, and 'typical' statistics.",
                    MB_OKCANCEL | MB_TASKMODAL, hDlg) != IDOK)
        return;
    Clear_Player_Stats(Edited_Team(), Edited_Slot());
    for (int k = 0; k < EDIT_STAT_BOXES + EDIT_FIELDING_BOXES; ++k) Set_Dlg_Item_Text(hDlg, IDC_EDIT_STAT + k, "0");
    Store_Edit_Player_Fields(hDlg);
}

static void Copy_Edited_Player(HWND hDlg) {
    if (!May_Edit()) return;
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    if (nTeam >= MAX_LEAGUE_TEAMS) {
        Show_Message("Cannot Copy Player",
                     "Due to database limitations, you can only copy players on actual team rosters. To create a new "
                     "free agent, copy a player from a team, and release him (to the free agent pool).");
        return;
    }
    const bool bPitcherSlot = nSlot >= FIRST_PITCHER_SLOT;
    const int nCopy = bPitcherSlot ? Find_Empty_Pitcher_Slot(nTeam) : Find_Empty_Batter_Slot(nTeam);
    if (nCopy < 0) {
        const char* szFormat = bPitcherSlot ? "The %s do not have space for another pitcher."
                                            : "The %s do not have space for another batter.";
        Show_Message("Cannot Copy Player", Format_Text(szFormat, Get_Team_Nickname(nTeam).c_str()));
        return;
    }
    Copy_Player(nTeam, nCopy, nTeam, nSlot);
    Set_Player_ID(nTeam, nCopy, Get_Free_Player_ID(nTeam, nCopy));
    Set_Player_First_Name(nTeam, nCopy, "New");
    Set_Player_Last_Name(nTeam, nCopy, "Player");
    Set_Universe_Value(UV_PLAYER_SLOT, nCopy);
    Show_Edit_Player_Fields(hDlg);
    Invalidate_Rect(hDlg, nullptr, true);
}

static void Close_Edit_Player(HWND hDlg, int nResult) {
    if (Get_Universe_Value(UV_EDIT_PERIOD) == PERIOD_PEAK) Set_Universe_Value(UV_EDIT_PERIOD, PERIOD_PREDICTED);
    End_Dialog(hDlg, nResult);
}

static void Delete_Edited_Player(HWND hDlg) {
    const int nTeam = Edited_Team();
    const int nSlot = Edited_Slot();
    if (!May_Edit() || nTeam < 0 || nTeam >= MAX_LEAGUE_TEAMS) return;
    const bool bEnough = nSlot >= FIRST_PITCHER_SLOT ? Count_Roster_Pitchers(nTeam) > MIN_PITCHERS_KEPT
                                                     : Count_Roster_Batters(nTeam) > MIN_BATTERS_KEPT;
    const char* szText = bEnough ? "Completely eliminate player from game?"
                                 : "This will reduce the number of players below those required for a team, and may "
                                   "cause serious errors if not rectified.";
    if (Message_Box("Delete Player", szText, MB_OKCANCEL | MB_TASKMODAL, hDlg) != IDOK) return;
    Release_Player_From_Team(nTeam, nSlot, false);
    Close_Edit_Player(hDlg, 0);
}

static void Step_Prediction(HWND hDlg, bool bUp) {
    if (!May_Edit()) return;
    const int nPeriod = Shown_Period();
    if (nPeriod == PERIOD_PREDICTED) {
        Modify_Predicted_Player_Stats(Edited_Team(), Edited_Slot(), bUp ? PREDICTED_STEP : -PREDICTED_STEP,
                                      PREDICTED_CHANGE_TYPE);
    } else if (nPeriod == PERIOD_PEAK) {
        const int nRate = Attribute(PA_GROWTH_RATE);
        // A smaller divisor grows the peak line faster.
        Set_Attribute(PA_GROWTH_RATE, bUp ? std::max(MIN_GROWTH_RATE, Mul_Div(nRate, 90, 100))
                                          : std::min(MAX_GROWTH_RATE, Mul_Div(nRate, 100, 90)));
    }
    Show_Edit_Player_Fields(hDlg);
}

static void Paint_Edit_Player(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    const POINT pt = Get_Centered_Dialog_Point(PHOTO_WIDTH, PHOTO_HEIGHT, PHOTO_CENTRE_X, PHOTO_CENTRE_Y);
    Draw_Player_Photo(hdc, Get_Player_Photo(Edited_Team(), Edited_Slot()), pt.x, pt.y);
    End_Paint(hDlg, &ps);
}

static bool Run_Command(HWND hDlg, int nId, int nNotify) {
    switch (nId) {
        case IDC_EDIT_REFRESH: Refresh_Display(hDlg); return true;
        case IDC_EDIT_PERIOD:
            if (nNotify == CBN_SELCHANGE) Choose_Period(hDlg);
            return true;
        case IDC_EDIT_POSITION:
            if (nNotify == CBN_SELCHANGE) Choose_Position(hDlg);
            return true;
        case IDC_EDIT_CLEAR: Clear_Statistics(hDlg); return true;
        case IDC_EDIT_COPY: Copy_Edited_Player(hDlg); return true;
        case IDC_EDIT_DELETE: Delete_Edited_Player(hDlg); return true;
        case IDC_EDIT_PLUS: Step_Prediction(hDlg, true); return true;
        case IDC_EDIT_MINUS: Step_Prediction(hDlg, false); return true;
        case IDC_EDIT_DONE:
            Store_Edit_Player_Fields(hDlg);
            Close_Edit_Player(hDlg, 1);
            return true;
        case IDCANCEL: Close_Edit_Player(hDlg, 1); return true;
        default: return false;
    }
}

intptr_t Edit_Player_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Show_Edit_Player_Fields(hDlg);
            return 1;
        case WM_PAINT: Paint_Edit_Player(hDlg); return 1;
        case WM_COMMAND: return Run_Command(hDlg, LOWORD(wParam), HIWORD(wParam)) ? 1 : 0;
        default: return 0;
    }
}
