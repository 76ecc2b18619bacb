// The Standings page: one league at a time, each division's header with its
// four chosen-column buttons and one row per club in standings order,
// coloured by the club's race. Clicks switch the league, open the column
// chooser, and open a club's Lineup (left) or Pitching (right) dialog.
#pragma once

#include "model/dialog_ids.h"

#include "platform/draw.h"
#include "platform/window_types.h"

// The whole page: background, league title, division headers, column
// buttons, rows. Called by the page dispatcher on every paint.
void Paint_Standings_Page(HDC hdc);
// The rows only: the repaint after each simulated day.
void Paint_Standings_Rows(HDC hdc);
// The top of a division's block: empty divisions before it take no room.
int Get_Division_Top(int nDivision);

// Page-space points (636 x 438), from the page input.
// 1 over the league title (two leagues only) and the column buttons, 3 over
// a club's name, else 0: the page cursor.
int Standings_Hit_Test(int x, int y);
void Standings_Click(HWND hwnd, int x, int y);
void Standings_Right_Click(HWND hwnd, int x, int y);
