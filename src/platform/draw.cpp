/*
 * Implements drawing contexts and software drawing straight into the screen's pixel buffer. A
 * drawing context handle is one more than its index in a table of DC_STATE slots; released slots
 * are reused by the next Create_Dc. Each drawing call looks up its state with Dc_Of, adds the DC
 * origin to turn DC coordinates into screen ones, clips against rcClip, which is kept in screen
 * pixels, writes pixels and marks the screen dirty. While recording is on, fills, rectangles,
 * round rectangles and lines also log a DRAW_CALL holding their DC-relative coordinates and the
 * DC's current colours, font and pen state.
 */
#include "platform/draw.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/draw_internal.h"
#include "platform/draw_record.h"
#include "platform/screen.h"

static std::vector<DC_STATE> gaDcs;
static DC_STATE gNoDc;  // what calls with an invalid handle work on: clips everything

DC_STATE& Dc_Of(HDC hdc) {
    // Handles run from 1, so 0 and negatives are invalid. An invalid or released handle gets
    // gNoDc, reset on every lookup so nothing written through it lasts.
    if (hdc < 1 || hdc > static_cast<int>(gaDcs.size()) || !gaDcs[hdc - 1].bInUse) {
        gNoDc = DC_STATE{};
        return gNoDc;
    }
    return gaDcs[hdc - 1];
}

HDC Create_Dc(POINT ptOrigin, const RECT& rcClip) {
    DC_STATE dc;
    dc.bInUse = true;
    dc.ptOrigin = ptOrigin;
    // The clip is kept in screen pixels and never extends past the screen; rcFirstClip keeps this
    // starting clip as the limit for later restores.
    dc.rcClip = Intersect_Rect(rcClip, Screen_Rect());
    dc.rcFirstClip = dc.rcClip;
    dc.hFont = Get_Baked_Font(FONT_INTERFACE);
    dc.brush = Solid_Brush(RGB(255, 255, 255));
    dc.pen = Solid_Pen(RGB(0, 0, 0));
    dc.crText = RGB(0, 0, 0);
    dc.crBack = RGB(255, 255, 255);
    dc.nBkMode = OPAQUE;
    // First free slot wins: with handles 1 to 3 live and 2 released, the next call returns 2; with
    // none free the table grows and the handle is its new size.
    for (size_t i = 0; i < gaDcs.size(); ++i) {
        if (!gaDcs[i].bInUse) {
            gaDcs[i] = dc;
            return static_cast<HDC>(i + 1);
        }
    }
    gaDcs.push_back(dc);
    return static_cast<HDC>(gaDcs.size());
}

HDC Create_Screen_Dc() { return Create_Dc(POINT{0, 0}, Screen_Rect()); }

void Release_Dc(HDC hdc) {
    if (Is_Valid_Dc(hdc)) gaDcs[hdc - 1].bInUse = false;
}

bool Is_Valid_Dc(HDC hdc) { return hdc >= 1 && hdc <= static_cast<int>(gaDcs.size()) && gaDcs[hdc - 1].bInUse; }

POINT Get_Dc_Origin(HDC hdc) { return Dc_Of(hdc).ptOrigin; }

RECT Get_Dc_Clip(HDC hdc) {
    const DC_STATE& dc = Dc_Of(hdc);
    // Returned in DC coordinates (origin subtracted), which is the form Restore_Dc_Clip expects
    // back.
    return Offset_Rect(dc.rcClip, -dc.ptOrigin.x, -dc.ptOrigin.y);
}

void Restore_Dc_Clip(HDC hdc, const RECT& rcSaved) {
    DC_STATE& dc = Dc_Of(hdc);
    // A restore can never widen the clip past what the DC was created with.
    dc.rcClip = Intersect_Rect(dc.rcFirstClip, Offset_Rect(rcSaved, dc.ptOrigin.x, dc.ptOrigin.y));
}

void Intersect_Dc_Clip(HDC hdc, const RECT& rc) {
    DC_STATE& dc = Dc_Of(hdc);
    dc.rcClip = Intersect_Rect(dc.rcClip, Offset_Rect(rc, dc.ptOrigin.x, dc.ptOrigin.y));
}

HFONT Select_Font(HDC hdc, HFONT hFont) {
    DC_STATE& dc = Dc_Of(hdc);
    HFONT hOld = dc.hFont;
    // Handles with a negative font number are ignored, yet the current font is still returned.
    if (Get_Font_Number(hFont) >= 0) dc.hFont = hFont;
    return hOld;
}

BRUSH Select_Brush(HDC hdc, BRUSH brush) {
    DC_STATE& dc = Dc_Of(hdc);
    BRUSH old = dc.brush;
    dc.brush = brush;
    return old;
}

PEN Select_Pen(HDC hdc, PEN pen) {
    DC_STATE& dc = Dc_Of(hdc);
    PEN old = dc.pen;
    dc.pen = pen;
    return old;
}

COLORREF Set_Text_Color(HDC hdc, COLORREF cr) {
    DC_STATE& dc = Dc_Of(hdc);
    COLORREF old = dc.crText;
    dc.crText = cr;
    return old;
}

COLORREF Set_Bk_Color(HDC hdc, COLORREF cr) {
    DC_STATE& dc = Dc_Of(hdc);
    COLORREF old = dc.crBack;
    dc.crBack = cr;
    return old;
}

int Set_Bk_Mode(HDC hdc, int nMode) {
    DC_STATE& dc = Dc_Of(hdc);
    int nOld = dc.nBkMode;
    // Modes other than TRANSPARENT and OPAQUE leave the mode unchanged.
    if (nMode == TRANSPARENT || nMode == OPAQUE) dc.nBkMode = nMode;
    return nOld;
}

HFONT Get_Dc_Font(HDC hdc) { return Dc_Of(hdc).hFont; }
COLORREF Get_Text_Color(HDC hdc) { return Dc_Of(hdc).crText; }
COLORREF Get_Bk_Color(HDC hdc) { return Dc_Of(hdc).crBack; }
int Get_Bk_Mode(HDC hdc) { return Dc_Of(hdc).nBkMode; }

// ---------------------------------------------------------------------------
// Pixels

// Paints the screen rectangle rc (already in screen pixels) inside clip.
void Paint_Span_Rect(const RECT& rcClip, RECT rc, COLORREF cr) {
    rc = Intersect_Rect(rc, rcClip);
    if (Is_Rect_Empty(rc)) return;
    uint32_t* pScreen = Screen_Pixels();
    for (int y = rc.top; y < rc.bottom; ++y) {
        // The screen buffer is one row of SCREEN_WIDTH pixels after another; rc is half-open, so
        // right and bottom are not painted.
        uint32_t* pRow = pScreen + y * SCREEN_WIDTH;
        std::fill(pRow + rc.left, pRow + rc.right, cr);
    }
    Mark_Screen_Dirty();
}

void Paint_Pixel(const DC_STATE& dc, int x, int y, COLORREF cr) {
    int sx = x + dc.ptOrigin.x;
    int sy = y + dc.ptOrigin.y;
    if (!Point_In_Rect(dc.rcClip, POINT{sx, sy})) return;
    Screen_Pixels()[sy * SCREEN_WIDTH + sx] = cr;
    Mark_Screen_Dirty();
}

DRAW_CALL Make_Draw_Call(const DC_STATE& dc, const char* pszKind, const RECT& rc) {
    DRAW_CALL call;
    call.sKind = pszKind;
    call.rc = rc;
    call.ptOrigin = dc.ptOrigin;
    call.nFont = Get_Font_Number(dc.hFont);
    call.crText = dc.crText;
    call.crBack = dc.crBack;
    call.nBkMode = dc.nBkMode;
    return call;
}

static void Record_Shape(const DC_STATE& dc, const char* pszKind, const RECT& rc) {
    if (!Is_Draw_Recording()) return;
    DRAW_CALL call = Make_Draw_Call(dc, pszKind, rc);
    // For shapes the text and back colours of the record carry the pen and brush colours instead.
    call.crText = dc.pen.crColor;
    call.crBack = dc.brush.crColor;
    call.bHollow = dc.brush.bHollow;
    call.bNullPen = dc.pen.bNull;
    Record_Draw_Call(call);
}

// ---------------------------------------------------------------------------
// Shapes

void Fill_Rect(HDC hdc, const RECT& rc, BRUSH brush) {
    const DC_STATE& dc = Dc_Of(hdc);
    if (Is_Draw_Recording()) {
        DRAW_CALL call = Make_Draw_Call(dc, "fill", rc);
        call.crBack = brush.crColor;
        call.bHollow = brush.bHollow;
        Record_Draw_Call(call);
    }
    // Hollow brushes still record the call but paint nothing.
    if (brush.bHollow) return;
    Paint_Span_Rect(dc.rcClip, Offset_Rect(rc, dc.ptOrigin.x, dc.ptOrigin.y), brush.crColor);
}

static RECT Normalised_Rect(int nLeft, int nTop, int nRight, int nBottom) {
    return RECT{std::min(nLeft, nRight), std::min(nTop, nBottom), std::max(nLeft, nRight), std::max(nTop, nBottom)};
}

void Draw_Rectangle(HDC hdc, int nLeft, int nTop, int nRight, int nBottom) {
    const DC_STATE& dc = Dc_Of(hdc);
    // Corners given in any order are normalised, so (10, 5, 0, 0) draws the same as (0, 0, 10, 5).
    RECT rc = Normalised_Rect(nLeft, nTop, nRight, nBottom);
    Record_Shape(dc, "rectangle", rc);
    RECT rcScreen = Offset_Rect(rc, dc.ptOrigin.x, dc.ptOrigin.y);
    if (dc.pen.bNull) {
        if (!dc.brush.bHollow) {
            // With no pen only the interior is filled, one pixel short on the right and bottom:
            // (0, 0, 10, 10) fills a 9 x 9 block.
            rcScreen.right -= 1;
            rcScreen.bottom -= 1;
            Paint_Span_Rect(dc.rcClip, rcScreen, dc.brush.crColor);
        }
        return;
    }
    // With a pen, the fill stays one pixel inside on every side, then four one-pixel lines draw
    // the outline over the edges.
    if (!dc.brush.bHollow) Paint_Span_Rect(dc.rcClip, Inflate_Rect(rcScreen, -1, -1), dc.brush.crColor);
    if (Is_Rect_Empty(rcScreen)) return;
    COLORREF cr = dc.pen.crColor;
    Paint_Span_Rect(dc.rcClip, RECT{rcScreen.left, rcScreen.top, rcScreen.right, rcScreen.top + 1}, cr);
    Paint_Span_Rect(dc.rcClip, RECT{rcScreen.left, rcScreen.bottom - 1, rcScreen.right, rcScreen.bottom}, cr);
    Paint_Span_Rect(dc.rcClip, RECT{rcScreen.left, rcScreen.top, rcScreen.left + 1, rcScreen.bottom}, cr);
    Paint_Span_Rect(dc.rcClip, RECT{rcScreen.right - 1, rcScreen.top, rcScreen.right, rcScreen.bottom}, cr);
}

// Whether pixel (x, y) of the box lies inside the box with its corners cut
// by quarter ellipses of the given width and height. Works in doubled
// coordinates so that pixel centres and ellipse centres are whole numbers.
static bool In_Rounded_Box(const RECT& rc, int nWidth, int nHeight, int x, int y) {
    if (!Point_In_Rect(rc, POINT{x, y})) return false;
    // A zero ellipse size means square corners.
    if (nWidth <= 0 || nHeight <= 0) return true;
    long long px = 2LL * x + 1;
    long long py = 2LL * y + 1;
    long long cxLeft = 2LL * rc.left + nWidth;
    long long cxRight = 2LL * rc.right - nWidth;
    long long cyTop = 2LL * rc.top + nHeight;
    long long cyBottom = 2LL * rc.bottom - nHeight;
    long long dx = 0;
    long long dy = 0;
    if (px < cxLeft)
        dx = cxLeft - px;
    else if (px > cxRight)
        dx = px - cxRight;
    if (py < cyTop)
        dy = cyTop - py;
    else if (py > cyBottom)
        dy = py - cyBottom;
    // Pixels level with the straight parts of the sides are always inside; only corner pixels are
    // tested against the ellipse.
    if (dx == 0 || dy == 0) return true;
    long long w = nWidth;
    long long h = nHeight;
    // Example: box (0, 0, 10, 10) with 4 x 4 corners: pixel (0, 0) has dx = dy = 3, and 9*16 +
    // 9*16 = 288 exceeds 256, so it is cut; pixel (1, 1) has dx = dy = 1, 32 fits, so it stays.
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

void Draw_Round_Rect(HDC hdc, int nLeft, int nTop, int nRight, int nBottom, int nEllipseWidth, int nEllipseHeight) {
    const DC_STATE& dc = Dc_Of(hdc);
    RECT rc = Normalised_Rect(nLeft, nTop, nRight, nBottom);
    Record_Shape(dc, "round-rect", rc);
    if (dc.pen.bNull) {
        rc.right -= 1;
        rc.bottom -= 1;
    }
    // Corner ellipses larger than the box are clamped to its width and height; negative sizes
    // count by their magnitude.
    int nWidth = std::min(std::abs(nEllipseWidth), Rect_Width(rc));
    int nHeight = std::min(std::abs(nEllipseHeight), Rect_Height(rc));
    // Only pixels inside the clip, turned back into DC coordinates, are visited.
    RECT rcVisible = Intersect_Rect(rc, Offset_Rect(dc.rcClip, -dc.ptOrigin.x, -dc.ptOrigin.y));
    for (int y = rcVisible.top; y < rcVisible.bottom; ++y) {
        for (int x = rcVisible.left; x < rcVisible.right; ++x) {
            if (!In_Rounded_Box(rc, nWidth, nHeight, x, y)) continue;
            // An edge pixel lies inside but has at least one of its four neighbours outside; it
            // takes the pen colour, or with no pen the brush colour like any interior pixel.
            bool bEdge =
                !In_Rounded_Box(rc, nWidth, nHeight, x - 1, y) || !In_Rounded_Box(rc, nWidth, nHeight, x + 1, y) ||
                !In_Rounded_Box(rc, nWidth, nHeight, x, y - 1) || !In_Rounded_Box(rc, nWidth, nHeight, x, y + 1);
            if (bEdge && !dc.pen.bNull) {
                Paint_Pixel(dc, x, y, dc.pen.crColor);
            } else if (!dc.brush.bHollow) {
                Paint_Pixel(dc, x, y, dc.brush.crColor);
            }
        }
    }
}

void Set_Pixel(HDC hdc, int x, int y, COLORREF cr) { Paint_Pixel(Dc_Of(hdc), x, y, cr); }

POINT Move_To(HDC hdc, int x, int y) {
    DC_STATE& dc = Dc_Of(hdc);
    POINT ptOld = dc.ptCurrent;
    dc.ptCurrent = POINT{x, y};
    return ptOld;
}

void Line_To(HDC hdc, int x, int y) {
    DC_STATE& dc = Dc_Of(hdc);
    int x0 = dc.ptCurrent.x;
    int y0 = dc.ptCurrent.y;
    dc.ptCurrent = POINT{x, y};
    if (Is_Draw_Recording()) {
        DRAW_CALL call = Make_Draw_Call(dc, "line", RECT{x0, y0, x, y});
        call.crText = dc.pen.crColor;
        call.bNullPen = dc.pen.bNull;
        Record_Draw_Call(call);
    }
    if (dc.pen.bNull) return;
    // Bresenham's walk from the start towards the end, the end itself left out.
    int dx = std::abs(x - x0);
    int dy = -std::abs(y - y0);
    int sx = x0 < x ? 1 : -1;
    int sy = y0 < y ? 1 : -1;
    // Example from (0, 0) to (3, 1): pixels (0, 0), (1, 0) and (2, 1) are painted and (3, 1) is
    // not; a line to the current point paints nothing.
    int nError = dx + dy;
    while (x0 != x || y0 != y) {
        Paint_Pixel(dc, x0, y0, dc.pen.crColor);
        int e2 = 2 * nError;
        if (e2 >= dy) {
            nError += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            nError += dx;
            y0 += sy;
        }
    }
}

void Draw_Focus_Rect(HDC hdc, const RECT& rc) {
    const DC_STATE& dc = Dc_Of(hdc);
    if (Is_Rect_Empty(rc)) return;
    // Every other pixel of the frame, in a checkerboard that starts at the
    // top-left corner.
    int nParity = (rc.left + rc.top) & 1;
    for (int x = rc.left; x < rc.right; ++x) {
        if (((x + rc.top) & 1) == nParity) Paint_Pixel(dc, x, rc.top, dc.crText);
        if (((x + rc.bottom - 1) & 1) == nParity) Paint_Pixel(dc, x, rc.bottom - 1, dc.crText);
    }
    // Side columns skip the top and bottom rows, already done by the row loop, so corners are not
    // painted twice.
    for (int y = rc.top + 1; y < rc.bottom - 1; ++y) {
        if (((rc.left + y) & 1) == nParity) Paint_Pixel(dc, rc.left, y, dc.crText);
        if (((rc.right - 1 + y) & 1) == nParity) Paint_Pixel(dc, rc.right - 1, y, dc.crText);
    }
}
