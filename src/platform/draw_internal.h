// What the shape and text drawing files share about device contexts. Not
// for callers outside the drawing code.
#pragma once

#include "platform/draw.h"
#include "platform/draw_record.h"

struct DC_STATE {
    bool bInUse = false;
    POINT ptOrigin;
    RECT rcClip;       // screen pixels, always inside the screen
    RECT rcFirstClip;  // the clip the DC was made with; a restored clip stays inside it
    HFONT hFont = 0;
    BRUSH brush;
    PEN pen;
    COLORREF crText = 0;
    COLORREF crBack = 0;
    int nBkMode = OPAQUE;
    POINT ptCurrent;
};

// The state of a DC; an invalid handle gives a state that paints nothing.
DC_STATE& Dc_Of(HDC hdc);
// Paints rc (screen pixels) where it lies inside rcClip (screen pixels).
void Paint_Span_Rect(const RECT& rcClip, RECT rc, COLORREF cr);
// Paints one pixel given in the DC's coordinates, when inside its clip.
void Paint_Pixel(const DC_STATE& dc, int x, int y, COLORREF cr);
// A draw call filled with the DC's font, colours and mode.
DRAW_CALL Make_Draw_Call(const DC_STATE& dc, const char* pszKind, const RECT& rc);
