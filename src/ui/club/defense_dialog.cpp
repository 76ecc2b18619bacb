#include "ui/club/defense_dialog.h"

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/text.h"
#include "model/universe.h"

static constexpr int FIELDERS = 8;  // catcher to right fielder, positions 1-8 in slots 0-7

static int64_t gnLeagueFieldingGames[NUM_FIELDING_POSITIONS];
static int64_t gnLeagueFieldingChances[NUM_FIELDING_POSITIONS];

static int Fielding_Games(int nTeam, int nSlot, int nPeriod, int nPosition) {
    return Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, FLD_GS) +
           Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, FLD_G);
}

static int Fielding_Chances(int nTeam, int nSlot, int nPeriod, int nPosition) {
    return Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, FLD_PO) +
           Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, FLD_A) +
           Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, FLD_E);
}

static bool Is_Fielding_Position(int nPosition) { return nPosition >= 0 && nPosition < NUM_FIELDING_POSITIONS; }

void Sum_League_Fielding() {
    const int nPeriod = Get_Dialog_Period();
    for (int p = 0; p < NUM_FIELDING_POSITIONS; ++p) {
        gnLeagueFieldingGames[p] = 0;
        gnLeagueFieldingChances[p] = 0;
    }
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        for (int nSlot = 0; nSlot <= LAST_BATTER_SLOT; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot)) continue;
            for (int p = 0; p < NUM_FIELDING_POSITIONS; ++p) {
                gnLeagueFieldingGames[p] += Fielding_Games(nTeam, nSlot, nPeriod, p);
                gnLeagueFieldingChances[p] += Fielding_Chances(nTeam, nSlot, nPeriod, p);
            }
        }
    }
}

int64_t Get_League_Fielding_Games(int nPosition) {
    return Is_Fielding_Position(nPosition) ? gnLeagueFieldingGames[nPosition] : 0;
}

int64_t Get_League_Fielding_Chances(int nPosition) {
    return Is_Fielding_Position(nPosition) ? gnLeagueFieldingChances[nPosition] : 0;
}

// Career chances times the league's games pass the 32-bit range: the
// products are worked in 64 bits. Without games of the player's, or without
// the league's chances and games to compare with, there is no figure.
std::string Format_Range(int nTeam, int nSlot, int nPosition) {
    if (!Is_Fielding_Position(nPosition)) return "--";
    const int nPeriod = Get_Dialog_Period();
    const int64_t nGames = Fielding_Games(nTeam, nSlot, nPeriod, nPosition);
    if (nGames == 0) return "--";
    if (gnLeagueFieldingChances[nPosition] == 0 || gnLeagueFieldingGames[nPosition] == 0) return "--";
    const int64_t nChances = Fielding_Chances(nTeam, nSlot, nPeriod, nPosition);
    const int64_t v =
        Mul_Div64(100, nChances * gnLeagueFieldingGames[nPosition], gnLeagueFieldingChances[nPosition] * nGames);
    if (v >= 100) return Format_Text("+%lld%%", static_cast<long long>(v - 100));
    return Format_Text("-%lld%%", static_cast<long long>(100 - v));
}

// A starter's row stands for the position his slot fields; a reserve's for
// his own position.
static int Row_Position(int nTeam, int nSlot) {
    return nSlot < FIELDERS ? Get_Slot_Fielding_Position(nTeam, nSlot)
                            : Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
}

std::string Format_Defense_Line(int nTeam, int nSlot) {
    const int nPeriod = Get_Dialog_Period();
    const int p = Row_Position(nTeam, nSlot);
    const bool bPosition = p >= 0 && p <= DESIGNATED_HITTER;
    const int nPercent = bPosition ? Get_Player_Position_Derived_Stat(nTeam, nSlot, nPeriod, p, DS_POS_FLD_PCT) : 0;
    const int nStarts = Is_Fielding_Position(p) ? Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, p, FLD_GS) : 0;
    return Format_Roster_Name(nTeam, nSlot) + "\t" + Roster_Column(Format_Player_Positions(nTeam, nSlot, 3), 8) +
           Roster_Column(Format_Average(nPercent), 5) + Roster_Column(Format_Range(nTeam, nSlot, p), 4) +
           Roster_Column(Format_Text("%d", nStarts), 4);
}

static int Defense_Slot_Of_Place(int, int, int nPlace) { return nPlace; }

// The fielder of the target place's position is exchanged with the player
// of the other place.
static void Defense_Move(int nTeam, int, int nPlace, int nTarget) {
    Set_Fielder_Slot(nTeam, Get_Slot_Fielding_Position(nTeam, nTarget), nPlace);
}

static void Defense_Swap(int nTeam, int nUpperPlace, int nLowerPlace) {
    Set_Fielder_Slot(nTeam, Get_Slot_Fielding_Position(nTeam, nUpperPlace), nLowerPlace);
}

static bool Defense_Can_Release(int nTeam) { return Count_Team_Batters(nTeam) >= MIN_BATTERS_TO_RELEASE; }

static const ROSTER_DIALOG gDefenseDialog = {
    DEFENSE_TEMPLATE,
    "Defense",
    {IDC_DEFENSE_LIST, IDC_BENCH_LIST},
    {"Starting Defense", "Bench Players"},
    {IDC_LINEUP_JUMP, IDC_PITCHING_JUMP},
    {"&Lineup", "&Pitching"},
    {LINEUP_TEMPLATE, PITCHING_TEMPLATE},
    {88, 129, 161, 185},
    &Fill_Defense_List,
    &Defense_Slot_Of_Place,
    &Defense_Move,
    &Defense_Swap,
    &Defense_Can_Release,
    &Auto_Set_Lineup,
    nullptr,
};

DIALOG_TEMPLATE Defense_Template() { return Roster_Dialog_Template(gDefenseDialog); }

void Fill_Defense_List(HWND hDlg, int nList) {
    const int nTeam = Get_Universe_Value(UV_CURRENT_TEAM);
    Sum_League_Fielding();
    std::vector<ROSTER_ROW> aRows;
    const int nFirst = nList == UPPER_LIST ? 0 : FIELDERS;
    const int nEnd = nList == UPPER_LIST ? FIELDERS : LAST_BATTER_SLOT + 1;
    for (int nSlot = nFirst; nSlot < nEnd; ++nSlot) {
        if (Get_Player_ID(nTeam, nSlot) != 0) aRows.push_back({Format_Defense_Line(nTeam, nSlot), nSlot});
    }
    Show_Roster_Rows(hDlg, gDefenseDialog, nList, aRows);
}

void Fill_Defense_Lists(HWND hDlg) {
    Fill_Defense_List(hDlg, UPPER_LIST);
    Fill_Defense_List(hDlg, LOWER_LIST);
}

void Update_Defense_Buttons(HWND hDlg) { Update_Roster_Buttons(hDlg, gDefenseDialog); }

intptr_t Defense_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    return Roster_Dialog_Proc(gDefenseDialog, hDlg, nMessage, wParam, lParam);
}
