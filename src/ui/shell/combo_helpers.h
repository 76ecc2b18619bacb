// Combo and list helpers of the dialogs: filling the shared club, period and
// grade combos, clearing, and showing file names without their extensions.
#pragma once

#include <string>
#include <string_view>

#include "platform/window_types.h"

void Clear_Combo_Box(HWND hCombo);
void Clear_List_Box(HWND hList);
void Fill_Grade_Combo(HWND hCombo);
// The club and statistics-period combo boxes that the roster dialogs share,
// and the string-table texts of the periods: this season, last season,
// career and the minor-league line, then the predicted line, which only the
// commissioner sees.
constexpr int IDC_TEAM_COMBO = 1132;
constexpr int IDC_STAT_VIEW_COMBO = 1223;
constexpr int FIRST_STAT_VIEW_STRING = 143;
constexpr int LAST_PLAYER_STAT_VIEW_STRING = 146;
constexpr int COMMISSIONER_STAT_VIEW_STRING = 147;
// Every league club by its full name, the viewed club selected.
void Fill_Team_Combo(HWND hDlg);
// The periods the player may see; a stored period he may no longer see
// falls back to this season.
void Fill_Stat_View_Combo(HWND hDlg);
std::string Strip_Extension(std::string_view sName);
void Strip_List_Extensions(HWND hList);
void Strip_Combo_Extensions(HWND hCombo);
// Nothing in the game calls this yet.
std::string Truncate_At_Char(std::string_view sText, char c);
