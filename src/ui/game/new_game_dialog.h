// The New Game dialog: the league database is loaded aside from the running
// game, the user picks a club, its nickname, the manager's name, the
// difficulty and the start-up options; PLAY starts the new game and Cancel
// keeps the running one.
#pragma once

#include "model/dialog_ids.h"
#include "platform/dialog.h"
#include "season/new_game.h"

constexpr int IDC_DIFFICULTY = 1008;
constexpr int IDC_NEW_GAME_TEAMS = 1010;
constexpr int IDC_MANAGER_NAME = 1013;
constexpr int IDC_TEAM_NAME = 1015;
constexpr int IDC_FRANCHISE_VALUE = 1016;
constexpr int IDC_STADIUM_SEATS = 1017;
constexpr int IDC_FAN_BASE = 1018;
constexpr int IDC_FAN_LOYALTY = 1019;
constexpr int IDC_FAN_INCOME = 1023;
constexpr int IDC_SALARY_TOTAL = 1093;
constexpr int IDC_SHUFFLE_PLAYERS = 1317;
constexpr int IDC_EQUALIZE_CITIES = 1318;
constexpr int IDC_SIMULATION_MODE = 1320;

// The city photo: 350 x 160 pixels centred on this dialog-unit point.
constexpr int CITY_PHOTO_WIDTH = 350;
constexpr int CITY_PHOTO_HEIGHT = 160;
constexpr int CITY_PHOTO_X = 179;
constexpr int CITY_PHOTO_Y = 76;

DIALOG_TEMPLATE New_Game_Template();
intptr_t New_Game_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);

// Every league club by its home name, "[home]" for a human-run one; the
// first is selected.
void Fill_New_Game_Teams(HWND hDlg);
// The selected club's nickname, and its city photo repainted.
void Show_New_Game_Team_Name(HWND hDlg);
// The selected club's fan base, loyalty, income, value, seats and payroll.
void Show_Franchise_Statistics(HWND hDlg);
// The four difficulty names, with one selected.
void Fill_Difficulty_Combo(HWND hDlg, int nSelection);
// The last manager name of the hall-of-fame file, when it can be read.
void Show_Manager_Name(HWND hDlg);
// What the dialog shows, as the new game takes it.
NEW_GAME_CHOICES Read_New_Game_Choices(HWND hDlg);
// Where the city photo lies in the dialog's client area.
RECT Get_City_Photo_Rect();
