// The heading choosers of the pages: a grid of buttons, one per column kind
// or category; the pressed one is stored into the universe value the page
// named in UV_HEADING_SLOT.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int FIRST_HEADING_BUTTON = 1242;

// "Standings Heading": the 22 column kinds of the Standings page.
DIALOG_TEMPLATE Standings_Heading_Template();
// "Financial Stat": the 17 column kinds of the Finances page.
DIALOG_TEMPLATE Financial_Stat_Template();
// "Leader Heading": the 30 categories of the Leaders page.
DIALOG_TEMPLATE Leader_Heading_Template();
// Button 1242 + k stores k and ends with 1; Cancel ends with 0 and stores nothing.
intptr_t Heading_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
