#include "platform/cursor.h"

#include "platform/sdl_back_end.h"

static HCURSOR ghCursor = CURSOR_ARROW;

HCURSOR Load_Cursor(int nShape) { return nShape >= CURSOR_ARROW && nShape <= CURSOR_SIZE_ALL ? nShape : 0; }

HCURSOR Set_Cursor(HCURSOR hCursor) {
    HCURSOR hOld = ghCursor;
    if (Load_Cursor(hCursor) == 0) return hOld;
    ghCursor = hCursor;
    if (hCursor != hOld) Sdl_Show_Cursor(hCursor);
    return hOld;
}

HCURSOR Get_Cursor() { return ghCursor; }
