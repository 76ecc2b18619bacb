// The Concessions dialog: the prices of hot dogs, beer and ice cream (moved
// in steps of five cents) with their pictures, and the profit each made in
// the last home game, per game this year and per game last year.
#pragma once

#include <span>

#include "model/dialog_ids.h"
#include "platform/dialog.h"
#include "ui/club/budget_levers.h"

constexpr int IDC_HOT_DOG_PRICE = 1160;
constexpr int IDC_HOT_DOG_SPIN = 1162;
constexpr int IDC_BEER_PRICE = 1159;
constexpr int IDC_BEER_SPIN = 1163;
constexpr int IDC_ICE_CREAM_PRICE = 1161;
constexpr int IDC_ICE_CREAM_SPIN = 1164;
constexpr int IDC_OTHER_TEAM = 1045;
// The profit groups: the figures for hot dogs, beer, ice cream and their
// total, and the titles of the two seasons' groups.
constexpr int IDC_LAST_GAME_HOT_DOGS = 1148;
constexpr int IDC_LAST_GAME_BEER = 1147;
constexpr int IDC_LAST_GAME_ICE_CREAM = 1146;
constexpr int IDC_LAST_GAME_TOTAL = 1149;
constexpr int IDC_THIS_YEAR_PROFITS = 1150;  // 1150-1153, in that order
constexpr int IDC_LAST_YEAR_PROFITS = 1154;  // 1154-1157
constexpr int IDC_THIS_YEAR_TITLE = 1097;
constexpr int IDC_LAST_YEAR_TITLE = 1098;

constexpr int CONCESSION_STEP = 5;
constexpr int CONCESSION_MAX = 10000;  // cents
// Each item's picture: 80 x 80 pixels centred on a dialog-unit point.
constexpr int CONCESSION_PICTURE_SIZE = 80;

std::span<const BUDGET_LEVER> Concessions_Levers();
DIALOG_TEMPLATE Concessions_Template();
intptr_t Concessions_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Writes every control from the viewed club's figures.
void Update_Concessions_Dialog(HWND hDlg);
