// Colours: a COLORREF holds red, green and blue as 0x00RRGGBB, the same
// layout as a framebuffer pixel, so drawing stores a colour unchanged.
#pragma once

#include <cstdint>

using COLORREF = uint32_t;

constexpr COLORREF RGB(int nRed, int nGreen, int nBlue) {
    return (static_cast<COLORREF>(nRed & 0xFF) << 16) | (static_cast<COLORREF>(nGreen & 0xFF) << 8) |
           static_cast<COLORREF>(nBlue & 0xFF);
}
constexpr int Get_Red(COLORREF cr) { return static_cast<int>((cr >> 16) & 0xFF); }
constexpr int Get_Green(COLORREF cr) { return static_cast<int>((cr >> 8) & 0xFF); }
constexpr int Get_Blue(COLORREF cr) { return static_cast<int>(cr & 0xFF); }

// The system colours of the desktop scheme that windows, controls, menus and
// captions are drawn in.
enum SYS_COLOR {
    COLOR_DESKTOP,
    COLOR_WINDOW,  // edit and list background
    COLOR_WINDOWTEXT,
    COLOR_WINDOWFRAME,
    COLOR_BTNFACE,  // dialogs, buttons, the 3-D face
    COLOR_BTNTEXT,
    COLOR_BTNSHADOW,
    COLOR_BTNHIGHLIGHT,
    COLOR_3DDKSHADOW,
    COLOR_3DLIGHT,
    COLOR_GRAYTEXT,   // disabled text
    COLOR_HIGHLIGHT,  // selected item
    COLOR_HIGHLIGHTTEXT,
    COLOR_ACTIVECAPTION,
    COLOR_INACTIVECAPTION,
    COLOR_CAPTIONTEXT,
    COLOR_INACTIVECAPTIONTEXT,
    COLOR_ACTIVEBORDER,
    COLOR_INACTIVEBORDER,
    COLOR_MENU,
    COLOR_MENUTEXT,
    COLOR_SCROLLBAR,
    COLOR_APPWORKSPACE,
    SYS_COLOR_COUNT
};

// Called by every control and frame painter; an index outside the table
// gives black.
COLORREF Get_Sys_Color(int nIndex);
