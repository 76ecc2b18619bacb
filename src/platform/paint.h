// Device contexts of windows: for painting a window's invalid part on
// WM_PAINT, and for drawing into its client area at any other time.
#pragma once

#include "platform/draw.h"
#include "platform/window_types.h"

struct PAINTSTRUCT {
    HDC hdc = 0;
    bool fErase = false;
    RECT rcPaint{};  // client coordinates
};

// Called on WM_PAINT: a DC for the client area clipped to the invalid part,
// which becomes valid; the background is erased first (WM_ERASEBKGND) when
// the invalidation asked for it.
HDC Begin_Paint(HWND hwnd, PAINTSTRUCT* pPaint);
void End_Paint(HWND hwnd, const PAINTSTRUCT* pPaint);
// A DC for the client area outside WM_PAINT, clipped to what of it lies
// inside its ancestors and the screen. Whatever it covers of the window's
// children and of windows above paints again after Release_Window_Dc.
HDC Get_Window_Dc(HWND hwnd);
void Release_Window_Dc(HWND hwnd, HDC hdc);
// The client area's part on the screen: inside every ancestor's client area.
RECT Visible_Client_Rect(HWND hwnd);
