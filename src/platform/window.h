// Windows: registered classes, integer handles, the owner and child trees,
// their rectangles, texts, styles, visibility, enabling, focus and
// invalidation. Top-level windows live on the 640 x 480 virtual screen;
// a child's rectangle is in its parent's client coordinates.
#pragma once

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"
#include "platform/window_messages.h"
#include "platform/window_types.h"

// Fixed metrics of the frame drawn around top-level windows (the same as
// Get_System_Metrics gives).
constexpr int WINDOW_EDGE = 2;
constexpr int CAPTION_HEIGHT = 19;
constexpr int MENU_BAR_HEIGHT = 19;
constexpr int CW_USEDEFAULT = INT_MIN;

struct WINDOW_CLASS {
    std::string sName;
    unsigned nStyle = 0;
    WINDOW_PROC pProc = nullptr;
    int nIcon = 0;
    int nCursor = 0;
    int nBackground = 0;  // system colour index + 1, or 0 for none
    HMENU hMenu = 0;      // the menu bar of the class's top-level windows
};

// Called at start-up for each window class; false when the name is taken or
// the class has no procedure.
bool Register_Class(const WINDOW_CLASS& windowClass);
const WINDOW_CLASS* Find_Window_Class(std::string_view sName);

// Creates a window. For a child (WS_CHILD) hParent is its parent and nId its
// control id; for a top-level window hParent is its owner (or 0) and hMenu
// its menu bar (or 0 for the class menu). CW_USEDEFAULT places a top-level
// window at the top-left corner and gives it the screen's size. Sends
// WM_CREATE; a procedure answering -1 destroys the window and 0 is returned.
HWND Create_Window(std::string_view sClass, std::string_view sText, unsigned nStyle, int x, int y, int cx, int cy,
                   HWND hParent, int nIdOrMenu, LPARAM lCreateParam = 0);
// Destroys the window, its children and the top-level windows it owns;
// each gets WM_DESTROY (parents before children) and then WM_NCDESTROY.
bool Destroy_Window(HWND hwnd);
bool Is_Window(HWND hwnd);

// Visible means the window and every ancestor have WS_VISIBLE.
bool Is_Window_Visible(HWND hwnd);
// Enabled means the window itself has no WS_DISABLED.
bool Is_Window_Enabled(HWND hwnd);
// The window and every ancestor are enabled: only then does it take input.
bool Is_Window_Usable(HWND hwnd);
bool Show_Window(HWND hwnd, int nCmdShow);
bool Enable_Window(HWND hwnd, bool bEnable);

bool Move_Window(HWND hwnd, int x, int y, int cx, int cy, bool bRepaint);
bool Set_Window_Pos(HWND hwnd, int x, int y, int cx, int cy, unsigned nFlags);

void Set_Window_Text(HWND hwnd, std::string_view sText);
std::string Get_Window_Text(HWND hwnd);
// The stored text itself, without asking the window procedure.
const std::string& Window_Text_Field(HWND hwnd);
void Set_Window_Text_Field(HWND hwnd, std::string_view sText);

unsigned Get_Window_Style(HWND hwnd);
void Set_Window_Style(HWND hwnd, unsigned nStyle);
std::string Get_Class_Name(HWND hwnd);
WINDOW_PROC Get_Window_Proc(HWND hwnd);
intptr_t Get_Window_Data(HWND hwnd, int nSlot);  // slots 0-3 for the window's own use
void Set_Window_Data(HWND hwnd, int nSlot, intptr_t nValue);

HWND Get_Parent(HWND hwnd);
HWND Get_Window(HWND hwnd, int nRelation);  // GW_OWNER or GW_CHILD
// The top-level window that holds the window (itself when top-level).
HWND Get_Top_Level(HWND hwnd);
bool Is_Child(HWND hParent, HWND hwnd);  // hwnd is a descendant of hParent
// Children in creation order (the order of Tab and of painting).
std::vector<HWND> Get_Child_Windows(HWND hwnd);
// Top-level windows, bottom first.
std::vector<HWND> Get_Top_Level_Windows();
int Get_Dlg_Ctrl_ID(HWND hwnd);
HWND Get_Dlg_Item(HWND hDlg, int nId);
HMENU Get_Menu(HWND hwnd);
bool Set_Menu(HWND hwnd, HMENU hMenu);

// The window rectangle in screen coordinates.
RECT Get_Window_Rect(HWND hwnd);
// The client rectangle: (0, 0) to its width and height.
RECT Get_Client_Rect(HWND hwnd);
// The client area's top-left corner in screen coordinates.
POINT Client_Origin(HWND hwnd);
POINT Client_To_Screen(HWND hwnd, POINT pt);
POINT Screen_To_Client(HWND hwnd, POINT pt);
// The visible top-level window or child under a screen point, or 0.
HWND Window_From_Point(POINT ptScreen);
// The height of a top-level window's caption (0 without WS_CAPTION).
int Caption_Height(HWND hwnd);

// Focus, capture and the active top-level window.
HWND Set_Focus(HWND hwnd);
HWND Get_Focus();
HWND Get_Active_Window();
HWND Set_Active_Window(HWND hwnd);
HWND Set_Capture(HWND hwnd);
void Release_Capture();
HWND Get_Capture();

// Invalidation: the window's update region (kept as one bounding rectangle,
// client coordinates) and whether the background is to be erased first.
void Invalidate_Rect(HWND hwnd, const RECT* pRect, bool bErase);
void Validate_Rect(HWND hwnd, const RECT* pRect);
bool Get_Update_Rect(HWND hwnd, RECT* pRect, bool* pbErase = nullptr);
// Invalidates whatever any visible window shows inside a screen rectangle.
void Invalidate_Screen_Rect(const RECT& rcScreen);
// The next window that needs painting, bottom top-level window first and
// parents before their children; 0 when none.
HWND Find_Window_To_Paint();

// The default handling of every message a procedure passes on.
LRESULT Def_Window_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam);

// Called by tests and at shut-down: destroys every window and empties the
// queue, the quit request, focus and capture.
void Reset_Window_System();
