// The mouse cursor: a few standard shapes and the game's picture cursors;
// the SDL back end shows them as the system's cursors or as colour cursors
// made from the pictures, the headless one only keeps which is set.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

using HCURSOR = int;  // 0 is no cursor

enum STANDARD_CURSOR : HCURSOR {
    CURSOR_ARROW = 1,
    CURSOR_WAIT = 2,
    CURSOR_HAND = 3,
    CURSOR_CROSS = 4,
    CURSOR_IBEAM = 5,
    CURSOR_SIZE_ALL = 6,
};

// Called at start-up to get a cursor's handle: 0 for a shape it does not know.
HCURSOR Load_Cursor(int nShape);
// Called on mouse moves (and by a window class's cursor): answers the
// previous cursor. 0 hides nothing; it keeps the current shape.
HCURSOR Set_Cursor(HCURSOR hCursor);
HCURSOR Get_Cursor();

// The game's own cursors are pictures in the game folder: the cursor with
// resource id N is the 8- or 24-bit BMP file "cursors/N.bmp" (for example
// cursors/130.bmp). Pixels of the key colour, pure magenta (255, 0, 255), are
// transparent; the hot spot is the pixel the caller names (the top-left
// pixel unless told, and held inside the picture). Pictures larger than
// CURSOR_MAX_SIDE on a side are refused.
constexpr int CURSOR_MAX_SIDE = 64;
constexpr uint32_t CURSOR_KEY_COLOUR = 0xFF00FF;  // as a COLORREF
// Loads "cursors/<nResourceId>.bmp" under the game folder; the arrow when
// the file is missing or cannot be read.
HCURSOR Load_Game_Cursor(int nResourceId, int nHotX = 0, int nHotY = 0);
// Loads a cursor from a picture file (game path rules); the arrow when the
// file is missing or cannot be read. Loading one path twice with the same
// hot spot gives one handle.
HCURSOR Load_Cursor_Picture(std::string_view sPath, int nHotX = 0, int nHotY = 0);
// A picture cursor's pixels, top row first, as 0xAARRGGBB (alpha 0 where
// the key colour was), and the pixel that points; nullptr for the standard
// shapes.
struct CURSOR_PICTURE {
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint32_t> anArgb;
    int nHotX = 0;
    int nHotY = 0;
};
const CURSOR_PICTURE* Cursor_Picture(HCURSOR hCursor);
