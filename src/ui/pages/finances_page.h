// The Finances page: the clubs of one league, one row each, with five
// columns the user chooses from the franchise and money figures. The league
// and column buttons are handled with the page input (ui/menus.cpp).
#pragma once

#include "platform/draw.h"

constexpr int FINANCE_ROWS = 18;

// The whole page: background, column buttons, league button, rows. Called
// by the page dispatcher on every paint.
void Paint_Finances_Page(HDC hdc);
// The rows only: the repaint after each simulated day.
void Paint_Finances_Rows(HDC hdc);
void Paint_Finances_Column_Buttons(HDC hdc);
void Paint_Finances_League_Button(HDC hdc);
