/*
 * Drives dialogs the way a player would, for tests: it opens a dialog or property sheet without a
 * modal loop, reads control state through the platform's messages, and acts only through synthetic
 * mouse presses, key presses and typed characters. Every action ends by running
 * Process_Pending_Messages, so its effects have been handled before the next call reads or acts.
 * Positions are found from the control's window rectangle or client origin, or from list and tab
 * geometry. The expected order is Kit_Open, then reads and actions, then Kit_Ended to learn the
 * result, and Kit_Done to destroy whatever is left.
 */
#include "platform/dialog_kit.h"

#include <algorithm>

#include "platform/control_paint.h"
#include "platform/controls.h"
#include "platform/message_loop.h"
#include "platform/modal_dialog.h"
#include "platform/scroll_bar.h"
#include "platform/tab_control.h"
#include "platform/window_internal.h"

HWND Kit_Open(const DIALOG_TEMPLATE& dialogTemplate, DIALOG_PROC pProc, LPARAM lInit, HWND hOwner) {
    // Create_Dialog runs the procedure's initialisation; pumping right after it lets anything
    // posted during initialisation be handled before the test looks at the dialog.
    HWND hDlg = Create_Dialog(dialogTemplate, hOwner, pProc, lInit);
    Process_Pending_Messages();
    return hDlg;
}

HWND Kit_Open(int nTemplateId) {
    const DIALOG_TEMPLATE* t = Find_Dialog_Template(nTemplateId);
    DIALOG_PROC pProc = Get_Dialog_Procedure(nTemplateId);
    // A template id with no registered template or no procedure yields handle 0 rather than a
    // half-built dialog.
    if (t == nullptr || pProc == nullptr) return 0;
    return Kit_Open(*t, pProc);
}

HWND Kit_Open_Sheet(const PROPERTY_SHEET& sheet, HWND hOwner) {
    HWND hSheet = Create_Property_Sheet(sheet, hOwner);
    Process_Pending_Messages();
    return hSheet;
}

static bool Is_Class(HWND hwnd, const char* szClass) { return Get_Class_Name(hwnd) == szClass; }

std::string Kit_Caption(HWND hDlg) { return Get_Window_Text(hDlg); }

std::string Kit_Text(HWND hDlg, int nId) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    // For list and combo boxes the window text is not the visible value, so the text of the
    // current selection is fetched instead; with no selection (nSel is -1) the empty string is
    // returned.
    if (Is_Class(h, WC_LISTBOX) || Is_Class(h, WC_COMBOBOX)) {
        bool bList = Is_Class(h, WC_LISTBOX);
        int nSel = static_cast<int>(Send_Message(h, bList ? LB_GETCURSEL : CB_GETCURSEL));
        std::string s;
        if (nSel >= 0)
            Send_Message(h, bList ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(nSel), reinterpret_cast<LPARAM>(&s));
        return s;
    }
    return Get_Window_Text(h);
}

std::vector<std::string> Kit_Items(HWND hDlg, int nId) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    // Any control that is not a list box is asked with combo box messages.
    bool bList = Is_Class(h, WC_LISTBOX);
    std::vector<std::string> a;
    int n = static_cast<int>(Send_Message(h, bList ? LB_GETCOUNT : CB_GETCOUNT));
    for (int i = 0; i < n; ++i) {
        std::string s;
        Send_Message(h, bList ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&s));
        a.push_back(s);
    }
    return a;
}

int Kit_Sel(HWND hDlg, int nId) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    if (Is_Class(h, WC_LISTBOX)) return static_cast<int>(Send_Message(h, LB_GETCURSEL));
    if (Is_Class(h, WC_COMBOBOX)) return static_cast<int>(Send_Message(h, CB_GETCURSEL));
    if (Is_Class(h, WC_UPDOWN)) return static_cast<int>(Send_Message(h, UDM_GETPOS));
    if (Is_Class(h, WC_TRACKBAR)) return static_cast<int>(Send_Message(h, TBM_GETPOS));
    if (Is_Class(h, WC_SCROLLBAR)) return static_cast<int>(Send_Message(h, SBM_GETPOS));
    if (Is_Class(h, WC_PROGRESS)) return static_cast<int>(Send_Message(h, PBM_GETPOS));
    // A control of any other class, or a missing one, gives -1.
    return -1;
}

bool Kit_Enabled(HWND hDlg, int nId) { return Is_Window_Enabled(Get_Dlg_Item(hDlg, nId)); }
bool Kit_Visible(HWND hDlg, int nId) { return Is_Window_Visible(Get_Dlg_Item(hDlg, nId)); }
bool Kit_Checked(HWND hDlg, int nId) { return Is_Dlg_Button_Checked(hDlg, nId) == BST_CHECKED; }

static void Press_At(POINT pt, bool bDouble) {
    Input_Mouse_Move(pt.x, pt.y);
    Input_Mouse_Button(bDouble ? INPUT_LEFT_DOUBLE : INPUT_LEFT_DOWN, pt.x, pt.y);
    // Pumping between the press and the release lets the target handle the button-down before the
    // button-up arrives, as with a real click.
    Process_Pending_Messages();
    Input_Mouse_Button(INPUT_LEFT_UP, pt.x, pt.y);
    Process_Pending_Messages();
}

void Kit_Click_At(POINT ptScreen) { Press_At(ptScreen, false); }

static POINT Centre_Of(HWND h) {
    RECT rc = Get_Window_Rect(h);
    // Integer midpoint: for left 10 and right 31 the x is 20.
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

void Kit_Click(HWND hDlg, int nId) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    if (h == 0) return;
    Press_At(Centre_Of(h), false);
}

void Kit_Click_Tab(HWND hDlg, int nId, int nItem) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    RECT rc{};
    // A zero reply means the tab index has no rectangle, and nothing is pressed.
    if (Send_Message(h, TCM_GETITEMRECT, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&rc)) == 0) return;
    POINT o = Client_Origin(h);
    // The tab rectangle is in the tab control's client coordinates, so the client origin is added
    // to reach screen coordinates.
    Press_At(POINT{o.x + (rc.left + rc.right) / 2, o.y + (rc.top + rc.bottom) / 2}, false);
}

// Screen point of a list box row, when it is in view.
static bool Row_Point(HWND hList, int nRow, POINT* pt) {
    // Visible rows run from the top index for as many whole rows as fit in the client height, at
    // least one even when the box is shorter than a row.
    int nTop = static_cast<int>(Send_Message(hList, LB_GETTOPINDEX));
    int nRows = std::max(1, Rect_Height(Get_Client_Rect(hList)) / LIST_ITEM_HEIGHT);
    // Example: top index 3 with 5 rows in view accepts rows 3 to 7; row 5 maps to o.y + 2 *
    // LIST_ITEM_HEIGHT + LIST_ITEM_HEIGHT / 2, four pixels in from the left edge.
    if (nRow < nTop || nRow >= nTop + nRows) return false;
    POINT o = Client_Origin(hList);
    *pt = POINT{o.x + 4, o.y + (nRow - nTop) * LIST_ITEM_HEIGHT + LIST_ITEM_HEIGHT / 2};
    return true;
}

void Kit_Key(int nVirtualKey, bool bControl, bool bShift, bool bAlt) {
    // Modifiers go down in the order Ctrl, Shift, Alt and come up in reverse, after the key
    // itself, so the key is seen with all of them held.
    if (bControl) Input_Key(VK_CONTROL, true);
    if (bShift) Input_Key(VK_SHIFT, true);
    if (bAlt) Input_Key(VK_MENU, true);
    Input_Key(nVirtualKey, true);
    // Pumped while the key is still down so the down message is handled before the up.
    Process_Pending_Messages();
    Input_Key(nVirtualKey, false);
    if (bAlt) Input_Key(VK_MENU, false);
    if (bShift) Input_Key(VK_SHIFT, false);
    if (bControl) Input_Key(VK_CONTROL, false);
    Process_Pending_Messages();
}

void Kit_Char(char c, bool bAlt) {
    if (bAlt) Input_Key(VK_MENU, true);
    Input_Char(static_cast<unsigned char>(c));
    Process_Pending_Messages();
    // Alt is released only after the character has been handled, so it is seen as a mnemonic.
    if (bAlt) Input_Key(VK_MENU, false);
    Process_Pending_Messages();
}

static void Select_Row(HWND hDlg, int nId, int nRow, bool bDouble) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    if (h == 0) return;
    if (Is_Class(h, WC_COMBOBOX)) {
        // The first press opens the drop list; without a drop list nothing more is done. The combo
        // box path never double-clicks, whatever bDouble says.
        Press_At(Centre_Of(h), false);
        HWND hDrop = Get_Combo_Drop_List(h);
        if (hDrop == 0) return;
        // A row in view of the open list is clicked; others are walked to with the keys.
        int nTop = static_cast<int>(Send_Message(hDrop, LB_GETTOPINDEX));
        if (nRow >= nTop && nRow < nTop + COMBO_DROP_ROWS) {
            POINT o = Client_Origin(hDrop);
            Press_At(POINT{o.x + 4, o.y + (nRow - nTop) * LIST_ITEM_HEIGHT + LIST_ITEM_HEIGHT / 2}, false);
            return;
        }
        // Home goes to row 0, then one Down per row reaches nRow, and Return accepts it.
        Kit_Key(VK_HOME);
        for (int i = 0; i < nRow; ++i) Kit_Key(VK_DOWN);
        Kit_Key(VK_RETURN);
        return;
    }
    POINT pt;
    if (!Row_Point(h, nRow, &pt)) {
        // Clicking the middle focuses the list so the keys reach it; after Home and the Downs the
        // row should have scrolled into view, and if it still has not, no click is made.
        Press_At(Centre_Of(h), false);
        Kit_Key(VK_HOME);
        for (int i = 0; i < nRow; ++i) Kit_Key(VK_DOWN);
        if (!Row_Point(h, nRow, &pt)) return;
    }
    Press_At(pt, false);
    // A double click is sent as a normal press followed by a double-press at the same point.
    if (bDouble) Press_At(pt, true);
}

void Kit_Select(HWND hDlg, int nId, int nRow) { Select_Row(hDlg, nId, nRow, false); }
void Kit_Double_Click(HWND hDlg, int nId, int nRow) { Select_Row(hDlg, nId, nRow, true); }

void Kit_Type(HWND hDlg, int nId, std::string_view sText) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    // A missing, hidden or unusable control is left alone, as a player could not type into it.
    if (h == 0 || !Is_Window_Visible(h) || !Is_Window_Usable(h)) return;
    // Tab from the control before it, as a player would.
    HWND hBefore = Get_Next_Dlg_Tab_Item(hDlg, h, true);
    if (hBefore != 0 && hBefore != h) {
        Set_Focus(hBefore);
        Kit_Key(VK_TAB);
    }
    if (Get_Focus() != h) {
        Press_At(Centre_Of(h), false);
        // When tabbing did not land on the control, it is clicked and all its text is selected
        // (start 0, end -1), so the typed text replaces it.
        Send_Message(h, EM_SETSEL, 0, -1);
    }
    for (char c : sText) {
        if (c == '\n') {
            // A newline becomes a Return key press; every other character goes in as a typed
            // character.
            Kit_Key(VK_RETURN);
        } else {
            Input_Char(static_cast<unsigned char>(c));
        }
    }
    Process_Pending_Messages();
}

void Kit_Spin(HWND hDlg, int nId, bool bUp) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    if (h == 0) return;
    RECT rc = Get_Window_Rect(h);
    bool bHorizontal = (Get_Window_Style(h) & UDS_HORZ) != 0;
    // A horizontal up-down is pressed two pixels in from its right edge for up or one in from its
    // left for down; a vertical one one pixel below its top for up or two above its bottom for
    // down.
    POINT pt = bHorizontal ? POINT{bUp ? rc.right - 2 : rc.left + 1, (rc.top + rc.bottom) / 2}
                           : POINT{(rc.left + rc.right) / 2, bUp ? rc.top + 1 : rc.bottom - 2};
    Press_At(pt, false);
}

void Kit_Track(HWND hDlg, int nId, int nPos) {
    HWND h = Get_Dlg_Item(hDlg, nId);
    if (h == 0) return;
    int nMin = static_cast<int>(Send_Message(h, TBM_GETRANGEMIN));
    int nMax = static_cast<int>(Send_Message(h, TBM_GETRANGEMAX));
    POINT o = Client_Origin(h);
    // Both thumb rectangles come from the control's own range, so the drag starts on the current
    // thumb and ends where the thumb for nPos would sit.
    RECT rcThumb = Offset_Rect(Track_Thumb(h, nMin, nMax, static_cast<int>(Send_Message(h, TBM_GETPOS))), o.x, o.y);
    RECT rcTarget = Offset_Rect(Track_Thumb(h, nMin, nMax, nPos), o.x, o.y);
    POINT ptFrom{(rcThumb.left + rcThumb.right) / 2, (rcThumb.top + rcThumb.bottom) / 2};
    POINT ptTo{(rcTarget.left + rcTarget.right) / 2, (rcTarget.top + rcTarget.bottom) / 2};
    Input_Mouse_Move(ptFrom.x, ptFrom.y);
    Input_Mouse_Button(INPUT_LEFT_DOWN, ptFrom.x, ptFrom.y);
    // Each of press, move and release is pumped separately so the track bar sees a real drag
    // rather than one jump.
    Process_Pending_Messages();
    Input_Mouse_Move(ptTo.x, ptTo.y);
    Process_Pending_Messages();
    Input_Mouse_Button(INPUT_LEFT_UP, ptTo.x, ptTo.y);
    Process_Pending_Messages();
}

void Kit_Close(HWND hDlg) {
    RECT rc = Close_Box_Rect(hDlg);
    // A dialog with no close box gives an empty rectangle and nothing is pressed.
    if (Is_Rect_Empty(rc)) return;
    Press_At(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}, false);
}

bool Kit_Ended(HWND hDlg, intptr_t* pnResult) { return Has_Dialog_Ended(hDlg, pnResult); }

void Kit_Done(HWND hDlg) {
    // Dialogs that have already destroyed themselves are skipped; the pump then handles what the
    // destruction posted.
    if (Is_Window(hDlg)) Destroy_Window(hDlg);
    Process_Pending_Messages();
}
