// Up-down controls, track bars and progress bars: a position within a range.
// An up-down tells its parent of every click, even at a bound, by
// WM_VSCROLL (WM_HSCROLL when horizontal) with SB_THUMBPOSITION and the new
// position, then SB_ENDSCROLL. A track bar tells of every move by
// WM_HSCROLL (WM_VSCROLL when vertical) with its TB_ code, then TB_ENDTRACK.
#include <algorithm>

#include "platform/control_common.h"
#include "platform/control_paint.h"

struct RANGE_STATE {
    int nMin = 0;
    int nMax = 100;
    int nPos = 0;
    int nStep = 10;          // progress bar
    int nPage = 20;          // track bar
    int nLine = 1;           // track bar
    int nTicFrequency = 1;   // track bar
    bool bDragging = false;  // track bar thumb
};

static CONTROL_STATES<RANGE_STATE> gRanges;

static int Clamp_Pos(const RANGE_STATE& r, int nPos) { return std::clamp(nPos, r.nMin, std::max(r.nMin, r.nMax)); }

static void Set_Pos(HWND hwnd, int nPos) {
    RANGE_STATE& r = gRanges[hwnd];
    nPos = Clamp_Pos(r, nPos);
    if (nPos == r.nPos) return;
    r.nPos = nPos;
    Invalidate_Rect(hwnd, nullptr, false);
}

static void Set_Range(HWND hwnd, int nMin, int nMax) {
    RANGE_STATE& r = gRanges[hwnd];
    r.nMin = nMin;
    r.nMax = nMax;
    r.nPos = Clamp_Pos(r, r.nPos);
    Invalidate_Rect(hwnd, nullptr, false);
}

// ---- Up-down ----

LRESULT Up_Down_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gRanges.Follow(hwnd, nMessage);
    switch (nMessage) {
        case WM_CREATE:
        case WM_NCDESTROY: return 0;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            POINT pt = Point_Of(lParam);
            RECT rc = Get_Client_Rect(hwnd);
            bool bHorizontal = (Get_Window_Style(hwnd) & UDS_HORZ) != 0;
            bool bUp = bHorizontal ? pt.x >= Rect_Width(rc) / 2 : pt.y < Rect_Height(rc) / 2;
            RANGE_STATE& r = gRanges[hwnd];
            Set_Pos(hwnd, r.nPos + (bUp ? 1 : -1));
            unsigned nNotify = bHorizontal ? WM_HSCROLL : WM_VSCROLL;
            HWND hParent = Get_Parent(hwnd);
            Send_Message(hParent, nNotify, MAKEWPARAM(SB_THUMBPOSITION, gRanges[hwnd].nPos), static_cast<LPARAM>(hwnd));
            if (Is_Window(hwnd))
                Send_Message(hParent, nNotify, MAKEWPARAM(SB_ENDSCROLL, gRanges[hwnd].nPos), static_cast<LPARAM>(hwnd));
            return 0;
        }
        case UDM_SETRANGE:
            Set_Range(hwnd, static_cast<int>(static_cast<intptr_t>(wParam)), static_cast<int>(lParam));
            return 0;
        case UDM_GETRANGE: return MAKELPARAM(gRanges[hwnd].nMin, gRanges[hwnd].nMax);
        case UDM_SETPOS: {
            int nOld = gRanges[hwnd].nPos;
            Set_Pos(hwnd, static_cast<int>(lParam));
            return nOld;
        }
        case UDM_GETPOS: return gRanges[hwnd].nPos;
        case WM_PAINT: Paint_Up_Down(hwnd); return 0;
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}

// ---- Track bar ----

static bool Is_Vertical(HWND hwnd) { return (Get_Window_Style(hwnd) & TBS_VERT) != 0; }

static void Notify_Track(HWND hwnd, int nCode) {
    unsigned nNotify = Is_Vertical(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    int nPos = nCode == TB_THUMBPOSITION || nCode == TB_THUMBTRACK ? gRanges[hwnd].nPos : 0;
    Send_Message(Get_Parent(hwnd), nNotify, MAKEWPARAM(nCode, nPos), static_cast<LPARAM>(hwnd));
}

static void Track_Move(HWND hwnd, int nPos, int nCode) {
    Set_Pos(hwnd, nPos);
    Notify_Track(hwnd, nCode);
    if (Is_Window(hwnd)) Notify_Track(hwnd, TB_ENDTRACK);
}

// The position under a point of the channel.
static int Track_Pos_At(HWND hwnd, POINT pt) {
    const RANGE_STATE& r = gRanges[hwnd];
    RECT rcChannel = Track_Channel(hwnd);
    int nAt = Is_Vertical(hwnd) ? pt.y - rcChannel.top : pt.x - rcChannel.left;
    int nLength = std::max(1, Is_Vertical(hwnd) ? Rect_Height(rcChannel) : Rect_Width(rcChannel));
    int nSpan = r.nMax - r.nMin;
    int nPos = r.nMin + static_cast<int>((static_cast<long long>(nAt) * nSpan + nLength / 2) / nLength);
    return Clamp_Pos(r, nPos);
}

static void Track_Key(HWND hwnd, int nKey) {
    const RANGE_STATE& r = gRanges[hwnd];
    switch (nKey) {
        case VK_LEFT:
        case VK_UP: Track_Move(hwnd, r.nPos - r.nLine, TB_LINEUP); break;
        case VK_RIGHT:
        case VK_DOWN: Track_Move(hwnd, r.nPos + r.nLine, TB_LINEDOWN); break;
        case VK_PRIOR: Track_Move(hwnd, r.nPos - r.nPage, TB_PAGEUP); break;
        case VK_NEXT: Track_Move(hwnd, r.nPos + r.nPage, TB_PAGEDOWN); break;
        case VK_HOME: Track_Move(hwnd, r.nMin, TB_TOP); break;
        case VK_END: Track_Move(hwnd, r.nMax, TB_BOTTOM); break;
        default: break;
    }
}

LRESULT Track_Bar_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gRanges.Follow(hwnd, nMessage);
    switch (nMessage) {
        case WM_CREATE:
        case WM_NCDESTROY: return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: {
            Set_Focus(hwnd);
            POINT pt = Point_Of(lParam);
            RANGE_STATE& r = gRanges[hwnd];
            RECT rcThumb = Track_Thumb(hwnd, r.nMin, r.nMax, r.nPos);
            if (Point_In_Rect(rcThumb, pt)) {
                r.bDragging = true;
                Set_Capture(hwnd);
                return 0;
            }
            bool bBefore = Is_Vertical(hwnd) ? pt.y < rcThumb.top : pt.x < rcThumb.left;
            Track_Move(hwnd, r.nPos + (bBefore ? -r.nPage : r.nPage), bBefore ? TB_PAGEUP : TB_PAGEDOWN);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (gRanges[hwnd].bDragging) {
                int nPos = Track_Pos_At(hwnd, Point_Of(lParam));
                if (nPos != gRanges[hwnd].nPos) {
                    Set_Pos(hwnd, nPos);
                    Notify_Track(hwnd, TB_THUMBTRACK);
                }
            }
            return 0;
        case WM_LBUTTONUP:
            if (gRanges[hwnd].bDragging) {
                gRanges[hwnd].bDragging = false;
                Release_Capture();
                Track_Move(hwnd, Track_Pos_At(hwnd, Point_Of(lParam)), TB_THUMBPOSITION);
            }
            return 0;
        case WM_KEYDOWN: Track_Key(hwnd, static_cast<int>(wParam)); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Invalidate_Rect(hwnd, nullptr, false); return 0;
        case TBM_GETPOS: return gRanges[hwnd].nPos;
        case TBM_GETRANGEMIN: return gRanges[hwnd].nMin;
        case TBM_GETRANGEMAX: return gRanges[hwnd].nMax;
        case TBM_SETPOS: Set_Pos(hwnd, static_cast<int>(lParam)); return 0;
        case TBM_SETRANGE: Set_Range(hwnd, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        case TBM_SETTICFREQ:
            gRanges[hwnd].nTicFrequency = std::max(1, static_cast<int>(wParam));
            Invalidate_Rect(hwnd, nullptr, true);
            return 0;
        case TBM_SETPAGESIZE: {
            int nOld = gRanges[hwnd].nPage;
            gRanges[hwnd].nPage = static_cast<int>(lParam);
            return nOld;
        }
        case TBM_GETPAGESIZE: return gRanges[hwnd].nPage;
        case TBM_SETLINESIZE: {
            int nOld = gRanges[hwnd].nLine;
            gRanges[hwnd].nLine = static_cast<int>(lParam);
            return nOld;
        }
        case WM_PAINT: {
            const RANGE_STATE& r = gRanges[hwnd];
            Paint_Track_Bar(hwnd, r.nMin, r.nMax, r.nPos, r.nTicFrequency);
            return 0;
        }
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}

// ---- Progress bar ----

LRESULT Progress_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gRanges.Follow(hwnd, nMessage);
    switch (nMessage) {
        case WM_CREATE:
        case WM_NCDESTROY: return 0;
        case PBM_SETRANGE: {
            LRESULT nOld = MAKELPARAM(gRanges[hwnd].nMin, gRanges[hwnd].nMax);
            Set_Range(hwnd, LOWORD(static_cast<uintptr_t>(lParam)), HIWORD(static_cast<uintptr_t>(lParam)));
            return nOld;
        }
        case PBM_SETPOS: {
            int nOld = gRanges[hwnd].nPos;
            Set_Pos(hwnd, static_cast<int>(static_cast<intptr_t>(wParam)));
            return nOld;
        }
        case PBM_DELTAPOS: {
            int nOld = gRanges[hwnd].nPos;
            Set_Pos(hwnd, nOld + static_cast<int>(static_cast<intptr_t>(wParam)));
            return nOld;
        }
        case PBM_SETSTEP: {
            int nOld = gRanges[hwnd].nStep;
            gRanges[hwnd].nStep = static_cast<int>(static_cast<intptr_t>(wParam));
            return nOld;
        }
        case PBM_STEPIT: {
            // A bar that reaches its maximum stays full.
            int nOld = gRanges[hwnd].nPos;
            Set_Pos(hwnd, nOld + gRanges[hwnd].nStep);
            return nOld;
        }
        case PBM_GETPOS: return gRanges[hwnd].nPos;
        case WM_PAINT: {
            const RANGE_STATE& r = gRanges[hwnd];
            Paint_Progress(hwnd, r.nMin, r.nMax, r.nPos);
            return 0;
        }
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}
