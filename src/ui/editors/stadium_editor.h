// The Stadium Editor: any club's stadium (name, picture, structure, surface,
// fences, playing-field and seating grades, capacity), editable only in
// commissioner mode; storing it recomputes the club's park factors.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_STADIUM_NAME = 1021;
constexpr int IDC_STADIUM_PHOTO = 1251;
constexpr int IDC_STADIUM_STRUCTURE = 1250;
constexpr int IDC_STADIUM_SURFACE = 1247;
constexpr int IDC_LEFT_FIELD = 1244;
constexpr int IDC_LEFT_CENTER = 1252;
constexpr int IDC_CENTER_FIELD = 1245;
constexpr int IDC_RIGHT_CENTER = 1254;
constexpr int IDC_RIGHT_FIELD = 1246;
constexpr int IDC_INFIELD_QUALITY = 1316;
constexpr int IDC_INFIELD_GRASS = 1317;
constexpr int IDC_VISIBILITY = 1318;
constexpr int IDC_FOUL_GROUND = 1312;
constexpr int IDC_STADIUM_CAPACITY = 1248;
constexpr int IDC_CONVENIENCE = 1309;
constexpr int IDC_COMFORT = 1310;
constexpr int IDC_SIGHT_LINES = 1311;

// The stadium picture: 200 x 200 centred at dialog point 55,80.
constexpr int STADIUM_EDITOR_PICTURE_SIZE = 200;
constexpr int STADIUM_EDITOR_PICTURE_X = 55;
constexpr int STADIUM_EDITOR_PICTURE_Y = 80;

DIALOG_TEMPLATE Stadium_Editor_Template();
intptr_t Stadium_Editor_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// The viewed club's stadium into the dialog (commissioner mode enables it).
void Show_Stadium(HWND hDlg);
// The dialog's fields into the viewed club's stadium and its park factors,
// numbers read as typed up to their first other character (no number is 0);
// outside commissioner mode nothing is stored.
void Store_Stadium(HWND hDlg);

// Shared by the picture combos of the stadium and city editors.
// True for a picture name that is safe to put into a path and fits its
// record (up to nMaxLength characters, so that it is stored whole).
bool Is_Listed_Picture_Name(std::string_view sName, size_t nMaxLength);
// The names of the pictures matching the pattern, in the order the folder
// lists them, without extension: every one Is_Listed_Picture_Name takes.
std::vector<std::string> List_Picture_Names(std::string_view sPattern, size_t nMaxLength);
// Fills a combo with the names and selects the one equal to sName without
// regard to case, or none.
void Fill_Picture_Combo(HWND hCombo, const std::vector<std::string>& asNames);
void Select_Picture(HWND hCombo, std::string_view sName);
// The chosen picture's name, or sStored when none is chosen.
std::string Chosen_Picture(HWND hCombo, std::string_view sStored);
