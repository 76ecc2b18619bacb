#include "ui/market/free_agents_dialog.h"

#include "engine/lineup_manager.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "season/contracts.h"
#include "season/offseason.h"
#include "season/roster_moves.h"
#include "ui/market/market_links.h"
#include "ui/market/player_rows.h"
#include "ui/market/scouting_report.h"
#include "ui/shell/dialog_styles.h"

static constexpr int BATTER_POSITIONS_SHOWN = 2;
static constexpr int FREE_AGENT_TAB_STOPS[] = {92, 122, 140};
static constexpr size_t FREE_AGENT_COLUMN_WIDTHS[] = {0, 5, 0, 0};

// One pool and the controls that show and act on it.
struct FREE_AGENT_LIST {
    int nPool;
    int nList;
    int nScouting;
    int nSign;
    const char* szKind;     // "Your team is currently filled with %s."
    const char* szCaption;  // the message when the roster has no room
};

static const FREE_AGENT_LIST gaFreeAgentLists[] = {
    {FREE_AGENT_BATTERS, IDC_FREE_AGENT_BATTERS, IDC_FREE_AGENT_BATTER_SCOUTING, IDC_SIGN_FREE_AGENT_BATTER, "batters",
     "Too Many Batters"},
    {FREE_AGENT_PITCHERS, IDC_FREE_AGENT_PITCHERS, IDC_FREE_AGENT_PITCHER_SCOUTING, IDC_SIGN_FREE_AGENT_PITCHER,
     "pitchers", "Too Many Pitchers"},
};

static void Add_Pool_Block(DIALOG_TEMPLATE* pTemplate, const FREE_AGENT_LIST& pool, const char* szHeading, int y) {
    pTemplate->aItems.insert(pTemplate->aItems.end(),
                             {
                                 {WC_STATIC, szHeading, -1, 10, y, 86, 10, SS_LEFT},
                                 {WC_STATIC, "P", -1, 100, y, 26, 10, SS_LEFT},
                                 {WC_STATIC, "Age", -1, 130, y, 18, 10, SS_LEFT},
                                 {WC_STATIC, "Seeking...", -1, 150, y, 70, 10, SS_LEFT},
                                 {WC_LISTBOX, "", pool.nList, 8, y + 10, 232, 76, LIST},
                                 {WC_BUTTON, "Scouting", pool.nScouting, 8, y + 88, 56, 14, BUTTON},
                                 {WC_BUTTON, "Sign", pool.nSign, 70, y + 88, 56, 14, BUTTON},
                             });
}

DIALOG_TEMPLATE Free_Agents_Template() {
    DIALOG_TEMPLATE t;
    t.nId = FREE_AGENTS_TEMPLATE;
    t.sCaption = "Free Agents";
    t.cx = 248;
    t.cy = 214;
    Add_Pool_Block(&t, gaFreeAgentLists[0], "Position Players", 4);
    Add_Pool_Block(&t, gaFreeAgentLists[1], "Pitchers", 108);
    t.aItems.push_back({WC_BUTTON, "&OK", IDOK, 184, 196, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP});
    t.aItems.push_back({WC_BUTTON, "&Help", IDHELP, 134, 196, 46, 14, BUTTON});
    return t;
}

std::string Format_Free_Agent_Seeking(int nAskSalary, int nAskYears) {
    const long long nTotal = static_cast<long long>(nAskSalary) * nAskYears;
    const char* szPlural = nAskYears > 1 ? "s" : "";
    if (nTotal >= 1000) {
        return Format_Text("$%lld.%lldM over %d year%s", nTotal / 1000, nTotal % 1000 / 100, nAskYears, szPlural);
    }
    if (nAskSalary > MINIMUM_SALARY) return Format_Text("$%lldK over %d year%s", nTotal, nAskYears, szPlural);
    return "Minimum Salary";
}

std::string Format_Free_Agent_Row(int nPool, int nSlot) {
    const std::string asColumns[] = {
        Get_Player_Full_Name(nPool, nSlot),
        nPool == FREE_AGENT_PITCHERS ? Get_Pitcher_Role_Name(nPool, nSlot)
                                     : Format_Player_Positions(nPool, nSlot, BATTER_POSITIONS_SHOWN),
        Format_Text("%d", Get_Player_Attribute(nPool, nSlot, PA_AGE)),
        Format_Free_Agent_Seeking(Get_Player_Attribute(nPool, nSlot, PA_ASK_SALARY),
                                  Get_Player_Attribute(nPool, nSlot, PA_ASK_YEARS)),
    };
    return Join_Row_Columns(asColumns, FREE_AGENT_COLUMN_WIDTHS);
}

// The human club in focus; the commissioner signs to the viewed club.
static int Signing_Team() {
    return Get_Universe_Value(UV_COMMISSIONER) != 0 ? Get_Universe_Value(UV_CURRENT_TEAM) : Get_Human_Team();
}

static HWND List_Of(HWND hDlg, const FREE_AGENT_LIST& pool) { return Get_Dlg_Item(hDlg, pool.nList); }

// Refills the pool's list in pool order; the selected position stays
// selected, so after a signing the player who moved up into it is.
static void Fill_Free_Agent_List(HWND hDlg, const FREE_AGENT_LIST& pool) {
    HWND hList = List_Of(hDlg, pool);
    const LRESULT nPosition = Send_Message(hList, LB_GETCURSEL);
    Fill_Pool_List(hList, pool.nPool, FREE_AGENT_TAB_STOPS, &Format_Free_Agent_Row);
    const LRESULT nRows = Send_Message(hList, LB_GETCOUNT);
    Send_Message(hList, LB_SETCURSEL, static_cast<WPARAM>(nPosition < nRows ? nPosition : -1));
}

static void Fill_Free_Agent_Lists(HWND hDlg) {
    for (const FREE_AGENT_LIST& pool : gaFreeAgentLists) Fill_Free_Agent_List(hDlg, pool);
}

static void Update_Free_Agent_Buttons(HWND hDlg) {
    for (const FREE_AGENT_LIST& pool : gaFreeAgentLists) {
        const bool bSelected = Send_Message(List_Of(hDlg, pool), LB_GETCURSEL) >= 0;
        Enable_Window(Get_Dlg_Item(hDlg, pool.nScouting), bSelected);
        Enable_Window(Get_Dlg_Item(hDlg, pool.nSign), bSelected);
    }
}

static void Select_Free_Agent(HWND hDlg, int nTeam, int nSlot) {
    for (const FREE_AGENT_LIST& pool : gaFreeAgentLists) {
        if (pool.nPool == nTeam) Select_Player_Row(List_Of(hDlg, pool), Get_Player_ID(nTeam, nSlot));
    }
}

// After any nested dialog: the pools may have changed under the lists, and
// a report's Go Get may have handed a free agent over to this dialog.
static void Refresh_After_Nested_Dialog(HWND hDlg) {
    Fill_Free_Agent_Lists(hDlg);
    int nTeam = 0;
    int nSlot = 0;
    if (Take_Market_Adoption(&nTeam, &nSlot)) Select_Free_Agent(hDlg, nTeam, nSlot);
}

static void Init_Free_Agents_Dialog(HWND hDlg) {
    Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
    Push_Market_Host(MARKET_HOST_FREE_AGENTS);
    // The player last shown is found again by his ID: sorting moves him.
    const int nShownTeam = Get_Universe_Value(UV_PLAYER_TEAM);
    const int nShownSlot = Get_Universe_Value(UV_PLAYER_SLOT);
    const bool bShownFreeAgent = (nShownTeam == FREE_AGENT_BATTERS || nShownTeam == FREE_AGENT_PITCHERS) &&
                                 nShownSlot >= 0 && nShownSlot < ROSTER_SLOTS && Player_Exists(nShownTeam, nShownSlot);
    const int32_t nShownID = bShownFreeAgent ? Get_Player_ID(nShownTeam, nShownSlot) : 0;
    Sort_Free_Agent_Pools();
    Fill_Free_Agent_Lists(hDlg);
    for (const FREE_AGENT_LIST& pool : gaFreeAgentLists) {
        if (pool.nPool == nShownTeam) Select_Player_Row(List_Of(hDlg, pool), nShownID);
    }
    if (Is_Multiplayer()) {
        Set_Window_Text(hDlg, "Free Agents (Sign to " + Get_Team_Full_Name(Signing_Team()) + ")");
    }
}

static void Show_Free_Agent_Report(HWND hDlg, const FREE_AGENT_LIST& pool) {
    const int nSlot = Get_Selected_Team_Slot(List_Of(hDlg, pool), pool.nPool);
    if (nSlot < 0) return;
    Show_Scouting_Report(pool.nPool, nSlot);
    Refresh_After_Nested_Dialog(hDlg);
}

static void Show_No_Roster_Room(const FREE_AGENT_LIST& pool, int nSlot) {
    Show_Message(pool.szCaption, Format_Text("Your team is currently filled with %s. You must release one in order to "
                                             "add %s.",
                                             pool.szKind, Get_Player_Full_Name(pool.nPool, nSlot).c_str()));
}

// The negotiation runs only when the club may pay; a roster without room
// for him is found once the contract is agreed, and the agreement is then
// undone. The agreed player is found again by his ID, as the contract
// dialog may have led to others that moved the pools.
static void Sign_Free_Agent(HWND hDlg, const FREE_AGENT_LIST& pool) {
    const int nTeam = Signing_Team();
    int nSlot = Get_Selected_Team_Slot(List_Of(hDlg, pool), pool.nPool);
    if (nSlot < 0) return;
    const int32_t nID = Get_Player_ID(pool.nPool, nSlot);
    if (Get_Team_Financial_Stat(nTeam, FS_CASH) < 0) {
        Show_Message("Debt", "Teams in debt are not allowed to sign free agents or increase payroll.");
        return;
    }
    const int nResult = Open_Contract_Offer(pool.nPool, nSlot);
    nSlot = Find_Team_Slot_By_ID(pool.nPool, nID);
    if (nResult == 1 && nSlot >= 0) {
        Accept_Contract_Demand(pool.nPool, nSlot);
        Set_Player_Attribute(pool.nPool, nSlot, PA_FA_SIGNED, 1);
        if (!Move_Player_To_Team(nTeam, pool.nPool, nSlot)) {
            Clear_Player_Contract(pool.nPool, nSlot);
            Set_Player_Attribute(pool.nPool, nSlot, PA_FA_SIGNED, 0);
            Show_No_Roster_Room(pool, nSlot);
        }
    }
    Refresh_After_Nested_Dialog(hDlg);
}

static const FREE_AGENT_LIST* Find_Pool_Of_Control(int nId) {
    for (const FREE_AGENT_LIST& pool : gaFreeAgentLists) {
        if (nId == pool.nList || nId == pool.nScouting || nId == pool.nSign) return &pool;
    }
    return nullptr;
}

intptr_t Free_Agents_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM) {
    switch (nMessage) {
        case WM_INITDIALOG:
            Init_Free_Agents_Dialog(hDlg);
            Update_Free_Agent_Buttons(hDlg);
            return 1;
        case WM_DESTROY: Pop_Market_Host(); return 0;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    if (nId == IDOK || nId == IDCANCEL) {
        End_Dialog(hDlg, 1);
        return 1;
    }
    const FREE_AGENT_LIST* pPool = Find_Pool_Of_Control(nId);
    if (pPool == nullptr) return 0;
    if (nId == pPool->nScouting || (nId == pPool->nList && HIWORD(wParam) == LBN_DBLCLK)) {
        Show_Free_Agent_Report(hDlg, *pPool);
    } else if (nId == pPool->nSign) {
        Sign_Free_Agent(hDlg, *pPool);
    }
    Update_Free_Agent_Buttons(hDlg);
    return 1;
}
