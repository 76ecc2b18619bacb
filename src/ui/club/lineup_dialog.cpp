#include "ui/club/lineup_dialog.h"

#include "engine/lineup_manager.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"

static constexpr const char* PITCHER_SLOT_ROW = "[Pitcher Slot]";

// The player's average as ".287", or "1.000".
static std::string Average_Column(int nValue) { return Roster_Column(Format_Average(nValue), 5); }

std::string Format_Lineup_Line(int nTeam, int nSlot) {
    const int nPeriod = Get_Dialog_Period();
    std::string sPosition = nSlot < Get_Lineup_Size(nTeam)
                                ? Get_Position_Abbrev(Get_Slot_Fielding_Position(nTeam, nSlot))
                                : Format_Player_Positions(nTeam, nSlot, 1);
    return Format_Roster_Name(nTeam, nSlot) + "\t" + Roster_Column(sPosition, 5) +
           Average_Column(Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_AVG)) +
           Roster_Column(Format_Count(Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_HR)), 4) +
           Roster_Column(Format_Average(Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_OBP)), 4) +
           Roster_Column(Format_Count(Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_SB)), 4);
}

// A place of the upper list is a batting-order position; of the lower list,
// a position past the line-up, which is the roster slot of that number.
static int Lineup_Slot_Of_Place(int nTeam, int nList, int nPlace) {
    return nList == UPPER_LIST ? Get_Batting_Order_Slot(nTeam, nPlace) : nPlace;
}

// Two batters trade places in the order. Past the line-up the order stands
// for the roster slots themselves, so two bench players trade records.
static void Lineup_Move(int nTeam, int nList, int nPlace, int nTarget) {
    if (nList == UPPER_LIST)
        Swap_Batting_Order(nTeam, nTarget, Get_Batting_Order_Slot(nTeam, nPlace));
    else
        Set_Fielder_Slot(nTeam, nTarget + 1, nPlace);
}

// The bench player takes over the starter's slot, position and turn at bat.
static void Lineup_Swap(int nTeam, int nUpperPlace, int nLowerPlace) {
    Swap_Batting_Order(nTeam, nUpperPlace, nLowerPlace);
}

static bool Lineup_Can_Release(int nTeam) { return Count_Team_Batters(nTeam) >= MIN_BATTERS_TO_RELEASE; }

static const ROSTER_DIALOG gLineupDialog = {
    LINEUP_TEMPLATE,
    "Lineup",
    {IDC_LINEUP_LIST, IDC_BENCH_LIST},
    {"Starting Lineup", "Bench Players"},
    {IDC_PITCHING_JUMP, IDC_DEFENSE_JUMP},
    {"&Pitching", "&Defense"},
    {PITCHING_TEMPLATE, DEFENSE_TEMPLATE},
    {99, 121, 143, 164, 187},
    &Fill_Lineup_List,
    &Lineup_Slot_Of_Place,
    &Lineup_Move,
    &Lineup_Swap,
    &Lineup_Can_Release,
    &Auto_Set_Lineup,
    nullptr,
};

DIALOG_TEMPLATE Lineup_Template() { return Roster_Dialog_Template(gLineupDialog); }

void Fill_Lineup_List(HWND hDlg, int nList) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    const int nLineup = Get_Lineup_Size(nTeam);
    std::vector<ROSTER_ROW> aRows;
    const int nFirst = nList == UPPER_LIST ? 0 : nLineup;
    const int nEnd = nList == UPPER_LIST ? nLineup : LAST_BATTER_SLOT + 1;
    for (int nOrder = nFirst; nOrder < nEnd; ++nOrder) {
        const int nSlot = Get_Batting_Order_Slot(nTeam, nOrder);
        if (Get_Player_ID(nTeam, nSlot) != 0) aRows.push_back({Format_Lineup_Line(nTeam, nSlot), nOrder});
    }
    if (nList == UPPER_LIST && !Uses_Designated_Hitter(nTeam)) aRows.push_back({PITCHER_SLOT_ROW, NO_PLACE});
    Show_Roster_Rows(hDlg, gLineupDialog, nList, aRows);
}

void Fill_Lineup_Lists(HWND hDlg) {
    Fill_Lineup_List(hDlg, UPPER_LIST);
    Fill_Lineup_List(hDlg, LOWER_LIST);
}

void Update_Lineup_Buttons(HWND hDlg) { Update_Roster_Buttons(hDlg, gLineupDialog); }

intptr_t Lineup_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    return Roster_Dialog_Proc(gLineupDialog, hDlg, nMessage, wParam, lParam);
}
