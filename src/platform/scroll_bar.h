// The scroll bar control ("ScrollBar"): two arrows, a track and a thumb
// whose length shows the page against the range. The bar does not move
// itself: it tells its parent what the player did, by WM_VSCROLL (WM_HSCROLL
// without SBS_VERT) with an SB_ code and the bar's handle, and the parent
// sets the new position. An arrow gives SB_LINEUP or SB_LINEDOWN, the track
// beside the thumb SB_PAGEUP or SB_PAGEDOWN, dragging the thumb SB_THUMBTRACK
// at each move and SB_THUMBPOSITION where it is let go (the position in the
// high word, and in the track position of SBM_GETSCROLLINFO); the release of
// the button ends each with SB_ENDSCROLL. With the focus the arrow keys,
// Page Up and Page Down, Home (SB_TOP) and End (SB_BOTTOM) do the same, each
// followed by SB_ENDSCROLL.
#pragma once

#include "platform/window_messages.h"
#include "platform/window_types.h"

constexpr const char* WC_SCROLLBAR = "ScrollBar";

constexpr unsigned SBS_HORZ = 0x0000;
constexpr unsigned SBS_VERT = 0x0001;

constexpr unsigned SBM_SETPOS = 0x00E0;  // wParam: position; lParam: redraw; answers the previous one
constexpr unsigned SBM_GETPOS = 0x00E1;
constexpr unsigned SBM_SETRANGE = 0x00E2;       // wParam: minimum; lParam: maximum; answers the previous position
constexpr unsigned SBM_SETSCROLLINFO = 0x00E9;  // wParam: redraw; lParam: SCROLLINFO*; answers the position
constexpr unsigned SBM_GETSCROLLINFO = 0x00EA;  // lParam: SCROLLINFO*, filled by its mask

constexpr unsigned SIF_RANGE = 0x0001;
constexpr unsigned SIF_PAGE = 0x0002;
constexpr unsigned SIF_POS = 0x0004;
constexpr unsigned SIF_TRACKPOS = 0x0010;
constexpr unsigned SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

// The range, the page (how many positions one view shows; 0 for none) and
// the position. With a page the position goes up to nMax - nPage + 1.
struct SCROLLINFO {
    unsigned fMask = 0;
    int nMin = 0;
    int nMax = 0;
    unsigned nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;  // while the thumb is dragged, where it is
};

// Where the thumb lies, in the bar's client coordinates; empty while the bar
// cannot scroll. Called by tests that press on it.
RECT Get_Scroll_Bar_Thumb(HWND hwnd);
