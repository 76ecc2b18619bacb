// The Calendar page: one month (April to November) of the viewed club's
// schedule as a grid of day cells, past games with the score and coming
// games with the local start time. Arrows step the month, the club's name
// opens Other Team, a left click on a past game opens its box score and a
// right click its recap.
#pragma once

#include <string>

#include "model/dialog_ids.h"
#include "platform/draw.h"
#include "platform/window_types.h"

// UV_CALENDAR_MONTH holds 8 only for the instant of a switch.
constexpr int CALENDAR_MONTH_SWITCHING = 8;

void Paint_Calendar_Page(HDC hdc);
void Paint_Calendar_Team_Title(HDC hdc);
void Paint_Calendar_Record(HDC hdc);
void Paint_Calendar_Day(HDC hdc, int nDay);
void Paint_Calendar_Time_Zone(HDC hdc);

// The month shown, clamped to 0-8: the value comes from a saved game and
// names a picture.
int Get_Calendar_Month();
int Get_Calendar_Cell_X(int nDay);
int Get_Calendar_Cell_Y(int nDay);
// "Diamondbacks" reads "D-Backs" and "Devil Rays" "D-Rays".
std::string Shorten_Team_Nickname(const std::string& sNickname);
// "h:mm" of a stored start time (hhmm) in the club's time zone.
std::string Format_Calendar_Start_Time(int nTime, int nClub);
// The day of the shown month whose cell holds the point, -1 when none.
int Find_Calendar_Day(int x, int y);

// Page-space points (636 x 438), from the page input.
// 1 over an arrow or the club's name, 3 over a past game or the All-Star
// day, else 0: the page cursor.
int Calendar_Hit_Test(int x, int y);
void Calendar_Click(HWND hwnd, int x, int y);
void Calendar_Right_Click(HWND hwnd, int x, int y);
