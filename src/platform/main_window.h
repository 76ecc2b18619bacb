// The main window as the game's services see it.
#pragma once

#include <string_view>

// Called after anything that changes what the current page shows: repaints
// the main window's client area.
void Redraw_Main_Window();
// Called when the window's title changes (a new day, a loaded game).
void Set_Main_Window_Text(std::string_view title);
