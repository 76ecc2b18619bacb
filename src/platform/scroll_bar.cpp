/*
 * Keeps each scroll bar's range, page, position and press in gBars, and turns presses and keys on
 * the bar into notifications to its parent without moving the position itself. A press finds what
 * was hit, captures the mouse and sends the first notification. Moves while the thumb is held
 * change only the track position. The button's release sends SB_THUMBPOSITION for a thumb drag,
 * then SB_ENDSCROLL. The SBM_ messages set and read the stored values, and painting draws the
 * track position while the thumb is held.
 */
#include "platform/scroll_bar.h"

#include <algorithm>

#include "platform/control_common.h"
#include "platform/control_paint.h"

// What the held button began on.
enum SCROLL_PRESS { PRESS_NONE, PRESS_FIRST_ARROW, PRESS_SECOND_ARROW, PRESS_TRACK, PRESS_THUMB };

struct SCROLL_STATE {
    int nMin = 0;
    int nMax = 0;
    int nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;  // where the dragged thumb is
    SCROLL_PRESS nPress = PRESS_NONE;
    // Subtracted from the pointer during a drag, so the thumb keeps its place under the pointer
    // instead of jumping to start at it.
    int nGrab = 0;  // where the thumb was taken, from its start along the bar
};

static CONTROL_STATES<SCROLL_STATE> gBars;

static bool Is_Vertical_Bar(HWND hwnd) { return (Get_Window_Style(hwnd) & SBS_VERT) != 0; }

// A point's place along the bar.
static int Along(HWND hwnd, POINT pt) { return Is_Vertical_Bar(hwnd) ? pt.y : pt.x; }

static int Last_Pos(const SCROLL_STATE& s) { return Scroll_Bar_Last_Pos(s.nMin, s.nMax, s.nPage); }

// The thumb at the position; empty while the bar is disabled or has nothing
// to scroll.
static RECT Thumb_At(HWND hwnd, const SCROLL_STATE& s, int nPos) {
    if (!Is_Window_Usable(hwnd)) return RECT{};
    return Scroll_Bar_Thumb(hwnd, s.nMin, s.nMax, s.nPage, nPos);
}

RECT Get_Scroll_Bar_Thumb(HWND hwnd) {
    const SCROLL_STATE* pState = gBars.Find(hwnd);
    return pState == nullptr ? RECT{} : Thumb_At(hwnd, *pState, pState->nPos);
}

static void Notify_Scroll(HWND hwnd, int nCode, int nPos = 0) {
    unsigned nNotify = Is_Vertical_Bar(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    Send_Message(Get_Parent(hwnd), nNotify, MAKEWPARAM(nCode, nPos), static_cast<LPARAM>(hwnd));
}

// A scroll the keyboard asked for, told and ended at once.
static void Notify_Key_Scroll(HWND hwnd, int nCode) {
    Notify_Scroll(hwnd, nCode);
    // The parent's handler for the first notification may destroy the bar. In that case no
    // SB_ENDSCROLL goes to a handle that is gone.
    if (Is_Window(hwnd)) Notify_Scroll(hwnd, SB_ENDSCROLL);
}

// Stores the position within the range; answers the previous one.
static int Set_Pos(HWND hwnd, int nPos, bool bRedraw) {
    SCROLL_STATE& s = gBars[hwnd];
    int nOld = s.nPos;
    s.nPos = std::clamp(nPos, s.nMin, Last_Pos(s));
    if (bRedraw && s.nPos != nOld) Invalidate_Rect(hwnd, nullptr, false);
    return nOld;
}

static int Set_Info(HWND hwnd, const SCROLLINFO& info, bool bRedraw) {
    SCROLL_STATE& s = gBars[hwnd];
    if (info.fMask & SIF_RANGE) {
        s.nMin = info.nMin;
        // A maximum below the minimum is raised to it, so the range never runs backwards.
        s.nMax = std::max(info.nMin, info.nMax);
    }
    if (info.fMask & SIF_PAGE) s.nPage = static_cast<int>(std::min<unsigned>(info.nPage, 0x7fffffff));
    // This runs on every call, not only when a page is given, so a narrower range also shortens a
    // stored page: a range of 0 to 49 caps a page of 80 at 50.
    s.nPage = std::min(s.nPage, s.nMax - s.nMin + 1);
    // The position is clamped again against the new range and page even without SIF_POS. The
    // redraw comes afterwards and happens even if the position stayed the same, because the range
    // or page may have moved the thumb.
    Set_Pos(hwnd, (info.fMask & SIF_POS) ? info.nPos : s.nPos, false);
    if (bRedraw) Invalidate_Rect(hwnd, nullptr, false);
    return s.nPos;
}

static void Get_Info(HWND hwnd, SCROLLINFO* pInfo) {
    const SCROLL_STATE& s = gBars[hwnd];
    if (pInfo->fMask & SIF_RANGE) {
        pInfo->nMin = s.nMin;
        pInfo->nMax = s.nMax;
    }
    if (pInfo->fMask & SIF_PAGE) pInfo->nPage = static_cast<unsigned>(s.nPage);
    if (pInfo->fMask & SIF_POS) pInfo->nPos = s.nPos;
    if (pInfo->fMask & SIF_TRACKPOS) pInfo->nTrackPos = s.nTrackPos;
}

// A press on an arrow, on the track beside the thumb, or on the thumb; a bar
// with nothing to scroll takes none.
static void Press(HWND hwnd, POINT pt) {
    if (Get_Window_Style(hwnd) & WS_TABSTOP) Set_Focus(hwnd);
    SCROLL_STATE& s = gBars[hwnd];
    RECT rcThumb = Thumb_At(hwnd, s, s.nPos);
    if (Is_Rect_Empty(rcThumb)) return;
    Set_Capture(hwnd);
    int nThumbStart = Is_Vertical_Bar(hwnd) ? rcThumb.top : rcThumb.left;
    // Arrows are tested before the thumb and the track, so a press on an arrow never counts as a
    // track press.
    if (Point_In_Rect(Scroll_Bar_Arrow(hwnd, true), pt)) {
        s.nPress = PRESS_FIRST_ARROW;
        Invalidate_Rect(hwnd, nullptr, false);
        Notify_Scroll(hwnd, SB_LINEUP);
    } else if (Point_In_Rect(Scroll_Bar_Arrow(hwnd, false), pt)) {
        s.nPress = PRESS_SECOND_ARROW;
        Invalidate_Rect(hwnd, nullptr, false);
        Notify_Scroll(hwnd, SB_LINEDOWN);
    } else if (Point_In_Rect(rcThumb, pt)) {
        s.nPress = PRESS_THUMB;
        s.nTrackPos = s.nPos;
        // Nothing is sent yet: the parent hears of the thumb only when it moves or is let go.
        s.nGrab = Along(hwnd, pt) - nThumbStart;
    } else {
        s.nPress = PRESS_TRACK;
        // The side of the thumb's start where the pointer lies decides the direction: before it
        // pages up, otherwise down.
        Notify_Scroll(hwnd, Along(hwnd, pt) < nThumbStart ? SB_PAGEUP : SB_PAGEDOWN);
    }
}

static void Drag_Thumb(HWND hwnd, POINT pt) {
    SCROLL_STATE& s = gBars[hwnd];
    // The thumb's start is the pointer minus the grab offset. A thumb taken 5 pixels into it, with
    // the pointer now at 105, is asked for at 100.
    int nPos = Scroll_Bar_Pos_At(hwnd, s.nMin, s.nMax, s.nPage, Along(hwnd, pt) - s.nGrab);
    if (nPos == s.nTrackPos) return;
    s.nTrackPos = nPos;
    Invalidate_Rect(hwnd, nullptr, false);
    Notify_Scroll(hwnd, SB_THUMBTRACK, nPos);
}

static void Release(HWND hwnd) {
    SCROLL_STATE& s = gBars[hwnd];
    SCROLL_PRESS nPress = s.nPress;
    if (nPress == PRESS_NONE) return;
    // This is cleared before anything is sent, so a second button-up, or one without a press,
    // returns at once.
    s.nPress = PRESS_NONE;
    Release_Capture();
    Invalidate_Rect(hwnd, nullptr, false);
    if (nPress == PRESS_THUMB) Notify_Scroll(hwnd, SB_THUMBPOSITION, s.nTrackPos);
    // As with keys, SB_ENDSCROLL goes only to a bar that still exists after the parent has handled
    // SB_THUMBPOSITION.
    if (Is_Window(hwnd)) Notify_Scroll(hwnd, SB_ENDSCROLL);
}

static void Scroll_Key(HWND hwnd, int nKey) {
    switch (nKey) {
        case VK_LEFT:
        case VK_UP: Notify_Key_Scroll(hwnd, SB_LINEUP); break;
        case VK_RIGHT:
        case VK_DOWN: Notify_Key_Scroll(hwnd, SB_LINEDOWN); break;
        case VK_PRIOR: Notify_Key_Scroll(hwnd, SB_PAGEUP); break;
        case VK_NEXT: Notify_Key_Scroll(hwnd, SB_PAGEDOWN); break;
        case VK_HOME: Notify_Key_Scroll(hwnd, SB_TOP); break;
        case VK_END: Notify_Key_Scroll(hwnd, SB_BOTTOM); break;
        default: break;
    }
}

LRESULT Scroll_Bar_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gBars.Follow(hwnd, nMessage);
    switch (nMessage) {
        case WM_CREATE:
        case WM_NCDESTROY: return 0;
        case WM_GETDLGCODE: return DLGC_WANTARROWS;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: Press(hwnd, Point_Of(lParam)); return 0;
        case WM_MOUSEMOVE:
            // Only a thumb press follows the mouse. A held arrow or track press sends nothing more
            // until release.
            if (gBars[hwnd].nPress == PRESS_THUMB) Drag_Thumb(hwnd, Point_Of(lParam));
            return 0;
        case WM_LBUTTONUP: Release(hwnd); return 0;
        case WM_KEYDOWN: Scroll_Key(hwnd, static_cast<int>(wParam)); return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: Invalidate_Rect(hwnd, nullptr, false); return 0;
        // The cast goes through intptr_t so a negative position in wParam keeps its sign.
        case SBM_SETPOS: return Set_Pos(hwnd, static_cast<int>(static_cast<intptr_t>(wParam)), lParam != 0);
        case SBM_GETPOS: return gBars[hwnd].nPos;
        case SBM_SETRANGE: {
            SCROLLINFO info;
            info.fMask = SIF_RANGE;
            info.nMin = static_cast<int>(static_cast<intptr_t>(wParam));
            info.nMax = static_cast<int>(lParam);
            // This is read before Set_Info, which may clamp the position into the new range.
            int nOld = gBars[hwnd].nPos;
            Set_Info(hwnd, info, true);
            return nOld;
        }
        case SBM_SETSCROLLINFO:
            if (lParam == 0) return gBars[hwnd].nPos;
            return Set_Info(hwnd, *reinterpret_cast<const SCROLLINFO*>(lParam), wParam != 0);
        case SBM_GETSCROLLINFO:
            if (lParam == 0) return 0;
            Get_Info(hwnd, reinterpret_cast<SCROLLINFO*>(lParam));
            return 1;
        case WM_PAINT: {
            const SCROLL_STATE& s = gBars[hwnd];
            int nPressed = s.nPress == PRESS_FIRST_ARROW ? 1 : s.nPress == PRESS_SECOND_ARROW ? 2 : 0;
            // While the thumb is held the drawing follows nTrackPos. nPressed names the arrow to
            // draw pressed: 1 for the first, 2 for the second, 0 for neither.
            Paint_Scroll_Bar(hwnd, s.nMin, s.nMax, s.nPage, s.nPress == PRESS_THUMB ? s.nTrackPos : s.nPos, nPressed);
            return 0;
        }
        default: return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
    }
}
