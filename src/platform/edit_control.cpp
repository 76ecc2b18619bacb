// Single- and multi-line edits: typing, deleting and moving the caret,
// selection by keys and by dragging the mouse, password masking, a text
// limit and a change notification that is sent only when the text really
// changes. Multi-line edits move Up and Down by display lines and, with
// WS_VSCROLL, have a vertical scroll bar.
#include <algorithm>
#include <cctype>

#include "platform/control_common.h"
#include "platform/control_paint.h"
#include "platform/window_internal.h"

constexpr int EDIT_DEFAULT_LIMIT = 30000;

struct EDIT_STATE {
    int nAnchor = 0;  // where the selection started
    int nCaret = 0;   // the selection's other end
    int nLimit = EDIT_DEFAULT_LIMIT;
    int nFirst = 0;  // first character (single line) or line (multi-line) shown
    bool bTracking = false;
};

static CONTROL_STATES<EDIT_STATE> gEdits;

static bool Is_Multi_Line(HWND hwnd) { return (Get_Window_Style(hwnd) & ES_MULTILINE) != 0; }

static int Text_Length(HWND hwnd) { return static_cast<int>(Window_Text_Field(hwnd).size()); }

static std::string Shown_Text(HWND hwnd) {
    const std::string& s = Window_Text_Field(hwnd);
    if (Get_Window_Style(hwnd) & ES_PASSWORD) return std::string(s.size(), '*');
    return s;
}

// Shows display lines from nFirst on, kept within the text; the scroll bar
// follows.
static void Scroll_To_Line(HWND hwnd, int nFirst) {
    EDIT_STATE& e = gEdits[hwnd];
    int nLines = static_cast<int>(Edit_Display_Lines(hwnd, Shown_Text(hwnd)).size());
    nFirst = std::clamp(nFirst, 0, std::max(0, nLines - Edit_Visible_Rows(hwnd)));
    if (nFirst == e.nFirst) return;
    e.nFirst = nFirst;
    Invalidate_Rect(hwnd, nullptr, true);
    Invalidate_Frame(hwnd);
}

static void Set_Selection(HWND hwnd, int nAnchor, int nCaret) {
    EDIT_STATE& e = gEdits[hwnd];
    int n = Text_Length(hwnd);
    e.nAnchor = std::clamp(nAnchor, 0, n);
    e.nCaret = std::clamp(nCaret, 0, n);
    Invalidate_Rect(hwnd, nullptr, false);
    // A multi-line edit scrolls only as far as the caret needs; the scroll
    // bar and the wheel may then scroll it away from the caret.
    if (Is_Multi_Line(hwnd)) Scroll_To_Line(hwnd, Edit_Keep_Caret_Visible(hwnd, Shown_Text(hwnd), e.nCaret, e.nFirst));
}

// Replaces the text; EN_CHANGE only when it differs from what was there.
static void Change_Text(HWND hwnd, const std::string& sNew, int nCaret) {
    bool bChanged = sNew != Window_Text_Field(hwnd);
    Set_Window_Text_Field(hwnd, sNew);
    Set_Selection(hwnd, nCaret, nCaret);
    Invalidate_Rect(hwnd, nullptr, true);
    if (Is_Multi_Line(hwnd)) Invalidate_Frame(hwnd);  // the thumb follows the number of lines
    if (bChanged) Notify_Parent(hwnd, EN_CHANGE);
}

static void Replace_Selection(HWND hwnd, const std::string& sInsert) {
    EDIT_STATE e = gEdits[hwnd];
    if (Get_Window_Style(hwnd) & ES_READONLY) return;
    std::string s = Window_Text_Field(hwnd);
    int nStart = std::min(e.nAnchor, e.nCaret);
    int nEnd = std::max(e.nAnchor, e.nCaret);
    int nRoom = e.nLimit - (static_cast<int>(s.size()) - (nEnd - nStart));
    std::string sPut = sInsert;
    if (static_cast<int>(sPut.size()) > nRoom) {
        // A line break goes in whole or not at all.
        sPut.resize(sInsert == "\r\n" ? 0 : static_cast<size_t>(std::max(nRoom, 0)));
        Notify_Parent(hwnd, EN_MAXTEXT);
        if (sPut.empty() && nStart == nEnd) return;
    }
    s.replace(static_cast<size_t>(nStart), static_cast<size_t>(nEnd - nStart), sPut);
    Change_Text(hwnd, s, nStart + static_cast<int>(sPut.size()));
}

// The start of the line holding position n, and its end (before "\r\n").
static int Line_Start(const std::string& s, int n) {
    while (n > 0 && s[static_cast<size_t>(n - 1)] != '\n') --n;
    return n;
}
static int Line_End(const std::string& s, int n) {
    int nSize = static_cast<int>(s.size());
    while (n < nSize && s[static_cast<size_t>(n)] != '\r' && s[static_cast<size_t>(n)] != '\n') ++n;
    return n;
}

static void Move_Caret(HWND hwnd, int nTo) {
    EDIT_STATE& e = gEdits[hwnd];
    if (Get_Key_State(VK_SHIFT)) {
        Set_Selection(hwnd, e.nAnchor, nTo);
    } else {
        Set_Selection(hwnd, nTo, nTo);
    }
}

static void Edit_Key(HWND hwnd, int nKey) {
    EDIT_STATE& e = gEdits[hwnd];
    const std::string& s = Window_Text_Field(hwnd);
    int n = static_cast<int>(s.size());
    bool bSelection = e.nAnchor != e.nCaret;
    switch (nKey) {
        case VK_LEFT: {
            int nTo = e.nCaret - 1;
            if (nTo > 0 && s[static_cast<size_t>(nTo)] == '\n' && s[static_cast<size_t>(nTo - 1)] == '\r') --nTo;
            Move_Caret(hwnd, std::max(nTo, 0));
            break;
        }
        case VK_RIGHT: {
            int nTo = e.nCaret + 1;
            if (nTo < n && s[static_cast<size_t>(nTo - 1)] == '\r' && s[static_cast<size_t>(nTo)] == '\n') ++nTo;
            Move_Caret(hwnd, std::min(nTo, n));
            break;
        }
        case VK_HOME: Move_Caret(hwnd, Is_Multi_Line(hwnd) ? Line_Start(s, e.nCaret) : 0); break;
        case VK_END: Move_Caret(hwnd, Is_Multi_Line(hwnd) ? Line_End(s, e.nCaret) : n); break;
        case VK_UP:
        case VK_DOWN: {
            // To the display line above or below, as near the caret's column in
            // pixels as its characters allow.
            if (!Is_Multi_Line(hwnd)) break;
            std::string sShown = Shown_Text(hwnd);
            std::vector<std::pair<int, int>> aLines = Edit_Display_Lines(hwnd, sShown);
            int nLine = Edit_Line_Of(aLines, e.nCaret);
            int nTarget = nLine + (nKey == VK_UP ? -1 : 1);
            if (nTarget < 0 || nTarget >= static_cast<int>(aLines.size())) break;
            POINT pt = Edit_Point_Of(hwnd, sShown, e.nFirst, nLine, e.nCaret);
            pt.y += (nTarget - nLine) * LIST_ITEM_HEIGHT;
            Move_Caret(hwnd, Edit_Position_From_Point(hwnd, sShown, e.nFirst, pt));
            break;
        }
        case VK_BACK:
            if (bSelection) {
                Replace_Selection(hwnd, "");
            } else if (e.nCaret > 0) {
                int nFrom = e.nCaret - 1;
                if (nFrom > 0 && s[static_cast<size_t>(nFrom)] == '\n' && s[static_cast<size_t>(nFrom - 1)] == '\r')
                    --nFrom;
                Set_Selection(hwnd, nFrom, e.nCaret);
                Replace_Selection(hwnd, "");
            }
            break;
        case VK_DELETE:
            if (bSelection) {
                Replace_Selection(hwnd, "");
            } else if (e.nCaret < n) {
                int nTo = e.nCaret + 1;
                if (s[static_cast<size_t>(e.nCaret)] == '\r' && nTo < n && s[static_cast<size_t>(nTo)] == '\n') ++nTo;
                Set_Selection(hwnd, e.nCaret, nTo);
                Replace_Selection(hwnd, "");
            }
            break;
        case VK_RETURN:
            if (Is_Multi_Line(hwnd)) Replace_Selection(hwnd, "\r\n");
            break;
        default: break;
    }
}

static void Edit_Char(HWND hwnd, unsigned char c) {
    if (c < 32 || c == 127) return;
    if ((Get_Window_Style(hwnd) & ES_NUMBER) && !std::isdigit(c)) return;
    Replace_Selection(hwnd, std::string(1, static_cast<char>(c)));
}

// A press on the scroll bar right of the client area: the arrows scroll a
// line, the track above or below the thumb a page; the caret stays.
static void Scroll_Bar_Press(HWND hwnd, POINT pt) {
    EDIT_STATE& e = gEdits[hwnd];
    int nHeight = Rect_Height(Get_Client_Rect(hwnd));
    int nRows = Edit_Visible_Rows(hwnd);
    int nLines = static_cast<int>(Edit_Display_Lines(hwnd, Shown_Text(hwnd)).size());
    if (pt.y < SCROLL_BAR_WIDTH) {
        Scroll_To_Line(hwnd, e.nFirst - 1);
    } else if (pt.y >= nHeight - SCROLL_BAR_WIDTH) {
        Scroll_To_Line(hwnd, e.nFirst + 1);
    } else {
        RECT rcThumb = List_Scroll_Thumb(hwnd, nLines, e.nFirst, nRows);
        if (pt.y < rcThumb.top) Scroll_To_Line(hwnd, e.nFirst - nRows);
        if (pt.y >= rcThumb.bottom) Scroll_To_Line(hwnd, e.nFirst + nRows);
    }
}

static LRESULT Edit_Dialog_Code(HWND hwnd, WPARAM wParam) {
    LRESULT n = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
    if (Is_Multi_Line(hwnd) && (Get_Window_Style(hwnd) & ES_WANTRETURN) && static_cast<int>(wParam) == VK_RETURN)
        n |= DLGC_WANTALLKEYS;
    return n;
}

LRESULT Edit_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gEdits.Follow(hwnd, nMessage);
    switch (nMessage) {
        case WM_CREATE:
        case WM_NCDESTROY: return 0;
        case WM_GETDLGCODE: return Edit_Dialog_Code(hwnd, wParam);
        case WM_SETTEXT: Change_Text(hwnd, Text_Param(lParam), 0); return 1;
        case WM_CHAR: Edit_Char(hwnd, static_cast<unsigned char>(wParam)); return 0;
        case WM_KEYDOWN: Edit_Key(hwnd, static_cast<int>(wParam)); return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            Set_Focus(hwnd);
            POINT pt = Point_Of(lParam);
            if (pt.x >= Rect_Width(Get_Client_Rect(hwnd))) {
                if (Is_Multi_Line(hwnd) && (Get_Window_Style(hwnd) & WS_VSCROLL)) Scroll_Bar_Press(hwnd, pt);
                return 0;
            }
            // A press places the caret (Shift extends the selection); dragging
            // selects up to the mouse.
            EDIT_STATE& e = gEdits[hwnd];
            int nAt = Edit_Position_From_Point(hwnd, Shown_Text(hwnd), e.nFirst, pt);
            Set_Selection(hwnd, Get_Key_State(VK_SHIFT) ? e.nAnchor : nAt, nAt);
            e.bTracking = true;
            Set_Capture(hwnd);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (gEdits[hwnd].bTracking) {
                EDIT_STATE& e = gEdits[hwnd];
                Set_Selection(hwnd, e.nAnchor,
                              Edit_Position_From_Point(hwnd, Shown_Text(hwnd), e.nFirst, Point_Of(lParam)));
            }
            return 0;
        case WM_LBUTTONUP:
            if (gEdits[hwnd].bTracking) {
                gEdits[hwnd].bTracking = false;
                Release_Capture();
            }
            return 0;
        case WM_SETFOCUS:
            Invalidate_Rect(hwnd, nullptr, false);
            Notify_Parent(hwnd, EN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            Invalidate_Rect(hwnd, nullptr, false);
            Notify_Parent(hwnd, EN_KILLFOCUS);
            return 0;
        case EM_SETSEL: {
            int nStart = static_cast<int>(static_cast<intptr_t>(wParam));
            int nEnd = static_cast<int>(lParam);
            if (nStart < 0) {
                Set_Selection(hwnd, gEdits[hwnd].nCaret, gEdits[hwnd].nCaret);
            } else {
                Set_Selection(hwnd, nStart, nEnd < 0 ? Text_Length(hwnd) : nEnd);
            }
            return 0;
        }
        case EM_GETSEL: {
            const EDIT_STATE& e = gEdits[hwnd];
            return MAKELPARAM(std::min(e.nAnchor, e.nCaret), std::max(e.nAnchor, e.nCaret));
        }
        case EM_LIMITTEXT:
            gEdits[hwnd].nLimit =
                wParam == 0 ? EDIT_DEFAULT_LIMIT : static_cast<int>(std::min<WPARAM>(wParam, 0x7FFFFFFF));
            return 0;
        case EM_GETLIMITTEXT: return gEdits[hwnd].nLimit;
        case EM_SETREADONLY:
            Set_Window_Style(hwnd,
                             wParam ? Get_Window_Style(hwnd) | ES_READONLY : Get_Window_Style(hwnd) & ~ES_READONLY);
            Invalidate_Rect(hwnd, nullptr, true);
            return 1;
        case WM_MOUSEWHEEL:
            if (Is_Multi_Line(hwnd))
                Scroll_To_Line(hwnd, gEdits[hwnd].nFirst - 3 * static_cast<int>(static_cast<intptr_t>(wParam)));
            return 0;
        case WM_NCPAINT:
            if (!Is_Multi_Line(hwnd)) return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
            Paint_List_Frame(hwnd, static_cast<int>(Edit_Display_Lines(hwnd, Shown_Text(hwnd)).size()),
                             gEdits[hwnd].nFirst, Edit_Visible_Rows(hwnd));
            return 0;
        case WM_PAINT: {
            EDIT_STATE& e = gEdits[hwnd];
            if (!Is_Multi_Line(hwnd)) e.nFirst = Edit_Keep_Caret_Visible(hwnd, Shown_Text(hwnd), e.nCaret, e.nFirst);
            Paint_Edit(hwnd, Shown_Text(hwnd), std::min(e.nAnchor, e.nCaret), std::max(e.nAnchor, e.nCaret), e.nFirst);
            return 0;
        }
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}
