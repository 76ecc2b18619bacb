// The News Preferences sheet: the Standings page's four chosen columns on one
// page, and the Leaders page's four box categories, league and period on the
// other. Apply (or OK) stores the choices and redraws the page on screen.
// Nothing in the game opens the sheet: the pages' heading choosers make the
// same choices where the player sees them.
#pragma once

#include "model/dialog_ids.h"
#include "platform/property_sheet.h"

// The pages' controls.
// Chosen columns 1 to 4 of the Standings page.
constexpr int IDC_STANDINGS_COLUMN1 = 1112;
// The Leaders page's boxes 1 to 4 (upper left, upper right, lower left,
// lower right), its league (first, second, both) and its period (this
// season, last season, career).
constexpr int IDC_LEADER_BOX1 = 1106;
constexpr int IDC_LEADER_BOX2 = 1107;
constexpr int IDC_LEADER_BOX3 = 1112;
constexpr int IDC_LEADER_BOX4 = 1113;
constexpr int IDC_LEADERS_FIRST_LEAGUE = 1101;
constexpr int IDC_LEADERS_BOTH_LEAGUES = 1103;
constexpr int IDC_LEADERS_THIS_SEASON = 1109;
constexpr int IDC_LEADERS_CAREER = 1111;

DIALOG_TEMPLATE Standings_Preferences_Template();
DIALOG_TEMPLATE Leaders_Preferences_Template();
// The sheet "News Preferences" with its pages "Standings" and "Leaders".
PROPERTY_SHEET News_Preferences_Template();
// Runs the sheet over hOwner; answers as Property_Sheet does.
int News_Preferences_Sheet(HWND hOwner);

intptr_t Standings_Preferences_Page_Proc(HWND hPage, unsigned nMessage, WPARAM wParam, LPARAM lParam);
intptr_t Leaders_Preferences_Page_Proc(HWND hPage, unsigned nMessage, WPARAM wParam, LPARAM lParam);

// Fills the combo with the 22 standings column names, or the 30 leader
// category names, and selects nSelected (nothing when it names none).
void Fill_Standings_Column_Combo(HWND hCombo, int nSelected);
void Fill_Leader_Stat_Combo(HWND hCombo, int nSelected);
