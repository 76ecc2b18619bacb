// Points, sizes and rectangles in pixels, shared by the drawing and window
// code. A rectangle holds its left and top edges and excludes its right and
// bottom edges, so its width is right - left.
#pragma once

struct POINT {
    int x = 0;
    int y = 0;
};

struct SIZE {
    int cx = 0;
    int cy = 0;
};

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline RECT Make_Rect(int nLeft, int nTop, int nRight, int nBottom) { return RECT{nLeft, nTop, nRight, nBottom}; }
inline int Rect_Width(const RECT& rc) { return rc.right - rc.left; }
inline int Rect_Height(const RECT& rc) { return rc.bottom - rc.top; }
inline bool Is_Rect_Empty(const RECT& rc) { return rc.right <= rc.left || rc.bottom <= rc.top; }
inline bool Point_In_Rect(const RECT& rc, POINT pt) {
    return pt.x >= rc.left && pt.x < rc.right && pt.y >= rc.top && pt.y < rc.bottom;
}
inline RECT Offset_Rect(const RECT& rc, int dx, int dy) {
    return RECT{rc.left + dx, rc.top + dy, rc.right + dx, rc.bottom + dy};
}
inline RECT Inflate_Rect(const RECT& rc, int dx, int dy) {
    return RECT{rc.left - dx, rc.top - dy, rc.right + dx, rc.bottom + dy};
}
// The common part of two rectangles; an empty result is all zeros.
inline RECT Intersect_Rect(const RECT& a, const RECT& b) {
    RECT rc{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
            a.bottom < b.bottom ? a.bottom : b.bottom};
    if (Is_Rect_Empty(rc)) return RECT{};
    return rc;
}
// The smallest rectangle holding both; an empty one adds nothing.
inline RECT Union_Rect(const RECT& a, const RECT& b) {
    if (Is_Rect_Empty(a)) return b;
    if (Is_Rect_Empty(b)) return a;
    return RECT{a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top, a.right > b.right ? a.right : b.right,
                a.bottom > b.bottom ? a.bottom : b.bottom};
}
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator==(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }
inline bool operator==(const SIZE& a, const SIZE& b) { return a.cx == b.cx && a.cy == b.cy; }
