// How the controls look; nothing outside src/platform includes this.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/window_types.h"

void Paint_Button(HWND hwnd, int nCheck, bool bPressed);
void Paint_Static(HWND hwnd);
// The text as shown (masked for a password), its selection and caret, the
// first line or character shown.
void Paint_Edit(HWND hwnd, const std::string& sShown, int nSelStart, int nSelEnd, int nFirst);
struct LIST_PAINT {
    const std::vector<std::string>* paTexts = nullptr;
    int nSelected = -1;
    int nTop = 0;
    std::span<const int> anTabStops;  // pixels
    bool bFocus = false;
};
void Paint_List(HWND hwnd, const LIST_PAINT& list);
void Paint_Combo(HWND hwnd, const std::string& sText, bool bFocus);
void Paint_Up_Down(HWND hwnd);
void Paint_Track_Bar(HWND hwnd, int nMin, int nMax, int nPos, int nTicFrequency);
void Paint_Progress(HWND hwnd, int nMin, int nMax, int nPos);
// A tab control's tabs and the frame of its display area; tab nItem's
// rectangle (client coordinates) as it lies when another tab is current.
void Paint_Tab_Control(HWND hwnd, const std::vector<std::string>& asItems, int nCurrent);
RECT Tab_Item_Rect(const std::vector<std::string>& asItems, int nItem);
// The edit's text position under a client point, and the first character or
// line to show so that the caret is in view.
int Edit_Position_From_Point(HWND hwnd, const std::string& sShown, int nFirst, POINT pt);
int Edit_Keep_Caret_Visible(HWND hwnd, const std::string& sShown, int nCaret, int nFirst);
// A multi-line edit's display lines (start and end of each, after word
// wrapping), the line holding a position, and how many lines it shows.
std::vector<std::pair<int, int>> Edit_Display_Lines(HWND hwnd, const std::string& sShown);
int Edit_Line_Of(const std::vector<std::pair<int, int>>& aLines, int nPos);
int Edit_Visible_Rows(HWND hwnd);
// The client point of a text position on a multi-line edit's display line
// nLine when nFirst is the first line shown.
POINT Edit_Point_Of(HWND hwnd, const std::string& sShown, int nFirst, int nLine, int nPos);
// A list box's border and scroll bar; the thumb of its scroll bar in client
// coordinates (the bar lies right of the client area).
void Paint_List_Frame(HWND hwnd, int nCount, int nTop, int nRows);
RECT List_Scroll_Thumb(HWND hwnd, int nCount, int nTop, int nRows);
// The first row to show for a thumb dragged to nThumbTop (client y).
int List_Top_From_Thumb(HWND hwnd, int nCount, int nRows, int nThumbTop);
// A track bar's channel (where positions lie) and its thumb, client coordinates.
RECT Track_Channel(HWND hwnd);
RECT Track_Thumb(HWND hwnd, int nMin, int nMax, int nPos);
// A scroll bar's arrows (the first is the upper or left one), the last
// position its page leaves, its thumb at a position (empty when the range
// holds nothing to scroll), the position for a thumb whose start lies at
// nThumbStart along the bar, and its look (nPressed: 1 or 2 while that arrow
// is held, else 0), all in client coordinates.
RECT Scroll_Bar_Arrow(HWND hwnd, bool bFirst);
int Scroll_Bar_Last_Pos(int nMin, int nMax, int nPage);
RECT Scroll_Bar_Thumb(HWND hwnd, int nMin, int nMax, int nPage, int nPos);
int Scroll_Bar_Pos_At(HWND hwnd, int nMin, int nMax, int nPage, int nThumbStart);
void Paint_Scroll_Bar(HWND hwnd, int nMin, int nMax, int nPage, int nPos, int nPressed);
