// The Edit Player dialog: in commissioner mode every field of one player
// (names, photo code, position, sex, health, age, contract, injury, peak
// ages) and his statistics of one period, with Clear, Copy and Delete.
#pragma once

#include <cstdint>

#include "model/dialog_ids.h"
#include "model/player.h"
#include "platform/dialog.h"

constexpr int IDC_EDIT_DELETE = 3;
constexpr int IDC_EDIT_PLAYER_ID = 1151;  // hidden
constexpr int IDC_EDIT_PEAK_START = 1152;
constexpr int IDC_EDIT_PEAK_END = 1153;
constexpr int IDC_EDIT_STAT = 1133;      // 1133-1144, the 12 statistics of the period
constexpr int IDC_EDIT_FIELDING = 1145;  // 1145-1150, the 6 fielding statistics
constexpr int IDC_EDIT_POSITION = 1217;
constexpr int IDC_EDIT_SEX = 1218;
constexpr int IDC_EDIT_HEALTH = 1219;
constexpr int IDC_EDIT_PERIOD = 1220;
constexpr int IDC_EDIT_STAT_LABEL = 1225;  // 1225-1236
constexpr int IDC_EDIT_SALARY = 1255;
constexpr int IDC_EDIT_CONTRACT = 1256;
constexpr int IDC_EDIT_COPY = 1258;
constexpr int IDC_EDIT_AGE = 1259;
constexpr int IDC_EDIT_PHOTO = 1260;
constexpr int IDC_EDIT_REFRESH = 1261;
constexpr int IDC_EDIT_SEASONS = 1262;
constexpr int IDC_EDIT_CLEAR = 1263;
constexpr int IDC_EDIT_INJURY = 1264;
constexpr int IDC_EDIT_FIRST_NAME = 1270;
constexpr int IDC_EDIT_LAST_NAME = 1271;
constexpr int IDC_EDIT_GROUP = 1272;
constexpr int IDC_EDIT_RATING = 1277;  // 1277-1283
constexpr int IDC_EDIT_DONE = 1285;
constexpr int IDC_EDIT_PLUS = 1286;
constexpr int IDC_EDIT_MINUS = 1287;
constexpr int IDC_EDIT_RATE = 1338;  // 1338-1341

constexpr int EDIT_STAT_BOXES = 12;
constexpr int EDIT_FIELDING_BOXES = 6;
constexpr int EDIT_RATING_LINES = 7;
constexpr int EDIT_RATE_LINES = 4;

DIALOG_TEMPLATE Edit_Player_Template();
intptr_t Edit_Player_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// Every control filled from the player of UV_PLAYER_TEAM / UV_PLAYER_SLOT.
void Show_Edit_Player_Fields(HWND hDlg);
// Every field back into the player and, unless the period is Peak, the 18
// statistics into the shown period; typed numbers are read up to their first
// character that is no digit. Stores nothing, and returns false, outside
// commissioner mode.
bool Store_Edit_Player_Fields(HWND hDlg);
