#include "ui/editors/stadium_editor.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/park_factors.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "ui/club/budget_levers.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/combo_helpers.h"
#include "ui/shell/dialog_conventions.h"
#include "ui/shell/dialog_styles.h"

static constexpr size_t MAX_STADIUM_NAME = 31;
static constexpr size_t MAX_STADIUM_PHOTO = 31;

struct STADIUM_CHOICE {
    int nId;
    const char* szLabel;
    int nStat;
    std::vector<const char*> aszChoices;
    bool bSeating;  // stored as a factor around 1000, shown as one of five grades
};

static const std::vector<STADIUM_CHOICE> gaStadiumChoices = {
    {IDC_STADIUM_STRUCTURE, "Structure:", SA_STRUCTURE, {"Open", "Domed", "Convertible"}, false},
    {IDC_STADIUM_SURFACE, "Surface:", SA_SURFACE, {"Natural Grass", "Artificial Turf"}, false},
    {IDC_INFIELD_QUALITY,
     "Infield Quality:",
     SA_INFIELD_QUALITY,
     {"Poor", "Fair", "Average", "Good", "Excellent"},
     false},
    {IDC_INFIELD_GRASS,
     "Infield Grass:",
     SA_INFIELD_GRASS,
     {"Very Short", "Short", "Medium", "High", "Very High"},
     false},
    {IDC_VISIBILITY, "Visibility:", SA_VISIBILITY, {"Poor", "Fair", "Average", "Good", "Excellent"}, false},
    {IDC_FOUL_GROUND, "Foul Ground:", SA_FOUL_GROUND, {"Tiny", "Small", "Average", "Large", "Huge"}, false},
    {IDC_CONVENIENCE, "Convenience:", SA_CONVENIENCE, {"Poor", "Fair", "Average", "Good", "Excellent"}, true},
    {IDC_COMFORT, "Comfort:", SA_COMFORT, {"Poor", "Fair", "Average", "Good", "Excellent"}, true},
    {IDC_SIGHT_LINES, "Sight Lines:", SA_SIGHT_LINES, {"Poor", "Fair", "Average", "Good", "Excellent"}, true},
};

struct STADIUM_NUMBER {
    int nId;
    const char* szLabel;
    int nStat;
};

static const STADIUM_NUMBER gaStadiumNumbers[] = {
    {IDC_LEFT_FIELD, "Left Field:", SA_LEFT_FIELD},       {IDC_LEFT_CENTER, "Left Center Field:", SA_LEFT_CENTER},
    {IDC_CENTER_FIELD, "Center Field:", SA_CENTER_FIELD}, {IDC_RIGHT_CENTER, "Right Center Field:", SA_RIGHT_CENTER},
    {IDC_RIGHT_FIELD, "Right Field:", SA_RIGHT_FIELD},    {IDC_STADIUM_CAPACITY, "Capacity:", SA_CAPACITY},
};

static const char* const STADIUM_PICTURES = "dialogs\\stadiums\\*.bmp";

// ---------------------------------------------------------------------------
// Shared by the stadium and city editors
// ---------------------------------------------------------------------------
bool Is_Listed_Picture_Name(std::string_view sName, size_t nMaxLength) {
    return sName.size() <= nMaxLength && Is_Safe_File_Name(sName);
}

std::vector<std::string> List_Picture_Names(std::string_view sPattern, size_t nMaxLength) {
    std::vector<std::string> asNames;
    for (const std::string& sFile : Find_Files(sPattern)) {
        std::string sName = Strip_Extension(sFile);
        if (Is_Listed_Picture_Name(sName, nMaxLength)) asNames.push_back(sName);
    }
    return asNames;
}

void Fill_Picture_Combo(HWND hCombo, const std::vector<std::string>& asNames) {
    Clear_Combo_Box(hCombo);
    for (const std::string& sName : asNames)
        Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sName.c_str()));
    Enable_Window(hCombo, !asNames.empty() && Get_Universe_Value(UV_COMMISSIONER) != 0);
}

void Select_Picture(HWND hCombo, std::string_view sName) {
    const int nCount = static_cast<int>(Send_Message(hCombo, CB_GETCOUNT));
    int nFound = -1;
    for (int i = 0; i < nCount && nFound < 0; ++i) {
        std::string sText;
        Send_Message(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&sText));
        if (Str_Compare_No_Case(sText, sName) == 0) nFound = i;
    }
    Send_Message(hCombo, CB_SETCURSEL, static_cast<WPARAM>(nFound));
}

std::string Chosen_Picture(HWND hCombo, std::string_view sStored) {
    const int nSel = static_cast<int>(Send_Message(hCombo, CB_GETCURSEL));
    if (nSel < 0) return std::string(sStored);
    std::string sText;
    Send_Message(hCombo, CB_GETLBTEXT, static_cast<WPARAM>(nSel), reinterpret_cast<LPARAM>(&sText));
    return sText;
}

// ---------------------------------------------------------------------------
// Template
// ---------------------------------------------------------------------------
// The club and the stadium's name on top; the picture with the structure,
// surface, fences and capacity to its right; the grades below; the buttons
// at the foot.
DIALOG_TEMPLATE Stadium_Editor_Template() {
    DIALOG_TEMPLATE t;
    t.nId = STADIUM_EDITOR_TEMPLATE;
    t.sCaption = "Stadium Editor";
    t.cx = 312;
    t.cy = 214;
    t.aItems = {
        {WC_COMBOBOX, "", IDC_TEAM_COMBO, 8, 6, 150, 12, COMBO},
        {WC_EDIT, "", IDC_STADIUM_NAME, 164, 6, 140, 12, EDIT},
    };
    // Right of the picture: structure and surface, then the numbers.
    int y = 28;
    for (int k = 0; k < 2; ++k, y += 13) {
        const STADIUM_CHOICE& c = gaStadiumChoices[k];
        t.aItems.push_back({WC_STATIC, c.szLabel, -1, 112, y + 2, 76, 9, SS_LEFT});
        t.aItems.push_back({WC_COMBOBOX, "", c.nId, 190, y, 76, 12, COMBO});
    }
    for (const STADIUM_NUMBER& n : gaStadiumNumbers) {
        t.aItems.push_back({WC_STATIC, n.szLabel, -1, 112, y + 2, 76, 9, SS_LEFT});
        t.aItems.push_back({WC_EDIT, "", n.nId, 190, y, 40, 12, EDIT});
        y += 13;
    }
    // Below the picture: the picture file and the grades in two columns.
    struct SLOT {
        const char* szLabel;
        int nId;
    };
    std::vector<SLOT> aSlots = {{"Photo File:", IDC_STADIUM_PHOTO}};
    for (size_t k = 2; k < gaStadiumChoices.size(); ++k)
        aSlots.push_back({gaStadiumChoices[k].szLabel, gaStadiumChoices[k].nId});
    for (size_t k = 0; k < aSlots.size(); ++k) {
        const int x = k < 4 ? 8 : 160;
        const int yRow = 136 + 14 * static_cast<int>(k % 4);
        t.aItems.push_back({WC_STATIC, aSlots[k].szLabel, -1, x, yRow + 2, 66, 9, SS_LEFT});
        t.aItems.push_back({WC_COMBOBOX, "", aSlots[k].nId, x + 68, yRow, 76, 12, COMBO});
    }
    t.aItems.push_back({WC_BUTTON, "&OK", IDOK, 96, 194, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 160, 194, 56, 14, BUTTON});
    return t;
}

// ---------------------------------------------------------------------------
// Showing and storing
// ---------------------------------------------------------------------------
static bool Is_Commissioner() { return Get_Universe_Value(UV_COMMISSIONER) != 0; }

static int Choice_Index(const STADIUM_CHOICE& c, int nValue) { return c.bSeating ? Factor_To_Index5(nValue) : nValue; }

static void Fill_Stadium_Choices(HWND hDlg) {
    for (const STADIUM_CHOICE& c : gaStadiumChoices) {
        HWND hCombo = Get_Dlg_Item(hDlg, c.nId);
        Clear_Combo_Box(hCombo);
        for (const char* sz : c.aszChoices) Send_Message(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sz));
    }
}

static void Fill_Stadium_Pictures(HWND hDlg) {
    const std::vector<std::string> asNames = List_Picture_Names(STADIUM_PICTURES, MAX_STADIUM_PHOTO);
    Fill_Picture_Combo(Get_Dlg_Item(hDlg, IDC_STADIUM_PHOTO), asNames);
    if (asNames.empty())
        Message_Box("No art files",
                    "There are no art files in the Stadium directory. Stadium pictures will not be displayed.",
                    MB_OK | MB_ICONEXCLAMATION, hDlg);
}

void Show_Stadium(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const bool bEdit = Is_Commissioner();
    const std::string sName = Get_Team_String(nTeam, TSTR_STADIUM);
    Set_Window_Text(hDlg, sName);
    Set_Dlg_Item_Text(hDlg, IDC_STADIUM_NAME, sName);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_STADIUM_NAME), bEdit);
    Enable_Window(Get_Dlg_Item(hDlg, IDC_TEAM_COMBO), true);
    Select_Picture(Get_Dlg_Item(hDlg, IDC_STADIUM_PHOTO), Get_Team_String(nTeam, TSTR_STADIUM_PHOTO));
    for (const STADIUM_CHOICE& c : gaStadiumChoices) {
        const int nIndex = Choice_Index(c, Get_Team_Stadium_Stat(nTeam, c.nStat));
        Send_Dlg_Item_Message(hDlg, c.nId, CB_SETCURSEL, static_cast<WPARAM>(nIndex));
        Enable_Window(Get_Dlg_Item(hDlg, c.nId), bEdit);
    }
    for (const STADIUM_NUMBER& n : gaStadiumNumbers) {
        Set_Dlg_Item_Int(hDlg, n.nId, Get_Team_Stadium_Stat(nTeam, n.nStat));
        Enable_Window(Get_Dlg_Item(hDlg, n.nId), bEdit);
    }
}

// A grade left as shown keeps the stored factor, so only a changed grade
// moves a seating factor to its grade's value.
static void Store_Choice(HWND hDlg, int nTeam, const STADIUM_CHOICE& c) {
    const int nIndex = static_cast<int>(Send_Dlg_Item_Message(hDlg, c.nId, CB_GETCURSEL));
    if (nIndex < 0) return;
    const int nStored = Get_Team_Stadium_Stat(nTeam, c.nStat);
    if (nIndex == Choice_Index(c, nStored)) return;
    Set_Team_Stadium_Stat(nTeam, c.nStat, c.bSeating ? Index5_To_Factor(nIndex) : nIndex);
}

void Store_Stadium(HWND hDlg) {
    if (!Is_Commissioner()) return;
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    if (!Is_Valid_Team(nTeam)) return;
    const std::string sName = Get_Dlg_Item_Text(hDlg, IDC_STADIUM_NAME).substr(0, MAX_STADIUM_NAME);
    Set_Team_String(sName, nTeam, TSTR_STADIUM);
    const std::string sPhoto = Get_Team_String(nTeam, TSTR_STADIUM_PHOTO);
    Set_Team_String(Chosen_Picture(Get_Dlg_Item(hDlg, IDC_STADIUM_PHOTO), sPhoto), nTeam, TSTR_STADIUM_PHOTO);
    for (const STADIUM_CHOICE& c : gaStadiumChoices) Store_Choice(hDlg, nTeam, c);
    for (const STADIUM_NUMBER& n : gaStadiumNumbers) {
        Set_Team_Stadium_Stat(nTeam, n.nStat, Get_Dlg_Item_Int(hDlg, n.nId));
    }
    Compute_Park_Factors(nTeam);
}

static RECT Stadium_Picture_Rect() {
    return Get_Dialog_Picture_Rect(Get_Stadium_Bitmap_Name(Get_Universe_Value(UV_CURRENT_TEAM)),
                                   STADIUM_EDITOR_PICTURE_SIZE, STADIUM_EDITOR_PICTURE_SIZE, STADIUM_EDITOR_PICTURE_X,
                                   STADIUM_EDITOR_PICTURE_Y);
}

static void Paint_Stadium_Picture(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    const RECT rc = Stadium_Picture_Rect();
    Draw_Bitmap(hdc, Get_Stadium_Bitmap_Name(Get_Universe_Value(UV_CURRENT_TEAM)), rc.left, rc.top);
    End_Paint(hDlg, &ps);
}

// The area of the picture shown before and of the one shown now: a smaller
// picture leaves no part of a larger one.
static void Redraw_Stadium_Picture(HWND hDlg, const RECT& rcBefore) {
    const RECT rc = Union_Rect(rcBefore, Stadium_Picture_Rect());
    Invalidate_Rect(hDlg, &rc, true);
}

static void Choose_Stadium_Team(HWND hDlg) {
    const int nTeam = Get_Chosen_Team(hDlg);
    if (nTeam < 0) return;
    const RECT rcBefore = Stadium_Picture_Rect();
    Store_Stadium(hDlg);
    Set_Current_Team(nTeam);
    Show_Stadium(hDlg);
    Redraw_Stadium_Picture(hDlg, rcBefore);
}

// Closing stores the shown stadium; outside commissioner mode nothing typed
// is stored, yet the park factors are worked out afresh from the stadium as
// stored and its city's altitude.
static void Close_Stadium_Editor(HWND hDlg) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    if (Is_Commissioner())
        Store_Stadium(hDlg);
    else if (Is_Valid_Team(nTeam))
        Compute_Park_Factors(nTeam);
    End_Dialog(hDlg, 1);
}

intptr_t Stadium_Editor_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
            Fill_Team_Combo(hDlg);
            Fill_Stadium_Pictures(hDlg);
            Fill_Stadium_Choices(hDlg);
            Show_Stadium(hDlg);
            return 1;
        case WM_PAINT: Paint_Stadium_Picture(hDlg); return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    const int nNotify = HIWORD(wParam);
    if (nId == IDC_TEAM_COMBO && nNotify == CBN_SELCHANGE) {
        Choose_Stadium_Team(hDlg);
        return 1;
    }
    if (nId == IDC_STADIUM_PHOTO && nNotify == CBN_SELCHANGE) {
        const RECT rcBefore = Stadium_Picture_Rect();
        Store_Stadium(hDlg);
        Redraw_Stadium_Picture(hDlg, rcBefore);
        return 1;
    }
    if (nId == IDOK || nId == IDCANCEL) {
        Close_Stadium_Editor(hDlg);
        return 1;
    }
    return 0;
}
