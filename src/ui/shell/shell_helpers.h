// Handing a file or a web address to the desktop: opened in the program the
// desktop uses for it, or printed. Used by the Print dialog and the help
// pages.
#pragma once

#include <string_view>

#include "platform/window_types.h"

// Opens a file (relative to the game folder) or an address; true when the
// desktop took it. The window is the one the request comes from.
bool Open_With_Shell(HWND hwnd, std::string_view sTarget);
// Sends a file to the printer; true when the print job was handed on.
bool Print_With_Shell(HWND hwnd, std::string_view sPath);
