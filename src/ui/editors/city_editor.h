// The City Editor ("Edit City") and its Rename City dialog: the league's
// table of cities with each city's picture; in commissioner mode a city's
// eight values are edited and cities are added, erased and renamed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/dialog_ids.h"
#include "platform/dialog.h"

constexpr int IDC_CITY_COMBO = 1288;
constexpr int IDC_CITY_PHOTO = 1251;
constexpr int IDC_CITY_POPULATION = 1289;
constexpr int IDC_CITY_REGION_POPULATION = 1290;
constexpr int IDC_CITY_NEW_POPULATION = 1291;
constexpr int IDC_CITY_INCOME = 1292;
constexpr int IDC_CITY_ALTITUDE = 1293;
constexpr int IDC_CITY_LONGITUDE = 1294;
constexpr int IDC_CITY_LATITUDE = 1295;
constexpr int IDC_CITY_TIME_ZONE = 1252;
constexpr int IDC_ADD_CITY = 3;
constexpr int IDC_EDIT_CITY_NAME = 4;
constexpr int IDC_ERASE_CITY = 1319;
constexpr int IDC_RENAME_CITY_NAME = 1286;

// The longest city name and picture name the city record holds.
constexpr size_t MAX_CITY_NAME = 19;
constexpr size_t MAX_CITY_PHOTO = 11;
// The city picture: 350 x 160 centred at dialog point 92,130.
constexpr int CITY_PICTURE_WIDTH = 350;
constexpr int CITY_PICTURE_HEIGHT = 160;
constexpr int CITY_PICTURE_X = 92;
constexpr int CITY_PICTURE_Y = 130;

DIALOG_TEMPLATE Edit_City_Template();
DIALOG_TEMPLATE Rename_City_Template();
intptr_t Edit_City_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
intptr_t Rename_City_Dialog_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam);
// The dialog's eight values and picture into the shown city
// (UV_CURRENT_CITY); outside commissioner mode nothing is stored.
void Store_City_Fields(HWND hDlg);

// A longitude or latitude in thousandths as a decimal text with three
// places ("-0.500"), and back: the decimal number the text starts with
// (after spaces, a sign, digits and a point with up to three places taken
// exactly, a fourth rounding) times 1000, reading stops at the first other
// character; text that starts with no number reads 0. A number past the
// 32-bit range is held to it.
std::string Format_City_Coordinate(int nThousandths);
int Read_City_Coordinate(std::string_view sText);
