#include "ui/market/trades_dialog.h"

#include <algorithm>
#include <string>

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "platform/controls.h"
#include "platform/error_log.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "season/trade_bargaining.h"
#include "season/trade_execution.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"
#include "ui/market/market_links.h"
#include "ui/market/scouting_report.h"
#include "ui/market/trade_talk_dialogs.h"
#include "ui/shell/dialog_styles.h"

static constexpr int ROSTER_POSITIONS_SHOWN = 2;
static constexpr int NO_LIST_INDEX = ROSTER_SLOTS;  // "no such row" and "no such slot"

static constexpr unsigned ROSTER_LIST = LBS_NOTIFY | LBS_USETABSTOPS | WS_BORDER | WS_VSCROLL | WS_TABSTOP;
static constexpr unsigned OFFER_LIST = LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP;

// The two sides' controls: roster list, Add and Scouting buttons, offer list,
// cash box and its arrows.
struct TRADE_SIDE_CONTROLS {
    int nRoster, nAdd, nScouting, nOffer, nCash, nSpin;
};
static constexpr TRADE_SIDE_CONTROLS SIDE_CONTROLS[2] = {
    {IDC_TRADE_USER_ROSTER, IDC_TRADE_USER_ADD, IDC_TRADE_USER_SCOUTING, IDC_TRADE_USER_OFFER, IDC_TRADE_USER_CASH,
     IDC_TRADE_USER_CASH_SPIN},
    {IDC_TRADE_PARTNER_ROSTER, IDC_TRADE_PARTNER_ADD, IDC_TRADE_PARTNER_SCOUTING, IDC_TRADE_PARTNER_OFFER,
     IDC_TRADE_PARTNER_CASH, IDC_TRADE_PARTNER_CASH_SPIN},
};

// Who each offered place was when the offer last held good slots: a nested
// dialog or the partner's line-up manager may move players between slots,
// and the offer is found again by these IDs afterwards.
struct OFFER_MEMORY {
    int nTeam[2];
    int32_t anID[2][TRADE_SIDE_PLAYERS];
};

DIALOG_TEMPLATE Trades_Template() {
    DIALOG_TEMPLATE t;
    t.nId = TRADES_TEMPLATE;
    t.sCaption = "Trades";
    t.cx = 314;
    t.cy = 224;
    t.aItems = {
        {WC_STATIC, "USER TEAM NAME:", IDC_TRADE_USER_TEAM, 4, 4, 192, 10, SS_LEFT | SS_NOPREFIX},
        {WC_STATIC, "Player", -1, 6, 15, 60, 10, SS_LEFT},
        {WC_STATIC, "Positions", -1, 76, 15, 34, 10, SS_LEFT},
        {WC_STATIC, "Age", -1, 111, 15, 18, 10, SS_LEFT},
        {WC_STATIC, "Salary", IDC_TRADE_USER_SALARY, 136, 15, 30, 10, SS_LEFT},
        {WC_STATIC, "Years", -1, 168, 15, 26, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_TRADE_USER_ROSTER, 4, 26, 192, 72, ROSTER_LIST},
        {WC_BUTTON, "&Scouting", IDC_TRADE_USER_SCOUTING, 4, 100, 54, 14, BUTTON},
        {WC_BUTTON, "&Add to deal", IDC_TRADE_USER_ADD, 62, 100, 60, 14, BUTTON},
        {WC_COMBOBOX, "", IDC_TRADE_PARTNER_COMBO, 4, 118, 192, 12, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {WC_STATIC, "Player", -1, 6, 133, 60, 10, SS_LEFT},
        {WC_STATIC, "Positions", -1, 76, 133, 34, 10, SS_LEFT},
        {WC_STATIC, "Age", -1, 111, 133, 18, 10, SS_LEFT},
        {WC_STATIC, "Salary", IDC_TRADE_PARTNER_SALARY, 136, 133, 30, 10, SS_LEFT},
        {WC_STATIC, "Years", -1, 168, 133, 26, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_TRADE_PARTNER_ROSTER, 4, 144, 192, 58, ROSTER_LIST},
        {WC_BUTTON, "&Scouting", IDC_TRADE_PARTNER_SCOUTING, 4, 206, 54, 14, BUTTON},
        {WC_BUTTON, "&Add to deal", IDC_TRADE_PARTNER_ADD, 62, 206, 60, 14, BUTTON},
        {WC_BUTTON, "Current Offer", -1, 200, 2, 110, 168, BS_GROUPBOX},
        {WC_STATIC, "(Dbl-clk to remove player)", -1, 204, 13, 104, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_TRADE_USER_OFFER, 204, 25, 102, 48, OFFER_LIST},
        {WC_STATIC, "and  $", IDC_TRADE_USER_CASH_LABEL, 204, 78, 26, 10, SS_LEFT},
        {WC_EDIT, "0", IDC_TRADE_USER_CASH, 232, 76, 30, 12, ES_LEFT | ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {WC_UPDOWN, "", IDC_TRADE_USER_CASH_SPIN, 263, 76, 9, 12, 0},
        {WC_STATIC, "million", IDC_TRADE_USER_MILLION, 274, 78, 32, 10, SS_LEFT},
        {WC_STATIC, "in exchange for...", -1, 204, 93, 104, 10, SS_LEFT},
        {WC_LISTBOX, "", IDC_TRADE_PARTNER_OFFER, 204, 104, 102, 44, OFFER_LIST},
        {WC_STATIC, "and  $", IDC_TRADE_PARTNER_CASH_LABEL, 204, 154, 26, 10, SS_LEFT},
        {WC_EDIT, "0", IDC_TRADE_PARTNER_CASH, 232, 152, 30, 12, ES_LEFT | ES_NUMBER | WS_BORDER | WS_TABSTOP},
        {WC_UPDOWN, "", IDC_TRADE_PARTNER_CASH_SPIN, 263, 152, 9, 12, 0},
        {WC_STATIC, "million", IDC_TRADE_PARTNER_MILLION, 274, 154, 32, 10, SS_LEFT},
        {WC_BUTTON, "&Submit Offer", IDC_TRADE_SUBMIT, 200, 174, 54, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
        {WC_BUTTON, "&Balance Cash", IDC_TRADE_BALANCE, 256, 174, 54, 14, BUTTON},
        {WC_BUTTON, "&Get Counter Offer", IDC_TRADE_COUNTER, 200, 190, 110, 14, BUTTON},
        {WC_BUTTON, "&Clear Offer", IDC_TRADE_CLEAR, 200, 206, 38, 14, BUTTON},
        {WC_BUTTON, "&Done", IDOK, 240, 206, 34, 14, BUTTON},
        {WC_BUTTON, "&Help", IDHELP, 276, 206, 34, 14, BUTTON},
    };
    return t;
}

// ---------------------------------------------------------------------------
// Clubs, slots and rows
// ---------------------------------------------------------------------------

// The club the user trades for while the dialog is open, chosen when it
// opens: the side 0 club of an offer prepared for it (a computer club's
// proposal stays with the club it was made to, whichever club is on view),
// otherwise the human club in focus or the commissioner's viewed club.
static int gnDialogUserTeam = NO_TEAM;

static int Get_Dialog_User_Team() { return gnDialogUserTeam; }

// A prepared offer names the clubs it is between when both are league clubs
// and not the same one.
static bool Names_Two_Clubs(const TRADE_OFFER& offer) {
    return Is_Valid_Team(offer.nTeam[0]) && Is_Valid_Team(offer.nTeam[1]) && offer.nTeam[0] != offer.nTeam[1];
}

int Get_Active_Player_Index(int nTeam, int n) {
    if (n < 0) return -1;
    int nSeen = -1;
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (Player_Exists(nTeam, nSlot) && ++nSeen == n) return nSlot;
    }
    Report_Error("Limit exceeded in Get_Active_Player_Index()");
    return NO_LIST_INDEX;
}

int Find_Roster_List_Index(int nTeam, int nSlot) {
    if (nSlot < 0 || nSlot >= ROSTER_SLOTS || !Player_Exists(nTeam, nSlot)) return NO_LIST_INDEX;
    int nPosition = 0;
    for (int s = 0; s < nSlot; ++s) {
        if (Player_Exists(nTeam, s)) ++nPosition;
    }
    return nPosition;
}

static int Get_Combo_Trade_Partner(HWND hDlg) {
    const LRESULT nRow = Send_Dlg_Item_Message(hDlg, IDC_TRADE_PARTNER_COMBO, CB_GETCURSEL);
    if (nRow < 0) return NO_TEAM;
    return static_cast<int>(Send_Dlg_Item_Message(hDlg, IDC_TRADE_PARTNER_COMBO, CB_GETITEMDATA, nRow));
}

// The club a side's roster list shows: the user's, or the partner's chosen
// in the combo box.
static int Get_Listed_Team(HWND hDlg, int nSide) {
    return nSide == 0 ? Get_Dialog_User_Team() : Get_Combo_Trade_Partner(hDlg);
}

// The slot of the side's selected roster row; -1 when no player is selected
// (no row, or a row whose player is gone).
static int Get_Selected_Roster_Slot(HWND hDlg, int nSide) {
    const int nList = SIDE_CONTROLS[nSide].nRoster;
    const LRESULT nRow = Send_Dlg_Item_Message(hDlg, nList, LB_GETCURSEL);
    if (nRow < 0) return -1;
    const int nSlot = static_cast<int>(Send_Dlg_Item_Message(hDlg, nList, LB_GETITEMDATA, nRow));
    if (nSlot < 0 || nSlot >= ROSTER_SLOTS || !Player_Exists(Get_Listed_Team(hDlg, nSide), nSlot)) return -1;
    return nSlot;
}

// Selects the row of the slot in the side's roster list; none when it is not there.
static void Select_Roster_Slot(HWND hDlg, int nSide, int nSlot) {
    const int nList = SIDE_CONTROLS[nSide].nRoster;
    const LRESULT nRows = Send_Dlg_Item_Message(hDlg, nList, LB_GETCOUNT);
    for (LRESULT nRow = 0; nRow < nRows; ++nRow) {
        if (Send_Dlg_Item_Message(hDlg, nList, LB_GETITEMDATA, nRow) == nSlot) {
            Send_Dlg_Item_Message(hDlg, nList, LB_SETCURSEL, nRow);
            return;
        }
    }
    Send_Dlg_Item_Message(hDlg, nList, LB_SETCURSEL, static_cast<WPARAM>(-1));
}

// The ID of the side's selected player, 0 for none.
static int32_t Get_Selected_Roster_ID(HWND hDlg, int nSide) {
    const int nSlot = Get_Selected_Roster_Slot(hDlg, nSide);
    return nSlot < 0 ? 0 : Get_Player_ID(Get_Listed_Team(hDlg, nSide), nSlot);
}

// The slot where the player of that ID now plays for the club; -1 when he
// no longer plays for it.
static int Find_Slot_By_ID(int nTeam, int32_t nID) {
    if (nID == 0) return -1;
    int8_t nFoundTeam = 0;
    int8_t nFoundSlot = 0;
    if (!Find_Player_ID_Parts(nID, &nFoundTeam, &nFoundSlot) || nFoundTeam != nTeam) return -1;
    return nFoundSlot;
}

static void Select_Roster_ID(HWND hDlg, int nSide, int32_t nID) {
    Select_Roster_Slot(hDlg, nSide, Find_Slot_By_ID(Get_Listed_Team(hDlg, nSide), nID));
}

// ---------------------------------------------------------------------------
// The offer kept by player ID
// ---------------------------------------------------------------------------

static OFFER_MEMORY Remember_Offer() {
    OFFER_MEMORY memory{};
    for (int nSide = 0; nSide < 2; ++nSide) {
        memory.nTeam[nSide] = gTradeOffer.nTeam[nSide];
        for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
            const int nSlot = gTradeOffer.nPlayer[nSide][i];
            const bool bPlayer = nSlot != NO_TRADE_SLOT && Player_Exists(memory.nTeam[nSide], nSlot);
            memory.anID[nSide][i] = bPlayer ? Get_Player_ID(memory.nTeam[nSide], nSlot) : 0;
        }
    }
    return memory;
}

// Puts back into each side of gTradeOffer the remembered players who still
// play for that side's club, at their present slots; the others drop out.
static void Resolve_Offer(const OFFER_MEMORY& memory) {
    for (int nSide = 0; nSide < 2; ++nSide) {
        const int nTeam = gTradeOffer.nTeam[nSide];
        Clear_Trade_Offer_Side(&gTradeOffer, nSide);
        for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
            const int nSlot = Find_Slot_By_ID(nTeam, memory.anID[nSide][i]);
            if (nSlot >= 0 && Can_Add_To_Trade_Offer(&gTradeOffer, nSide, nSlot)) {
                Add_To_Trade_Offer(&gTradeOffer, nSide, nSlot);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Filling the dialog
// ---------------------------------------------------------------------------

// The user's label, the partner combo (every other club, each row keeping
// its club) and the clubs of the offer.
static void Set_Trades_Dialog_Teams(HWND hDlg) {
    const int nUser = Get_Dialog_User_Team();
    int nPartner = Get_Universe_Value(UV_TRADE_PARTNER);
    std::string sUser = Get_Team_Full_Name(nUser);
    Str_Upper(sUser);
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_USER_TEAM, sUser);
    const int nCombo = IDC_TRADE_PARTNER_COMBO;
    Send_Dlg_Item_Message(hDlg, nCombo, CB_RESETCONTENT);
    LRESULT nSelected = 0;
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        if (nTeam == nUser) continue;
        const std::string sName = Get_Team_Full_Name(nTeam);
        const LRESULT nRow =
            Send_Dlg_Item_Message(hDlg, nCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sName.c_str()));
        Send_Dlg_Item_Message(hDlg, nCombo, CB_SETITEMDATA, nRow, nTeam);
        if (nTeam == nPartner) nSelected = nRow;
    }
    Send_Dlg_Item_Message(hDlg, nCombo, CB_SETCURSEL, nSelected);
    // A partner that is the user's own club (or none) gives way to the
    // first club of the list.
    nPartner = Get_Combo_Trade_Partner(hDlg);
    gTradeOffer.nTeam[0] = static_cast<int8_t>(nUser);
    gTradeOffer.nTeam[1] = static_cast<int8_t>(nPartner);
}

static void Init_Trades_Dialog_Teams(HWND hDlg) {
    Set_Trades_Dialog_Teams(hDlg);
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_USER_CASH, "0");
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_PARTNER_CASH, "0");
}

static std::string Padded(std::string sText, size_t nWidth) {
    Pad_Left(sText, nWidth);
    return sText + "\t";
}

static std::string Format_Trade_Roster_Row(int nTeam, int nSlot) {
    int nSalary = Get_Player_Attribute(nTeam, nSlot, PA_SALARY);
    if (Is_Active_Player(nTeam, nSlot)) nSalary = Max_Int(nSalary, MINIMUM_SALARY);
    return Padded(Get_Player_Sort_Name(nTeam, nSlot), 0) +
           Padded(Format_Player_Positions(nTeam, nSlot, ROSTER_POSITIONS_SHOWN), 5) +
           Padded(Format_Text("%d", Get_Player_Attribute(nTeam, nSlot, PA_AGE)), 2) +
           Padded("$" + Format_With_Commas(static_cast<long long>(nSalary) * 1000), 10) +
           Padded(Format_Text("%d", Get_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS)), 2);
}

// Keeps the list's selected row where it was, when the list still has that
// row; otherwise nothing is selected.
static void Keep_Selected_Row(HWND hDlg, int nList, LRESULT nSelected) {
    if (nSelected >= 0 && nSelected < Send_Dlg_Item_Message(hDlg, nList, LB_GETCOUNT)) {
        Send_Dlg_Item_Message(hDlg, nList, LB_SETCURSEL, nSelected);
    }
}

// One row per player in slot order, each keeping its slot; the selected row
// stays at its position, whoever is there now (callers that follow a player
// select him again by ID).
static void Fill_Trade_Roster_List(HWND hDlg, int nSide) {
    const int nList = SIDE_CONTROLS[nSide].nRoster;
    const int nTeam = Get_Listed_Team(hDlg, nSide);
    const LRESULT nSelected = Send_Dlg_Item_Message(hDlg, nList, LB_GETCURSEL);
    if (nSide == 1) {
        // The partner's manager sets his depth chart first, which moves his
        // players between slots: the offer follows them by ID.
        const OFFER_MEMORY memory = Remember_Offer();
        Auto_Manage_Team(nTeam);
        Resolve_Offer(memory);
    }
    static const int anTabStops[] = {74, 109, 123, 166};
    Send_Dlg_Item_Message(hDlg, nList, LB_SETTABSTOPS, 4, reinterpret_cast<LPARAM>(anTabStops));
    Send_Dlg_Item_Message(hDlg, nList, LB_RESETCONTENT);
    for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
        if (!Player_Exists(nTeam, nSlot)) continue;
        const std::string sRow = Format_Trade_Roster_Row(nTeam, nSlot);
        const LRESULT nRow =
            Send_Dlg_Item_Message(hDlg, nList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sRow.c_str()));
        Send_Dlg_Item_Message(hDlg, nList, LB_SETITEMDATA, nRow, nSlot);
    }
    Keep_Selected_Row(hDlg, nList, nSelected);
}

static void Fill_Trade_Offer_List(HWND hDlg, int nSide) {
    const int nList = SIDE_CONTROLS[nSide].nOffer;
    const int nTeam = gTradeOffer.nTeam[nSide];
    const LRESULT nSelected = Send_Dlg_Item_Message(hDlg, nList, LB_GETCURSEL);
    Send_Dlg_Item_Message(hDlg, nList, LB_RESETCONTENT);
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        const int nSlot = gTradeOffer.nPlayer[nSide][i];
        if (nSlot == NO_TRADE_SLOT) break;
        const std::string sRow =
            Format_Text("%s (%s)", Get_Player_Full_Name(nTeam, nSlot).c_str(),
                        Get_Position_Abbrev(Get_Player_Attribute(nTeam, nSlot, PA_POSITION)).c_str());
        Send_Dlg_Item_Message(hDlg, nList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(sRow.c_str()));
    }
    Keep_Selected_Row(hDlg, nList, nSelected);
}

static void Fill_Trade_Offer_Lists(HWND hDlg) {
    Fill_Trade_Offer_List(hDlg, 0);
    Fill_Trade_Offer_List(hDlg, 1);
}

static void Update_Trade_Buttons(HWND hDlg) {
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) Set_Dlg_Item_Text(hDlg, IDC_TRADE_SUBMIT, "&Force Trade");
    for (int nSide = 0; nSide < 2; ++nSide) {
        const int nSlot = Get_Selected_Roster_Slot(hDlg, nSide);
        Enable_Window(Get_Dlg_Item(hDlg, SIDE_CONTROLS[nSide].nAdd),
                      Can_Add_To_Trade_Offer(&gTradeOffer, nSide, nSlot));
        Enable_Window(Get_Dlg_Item(hDlg, SIDE_CONTROLS[nSide].nScouting), nSlot >= 0);
    }
}

static void Refresh_Trades_Dialog(HWND hDlg) {
    Init_Trades_Dialog_Teams(hDlg);
    Update_Trade_Buttons(hDlg);
    Fill_Trade_Roster_List(hDlg, 0);
    Fill_Trade_Roster_List(hDlg, 1);
    Fill_Trade_Offer_Lists(hDlg);
    Update_Trade_Buttons(hDlg);
}

static void Select_Offered_Player_In_Roster(HWND hDlg, int nSide) {
    const LRESULT nPlace = Send_Dlg_Item_Message(hDlg, SIDE_CONTROLS[nSide].nOffer, LB_GETCURSEL);
    if (nPlace >= 0 && nPlace < TRADE_SIDE_PLAYERS) {
        Select_Roster_Slot(hDlg, nSide, gTradeOffer.nPlayer[nSide][nPlace]);
    }
    Update_Trade_Buttons(hDlg);
}

void Show_Trade_Cash(HWND hDlg) {
    const int nCash = Get_Trade_Offer_Cash(&gTradeOffer);
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_USER_CASH, nCash >= 1 ? Format_Text("%d", nCash) : "0");
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_PARTNER_CASH, nCash >= 1 ? "0" : Format_Text("%d", -nCash));
    Invalidate_Rect(Get_Dlg_Item(hDlg, IDC_TRADE_USER_CASH), nullptr, true);
    Invalidate_Rect(Get_Dlg_Item(hDlg, IDC_TRADE_PARTNER_CASH), nullptr, true);
}

static void Clear_Trades_Dialog_Offer(HWND hDlg) {
    Clear_Trade_Offer_Players(&gTradeOffer);
    Update_Trade_Buttons(hDlg);
    Send_Dlg_Item_Message(hDlg, IDC_TRADE_USER_OFFER, LB_RESETCONTENT);
    Send_Dlg_Item_Message(hDlg, IDC_TRADE_PARTNER_OFFER, LB_RESETCONTENT);
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_USER_CASH, "0");
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_PARTNER_CASH, "0");
}

void Set_Trade_Points_Labels(HWND hDlg) {
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_USER_SALARY, "Points");
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_PARTNER_SALARY, "Points");
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_USER_CASH_LABEL, "and");
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_PARTNER_CASH_LABEL, "and");
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_USER_MILLION, "points");
    Set_Dlg_Item_Text(hDlg, IDC_TRADE_PARTNER_MILLION, "points");
}

// The offer the dialog opens on: one a caller prepared (UV_TRADE_PARTNER
// is NO_TEAM), between the clubs it names, else an empty one with the last
// partner. The lists are filled and each side's selected offered player is
// selected in its roster.
static void Show_Opening_Offer(HWND hDlg) {
    gnDialogUserTeam = Get_Trade_User_Team();
    if (Get_Universe_Value(UV_TRADE_PARTNER) == NO_TEAM) {
        Set_Universe_Value(UV_TRADE_PARTNER, gTradeOffer.nTeam[1]);
        if (Names_Two_Clubs(gTradeOffer)) gnDialogUserTeam = gTradeOffer.nTeam[0];
    } else {
        Init_Trade_Offer(&gTradeOffer);
    }
    // A prepared offer keeps only the players who play for the clubs the
    // dialog trades between.
    const OFFER_MEMORY memory = Remember_Offer();
    Refresh_Trades_Dialog(hDlg);
    Set_Universe_Value(UV_TRADE_PARTNER, gTradeOffer.nTeam[1]);
    Resolve_Offer(memory);
    Fill_Trade_Offer_Lists(hDlg);
    for (int nSide = 0; nSide < 2; ++nSide) Select_Offered_Player_In_Roster(hDlg, nSide);
}

// ---------------------------------------------------------------------------
// Nested dialogs
// ---------------------------------------------------------------------------

// A player handed over by Go Get in a report opened from here starts a
// fresh trade for him (nothing on the user's side, no cash), whichever club
// he plays for and whatever the offer held: the dialog shows it as it would
// on opening with that offer, no row of any list selected.
static void Adopt_Market_Player(HWND hDlg) {
    int nTeam = NO_TEAM;
    int nSlot = -1;
    if (!Take_Market_Adoption(&nTeam, &nSlot) || !Is_Valid_Team(nTeam)) return;
    Start_Trade_For_Player(nTeam, nSlot);
    for (const TRADE_SIDE_CONTROLS& c : SIDE_CONTROLS) {
        Send_Dlg_Item_Message(hDlg, c.nRoster, LB_SETCURSEL, static_cast<WPARAM>(-1));
        Send_Dlg_Item_Message(hDlg, c.nOffer, LB_SETCURSEL, static_cast<WPARAM>(-1));
    }
    Show_Opening_Offer(hDlg);
}

// After a nested dialog (which may have moved, edited, signed or released
// players) the lists are built anew and the offer and the selections are
// found again by player ID; what moved away drops out. The cash stays.
static void Resync_Trades_Dialog(HWND hDlg, const OFFER_MEMORY& memory, const int32_t anSelectedID[2]) {
    Set_Trades_Dialog_Teams(hDlg);
    Resolve_Offer(memory);
    for (int nSide = 0; nSide < 2; ++nSide) {
        Fill_Trade_Roster_List(hDlg, nSide);
        Select_Roster_ID(hDlg, nSide, anSelectedID[nSide]);
    }
    Fill_Trade_Offer_Lists(hDlg);
    Update_Trade_Buttons(hDlg);
    Adopt_Market_Player(hDlg);
}

static void Show_Trade_Scouting_Report(HWND hDlg, int nSide) {
    const int nSlot = Get_Selected_Roster_Slot(hDlg, nSide);
    if (nSlot < 0) return;
    const OFFER_MEMORY memory = Remember_Offer();
    const int32_t anSelectedID[2] = {Get_Selected_Roster_ID(hDlg, 0), Get_Selected_Roster_ID(hDlg, 1)};
    Show_Scouting_Report(Get_Listed_Team(hDlg, nSide), nSlot);
    Resync_Trades_Dialog(hDlg, memory, anSelectedID);
}

// ---------------------------------------------------------------------------
// Commands
// ---------------------------------------------------------------------------

static void Show_Cannot_Add_Message(int nSide) {
    if (gTradeOffer.nPlayer[nSide][TRADE_SIDE_PLAYERS - 1] != NO_TRADE_SLOT) {
        Show_Message("Can't add player to deal",
                     Format_Text("No more than %d players per team may be offered in a trade.", TRADE_SIDE_PLAYERS));
    } else {
        Show_Message("Can't add player to deal", "That player is already part of the trade offer.");
    }
}

// Adds the side's selected roster player; false when he may not be added.
static bool Add_Selected_Player(HWND hDlg, int nSide) {
    const int nSlot = Get_Selected_Roster_Slot(hDlg, nSide);
    if (!Can_Add_To_Trade_Offer(&gTradeOffer, nSide, nSlot)) return false;
    Add_To_Trade_Offer(&gTradeOffer, nSide, nSlot);
    Fill_Trade_Offer_List(hDlg, nSide);
    Update_Trade_Buttons(hDlg);
    return true;
}

// A new partner: his roster in the list (its selected row kept at its
// position), nothing of his offered; the cash stays. The buttons follow the
// row now selected.
static void Change_Trade_Partner(HWND hDlg) {
    const int nPartner = Get_Combo_Trade_Partner(hDlg);
    gTradeOffer.nTeam[1] = static_cast<int8_t>(nPartner);
    Clear_Trade_Offer_Side(&gTradeOffer, 1);
    Update_Trade_Buttons(hDlg);
    Send_Dlg_Item_Message(hDlg, IDC_TRADE_PARTNER_OFFER, LB_RESETCONTENT);
    Fill_Trade_Roster_List(hDlg, 1);
    Set_Universe_Value(UV_TRADE_PARTNER, nPartner);
    Update_Trade_Buttons(hDlg);
}

static void Remove_Offered_Player(HWND hDlg, int nSide) {
    const LRESULT nPlace = Send_Dlg_Item_Message(hDlg, SIDE_CONTROLS[nSide].nOffer, LB_GETCURSEL);
    if (nPlace < 0 || nPlace >= TRADE_SIDE_PLAYERS) return;
    Remove_From_Trade_Offer(&gTradeOffer, nSide, static_cast<int>(nPlace));
    Fill_Trade_Offer_List(hDlg, nSide);
    Update_Trade_Buttons(hDlg);
}

// A typed amount is read as a whole number of millions within 0-999; a box
// whose number was held to those bounds shows the amount offered.
static int Read_Trade_Cash_Box(HWND hDlg, int nBox) {
    const int nTyped = Get_Dlg_Item_Int(hDlg, nBox);
    const int nCash = Clamp_Int(0, nTyped, MAX_TRADE_CASH);
    if (nCash != nTyped) Set_Dlg_Item_Text(hDlg, nBox, Format_Text("%d", nCash));
    return nCash;
}

// One press of a cash arrow: a million more or less, held to the side's
// cash, to 999 and to 0; cash added on one side clears the other's.
static void Step_Trade_Cash(HWND hDlg, WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) != SB_THUMBPOSITION) return;
    const int nSpinId = Get_Dlg_Ctrl_ID(static_cast<HWND>(lParam));
    for (int nSide = 0; nSide < 2; ++nSide) {
        if (nSpinId != SIDE_CONTROLS[nSide].nSpin) continue;
        const int nBox = SIDE_CONTROLS[nSide].nCash;
        // The box's number as it stands, typed past 999 or not.
        long long nCash = static_cast<long long>(Get_Dlg_Item_Int(hDlg, nBox)) + (HIWORD(wParam) == 1 ? 1 : -1);
        nCash = std::min<long long>(nCash, Get_Trade_Cash_Limit(gTradeOffer.nTeam[nSide]));
        nCash = std::min<long long>(nCash, MAX_TRADE_CASH);
        nCash = std::max<long long>(nCash, 0);
        Set_Dlg_Item_Text(hDlg, nBox, Format_Text("%lld", nCash));
        if (nCash >= 1) Set_Dlg_Item_Text(hDlg, SIDE_CONTROLS[1 - nSide].nCash, "0");
    }
}

// Carries the trade out; the dialog starts over with an empty offer when it
// was made. Each roster list keeps its selected player while he stays with
// that club.
static bool Carry_Out_Trade(HWND hDlg) {
    const int32_t anSelectedID[2] = {Get_Selected_Roster_ID(hDlg, 0), Get_Selected_Roster_ID(hDlg, 1)};
    std::string sReason;
    if (Implement_Trade(&gTradeOffer, &sReason) != 1) {
        Show_Message("Illegal Trade", sReason);
        return false;
    }
    Refresh_Trades_Dialog(hDlg);
    for (int nSide = 0; nSide < 2; ++nSide) Select_Roster_ID(hDlg, nSide, anSelectedID[nSide]);
    Clear_Trades_Dialog_Offer(hDlg);
    return true;
}

static bool Check_Trade_Legality(bool bCash) {
    std::string sReason;
    if (!Check_Trade_Roster_Limits(&gTradeOffer, &sReason) || (bCash && !Check_Trade_Cash(&gTradeOffer, &sReason))) {
        Show_Message("Illegal Trade", sReason);
        return false;
    }
    return true;
}

// The partner's general manager rates the offer and answers.
static void Submit_To_Computer_Partner(HWND hDlg) {
    const int nPartner = gTradeOffer.nTeam[1];
    if (!Check_Trade_Legality(true)) return;
    const int nScore = Rate_Trade_For_Partner(&gTradeOffer);
    const int nAnswer = Show_Trade_Offer_Response(nPartner, nScore);
    if (nScore >= ACCEPTED_TRADE_SCORE) {
        if (nAnswer == 1) {
            if (Rate_Trade_For_Partner(&gTradeOffer) >= ACCEPTED_TRADE_SCORE) {
                if (Carry_Out_Trade(hDlg)) Change_Trade_Reputation(1);
            } else {
                Show_Message("Cheater", "That's not the trade I agreed to!");
                Change_Trade_Reputation(-1);
            }
        } else {
            Change_Trade_Reputation(-1);
        }
    } else if (nAnswer == 1) {
        Show_Trade_Hint();
    }
    Fill_Trade_Offer_Lists(hDlg);
}

static void Submit_Trade_Offer(HWND hDlg) {
    gTradeOffer.nCash =
        Read_Trade_Cash_Box(hDlg, IDC_TRADE_USER_CASH) - Read_Trade_Cash_Box(hDlg, IDC_TRADE_PARTNER_CASH);
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) {
        if (Check_Trade_Legality(false)) Carry_Out_Trade(hDlg);
        return;
    }
    const int nPartner = gTradeOffer.nTeam[1];
    if (Is_Human_Team(nPartner)) {
        // The other human manager is asked only about a trade within the
        // roster limits; the clubs' cash is theirs to weigh.
        if (!Check_Trade_Legality(false)) return;
        const std::string sQuestion =
            Format_Text("Does %s give permission for this trade?", Get_Team_String(nPartner, TSTR_MANAGER).c_str());
        if (Message_Box("Permission Needed", sQuestion, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TASKMODAL,
                        hDlg) == IDYES) {
            Carry_Out_Trade(hDlg);
        }
        return;
    }
    Submit_To_Computer_Partner(hDlg);
}

int Build_Counter_Offer(HWND hDlg) {
    if (!Find_Counter_Offer(&gTradeOffer)) {
        Show_Message("Try Something Else", "I can't build an acceptable trade for those players.");
        return 0;
    }
    Set_Universe_Value(UV_TRADE_PARTNER, gTradeOffer.nTeam[1]);
    Fill_Trade_Offer_Lists(hDlg);
    return 1;
}

// The cash that makes the offer just acceptable to the partner.
static void Balance_Trade_Cash(HWND hDlg) {
    if (!Check_Trade_Legality(false)) return;
    if (!Balance_Trade_Offer_Cash(&gTradeOffer)) {
        Show_Message("Illegal Trade", "You don't have enough cash to balance this trade.");
    }
    Show_Trade_Cash(hDlg);
    Fill_Trade_Offer_Lists(hDlg);
}

static void Open_Trades_Dialog(HWND hDlg) {
    Center_Window(hDlg, Get_Window(hDlg, GW_OWNER));
    Send_Dlg_Item_Message(hDlg, IDC_TRADE_USER_CASH_SPIN, UDM_SETRANGE, 0, 1);
    Send_Dlg_Item_Message(hDlg, IDC_TRADE_PARTNER_CASH_SPIN, UDM_SETRANGE, 0, 1);
    Show_Opening_Offer(hDlg);
    Push_Market_Host(MARKET_HOST_TRADES);
}

// Notifications of the roster and offer lists; false for other controls.
static bool Handle_Trade_List(HWND hDlg, int nId, int nNotify) {
    for (int nSide = 0; nSide < 2; ++nSide) {
        const TRADE_SIDE_CONTROLS& c = SIDE_CONTROLS[nSide];
        if (nId == c.nRoster) {
            if (nNotify == LBN_DBLCLK && !Add_Selected_Player(hDlg, nSide)) Show_Cannot_Add_Message(nSide);
            if (nNotify == LBN_SELCHANGE) Update_Trade_Buttons(hDlg);
            return true;
        }
        if (nId == c.nOffer) {
            if (nNotify == LBN_DBLCLK) {
                Remove_Offered_Player(hDlg, nSide);
            } else {
                Select_Offered_Player_In_Roster(hDlg, nSide);
            }
            return true;
        }
        if (nId == c.nAdd) {
            Add_Selected_Player(hDlg, nSide);
            return true;
        }
        if (nId == c.nScouting) {
            Show_Trade_Scouting_Report(hDlg, nSide);
            return true;
        }
    }
    return false;
}

intptr_t Trades_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG: Open_Trades_Dialog(hDlg); return 1;
        case WM_VSCROLL: Step_Trade_Cash(hDlg, wParam, lParam); return 0;
        // However the dialog ends, a report opened later hands its players elsewhere.
        case WM_DESTROY: Pop_Market_Host(); return 0;
        case WM_COMMAND: break;
        default: return 0;
    }
    const int nId = LOWORD(wParam);
    const int nNotify = HIWORD(wParam);
    if (nId == IDC_TRADE_PARTNER_COMBO) {
        if (nNotify == CBN_SELCHANGE) Change_Trade_Partner(hDlg);
        return 0;
    }
    if (Handle_Trade_List(hDlg, nId, nNotify)) return 0;
    switch (nId) {
        case IDC_TRADE_SUBMIT: Submit_Trade_Offer(hDlg); return 0;
        case IDC_TRADE_COUNTER: Build_Counter_Offer(hDlg); return 0;
        case IDC_TRADE_BALANCE: Balance_Trade_Cash(hDlg); return 0;
        case IDC_TRADE_CLEAR:
            Clear_Trades_Dialog_Offer(hDlg);
            Fill_Trade_Roster_List(hDlg, 1);
            return 0;
        case IDOK:
        case IDCANCEL: End_Dialog(hDlg, 1); return 1;
        default: return 0;
    }
}
