// The League Editor: the league's clubs (added, erased, renamed, moved between
// divisions, run by a person or the computer) and its settings (names, DH
// rules, season length, trading deadline, start year, commissioner
// password). It changes the league only in commissioner mode and outside a
// Play run; the structure (clubs, divisions, season length, interleague
// play) only before the first day is played or after the season is over.
#pragma once

#include <cstdint>

#include "model/dialog_ids.h"
#include "model/league_limits.h"
#include "platform/dialog.h"

constexpr int IDC_LE_ERASE_TEAM = 10;
constexpr int IDC_LE_ADD_TEAM = 11;
constexpr int IDC_LE_HOME = 1302;
constexpr int IDC_LE_NICKNAME = 1287;
constexpr int IDC_LE_ABBREV = 1288;
constexpr int IDC_LE_CITY = 1133;
constexpr int IDC_LE_DIVISION = 1134;
constexpr int IDC_LE_FAN_LOYALTY = 1019;
constexpr int IDC_LE_FARM_SYSTEM = 1143;
constexpr int IDC_LE_HUMAN = 1097;
constexpr int IDC_LE_COMPUTER = 1098;
constexpr int IDC_LE_MANAGER = 1316;
constexpr int IDC_LE_LEAGUE_NAMES[] = {1021, 1023};
constexpr int IDC_LE_DH_RULES[] = {1022, 1024};
constexpr int IDC_LE_DIVISION_NAMES[] = {1303, 1304, 1305, 1309, 1310, 1311};
constexpr int IDC_LE_DIVISION_TEAMS[] = {1306, 1307, 1308, 1312, 1313, 1314};
constexpr int IDC_LE_GAMES_PER_SEASON = 1315;
constexpr int IDC_LE_INTERLEAGUE = 1025;
constexpr int IDC_LE_TRADING_DEADLINE = 1026;
constexpr int IDC_LE_START_YEAR = 1318;
constexpr int IDC_LE_INFLATOR = 1317;
constexpr int IDC_LE_YEARLY_INFLATION = 1027;
constexpr int IDC_LE_PASSWORD = 1319;
constexpr int IDC_LE_PASSWORD_LABEL = 1346;
// A new password is typed a second time here before it is stored.
constexpr int IDC_LE_PASSWORD_AGAIN = 1320;
constexpr int IDC_LE_PASSWORD_AGAIN_LABEL = 1347;
constexpr int IDC_LE_REFRESH = 1261;

// The league's limits.
constexpr int MIN_LEAGUE_TEAMS = 2;
constexpr int MAX_TEAM_TEXT = 31;
constexpr int MAX_LEAGUE_TEXT = 15;
constexpr int MAX_LEAGUE_PASSWORD = 254;

DIALOG_TEMPLATE League_Editor_Template();
intptr_t League_Editor_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Outside commissioner mode offers to switch it on; then tells when the
// structure cannot be changed today.
void Confirm_Editing_Enabled(HWND hDlg);
// The shown club's fields into the viewed club (editing only).
void Save_League_Editor_Team(HWND hDlg);
// The league-wide fields into the league (editing only); false when a new
// password was refused (typed twice differently), so the dialog stays open.
bool Save_League_Settings(HWND hDlg);
// True when the player may leave: at least two clubs, a human-run club, and
// a sound league; otherwise false with a message.
bool Check_League_Valid();
// True when no league holds more than its most clubs (the structure is then
// tidied: empty leagues and divisions close up); false with a message.
bool Check_League_Structure(HWND hDlg);
