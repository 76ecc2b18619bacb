// The icon the desktop shows for the game's window (title bar, task bar,
// window switcher): a picture of the game folder read with the picture
// reader. The SDL back end sets it on its window; the headless back end
// keeps what it was given.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Pictures larger than this on a side are refused: the desktop scales icons
// down to a few dozen pixels anyway.
constexpr int WINDOW_ICON_MAX_SIDE = 256;

// An icon's pixels, top row first, each 0xAARRGGBB and opaque.
struct WINDOW_ICON {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint32_t> anArgb;
};

// Called by start-up beside the main window class's registration: reads the
// picture (game path rules) and hands it to the back end. False, with
// nothing shown or logged and the window left without an icon, when the
// picture is missing, cannot be read or is too large.
bool Set_Window_Icon(std::string_view sPath);
