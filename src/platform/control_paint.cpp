#include "platform/control_paint.h"

#include <algorithm>

#include "platform/window.h"
#include "platform/window_internal.h"

static void Done_Painting(HWND hwnd) { Validate_Rect(hwnd, nullptr); }

void Paint_Button(HWND hwnd, int, bool) { Done_Painting(hwnd); }
void Paint_Static(HWND hwnd) { Done_Painting(hwnd); }
void Paint_Edit(HWND hwnd, const std::string&, int, int, int) { Done_Painting(hwnd); }
void Paint_List(HWND hwnd, const LIST_PAINT&) { Done_Painting(hwnd); }
void Paint_Combo(HWND hwnd, const std::string&, bool) { Done_Painting(hwnd); }
void Paint_Up_Down(HWND hwnd) { Done_Painting(hwnd); }
void Paint_Track_Bar(HWND hwnd, int, int, int, int) { Done_Painting(hwnd); }
void Paint_Progress(HWND hwnd, int, int, int) { Done_Painting(hwnd); }
void Paint_List_Frame(HWND, int, int, int) {}

int Edit_Position_From_Point(HWND, const std::string& sShown, int, POINT) { return static_cast<int>(sShown.size()); }
int Edit_Keep_Caret_Visible(HWND, const std::string&, int, int nFirst) { return nFirst; }

RECT List_Scroll_Thumb(HWND hwnd, int nCount, int nTop, int nRows) {
    RECT rc = Get_Client_Rect(hwnd);
    int nTrack = std::max(0, Rect_Height(rc) - 2 * SCROLL_BAR_WIDTH);
    int nThumb = nCount <= nRows ? nTrack : std::max(8, nTrack * nRows / std::max(nCount, 1));
    int nRange = std::max(1, nCount - nRows);
    int nY = SCROLL_BAR_WIDTH + (nCount <= nRows ? 0 : (nTrack - nThumb) * nTop / nRange);
    return RECT{rc.right, nY, rc.right + SCROLL_BAR_WIDTH, nY + nThumb};
}

constexpr int TRACK_THUMB_LENGTH = 11;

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
    if (bVertical) return RECT{rcChannel.left, rcChannel.top + nAt - nHalf, rcChannel.right, rcChannel.top + nAt + nHalf + 1};
    return RECT{rcChannel.left + nAt - nHalf, rcChannel.top, rcChannel.left + nAt + nHalf + 1, rcChannel.bottom};
}
