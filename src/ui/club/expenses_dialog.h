// The Expenses dialog: the club's costs per game, its farm, scouting and
// medical budgets (moved in steps of 500 dollars), this year's and last
// year's revenue and expenses and its cash, each with its league rank.
#pragma once

#include <span>

#include "model/dialog_ids.h"
#include "platform/dialog.h"
#include "ui/club/budget_levers.h"

constexpr int IDC_FARM_BUDGET = 1143;
constexpr int IDC_FARM_SPIN = 1144;
constexpr int IDC_SCOUTING_BUDGET = 1267;
constexpr int IDC_SCOUTING_SPIN = 1145;
constexpr int IDC_MEDICAL_BUDGET = 1142;
constexpr int IDC_MEDICAL_SPIN = 1146;
constexpr int IDC_PLAYER_SALARIES = 55253;
constexpr int IDC_EXPENSES_CASH = 1086;
constexpr int IDC_CASH_RANK = 1154;
// The figures per game and of the seasons, each with its league rank.
constexpr int IDC_OPERATING_EXPENSES = 1183;
constexpr int IDC_INCOME_TAX = 1188;
constexpr int IDC_OWNER_DIVIDENDS = 1064;
constexpr int IDC_REVENUE = 1184;
constexpr int IDC_EXPENSES = 1185;
constexpr int IDC_LAST_REVENUE = 1186;
constexpr int IDC_LAST_EXPENSES = 1187;
constexpr int IDC_SALARIES_RANK = 1065;
constexpr int IDC_OPERATING_RANK = 1067;
constexpr int IDC_TAX_RANK = 1068;
constexpr int IDC_DIVIDENDS_RANK = 1066;
constexpr int IDC_FARM_RANK = 1153;
constexpr int IDC_SCOUTING_RANK = 1069;
constexpr int IDC_MEDICAL_RANK = 1070;
constexpr int IDC_REVENUE_RANK = 1151;
constexpr int IDC_EXPENSES_RANK = 1152;
constexpr int IDC_LAST_REVENUE_RANK = 1080;
constexpr int IDC_LAST_EXPENSES_RANK = 1082;

constexpr int BUDGET_STEP = 500;
constexpr int BUDGET_MAX = 1000000;

// The three budgets, in dollars a game.
std::span<const BUDGET_LEVER> Expenses_Levers();
DIALOG_TEMPLATE Expenses_Template();
intptr_t Expenses_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Writes every control from the viewed club's figures.
void Update_Expenses_Dialog(HWND hDlg);
