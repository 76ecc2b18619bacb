// The tab control ("TabControl"): a row of tabs over a framed display area,
// one tab current. A click on another tab, or Left and Right while the
// control has the focus, changes the current tab: the parent is asked first
// (TCN_SELCHANGING through WM_NOTIFY; a nonzero answer refuses) and told
// after (TCN_SELCHANGE).
#pragma once

#include "platform/notify.h"
#include "platform/window_messages.h"

constexpr const char* WC_TABCONTROL = "TabControl";

constexpr unsigned TCM_INSERTITEM = WM_USER + 301;  // wParam: index; lParam: const char* text; answers the index
constexpr unsigned TCM_GETITEMCOUNT = WM_USER + 302;
constexpr unsigned TCM_GETCURSEL = WM_USER + 303;    // answers -1 while there is no tab
constexpr unsigned TCM_SETCURSEL = WM_USER + 304;    // wParam: index; tells nobody; answers the previous one
constexpr unsigned TCM_GETITEMRECT = WM_USER + 305;  // wParam: index; lParam: RECT* (client coordinates)
constexpr int TCN_SELCHANGE = -551;
constexpr int TCN_SELCHANGING = -552;

// The height of the row of tabs, in pixels; the display area lies below it.
constexpr int TAB_ROW_HEIGHT = 20;
