#include "ui/club/pitching_dialog.h"

#include "engine/lineup_manager.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/window.h"
#include "players/injuries.h"
#include "ui/shell/sound_help.h"

// A reliever's record: under four innings a game (innings x 100).
static constexpr int RELIEVER_INNINGS_PER_GAME = 400;

// An ERA (hundredths) in the five characters of its column: "99.99", then
// one decimal from 100 ("108.0"), then none from 1,000 ("1080"), so a huge
// ERA never pushes the rest of the row past its tab stops.
static std::string Format_Era_Column(int nEra) {
    if (nEra < 10000) return Format_Text("%d.%02d", nEra / 100, nEra % 100);
    if (nEra < 100000) return Format_Text("%d.%d", nEra / 100, nEra % 100 / 10);
    return Format_Text("%d", nEra / 100);
}

// Innings (tenths) in the five characters of their column ("999.2"; a
// sixth, even a padding blank, would reach the next tab stop): a career past
// 1,000 innings is shown in whole innings ("2316").
static std::string Format_Innings_Column(int nInnings) {
    if (nInnings < 10000) return Format_Text("%d.%d", nInnings / 10, nInnings % 10);
    return Format_Text("%d", nInnings / 10);
}

// The columns are padded one space a missing character, as in the other
// roster lists: two spaces are wider than a digit in the interface font, and
// a reliever's short innings would push the last columns out of the list.
std::string Format_Pitching_Line(int nTeam, int nSlot) {
    const int nPeriod = Get_Dialog_Period();
    auto Stat = [&](int nStat) { return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat); };
    const int nEra = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_ERA);
    const int nInnings = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_IP);
    return Format_Roster_Name(nTeam, nSlot) + "\t" + Roster_Column(Format_Era_Column(nEra), 5) +
           Roster_Column(Format_Innings_Column(nInnings), 5) + Roster_Column(Format_Count(Stat(PIT_K)), 4) +
           Roster_Column(Format_Count(Stat(PIT_BB)), 4) + Roster_Column(Format_Count(Stat(PIT_W)), 3) +
           Roster_Column(Format_Count(Stat(PIT_L)), 3) + Roster_Column(Format_Count(Stat(PIT_SV)), 3);
}

static int Pitching_Slot_Of_Place(int, int, int nPlace) { return nPlace; }

static void Pitching_Move(int nTeam, int, int nPlace, int nTarget) { Swap_Players(nTeam, nPlace, nTeam, nTarget); }

static void Pitching_Swap(int nTeam, int nUpperPlace, int nLowerPlace) {
    Swap_Players(nTeam, nUpperPlace, nTeam, nLowerPlace);
}

static bool Pitching_Can_Release(int nTeam) { return Count_Team_Pitchers(nTeam) >= MIN_PITCHERS_TO_RELEASE; }

// The next starter's button is the only one checked; they are enabled for a
// club that may be changed.
static void Update_Next_Starter(HWND hDlg, bool bEditable) {
    const int nNext = Get_Next_Starter(Get_Universe_Value(UV_CURRENT_TEAM));
    for (int k = 0; k < ROTATION_SIZE; ++k) {
        Check_Dlg_Button(hDlg, IDC_NEXT_STARTER + k, k == nNext ? BST_CHECKED : BST_UNCHECKED);
        Enable_Window(Get_Dlg_Item(hDlg, IDC_NEXT_STARTER + k), bEditable);
    }
}

static const ROSTER_DIALOG gPitchingDialog = {
    PITCHING_TEMPLATE,
    "Pitching",
    {IDC_ROTATION_LIST, IDC_BULLPEN_LIST},
    {"Starting Rotation", "Bullpen"},
    {IDC_LINEUP_JUMP, IDC_DEFENSE_JUMP},
    {"&Lineup", "&Defense"},
    {LINEUP_TEMPLATE, DEFENSE_TEMPLATE},
    {92, 112, 132, 148, 164, 180, 196},
    &Fill_Pitching_List,
    &Pitching_Slot_Of_Place,
    &Pitching_Move,
    &Pitching_Swap,
    &Pitching_Can_Release,
    &Auto_Set_Pitching_Staff,
    &Update_Next_Starter,
};

// The shared layout with a radio button beside each of the five rotation
// rows (a row is 8 dialog units high).
DIALOG_TEMPLATE Pitching_Template() {
    DIALOG_TEMPLATE t = Roster_Dialog_Template(gPitchingDialog);
    for (int k = 0; k < ROTATION_SIZE; ++k) {
        const unsigned nStyle = BS_RADIOBUTTON | (k == 0 ? WS_GROUP | WS_TABSTOP : 0u);
        t.aItems.push_back({WC_BUTTON, "", IDC_NEXT_STARTER + k, 235, 32 + 8 * k, 9, 8, nStyle});
    }
    return t;
}

void Fill_Pitching_List(HWND hDlg, int nList) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    std::vector<ROSTER_ROW> aRows;
    const int nFirst = nList == UPPER_LIST ? FIRST_ROTATION_SLOT : FIRST_BULLPEN_SLOT;
    const int nEnd = nList == UPPER_LIST ? LAST_ROTATION_SLOT + 1 : LAST_PITCHER_SLOT + 1;
    for (int nSlot = nFirst; nSlot < nEnd; ++nSlot) {
        if (Get_Player_ID(nTeam, nSlot) != 0) aRows.push_back({Format_Pitching_Line(nTeam, nSlot), nSlot});
    }
    Show_Roster_Rows(hDlg, gPitchingDialog, nList, aRows);
}

void Fill_Pitching_Lists(HWND hDlg) {
    Fill_Pitching_List(hDlg, UPPER_LIST);
    Fill_Pitching_List(hDlg, LOWER_LIST);
}

void Update_Pitching_Buttons(HWND hDlg) { Update_Roster_Buttons(hDlg, gPitchingDialog); }

// A tired pitcher may be named to start: the warning tone sounds and the
// choice stands.
static void Choose_Next_Starter(HWND hDlg, int k) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    if (!Is_Roster_Team_Editable(nTeam)) return;
    Set_Next_Starter(nTeam, k);
    if (Get_Pitcher_Tiredness(nTeam, FIRST_ROTATION_SLOT + k) > 0) Play_Default_Sound();
    Update_Pitching_Buttons(hDlg);
}

bool Is_Reliever_By_Record(int nTeam, int nSlot) {
    int nPeriod = PERIOD_CAREER;
    if (Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_G) == 0) nPeriod = PERIOD_PREDICTED;
    const int nGames = Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_G);
    const int nStarts = Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_GS);
    return nStarts < (nGames + 1) / 2 &&
           Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_IP_PER_GAME) < RELIEVER_INNINGS_PER_GAME;
}

intptr_t Pitching_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    if (nMessage == WM_COMMAND) {
        const int k = LOWORD(wParam) - IDC_NEXT_STARTER;
        if (k >= 0 && k < ROTATION_SIZE) {
            Choose_Next_Starter(hDlg, k);
            return 1;
        }
    }
    return Roster_Dialog_Proc(gPitchingDialog, hDlg, nMessage, wParam, lParam);
}
