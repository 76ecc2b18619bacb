// The virtual screen: 640 x 480 pixels in one 32-bit framebuffer (0x00RRGGBB,
// row after row), drawn by our own renderer and presented by the back end,
// and the fixed metrics of the desktop drawn on it.
#pragma once

#include <cstdint>

#include "platform/colors.h"
#include "platform/geometry.h"

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int SCREEN_BITS_PER_PIXEL = 32;  // never a palette display

// Fixed sizes of frames, captions, menus and scroll bars, in pixels.
enum SYSTEM_METRIC {
    SM_CXSCREEN,
    SM_CYSCREEN,
    SM_CXEDGE,  // 3-D window edge
    SM_CYEDGE,
    SM_CXBORDER,  // thin line border
    SM_CYBORDER,
    SM_CXFIXEDFRAME,  // frame of a dialog
    SM_CYFIXEDFRAME,
    SM_CYCAPTION,  // caption bar
    SM_CYMENU,     // one line of the menu bar
    SM_CXVSCROLL,  // width of a vertical scroll bar
    SM_CYHSCROLL,
    SM_CXSIZE,  // a caption button
    SM_CYSIZE,
    SYSTEM_METRIC_COUNT
};

// Called by window frames, menus, dialogs and game code that places windows;
// an unknown index gives 0.
int Get_System_Metrics(int nIndex);

// The framebuffer, SCREEN_WIDTH pixels per row. Drawing goes through device
// contexts; the back ends and the capture read it here.
uint32_t* Screen_Pixels();
uint32_t Get_Screen_Pixel(int x, int y);  // 0 outside the screen
RECT Screen_Rect();

// Set by every drawing call that changes a pixel; the SDL back end presents
// the framebuffer when a message loop finds it set and then clears it.
void Mark_Screen_Dirty();
bool Is_Screen_Dirty();
void Clear_Screen_Dirty();

// Called by the SDL back end for each frame it shows: the screen nScale
// times its size, each pixel an nScale x nScale square, into a picture of
// the same pixel layout whose rows are nPitchBytes apart.
void Scale_Screen(uint32_t* pTarget, int nPitchBytes, int nScale);

// Called at start-up and by tests: paints the whole screen one colour.
void Clear_Screen(COLORREF cr);
