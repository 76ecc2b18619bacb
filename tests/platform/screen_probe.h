// Reading the virtual screen back in drawing tests: where a colour lies and
// how many pixels have it, and a fixture that starts from a white screen
// with one screen-wide DC.
#pragma once

#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/screen.h"

// The smallest rectangle holding every pixel of the colour inside the area;
// empty when there is none.
inline RECT Bounds_Of(COLORREF cr, const RECT& rcArea = Screen_Rect()) {
    RECT rc{};
    bool bAny = false;
    for (int y = rcArea.top; y < rcArea.bottom; ++y) {
        for (int x = rcArea.left; x < rcArea.right; ++x) {
            if (Get_Screen_Pixel(x, y) != cr) continue;
            if (!bAny) rc = RECT{x, y, x + 1, y + 1};
            rc = Union_Rect(rc, RECT{x, y, x + 1, y + 1});
            bAny = true;
        }
    }
    return rc;
}

inline int Count_Of(COLORREF cr, const RECT& rcArea = Screen_Rect()) {
    int n = 0;
    for (int y = rcArea.top; y < rcArea.bottom; ++y) {
        for (int x = rcArea.left; x < rcArea.right; ++x) n += Get_Screen_Pixel(x, y) == cr;
    }
    return n;
}

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(255, 0, 0);
constexpr COLORREF BLUE = RGB(0, 0, 255);

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Screen(WHITE);
        hdc = Create_Screen_Dc();
    }
    void TearDown() override { Release_Dc(hdc); }
    HDC hdc = 0;
};

inline std::ostream& operator<<(std::ostream& os, const RECT& rc) {
    return os << "(" << rc.left << ", " << rc.top << ", " << rc.right << ", " << rc.bottom << ")";
}
