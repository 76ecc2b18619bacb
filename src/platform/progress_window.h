// The progress window: one small captioned window over the main window with
// a line of text and a bar, stepped by a long operation on the one thread.
#pragma once

#include <string>
#include <string_view>

// Called by long operations (saving, loading, building the schedule, the
// off-season steps) before their first step. Mode 0 shows the day reached,
// mode 1 a percentage of nMaximum steps.
void Open_Progress_Window(std::string_view title, int nMode, int nMaximum);
void Step_Progress(int n);
void Step_Progress_Once();
void Close_Progress_Window();
bool Is_Progress_Window_Open();
// The text line as it stands: mode 0 the day's date, mode 1 "n%".
std::string Format_Progress_Text();

// Mode 0 names a day number through the game's calendar, installed at
// start-up; without one the number itself is shown.
using PROGRESS_DAY_TEXT = std::string (*)(int nDay);
void Set_Progress_Day_Text(PROGRESS_DAY_TEXT pDayText);
