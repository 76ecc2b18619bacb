#include <algorithm>

#include "platform/message_loop.h"
#include "platform/window.h"
#include "platform/window_internal.h"

void Mark_Screen_Uncovered(const RECT&) {}

void Paint_Default(HWND hwnd) { Validate_Rect(hwnd, nullptr); }

LRESULT Erase_Background(HWND, WPARAM) { return 1; }

RECT Close_Box_Rect(HWND hwnd) {
    if (Get_Parent(hwnd) != 0 || !(Get_Window_Style(hwnd) & WS_SYSMENU) || Caption_Height(hwnd) == 0) return RECT{};
    RECT rc = Get_Window_Rect(hwnd);
    int nTop = rc.top + WINDOW_EDGE + (CAPTION_HEIGHT - CLOSE_BOX_SIZE) / 2;
    int nRight = rc.right - WINDOW_EDGE - 2;
    return RECT{nRight - CLOSE_BOX_SIZE - 1, nTop, nRight, nTop + CLOSE_BOX_SIZE - 2};
}

RECT Menu_Bar_Rect(HWND hwnd) {
    if (Get_Menu(hwnd) == 0) return RECT{};
    RECT rc = Get_Window_Rect(hwnd);
    int nTop = rc.top + WINDOW_EDGE + Caption_Height(hwnd);
    return RECT{rc.left + WINDOW_EDGE, nTop, rc.right - WINDOW_EDGE, nTop + MENU_BAR_HEIGHT};
}

void Paint_Window(HWND hwnd) {
    if (!Is_Window_Visible(hwnd)) {
        Take_Frame_Invalid(hwnd);
        Validate_Rect(hwnd, nullptr);
        return;
    }
    RECT rcScreen{};
    if (Take_Frame_Invalid(hwnd)) {
        Send_Message(hwnd, WM_NCPAINT);
        rcScreen = Get_Window_Rect(hwnd);
    }
    RECT rcUpdate;
    if (Get_Update_Rect(hwnd, &rcUpdate)) {
        Send_Message(hwnd, WM_PAINT);
        // A procedure that did not paint must not be asked again and again.
        RECT rcAfter;
        if (Get_Update_Rect(hwnd, &rcAfter) && rcAfter == rcUpdate) Validate_Rect(hwnd, nullptr);
        POINT o = Client_Origin(hwnd);
        rcScreen = Union_Rect(rcScreen, Offset_Rect(rcUpdate, o.x, o.y));
    }
    if (!Is_Rect_Empty(rcScreen)) Mark_Windows_Above_Invalid(hwnd, rcScreen);
}
