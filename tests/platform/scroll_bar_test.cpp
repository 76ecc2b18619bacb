// The scroll bar control: presses on its arrows, its track and its thumb,
// and its keys, tell the owner in the desktop's way; the owner moves it.
#include "platform/scroll_bar.h"

#include <vector>

#include "platform/controls.h"
#include "platform/draw_record.h"
#include "platform/screen.h"
#include "window_fixture.h"

namespace {

constexpr int BAR = 10;       // vertical: 0 to 99, a page of 10
constexpr int WIDE_BAR = 11;  // horizontal: 0 to 4, no page
constexpr int BAR_PAGE = 10;

struct NOTE {
    unsigned nMessage;
    int nId;
    int nCode;
    int nPos;
    bool operator==(const NOTE&) const = default;
};

std::vector<NOTE> gNotes;
bool gbOwnerMoves = true;

// An owner as the desktop's programs are written: each notice moves the bar.
void Move_Bar(HWND hBar, int nCode) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    Send_Message(hBar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info));
    int nPos = info.nPos;
    switch (nCode) {
        case SB_LINEUP: nPos -= 1; break;
        case SB_LINEDOWN: nPos += 1; break;
        case SB_PAGEUP: nPos -= static_cast<int>(info.nPage); break;
        case SB_PAGEDOWN: nPos += static_cast<int>(info.nPage); break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: nPos = info.nTrackPos; break;
        case SB_TOP: nPos = info.nMin; break;
        case SB_BOTTOM: nPos = info.nMax; break;
        default: return;
    }
    Send_Message(hBar, SBM_SETPOS, static_cast<WPARAM>(nPos), 1);
}

intptr_t Owner_Proc(HWND hDlg, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    switch (nMessage) {
        case WM_INITDIALOG: {
            SCROLLINFO info;
            info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
            info.nMax = 99;
            info.nPage = BAR_PAGE;
            Send_Dlg_Item_Message(hDlg, BAR, SBM_SETSCROLLINFO, 1, reinterpret_cast<LPARAM>(&info));
            Send_Dlg_Item_Message(hDlg, WIDE_BAR, SBM_SETRANGE, 0, 4);
            return 1;
        }
        case WM_VSCROLL:
        case WM_HSCROLL: {
            HWND hBar = static_cast<HWND>(lParam);
            gNotes.push_back(NOTE{nMessage, Get_Dlg_Ctrl_ID(hBar), LOWORD(wParam), HIWORD(wParam)});
            if (gbOwnerMoves) Move_Bar(hBar, LOWORD(wParam));
            return 1;
        }
    }
    return 0;
}

DIALOG_TEMPLATE Owner_Template() {
    DIALOG_TEMPLATE t;
    t.nId = 9002;
    t.sCaption = "Scrolling";
    t.cx = 200;
    t.cy = 150;
    t.aItems = {
        {WC_SCROLLBAR, "", BAR, 180, 6, 8, 120, SBS_VERT | WS_TABSTOP},
        {WC_SCROLLBAR, "", WIDE_BAR, 6, 132, 160, 8, SBS_HORZ},
    };
    return t;
}

class ScrollBars : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        gNotes.clear();
        gbOwnerMoves = true;
        hDlg = Kit_Open(Owner_Template(), Owner_Proc);
        ASSERT_NE(hDlg, 0);
        hBar = Get_Dlg_Item(hDlg, BAR);
    }
    // A point of the bar, from its client coordinates to the screen's.
    POINT On_Bar(HWND h, POINT pt) {
        POINT o = Client_Origin(h);
        return POINT{o.x + pt.x, o.y + pt.y};
    }
    POINT Thumb_Middle(HWND h) {
        RECT rc = Get_Scroll_Bar_Thumb(h);
        return On_Bar(h, POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2});
    }
    void Drag(POINT ptFrom, POINT ptTo) {
        Input_Mouse_Move(ptFrom.x, ptFrom.y);
        Input_Mouse_Button(INPUT_LEFT_DOWN, ptFrom.x, ptFrom.y);
        Process_Pending_Messages();
        Input_Mouse_Move((ptFrom.x + ptTo.x) / 2, (ptFrom.y + ptTo.y) / 2);
        Process_Pending_Messages();
        Input_Mouse_Move(ptTo.x, ptTo.y);
        Process_Pending_Messages();
        Input_Mouse_Button(INPUT_LEFT_UP, ptTo.x, ptTo.y);
        Process_Pending_Messages();
    }
    HWND hDlg = 0;
    HWND hBar = 0;
};

NOTE V(int nCode, int nPos = 0) { return NOTE{WM_VSCROLL, BAR, nCode, nPos}; }

}  // namespace

// Each press tells its scroll and, when the button is let go, the end of
// it; the owner's answer moves the bar, which never passes its last
// position (the range less the page) or its first.
TEST_F(ScrollBars, PressesOnTheArrowsTrackAndThumbNotifyTheOwnerWhoMovesTheBar) {
    const RECT rc = Get_Client_Rect(hBar);
    const POINT ptUpArrow = On_Bar(hBar, POINT{rc.right / 2, 2});
    const POINT ptDownArrow = On_Bar(hBar, POINT{rc.right / 2, rc.bottom - 3});
    const POINT ptTrackEnd = On_Bar(hBar, POINT{rc.right / 2, rc.bottom - 20});
    const POINT ptTrackStart = On_Bar(hBar, POINT{rc.right / 2, 20});
    struct CASE {
        const char* szWhat;
        POINT pt;
        std::vector<NOTE> aNotes;
        int nPos;
    };
    const CASE aCases[] = {
        {"down arrow", ptDownArrow, {V(SB_LINEDOWN), V(SB_ENDSCROLL)}, 1},
        {"down arrow again", ptDownArrow, {V(SB_LINEDOWN), V(SB_ENDSCROLL)}, 2},
        {"up arrow", ptUpArrow, {V(SB_LINEUP), V(SB_ENDSCROLL)}, 1},
        {"track below the thumb", ptTrackEnd, {V(SB_PAGEDOWN), V(SB_ENDSCROLL)}, 1 + BAR_PAGE},
        {"track above the thumb", ptTrackStart, {V(SB_PAGEUP), V(SB_ENDSCROLL)}, 1},
        {"up arrow to the top", ptUpArrow, {V(SB_LINEUP), V(SB_ENDSCROLL)}, 0},
        {"up arrow at the top still tells", ptUpArrow, {V(SB_LINEUP), V(SB_ENDSCROLL)}, 0},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.szWhat);
        gNotes.clear();
        Kit_Click_At(c.pt);
        EXPECT_EQ(gNotes, c.aNotes);
        EXPECT_EQ(Kit_Sel(hDlg, BAR), c.nPos);
    }

    // Dragging the thumb to the end tells each move and where it was let go.
    gNotes.clear();
    Drag(Thumb_Middle(hBar), ptDownArrow);
    ASSERT_GE(gNotes.size(), 3u);
    EXPECT_EQ(gNotes.front().nCode, SB_THUMBTRACK);
    EXPECT_GT(gNotes.front().nPos, 0);
    EXPECT_EQ(gNotes[gNotes.size() - 2], V(SB_THUMBPOSITION, 90));
    EXPECT_EQ(gNotes.back(), V(SB_ENDSCROLL));
    EXPECT_EQ(Kit_Sel(hDlg, BAR), 90);
    // At its last position the thumb ends where the lower arrow begins.
    EXPECT_EQ(Get_Scroll_Bar_Thumb(hBar).bottom, rc.bottom - rc.right);  // square arrows
    gNotes.clear();
    Kit_Click_At(ptDownArrow);
    EXPECT_EQ(Kit_Sel(hDlg, BAR), 90);

    // A horizontal bar tells through WM_HSCROLL; its right arrow is "down".
    HWND hWide = Get_Dlg_Item(hDlg, WIDE_BAR);
    const RECT rcWide = Get_Client_Rect(hWide);
    gNotes.clear();
    Kit_Click_At(On_Bar(hWide, POINT{rcWide.right - 3, rcWide.bottom / 2}));
    EXPECT_EQ(gNotes,
              (std::vector<NOTE>{{WM_HSCROLL, WIDE_BAR, SB_LINEDOWN, 0}, {WM_HSCROLL, WIDE_BAR, SB_ENDSCROLL, 0}}));
    EXPECT_EQ(Kit_Sel(hDlg, WIDE_BAR), 1);
}

// The bar does not move itself: an owner that does nothing keeps it where
// it was. A disabled bar, or one whose range holds nothing to scroll, tells
// nothing and shows no thumb.
TEST_F(ScrollBars, OnlyTheOwnerMovesTheBarAndABarWithNothingToScrollIsQuiet) {
    gbOwnerMoves = false;
    const RECT rc = Get_Client_Rect(hBar);
    Kit_Click_At(On_Bar(hBar, POINT{rc.right / 2, rc.bottom - 3}));
    Drag(Thumb_Middle(hBar), On_Bar(hBar, POINT{rc.right / 2, rc.bottom - 3}));
    EXPECT_FALSE(gNotes.empty());
    EXPECT_EQ(Kit_Sel(hDlg, BAR), 0);

    gNotes.clear();
    Enable_Window(hBar, false);
    Process_Pending_Messages();
    Kit_Click_At(On_Bar(hBar, POINT{rc.right / 2, rc.bottom - 3}));
    EXPECT_TRUE(Is_Rect_Empty(Get_Scroll_Bar_Thumb(hBar)));
    Enable_Window(hBar, true);
    SCROLLINFO info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMax = 9;
    info.nPage = 20;  // more than the range: held to it
    Send_Message(hBar, SBM_SETSCROLLINFO, 1, reinterpret_cast<LPARAM>(&info));
    Kit_Click_At(On_Bar(hBar, POINT{rc.right / 2, rc.bottom - 3}));
    EXPECT_TRUE(Is_Rect_Empty(Get_Scroll_Bar_Thumb(hBar)));
    EXPECT_EQ(gNotes, std::vector<NOTE>{});
    info.fMask = SIF_PAGE;
    Send_Message(hBar, SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.nPage, 10u);
}

// With the focus, the arrow keys scroll a line, Page Up and Page Down a
// page, Home and End to the top and the bottom, each ended at once.
TEST_F(ScrollBars, KeysScrollTheFocusedBar) {
    Set_Focus(hBar);
    struct CASE {
        int nKey;
        int nCode;
        int nPos;
    };
    const CASE aCases[] = {
        {VK_DOWN, SB_LINEDOWN, 1}, {VK_NEXT, SB_PAGEDOWN, 11}, {VK_UP, SB_LINEUP, 10},     {VK_END, SB_BOTTOM, 90},
        {VK_PRIOR, SB_PAGEUP, 80}, {VK_HOME, SB_TOP, 0},       {VK_RIGHT, SB_LINEDOWN, 1},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.nKey);
        gNotes.clear();
        Kit_Key(c.nKey);
        EXPECT_EQ(gNotes, (std::vector<NOTE>{V(c.nCode), V(SB_ENDSCROLL)}));
        EXPECT_EQ(Kit_Sel(hDlg, BAR), c.nPos);
    }
}
