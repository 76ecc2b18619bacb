// The main window as the game's services see it.
#pragma once

#include <string_view>

#include "platform/window_types.h"

// Called after anything that changes what the current page shows: repaints
// the main window's client area at once.
void Redraw_Main_Window();
// Called when the window's title changes (a new day, a loaded game).
void Set_Main_Window_Text(std::string_view title);

// Called by start-up once the main window exists: the window that message
// boxes, dialogs and the progress window belong to (0 before then).
void Set_Platform_Main_Window(HWND hwnd);
HWND Platform_Main_Window();
