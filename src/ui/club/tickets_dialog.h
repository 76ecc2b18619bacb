// The Tickets dialog: the ticket price (moved in steps of 25 cents) beside
// the stadium's picture, the last home game's gate, the sales and the
// attendance per game of this season and the last, and the city's profile.
#pragma once

#include <span>

#include "model/dialog_ids.h"
#include "platform/dialog.h"
#include "ui/club/budget_levers.h"

constexpr int IDC_TICKET_PRICE = 1020;
constexpr int IDC_TICKET_SPIN = 1167;
constexpr int IDC_AVERAGE_TICKET = 1152;
constexpr int IDC_LAST_ATTENDANCE = 1156;
constexpr int IDC_LAST_GATE = 1158;
// This season's and last season's figures, each pair's label beside it.
constexpr int IDC_SALES_YEAR = 1176;           // and 1177 for last season
constexpr int IDC_SALES_PER_GAME = 1172;       // and 1173
constexpr int IDC_ATTENDANCE_YEAR = 1101;      // and 1102
constexpr int IDC_ATTENDANCE_TOTAL = 1178;     // and 1179
constexpr int IDC_PER_GAME_YEAR = 1099;        // and 1100
constexpr int IDC_ATTENDANCE_PER_GAME = 1174;  // and 1175
// The city profile's four lines.
constexpr int IDC_PROFILE_POPULATION = 1289;
constexpr int IDC_PROFILE_REGION = 1290;
constexpr int IDC_PROFILE_INCOME = 1181;
constexpr int IDC_PROFILE_CAPACITY = 1182;

constexpr int TICKET_STEP = 25;
constexpr int TICKET_MAX = 50000;  // cents
// The stadium picture: 200 x 200 pixels centred on this dialog-unit point.
constexpr int STADIUM_PICTURE_SIZE = 200;
constexpr int STADIUM_PICTURE_X = 55;
constexpr int STADIUM_PICTURE_Y = 70;

std::span<const BUDGET_LEVER> Tickets_Levers();
DIALOG_TEMPLATE Tickets_Template();
intptr_t Tickets_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Writes every control from the viewed club's figures.
void Update_Tickets_Dialog(HWND hDlg);
