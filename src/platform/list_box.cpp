// List boxes: single selection, optional sorting and tab stops, a vertical
// scroll bar, and LBN_SELCHANGE / LBN_DBLCLK for a player's choices when
// created with LBS_NOTIFY.
#include <algorithm>

#include "platform/control_common.h"
#include "platform/control_paint.h"
#include "platform/dialog.h"
#include "platform/list_items.h"
#include "platform/window_internal.h"

// Per-window state, found by window handle in gListBoxes; bDragging is set by a press on a row and
// nThumbGrip by a press on the thumb, and both last until the button is released.
struct LIST_BOX_STATE {
    LIST_ITEMS list;
    std::vector<int> anTabStops;  // pixels
    bool bDragging = false;
    int nThumbGrip = -1;  // while the thumb is dragged: where it was taken, from its top
};

static CONTROL_STATES<LIST_BOX_STATE> gListBoxes;

// Integer division counts only whole rows, and the floor of 1 keeps page moves and the top limit
// meaningful when the client area is shorter than one row.
static int Visible_Rows(HWND hwnd) { return std::max(1, Rect_Height(Get_Client_Rect(hwnd)) / LIST_ITEM_HEIGHT); }

// The top may go no further than leaves the last page full: with 10 items and 4 visible rows it
// stays within 0 to 6, and a list shorter than the view keeps it at 0.
static void Keep_Top_In_Range(HWND hwnd, LIST_BOX_STATE& l) {
    int nMaxTop = std::max(0, List_Count(l.list) - Visible_Rows(hwnd));
    l.list.nTop = std::clamp(l.list.nTop, 0, nMaxTop);
}

// The player's choice of a row: selected, shown, and told to the parent
// when it changed.
static void Choose_Row(HWND hwnd, int nRow) {
    LIST_BOX_STATE& l = gListBoxes[hwnd];
    int nCount = List_Count(l.list);
    if (nCount == 0) return;
    // Out-of-range rows clamp to the ends, so VK_DOWN on the last row selects it again and, being
    // unchanged, sends no LBN_SELCHANGE.
    nRow = std::clamp(nRow, 0, nCount - 1);
    bool bChanged = nRow != l.list.nSelected;
    l.list.nSelected = nRow;
    List_Show_Row(l.list, nRow, Visible_Rows(hwnd));
    Invalidate_Rect(hwnd, nullptr, false);
    if (bChanged && (Get_Window_Style(hwnd) & LBS_NOTIFY)) Notify_Parent(hwnd, LBN_SELCHANGE);
}

static void Scroll_Rows(HWND hwnd, int nRows) {
    LIST_BOX_STATE& l = gListBoxes[hwnd];
    l.list.nTop += nRows;
    Keep_Top_In_Range(hwnd, l);
    Invalidate_Rect(hwnd, nullptr, false);
    // The scroll bar is painted in the frame, so the frame needs redrawing along with the rows
    // whenever the top moves.
    Invalidate_Frame(hwnd);
}

// A press on the scroll bar at the right of the client area: the arrows
// move a row, the track above or below the thumb a page.
static void Scroll_Bar_Press(HWND hwnd, POINT pt) {
    LIST_BOX_STATE& l = gListBoxes[hwnd];
    int nHeight = Rect_Height(Get_Client_Rect(hwnd));
    int nRows = Visible_Rows(hwnd);
    // Points here are client coordinates with x beyond the client width; the arrows are
    // SCROLL_BAR_WIDTH-high squares at the top and bottom of the bar.
    if (pt.y < SCROLL_BAR_WIDTH) {
        Scroll_Rows(hwnd, -1);
    } else if (pt.y >= nHeight - SCROLL_BAR_WIDTH) {
        Scroll_Rows(hwnd, 1);
    } else {
        RECT rcThumb = List_Scroll_Thumb(hwnd, List_Count(l.list), l.list.nTop, nRows);
        if (pt.y < rcThumb.top) {
            Scroll_Rows(hwnd, -nRows);
        } else if (pt.y >= rcThumb.bottom) {
            Scroll_Rows(hwnd, nRows);
        } else if (List_Count(l.list) > nRows) {
            // Keeping the offset from the thumb's top stops the thumb jumping so that its top sits
            // under the pointer.
            l.nThumbGrip = pt.y - rcThumb.top;
            Set_Capture(hwnd);
        }
    }
}

// The thumb follows the mouse while it is dragged.
static void Drag_Thumb(HWND hwnd, POINT pt) {
    LIST_BOX_STATE& l = gListBoxes[hwnd];
    l.list.nTop = List_Top_From_Thumb(hwnd, List_Count(l.list), Visible_Rows(hwnd), pt.y - l.nThumbGrip);
    // A scroll of zero rows only clamps the new top and repaints rows and frame.
    Scroll_Rows(hwnd, 0);
}

static void List_Key(HWND hwnd, int nKey) {
    LIST_BOX_STATE& l = gListBoxes[hwnd];
    int nSel = l.list.nSelected;
    int nRows = Visible_Rows(hwnd);
    switch (nKey) {
        // With nothing selected nSel is -1, so both VK_UP and VK_DOWN land on row 0.
        case VK_UP: Choose_Row(hwnd, nSel < 0 ? 0 : nSel - 1); break;
        case VK_DOWN: Choose_Row(hwnd, nSel + 1); break;
        // A page moves one row fewer than the visible rows, e.g. 4 rows when 5 are visible.
        case VK_PRIOR: Choose_Row(hwnd, nSel - (nRows - 1)); break;
        case VK_NEXT: Choose_Row(hwnd, nSel + (nRows - 1)); break;
        case VK_HOME: Choose_Row(hwnd, 0); break;
        case VK_END: Choose_Row(hwnd, List_Count(l.list) - 1); break;
        default: break;
    }
}

static int Row_At(HWND hwnd, POINT pt) {
    LIST_BOX_STATE& l = gListBoxes[hwnd];
    // Negative y maps to the row above the top explicitly, since integer division would truncate a
    // small negative y to 0 and pick the top row.
    int nRow = l.list.nTop + (pt.y < 0 ? -1 : pt.y / LIST_ITEM_HEIGHT);
    return nRow;
}

LRESULT List_Box_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gListBoxes.Follow(hwnd, nMessage);
    switch (nMessage) {
        // Sorting is fixed from the style once, at creation.
        case WM_CREATE: gListBoxes[hwnd].list.bSorted = (Get_Window_Style(hwnd) & LBS_SORT) != 0; return 0;
        case WM_NCDESTROY: return 0;
        // Arrow keys and characters go to the list box instead of the dialog's own navigation.
        case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            Set_Focus(hwnd);
            POINT pt = Point_Of(lParam);
            if (pt.x >= Rect_Width(Get_Client_Rect(hwnd))) {
                Scroll_Bar_Press(hwnd, pt);
                return 0;
            }
            int nRow = Row_At(hwnd, pt);
            // Clicks below the last item or above the first are ignored after taking focus.
            if (nRow < 0 || nRow >= List_Count(gListBoxes[hwnd].list)) return 0;
            // Only a plain press starts a drag selection; the double-click message leaves capture
            // as it is.
            if (nMessage == WM_LBUTTONDOWN) {
                gListBoxes[hwnd].bDragging = true;
                Set_Capture(hwnd);
            }
            Choose_Row(hwnd, nRow);
            if (nMessage == WM_LBUTTONDBLCLK && (Get_Window_Style(hwnd) & LBS_NOTIFY)) Notify_Parent(hwnd, LBN_DBLCLK);
            return 0;
        }
        case WM_MOUSEMOVE:
            // A thumb drag takes precedence, so moving while dragging the thumb never changes the
            // selection.
            if (gListBoxes[hwnd].nThumbGrip >= 0) {
                Drag_Thumb(hwnd, Point_Of(lParam));
            } else if (gListBoxes[hwnd].bDragging) {
                int nRow = Row_At(hwnd, Point_Of(lParam));
                if (nRow >= 0 && nRow < List_Count(gListBoxes[hwnd].list)) Choose_Row(hwnd, nRow);
            }
            return 0;
        case WM_LBUTTONUP:
            // Capture is released only when one of this control's drags holds it.
            if (gListBoxes[hwnd].bDragging || gListBoxes[hwnd].nThumbGrip >= 0) {
                gListBoxes[hwnd].bDragging = false;
                gListBoxes[hwnd].nThumbGrip = -1;
                Release_Capture();
            }
            return 0;
        case WM_KEYDOWN: List_Key(hwnd, static_cast<int>(wParam)); return 0;
        case WM_CHAR: {
            // Type-ahead: the next item starting with the typed character.
            const LIST_ITEMS& list = gListBoxes[hwnd].list;
            // The search starts from the current selection, so typing the same character again
            // steps to the next matching item.
            int nRow = List_Find_Starting_With(list, list.nSelected, static_cast<unsigned char>(wParam));
            if (nRow >= 0) Choose_Row(hwnd, nRow);
            return 0;
        }
        // Each unit of wParam moves three rows, positive values toward the top.
        case WM_MOUSEWHEEL: Scroll_Rows(hwnd, -3 * static_cast<int>(static_cast<intptr_t>(wParam))); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Invalidate_Rect(hwnd, nullptr, false);
            if (Get_Window_Style(hwnd) & LBS_NOTIFY)
                Notify_Parent(hwnd, nMessage == WM_SETFOCUS ? LBN_SETFOCUS : LBN_KILLFOCUS);
            return 0;
        case LB_SETTABSTOPS: {
            // Dialog units, four to an average character of 8 pixels.
            LIST_BOX_STATE& l = gListBoxes[hwnd];
            l.anTabStops.clear();
            const int* pn = reinterpret_cast<const int*>(lParam);
            // A null pointer or a count of zero leaves no tab stops; the message always answers 1.
            for (WPARAM i = 0; pn != nullptr && i < wParam; ++i) l.anTabStops.push_back(pn[i] * DIALOG_UNIT_PIXELS);
            Invalidate_Rect(hwnd, nullptr, false);
            return 1;
        }
        case LB_GETITEMHEIGHT: return LIST_ITEM_HEIGHT;
        case LB_ADDSTRING:
        case LB_INSERTSTRING:
        case LB_DELETESTRING:
        case LB_RESETCONTENT:
        case LB_SETCURSEL:
        case LB_GETCURSEL:
        case LB_GETTEXT:
        case LB_GETTEXTLEN:
        case LB_GETCOUNT:
        case LB_GETITEMDATA:
        case LB_SETITEMDATA:
        case LB_FINDSTRINGEXACT:
        case LB_GETTOPINDEX:
        case LB_SETTOPINDEX: {
            LIST_BOX_STATE& l = gListBoxes[hwnd];
            bool bChanged = false;
            LRESULT n = List_Items_Message(l.list, nMessage, wParam, lParam, &bChanged);
            if (bChanged) {
                // After LB_SETCURSEL the new selection is scrolled into view, and every change
                // clamps the top, since removing items can leave it past the end.
                if (nMessage == LB_SETCURSEL) List_Show_Row(l.list, l.list.nSelected, Visible_Rows(hwnd));
                Keep_Top_In_Range(hwnd, l);
                Invalidate_Rect(hwnd, nullptr, false);
                Invalidate_Frame(hwnd);
            }
            return n;
        }
        case WM_NCPAINT:
            // The frame draws the scroll bar from the item count, top row and visible rows.
            Paint_List_Frame(hwnd, List_Count(gListBoxes[hwnd].list), gListBoxes[hwnd].list.nTop, Visible_Rows(hwnd));
            return 0;
        case WM_PAINT: {
            LIST_BOX_STATE& l = gListBoxes[hwnd];
            LIST_PAINT paint;
            paint.paTexts = &l.list.aTexts;
            paint.nSelected = l.list.nSelected;
            paint.nTop = l.list.nTop;
            paint.anTabStops = l.anTabStops;
            // The focus is shown only while this window holds it; focus changes invalidate the
            // rows for that reason.
            paint.bFocus = Get_Focus() == hwnd;
            Paint_List(hwnd, paint);
            return 0;
        }
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}
