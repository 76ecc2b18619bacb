/*
 * Runs the League Editor dialog. Its left half shows one club, the universe's current team, and
 * its right half shows the leagues, the divisions and the season settings. The Show_ functions
 * fill the controls from the model, and the Save_ functions write them back, but only in
 * commissioner mode with no Play run going. Structural changes (adding, erasing or moving clubs,
 * season length, interleague play) are allowed only between seasons. Each is followed by
 * Check_League_Structure, which saves the settings, closes up empty leagues and divisions, and
 * rebuilds the standings. Done and Cancel both go through Leave, which in commissioner mode ends
 * the dialog only when the league is valid.
 */
#include "ui/editors/league_editor.h"

#include <set>
#include <string>

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "season/club_finances.h"
#include "season/league_check.h"
#include "season/league_edits.h"
#include "season/playoff_bracket.h"
#include "ui/club/budget_levers.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"

// Both password boxes use the dialog's usual edit style plus masking, so the typed characters show
// only as placeholders.
static constexpr unsigned PASSWORD_EDIT = EDIT | ES_PASSWORD;

// The clubs added while the dialog is open, by their first player's ID (a
// club's number changes when the clubs are sorted or one is erased). Only
// they get fresh finances on leaving: the other clubs keep the prices and
// budgets their owners chose, also in a first season nobody has played yet.
static std::set<int> gAddedClubs;

// ---------------------------------------------------------------------------
// Template
// ---------------------------------------------------------------------------
// The club on the left ("Team Info"), the league on the right ("League
// Info"), Refresh, Help and Done along the foot.
static void Add_Team_Info(DIALOG_TEMPLATE& t) {
    // The club pane is 152 by 196 units. The combo box at the top picks the club whose fields fill
    // the rows below it.
    t.aItems.push_back({WC_BUTTON, "Team Info", -1, 4, 2, 152, 196, BS_GROUPBOX});
    t.aItems.push_back({WC_COMBOBOX, "", IDC_TEAM_COMBO, 10, 14, 140, 12, COMBO});
    struct ROW {
        const char* szLabel;
        const char* szClass;
        int nId;
        int nLabelWidth;
        unsigned nStyle;
    };
    // Each row has a label at x 10, and its control starts 2 units past the label and ends at x
    // 150. For example, a 52-wide label puts the control at x 64 with width 86, and the 92-wide
    // abbreviation label gives x 104 and width 46.
    const ROW aRows[] = {
        {"Home:", WC_EDIT, IDC_LE_HOME, 52, EDIT},
        {"Nickname:", WC_EDIT, IDC_LE_NICKNAME, 52, EDIT},
        {"3-Letter Abbreviation:", WC_EDIT, IDC_LE_ABBREV, 92, EDIT},
        {"Home City:", WC_COMBOBOX, IDC_LE_CITY, 52, COMBO},
        {"Division:", WC_COMBOBOX, IDC_LE_DIVISION, 52, COMBO},
        {"Fan Loyalty:", WC_COMBOBOX, IDC_LE_FAN_LOYALTY, 52, COMBO},
        {"Farm System:", WC_COMBOBOX, IDC_LE_FARM_SYSTEM, 52, COMBO},
    };
    // The seven rows step down 16 units each from y 32, which leaves y at 144 for the
    // Human/Computer radio pair and 160 for the Manager row.
    int y = 32;
    for (const ROW& r : aRows) {
        const int x = 10 + r.nLabelWidth + 2;
        t.aItems.push_back({WC_STATIC, r.szLabel, -1, 10, y + 2, r.nLabelWidth, 9, SS_LEFT});
        t.aItems.push_back({r.szClass, "", r.nId, x, y, 150 - x, 12, r.nStyle});
        y += 16;
    }
    // WS_GROUP on Human starts the radio group, and the WS_GROUP on the Manager edit ends it, so
    // the two buttons toggle each other.
    t.aItems.push_back(
        {WC_BUTTON, "Human", IDC_LE_HUMAN, 10, y + 1, 50, 10, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "Computer", IDC_LE_COMPUTER, 64, y + 1, 60, 10, BS_AUTORADIOBUTTON});
    y += 16;
    t.aItems.push_back({WC_STATIC, "Manager:", -1, 10, y + 2, 52, 9, SS_LEFT});
    t.aItems.push_back({WC_EDIT, "", IDC_LE_MANAGER, 64, y, 86, 12, EDIT | WS_GROUP});
    t.aItems.push_back({WC_BUTTON, "&Add Team", IDC_LE_ADD_TEAM, 10, 178, 66, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Erase Team", IDC_LE_ERASE_TEAM, 84, 178, 66, 14, BUTTON});
}

static void Add_League_Info(DIALOG_TEMPLATE& t) {
    t.aItems.push_back({WC_BUTTON, "League Info", -1, 160, 2, 152, 196, BS_GROUPBOX});
    // Each league takes a 14-unit name row and one 13-unit row per division, plus a 2-unit gap.
    // The division controls are indexed across leagues by d = DIVISIONS_PER_LEAGUE × league + n.
    int y = 14;
    for (int nLeague = 0; nLeague < NUM_LEAGUES; ++nLeague) {
        t.aItems.push_back({WC_EDIT, "", IDC_LE_LEAGUE_NAMES[nLeague], 166, y, 96, 12, EDIT});
        t.aItems.push_back({WC_BUTTON, "DH", IDC_LE_DH_RULES[nLeague], 268, y + 1, 38, 10, CHECK});
        y += 14;
        for (int n = 0; n < DIVISIONS_PER_LEAGUE; ++n) {
            const int d = DIVISIONS_PER_LEAGUE * nLeague + n;
            t.aItems.push_back({WC_EDIT, "", IDC_LE_DIVISION_NAMES[d], 176, y, 86, 12, EDIT});
            t.aItems.push_back({WC_STATIC, "", IDC_LE_DIVISION_TEAMS[d], 266, y + 2, 42, 9, SS_LEFT});
            y += 13;
        }
        y += 2;
    }
    t.aItems.push_back({WC_STATIC, "Games Per Season:", -1, 166, y + 2, 76, 9, SS_LEFT});
    t.aItems.push_back({WC_EDIT, "", IDC_LE_GAMES_PER_SEASON, 244, y, 30, 12, EDIT});
    y += 15;
    t.aItems.push_back({WC_BUTTON, "Interleague Play:", IDC_LE_INTERLEAGUE, 166, y, 70, 10, CHECK});
    t.aItems.push_back({WC_BUTTON, "Trading Deadline:", IDC_LE_TRADING_DEADLINE, 238, y, 70, 10, CHECK});
    y += 13;
    t.aItems.push_back({WC_STATIC, "Start Year:", -1, 166, y + 2, 52, 9, SS_LEFT});
    t.aItems.push_back({WC_EDIT, "", IDC_LE_START_YEAR, 220, y, 30, 12, EDIT});
    // Kept for league files that carry them; not shown.
    t.aItems.push_back({WC_STATIC, "Inflator:", -1, 166, y + 2, 52, 9, SS_LEFT | WS_HIDDEN_ITEM});
    t.aItems.push_back({WC_EDIT, "", IDC_LE_INFLATOR, 220, y, 50, 12, EDIT | WS_HIDDEN_ITEM});
    t.aItems.push_back(
        {WC_BUTTON, "Yearly Inflation:", IDC_LE_YEARLY_INFLATION, 166, y, 70, 10, CHECK | WS_HIDDEN_ITEM});
    y += 15;
    t.aItems.push_back({WC_STATIC, "Password:", IDC_LE_PASSWORD_LABEL, 166, y + 2, 52, 9, SS_LEFT});
    t.aItems.push_back({WC_EDIT, "", IDC_LE_PASSWORD, 220, y, 86, 12, PASSWORD_EDIT});
    y += 14;
    t.aItems.push_back({WC_STATIC, "Again:", IDC_LE_PASSWORD_AGAIN_LABEL, 166, y + 2, 52, 9, SS_LEFT});
    t.aItems.push_back({WC_EDIT, "", IDC_LE_PASSWORD_AGAIN, 220, y, 86, 12, PASSWORD_EDIT});
}

// Builds the whole 316 by 220 dialog from the two panes and the three buttons along the foot. IDOK
// is the default button, so Enter acts as Done.
DIALOG_TEMPLATE League_Editor_Template() {
    DIALOG_TEMPLATE t;
    t.nId = LEAGUE_EDITOR_TEMPLATE;
    t.sCaption = "League Editor";
    t.cx = 316;
    t.cy = 220;
    Add_Team_Info(t);
    Add_League_Info(t);
    t.aItems.push_back({WC_BUTTON, "&Refresh", IDC_LE_REFRESH, 60, 202, 60, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 128, 202, 60, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Done", IDOK, 196, 202, 60, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    return t;
}

// ---------------------------------------------------------------------------
// What may be edited
// ---------------------------------------------------------------------------
// The league changes only in commissioner mode and never under a Play run.
static bool Is_Editing() { return Get_Universe_Value(UV_COMMISSIONER) != 0 && Get_Universe_Value(UV_SIMULATING) == 0; }

// The structure may change only after the season is complete or on its first day. Changing it
// mid-season would renumber clubs or alter divisions that the schedule in play depends on.
static bool Is_Structure_Time() { return Is_Season_Complete() || Get_Current_Day() == Get_First_Day_Of_Season(); }

// Both conditions are needed: commissioner mode without a Play run, and a point between seasons.
static bool Is_Structure_Editable() { return Is_Editing() && Is_Structure_Time(); }

static void Enable(HWND hDlg, int nId, bool bEnable) { Enable_Window(Get_Dlg_Item(hDlg, nId), bEnable); }

static void Show(HWND hDlg, int nId, bool bShow) { Show_Window(Get_Dlg_Item(hDlg, nId), bShow ? SW_SHOW : SW_HIDE); }

static void Add_Combo_String(HWND hCombo, const std::string& sText) {
    Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sText.c_str()));
}

// CB_GETCURSEL gives -1 when no row is selected, and callers test for a negative value before
// using the row.
static int Combo_Choice(HWND hDlg, int nId) { return static_cast<int>(Send_Dlg_Item_Message(hDlg, nId, CB_GETCURSEL)); }

static void Select_Combo(HWND hDlg, int nId, int nRow) {
    Send_Dlg_Item_Message(hDlg, nId, CB_SETCURSEL, static_cast<WPARAM>(nRow));
}

// Cuts the box text to nMost characters, so a value never exceeds the model's field size even if
// the edit limit was not set.
static std::string Box_Text(HWND hDlg, int nId, size_t nMost) { return Get_Dlg_Item_Text(hDlg, nId).substr(0, nMost); }

// ---------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------
static void Fill_City_Combo(HWND hDlg) {
    HWND hCombo = Get_Dlg_Item(hDlg, IDC_LE_CITY);
    Clear_Combo_Box(hCombo);
    // The rows are added in city order, so a row's index is the city number. The city handler
    // stores it directly, and Select_Combo uses TS_CITY directly as a row.
    for (int nCity = 0; nCity < Count_Cities(); ++nCity) Add_Combo_String(hCombo, Get_City_Name(nCity));
}

// Every club may be erased: then no club is shown and its boxes stay empty.
static bool Is_Club_Shown() { return Is_Valid_Team(Get_Universe_Value(UV_CURRENT_TEAM)); }

static void Fill_Division_Combo(HWND hDlg) {
    HWND hCombo = Get_Dlg_Item(hDlg, IDC_LE_DIVISION);
    Clear_Combo_Box(hCombo);
    // Rows follow the division numbers, so TS_DIVISION selects its row. When no club is shown, -1
    // clears the selection.
    for (int d = 0; d < NUM_DIVISIONS; ++d) Add_Combo_String(hCombo, Get_Division_Name(d));
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    Select_Combo(hDlg, IDC_LE_DIVISION, Is_Club_Shown() ? Get_Team_Stat(nTeam, TS_DIVISION) : -1);
}

// Each division's club count; a league of an odd number of clubs cannot pair
// them all within itself, so it plays interleague games.
static void Update_Division_Labels(HWND hDlg) {
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        // Each division's label shows its club count, for example "(5 teams)".
        Set_Dlg_Item_Text(hDlg, IDC_LE_DIVISION_TEAMS[d], Format_Text("(%d teams)", Get_Teams_In_Division(d)));
    }
    bool bOdd = false;
    // If any league has an odd count, for example 7 clubs, bOdd is set. Interleague play is then
    // forced on in the model (only while editing), the box is shown checked and it is greyed out
    // so it cannot be unticked.
    for (int nLeague = 0; nLeague < NUM_LEAGUES; ++nLeague) bOdd = bOdd || Get_Teams_In_League(nLeague) % 2 != 0;
    if (bOdd && Is_Editing()) Set_League_Setting(LS_INTERLEAGUE, 1);
    Check_Dlg_Button(hDlg, IDC_LE_INTERLEAGUE, bOdd || Get_League_Setting(LS_INTERLEAGUE) != 0);
    Enable(hDlg, IDC_LE_INTERLEAGUE, Is_Structure_Editable() && !bOdd);
}

static void Show_League_Fields(HWND hDlg) {
    const bool bEdit = Is_Editing();
    for (int nLeague = 0; nLeague < NUM_LEAGUES; ++nLeague) {
        Set_Dlg_Item_Text(hDlg, IDC_LE_LEAGUE_NAMES[nLeague], Get_League_Name(nLeague));
        Check_Dlg_Button(hDlg, IDC_LE_DH_RULES[nLeague], Get_League_DH_Rule(nLeague) != 0);
        Enable(hDlg, IDC_LE_LEAGUE_NAMES[nLeague], bEdit);
        Enable(hDlg, IDC_LE_DH_RULES[nLeague], bEdit);
    }
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        Set_Dlg_Item_Text(hDlg, IDC_LE_DIVISION_NAMES[d], Get_Division_Name(d));
        Enable(hDlg, IDC_LE_DIVISION_NAMES[d], bEdit);
    }
    // The season length is shown through Format_With_Commas. Typed_Number stops at a comma, so a
    // value with a comma would be read back short.
    Set_Dlg_Item_Text(hDlg, IDC_LE_GAMES_PER_SEASON, Format_With_Commas(Get_League_Setting(LS_GAMES_PER_SEASON)));
    Enable(hDlg, IDC_LE_GAMES_PER_SEASON, Is_Structure_Editable());
    Check_Dlg_Button(hDlg, IDC_LE_TRADING_DEADLINE, Get_Universe_Value(UV_TRADING_DEADLINE) != 0);
    Enable(hDlg, IDC_LE_TRADING_DEADLINE, bEdit);
    Set_Dlg_Item_Int(hDlg, IDC_LE_START_YEAR, Get_League_Setting(LS_START_YEAR));
    Enable(hDlg, IDC_LE_START_YEAR, bEdit);
    // The hidden inflator box receives the stored factor here, so that Save_Start_Year stores the
    // same value back when nothing has changed.
    Set_Dlg_Item_Int(hDlg, IDC_LE_INFLATOR, Get_League_Setting(LS_INFLATOR));
    Check_Dlg_Button(hDlg, IDC_LE_YEARLY_INFLATION, Get_League_Setting(LS_YEARLY_INFLATION) != 0);
    // The password is shown (masked) only to the commissioner; the second box
    // stays empty until a new one is typed.
    const bool bCommissioner = Get_Universe_Value(UV_COMMISSIONER) != 0;
    // Outside commissioner mode, both boxes and their labels are hidden and the first box is left
    // empty, so the stored password never reaches a control.
    const std::string sPassword = bCommissioner ? Get_Universe_String(LEAGUE_PASSWORD_STRING) : std::string();
    Set_Dlg_Item_Text(hDlg, IDC_LE_PASSWORD, sPassword);
    Set_Dlg_Item_Text(hDlg, IDC_LE_PASSWORD_AGAIN, "");
    for (int nId : {IDC_LE_PASSWORD, IDC_LE_PASSWORD_LABEL, IDC_LE_PASSWORD_AGAIN, IDC_LE_PASSWORD_AGAIN_LABEL})
        Show(hDlg, nId, bCommissioner);
    Update_Division_Labels(hDlg);
}

// Clears and disables every club field. Add Team is still offered when the structure may change,
// so an emptied league can be built up again.
static void Show_No_Club(HWND hDlg) {
    for (int nId : {IDC_LE_HOME, IDC_LE_NICKNAME, IDC_LE_ABBREV, IDC_LE_MANAGER}) {
        Set_Dlg_Item_Text(hDlg, nId, "");
        Enable(hDlg, nId, false);
    }
    for (int nId : {IDC_LE_CITY, IDC_LE_DIVISION, IDC_LE_FAN_LOYALTY, IDC_LE_FARM_SYSTEM}) {
        Select_Combo(hDlg, nId, -1);
        Enable(hDlg, nId, false);
    }
    // Passing 0 as the button to check leaves both the Human and Computer buttons unchecked.
    Check_Radio_Button(hDlg, IDC_LE_HUMAN, IDC_LE_COMPUTER, 0);
    Enable(hDlg, IDC_LE_HUMAN, false);
    Enable(hDlg, IDC_LE_COMPUTER, false);
    Enable(hDlg, IDC_LE_ADD_TEAM, Is_Structure_Editable());
    Enable(hDlg, IDC_LE_ERASE_TEAM, false);
}

static void Show_League_Editor_Team(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const bool bEdit = Is_Editing();
    if (!Is_Club_Shown()) {
        Show_No_Club(hDlg);
        return;
    }
    Set_Dlg_Item_Text(hDlg, IDC_LE_HOME, Get_Team_String(nTeam, TSTR_CITY));
    Set_Dlg_Item_Text(hDlg, IDC_LE_NICKNAME, Get_Team_String(nTeam, TSTR_NICKNAME));
    Set_Dlg_Item_Text(hDlg, IDC_LE_ABBREV, Get_Team_String(nTeam, TSTR_ABBREV));
    for (int nId : {IDC_LE_HOME, IDC_LE_NICKNAME, IDC_LE_ABBREV}) Enable(hDlg, nId, bEdit);
    Select_Combo(hDlg, IDC_LE_CITY, Get_Team_Stat(nTeam, TS_CITY));
    // The city combo is usable only when there are cities to choose from.
    Enable(hDlg, IDC_LE_CITY, bEdit && Count_Cities() > 0);
    Select_Combo(hDlg, IDC_LE_DIVISION, Get_Team_Stat(nTeam, TS_DIVISION));
    Enable(hDlg, IDC_LE_DIVISION, Is_Structure_Editable());
    // The stored factor is mapped to one of the grade rows. Store_Grade compares against this same
    // mapping to tell whether the user changed it.
    Select_Combo(hDlg, IDC_LE_FAN_LOYALTY, Factor_To_Index13(Get_Team_Financial_Stat(nTeam, FS_FAN_LOYALTY)));
    Select_Combo(hDlg, IDC_LE_FARM_SYSTEM, Factor_To_Index13(Get_Team_Financial_Stat(nTeam, FS_FARM_QUALITY)));
    Enable(hDlg, IDC_LE_FAN_LOYALTY, bEdit);
    Enable(hDlg, IDC_LE_FARM_SYSTEM, bEdit);
    const bool bHuman = Get_Team_Stat(nTeam, TS_CONTROL) == CONTROL_HUMAN;
    Check_Radio_Button(hDlg, IDC_LE_HUMAN, IDC_LE_COMPUTER, bHuman ? IDC_LE_HUMAN : IDC_LE_COMPUTER);
    Enable(hDlg, IDC_LE_HUMAN, bEdit);
    Enable(hDlg, IDC_LE_COMPUTER, bEdit);
    Set_Dlg_Item_Text(hDlg, IDC_LE_MANAGER, Get_Team_String(nTeam, TSTR_MANAGER));
    // A manager name applies only to human-run clubs, so the box is enabled only when Human is
    // checked.
    Enable(hDlg, IDC_LE_MANAGER, bEdit && bHuman);
    Enable(hDlg, IDC_LE_ADD_TEAM, Is_Structure_Editable());
    Enable(hDlg, IDC_LE_ERASE_TEAM, Is_Structure_Editable() && Count_Teams() > 0);
}

static void Show_Everything(HWND hDlg) {
    // The team combo is filled first. The division combo then selects the current team's division,
    // and the club fields come last.
    Fill_Team_Combo(hDlg);
    Fill_Division_Combo(hDlg);
    Show_League_Fields(hDlg);
    Show_League_Editor_Team(hDlg);
}

// ---------------------------------------------------------------------------
// Storing
// ---------------------------------------------------------------------------
// The human club in focus stays a human-run club while there is one.
static void Keep_Human_Team_Valid() {
    // If the focused human club is still valid and human-run, nothing changes. Otherwise focus
    // moves to the first human-run club. If there is none, the value is left as it is, and
    // Check_League_Valid refuses to let the dialog close.
    const int nHuman = Get_Human_Team();
    if (Is_Valid_Team(nHuman) && Is_Human_Team(nHuman)) return;
    for (int t = 0; t < Count_Teams(); ++t) {
        if (Is_Human_Team(t)) {
            Set_Human_Team(t);
            return;
        }
    }
}

// A grade left as shown keeps the exact stored factor.
static void Store_Grade(HWND hDlg, int nId, int nTeam, int nStat) {
    // For example, a stored factor that maps to row 5, with row 5 still selected, is not written
    // back, so the factor is not rounded to row 5's exact factor. No selection (negative) is
    // skipped as well.
    const int nIndex = Combo_Choice(hDlg, nId);
    if (nIndex < 0 || nIndex == Factor_To_Index13(Get_Team_Financial_Stat(nTeam, nStat))) return;
    Set_Team_Financial_Stat(nTeam, nStat, Index13_To_Factor(nIndex));
}

void Save_League_Editor_Team(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    // Nothing is stored outside editing or when no club is shown, for example after every club was
    // erased.
    if (!Is_Editing() || !Is_Valid_Team(nTeam)) return;
    Set_Team_String(Box_Text(hDlg, IDC_LE_HOME, MAX_TEAM_TEXT), nTeam, TSTR_CITY);
    Set_Team_String(Box_Text(hDlg, IDC_LE_NICKNAME, MAX_TEAM_TEXT), nTeam, TSTR_NICKNAME);
    Set_Team_String(Box_Text(hDlg, IDC_LE_ABBREV, MAX_TEAM_TEXT), nTeam, TSTR_ABBREV);
    Store_Grade(hDlg, IDC_LE_FAN_LOYALTY, nTeam, FS_FAN_LOYALTY);
    Store_Grade(hDlg, IDC_LE_FARM_SYSTEM, nTeam, FS_FARM_QUALITY);
    // Control and the manager name are stored together. Keep_Human_Team_Valid then moves the human
    // focus if this club was just made computer-run.
    const bool bHuman = Is_Dlg_Button_Checked(hDlg, IDC_LE_HUMAN) == BST_CHECKED;
    Set_Team_Stat(nTeam, TS_CONTROL, bHuman ? CONTROL_HUMAN : CONTROL_COMPUTER);
    Set_Team_String(Box_Text(hDlg, IDC_LE_MANAGER, MAX_TEAM_TEXT), nTeam, TSTR_MANAGER);
    Keep_Human_Team_Valid();
}

static void Save_League_Names(HWND hDlg) {
    for (int nLeague = 0; nLeague < NUM_LEAGUES; ++nLeague) {
        Set_League_Name(nLeague, Box_Text(hDlg, IDC_LE_LEAGUE_NAMES[nLeague], MAX_LEAGUE_TEXT));
        const int nRule = Is_Dlg_Button_Checked(hDlg, IDC_LE_DH_RULES[nLeague]) == BST_CHECKED ? 1 : 0;
        // An unchanged DH rule is skipped. A changed rule triggers Auto_Set_Batting_Order for
        // every club whose league it is.
        if (nRule == Get_League_DH_Rule(nLeague)) continue;
        Set_League_DH_Rule(nLeague, nRule);
        for (int t = 0; t < Count_Teams(); ++t) {
            if (Get_Team_League(t) == nLeague) Auto_Set_Batting_Order(t);
        }
    }
    for (int d = 0; d < NUM_DIVISIONS; ++d)
        Set_Division_Name(d, Box_Text(hDlg, IDC_LE_DIVISION_NAMES[d], MAX_LEAGUE_TEXT));
}

// A typed number: the digits after an optional sign up to the first other
// character (a comma ends it), 0 when there are none.
static int Typed_Number(HWND hDlg, int nId) { return Get_Dlg_Item_Int(hDlg, nId); }

static void Save_Start_Year(HWND hDlg) {
    Set_League_Setting(LS_INFLATOR, Typed_Number(hDlg, IDC_LE_INFLATOR));
    const int nStored = Get_League_Setting(LS_START_YEAR);
    // A year outside MIN_START_YEAR to MAX_START_YEAR is clamped first. Only a clamped year that
    // differs from the stored one brings up the question.
    const int nYear = Clamp_Int(MIN_START_YEAR, Typed_Number(hDlg, IDC_LE_START_YEAR), MAX_START_YEAR);
    if (nYear != nStored &&
        Message_Box("Start Year",
                    "Editing the Start Year is a method to create custom databases. This will reset any seasons "
                    "already simulated and automatically adjust your Inflation Factor. OK?",
                    MB_OKCANCEL, hDlg) == IDOK) {
        // When confirmed, the season index goes back to 0 and the inflator is recomputed from the
        // new year. This replaces the value read from the hidden box just above.
        Set_League_Setting(LS_START_YEAR, nYear);
        Set_Universe_Value(UV_SEASON_INDEX, 0);
        Set_League_Setting(LS_INFLATOR, Get_Start_Year_Inflator(nYear));
    }
    // The year box keeps what was typed, so a refused year is asked about
    // again at the next store; the hidden inflator box takes the stored
    // factor, which the next store reads back.
    Set_Dlg_Item_Int(hDlg, IDC_LE_INFLATOR, Get_League_Setting(LS_INFLATOR));
}

// Season length and interleague play are part of the structure. The box
// keeps what was typed: a number outside the limits is told again at the
// next store.
static void Save_Games_Per_Season(HWND hDlg) {
    // When the structure is locked, neither the season length nor the interleague setting is
    // stored, even if the boxes were changed.
    if (!Is_Structure_Editable()) return;
    // A box with no digits reads as 0, which falls below the minimum and shows the first message.
    int nGames = Typed_Number(hDlg, IDC_LE_GAMES_PER_SEASON);
    if (nGames < MIN_GAMES_PER_SEASON)
        Show_Message("Limit Exceeded",
                     "'Games per season' has been set to 154 - the minimum allowed by this version of Baseball Zurbo.");
    if (nGames > MAX_GAMES_PER_SEASON)
        Show_Message("Limit Exceeded",
                     "'Games per season' has been set to 162 - the maximum allowed by this version of Baseball Zurbo.");
    // After clamping, the count is rounded down to an even number, so a typed 157 within the
    // limits is stored as 156.
    nGames = Clamp_Int(MIN_GAMES_PER_SEASON, nGames, MAX_GAMES_PER_SEASON);
    nGames -= nGames % 2;
    Set_League_Setting(LS_GAMES_PER_SEASON, nGames);
    // The box state is stored as typed. Update_Division_Labels has already forced it checked and
    // disabled when a league is odd.
    Set_League_Setting(LS_INTERLEAGUE, Is_Dlg_Button_Checked(hDlg, IDC_LE_INTERLEAGUE) == BST_CHECKED ? 1 : 0);
}

// Puts the stored password back into the first box and clears the second, so a refused change
// leaves nothing of it on screen.
static void Reset_Password_Boxes(HWND hDlg) {
    Set_Dlg_Item_Text(hDlg, IDC_LE_PASSWORD, Get_Universe_String(LEAGUE_PASSWORD_STRING));
    Set_Dlg_Item_Text(hDlg, IDC_LE_PASSWORD_AGAIN, "");
}

// A new password counts only when typed the same way twice; it is never
// shown, only as many asterisks as it has characters.
static bool Save_Password(HWND hDlg) {
    // Outside commissioner mode the password is neither read nor changed, and the save counts as a
    // success.
    if (Get_Universe_Value(UV_COMMISSIONER) == 0) return true;
    const std::string sStored = Get_Universe_String(LEAGUE_PASSWORD_STRING);
    const std::string sTyped = Box_Text(hDlg, IDC_LE_PASSWORD, MAX_LEAGUE_PASSWORD);
    // When the first box still holds the stored password, the second box is ignored.
    if (sTyped == sStored) return true;
    // An empty first box removes the password at once, without the confirmation asked for a new
    // one.
    if (sTyped.empty()) {
        Set_Universe_String(LEAGUE_PASSWORD_STRING, "");
        Reset_Password_Boxes(hDlg);
        return true;
    }
    // A mismatch is the only case that returns false. Leave then keeps the dialog open.
    if (Box_Text(hDlg, IDC_LE_PASSWORD_AGAIN, MAX_LEAGUE_PASSWORD) != sTyped) {
        Message_Box("New Password",
                    "The password was typed differently the second time, so it has not been changed. Please type "
                    "the new password in both boxes.",
                    MB_OK | MB_ICONEXCLAMATION, hDlg);
        Reset_Password_Boxes(hDlg);
        return false;
    }
    // The confirmation is asked only when there was no password before. Cancel restores the boxes
    // but still returns true, so leaving is not blocked.
    if (sStored.empty() &&
        Message_Box("New Password",
                    "This password (" + std::string(sTyped.size(), '*') +
                        ") will be required by users of this league file to enter Commissioner Mode. Please record "
                        "this in a safe place.",
                    MB_OKCANCEL, hDlg) != IDOK) {
        Reset_Password_Boxes(hDlg);
        return true;
    }
    Set_Universe_String(LEAGUE_PASSWORD_STRING, sTyped);
    Reset_Password_Boxes(hDlg);
    return true;
}

// Settings are saved in a fixed order: names and DH rules, start year, season length, trading
// deadline, yearly inflation, password. The result is the password step's alone, and outside
// editing nothing is stored and true is returned.
bool Save_League_Settings(HWND hDlg) {
    if (!Is_Editing()) return true;
    Save_League_Names(hDlg);
    Save_Start_Year(hDlg);
    Save_Games_Per_Season(hDlg);
    Set_Universe_Value(UV_TRADING_DEADLINE, Is_Dlg_Button_Checked(hDlg, IDC_LE_TRADING_DEADLINE) == BST_CHECKED);
    Set_League_Setting(LS_YEARLY_INFLATION, Is_Dlg_Button_Checked(hDlg, IDC_LE_YEARLY_INFLATION) == BST_CHECKED);
    return Save_Password(hDlg);
}

// ---------------------------------------------------------------------------
// The league's structure
// ---------------------------------------------------------------------------
static void Move_Division(int nFrom, int nTo) {
    for (int t = 0; t < Count_Teams(); ++t) {
        if (Get_Team_Stat(t, TS_DIVISION) == nFrom) Set_Team_Stat(t, TS_DIVISION, nTo);
    }
    Set_Division_Name(nTo, Get_Division_Name(nFrom));
    Set_Division_Name(nFrom, "");
}

// A league of clubs goes first, and within a league the divisions with clubs
// close up.
static void Close_Up_Leagues() {
    // When league 0 has no clubs but league 1 does, each of league 1's divisions moves to the same
    // position in league 0, along with the league's name and DH rule. The page's league is reset
    // to 0.
    if (Get_Teams_In_League(0) == 0 && Get_Teams_In_League(1) > 0) {
        for (int n = 0; n < DIVISIONS_PER_LEAGUE; ++n) Move_Division(DIVISIONS_PER_LEAGUE + n, n);
        Set_League_Name(0, Get_League_Name(1));
        Set_League_DH_Rule(0, Get_League_DH_Rule(1));
        Set_League_Name(1, "");
        Set_League_DH_Rule(1, 0);
        Set_Universe_Value(UV_PAGE_LEAGUE, 0);
    }
    for (int nLeague = 0; nLeague < NUM_LEAGUES; ++nLeague) {
        // This is a single pass over each league's first division pairs. For example, club counts
        // 0, 4, 5 become 4, 0, 5 at n 0 and then 4, 5, 0 at n 1.
        for (int n = 0; n < 2; ++n) {
            const int d = DIVISIONS_PER_LEAGUE * nLeague + n;
            if (Get_Teams_In_Division(d) == 0 && Get_Teams_In_Division(d + 1) > 0) Move_Division(d + 1, d);
        }
    }
}

// Returns false, and changes nothing, only when some league has more than MAX_TEAMS_PER_LEAGUE
// clubs. Otherwise it saves the settings, tidies the leagues and divisions, and refreshes the
// division list and the league pane.
bool Check_League_Structure(HWND hDlg) {
    if (Get_Max_Teams_In_League() > MAX_TEAMS_PER_LEAGUE) {
        Show_Message("Illegal League", Format_Text("No league may have more than %d teams.", MAX_TEAMS_PER_LEAGUE));
        return false;
    }
    Save_League_Settings(hDlg);
    Clear_Empty_League_Names();
    Close_Up_Leagues();
    // The standings list every club in the division it now plays in.
    Rebuild_Standings();
    Fill_Division_Combo(hDlg);
    Show_League_Fields(hDlg);
    return true;
}

bool Check_League_Valid() {
    // The checks run in order (club count, human clubs, soundness), and each shows its own message
    // and returns false. Keep_Human_Team_Valid runs before the soundness check, once at least one
    // human club is known to exist.
    if (Count_Teams() < MIN_LEAGUE_TEAMS) {
        Show_Message("Invalid League",
                     "There must always be at least two teams. You must create one or more teams in order to leave "
                     "the League Editor.");
        return false;
    }
    if (Count_Human_Teams() == 0) {
        Show_Message("Invalid League",
                     "All teams are marked as computer controlled. You must select one or more human-controlled "
                     "teams in order to leave the League Editor.");
        return false;
    }
    Keep_Human_Team_Valid();
    std::string sReason;
    if (!Check_League_Soundness(&sReason)) {
        Show_Message("Invalid League", "The league is not consistent (" + sReason +
                                           "). Please correct it before leaving the League Editor.");
        return false;
    }
    return true;
}

// A club is keyed by the ID of its first player. A key of 0 is never recorded in gAddedClubs.
static int Club_Key(int nTeam) { return Get_Player_ID(nTeam, 0); }

static void Add_Team(HWND hDlg) {
    if (!Is_Structure_Editable()) return;
    // The shown club's fields are saved first so they are not lost when Show_Everything reloads
    // them.
    Save_League_Editor_Team(hDlg);
    // A league already unsound (fewer than two clubs left by Erase Team) is
    // being built up again: only a club that breaks a sound league goes.
    const bool bWasSound = Check_League_Soundness(nullptr);
    // Add_League_Team returns a negative number when the database is full, and nothing is added.
    const int nTeam = Add_League_Team();
    if (nTeam < 0) {
        Show_Message("Add Team Failed", Format_Text("Cannot exceed %d teams in database", MAX_LEAGUE_TEAMS));
        return;
    }
    std::string sReason;
    // The club is removed either when the size check in Check_League_Structure fails or when a
    // sound league becomes unsound. In the first case sReason stays empty, because that check has
    // already shown its own message. Structure is then checked again so the league is tidied
    // without the club.
    if (!Check_League_Structure(hDlg) || (bWasSound && !Check_League_Soundness(&sReason))) {
        // The new club would break the league: it goes again.
        if (!sReason.empty())
            Show_Message("Add Team Failed", "The team would leave the league unsound (" + sReason + ").");
        Erase_Team(nTeam);
        Keep_Human_Team_Valid();
        Check_League_Structure(hDlg);
    } else if (Club_Key(nTeam) != 0) {
        gAddedClubs.insert(Club_Key(nTeam));
    }
    Show_Everything(hDlg);
}

static void Erase_Shown_Team(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    if (!Is_Structure_Editable() || !Is_Valid_Team(nTeam)) return;
    const std::string sText =
        "This will destroy the " + Get_Team_Full_Name(nTeam) + " and all associated players and data.";
    if (Message_Box("Erase Team", sText, MB_OKCANCEL | MB_ICONEXCLAMATION, hDlg) != IDOK) return;
    // The key is dropped from the set before Erase_Team, while the club's first player can still
    // be looked up.
    gAddedClubs.erase(Club_Key(nTeam));
    Erase_Team(nTeam);
    Keep_Human_Team_Valid();
    Check_Current_Team();
    // Erasing can empty a division or league, so the structure is closed up and the standings
    // rebuilt before the pane is shown again.
    Check_League_Structure(hDlg);
    Show_Everything(hDlg);
}

// Sorting renumbers the clubs, which the schedule, standings and bracket of a
// season under way follow; the clubs are sorted only when the structure may
// change, so no season in progress is touched.
static void Sort_League_Teams() {
    // Sorting changes club numbers, so the standings are rebuilt right after to follow the new
    // numbering.
    if (!Is_Structure_Editable()) return;
    Sort_Teams();
    Rebuild_Standings();
}

static void Change_Division(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const int nChoice = Combo_Choice(hDlg, IDC_LE_DIVISION);
    if (!Is_Structure_Editable() || !Is_Valid_Team(nTeam) || nChoice < 0) return;
    const int nOld = Get_Team_Stat(nTeam, TS_DIVISION);
    // The new division is set before the save and the structure check, so the check counts the
    // club in its new league. If the check fails, only the division is put back.
    Set_Team_Stat(nTeam, TS_DIVISION, nChoice);
    Save_League_Editor_Team(hDlg);
    if (Check_League_Structure(hDlg)) {
        // The club's batting order is set again once it has settled in its new division's league.
        Auto_Set_Batting_Order(nTeam);
    } else {
        Set_Team_Stat(nTeam, TS_DIVISION, nOld);
    }
    Fill_Division_Combo(hDlg);
    Update_Division_Labels(hDlg);
}

static void Choose_Team(HWND hDlg) {
    // A negative value means no club is chosen. Otherwise the shown club's edits are saved before
    // the current team changes, or they would be lost.
    const int nTeam = Get_Chosen_Team(hDlg);
    if (nTeam < 0) return;
    Save_League_Editor_Team(hDlg);
    Set_Current_Team(nTeam);
    Fill_Division_Combo(hDlg);
    Show_League_Editor_Team(hDlg);
}

static void Choose_Computer(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    // The warning is only a message. The radio button stays switched, the change is stored at the
    // next save, and Check_League_Valid blocks leaving while no human club remains.
    if (Is_Editing() && Is_Human_Team(nTeam) && Count_Human_Teams() == 1)
        Show_Message("League Editor",
                     "You have just eliminated the last human-controlled team. You must have at least one "
                     "human-controlled team in order to leave the League Editor.");
    Enable(hDlg, IDC_LE_MANAGER, false);
}

// The clubs' list and the divisions' list follow the stored names and order;
// the other boxes keep what they hold.
static void Refresh(HWND hDlg) {
    // Outside editing, Refresh only refills the lists and stores nothing.
    if (Is_Editing()) {
        Save_League_Editor_Team(hDlg);
        Sort_League_Teams();
    }
    Fill_Team_Combo(hDlg);
    if (Is_Editing()) Save_League_Settings(hDlg);
    Fill_Division_Combo(hDlg);
}

// Clubs added here get finances for their city; the dialog ends only with a
// valid league.
static void Leave(HWND hDlg) {
    // Outside editing the dialog always ends at once with 1.
    if (!Is_Editing()) {
        End_Dialog(hDlg, 1);
        return;
    }
    // Added clubs get finances before the checks. If the dialog stays open, the next Leave gives
    // them finances again.
    for (int t = 0; t < Count_Teams(); ++t) {
        if (gAddedClubs.count(Club_Key(t)) != 0) Init_Team_Finances(t);
    }
    Save_League_Editor_Team(hDlg);
    Sort_League_Teams();
    // Settings are saved before the validity check, so a password mismatch keeps the dialog open
    // even when the league is valid.
    const bool bSettings = Save_League_Settings(hDlg);
    if (bSettings && Check_League_Valid()) {
        End_Dialog(hDlg, 1);
        return;
    }
    // Staying open: the clubs' list names the clubs in their sorted order.
    Fill_Team_Combo(hDlg);
    Fill_Division_Combo(hDlg);
}

// ---------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------
// "No" to Commissioner Mode opens the editor read-only and says no more.
void Confirm_Editing_Enabled(HWND hDlg) {
    // Saying No leaves commissioner mode off, so every control is shown disabled. The in-season
    // warning is skipped in that case.
    if (Get_Universe_Value(UV_COMMISSIONER) == 0) {
        if (Message_Box("Editing Disabled",
                        "You must be in Commissioner Mode for full access to editing features. Would you like to "
                        "turn on Commissioner Mode now?",
                        MB_YESNO, hDlg) != IDYES)
            return;
        Set_Commissioner_Mode(1);
    }
    // In commissioner mode the user is told why the structure controls are greyed out whenever the
    // league is between its first day and the end of the season.
    if (!Is_Structure_Time())
        Show_Message("Some Features Disabled",
                     "You cannot alter the league structure or schedule attributes during the season because this "
                     "would corrupt the simulation in progress. If you wish to edit these aspects of league, please "
                     "wait until the beginning or end of a season.");
}

static void Init_League_Editor(HWND hDlg) {
    Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
    // The set is emptied each time the dialog opens, so only clubs added during this opening get
    // fresh finances in Leave.
    gAddedClubs.clear();
    // The edit limits match the cuts that Box_Text makes when storing, so typing cannot go past
    // what will be kept.
    for (int nId : {IDC_LE_HOME, IDC_LE_NICKNAME, IDC_LE_ABBREV, IDC_LE_MANAGER})
        Send_Dlg_Item_Message(hDlg, nId, EM_LIMITTEXT, MAX_TEAM_TEXT);
    for (int nId : IDC_LE_LEAGUE_NAMES) Send_Dlg_Item_Message(hDlg, nId, EM_LIMITTEXT, MAX_LEAGUE_TEXT);
    for (int nId : IDC_LE_DIVISION_NAMES) Send_Dlg_Item_Message(hDlg, nId, EM_LIMITTEXT, MAX_LEAGUE_TEXT);
    for (int nId : {IDC_LE_PASSWORD, IDC_LE_PASSWORD_AGAIN})
        Send_Dlg_Item_Message(hDlg, nId, EM_LIMITTEXT, MAX_LEAGUE_PASSWORD);
    // During a Play run the commissioner question is not asked. Is_Editing is false then, so the
    // editor is read-only.
    if (Get_Universe_Value(UV_SIMULATING) == 0) Confirm_Editing_Enabled(hDlg);
    Fill_City_Combo(hDlg);
    Fill_Grade_Combo(Get_Dlg_Item(hDlg, IDC_LE_FAN_LOYALTY));
    Fill_Grade_Combo(Get_Dlg_Item(hDlg, IDC_LE_FARM_SYSTEM));
    Show_Everything(hDlg);
}

// Returns true for every control it handles, even when the notification is ignored. IDCANCEL also
// goes through Leave, so closing the dialog cannot skip the checks.
static bool On_Command(HWND hDlg, int nId, int nNotify) {
    switch (nId) {
        case IDC_TEAM_COMBO:
            if (nNotify == CBN_SELCHANGE) Choose_Team(hDlg);
            return true;
        case IDC_LE_DIVISION:
            if (nNotify == CBN_SELCHANGE) Change_Division(hDlg);
            return true;
        case IDC_LE_CITY: {
            const int nCity = Combo_Choice(hDlg, IDC_LE_CITY);
            const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
            // The city is stored as soon as it is chosen, unlike the text fields, which wait for
            // the next save.
            if (nNotify == CBN_SELCHANGE && Is_Editing() && nCity >= 0 && Is_Valid_Team(nTeam))
                Set_Team_Stat(nTeam, TS_CITY, nCity);
            return true;
        }
        // Choosing Human re-enables the Manager box while editing. Choosing Computer disables it
        // in Choose_Computer.
        case IDC_LE_HUMAN: Enable(hDlg, IDC_LE_MANAGER, Is_Editing()); return true;
        case IDC_LE_COMPUTER: Choose_Computer(hDlg); return true;
        case IDC_LE_ADD_TEAM: Add_Team(hDlg); return true;
        case IDC_LE_ERASE_TEAM: Erase_Shown_Team(hDlg); return true;
        case IDC_LE_REFRESH: Refresh(hDlg); return true;
        case IDOK:
        case IDCANCEL: Leave(hDlg); return true;
    }
    return false;
}

// Returns 1 for WM_INITDIALOG and for handled commands. Everything else returns 0 and is left to
// the default dialog handling.
intptr_t League_Editor_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Init_League_Editor(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    return On_Command(hDlg, LOWORD(wParam), HIWORD(wParam)) ? 1 : 0;
}
