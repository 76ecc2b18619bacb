// Painting windows: the desktop, frames, captions and close boxes, the
// DCs of WM_PAINT and outside it, and the order in which invalid windows are
// painted (bottom window first, parents before children).
#include <algorithm>

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/message_loop.h"
#include "platform/paint.h"
#include "platform/window.h"
#include "platform/window_internal.h"

void Mark_Screen_Uncovered(const RECT& rcScreen) {
    HDC hdc = Create_Screen_Dc();
    Fill_Rect(hdc, rcScreen, Solid_Brush(Get_Sys_Color(COLOR_DESKTOP)));
    Release_Dc(hdc);
}

RECT Visible_Client_Rect(HWND hwnd) {
    POINT o = Client_Origin(hwnd);
    RECT rc = Offset_Rect(Get_Client_Rect(hwnd), o.x, o.y);
    for (HWND h = Get_Parent(hwnd); h != 0; h = Get_Parent(h)) {
        POINT op = Client_Origin(h);
        rc = Intersect_Rect(rc, Offset_Rect(Get_Client_Rect(h), op.x, op.y));
    }
    return Intersect_Rect(rc, Screen_Rect());
}

// The window's whole rectangle as far as its ancestors let it show.
static RECT Visible_Window_Rect(HWND hwnd) {
    RECT rc = Get_Window_Rect(hwnd);
    for (HWND h = Get_Parent(hwnd); h != 0; h = Get_Parent(h)) {
        POINT op = Client_Origin(h);
        rc = Intersect_Rect(rc, Offset_Rect(Get_Client_Rect(h), op.x, op.y));
    }
    return Intersect_Rect(rc, Screen_Rect());
}

HDC Begin_Paint(HWND hwnd, PAINTSTRUCT* pPaint) {
    RECT rcUpdate{};
    bool bErase = false;
    Get_Update_Rect(hwnd, &rcUpdate, &bErase);
    Validate_Rect(hwnd, nullptr);
    POINT o = Client_Origin(hwnd);
    RECT rcClip = Intersect_Rect(Visible_Client_Rect(hwnd), Offset_Rect(rcUpdate, o.x, o.y));
    HDC hdc = Create_Dc(o, rcClip);
    if (bErase) Send_Message(hwnd, WM_ERASEBKGND, static_cast<WPARAM>(hdc), 0);
    if (pPaint) {
        pPaint->hdc = hdc;
        pPaint->fErase = bErase;
        pPaint->rcPaint = rcUpdate;
    }
    return hdc;
}

void End_Paint(HWND, const PAINTSTRUCT* pPaint) {
    if (pPaint) Release_Dc(pPaint->hdc);
}

HDC Get_Window_Dc(HWND hwnd) {
    if (!Is_Window_Visible(hwnd)) return Create_Dc(Client_Origin(hwnd), RECT{});
    return Create_Dc(Client_Origin(hwnd), Visible_Client_Rect(hwnd));
}

void Release_Window_Dc(HWND hwnd, HDC hdc) {
    RECT rcScreen{};
    if (Is_Valid_Dc(hdc)) rcScreen = Offset_Rect(Get_Dc_Clip(hdc), Get_Dc_Origin(hdc).x, Get_Dc_Origin(hdc).y);
    Release_Dc(hdc);
    if (Is_Rect_Empty(rcScreen) || !Is_Window(hwnd)) return;
    Invalidate_Children_Over(hwnd, rcScreen, true);
    Mark_Windows_Above_Invalid(hwnd, rcScreen);
}

void Paint_Default(HWND hwnd) {
    PAINTSTRUCT ps;
    Begin_Paint(hwnd, &ps);
    End_Paint(hwnd, &ps);
}

LRESULT Erase_Background(HWND hwnd, WPARAM wParam) {
    const WINDOW_RECORD* w = Find_Window_Record(hwnd);
    if (w == nullptr || w->nBackground == 0) return 0;
    HDC hdc = static_cast<HDC>(wParam);
    Fill_Rect(hdc, Get_Client_Rect(hwnd), Solid_Brush(Get_Sys_Color(w->nBackground - 1)));
    return 1;
}

RECT Close_Box_Rect(HWND hwnd) {
    if (Get_Parent(hwnd) != 0 || !(Get_Window_Style(hwnd) & WS_SYSMENU) || Caption_Height(hwnd) == 0) return RECT{};
    RECT rc = Get_Window_Rect(hwnd);
    int nTop = rc.top + WINDOW_EDGE + (CAPTION_HEIGHT - 14) / 2;
    int nRight = rc.right - WINDOW_EDGE - 2;
    return RECT{nRight - 16, nTop, nRight, nTop + 14};
}

RECT Menu_Bar_Rect(HWND hwnd) {
    if (Get_Menu(hwnd) == 0) return RECT{};
    RECT rc = Get_Window_Rect(hwnd);
    int nTop = rc.top + WINDOW_EDGE + Caption_Height(hwnd);
    return RECT{rc.left + WINDOW_EDGE, nTop, rc.right - WINDOW_EDGE, nTop + MENU_BAR_HEIGHT};
}

void Draw_Edge_Raised(HDC hdc, const RECT& rc, bool bPushed) {
    COLORREF crOuterLight = bPushed ? Get_Sys_Color(COLOR_3DDKSHADOW) : Get_Sys_Color(COLOR_BTNHIGHLIGHT);
    COLORREF crOuterDark = bPushed ? Get_Sys_Color(COLOR_BTNHIGHLIGHT) : Get_Sys_Color(COLOR_3DDKSHADOW);
    COLORREF crInnerDark = Get_Sys_Color(COLOR_BTNSHADOW);
    int w = Rect_Width(rc);
    int h = Rect_Height(rc);
    if (w < 2 || h < 2) return;
    Fill_Rect(hdc, RECT{rc.left, rc.top, rc.right - 1, rc.top + 1}, Solid_Brush(crOuterLight));
    Fill_Rect(hdc, RECT{rc.left, rc.top, rc.left + 1, rc.bottom - 1}, Solid_Brush(crOuterLight));
    Fill_Rect(hdc, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, Solid_Brush(crOuterDark));
    Fill_Rect(hdc, RECT{rc.right - 1, rc.top, rc.right, rc.bottom}, Solid_Brush(crOuterDark));
    if (w < 4 || h < 4) return;
    if (bPushed) {
        Fill_Rect(hdc, RECT{rc.left + 1, rc.top + 1, rc.right - 2, rc.top + 2}, Solid_Brush(crInnerDark));
        Fill_Rect(hdc, RECT{rc.left + 1, rc.top + 1, rc.left + 2, rc.bottom - 2}, Solid_Brush(crInnerDark));
    } else {
        Fill_Rect(hdc, RECT{rc.left + 1, rc.bottom - 2, rc.right - 1, rc.bottom - 1}, Solid_Brush(crInnerDark));
        Fill_Rect(hdc, RECT{rc.right - 2, rc.top + 1, rc.right - 1, rc.bottom - 1}, Solid_Brush(crInnerDark));
    }
}

void Draw_Edge_Sunken(HDC hdc, const RECT& rc) {
    COLORREF crDark = Get_Sys_Color(COLOR_BTNSHADOW);
    COLORREF crLight = Get_Sys_Color(COLOR_BTNHIGHLIGHT);
    Fill_Rect(hdc, RECT{rc.left, rc.top, rc.right, rc.top + 1}, Solid_Brush(crDark));
    Fill_Rect(hdc, RECT{rc.left, rc.top, rc.left + 1, rc.bottom}, Solid_Brush(crDark));
    Fill_Rect(hdc, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, Solid_Brush(crLight));
    Fill_Rect(hdc, RECT{rc.right - 1, rc.top, rc.right, rc.bottom}, Solid_Brush(crLight));
}

void Draw_Rectangle_Frame(HDC hdc, const RECT& rc, COLORREF cr) {
    Fill_Rect(hdc, RECT{rc.left, rc.top, rc.right, rc.top + 1}, Solid_Brush(cr));
    Fill_Rect(hdc, RECT{rc.left, rc.bottom - 1, rc.right, rc.bottom}, Solid_Brush(cr));
    Fill_Rect(hdc, RECT{rc.left, rc.top, rc.left + 1, rc.bottom}, Solid_Brush(cr));
    Fill_Rect(hdc, RECT{rc.right - 1, rc.top, rc.right, rc.bottom}, Solid_Brush(cr));
}

void Draw_Cross(HDC hdc, const RECT& rc, COLORREF cr) {
    PEN old = Select_Pen(hdc, Solid_Pen(cr));
    int cx = (rc.left + rc.right) / 2;
    int cy = (rc.top + rc.bottom) / 2;
    for (int d = 0; d < 2; ++d) {
        Move_To(hdc, cx - 4 + d, cy - 3);
        Line_To(hdc, cx + 3 + d, cy + 4);
        Move_To(hdc, cx + 2 + d, cy - 3);
        Line_To(hdc, cx - 5 + d, cy + 4);
    }
    Select_Pen(hdc, old);
}

// The frame of a top-level window: a raised edge, the caption with its text
// and close box, and the menu bar.
static void Paint_Top_Level_Frame(HWND hwnd) {
    RECT rcWindow = Get_Window_Rect(hwnd);
    HDC hdc = Create_Dc(POINT{rcWindow.left, rcWindow.top}, Visible_Window_Rect(hwnd));
    RECT rc = Offset_Rect(rcWindow, -rcWindow.left, -rcWindow.top);
    unsigned nStyle = Get_Window_Style(hwnd);
    bool bFramed = (nStyle & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME | WS_CAPTION)) != 0;
    if (bFramed) {
        // The frame only: the client area is the window's own to paint.
        RECT ins = Window_Client_Insets(hwnd);
        COLORREF crFace = Get_Sys_Color(COLOR_BTNFACE);
        Fill_Rect(hdc, RECT{0, 0, rc.right, ins.top}, Solid_Brush(crFace));
        Fill_Rect(hdc, RECT{0, rc.bottom - ins.bottom, rc.right, rc.bottom}, Solid_Brush(crFace));
        Fill_Rect(hdc, RECT{0, 0, ins.left, rc.bottom}, Solid_Brush(crFace));
        Fill_Rect(hdc, RECT{rc.right - ins.right, 0, rc.right, rc.bottom}, Solid_Brush(crFace));
        if ((nStyle & WS_CAPTION) == WS_CAPTION || (nStyle & WS_DLGFRAME)) {
            Draw_Edge_Raised(hdc, rc, false);
        } else {
            Draw_Rectangle_Frame(hdc, rc, Get_Sys_Color(COLOR_WINDOWFRAME));
        }
    }
    if (Caption_Height(hwnd) > 0) {
        bool bActive = Get_Active_Window() == Get_Top_Level(hwnd);
        RECT rcCaption{WINDOW_EDGE, WINDOW_EDGE, rc.right - WINDOW_EDGE, WINDOW_EDGE + CAPTION_HEIGHT - 1};
        Fill_Rect(hdc, rcCaption, Solid_Brush(Get_Sys_Color(bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION)));
        Set_Bk_Mode(hdc, TRANSPARENT);
        Set_Text_Color(hdc, Get_Sys_Color(bActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
        RECT rcText = rcCaption;
        rcText.left += 4;
        RECT rcClose = Close_Box_Rect(hwnd);
        if (!Is_Rect_Empty(rcClose)) rcText.right = rcClose.left - rcWindow.left - 2;
        Draw_Text_Format(hdc, Window_Text_Field(hwnd), rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        if (!Is_Rect_Empty(rcClose)) {
            RECT rcBox = Offset_Rect(rcClose, -rcWindow.left, -rcWindow.top);
            Fill_Rect(hdc, rcBox, Solid_Brush(Get_Sys_Color(COLOR_BTNFACE)));
            Draw_Edge_Raised(hdc, rcBox, false);
            Draw_Cross(hdc, rcBox, Get_Sys_Color(COLOR_BTNTEXT));
        }
    }
    Release_Dc(hdc);
    if (Get_Menu(hwnd) != 0) Paint_Menu_Bar(hwnd);
}

static void Paint_Child_Frame(HWND hwnd) {
    if (!(Get_Window_Style(hwnd) & WS_BORDER)) return;
    RECT rcWindow = Get_Window_Rect(hwnd);
    HDC hdc = Create_Dc(POINT{rcWindow.left, rcWindow.top}, Visible_Window_Rect(hwnd));
    RECT rc = Offset_Rect(rcWindow, -rcWindow.left, -rcWindow.top);
    Draw_Edge_Sunken(hdc, rc);
    Release_Dc(hdc);
}

void Paint_Frame(HWND hwnd) {
    if (Get_Parent(hwnd) == 0 || Caption_Height(hwnd) > 0) {
        Paint_Top_Level_Frame(hwnd);
    } else {
        Paint_Child_Frame(hwnd);
    }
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
        rcScreen = Visible_Window_Rect(hwnd);
    }
    RECT rcUpdate;
    if (Get_Update_Rect(hwnd, &rcUpdate)) {
        Send_Message(hwnd, WM_PAINT);
        // A procedure that did not paint must not be asked again and again.
        RECT rcAfter;
        if (Get_Update_Rect(hwnd, &rcAfter) && rcAfter == rcUpdate) Validate_Rect(hwnd, nullptr);
        POINT o = Client_Origin(hwnd);
        RECT rcPainted = Intersect_Rect(Offset_Rect(rcUpdate, o.x, o.y), Visible_Client_Rect(hwnd));
        rcScreen = Union_Rect(rcScreen, rcPainted);
        // A child made after the window became invalid (a progress window
        // opened as a dialog closes over it) was painted first: again now.
        if (Is_Window(hwnd)) Invalidate_Children_Over(hwnd, rcPainted, true);
    }
    if (!Is_Rect_Empty(rcScreen)) Mark_Windows_Above_Invalid(hwnd, rcScreen);
}
