// Clubs without a nickname are named at start-up, one league at a time, and
// the league database is saved back when the names were confirmed.
#pragma once

#include <cstdint>

#include "model/dialog_ids.h"
#include "model/game_state.h"
#include "platform/dialog.h"

constexpr int IDC_TEAM_NAMES_LEAGUE = 1022;
constexpr int IDC_TEAM_NAMES_OK = 1312;
// Shown only when a division holds more clubs than one page has boxes.
constexpr int IDC_TEAM_NAMES_MORE = 1332;
constexpr int IDC_TEAM_NAMES_PAGE = 1333;
constexpr int TEAM_NAMES_DIVISIONS = DIVISIONS_PER_LEAGUE;
constexpr int TEAM_NAMES_PLACES = 6;
// The division group boxes, and per division the nickname boxes and the
// home-name labels of its places.
constexpr int ganTeamNamesGroups[TEAM_NAMES_DIVISIONS] = {1329, 1330, 1331};
constexpr int gaanTeamNamesEdits[TEAM_NAMES_DIVISIONS][TEAM_NAMES_PLACES] = {
    {1021, 1133, 1024, 1091, 1026, 1027}, {1023, 1134, 1025, 1092, 1028, 1029}, {1030, 1135, 1031, 1093, 1032, 1033}};
constexpr int gaanTeamNamesLabels[TEAM_NAMES_DIVISIONS][TEAM_NAMES_PLACES] = {
    {1310, 1311, 1313, 1314, 1315, 1316}, {1317, 1318, 1319, 1320, 1321, 1322}, {1323, 1324, 1325, 1326, 1327, 1328}};
constexpr int MAX_LEAGUE_NAME_LENGTH = 15;
constexpr int MAX_NICKNAME_LENGTH = 31;

// The valid league clubs whose nickname is empty.
int Count_Blank_Team_Names();
// Called by start-up right after the league database is loaded. Saves the
// database when either league's run ended with OK, and says so when that
// save fails.
void Check_Team_Names();

DIALOG_TEMPLATE Team_Names_Template();
// Edits the name of league UV_PAGE_LEAGUE and its clubs' nicknames, six
// clubs of each division per page. OK stores everything as typed and ends
// with 1; Cancel stores nothing and ends with 0.
intptr_t Team_Names_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
