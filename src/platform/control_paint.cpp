// How the standard controls look: 3-D buttons, check boxes and radio
// circles, group frames, static text, sunken fields with a caret and a
// selection, list rows with tab stops and a scroll bar, the combo box's
// arrow button, up-down arrows, the track bar's channel and thumb, the
// scroll bar's arrows and thumb, the progress bar's fill and the tab
// control's tabs, all in the interface font and system colours.
#include "platform/control_paint.h"

#include <algorithm>

#include "platform/colors.h"
#include "platform/controls.h"
#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/paint.h"
#include "platform/scroll_bar.h"
#include "platform/tab_control.h"
#include "platform/window.h"
#include "platform/window_internal.h"

constexpr int CHECK_BOX_SIZE = 13;
constexpr int EDIT_MARGIN = 2;
constexpr int TRACK_THUMB_LENGTH = 11;
constexpr int SCROLL_THUMB_MIN = 8;

static COLORREF Sys(int n) { return Get_Sys_Color(n); }

// The DC of a control's WM_PAINT with the interface font and a transparent
// background; the caller ends the paint.
static HDC Start_Paint(HWND hwnd, PAINTSTRUCT* ps) {
    HDC hdc = Begin_Paint(hwnd, ps);
    Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
    Set_Bk_Mode(hdc, TRANSPARENT);
    return hdc;
}

static void Draw_Arrow(HDC hdc, const RECT& rc, bool bUp, bool bHorizontal, COLORREF cr) {
    int cx = (rc.left + rc.right) / 2;
    int cy = (rc.top + rc.bottom) / 2;
    for (int i = 0; i < 4; ++i) {
        if (bHorizontal) {
            int x = bUp ? cx + 2 - i : cx - 1 + i;
            Fill_Rect(hdc, RECT{x - 1, cy - 3 + i, x, cy + 4 - i}, Solid_Brush(cr));
        } else {
            int y = bUp ? cy + 1 - i : cy - 2 + i;  // the widest row at the base
            Fill_Rect(hdc, RECT{cx - 3 + i, y, cx + 4 - i, y + 1}, Solid_Brush(cr));
        }
    }
}

static void Draw_Check_Mark(HDC hdc, const RECT& rcBox, COLORREF cr) {
    int x = rcBox.left + 3;
    int y = rcBox.top + 5;
    static const int anRise[] = {0, 1, 2, 1, 0, -1, -2};
    for (int i = 0; i < 7; ++i) {
        int yTop = y + anRise[i] + (i < 3 ? 0 : 0);
        Fill_Rect(hdc, RECT{x + i, yTop, x + i + 1, yTop + 3}, Solid_Brush(cr));
    }
}

void Paint_Button(HWND hwnd, int nCheck, bool bPressed) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    unsigned nStyle = Get_Window_Style(hwnd);
    unsigned nType = nStyle & BS_TYPEMASK;
    bool bEnabled = Is_Window_Usable(hwnd);
    bool bFocus = Get_Focus() == hwnd;
    const std::string& sText = Window_Text_Field(hwnd);
    Set_Text_Color(hdc, bEnabled ? Sys(COLOR_BTNTEXT) : Sys(COLOR_GRAYTEXT));
    if (nType == BS_GROUPBOX) {
        int nTextTop = 0;
        Fill_Rect(hdc, rc, Solid_Brush(Sys(COLOR_BTNFACE)));
        RECT rcFrame{rc.left, rc.top + 8, rc.right, rc.bottom};
        Fill_Rect(hdc, RECT{rcFrame.left, rcFrame.top, rcFrame.right - 1, rcFrame.top + 1},
                  Solid_Brush(Sys(COLOR_BTNSHADOW)));
        Fill_Rect(hdc, RECT{rcFrame.left, rcFrame.top, rcFrame.left + 1, rcFrame.bottom - 1},
                  Solid_Brush(Sys(COLOR_BTNSHADOW)));
        Fill_Rect(hdc, RECT{rcFrame.left, rcFrame.bottom - 2, rcFrame.right - 1, rcFrame.bottom - 1},
                  Solid_Brush(Sys(COLOR_BTNSHADOW)));
        Fill_Rect(hdc, RECT{rcFrame.right - 2, rcFrame.top, rcFrame.right - 1, rcFrame.bottom - 1},
                  Solid_Brush(Sys(COLOR_BTNSHADOW)));
        Fill_Rect(hdc, RECT{rcFrame.left + 1, rcFrame.top + 1, rcFrame.right - 2, rcFrame.top + 2},
                  Solid_Brush(Sys(COLOR_BTNHIGHLIGHT)));
        Fill_Rect(hdc, RECT{rcFrame.left + 1, rcFrame.top + 1, rcFrame.left + 2, rcFrame.bottom - 2},
                  Solid_Brush(Sys(COLOR_BTNHIGHLIGHT)));
        Fill_Rect(hdc, RECT{rcFrame.left, rcFrame.bottom - 1, rcFrame.right, rcFrame.bottom},
                  Solid_Brush(Sys(COLOR_BTNHIGHLIGHT)));
        Fill_Rect(hdc, RECT{rcFrame.right - 1, rcFrame.top, rcFrame.right, rcFrame.bottom},
                  Solid_Brush(Sys(COLOR_BTNHIGHLIGHT)));
        if (!sText.empty()) {
            RECT rcText{rc.left + 8, nTextTop, rc.right - 8, nTextTop + 16};
            RECT rcMeasure = rcText;
            Draw_Text_Format(hdc, sText, rcMeasure, DT_LEFT | DT_SINGLELINE | DT_MNEMONICS | DT_CALCRECT);
            RECT rcBack{rcText.left - 2, rcText.top, std::min(rcText.right, rcMeasure.right) + 2, rcText.bottom};
            Fill_Rect(hdc, rcBack, Solid_Brush(Sys(COLOR_BTNFACE)));
            Draw_Text_Format(hdc, sText, rcText, DT_LEFT | DT_SINGLELINE | DT_MNEMONICS);
        }
        End_Paint(hwnd, &ps);
        return;
    }
    Fill_Rect(hdc, rc, Solid_Brush(Sys(COLOR_BTNFACE)));
    if (nType == BS_PUSHBUTTON || nType == BS_DEFPUSHBUTTON) {
        RECT rcEdge = rc;
        if (nType == BS_DEFPUSHBUTTON) {
            Draw_Rectangle_Frame(hdc, rc, Sys(COLOR_WINDOWFRAME));
            rcEdge = Inflate_Rect(rc, -1, -1);
        }
        Draw_Edge_Raised(hdc, rcEdge, bPressed);
        RECT rcText = bPressed ? Offset_Rect(rcEdge, 1, 1) : rcEdge;
        Draw_Text_Format(hdc, sText, rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_MNEMONICS);
        if (bFocus) Draw_Focus_Rect(hdc, Inflate_Rect(rcEdge, -3, -3));
        End_Paint(hwnd, &ps);
        return;
    }
    // Check boxes and radio buttons: the mark at the left, the text after it.
    bool bRadio = nType == BS_RADIOBUTTON || nType == BS_AUTORADIOBUTTON;
    int nTop = rc.top + (Rect_Height(rc) - CHECK_BOX_SIZE) / 2;
    RECT rcBox{rc.left, nTop, rc.left + CHECK_BOX_SIZE, nTop + CHECK_BOX_SIZE};
    COLORREF crInside = bPressed || !bEnabled ? Sys(COLOR_BTNFACE) : Sys(COLOR_WINDOW);
    if (bRadio) {
        Select_Brush(hdc, Solid_Brush(crInside));
        Select_Pen(hdc, Solid_Pen(Sys(COLOR_BTNSHADOW)));
        Draw_Round_Rect(hdc, rcBox.left, rcBox.top, rcBox.right - 1, rcBox.bottom - 1, 12, 12);
        if (nCheck == BST_CHECKED) {
            Select_Brush(hdc, Solid_Brush(bEnabled ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_GRAYTEXT)));
            Select_Pen(hdc, Null_Pen());
            Draw_Round_Rect(hdc, rcBox.left + 4, rcBox.top + 4, rcBox.left + 9, rcBox.top + 9, 4, 4);
        }
    } else {
        Fill_Rect(hdc, rcBox, Solid_Brush(crInside));
        Draw_Edge_Sunken(hdc, rcBox);
        if (nCheck == BST_CHECKED) Draw_Check_Mark(hdc, rcBox, bEnabled ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_GRAYTEXT));
    }
    RECT rcText{rc.left + CHECK_BOX_SIZE + 4, rc.top, rc.right, rc.bottom};
    Draw_Text_Format(hdc, sText, rcText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_MNEMONICS);
    if (bFocus && !sText.empty()) {
        RECT rcMeasure = rcText;
        Draw_Text_Format(hdc, sText, rcMeasure, DT_LEFT | DT_SINGLELINE | DT_MNEMONICS | DT_CALCRECT);
        int nTextTop = rc.top + (Rect_Height(rc) - Rect_Height(rcMeasure)) / 2;
        Draw_Focus_Rect(hdc, RECT{rcText.left - 1, nTextTop, std::min(rcMeasure.right + 1, rc.right),
                                  nTextTop + Rect_Height(rcMeasure)});
    }
    End_Paint(hwnd, &ps);
}

void Paint_Static(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    unsigned nStyle = Get_Window_Style(hwnd);
    Fill_Rect(hdc, rc, Solid_Brush(Sys(COLOR_BTNFACE)));
    if (nStyle & SS_SUNKEN) Draw_Edge_Sunken(hdc, rc);
    Set_Text_Color(hdc, Is_Window_Usable(hwnd) ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_GRAYTEXT));
    unsigned nFormat = DT_WORDBREAK;
    if ((nStyle & SS_ALIGNMASK) == SS_CENTER) nFormat |= DT_CENTER;
    if ((nStyle & SS_ALIGNMASK) == SS_RIGHT) nFormat |= DT_RIGHT;
    if (!(nStyle & SS_NOPREFIX)) nFormat |= DT_MNEMONICS;
    Draw_Text_Format(hdc, Window_Text_Field(hwnd), rc, nFormat);
    End_Paint(hwnd, &ps);
}

// ---- Edits ----

static HFONT Interface_Font() { return Get_Baked_Font(FONT_INTERFACE); }

static int Prefix_Width(const std::string& s, int nFrom, int nTo) {
    if (nTo <= nFrom) return 0;
    return Get_String_Width(Interface_Font(),
                            std::string_view(s).substr(static_cast<size_t>(nFrom), static_cast<size_t>(nTo - nFrom)));
}

// The lines of a multi-line edit as shown: broken at "\r\n" and, where a
// line is wider than the edit, after the last space that fits (a word wider
// than the edit breaks between characters). Start and end of each line; the
// ends exclude the line break and the space a line breaks at.
static std::vector<std::pair<int, int>> Edit_Lines(const std::string& s, int nWidth) {
    std::vector<std::pair<int, int>> a;
    HFONT hFont = Get_Baked_Font(FONT_INTERFACE);
    int n = static_cast<int>(s.size());
    int nStart = 0;
    while (true) {
        int nHardEnd = nStart;
        while (nHardEnd < n && s[static_cast<size_t>(nHardEnd)] != '\r' && s[static_cast<size_t>(nHardEnd)] != '\n')
            ++nHardEnd;
        int nLineStart = nStart;
        while (true) {
            int x = 0;
            int nFit = nLineStart;
            while (nFit < nHardEnd) {
                int cx = Get_Char_Width(hFont, static_cast<unsigned char>(s[static_cast<size_t>(nFit)]));
                if (x + cx > nWidth && nFit > nLineStart) break;
                x += cx;
                ++nFit;
            }
            if (nFit >= nHardEnd) {
                a.emplace_back(nLineStart, nHardEnd);
                break;
            }
            int nBreak = nFit;
            while (nBreak > nLineStart && s[static_cast<size_t>(nBreak)] != ' ') --nBreak;
            if (nBreak == nLineStart) {
                a.emplace_back(nLineStart, nFit);
                nLineStart = nFit;
            } else {
                a.emplace_back(nLineStart, nBreak);
                nLineStart = nBreak + 1;
            }
        }
        if (nHardEnd >= n) break;
        nStart = nHardEnd + 1;
        if (s[static_cast<size_t>(nHardEnd)] == '\r' && nStart < n && s[static_cast<size_t>(nStart)] == '\n') ++nStart;
    }
    return a;
}

static int Edit_Wrap_Width(HWND hwnd) { return std::max(8, Rect_Width(Get_Client_Rect(hwnd)) - 2 * EDIT_MARGIN); }

static int Line_Of(const std::vector<std::pair<int, int>>& aLines, int nPos) {
    for (size_t i = 0; i < aLines.size(); ++i)
        if (nPos <= aLines[i].second || i + 1 == aLines.size()) return static_cast<int>(i);
    return 0;
}

static int Edit_Text_Top(HWND hwnd) {
    if (Get_Window_Style(hwnd) & ES_MULTILINE) return 1;
    return std::max(0, (Rect_Height(Get_Client_Rect(hwnd)) - LIST_ITEM_HEIGHT) / 2);
}

int Edit_Position_From_Point(HWND hwnd, const std::string& sShown, int nFirst, POINT pt) {
    bool bMulti = (Get_Window_Style(hwnd) & ES_MULTILINE) != 0;
    int nFrom = 0;
    int nTo = static_cast<int>(sShown.size());
    if (bMulti) {
        std::vector<std::pair<int, int>> aLines = Edit_Lines(sShown, Edit_Wrap_Width(hwnd));
        int nLine = std::clamp(nFirst + (pt.y - Edit_Text_Top(hwnd)) / LIST_ITEM_HEIGHT, 0,
                               static_cast<int>(aLines.size()) - 1);
        nFrom = aLines[static_cast<size_t>(nLine)].first;
        nTo = aLines[static_cast<size_t>(nLine)].second;
    } else {
        nFrom = std::min(nFirst, nTo);
    }
    int x = EDIT_MARGIN;
    for (int i = nFrom; i < nTo; ++i) {
        int cx = Get_Char_Width(Interface_Font(), static_cast<unsigned char>(sShown[static_cast<size_t>(i)]));
        if (pt.x < x + cx / 2) return i;
        x += cx;
    }
    return nTo;
}

std::vector<std::pair<int, int>> Edit_Display_Lines(HWND hwnd, const std::string& sShown) {
    return Edit_Lines(sShown, Edit_Wrap_Width(hwnd));
}

int Edit_Line_Of(const std::vector<std::pair<int, int>>& aLines, int nPos) { return Line_Of(aLines, nPos); }

int Edit_Visible_Rows(HWND hwnd) { return std::max(1, (Rect_Height(Get_Client_Rect(hwnd)) - 2) / LIST_ITEM_HEIGHT); }

POINT Edit_Point_Of(HWND hwnd, const std::string& sShown, int nFirst, int nLine, int nPos) {
    std::vector<std::pair<int, int>> aLines = Edit_Display_Lines(hwnd, sShown);
    int nFrom = nLine >= 0 && nLine < static_cast<int>(aLines.size()) ? aLines[static_cast<size_t>(nLine)].first : nPos;
    return POINT{EDIT_MARGIN + Prefix_Width(sShown, nFrom, std::max(nFrom, nPos)),
                 Edit_Text_Top(hwnd) + (nLine - nFirst) * LIST_ITEM_HEIGHT};
}

int Edit_Keep_Caret_Visible(HWND hwnd, const std::string& sShown, int nCaret, int nFirst) {
    RECT rc = Get_Client_Rect(hwnd);
    if (Get_Window_Style(hwnd) & ES_MULTILINE) {
        std::vector<std::pair<int, int>> aLines = Edit_Lines(sShown, Edit_Wrap_Width(hwnd));
        int nLine = Line_Of(aLines, nCaret);
        int nRows = Edit_Visible_Rows(hwnd);
        if (nLine < nFirst) return nLine;
        if (nLine >= nFirst + nRows) return nLine - nRows + 1;
        return std::clamp(nFirst, 0, std::max(0, static_cast<int>(aLines.size()) - 1));
    }
    int nWidth = Rect_Width(rc) - 2 * EDIT_MARGIN;
    nFirst = std::min(nFirst, nCaret);
    while (nFirst < nCaret && Prefix_Width(sShown, nFirst, nCaret) > nWidth) ++nFirst;
    return nFirst;
}

void Paint_Edit(HWND hwnd, const std::string& sShown, int nSelStart, int nSelEnd, int nFirst) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    unsigned nStyle = Get_Window_Style(hwnd);
    bool bEnabled = Is_Window_Usable(hwnd);
    bool bFocus = Get_Focus() == hwnd;
    Fill_Rect(hdc, rc, Solid_Brush(bEnabled && !(nStyle & ES_READONLY) ? Sys(COLOR_WINDOW) : Sys(COLOR_BTNFACE)));
    bool bMulti = (nStyle & ES_MULTILINE) != 0;
    std::vector<std::pair<int, int>> aLines =
        bMulti ? Edit_Lines(sShown, Edit_Wrap_Width(hwnd))
               : std::vector<std::pair<int, int>>{
                     {std::min(nFirst, static_cast<int>(sShown.size())), static_cast<int>(sShown.size())}};
    int nFirstLine = bMulti ? nFirst : 0;
    int y = Edit_Text_Top(hwnd);
    for (size_t i = static_cast<size_t>(std::max(0, nFirstLine)); i < aLines.size() && y < rc.bottom;
         ++i, y += LIST_ITEM_HEIGHT) {
        auto [nFrom, nTo] = aLines[i];
        // Text before, inside and after the selection.
        int nA = std::clamp(nSelStart, nFrom, nTo);
        int nB = std::clamp(nSelEnd, nFrom, nTo);
        if (!bFocus) nA = nB = nTo;
        int x = EDIT_MARGIN;
        std::string_view sv(sShown);
        Set_Text_Color(hdc, bEnabled ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_GRAYTEXT));
        Text_Out(hdc, x, y, sv.substr(static_cast<size_t>(nFrom), static_cast<size_t>(nA - nFrom)));
        x += Prefix_Width(sShown, nFrom, nA);
        if (nB > nA) {
            int cx = Prefix_Width(sShown, nA, nB);
            Fill_Rect(hdc, RECT{x, y, x + cx, y + LIST_ITEM_HEIGHT}, Solid_Brush(Sys(COLOR_HIGHLIGHT)));
            Set_Text_Color(hdc, Sys(COLOR_HIGHLIGHTTEXT));
            Text_Out(hdc, x, y, sv.substr(static_cast<size_t>(nA), static_cast<size_t>(nB - nA)));
            x += cx;
        }
        Set_Text_Color(hdc, bEnabled ? Sys(COLOR_WINDOWTEXT) : Sys(COLOR_GRAYTEXT));
        Text_Out(hdc, x, y, sv.substr(static_cast<size_t>(nB), static_cast<size_t>(nTo - nB)));
        // The caret at the selection's end, when it is a single point.
        int nCaret = nSelEnd;
        if (bFocus && nSelStart == nSelEnd && nCaret >= nFrom && nCaret <= nTo) {
            int xc = EDIT_MARGIN + Prefix_Width(sShown, nFrom, nCaret);
            Fill_Rect(hdc, RECT{xc, y, xc + 1, y + LIST_ITEM_HEIGHT}, Solid_Brush(Sys(COLOR_WINDOWTEXT)));
        }
    }
    End_Paint(hwnd, &ps);
}

// ---- Lists ----

void Paint_List(HWND hwnd, const LIST_PAINT& list) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    bool bEnabled = Is_Window_Usable(hwnd);
    Fill_Rect(hdc, rc, Solid_Brush(Sys(COLOR_WINDOW)));
    int nCount = list.paTexts ? static_cast<int>(list.paTexts->size()) : 0;
    int y = rc.top;
    // Whole rows only: a row the box cannot hold whole is left for the scroll bar.
    for (int i = std::max(0, list.nTop); i < nCount && (y == rc.top || y + LIST_ITEM_HEIGHT <= rc.bottom);
         ++i, y += LIST_ITEM_HEIGHT) {
        RECT rcRow{rc.left, y, rc.right, y + LIST_ITEM_HEIGHT};
        bool bSelected = i == list.nSelected;
        if (bSelected) Fill_Rect(hdc, rcRow, Solid_Brush(Sys(COLOR_HIGHLIGHT)));
        Set_Text_Color(hdc, !bEnabled   ? Sys(COLOR_GRAYTEXT)
                            : bSelected ? Sys(COLOR_HIGHLIGHTTEXT)
                                        : Sys(COLOR_WINDOWTEXT));
        Tabbed_Text_Out(hdc, rc.left + 2, y, (*list.paTexts)[static_cast<size_t>(i)], list.anTabStops, rc.left + 2);
        if (bSelected && list.bFocus) Draw_Focus_Rect(hdc, rcRow);
    }
    End_Paint(hwnd, &ps);
}

RECT List_Scroll_Thumb(HWND hwnd, int nCount, int nTop, int nRows) {
    RECT rc = Get_Client_Rect(hwnd);
    int nTrack = std::max(0, Rect_Height(rc) - 2 * SCROLL_BAR_WIDTH);
    int nThumb = nCount <= nRows ? nTrack : std::max(8, nTrack * nRows / std::max(nCount, 1));
    int nRange = std::max(1, nCount - nRows);
    int nY = SCROLL_BAR_WIDTH + (nCount <= nRows ? 0 : (nTrack - nThumb) * std::min(nTop, nRange) / nRange);
    return RECT{rc.right, nY, rc.right + SCROLL_BAR_WIDTH, nY + nThumb};
}

int List_Top_From_Thumb(HWND hwnd, int nCount, int nRows, int nThumbTop) {
    if (nCount <= nRows) return 0;
    RECT rcThumb = List_Scroll_Thumb(hwnd, nCount, 0, nRows);
    int nTrack = std::max(0, Rect_Height(Get_Client_Rect(hwnd)) - 2 * SCROLL_BAR_WIDTH);
    int nFree = std::max(1, nTrack - Rect_Height(rcThumb));
    int nRange = nCount - nRows;
    int nTop = ((nThumbTop - SCROLL_BAR_WIDTH) * nRange + nFree / 2) / nFree;
    return std::clamp(nTop, 0, nRange);
}

void Paint_List_Frame(HWND hwnd, int nCount, int nTop, int nRows) {
    Paint_Frame(hwnd);
    if (!(Get_Window_Style(hwnd) & WS_VSCROLL)) return;
    POINT o = Client_Origin(hwnd);
    HWND hParent = Get_Parent(hwnd);
    RECT rcVisible = hParent != 0 ? Visible_Client_Rect(hParent) : Get_Window_Rect(hwnd);
    HDC hdc = Create_Dc(o, Intersect_Rect(Get_Window_Rect(hwnd), rcVisible));
    RECT rc = Get_Client_Rect(hwnd);
    RECT rcBar{rc.right, rc.top, rc.right + SCROLL_BAR_WIDTH, rc.bottom};
    Fill_Rect(hdc, rcBar, Solid_Brush(Sys(COLOR_3DLIGHT)));
    RECT rcUp{rcBar.left, rcBar.top, rcBar.right, rcBar.top + SCROLL_BAR_WIDTH};
    RECT rcDown{rcBar.left, rcBar.bottom - SCROLL_BAR_WIDTH, rcBar.right, rcBar.bottom};
    bool bScrolls = nCount > nRows && Is_Window_Usable(hwnd);
    COLORREF crArrow = bScrolls ? Sys(COLOR_BTNTEXT) : Sys(COLOR_GRAYTEXT);
    for (const RECT& rcArrow : {rcUp, rcDown}) {
        Fill_Rect(hdc, rcArrow, Solid_Brush(Sys(COLOR_BTNFACE)));
        Draw_Edge_Raised(hdc, rcArrow, false);
    }
    Draw_Arrow(hdc, rcUp, true, false, crArrow);
    Draw_Arrow(hdc, rcDown, false, false, crArrow);
    if (bScrolls) {
        RECT rcThumb = List_Scroll_Thumb(hwnd, nCount, nTop, nRows);
        Fill_Rect(hdc, rcThumb, Solid_Brush(Sys(COLOR_BTNFACE)));
        Draw_Edge_Raised(hdc, rcThumb, false);
    }
    Release_Dc(hdc);
}

void Paint_Combo(HWND hwnd, const std::string& sText, bool bFocus) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    bool bEnabled = Is_Window_Usable(hwnd);
    Fill_Rect(hdc, rc, Solid_Brush(bEnabled ? Sys(COLOR_WINDOW) : Sys(COLOR_BTNFACE)));
    Draw_Edge_Sunken(hdc, rc);
    RECT rcButton{rc.right - SCROLL_BAR_WIDTH - 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    Fill_Rect(hdc, rcButton, Solid_Brush(Sys(COLOR_BTNFACE)));
    Draw_Edge_Raised(hdc, rcButton, false);
    Draw_Arrow(hdc, rcButton, false, false, bEnabled ? Sys(COLOR_BTNTEXT) : Sys(COLOR_GRAYTEXT));
    RECT rcText{rc.left + 2, rc.top + 2, rcButton.left - 1, rc.bottom - 2};
    if (bFocus) Fill_Rect(hdc, rcText, Solid_Brush(Sys(COLOR_HIGHLIGHT)));
    Set_Text_Color(hdc, !bEnabled ? Sys(COLOR_GRAYTEXT) : bFocus ? Sys(COLOR_HIGHLIGHTTEXT) : Sys(COLOR_WINDOWTEXT));
    RECT rcInner{rcText.left + 2, rcText.top, rcText.right, rcText.bottom};
    Draw_Text_Format(hdc, sText, rcInner, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (bFocus) Draw_Focus_Rect(hdc, rcText);
    End_Paint(hwnd, &ps);
}

void Paint_Up_Down(HWND hwnd) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    bool bHorizontal = (Get_Window_Style(hwnd) & UDS_HORZ) != 0;
    COLORREF crArrow = Is_Window_Usable(hwnd) ? Sys(COLOR_BTNTEXT) : Sys(COLOR_GRAYTEXT);
    RECT rcFirst = bHorizontal ? RECT{rc.left, rc.top, rc.left + Rect_Width(rc) / 2, rc.bottom}
                               : RECT{rc.left, rc.top, rc.right, rc.top + Rect_Height(rc) / 2};
    RECT rcSecond = bHorizontal ? RECT{rcFirst.right, rc.top, rc.right, rc.bottom}
                                : RECT{rc.left, rcFirst.bottom, rc.right, rc.bottom};
    for (const RECT& r : {rcFirst, rcSecond}) {
        Fill_Rect(hdc, r, Solid_Brush(Sys(COLOR_BTNFACE)));
        Draw_Edge_Raised(hdc, r, false);
    }
    // Up is the upper half, or the right half of a horizontal control.
    Draw_Arrow(hdc, bHorizontal ? rcSecond : rcFirst, !bHorizontal ? true : false, bHorizontal, crArrow);
    Draw_Arrow(hdc, bHorizontal ? rcFirst : rcSecond, bHorizontal ? true : false, bHorizontal, crArrow);
    End_Paint(hwnd, &ps);
}

RECT Track_Channel(HWND hwnd) {
    RECT rc = Get_Client_Rect(hwnd);
    int nMargin = TRACK_THUMB_LENGTH / 2 + 2;
    if (Get_Window_Style(hwnd) & TBS_VERT) return RECT{rc.left, rc.top + nMargin, rc.right, rc.bottom - nMargin};
    return RECT{rc.left + nMargin, rc.top, rc.right - nMargin, rc.bottom};
}

RECT Track_Thumb(HWND hwnd, int nMin, int nMax, int nPos) {
    RECT rcChannel = Track_Channel(hwnd);
    bool bVertical = (Get_Window_Style(hwnd) & TBS_VERT) != 0;
    int nLength = bVertical ? Rect_Height(rcChannel) : Rect_Width(rcChannel);
    int nSpan = std::max(1, nMax - nMin);
    int nAt = static_cast<int>(static_cast<long long>(nPos - nMin) * nLength / nSpan);
    int nHalf = TRACK_THUMB_LENGTH / 2;
    if (bVertical)
        return RECT{rcChannel.left + 2, rcChannel.top + nAt - nHalf, rcChannel.right - 2,
                    rcChannel.top + nAt + nHalf + 1};
    return RECT{rcChannel.left + nAt - nHalf, rcChannel.top + 2, rcChannel.left + nAt + nHalf + 1,
                rcChannel.top + 2 + std::min(20, std::max(8, Rect_Height(rcChannel) - 10))};
}

void Paint_Track_Bar(HWND hwnd, int nMin, int nMax, int nPos, int nTicFrequency) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    Fill_Rect(hdc, rc, Solid_Brush(Sys(COLOR_BTNFACE)));
    RECT rcChannel = Track_Channel(hwnd);
    RECT rcThumb = Track_Thumb(hwnd, nMin, nMax, nPos);
    bool bVertical = (Get_Window_Style(hwnd) & TBS_VERT) != 0;
    int nMid = bVertical ? (rcThumb.left + rcThumb.right) / 2 : (rcThumb.top + rcThumb.bottom) / 2;
    RECT rcGroove = bVertical ? RECT{nMid - 2, rcChannel.top, nMid + 2, rcChannel.bottom}
                              : RECT{rcChannel.left, nMid - 2, rcChannel.right, nMid + 2};
    Fill_Rect(hdc, rcGroove, Solid_Brush(Sys(COLOR_WINDOW)));
    Draw_Edge_Sunken(hdc, rcGroove);
    if ((Get_Window_Style(hwnd) & TBS_AUTOTICKS) && !bVertical && nMax > nMin) {
        int nSpan = nMax - nMin;
        int nLength = Rect_Width(rcChannel);
        for (int v = nMin; v <= nMax; v += std::max(1, nTicFrequency)) {
            int x = rcChannel.left + static_cast<int>(static_cast<long long>(v - nMin) * nLength / nSpan);
            Fill_Rect(hdc, RECT{x, rcThumb.bottom + 2, x + 1, rcThumb.bottom + 5}, Solid_Brush(Sys(COLOR_BTNTEXT)));
        }
    }
    Fill_Rect(hdc, rcThumb, Solid_Brush(Sys(COLOR_BTNFACE)));
    Draw_Edge_Raised(hdc, rcThumb, false);
    if (Get_Focus() == hwnd) Draw_Focus_Rect(hdc, rc);
    End_Paint(hwnd, &ps);
}

static bool Is_Vertical_Bar(HWND hwnd) { return (Get_Window_Style(hwnd) & SBS_VERT) != 0; }

static int Bar_Length(HWND hwnd) {
    RECT rc = Get_Client_Rect(hwnd);
    return Is_Vertical_Bar(hwnd) ? Rect_Height(rc) : Rect_Width(rc);
}

// The arrows are square, or share a bar too short for two squares.
static int Bar_Arrow_Length(HWND hwnd) {
    RECT rc = Get_Client_Rect(hwnd);
    int nThickness = Is_Vertical_Bar(hwnd) ? Rect_Width(rc) : Rect_Height(rc);
    return std::min(nThickness, Bar_Length(hwnd) / 2);
}

// The part of the bar from nFrom to nTo along it.
static RECT Bar_Span(HWND hwnd, int nFrom, int nTo) {
    RECT rc = Get_Client_Rect(hwnd);
    if (Is_Vertical_Bar(hwnd)) return RECT{rc.left, rc.top + nFrom, rc.right, rc.top + nTo};
    return RECT{rc.left + nFrom, rc.top, rc.left + nTo, rc.bottom};
}

RECT Scroll_Bar_Arrow(HWND hwnd, bool bFirst) {
    int nArrow = Bar_Arrow_Length(hwnd);
    int nLength = Bar_Length(hwnd);
    return bFirst ? Bar_Span(hwnd, 0, nArrow) : Bar_Span(hwnd, nLength - nArrow, nLength);
}

int Scroll_Bar_Last_Pos(int nMin, int nMax, int nPage) { return std::max(nMin, nMax - std::max(nPage - 1, 0)); }

static int Bar_Track_Length(HWND hwnd) { return std::max(0, Bar_Length(hwnd) - 2 * Bar_Arrow_Length(hwnd)); }

// The thumb shows the page's share of the range; without a page it is square.
static int Bar_Thumb_Length(HWND hwnd, int nMin, int nMax, int nPage) {
    int nTrack = Bar_Track_Length(hwnd);
    if (nPage <= 0) return std::min(nTrack, Bar_Arrow_Length(hwnd));
    long long nSpan = static_cast<long long>(nMax) - nMin + 1;
    int nThumb = static_cast<int>(nTrack * static_cast<long long>(nPage) / std::max(1LL, nSpan));
    return std::clamp(nThumb, std::min(SCROLL_THUMB_MIN, nTrack), nTrack);
}

RECT Scroll_Bar_Thumb(HWND hwnd, int nMin, int nMax, int nPage, int nPos) {
    int nLast = Scroll_Bar_Last_Pos(nMin, nMax, nPage);
    int nTrack = Bar_Track_Length(hwnd);
    int nThumb = Bar_Thumb_Length(hwnd, nMin, nMax, nPage);
    if (nLast <= nMin || nThumb <= 0) return RECT{};
    long long nInto = std::clamp(nPos, nMin, nLast) - static_cast<long long>(nMin);
    int nAt = Bar_Arrow_Length(hwnd) + static_cast<int>((nTrack - nThumb) * nInto / (nLast - nMin));
    return Bar_Span(hwnd, nAt, nAt + nThumb);
}

int Scroll_Bar_Pos_At(HWND hwnd, int nMin, int nMax, int nPage, int nThumbStart) {
    int nLast = Scroll_Bar_Last_Pos(nMin, nMax, nPage);
    int nFree = std::max(1, Bar_Track_Length(hwnd) - Bar_Thumb_Length(hwnd, nMin, nMax, nPage));
    long long nInto = nThumbStart - Bar_Arrow_Length(hwnd);
    long long nPos = nMin + (nInto * (nLast - nMin) + nFree / 2) / nFree;
    return static_cast<int>(std::clamp<long long>(nPos, nMin, nLast));
}

void Paint_Scroll_Bar(HWND hwnd, int nMin, int nMax, int nPage, int nPos, int nPressed) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    Fill_Rect(hdc, Get_Client_Rect(hwnd), Solid_Brush(Sys(COLOR_3DLIGHT)));
    RECT rcThumb = Is_Window_Usable(hwnd) ? Scroll_Bar_Thumb(hwnd, nMin, nMax, nPage, nPos) : RECT{};
    bool bScrolls = !Is_Rect_Empty(rcThumb);
    COLORREF crArrow = bScrolls ? Sys(COLOR_BTNTEXT) : Sys(COLOR_GRAYTEXT);
    for (int nArrow = 1; nArrow <= 2; ++nArrow) {
        RECT rcArrow = Scroll_Bar_Arrow(hwnd, nArrow == 1);
        Fill_Rect(hdc, rcArrow, Solid_Brush(Sys(COLOR_BTNFACE)));
        Draw_Edge_Raised(hdc, rcArrow, nPressed == nArrow);
        Draw_Arrow(hdc, rcArrow, nArrow == 1, !Is_Vertical_Bar(hwnd), crArrow);
    }
    if (bScrolls) {
        Fill_Rect(hdc, rcThumb, Solid_Brush(Sys(COLOR_BTNFACE)));
        Draw_Edge_Raised(hdc, rcThumb, false);
        if (Get_Focus() == hwnd)
            Draw_Focus_Rect(hdc, RECT{rcThumb.left + 3, rcThumb.top + 3, rcThumb.right - 3, rcThumb.bottom - 3});
    }
    End_Paint(hwnd, &ps);
}

void Paint_Progress(HWND hwnd, int nMin, int nMax, int nPos) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    Fill_Rect(hdc, rc, Solid_Brush(Sys(COLOR_BTNFACE)));
    Draw_Edge_Sunken(hdc, rc);
    int nSpan = std::max(1, nMax - nMin);
    int nInner = Rect_Width(rc) - 4;
    int cx = static_cast<int>(static_cast<long long>(std::clamp(nPos, nMin, nMax) - nMin) * nInner / nSpan);
    if (cx > 0)
        Fill_Rect(hdc, RECT{rc.left + 2, rc.top + 2, rc.left + 2 + cx, rc.bottom - 2},
                  Solid_Brush(Sys(COLOR_HIGHLIGHT)));
    End_Paint(hwnd, &ps);
}

// ---- Tab controls ----

constexpr int TAB_FIRST_LEFT = 2;
constexpr int TAB_TEXT_MARGIN = 6;
constexpr int TAB_TOP = 2;
constexpr int TAB_RAISE = 2;  // the current tab stands this much taller and wider

static int Tab_Text_Width(const std::string& sText) {
    HDC hdc = Create_Screen_Dc();
    Select_Font(hdc, Interface_Font());
    RECT rc{0, 0, 0, 0};
    Draw_Text_Format(hdc, sText, rc, DT_SINGLELINE | DT_MNEMONICS | DT_CALCRECT);
    Release_Dc(hdc);
    return Rect_Width(rc);
}

RECT Tab_Item_Rect(const std::vector<std::string>& asItems, int nItem) {
    int nLeft = TAB_FIRST_LEFT;
    for (int i = 0; i < nItem; ++i) nLeft += Tab_Text_Width(asItems[i]) + 2 * TAB_TEXT_MARGIN;
    return RECT{nLeft, TAB_TOP, nLeft + Tab_Text_Width(asItems[nItem]) + 2 * TAB_TEXT_MARGIN, TAB_ROW_HEIGHT};
}

// A tab's outline: light at the left and top, dark at the right, open below.
static void Draw_Tab_Edge(HDC hdc, const RECT& rc) {
    Fill_Rect(hdc, RECT{rc.left, rc.top + 2, rc.left + 1, rc.bottom}, Solid_Brush(Sys(COLOR_BTNHIGHLIGHT)));
    Fill_Rect(hdc, RECT{rc.left + 1, rc.top + 1, rc.left + 2, rc.top + 2}, Solid_Brush(Sys(COLOR_BTNHIGHLIGHT)));
    Fill_Rect(hdc, RECT{rc.left + 2, rc.top, rc.right - 2, rc.top + 1}, Solid_Brush(Sys(COLOR_BTNHIGHLIGHT)));
    Fill_Rect(hdc, RECT{rc.right - 2, rc.top + 1, rc.right - 1, rc.top + 2}, Solid_Brush(Sys(COLOR_3DDKSHADOW)));
    Fill_Rect(hdc, RECT{rc.right - 1, rc.top + 2, rc.right, rc.bottom}, Solid_Brush(Sys(COLOR_3DDKSHADOW)));
    Fill_Rect(hdc, RECT{rc.right - 2, rc.top + 2, rc.right - 1, rc.bottom}, Solid_Brush(Sys(COLOR_BTNSHADOW)));
}

void Paint_Tab_Control(HWND hwnd, const std::vector<std::string>& asItems, int nCurrent) {
    PAINTSTRUCT ps;
    HDC hdc = Start_Paint(hwnd, &ps);
    RECT rc = Get_Client_Rect(hwnd);
    Fill_Rect(hdc, rc, Solid_Brush(Sys(COLOR_BTNFACE)));
    Draw_Edge_Raised(hdc, RECT{rc.left, rc.top + TAB_ROW_HEIGHT, rc.right, rc.bottom}, false);
    Set_Text_Color(hdc, Is_Window_Usable(hwnd) ? Sys(COLOR_BTNTEXT) : Sys(COLOR_GRAYTEXT));
    for (int i = 0; i < static_cast<int>(asItems.size()); ++i) {
        RECT rcTab = Tab_Item_Rect(asItems, i);
        if (i == nCurrent) {
            rcTab = RECT{rcTab.left - TAB_RAISE, rcTab.top - TAB_RAISE, rcTab.right + TAB_RAISE, rcTab.bottom + 1};
            // The current tab opens into the display area: no frame line under it.
            Fill_Rect(hdc, RECT{rcTab.left + 1, rcTab.top + 1, rcTab.right - 2, rcTab.bottom},
                      Solid_Brush(Sys(COLOR_BTNFACE)));
        }
        Draw_Tab_Edge(hdc, rcTab);
        RECT rcText{rcTab.left + TAB_TEXT_MARGIN, rcTab.top + 1, rcTab.right - TAB_TEXT_MARGIN, rcTab.bottom - 1};
        Draw_Text_Format(hdc, asItems[i], rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_MNEMONICS);
        if (i == nCurrent && Get_Focus() == hwnd) Draw_Focus_Rect(hdc, Inflate_Rect(rcText, 2, 0));
    }
    End_Paint(hwnd, &ps);
}
