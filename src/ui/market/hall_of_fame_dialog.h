// The Hall Of Fame dialog: the inducted position players and pitchers, with
// the year each was inducted and his share of the vote (dialog 139).
#pragma once

#include <string>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_HALL_OF_FAME_BATTERS = 1210;
constexpr int IDC_HALL_OF_FAME_BATTER_SCOUTING = 1084;
constexpr int IDC_HALL_OF_FAME_PITCHERS = 1211;
constexpr int IDC_HALL_OF_FAME_PITCHER_SCOUTING = 1042;

DIALOG_TEMPLATE Hall_Of_Fame_Template();
intptr_t Hall_Of_Fame_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);

// A member's row: name, position (or "LHP" / "RHP"), induction year and
// vote, each followed by a tab.
std::string Format_Hall_Of_Fame_Row(int nPool, int nSlot);
