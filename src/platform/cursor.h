// The mouse cursor: a few standard shapes; the SDL back end shows them as
// the system's cursors, the headless one only keeps which is set.
#pragma once

using HCURSOR = int;  // 0 is no cursor

enum STANDARD_CURSOR : HCURSOR {
    CURSOR_ARROW = 1,
    CURSOR_WAIT = 2,
    CURSOR_HAND = 3,
    CURSOR_CROSS = 4,
    CURSOR_IBEAM = 5,
    CURSOR_SIZE_ALL = 6,
};

// Called at start-up to get a cursor's handle: 0 for a shape it does not know.
HCURSOR Load_Cursor(int nShape);
// Called on mouse moves (and by a window class's cursor): answers the
// previous cursor. 0 hides nothing; it keeps the current shape.
HCURSOR Set_Cursor(HCURSOR hCursor);
HCURSOR Get_Cursor();
