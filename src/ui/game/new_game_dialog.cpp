#include "ui/game/new_game_dialog.h"

#include <string>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/paint.h"
#include "season/franchise_value.h"
#include "season/manager_hall_of_fame.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/dialog_styles.h"

// The club list (without a label, level with the options), the names and
// the difficulty down the left, the options along the top right, the city
// photo under them, the franchise and city figures across the bottom, PLAY
// and Help under those.
DIALOG_TEMPLATE New_Game_Template() {
    DIALOG_TEMPLATE t;
    t.nId = NEW_GAME_TEMPLATE;
    t.sCaption = "New Game";
    t.cx = 300;
    t.cy = 200;
    t.aItems = {
        {WC_COMBOBOX, "", IDC_NEW_GAME_TEAMS, 8, 9, 78, 12, COMBO},
        {WC_STATIC, "Team Name:", -1, 8, 34, 78, 9, LABEL},
        {WC_EDIT, "", IDC_TEAM_NAME, 8, 44, 78, 12, EDIT},
        {WC_STATIC, "Zurbo Name:", -1, 8, 62, 78, 9, LABEL},
        {WC_EDIT, "", IDC_MANAGER_NAME, 8, 72, 78, 12, EDIT},
        {WC_STATIC, "Difficulty Level:", -1, 8, 90, 78, 9, LABEL},
        {WC_COMBOBOX, "", IDC_DIFFICULTY, 8, 100, 78, 12, COMBO},
        {WC_BUTTON, "Shuffle Players", IDC_SHUFFLE_PLAYERS, 96, 10, 64, 10, CHECK},
        {WC_BUTTON, "Equalize Cities", IDC_EQUALIZE_CITIES, 164, 10, 64, 10, CHECK},
        {WC_BUTTON, "Simulation Mode", IDC_SIMULATION_MODE, 232, 10, 64, 10, CHECK},
        {WC_BUTTON, "Franchise Statistics", -1, 8, 122, 142, 52, BS_GROUPBOX},
        {WC_STATIC, "Franchise Value: n/a", IDC_FRANCHISE_VALUE, 14, 134, 130, 9, LABEL},
        {WC_STATIC, "Stadium Seats: n/a", IDC_STADIUM_SEATS, 14, 146, 130, 9, LABEL},
        {WC_STATIC, "Salary Total: n/a", IDC_SALARY_TOTAL, 14, 158, 130, 9, LABEL},
        {WC_BUTTON, "City Statistics", -1, 154, 122, 140, 52, BS_GROUPBOX},
        {WC_STATIC, "Fan Base: n/a", IDC_FAN_BASE, 160, 134, 128, 9, LABEL},
        {WC_STATIC, "Fan Loyalty: n/a", IDC_FAN_LOYALTY, 160, 146, 128, 9, LABEL},
        {WC_STATIC, "Fan Income: n/a", IDC_FAN_INCOME, 160, 158, 128, 9, LABEL},
        {WC_BUTTON, "&PLAY", IDOK, 172, 180, 60, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Help", IDHELP, 238, 180, 56, 14, BUTTON},
    };
    return t;
}

RECT Get_City_Photo_Rect() {
    const POINT pt = Get_Centered_Dialog_Point(CITY_PHOTO_WIDTH, CITY_PHOTO_HEIGHT, CITY_PHOTO_X, CITY_PHOTO_Y);
    return RECT{pt.x, pt.y, pt.x + CITY_PHOTO_WIDTH, pt.y + CITY_PHOTO_HEIGHT};
}

static int Selected(HWND hDlg, int nCombo) {
    return static_cast<int>(Send_Dlg_Item_Message(hDlg, nCombo, CB_GETCURSEL));
}

static void Add_Combo_Text(HWND hDlg, int nCombo, const std::string& s) {
    Send_Dlg_Item_Message(hDlg, nCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str()));
}

void Fill_New_Game_Teams(HWND hDlg) {
    Send_Dlg_Item_Message(hDlg, IDC_NEW_GAME_TEAMS, CB_RESETCONTENT);
    const int nTeams = Count_Teams();
    for (int nTeam = 0; nTeam < nTeams; ++nTeam) {
        const std::string sHome = Get_Team_String(nTeam, TSTR_CITY);
        Add_Combo_Text(hDlg, IDC_NEW_GAME_TEAMS, Is_Human_Team(nTeam) ? "[" + sHome + "]" : sHome);
    }
    Send_Dlg_Item_Message(hDlg, IDC_NEW_GAME_TEAMS, CB_SETCURSEL, 0);
    Show_New_Game_Team_Name(hDlg);
    Show_Franchise_Statistics(hDlg);
}

void Show_New_Game_Team_Name(HWND hDlg) {
    const RECT rc = Get_City_Photo_Rect();
    const RECT rcRepaint{rc.left - 5, rc.top - 5, rc.left + CITY_PHOTO_WIDTH + 5, rc.top + CITY_PHOTO_HEIGHT + 5};
    Invalidate_Rect(hDlg, &rcRepaint, true);
    const int nTeam = Selected(hDlg, IDC_NEW_GAME_TEAMS);
    Set_Dlg_Item_Text(hDlg, IDC_TEAM_NAME, Is_Valid_Team(nTeam) ? Get_Team_String(nTeam, TSTR_NICKNAME) : "");
}

void Show_Franchise_Statistics(HWND hDlg) {
    const int nTeam = Selected(hDlg, IDC_NEW_GAME_TEAMS);
    if (!Is_Valid_Team(nTeam)) return;
    const int nIncome = Get_Team_City_Stat(nTeam, CS_INCOME);
    const int nSeats = Get_Team_Stadium_Stat(nTeam, SA_CAPACITY);
    const int nPayroll = Get_Team_Financial_Stat(nTeam, FS_PAYROLL_TOTAL);
    Set_Dlg_Item_Text(hDlg, IDC_FAN_BASE,
                      "Fan Base: " + Format_With_Commas(Get_Team_City_Stat(nTeam, CS_REGION_POPULATION)));
    Set_Dlg_Item_Text(hDlg, IDC_FAN_LOYALTY,
                      "Fan Loyalty: " + Get_Fan_Attitude_Word(Get_Team_Financial_Stat(nTeam, FS_FAN_LOYALTY)));
    Set_Dlg_Item_Text(hDlg, IDC_FAN_INCOME, Format_Text("Fan Income: $%d,%03d", nIncome / 1000, nIncome % 1000));
    Set_Dlg_Item_Text(hDlg, IDC_FRANCHISE_VALUE,
                      Format_Text("Franchise Value: $%d Million", Get_Franchise_Value(nTeam) / 1000000));
    Set_Dlg_Item_Text(hDlg, IDC_STADIUM_SEATS, Format_Text("Stadium Capacity: %d,%03d", nSeats / 1000, nSeats % 1000));
    Set_Dlg_Item_Text(hDlg, IDC_SALARY_TOTAL,
                      Format_Text("Player Payroll: $%d.%d Million", nPayroll / 1000, nPayroll % 1000 / 100));
}

void Fill_Difficulty_Combo(HWND hDlg, int nSelection) {
    Send_Dlg_Item_Message(hDlg, IDC_DIFFICULTY, CB_RESETCONTENT);
    for (int nLevel = 0; nLevel < 4; ++nLevel) Add_Combo_Text(hDlg, IDC_DIFFICULTY, Get_Difficulty_Name(nLevel));
    Send_Dlg_Item_Message(hDlg, IDC_DIFFICULTY, CB_SETCURSEL, static_cast<WPARAM>(nSelection));
}

void Show_Manager_Name(HWND hDlg) { Set_Dlg_Item_Text(hDlg, IDC_MANAGER_NAME, Get_Hall_Of_Fame_Manager_Name()); }

NEW_GAME_CHOICES Read_New_Game_Choices(HWND hDlg) {
    NEW_GAME_CHOICES choices;
    choices.nTeam = Selected(hDlg, IDC_NEW_GAME_TEAMS);
    choices.szNickname = Get_Dlg_Item_Text(hDlg, IDC_TEAM_NAME).substr(0, 256);
    choices.szManager = Get_Dlg_Item_Text(hDlg, IDC_MANAGER_NAME).substr(0, 64);
    choices.nDifficulty = Selected(hDlg, IDC_DIFFICULTY);
    choices.bShufflePlayers = Is_Dlg_Button_Checked(hDlg, IDC_SHUFFLE_PLAYERS) == BST_CHECKED;
    choices.bEqualizeCities = Is_Dlg_Button_Checked(hDlg, IDC_EQUALIZE_CITIES) == BST_CHECKED;
    choices.bSimulationMode = Is_Dlg_Button_Checked(hDlg, IDC_SIMULATION_MODE) == BST_CHECKED;
    return choices;
}

// The selected club's city photo, drawn whole from the top left of its
// frame. A photo name that is not a plain file name gives no path and no
// picture.
static void Paint_City_Photo(HWND hDlg) {
    PAINTSTRUCT ps;
    HDC hdc = Begin_Paint(hDlg, &ps);
    const int nTeam = Selected(hDlg, IDC_NEW_GAME_TEAMS);
    const std::string sPath = Is_Valid_Team(nTeam) ? Get_City_Photo_Path(Get_Team_Stat(nTeam, TS_CITY)) : "";
    if (!sPath.empty()) {
        const RECT rc = Get_City_Photo_Rect();
        Draw_Bitmap(hdc, sPath, rc.left, rc.top);
    }
    End_Paint(hDlg, &ps);
}

// The database replaces the running game at once; a failed load has told the
// user why and leaves the running game as it was.
static void Open_Dialog(HWND hDlg) {
    Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
    if (!Open_New_Game()) {
        End_Dialog(hDlg, 0);
        return;
    }
    Fill_New_Game_Teams(hDlg);
    Fill_Difficulty_Combo(hDlg, 0);
    Show_Manager_Name(hDlg);
}

intptr_t New_Game_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG: Open_Dialog(hDlg); return 1;
        case WM_PAINT: Paint_City_Photo(hDlg); return 1;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    if (nId == IDC_NEW_GAME_TEAMS && HIWORD(wParam) == CBN_SELCHANGE) {
        Show_New_Game_Team_Name(hDlg);
        Show_Franchise_Statistics(hDlg);
        return 1;
    }
    if (nId == IDOK) {
        const NEW_GAME_CHOICES choices = Read_New_Game_Choices(hDlg);
        End_Dialog(hDlg, 1);
        Play_New_Game(choices);
        return 1;
    }
    // Cancel starts no season; the database loaded on opening stays.
    if (nId == IDCANCEL) {
        End_Dialog(hDlg, 0);
        return 1;
    }
    return 0;
}
