// Drop-down list combo boxes: a field showing the chosen item and a list
// that drops below it (above it near the screen's bottom) on a click, F4 or
// Alt+Down. CBN_SELCHANGE tells the parent of every choice the player
// makes, from the list or with the arrow keys.
#include <algorithm>

#include "platform/control_common.h"
#include "platform/control_paint.h"
#include "platform/list_items.h"
#include "platform/window_internal.h"

struct COMBO_STATE {
    LIST_ITEMS list;
    HWND hDrop = 0;
    int nHot = -1;        // the row the open list highlights
    int nThumbGrip = -1;  // while the open list's thumb is dragged: where it was taken, from its top
};

static CONTROL_STATES<COMBO_STATE> gCombos;

// The combo-box messages and their list-box twins.
struct MESSAGE_PAIR {
    unsigned nCombo;
    unsigned nList;
};
static const MESSAGE_PAIR gaComboMessages[] = {
    {CB_ADDSTRING, LB_ADDSTRING},       {CB_INSERTSTRING, LB_INSERTSTRING}, {CB_DELETESTRING, LB_DELETESTRING},
    {CB_RESETCONTENT, LB_RESETCONTENT}, {CB_SETCURSEL, LB_SETCURSEL},       {CB_GETCURSEL, LB_GETCURSEL},
    {CB_GETLBTEXT, LB_GETTEXT},         {CB_GETLBTEXTLEN, LB_GETTEXTLEN},   {CB_GETCOUNT, LB_GETCOUNT},
    {CB_GETITEMDATA, LB_GETITEMDATA},   {CB_SETITEMDATA, LB_SETITEMDATA},   {CB_FINDSTRINGEXACT, LB_FINDSTRINGEXACT},
};

HWND Get_Combo_Drop_List(HWND hCombo) {
    const COMBO_STATE* c = gCombos.Find(hCombo);
    return c ? c->hDrop : 0;
}

static std::string Selected_Text(const COMBO_STATE& c) {
    if (c.list.nSelected < 0) return std::string();
    return c.list.aTexts[static_cast<size_t>(c.list.nSelected)];
}

static int Drop_Rows(const COMBO_STATE& c) { return std::clamp(List_Count(c.list), 1, COMBO_DROP_ROWS); }

// Scrolls the open list by rows: the wheel, the bar's arrows and its track.
static void Scroll_Drop(COMBO_STATE& c, int nRows) {
    int nMaxTop = std::max(0, List_Count(c.list) - Drop_Rows(c));
    c.list.nTop = std::clamp(c.list.nTop + nRows, 0, nMaxTop);
    Invalidate_Rect(c.hDrop, nullptr, false);
    Invalidate_Frame(c.hDrop);
}

static void Close_Drop(HWND hwnd, bool bChoose) {
    COMBO_STATE& c = gCombos[hwnd];
    if (c.hDrop == 0) return;
    HWND hDrop = c.hDrop;
    c.hDrop = 0;
    if (Get_Capture() == hDrop) Release_Capture();
    Destroy_Window(hDrop);
    int nHot = c.nHot;
    Notify_Parent(hwnd, CBN_CLOSEUP);
    if (!Is_Window(hwnd)) return;
    COMBO_STATE& c2 = gCombos[hwnd];
    if (bChoose && nHot >= 0 && nHot < List_Count(c2.list)) {
        bool bChanged = nHot != c2.list.nSelected;
        c2.list.nSelected = nHot;
        Invalidate_Rect(hwnd, nullptr, false);
        Notify_Parent(hwnd, CBN_SELENDOK);
        if (bChanged && Is_Window(hwnd)) Notify_Parent(hwnd, CBN_SELCHANGE);
    }
}

static void Open_Drop(HWND hwnd) {
    COMBO_STATE& c = gCombos[hwnd];
    if (c.hDrop != 0) return;
    Notify_Parent(hwnd, CBN_DROPDOWN);
    if (!Is_Window(hwnd)) return;
    RECT rc = Get_Window_Rect(hwnd);
    int cy = Drop_Rows(gCombos[hwnd]) * LIST_ITEM_HEIGHT + 2;
    int y = rc.bottom;
    if (y + cy > SCREEN_HEIGHT) y = rc.top - cy;
    COMBO_STATE& c2 = gCombos[hwnd];
    c2.nHot = c2.list.nSelected;
    List_Show_Row(c2.list, c2.nHot, Drop_Rows(c2));
    // A list longer than the box scrolls by a bar of its own.
    unsigned nStyle = WS_POPUP | WS_BORDER | (List_Count(c2.list) > COMBO_DROP_ROWS ? WS_VSCROLL : 0u);
    HWND hDrop = Create_Window(WC_COMBO_DROP_LIST, "", nStyle, rc.left, y, Rect_Width(rc), cy, Get_Top_Level(hwnd), 0,
                               static_cast<LPARAM>(hwnd));
    // Whole rows: the client area holds exactly the rows, whatever the border takes.
    int nShort = Drop_Rows(c2) * LIST_ITEM_HEIGHT - Rect_Height(Get_Client_Rect(hDrop));
    if (nShort != 0) {
        cy += nShort;
        if (y < rc.top) y -= nShort;
        Move_Window(hDrop, rc.left, y, Rect_Width(rc), cy, false);
    }
    gCombos[hwnd].hDrop = hDrop;
    Set_Window_Data(hDrop, 0, hwnd);
    // Shown without taking activation or focus from the dialog.
    Set_Window_Style(hDrop, Get_Window_Style(hDrop) | WS_VISIBLE);
    Invalidate_Rect(hDrop, nullptr, true);
    Invalidate_Frame(hDrop);
    Raise_Top_Level(hDrop);
    Set_Capture(hDrop);
}

static void Move_Selection(HWND hwnd, int nTo) {
    COMBO_STATE& c = gCombos[hwnd];
    int nCount = List_Count(c.list);
    if (nCount == 0) return;
    nTo = std::clamp(nTo, 0, nCount - 1);
    if (c.hDrop != 0) {
        c.nHot = nTo;
        List_Show_Row(c.list, nTo, Drop_Rows(c));
        Invalidate_Rect(c.hDrop, nullptr, false);
        return;
    }
    if (nTo == c.list.nSelected) return;
    c.list.nSelected = nTo;
    Invalidate_Rect(hwnd, nullptr, false);
    Notify_Parent(hwnd, CBN_SELCHANGE);
}

static void Combo_Key(HWND hwnd, int nKey) {
    COMBO_STATE& c = gCombos[hwnd];
    int nAt = c.hDrop != 0 ? c.nHot : c.list.nSelected;
    if (nKey == VK_F4 || (nKey == VK_DOWN && Get_Key_State(VK_MENU))) {
        if (c.hDrop != 0) {
            Close_Drop(hwnd, true);
        } else {
            Open_Drop(hwnd);
        }
        return;
    }
    switch (nKey) {
        case VK_UP:
        case VK_LEFT: Move_Selection(hwnd, nAt < 0 ? 0 : nAt - 1); break;
        case VK_DOWN:
        case VK_RIGHT: Move_Selection(hwnd, nAt + 1); break;
        case VK_HOME: Move_Selection(hwnd, 0); break;
        case VK_END: Move_Selection(hwnd, List_Count(c.list) - 1); break;
        case VK_RETURN: Close_Drop(hwnd, true); break;
        case VK_ESCAPE: Close_Drop(hwnd, false); break;
        default: break;
    }
}

LRESULT Combo_Box_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gCombos.Follow(hwnd, nMessage);
    for (const MESSAGE_PAIR& pair : gaComboMessages) {
        if (pair.nCombo != nMessage) continue;
        COMBO_STATE& c = gCombos[hwnd];
        bool bChanged = false;
        LRESULT n = List_Items_Message(c.list, pair.nList, wParam, lParam, &bChanged);
        if (bChanged) {
            Invalidate_Rect(hwnd, nullptr, false);
            if (c.hDrop != 0) Invalidate_Rect(c.hDrop, nullptr, false);
        }
        return n;
    }
    switch (nMessage) {
        case WM_CREATE:
            gCombos[hwnd].list.bSorted = (Get_Window_Style(hwnd) & CBS_SORT) != 0;
            // The scroll bar belongs to the drop list, which gets one when it
            // needs it; the closed box keeps its whole width.
            Set_Window_Style(hwnd, Get_Window_Style(hwnd) & ~static_cast<unsigned>(WS_VSCROLL));
            return 0;
        case WM_DESTROY:
            if (gCombos[hwnd].hDrop != 0) {
                HWND hDrop = gCombos[hwnd].hDrop;
                gCombos[hwnd].hDrop = 0;
                Destroy_Window(hDrop);
            }
            return 0;
        case WM_NCDESTROY: return 0;
        case WM_GETDLGCODE:
            return gCombos[hwnd].hDrop != 0 ? DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS
                                            : DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            Set_Focus(hwnd);
            if (gCombos[hwnd].hDrop != 0) {
                Close_Drop(hwnd, false);
            } else {
                Open_Drop(hwnd);
            }
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: Combo_Key(hwnd, static_cast<int>(wParam)); return 0;
        case WM_CHAR: {
            // Type-ahead: the next item starting with the typed character.
            COMBO_STATE& c = gCombos[hwnd];
            int nRow = List_Find_Starting_With(c.list, c.hDrop != 0 ? c.nHot : c.list.nSelected,
                                               static_cast<unsigned char>(wParam));
            if (nRow >= 0) Move_Selection(hwnd, nRow);
            return 0;
        }
        case WM_MOUSEWHEEL: {
            // The open list scrolls; a closed box steps its choice.
            COMBO_STATE& c = gCombos[hwnd];
            int nNotches = static_cast<int>(static_cast<intptr_t>(wParam));
            if (c.hDrop != 0) {
                Scroll_Drop(c, -3 * nNotches);
            } else {
                Move_Selection(hwnd, c.list.nSelected - nNotches);
            }
            return 0;
        }
        case WM_SETFOCUS:
            Invalidate_Rect(hwnd, nullptr, false);
            Notify_Parent(hwnd, CBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            Close_Drop(hwnd, false);
            if (!Is_Window(hwnd)) return 0;
            Invalidate_Rect(hwnd, nullptr, false);
            Notify_Parent(hwnd, CBN_KILLFOCUS);
            return 0;
        case CB_SHOWDROPDOWN:
            if (wParam) {
                Open_Drop(hwnd);
            } else {
                Close_Drop(hwnd, false);
            }
            return 1;
        case CB_GETDROPPEDSTATE: return gCombos[hwnd].hDrop != 0;
        case WM_PAINT: Paint_Combo(hwnd, Selected_Text(gCombos[hwnd]), Get_Focus() == hwnd); return 0;
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}

// The open list's scroll bar: the arrows move a row, the track a page, and
// the thumb follows a drag. True when the bar took the mouse message.
static bool Drop_Bar_Mouse(HWND hDrop, COMBO_STATE& c, unsigned nMessage, POINT pt) {
    int nRows = Drop_Rows(c);
    int nCount = List_Count(c.list);
    if (c.nThumbGrip >= 0) {
        if (nMessage == WM_LBUTTONUP) {
            c.nThumbGrip = -1;
        } else {
            c.list.nTop = List_Top_From_Thumb(hDrop, nCount, nRows, pt.y - c.nThumbGrip);
            Scroll_Drop(c, 0);
        }
        return true;
    }
    RECT rcClient = Get_Client_Rect(hDrop);
    bool bOnBar = (Get_Window_Style(hDrop) & WS_VSCROLL) && pt.x >= rcClient.right &&
                  pt.x < rcClient.right + SCROLL_BAR_WIDTH && pt.y >= 0 && pt.y < rcClient.bottom;
    if (!bOnBar) return false;
    if (nMessage != WM_LBUTTONDOWN) return true;
    RECT rcThumb = List_Scroll_Thumb(hDrop, nCount, c.list.nTop, nRows);
    if (pt.y < SCROLL_BAR_WIDTH) {
        Scroll_Drop(c, -1);
    } else if (pt.y >= rcClient.bottom - SCROLL_BAR_WIDTH) {
        Scroll_Drop(c, 1);
    } else if (pt.y < rcThumb.top) {
        Scroll_Drop(c, -nRows);
    } else if (pt.y >= rcThumb.bottom) {
        Scroll_Drop(c, nRows);
    } else {
        c.nThumbGrip = pt.y - rcThumb.top;
    }
    return true;
}

// The open list: a border and rows; it holds the mouse until it closes.
LRESULT Combo_Drop_List_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    HWND hCombo = static_cast<HWND>(Get_Window_Data(hwnd, 0));
    COMBO_STATE* pCombo = gCombos.Find(hCombo);
    if (pCombo == nullptr || pCombo->hDrop != hwnd) return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    COMBO_STATE& c = *pCombo;
    switch (nMessage) {
        case LB_GETTOPINDEX: return c.list.nTop;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP: {
            POINT pt = Point_Of(lParam);
            if (Drop_Bar_Mouse(hwnd, c, nMessage, pt)) return 0;
            bool bInside = Point_In_Rect(Get_Client_Rect(hwnd), pt);
            int nRow = bInside ? c.list.nTop + pt.y / LIST_ITEM_HEIGHT : -1;
            if (bInside && nRow < List_Count(c.list) && nRow != c.nHot) {
                c.nHot = nRow;
                Invalidate_Rect(hwnd, nullptr, false);
            }
            if (nMessage == WM_LBUTTONDOWN && !bInside) {
                // A press outside closes the list without a choice; on the combo
                // itself that press is used up by the closing.
                Close_Drop(hCombo, false);
            } else if (nMessage == WM_LBUTTONUP && bInside && nRow < List_Count(c.list)) {
                Close_Drop(hCombo, true);
            }
            return 0;
        }
        case WM_NCPAINT: Paint_List_Frame(hwnd, List_Count(c.list), c.list.nTop, Drop_Rows(c)); return 0;
        case WM_PAINT: {
            LIST_PAINT paint;
            paint.paTexts = &c.list.aTexts;
            paint.nSelected = c.nHot;
            paint.nTop = c.list.nTop;
            Paint_List(hwnd, paint);
            return 0;
        }
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}
