#include "platform/colors.h"

// The classic grey scheme with a dark blue caption.
static const COLORREF gaSysColors[SYS_COLOR_COUNT] = {
    RGB(0, 128, 128),    // desktop
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window text
    RGB(0, 0, 0),        // window frame
    RGB(192, 192, 192),  // button face
    RGB(0, 0, 0),        // button text
    RGB(128, 128, 128),  // button shadow
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),        // 3-D dark shadow
    RGB(223, 223, 223),  // 3-D light
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // inactive caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(192, 192, 192),  // menu
    RGB(0, 0, 0),        // menu text
    RGB(192, 192, 192),  // scroll bar
    RGB(128, 128, 128),  // application workspace
};

COLORREF Get_Sys_Color(int nIndex) {
    if (nIndex < 0 || nIndex >= SYS_COLOR_COUNT) return RGB(0, 0, 0);
    return gaSysColors[nIndex];
}
