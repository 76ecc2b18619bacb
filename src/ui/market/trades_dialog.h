// The Trades dialog: the user builds a trade with another club, hears the
// other general manager's verdict, asks for a counter offer or balances the
// offer with cash, and carries the trade out. It edits gTradeOffer.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_TRADE_USER_TEAM = 1121;
constexpr int IDC_TRADE_USER_ROSTER = 1124;
constexpr int IDC_TRADE_USER_SCOUTING = 1084;
constexpr int IDC_TRADE_USER_ADD = 1046;
constexpr int IDC_TRADE_PARTNER_COMBO = 1123;
constexpr int IDC_TRADE_PARTNER_ROSTER = 1125;
constexpr int IDC_TRADE_PARTNER_SCOUTING = 1042;
constexpr int IDC_TRADE_PARTNER_ADD = 1044;
constexpr int IDC_TRADE_USER_OFFER = 1126;
constexpr int IDC_TRADE_USER_CASH = 1127;
constexpr int IDC_TRADE_USER_CASH_SPIN = 1209;
constexpr int IDC_TRADE_PARTNER_OFFER = 1032;
constexpr int IDC_TRADE_PARTNER_CASH = 1022;
constexpr int IDC_TRADE_PARTNER_CASH_SPIN = 1138;
constexpr int IDC_TRADE_SUBMIT = 1128;
constexpr int IDC_TRADE_COUNTER = 1131;
constexpr int IDC_TRADE_BALANCE = 1132;
constexpr int IDC_TRADE_CLEAR = 1130;
constexpr int IDC_TRADE_USER_SALARY = 1344;
constexpr int IDC_TRADE_PARTNER_SALARY = 1345;
constexpr int IDC_TRADE_PARTNER_CASH_LABEL = 1340;
constexpr int IDC_TRADE_PARTNER_MILLION = 1341;
constexpr int IDC_TRADE_USER_CASH_LABEL = 1342;
constexpr int IDC_TRADE_USER_MILLION = 1343;

DIALOG_TEMPLATE Trades_Template();
// Opened by the Trades menu command, Go Get in Find Players and the
// scouting report, and a computer club's proposal the user wants to talk
// about (UV_TRADE_PARTNER NO_TEAM keeps the prepared offer). Ends with 1.
intptr_t Trades_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);

// Roster slot of list position n of a club's roster list (-1 for -1; 70
// when the roster runs out), and the reverse (70 when the slot is not listed).
int Get_Active_Player_Index(int nTeam, int n);
int Find_Roster_List_Index(int nTeam, int nSlot);
// Grows side 0 with the user's players the partner wants until the partner
// accepts: 1 then; 0 with a message and the offer as it was.
int Build_Counter_Offer(HWND hDlg);
// Writes the offer's cash into the box of the side that pays it.
void Show_Trade_Cash(HWND hDlg);
// Relabels the salary headings and cash labels as points; no command uses it.
void Set_Trade_Points_Labels(HWND hDlg);
