// The tab control: its tabs, the current one, and changing it by a click or
// the arrow keys with the parent's consent.
#include "platform/tab_control.h"

#include <string>
#include <vector>

#include "platform/control_common.h"
#include "platform/control_paint.h"

struct TAB_STATE {
    std::vector<std::string> asItems;
    int nCurrent = -1;
};

static CONTROL_STATES<TAB_STATE> gTabs;

// Makes nItem current when the parent agrees: asked before, told after.
static void Change_Tab(HWND hwnd, int nItem) {
    TAB_STATE& tab = gTabs[hwnd];
    if (nItem < 0 || nItem >= static_cast<int>(tab.asItems.size()) || nItem == tab.nCurrent) return;
    const HWND hParent = Get_Parent(hwnd);
    const int nId = Get_Dlg_Ctrl_ID(hwnd);
    if (Send_Notify(hParent, hwnd, nId, TCN_SELCHANGING) != 0) return;
    // The parent may have destroyed the control while it answered.
    TAB_STATE* pTab = gTabs.Find(hwnd);
    if (pTab == nullptr) return;
    pTab->nCurrent = nItem;
    Invalidate_Rect(hwnd, nullptr, false);
    Send_Notify(hParent, hwnd, nId, TCN_SELCHANGE);
}

static int Tab_At(HWND hwnd, POINT pt) {
    const TAB_STATE& tab = gTabs[hwnd];
    for (int i = 0; i < static_cast<int>(tab.asItems.size()); ++i)
        if (Point_In_Rect(Tab_Item_Rect(tab.asItems, i), pt)) return i;
    return -1;
}

static LRESULT Insert_Tab(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    TAB_STATE& tab = gTabs[hwnd];
    const int nCount = static_cast<int>(tab.asItems.size());
    int nAt = static_cast<int>(wParam);
    if (nAt < 0 || nAt > nCount) nAt = nCount;
    tab.asItems.insert(tab.asItems.begin() + nAt, Text_Param(lParam));
    // The first tab becomes the current one; a tab inserted before the
    // current one keeps the same tab current.
    if (tab.nCurrent < 0) {
        tab.nCurrent = 0;
    } else if (nAt <= tab.nCurrent) {
        ++tab.nCurrent;
    }
    Invalidate_Rect(hwnd, nullptr, false);
    return nAt;
}

LRESULT Tab_Control_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gTabs.Follow(hwnd, nMessage);
    switch (nMessage) {
        case WM_CREATE:
        case WM_NCDESTROY: return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case TCM_INSERTITEM: return Insert_Tab(hwnd, wParam, lParam);
        case TCM_GETITEMCOUNT: return static_cast<LRESULT>(gTabs[hwnd].asItems.size());
        case TCM_GETCURSEL: return gTabs[hwnd].nCurrent;
        case TCM_SETCURSEL: {
            TAB_STATE& tab = gTabs[hwnd];
            const int nPrevious = tab.nCurrent;
            const int nItem = static_cast<int>(wParam);
            if (nItem < 0 || nItem >= static_cast<int>(tab.asItems.size())) return -1;
            tab.nCurrent = nItem;
            Invalidate_Rect(hwnd, nullptr, false);
            return nPrevious;
        }
        case TCM_GETITEMRECT: {
            const TAB_STATE& tab = gTabs[hwnd];
            const int nItem = static_cast<int>(wParam);
            RECT* pRect = reinterpret_cast<RECT*>(lParam);
            if (pRect == nullptr || nItem < 0 || nItem >= static_cast<int>(tab.asItems.size())) return 0;
            *pRect = Tab_Item_Rect(tab.asItems, nItem);
            return 1;
        }
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            const int nItem = Tab_At(hwnd, Point_Of(lParam));
            if (nItem < 0) return 0;
            Set_Focus(hwnd);
            Change_Tab(hwnd, nItem);
            return 0;
        }
        case WM_KEYDOWN:
            if (static_cast<int>(wParam) == VK_LEFT) Change_Tab(hwnd, gTabs[hwnd].nCurrent - 1);
            if (static_cast<int>(wParam) == VK_RIGHT) Change_Tab(hwnd, gTabs[hwnd].nCurrent + 1);
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Invalidate_Rect(hwnd, nullptr, false); return 0;
        case WM_PAINT: Paint_Tab_Control(hwnd, gTabs[hwnd].asItems, gTabs[hwnd].nCurrent); return 0;
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}
