// What the window layer's own files share about a window; nothing outside
// src/platform includes this.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/draw.h"
#include "platform/window.h"

constexpr int WINDOW_DATA_SLOTS = 4;
constexpr int SCROLL_BAR_WIDTH = 16;
// The close box at the right of a caption.
constexpr int CLOSE_BOX_SIZE = 15;

struct WINDOW_RECORD {
    HWND hwnd = 0;
    std::string sClass;
    WINDOW_PROC pProc = nullptr;
    unsigned nClassStyle = 0;
    int nBackground = 0;
    unsigned nStyle = 0;
    std::string sText;
    RECT rc{};  // screen coordinates for a top-level window, the parent's client coordinates for a child
    HWND hParent = 0;
    HWND hOwner = 0;
    int nId = 0;
    HMENU hMenu = 0;
    std::vector<HWND> aChildren;
    bool bInvalid = false;
    bool bErase = false;
    bool bFrameInvalid = false;
    RECT rcInvalid{};
    intptr_t anData[WINDOW_DATA_SLOTS] = {};
    bool bDestroying = false;
};

WINDOW_RECORD* Find_Window_Record(HWND hwnd);
RECT Window_Client_Insets(HWND hwnd);
void Invalidate_Frame(HWND hwnd);
// Puts a top-level window above the others without activating it.
void Raise_Top_Level(HWND hwnd);
bool Take_Frame_Invalid(HWND hwnd);
// After a window painted part of the screen, the windows above it show
// through again there: the top-level windows above its own, and the
// siblings made after it or after one of its ancestors.
void Mark_Windows_Above_Invalid(HWND hwnd, const RECT& rcScreen);
// What a window painted over a screen rectangle covers its children there:
// their frames and client areas paint again after it. Called on
// invalidation, after a paint and when a window DC is released.
void Invalidate_Children_Over(HWND hwnd, const RECT& rcScreen, bool bErase);

// The message queue's side of destroying windows and resetting.
void Forget_Posted_Messages(HWND hwnd);
void Reset_Message_Queue();

// Painting's side (window_paint.cpp).
void Mark_Screen_Uncovered(const RECT& rcScreen);
void Paint_Default(HWND hwnd);
LRESULT Erase_Background(HWND hwnd, WPARAM wParam);
// Paints the window's frame when it needs it, then sends WM_PAINT when its
// client area does.
void Paint_Window(HWND hwnd);
// The default WM_NCPAINT: a top-level window's frame, caption, close box and
// menu bar, a child's border.
void Paint_Frame(HWND hwnd);
// The menu bar of a top-level window and the items of an open popup (menu.cpp).
void Paint_Menu_Bar(HWND hwnd);
void Paint_Popup_Items(HDC hdc, HMENU hMenu, int nHot);
// 3-D edges: raised (or pushed in) like a button, sunken like a field.
void Draw_Edge_Raised(HDC hdc, const RECT& rc, bool bPushed);
void Draw_Edge_Sunken(HDC hdc, const RECT& rc);
void Draw_Cross(HDC hdc, const RECT& rc, COLORREF cr);
// A one-pixel frame just inside rc.
void Draw_Rectangle_Frame(HDC hdc, const RECT& rc, COLORREF cr);
// The close box of a top-level window with WS_SYSMENU, in screen coordinates.
RECT Close_Box_Rect(HWND hwnd);
// The menu bar band of a top-level window with a menu, in screen coordinates.
RECT Menu_Bar_Rect(HWND hwnd);

// The menu bar's entry points (menu.cpp): tracking with the mouse at a
// screen point, with the keyboard from the first popup, or by a mnemonic.
void Track_Menu_Bar_Mouse(HWND hwnd, POINT ptScreen);
void Track_Menu_Bar_Keyboard(HWND hwnd, unsigned char cMnemonic);

// The layout of a message box (message_box.cpp).
DIALOG_TEMPLATE Message_Box_Template(std::string_view caption, std::string_view text, unsigned nStyle);
