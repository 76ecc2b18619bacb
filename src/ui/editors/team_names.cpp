#include "ui/editors/team_names.h"

#include <algorithm>
#include <string>

#include "model/game_state.h"
#include "model/league.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "platform/window.h"
#include "ui/shell/dialog_styles.h"
#include "ui/shell/sound_help.h"

// Layout of one division's group: two columns of three places.
static constexpr int GROUP_TOP = 22;
static constexpr int GROUP_STEP = 56;
static constexpr int GROUP_CY = 54;
static constexpr int COLUMN_STEP = 144;
static constexpr int ROW_STEP = 14;
static constexpr int PLACES_PER_COLUMN = 3;

int Count_Blank_Team_Names() {
    int nBlank = 0;
    for (int nTeam = 0; nTeam < MAX_LEAGUE_TEAMS; ++nTeam)
        if (Is_Valid_Team(nTeam) && Get_Team_String(nTeam, TSTR_NICKNAME).empty()) ++nBlank;
    return nBlank;
}

void Check_Team_Names() {
    int nBlank = Count_Blank_Team_Names();
    if (nBlank == 0) return;
    Show_Message("Team Names", nBlank == Count_Teams()
                                   ? "Your team names have not yet been initialized. Please take a few minutes to "
                                     "enter team names."
                                   : "You have some blank team names. Please take a minute to enter some team names.");
    // Each league in turn, also the second of a one-league database (its
    // boxes are then all disabled).
    Set_Universe_Value(UV_PAGE_LEAGUE, 0);
    int nFirst = Do_Dialog(TEAM_NAMES_TEMPLATE);
    Set_Universe_Value(UV_PAGE_LEAGUE, 1);
    int nSecond = Do_Dialog(TEAM_NAMES_TEMPLATE);
    if (nFirst == 0 && nSecond == 0) return;
    if (Save_Game("Universe.dat") != SAVE_OK)
        Show_Message("Team Names",
                     "Baseball Zurbo was unable to save the team names in Universe.dat. They will be "
                     "asked for again at the next start.");
}

// ---------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------
static void Add_Division_Group(DIALOG_TEMPLATE& t, int nDivision) {
    const int y = GROUP_TOP + nDivision * GROUP_STEP;
    t.aItems.push_back({WC_BUTTON, "[Division]", ganTeamNamesGroups[nDivision], 6, y, 288, GROUP_CY, BS_GROUPBOX});
    for (int i = 0; i < TEAM_NAMES_PLACES; ++i) {
        const int x = 12 + (i / PLACES_PER_COLUMN) * COLUMN_STEP;
        const int yRow = y + 11 + (i % PLACES_PER_COLUMN) * ROW_STEP;
        t.aItems.push_back({WC_STATIC, "[City]", gaanTeamNamesLabels[nDivision][i], x, yRow + 2, 62, 9, SS_LEFT});
        t.aItems.push_back({WC_EDIT, "", gaanTeamNamesEdits[nDivision][i], x + 64, yRow, 72, 12, EDIT});
    }
}

// The league name at the top, the three divisions under it, the buttons at
// the bottom.
DIALOG_TEMPLATE Team_Names_Template() {
    DIALOG_TEMPLATE t;
    t.nId = TEAM_NAMES_TEMPLATE;
    t.sCaption = "Team Names";
    t.cx = 300;
    t.cy = 214;
    t.aItems.push_back({WC_STATIC, "League:", -1, 8, 8, 34, 9, SS_LEFT});
    t.aItems.push_back({WC_EDIT, "", IDC_TEAM_NAMES_LEAGUE, 44, 6, 72, 12, EDIT});
    for (int d = 0; d < TEAM_NAMES_DIVISIONS; ++d) Add_Division_Group(t, d);
    t.aItems.push_back({WC_BUTTON, "&OK", IDC_TEAM_NAMES_OK, 8, 194, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Cancel", IDCANCEL, 64, 194, 50, 14, BUTTON});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 120, 194, 50, 14, BUTTON});
    t.aItems.push_back({WC_STATIC, "Page 1 of 1", IDC_TEAM_NAMES_PAGE, 180, 197, 54, 9, SS_RIGHT});
    t.aItems.push_back({WC_BUTTON, "&More Clubs", IDC_TEAM_NAMES_MORE, 238, 194, 56, 14, BUTTON});
    return t;
}

// The nicknames as typed so far, by club, kept while the player pages
// through the divisions; stored only by OK.
static std::string gasTypedNicknames[MAX_LEAGUE_TEAMS];
static int gnTeamNamesPage = 0;

static int Shown_League() { return std::clamp(Get_Universe_Value(UV_PAGE_LEAGUE), 0, NUM_LEAGUES - 1); }

static int Division_Of(int nDivision) { return TEAM_NAMES_DIVISIONS * Shown_League() + nDivision; }

// The club at a place of the page shown, or NO_TEAM.
static int Team_At(int nDivision, int nPlace) {
    const int nTeam = Get_Division_Team(Division_Of(nDivision), gnTeamNamesPage * TEAM_NAMES_PLACES + nPlace);
    return Is_Valid_Team(nTeam) ? nTeam : NO_TEAM;
}

static int Count_Pages() {
    int nMost = 0;
    for (int d = 0; d < TEAM_NAMES_DIVISIONS; ++d) {
        int n = 0;
        while (Is_Valid_Team(Get_Division_Team(Division_Of(d), n))) ++n;
        nMost = std::max(nMost, n);
    }
    return std::max(1, (nMost + TEAM_NAMES_PLACES - 1) / TEAM_NAMES_PLACES);
}

static void Show_Page(HWND hDlg) {
    for (int d = 0; d < TEAM_NAMES_DIVISIONS; ++d) {
        for (int i = 0; i < TEAM_NAMES_PLACES; ++i) {
            const int nTeam = Team_At(d, i);
            const bool bClub = nTeam != NO_TEAM;
            Set_Dlg_Item_Text(hDlg, gaanTeamNamesLabels[d][i], bClub ? Get_Team_String(nTeam, TSTR_CITY) : "");
            Set_Dlg_Item_Text(hDlg, gaanTeamNamesEdits[d][i], bClub ? gasTypedNicknames[nTeam] : "");
            Enable_Window(Get_Dlg_Item(hDlg, gaanTeamNamesEdits[d][i]), bClub);
        }
    }
    const int nPages = Count_Pages();
    Set_Dlg_Item_Text(hDlg, IDC_TEAM_NAMES_PAGE, Format_Text("Page %d of %d", gnTeamNamesPage + 1, nPages));
    Show_Window(Get_Dlg_Item(hDlg, IDC_TEAM_NAMES_PAGE), nPages > 1 ? SW_SHOW : SW_HIDE);
    Show_Window(Get_Dlg_Item(hDlg, IDC_TEAM_NAMES_MORE), nPages > 1 ? SW_SHOW : SW_HIDE);
}

// What the page's boxes hold, into the typed nicknames.
static void Keep_Page(HWND hDlg) {
    for (int d = 0; d < TEAM_NAMES_DIVISIONS; ++d)
        for (int i = 0; i < TEAM_NAMES_PLACES; ++i) {
            const int nTeam = Team_At(d, i);
            if (nTeam == NO_TEAM) continue;
            gasTypedNicknames[nTeam] = Get_Dlg_Item_Text(hDlg, gaanTeamNamesEdits[d][i]).substr(0, MAX_NICKNAME_LENGTH);
        }
}

static void Init_Team_Names_Dialog(HWND hDlg) {
    Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
    gnTeamNamesPage = 0;
    for (int nTeam = 0; nTeam < MAX_LEAGUE_TEAMS; ++nTeam)
        gasTypedNicknames[nTeam] = Is_Valid_Team(nTeam) ? Get_Team_String(nTeam, TSTR_NICKNAME) : std::string();
    Send_Dlg_Item_Message(hDlg, IDC_TEAM_NAMES_LEAGUE, EM_LIMITTEXT, MAX_LEAGUE_NAME_LENGTH);
    Set_Dlg_Item_Text(hDlg, IDC_TEAM_NAMES_LEAGUE, Get_League_Name(Shown_League()));
    for (int d = 0; d < TEAM_NAMES_DIVISIONS; ++d) {
        Set_Dlg_Item_Text(hDlg, ganTeamNamesGroups[d], Get_Division_Name(Division_Of(d)));
        for (int i = 0; i < TEAM_NAMES_PLACES; ++i)
            Send_Dlg_Item_Message(hDlg, gaanTeamNamesEdits[d][i], EM_LIMITTEXT, MAX_NICKNAME_LENGTH);
    }
    Show_Page(hDlg);
}

// Every nickname is stored as typed; one left blank is asked for again by
// the check at the next start.
static void Team_Names_Ok(HWND hDlg) {
    Keep_Page(hDlg);
    Set_League_Name(Shown_League(), Get_Dlg_Item_Text(hDlg, IDC_TEAM_NAMES_LEAGUE).substr(0, MAX_LEAGUE_NAME_LENGTH));
    for (int nTeam = 0; nTeam < MAX_LEAGUE_TEAMS; ++nTeam)
        if (Is_Valid_Team(nTeam) && Get_Team_League(nTeam) == Shown_League())
            Set_Team_String(gasTypedNicknames[nTeam], nTeam, TSTR_NICKNAME);
    End_Dialog(hDlg, 1);
}

intptr_t Team_Names_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    if (nMessage == WM_INITDIALOG) {
        Init_Team_Names_Dialog(hDlg);
        return 1;
    }
    if (nMessage != WM_COMMAND) return 0;
    switch (LOWORD(wParam)) {
        case IDC_TEAM_NAMES_OK: Team_Names_Ok(hDlg); return 1;
        case IDCANCEL: End_Dialog(hDlg, 0); return 1;
        case IDHELP: Show_Help(TEAM_NAMES_TEMPLATE); return 1;
        case IDC_TEAM_NAMES_MORE:
            Keep_Page(hDlg);
            gnTeamNamesPage = (gnTeamNamesPage + 1) % Count_Pages();
            Show_Page(hDlg);
            return 1;
    }
    return 0;
}
