#include "ui/market/find_players_dialog.h"

#include <string>

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/window.h"
#include "season/trade_offers.h"
#include "ui/market/market_links.h"
#include "ui/market/player_rows.h"
#include "ui/market/scouting_report.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_styles.h"

FOUND_PLAYER gFindPlayersResults[MAX_FOUND_PLAYERS];

static constexpr int FIND_RESULTS_TAB_STOP = 96;
static constexpr int LAST_SEARCHED_TEAM = FREE_AGENT_PITCHERS;  // the hall of fame is not searched
static constexpr int NO_FOUND_SLOT = 255;
static constexpr int LAST_GRADE = 12;  // A+
static constexpr int RESET_MAX_AGE = 50;
static constexpr int RESET_MAX_SALARY = 15000;
static constexpr int BOUNDS_KIND_SLOT = 0;  // window data: the choice the bounds were last reset for

// Scouted grades (derived statistics of the ratings).
static constexpr int GRADE_CONTACT = DS_FIRST_GRADE + 0;
static constexpr int GRADE_POWER = DS_FIRST_GRADE + 1;
static constexpr int GRADE_SPEED = DS_FIRST_GRADE + 2;
static constexpr int GRADE_ARM = DS_FIRST_GRADE + 5;
static constexpr int GRADE_RANGE = DS_FIRST_GRADE + 6;
static constexpr int GRADE_DEFENSE = DS_FIRST_GRADE + 8;
static constexpr int GRADE_PITCHER_POWER = DS_FIRST_GRADE + 9;
static constexpr int GRADE_CONTROL = DS_FIRST_GRADE + 10;
static constexpr int GRADE_MOVEMENT = DS_FIRST_GRADE + 11;
static constexpr int GRADE_ENDURANCE = DS_FIRST_GRADE + 12;

static const char* const gaszPositionChoices[FIND_POSITION_CHOICES] = {
    "Pitchers",   "Catchers",      "First Basemen",   "Second Basemen", "Third Basemen",
    "Shortstops", "Left Fielders", "Center Fielders", "Right Fielders", "All Non-Pitchers",
};

struct FIND_GRADE {
    const char* szLabel;
    int nStat;
};

// A statistic bound: the value (divided, for innings in whole innings) is at
// least the bound, or at most it for the ERA.
struct FIND_STAT {
    const char* szLabel;
    int nStat;
    int nDivisor;
    bool bAtMost;
    int nDefault;
};

// The criteria of a position kind: batters, or pitchers.
struct FIND_KIND {
    FIND_GRADE aGrades[FIND_GRADE_CRITERIA];
    FIND_STAT aStats[FIND_STAT_CRITERIA];
};

static const FIND_KIND gBatterCriteria = {
    {{"Contact", GRADE_CONTACT},
     {"Power", GRADE_POWER},
     {"Speed", GRADE_SPEED},
     {"Arm", GRADE_ARM},
     {"Range", GRADE_RANGE}},
    {{"Average", DS_AVG, 1, false, 0},
     {"Walks", BAT_BB, 1, false, 0},
     {"Homers", BAT_HR, 1, false, 0},
     {"Steals", BAT_SB, 1, false, 0},
     {"Fielding", DS_FLD_PCT, 1, false, 0},
     {"Games", BAT_G, 1, false, 0}},
};

static const FIND_KIND gPitcherCriteria = {
    {{"Power", GRADE_PITCHER_POWER},
     {"Control", GRADE_CONTROL},
     {"Movement", GRADE_MOVEMENT},
     {"Endurance", GRADE_ENDURANCE},
     {"Defense", GRADE_DEFENSE}},
    {{"Starts", PIT_GS, 1, false, 0},
     {"Wins", PIT_W, 1, false, 0},
     {"Saves", PIT_SV, 1, false, 0},
     {"Innings", DS_IP, 10, false, 0},
     {"ERA", DS_ERA, 1, true, 2000},
     {"Ks", PIT_K, 1, false, 0}},
};

static const FIND_KIND& Criteria_Of(int nChoice) { return nChoice == PITCHER ? gPitcherCriteria : gBatterCriteria; }

DIALOG_TEMPLATE Find_Players_Template() {
    DIALOG_TEMPLATE t;
    t.nId = FIND_PLAYERS_TEMPLATE;
    t.sCaption = "Find Players";
    t.cx = 312;
    t.cy = 220;
    t.aItems = {
        {WC_STATIC, "Scout the league for...", -1, 8, 4, 140, 10, SS_LEFT},
        {WC_COMBOBOX, "", IDC_FIND_POSITION, 8, 16, 110, 12, COMBO},
        {WC_STATIC, "under age", -1, 8, 34, 46, 10, SS_LEFT},
        {WC_EDIT, "", IDC_FIND_MAX_AGE, 56, 32, 28, 13, EDIT},
        {WC_UPDOWN, "", IDC_FIND_AGE_SPIN, 86, 32, 10, 13, WS_HIDDEN_ITEM},
        {WC_STATIC, "named", -1, 8, 50, 46, 10, SS_LEFT},
        {WC_EDIT, "", IDC_FIND_NAME, 56, 48, 92, 13, EDIT},
        {WC_STATIC, "at least the following", -1, 160, 4, 146, 10, SS_LEFT},
        {WC_STATIC, "statistics:", -1, 160, 18, 50, 10, SS_LEFT},
        {WC_COMBOBOX, "", IDC_FIND_PERIOD, 212, 16, 92, 12, COMBO},
        {WC_STATIC, "... earning up to $", -1, 160, 128, 86, 10, SS_LEFT},
        {WC_EDIT, "", IDC_FIND_MAX_SALARY, 248, 126, 36, 13, EDIT},
        {WC_STATIC, "000", -1, 286, 128, 20, 10, SS_LEFT},
        {WC_STATIC, "Player", -1, 10, 146, 44, 10, SS_LEFT},
        {WC_STATIC, "Team", -1, 58, 146, 60, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_FIND_RESULTS, 8, 156, 210, 60, LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {WC_BUTTON, "&FIND", IDC_FIND, 226, 146, 80, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Scouting", IDC_FIND_SCOUTING, 226, 164, 38, 14, BUTTON},
        {WC_BUTTON, "&Go Get", IDC_FIND_GO_GET, 268, 164, 38, 14, BUTTON},
        {WC_BUTTON, "&Reset Search", IDC_FIND_RESET, 226, 182, 80, 14, BUTTON},
        {WC_BUTTON, "&Done", IDOK, 226, 202, 38, 14, BUTTON},
        {WC_BUTTON, "&Help", IDHELP, 268, 202, 38, 14, BUTTON},
    };
    for (int n = 0; n < FIND_GRADE_CRITERIA; ++n) {
        const int y = 66 + 16 * n;
        t.aItems.push_back(
            {WC_STATIC, gBatterCriteria.aGrades[n].szLabel, IDC_FIND_GRADE_LABELS[n], 8, y + 2, 50, 10, SS_LEFT});
        t.aItems.push_back({WC_COMBOBOX, "", IDC_FIND_GRADES[n], 60, y, 40, 12, COMBO});
    }
    for (int n = 0; n < FIND_STAT_CRITERIA; ++n) {
        const int y = 34 + 15 * n;
        t.aItems.push_back(
            {WC_STATIC, gBatterCriteria.aStats[n].szLabel, IDC_FIND_STAT_LABELS[n], 160, y + 2, 50, 10, SS_LEFT});
        t.aItems.push_back({WC_EDIT, "", IDC_FIND_STATS[n], 212, y, 40, 13, EDIT});
    }
    return t;
}

// The second layout states the salary bound in points (thousands).
DIALOG_TEMPLATE Find_Players_Variant_Template() {
    DIALOG_TEMPLATE t = Find_Players_Template();
    t.nId = FIND_PLAYERS_VARIANT_TEMPLATE;
    for (DIALOG_ITEM& item : t.aItems) {
        if (item.sText == "... earning up to $") item.sText = "... earning up to";
        if (item.sText == "000") item.sText = "points";
    }
    return t;
}

// ---------------------------------------------------------------------------
// Reading and setting the criteria
// ---------------------------------------------------------------------------

// A combo's choice kept within its rows: none reads as the first.
static int Get_Combo_Choice(HWND hDlg, int nId) {
    const int nRows = static_cast<int>(Send_Dlg_Item_Message(hDlg, nId, CB_GETCOUNT));
    const int nChoice = static_cast<int>(Send_Dlg_Item_Message(hDlg, nId, CB_GETCURSEL));
    return Clamp_Int(0, nChoice, Max_Int(nRows - 1, 0));
}

static void Set_Combo_Choice(HWND hDlg, int nId, int nChoice) {
    Send_Dlg_Item_Message(hDlg, nId, CB_SETCURSEL, static_cast<WPARAM>(nChoice));
}

// A typed number as typed; what is no number reads as 0, and a number past
// what the value holds as the largest (or smallest) it takes.
static int Read_Typed_Number(HWND hDlg, int nId) { return Get_Dlg_Item_Int(hDlg, nId); }

static int Get_Position_Choice(HWND hDlg) { return Get_Combo_Choice(hDlg, IDC_FIND_POSITION); }

static void Set_Criteria_Labels(HWND hDlg) {
    const FIND_KIND& kind = Criteria_Of(Get_Position_Choice(hDlg));
    for (int n = 0; n < FIND_GRADE_CRITERIA; ++n)
        Set_Dlg_Item_Text(hDlg, IDC_FIND_GRADE_LABELS[n], kind.aGrades[n].szLabel);
    for (int n = 0; n < FIND_STAT_CRITERIA; ++n)
        Set_Dlg_Item_Text(hDlg, IDC_FIND_STAT_LABELS[n], kind.aStats[n].szLabel);
}

// The statistic bounds go to the defaults of the chosen kind, and the
// choice is remembered as the one they were set for.
static void Reset_Stat_Bounds(HWND hDlg) {
    const int nChoice = Get_Position_Choice(hDlg);
    const FIND_KIND& kind = Criteria_Of(nChoice);
    for (int n = 0; n < FIND_STAT_CRITERIA; ++n) Set_Dlg_Item_Int(hDlg, IDC_FIND_STATS[n], kind.aStats[n].nDefault);
    Set_Window_Data(hDlg, BOUNDS_KIND_SLOT, nChoice);
}

static void Reset_Search(HWND hDlg) {
    Set_Combo_Choice(hDlg, IDC_FIND_POSITION, FIND_ALL_NON_PITCHERS);
    Set_Dlg_Item_Int(hDlg, IDC_FIND_MAX_AGE, RESET_MAX_AGE);
    Set_Dlg_Item_Int(hDlg, IDC_FIND_MAX_SALARY, RESET_MAX_SALARY);
    Set_Dlg_Item_Text(hDlg, IDC_FIND_NAME, "");
    for (int nId : IDC_FIND_GRADES) Set_Combo_Choice(hDlg, nId, 0);
    Reset_Stat_Bounds(hDlg);
    Set_Criteria_Labels(hDlg);
}

// Batter positions share their bounds; a change to or from the pitchers
// puts the bounds of the new kind in place.
static void Change_Position(HWND hDlg) {
    Set_Criteria_Labels(hDlg);
    const int nBoundsKind = static_cast<int>(Get_Window_Data(hDlg, BOUNDS_KIND_SLOT));
    if (Get_Position_Choice(hDlg) == PITCHER || nBoundsKind == PITCHER) Reset_Stat_Bounds(hDlg);
}

// The stored choices are kept within what the combos offer: a period only
// the commissioner sees falls back to this season.
static void Load_Find_Criteria(HWND hDlg) {
    Set_Dlg_Item_Int(hDlg, IDC_FIND_MAX_AGE, Get_Universe_Value(UV_FIND_MAX_AGE));
    Set_Dlg_Item_Int(hDlg, IDC_FIND_MAX_SALARY, Get_Universe_Value(UV_FIND_MAX_SALARY));
    for (int n = 0; n < FIND_GRADE_CRITERIA; ++n) {
        const int nGrade = Get_Universe_Value(UV_FIND_RATING1 + n);
        Set_Combo_Choice(hDlg, IDC_FIND_GRADES[n], nGrade >= 0 && nGrade <= LAST_GRADE ? nGrade : 0);
    }
    const int nPosition = Get_Universe_Value(UV_FIND_POSITION);
    Set_Combo_Choice(hDlg, IDC_FIND_POSITION,
                     nPosition >= 0 && nPosition < FIND_POSITION_CHOICES ? nPosition : FIND_ALL_NON_PITCHERS);
    const int nPeriods = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_FIND_PERIOD, CB_GETCOUNT));
    const int nPeriod = Get_Universe_Value(UV_FIND_PERIOD);
    Set_Combo_Choice(hDlg, IDC_FIND_PERIOD, nPeriod >= 0 && nPeriod < nPeriods ? nPeriod : PERIOD_THIS_SEASON);
    // The stored statistic bounds are not restored: the kind's defaults are.
    Reset_Stat_Bounds(hDlg);
    Set_Criteria_Labels(hDlg);
}

static void Store_Find_Criteria(HWND hDlg) {
    Set_Universe_Value(UV_FIND_MAX_AGE, Read_Typed_Number(hDlg, IDC_FIND_MAX_AGE));
    Set_Universe_Value(UV_FIND_MAX_SALARY, Read_Typed_Number(hDlg, IDC_FIND_MAX_SALARY));
    for (int n = 0; n < FIND_STAT_CRITERIA; ++n) {
        Set_Universe_Value(UV_FIND_STAT1 + n, Read_Typed_Number(hDlg, IDC_FIND_STATS[n]));
    }
    for (int n = 0; n < FIND_GRADE_CRITERIA; ++n) {
        Set_Universe_Value(UV_FIND_RATING1 + n, Get_Combo_Choice(hDlg, IDC_FIND_GRADES[n]));
    }
    Set_Universe_Value(UV_FIND_POSITION, Get_Position_Choice(hDlg));
    Set_Universe_Value(UV_FIND_PERIOD, Get_Combo_Choice(hDlg, IDC_FIND_PERIOD));
}

// ---------------------------------------------------------------------------
// The search
// ---------------------------------------------------------------------------

struct FIND_CRITERIA {
    int nPosition;
    int nMaxAge;
    int nMaxSalary;
    int nPeriod;
    std::string sName;  // upper case
    int anGrades[FIND_GRADE_CRITERIA];
    int anBounds[FIND_STAT_CRITERIA];
};

static FIND_CRITERIA Read_Find_Criteria(HWND hDlg) {
    FIND_CRITERIA c{};
    c.nPosition = Get_Position_Choice(hDlg);
    c.nMaxAge = Read_Typed_Number(hDlg, IDC_FIND_MAX_AGE);
    c.nMaxSalary = Read_Typed_Number(hDlg, IDC_FIND_MAX_SALARY);
    c.nPeriod = Get_Combo_Choice(hDlg, IDC_FIND_PERIOD);
    c.sName = Get_Dlg_Item_Text(hDlg, IDC_FIND_NAME);
    Str_Upper(c.sName);
    for (int n = 0; n < FIND_GRADE_CRITERIA; ++n) c.anGrades[n] = Get_Combo_Choice(hDlg, IDC_FIND_GRADES[n]);
    for (int n = 0; n < FIND_STAT_CRITERIA; ++n)
        c.anBounds[n] = Read_Typed_Number(hDlg, IDC_FIND_STATS[n]);
    return c;
}

static bool Meets_Stat_Bound(int nTeam, int nSlot, int nPeriod, const FIND_STAT& stat, int nBound) {
    const int nValue = Get_Player_Stat(nTeam, nSlot, nPeriod, stat.nStat) / stat.nDivisor;
    return stat.bAtMost ? nValue <= nBound : nValue >= nBound;
}

// The tests in the order the scouts apply them.
static bool Meets_Find_Criteria(int nTeam, int nSlot, const FIND_CRITERIA& c) {
    const int nPosition = Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
    if (c.nPosition == FIND_ALL_NON_PITCHERS ? nPosition == PITCHER : nPosition != c.nPosition) return false;
    if (!c.sName.empty()) {
        std::string sFullName = Get_Player_Full_Name(nTeam, nSlot);
        Str_Upper(sFullName);
        if (sFullName.find(c.sName) == std::string::npos) return false;
    }
    if (Get_Player_Attribute(nTeam, nSlot, PA_SALARY) > c.nMaxSalary) return false;
    if (Get_Player_Attribute(nTeam, nSlot, PA_AGE) >= c.nMaxAge) return false;
    const FIND_KIND& kind = Criteria_Of(c.nPosition);
    for (int n = 0; n < FIND_GRADE_CRITERIA; ++n) {
        if (Get_Player_Stat(nTeam, nSlot, c.nPeriod, kind.aGrades[n].nStat) < c.anGrades[n]) return false;
    }
    for (int n = 0; n < FIND_STAT_CRITERIA; ++n) {
        if (!Meets_Stat_Bound(nTeam, nSlot, c.nPeriod, kind.aStats[n], c.anBounds[n])) return false;
    }
    return true;
}

static void Clear_Found_Players() {
    for (FOUND_PLAYER& found : gFindPlayersResults) found = {static_cast<int8_t>(NO_TEAM), NO_FOUND_SLOT, 0};
}

void Search_Players(HWND hDlg) {
    const FIND_CRITERIA c = Read_Find_Criteria(hDlg);
    Clear_Found_Players();
    int nFound = 0;
    for (int nTeam = 0; nTeam <= LAST_SEARCHED_TEAM; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot) || !Meets_Find_Criteria(nTeam, nSlot, c)) continue;
            if (nFound == MAX_FOUND_PLAYERS) continue;
            gFindPlayersResults[nFound++] = {static_cast<int8_t>(nTeam), static_cast<uint8_t>(nSlot),
                                             Get_Player_ID(nTeam, nSlot)};
        }
    }
    if (nFound == 0) {
        Show_Message("Search Failed", "Couldn't find any players with those parameters. Try broadening your search.");
    }
}

// After a nested dialog: each found player is looked up by his ID, where
// he is now; one who left the searched clubs and pools is dropped.
static void Resolve_Found_Players() {
    int nKept = 0;
    for (const FOUND_PLAYER& found : gFindPlayersResults) {
        if (found.nTeam == NO_TEAM) break;
        int8_t nTeam = found.nTeam;
        int8_t nSlot = static_cast<int8_t>(found.nSlot);
        if (Get_Player_ID(found.nTeam, found.nSlot) != found.nID && !Find_Player_ID_Parts(found.nID, &nTeam, &nSlot)) {
            continue;
        }
        if (nTeam < 0 || nTeam > LAST_SEARCHED_TEAM) continue;
        gFindPlayersResults[nKept++] = {nTeam, static_cast<uint8_t>(nSlot), found.nID};
    }
    for (int n = nKept; n < MAX_FOUND_PLAYERS; ++n)
        gFindPlayersResults[n] = {static_cast<int8_t>(NO_TEAM), NO_FOUND_SLOT, 0};
}

// ---------------------------------------------------------------------------
// The result list and the buttons
// ---------------------------------------------------------------------------

// A row per found player. A new search starts with no row selected; after
// the found players were looked up again (a nested dialog moved them) the
// selected player stays selected.
static void Fill_Found_Players_List(HWND hDlg, bool bKeepSelection) {
    HWND hList = Get_Dlg_Item(hDlg, IDC_FIND_RESULTS);
    const int32_t nSelected = bKeepSelection ? Get_Selected_Player_ID(hList) : 0;
    Reset_Player_List(hList, &FIND_RESULTS_TAB_STOP, 1);
    for (const FOUND_PLAYER& found : gFindPlayersResults) {
        if (found.nTeam == NO_TEAM) break;
        Add_Player_Row(hList, found.nTeam, found.nSlot,
                       Get_Player_Sort_Name(found.nTeam, found.nSlot) + "\t" + Get_Team_Full_Name(found.nTeam) + "\t");
    }
    Select_Player_Row(hList, nSelected);
}

// The entry of the selected row, or nullptr.
static const FOUND_PLAYER* Selected_Found_Player(HWND hDlg) {
    const int nRow = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_FIND_RESULTS, LB_GETCURSEL));
    if (nRow < 0 || nRow >= MAX_FOUND_PLAYERS || gFindPlayersResults[nRow].nTeam == NO_TEAM) return nullptr;
    const FOUND_PLAYER* pFound = &gFindPlayersResults[nRow];
    return Get_Player_ID(pFound->nTeam, pFound->nSlot) == pFound->nID ? pFound : nullptr;
}

// Go Get acts on a free agent, or on a league player of a club other than
// the one the user trades for: his own club, or in commissioner mode the
// viewed club, which would otherwise be offered its own player.
static bool Can_Go_Get(const FOUND_PLAYER* pFound) {
    if (pFound == nullptr) return false;
    return Is_Free_Agent_Team(pFound->nTeam) || pFound->nTeam != Get_Trade_User_Team();
}

// Go Get stays enabled for the commissioner; otherwise it needs a selected
// player of another club than the human club in focus.
static void Update_Find_Buttons(HWND hDlg) {
    const FOUND_PLAYER* pFound = Selected_Found_Player(hDlg);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_FIND_SCOUTING), pFound != nullptr);
    const bool bGoGet =
        Get_Universe_Value(UV_COMMISSIONER) != 0 || (pFound != nullptr && pFound->nTeam != Get_Human_Team());
    Enable_Window(Get_Dlg_Item(hDlg, IDC_FIND_GO_GET), bGoGet);
}

static void Find_Command(HWND hDlg) {
    if (Get_Universe_Value(UV_FIND_MANAGED) == 0) {
        // The computer clubs' depth charts are brought up to date once.
        Auto_Manage_Computer_Teams();
        Set_Universe_Value(UV_FIND_MANAGED, 1);
    }
    Search_Players(hDlg);
    Fill_Found_Players_List(hDlg, false);
}

static void Show_Found_Player_Report(HWND hDlg) {
    const FOUND_PLAYER* pFound = Selected_Found_Player(hDlg);
    if (pFound == nullptr) return;
    Show_Scouting_Report(pFound->nTeam, pFound->nSlot);
    // The commissioner may have edited players in the report: search again.
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) {
        Search_Players(hDlg);
        Fill_Found_Players_List(hDlg, false);
    } else {
        Resolve_Found_Players();
        Fill_Found_Players_List(hDlg, true);
    }
}

// A free agent is shown in the Free Agents dialog, a league player is put
// into a fresh trade offer; the user's own player is never offered for.
static void Go_Get_Found_Player(HWND hDlg) {
    const FOUND_PLAYER* pFound = Selected_Found_Player(hDlg);
    if (!Can_Go_Get(pFound)) return;
    const int nTeam = pFound->nTeam;
    const int nSlot = pFound->nSlot;
    if (Is_Free_Agent_Team(nTeam)) {
        Set_Universe_Value(UV_PLAYER_TEAM, nTeam);
        Set_Universe_Value(UV_PLAYER_SLOT, nSlot);
        Do_Dialog(hDlg, FREE_AGENTS_TEMPLATE);
    } else {
        Start_Trade_For_Player(nTeam, nSlot);
        Do_Dialog(hDlg, TRADES_TEMPLATE);
    }
    Resolve_Found_Players();
    Fill_Found_Players_List(hDlg, true);
}

static void Init_Find_Players_Dialog(HWND hDlg) {
    Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
    Set_Universe_Value(UV_FIND_MANAGED, 0);
    Reset_Player_List(Get_Dlg_Item(hDlg, IDC_FIND_RESULTS), &FIND_RESULTS_TAB_STOP, 1);
    HWND hPosition = Get_Dlg_Item(hDlg, IDC_FIND_POSITION);
    for (const char* szChoice : gaszPositionChoices) {
        Send_Message(hPosition, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(szChoice));
    }
    Fill_Stat_View_Combo(hDlg);
    for (int nId : IDC_FIND_GRADES) Fill_Grade_Combo(Get_Dlg_Item(hDlg, nId));
    Reset_Search(hDlg);
    Load_Find_Criteria(hDlg);
}

intptr_t Find_Players_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Init_Find_Players_Dialog(hDlg);
        Update_Find_Buttons(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    const int nId = LOWORD(wParam);
    const int nNotice = HIWORD(wParam);
    switch (nId) {
        case IDC_FIND: Find_Command(hDlg); break;
        case IDC_FIND_SCOUTING: Show_Found_Player_Report(hDlg); break;
        case IDC_FIND_RESULTS:
            if (nNotice == LBN_DBLCLK) Show_Found_Player_Report(hDlg);
            break;
        case IDC_FIND_GO_GET: Go_Get_Found_Player(hDlg); break;
        case IDC_FIND_RESET: Reset_Search(hDlg); break;
        case IDC_FIND_POSITION:
            if (nNotice == CBN_SELCHANGE) Change_Position(hDlg);
            break;
        case IDOK:
            Store_Find_Criteria(hDlg);
            End_Dialog(hDlg, 1);
            return 0;
        case IDCANCEL: End_Dialog(hDlg, IDCANCEL); return 0;
        default: return 0;
    }
    Update_Find_Buttons(hDlg);
    return 0;
}
