#include "ui/editors/city_editor.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "ui/editors/stadium_editor.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/sound_help.h"

static constexpr unsigned DIGITS = EDIT | ES_NUMBER;

struct CITY_FIELD {
    int nId;
    const char* szLabel;
    int nStat;
    unsigned nStyle;
    bool bThousandths;  // shown and typed as a decimal number of degrees
};

// The first four in the group's left column, the others in its right.
static const CITY_FIELD gaCityFields[] = {
    {IDC_CITY_POPULATION, "City Population", CS_POPULATION, DIGITS, false},
    {IDC_CITY_REGION_POPULATION, "Region Population", CS_REGION_POPULATION, DIGITS, false},
    {IDC_CITY_NEW_POPULATION, "New Population / Year", CS_NEW_POPULATION, DIGITS, false},
    {IDC_CITY_INCOME, "Per Capita Income", CS_INCOME, DIGITS, false},
    {IDC_CITY_ALTITUDE, "Altitude", CS_ALTITUDE, DIGITS, false},
    {IDC_CITY_LONGITUDE, "Longitude", CS_LONGITUDE, EDIT, true},
    {IDC_CITY_LATITUDE, "Latitude", CS_LATITUDE, EDIT, true},
    {IDC_CITY_TIME_ZONE, "Time Zone", CS_TIME_ZONE, EDIT, false},
};
static constexpr int CITY_FIELDS_PER_COLUMN = 4;

static const char* const CITY_PICTURES = "dialogs\\cities\\*.bmp";

// ---------------------------------------------------------------------------
// Coordinates
// ---------------------------------------------------------------------------
std::string Format_City_Coordinate(int nThousandths) {
    const long long n = nThousandths;
    const long long nAbs = std::llabs(n);
    return Format_Text("%s%lld.%03lld", n < 0 ? "-" : "", nAbs / 1000, nAbs % 1000);
}

int Read_City_Coordinate(std::string_view sText) {
    constexpr long long CAP = 1000000000000LL;  // past the 32-bit range, far below overflow
    size_t i = 0;
    while (i < sText.size() && std::isspace(static_cast<unsigned char>(sText[i]))) ++i;
    bool bNegative = false;
    if (i < sText.size() && (sText[i] == '-' || sText[i] == '+')) bNegative = sText[i++] == '-';
    auto Is_Digit = [&sText](size_t k) {
        return k < sText.size() && std::isdigit(static_cast<unsigned char>(sText[k]));
    };
    long long nWhole = 0;
    for (; Is_Digit(i); ++i) nWhole = std::min(nWhole * 10 + (sText[i] - '0'), CAP);
    // The first three places are the thousandths, a fourth rounds them.
    long long nFraction = 0;
    bool bRoundUp = false;
    if (i < sText.size() && sText[i] == '.') {
        ++i;
        int nPlace = 0;
        for (; Is_Digit(i); ++i, ++nPlace) {
            if (nPlace < 3) nFraction = nFraction * 10 + (sText[i] - '0');
            if (nPlace == 3) bRoundUp = sText[i] >= '5';
        }
        for (; nPlace < 3; ++nPlace) nFraction *= 10;
    }
    long long n = nWhole * 1000 + nFraction + (bRoundUp ? 1 : 0);
    if (bNegative) n = -n;
    return Saturate32(n);
}

// ---------------------------------------------------------------------------
// Templates
// ---------------------------------------------------------------------------
// The city on top; its values in the "Edit City" group in two columns; the
// picture below them with the buttons to its right.
DIALOG_TEMPLATE Edit_City_Template() {
    DIALOG_TEMPLATE t;
    t.nId = EDIT_CITY_TEMPLATE;
    t.sCaption = "Edit City";
    t.cx = 300;
    t.cy = 178;
    t.aItems = {
        {WC_COMBOBOX, "", IDC_CITY_COMBO, 8, 6, 130, 12, COMBO},
        {WC_STATIC, "Photo File:", -1, 146, 8, 50, 9, SS_LEFT | WS_HIDDEN_ITEM},
        {WC_COMBOBOX, "", IDC_CITY_PHOTO, 198, 6, 94, 12, COMBO | WS_HIDDEN_ITEM},
        {WC_BUTTON, "Edit City", -1, 4, 22, 292, 66, BS_GROUPBOX},
    };
    int k = 0;
    for (const CITY_FIELD& f : gaCityFields) {
        const int x = k < CITY_FIELDS_PER_COLUMN ? 10 : 152;
        const int y = 34 + 13 * (k % CITY_FIELDS_PER_COLUMN);
        t.aItems.push_back({WC_STATIC, f.szLabel, -1, x, y + 2, 86, 9, SS_LEFT});
        t.aItems.push_back({WC_EDIT, "", f.nId, x + 88, y, 48, 12, f.nStyle});
        ++k;
    }
    const int xButton = 198;
    t.aItems.push_back({WC_BUTTON, "&Edit Name", IDC_EDIT_CITY_NAME, xButton, 94, 88, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Add City", IDC_ADD_CITY, xButton, 111, 88, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Erase City", IDC_ERASE_CITY, xButton, 128, 88, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, xButton, 145, 88, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Done", IDOK, xButton, 162, 88, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    return t;
}

DIALOG_TEMPLATE Rename_City_Template() {
    DIALOG_TEMPLATE t;
    t.nId = RENAME_CITY_TEMPLATE;
    t.sCaption = "Rename City";
    t.cx = 160;
    t.cy = 56;
    t.aItems = {
        {WC_STATIC, "City Name:", -1, 8, 10, 48, 9, SS_LEFT},
        {WC_EDIT, "", IDC_RENAME_CITY_NAME, 58, 8, 94, 12, EDIT},
        {WC_BUTTON, "&Done", IDOK, 24, 34, 52, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Help", IDHELP, 84, 34, 52, 14, BUTTON},
    };
    return t;
}

// ---------------------------------------------------------------------------
// Showing and storing
// ---------------------------------------------------------------------------
static bool Is_Commissioner() { return Get_Universe_Value(UV_COMMISSIONER) != 0; }

static int Shown_City() { return Get_Universe_Value(UV_CURRENT_CITY); }

// The first league club that plays in the city, or NO_TEAM.
static int Club_In_City(int nCity) {
    const int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t)
        if (Get_Team_Stat(t, TS_CITY) == nCity) return t;
    return NO_TEAM;
}

// The shown city's picture, drawn whole in its own size from the top left of
// its 350 by 160 place.
static RECT City_Picture_Rect() {
    const int nCity = Shown_City();
    const std::string sPath = City_Exists(nCity) ? Get_City_Photo_Path(nCity) : "";
    return Get_Dialog_Picture_Rect(sPath, CITY_PICTURE_WIDTH, CITY_PICTURE_HEIGHT, CITY_PICTURE_X, CITY_PICTURE_Y);
}

static void Paint_City_Picture(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    const int nCity = Shown_City();
    if (City_Exists(nCity)) {
        const RECT rc = City_Picture_Rect();
        const std::string sPath = Get_City_Photo_Path(nCity);
        if (!sPath.empty()) Draw_Bitmap(hdc, sPath, rc.left, rc.top);
    }
    End_Paint(hDlg, &ps);
}

// The place of the picture last asked for, so that a smaller picture after a
// larger one leaves nothing of it.
static RECT grcCityPicture = {};

static void Redraw_City_Picture(HWND hDlg) {
    const RECT rcNow = City_Picture_Rect();
    const RECT rc = Union_Rect(grcCityPicture, rcNow);
    grcCityPicture = rcNow;
    Invalidate_Rect(hDlg, &rc, true);
}

static void Fill_City_Combo(HWND hDlg) {
    HWND hCombo = Get_Dlg_Item(hDlg, IDC_CITY_COMBO);
    Clear_Combo_Box(hCombo);
    const int nCities = Count_Cities();
    for (int c = 0; c < nCities; ++c) {
        const std::string sName = Get_City_Name(c);
        Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sName.c_str()));
    }
}

static void Fill_City_Pictures(HWND hDlg) {
    const std::vector<std::string> asNames = List_Picture_Names(CITY_PICTURES, MAX_CITY_PHOTO);
    Fill_Picture_Combo(Get_Dlg_Item(hDlg, IDC_CITY_PHOTO), asNames);
    if (asNames.empty())
        Message_Box("No art files",
                    "There are no art files in the Cities directory. City pictures will not be displayed.",
                    MB_OK | MB_ICONEXCLAMATION, hDlg);
}

// The shown city's values, its place in the combo and its picture; the
// values and the table's buttons are enabled only in commissioner mode.
static void Show_City_Fields(HWND hDlg) {
    const int nCity = Shown_City();
    const bool bCity = City_Exists(nCity);
    const bool bEdit = Is_Commissioner() && bCity;
    const bool bAny = Count_Cities() > 0;
    Send_Dlg_Item_Message(hDlg, IDC_CITY_COMBO, CB_SETCURSEL, static_cast<WPARAM>(bCity ? nCity : -1));
    Enable_Window(Get_Dlg_Item(hDlg, IDC_CITY_COMBO), bAny);
    for (const CITY_FIELD& f : gaCityFields) {
        const int nValue = bCity ? Get_City_Stat(nCity, f.nStat) : 0;
        std::string sText = f.bThousandths ? Format_City_Coordinate(nValue) : std::to_string(nValue);
        Set_Dlg_Item_Text(hDlg, f.nId, bCity ? sText : "");
        Enable_Window(Get_Dlg_Item(hDlg, f.nId), bEdit);
    }
    Enable_Window(Get_Dlg_Item(hDlg, IDC_EDIT_CITY_NAME), Is_Commissioner() && bAny);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_ERASE_CITY), Is_Commissioner() && bAny);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_ADD_CITY), Is_Commissioner());
    // A city whose picture is not among the files selects none, so the
    // previous city's picture is never stored in its place.
    Select_Picture(Get_Dlg_Item(hDlg, IDC_CITY_PHOTO), bCity ? Get_City_Photo(nCity) : "");
    Redraw_City_Picture(hDlg);
}

static void Store_City_Picture(HWND hDlg, int nCity) {
    Set_City_Photo(nCity, Chosen_Picture(Get_Dlg_Item(hDlg, IDC_CITY_PHOTO), Get_City_Photo(nCity)));
}

void Store_City_Fields(HWND hDlg) {
    if (!Is_Commissioner()) return;
    const int nCity = Shown_City();
    if (!City_Exists(nCity)) return;
    for (const CITY_FIELD& f : gaCityFields) {
        const int nValue =
            f.bThousandths ? Read_City_Coordinate(Get_Dlg_Item_Text(hDlg, f.nId)) : Get_Dlg_Item_Int(hDlg, f.nId);
        Set_City_Stat(nCity, f.nStat, nValue);
    }
    Store_City_Picture(hDlg, nCity);
}

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------
static void Choose_City(HWND hDlg) {
    const int nSel = static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_CITY_COMBO, CB_GETCURSEL));
    if (nSel < 0) return;
    Store_City_Fields(hDlg);
    Set_Universe_Value(UV_CURRENT_CITY, nSel);
    Show_City_Fields(hDlg);
}

static void Choose_City_Picture(HWND hDlg) {
    const int nCity = Shown_City();
    if (!Is_Commissioner() || !City_Exists(nCity)) return;
    Store_City_Picture(hDlg, nCity);
    Redraw_City_Picture(hDlg);
}

static void Add_City_Command(HWND hDlg) {
    if (!Is_Commissioner()) return;
    Store_City_Fields(hDlg);
    if (Add_City() < 0) {
        Show_Message("Add City Failed", Format_Text("Cannot exceed %d cities in database", NUM_CITIES));
        return;
    }
    Fill_City_Combo(hDlg);
    Show_City_Fields(hDlg);
}

// A city that a club plays in stays (its clubs would be left in no city);
// any other goes at once.
static void Erase_City_Command(HWND hDlg) {
    const int nCity = Shown_City();
    if (!Is_Commissioner() || !City_Exists(nCity)) return;
    const std::string sName = Get_City_Name(nCity);
    const int nClub = Club_In_City(nCity);
    if (nClub != NO_TEAM) {
        Show_Message("Can't Erase City", Format_Text("%s cannot be erased while the %s play there.", sName.c_str(),
                                                     Get_Team_Full_Name(nClub).c_str()));
        return;
    }
    Erase_City();
    Fill_City_Combo(hDlg);
    Show_City_Fields(hDlg);
}

// Sorting keeps the cities in name order; the clubs' cities and the shown
// city follow their records.
static void Edit_City_Name_Command(HWND hDlg) {
    if (!Is_Commissioner() || !City_Exists(Shown_City())) return;
    Store_City_Fields(hDlg);
    Do_Dialog(hDlg, RENAME_CITY_TEMPLATE);
    Sort_Cities();
    Fill_City_Combo(hDlg);
    Show_City_Fields(hDlg);
}

static void Close_City_Editor(HWND hDlg) {
    Store_City_Fields(hDlg);
    if (Is_Commissioner()) Sort_Cities();
    End_Dialog(hDlg, 1);
}

// A shown city that is no city (a table emptied, a stray value) gives way
// to the first city, so that nothing is stored into an empty record.
static void Check_Shown_City() {
    const int nCities = Count_Cities();
    if (nCities > 0 && !City_Exists(Shown_City())) Set_Universe_Value(UV_CURRENT_CITY, 0);
}

intptr_t Edit_City_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Check_Shown_City();
            Fill_City_Combo(hDlg);
            Fill_City_Pictures(hDlg);
            Show_City_Fields(hDlg);
            return 1;
        case WM_PAINT: Paint_City_Picture(hDlg); return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    const int nNotify = HIWORD(wParam);
    if (nId == IDC_CITY_COMBO) {
        if (nNotify == CBN_SELCHANGE) Choose_City(hDlg);
        return nNotify == CBN_SELCHANGE;
    }
    if (nId == IDC_CITY_PHOTO) {
        if (nNotify == CBN_SELCHANGE) Choose_City_Picture(hDlg);
        return nNotify == CBN_SELCHANGE;
    }
    switch (nId) {
        case IDC_ADD_CITY: Add_City_Command(hDlg); return 1;
        case IDC_ERASE_CITY: Erase_City_Command(hDlg); return 1;
        case IDC_EDIT_CITY_NAME: Edit_City_Name_Command(hDlg); return 1;
        case IDOK:
        case IDCANCEL: Close_City_Editor(hDlg); return 1;
        case IDHELP: Show_Help(EDIT_CITY_TEMPLATE); return 1;
        default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Rename City
// ---------------------------------------------------------------------------
static void Store_City_Name(HWND hDlg) {
    const std::string sName = Get_Dlg_Item_Text(hDlg, IDC_RENAME_CITY_NAME).substr(0, MAX_CITY_NAME);
    if (sName.empty()) {
        Show_Message("Can't Erase Name",
                     "All cities must have a name. If you wish to erase a city, return to the City Editor and hit "
                     "the 'Erase City' button.");
        return;
    }
    if (Is_Commissioner()) Set_City_Name(Shown_City(), sName);
    End_Dialog(hDlg, 1);
}

intptr_t Rename_City_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Send_Dlg_Item_Message(hDlg, IDC_RENAME_CITY_NAME, EM_LIMITTEXT, MAX_CITY_NAME);
            Set_Dlg_Item_Text(hDlg, IDC_RENAME_CITY_NAME, Get_City_Name(Shown_City()));
            return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    switch (LOWORD(wParam)) {
        case IDOK: Store_City_Name(hDlg); return 1;
        case IDCANCEL: End_Dialog(hDlg, 0); return 1;
        case IDHELP: Show_Help(RENAME_CITY_TEMPLATE); return 1;
        default: return 0;
    }
}
