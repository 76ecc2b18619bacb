// Day numbers of a season: day 0 is April 1 of the current year.
#pragma once

// Months run April (0) .. November (7); weekdays Monday (0) .. Sunday (6).
constexpr int NUM_MONTHS = 8;
constexpr int MONTH_SEPTEMBER = 5;
constexpr int DAYS_IN_WEEK = 7;
constexpr int SUNDAY = 6;

int Get_Month_Of_Day(int nDay);
int Get_Day_Of_Month(int nDay);
int Get_First_Day_Of_Month(int nMonth);
int Get_Days_In_Month(int nMonth);
int Get_Weekday(int nDay);
// Nothing in the game calls this yet.
int Get_Next_Weekday(int nWeekday);
int Count_Sundays_Before(int nDay);
int Get_First_Day_Of_Season();
int Get_Season_Length();
int Get_Days_Elapsed();
int Get_Season_Progress();
int Get_Season_Remaining();
int Get_Season_Phase();
bool Is_September_Or_Later();
// Today is the day of the All-Star game.
bool Is_All_Star_Day();
