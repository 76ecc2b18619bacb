#include "ui/pages/news_preferences.h"

#include <string>

#include "model/game_state.h"
#include "model/universe.h"
#include "news/leader_table.h"
#include "news/standings_text.h"
#include "platform/controls.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/start_up.h"

constexpr int CHOSEN_COLUMNS = 4;
static const int ganStandingsCombos[CHOSEN_COLUMNS] = {IDC_STANDINGS_COLUMN1, IDC_STANDINGS_COLUMN1 + 1,
                                                       IDC_STANDINGS_COLUMN1 + 2, IDC_STANDINGS_COLUMN1 + 3};
static const int ganLeaderCombos[LEADER_BOXES] = {IDC_LEADER_BOX1, IDC_LEADER_BOX2, IDC_LEADER_BOX3, IDC_LEADER_BOX4};
// The radio buttons: one league each and both; this season, last season and
// career (the minors have no button).
constexpr int LEAGUE_CHOICES = IDC_LEADERS_BOTH_LEAGUES - IDC_LEADERS_FIRST_LEAGUE + 1;
constexpr int PERIOD_CHOICES = IDC_LEADERS_CAREER - IDC_LEADERS_THIS_SEASON + 1;
constexpr unsigned RADIO = BS_AUTORADIOBUTTON;
constexpr unsigned FIRST_RADIO = BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP;

DIALOG_TEMPLATE Standings_Preferences_Template() {
    DIALOG_TEMPLATE t;
    t.nId = STANDINGS_PREFERENCES_TEMPLATE;
    t.sCaption = "Standings";
    t.nStyle = WS_CHILD;
    t.cx = 200;
    t.cy = 100;
    const char* const aszLabels[CHOSEN_COLUMNS] = {"Column &1:", "Column &2:", "Column &3:", "Column &4:"};
    for (int k = 0; k < CHOSEN_COLUMNS; ++k) {
        const int y = 8 + 22 * k;
        t.aItems.push_back({WC_STATIC, aszLabels[k], -1, 8, y + 2, 44, 10, LABEL});
        t.aItems.push_back({WC_COMBOBOX, "", ganStandingsCombos[k], 56, y, 136, 12, COMBO});
    }
    return t;
}

DIALOG_TEMPLATE Leaders_Preferences_Template() {
    DIALOG_TEMPLATE t;
    t.nId = LEADERS_PREFERENCES_TEMPLATE;
    t.sCaption = "Leaders";
    t.nStyle = WS_CHILD;
    t.cx = 200;
    t.cy = 128;
    const char* const aszLabels[LEADER_BOXES] = {"Box &1:", "Box &2:", "Box &3:", "Box &4:"};
    for (int k = 0; k < LEADER_BOXES; ++k) {
        const int y = 6 + 18 * k;
        t.aItems.push_back({WC_STATIC, aszLabels[k], -1, 8, y + 2, 30, 10, LABEL});
        t.aItems.push_back({WC_COMBOBOX, "", ganLeaderCombos[k], 40, y, 100, 12, COMBO});
    }
    t.aItems.push_back({WC_BUTTON, "League", -1, 8, 78, 92, 46, BS_GROUPBOX});
    t.aItems.push_back({WC_BUTTON, "First League", IDC_LEADERS_FIRST_LEAGUE, 14, 90, 82, 10, FIRST_RADIO});
    t.aItems.push_back({WC_BUTTON, "Second League", IDC_LEADERS_FIRST_LEAGUE + 1, 14, 102, 82, 10, RADIO});
    t.aItems.push_back({WC_BUTTON, "&Both Leagues", IDC_LEADERS_BOTH_LEAGUES, 14, 114, 82, 10, RADIO});
    t.aItems.push_back({WC_BUTTON, "Season", -1, 104, 78, 92, 46, BS_GROUPBOX | WS_GROUP});
    t.aItems.push_back({WC_BUTTON, "This &Season", IDC_LEADERS_THIS_SEASON, 110, 90, 82, 10, FIRST_RADIO});
    t.aItems.push_back({WC_BUTTON, "&Last Season", IDC_LEADERS_THIS_SEASON + 1, 110, 102, 82, 10, RADIO});
    t.aItems.push_back({WC_BUTTON, "&Career", IDC_LEADERS_CAREER, 110, 114, 82, 10, RADIO});
    return t;
}

PROPERTY_SHEET News_Preferences_Template() {
    PROPERTY_SHEET sheet;
    sheet.sCaption = "News Preferences";
    sheet.aPages.push_back({Standings_Preferences_Template(), &Standings_Preferences_Page_Proc});
    sheet.aPages.push_back({Leaders_Preferences_Template(), &Leaders_Preferences_Page_Proc});
    return sheet;
}

int News_Preferences_Sheet(HWND hOwner) { return Property_Sheet(News_Preferences_Template(), hOwner); }

static void Fill_Combo(HWND hCombo, int nChoices, std::string (*pName)(int nChoice), int nSelected) {
    Clear_Combo_Box(hCombo);
    for (int k = 0; k < nChoices; ++k) {
        const std::string sName = pName(k);
        Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sName.c_str()));
    }
    const bool bChoice = nSelected >= 0 && nSelected < nChoices;
    Send_Message(hCombo, CB_SETCURSEL, static_cast<WPARAM>(bChoice ? nSelected : -1));
}

void Fill_Standings_Column_Combo(HWND hCombo, int nSelected) {
    Fill_Combo(hCombo, STANDINGS_COLUMN_KINDS, &Get_Standings_Column_Name, nSelected);
}

void Fill_Leader_Stat_Combo(HWND hCombo, int nSelected) {
    Fill_Combo(hCombo, LEADER_CATEGORIES, &Get_Leader_Stat_Name, nSelected);
}

// Each combo's choice goes to its universe value; a combo showing nothing
// (the value named no choice) leaves its value as it was.
static void Store_Combo_Choices(HWND hPage, const int* anCombos, int nCombos, int nFirstValue, int nChoices) {
    for (int k = 0; k < nCombos; ++k) {
        const int nChoice = static_cast<int>(Send_Dlg_Item_Message(hPage, anCombos[k], CB_GETCURSEL));
        if (nChoice >= 0 && nChoice < nChoices) Set_Universe_Value(nFirstValue + k, nChoice);
    }
}

// The radio button of the stored value is checked; a value without a button
// checks none.
static void Show_Radio_Choice(HWND hPage, int nFirstButton, int nButtons, int nValue) {
    const int nStored = Get_Universe_Value(nValue);
    const int nChecked = nStored >= 0 && nStored < nButtons ? nFirstButton + nStored : 0;
    Check_Radio_Button(hPage, nFirstButton, nFirstButton + nButtons - 1, nChecked);
}

static void Store_Radio_Choice(HWND hPage, int nFirstButton, int nButtons, int nValue) {
    for (int i = 0; i < nButtons; ++i)
        if (Is_Dlg_Button_Checked(hPage, nFirstButton + i) == BST_CHECKED) Set_Universe_Value(nValue, i);
}

// The page on screen shows the new choices: what changes after a day at
// once, and its column buttons and titles with the window's next paint.
static void Show_New_Choices() {
    Redraw_News_Page();
    if (Get_Main_Window() != 0) Invalidate_Rect(Get_Main_Window(), nullptr, false);
}

// Apply stores the page's choices; the page may always be left.
static intptr_t Page_Notified(HWND hPage, LPARAM lParam, void (*pStore)(HWND hPage)) {
    const NOTIFY_HEADER* pHeader = reinterpret_cast<const NOTIFY_HEADER*>(lParam);
    if (pHeader->nCode == PSN_APPLY) {
        pStore(hPage);
        Show_New_Choices();
        Set_Dialog_Result(hPage, 0);
        return 1;
    }
    if (pHeader->nCode == PSN_KILLACTIVE) {
        Set_Dialog_Result(hPage, 0);
        return 1;
    }
    return 0;
}

// A new choice in a combo or a click on a radio button is a change for Apply.
static intptr_t Page_Command(HWND hPage, WPARAM wParam) {
    const int nCode = HIWORD(wParam);
    if (nCode != CBN_SELCHANGE && nCode != BN_CLICKED) return 0;
    Property_Sheet_Changed(hPage);
    return 1;
}

static void Store_Standings_Choices(HWND hPage) {
    Store_Combo_Choices(hPage, ganStandingsCombos, CHOSEN_COLUMNS, UV_STANDINGS_COL1, STANDINGS_COLUMN_KINDS);
}

intptr_t Standings_Preferences_Page_Proc(HWND hPage, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG:
            for (int k = 0; k < CHOSEN_COLUMNS; ++k)
                Fill_Standings_Column_Combo(Get_Dlg_Item(hPage, ganStandingsCombos[k]),
                                            Get_Universe_Value(UV_STANDINGS_COL1 + k));
            return 1;
        case WM_COMMAND: return Page_Command(hPage, wParam);
        case WM_NOTIFY: return Page_Notified(hPage, lParam, &Store_Standings_Choices);
        default: return 0;
    }
}

// The league buttons carry the leagues' names where they have them.
static void Name_League_Buttons(HWND hPage) {
    for (int nLeague = 0; nLeague < LEADERS_BOTH_LEAGUES; ++nLeague) {
        const std::string sName = Get_League_Name(nLeague);
        if (!sName.empty()) Set_Dlg_Item_Text(hPage, IDC_LEADERS_FIRST_LEAGUE + nLeague, sName + " League");
    }
}

static void Show_Leaders_Choices(HWND hPage) {
    for (int k = 0; k < LEADER_BOXES; ++k)
        Fill_Leader_Stat_Combo(Get_Dlg_Item(hPage, ganLeaderCombos[k]), Get_Universe_Value(UV_LEADER_BOX1 + k));
    Name_League_Buttons(hPage);
    Show_Radio_Choice(hPage, IDC_LEADERS_FIRST_LEAGUE, LEAGUE_CHOICES, UV_LEADERS_LEAGUE);
    Show_Radio_Choice(hPage, IDC_LEADERS_THIS_SEASON, PERIOD_CHOICES, UV_LEADERS_PERIOD);
}

static void Store_Leaders_Choices(HWND hPage) {
    Store_Combo_Choices(hPage, ganLeaderCombos, LEADER_BOXES, UV_LEADER_BOX1, LEADER_CATEGORIES);
    Store_Radio_Choice(hPage, IDC_LEADERS_FIRST_LEAGUE, LEAGUE_CHOICES, UV_LEADERS_LEAGUE);
    Store_Radio_Choice(hPage, IDC_LEADERS_THIS_SEASON, PERIOD_CHOICES, UV_LEADERS_PERIOD);
}

intptr_t Leaders_Preferences_Page_Proc(HWND hPage, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG: Show_Leaders_Choices(hPage); return 1;
        case WM_COMMAND: return Page_Command(hPage, wParam);
        case WM_NOTIFY: return Page_Notified(hPage, lParam, &Store_Leaders_Choices);
        default: return 0;
    }
}
