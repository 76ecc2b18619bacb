// The Strategies dialog: a club's eighteen game-strategy tendencies in six
// categories of three, one category at a time on three sliders from less
// to more (team statistics 10 to 27, 1000 neutral).
#pragma once

#include <string>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_STRATEGY_CATEGORY = 1223;
constexpr int IDC_STRATEGY_SLIDER = 1005;  // 1005-1007
constexpr int IDC_STRATEGY_LABEL = 1225;   // 1225-1227

constexpr int STRATEGY_CATEGORIES = 6;
constexpr int STRATEGIES_PER_CATEGORY = 3;
constexpr int STRATEGY_MAX = 2000;
constexpr int STRATEGY_TICK = 200;
constexpr int STRATEGY_PAGE_SIZE = 20;

std::string Get_Strategy_Category_Name(int nCategory);
std::string Get_Strategy_Name(int nCategory, int k);
// UV_STRATEGY_PAGE held to the six categories (a saved game may hold anything).
int Get_Strategy_Page();

DIALOG_TEMPLATE Strategies_Template();
intptr_t Strategies_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
void Fill_Strategy_Categories(HWND hDlg);
void Init_Strategy_Sliders(HWND hDlg);
// The category of UV_STRATEGY_PAGE: its names and the viewed club's values,
// the sliders enabled for a human-run club or in commissioner mode.
void Show_Strategy_Page(HWND hDlg);
// The three sliders into the viewed club's statistics of the category shown.
void Store_Strategy_Page(HWND hDlg);
