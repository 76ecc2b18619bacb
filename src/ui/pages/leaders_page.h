// The Leaders page: four boxes of the ten best players in categories the
// user chooses, for one league or both and for this season, last season,
// career or the minors. A click on a player opens his scouting report.
#pragma once

#include "model/dialog_ids.h"

#include "platform/draw.h"
#include "platform/window_types.h"

// The whole page: background, titles, the four title buttons, the boxes.
void Paint_Leaders_Page(HDC hdc);
// The boxes only, ranked afresh: also the repaint after each simulated day.
void Paint_Leader_Boxes(HDC hdc);

// Page-space points (636 x 438), from the page input.
// 1 over the titles, a box's title button and the hidden corner spot, 2 over
// a leader row, else 0: the page cursor.
int Leaders_Hit_Test(int x, int y);
void Leaders_Click(HWND hwnd, int x, int y);
// The scouting report of the player listed in that box and row, if any.
void Show_Leader_Report(int nBox, int nRow);
