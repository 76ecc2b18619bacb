#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/draw.h"
#include "platform/draw_record.h"
#include "platform/screen.h"
#include "platform/screen_probe.h"

TEST_F(ScreenTest, RectanglePaintsByPenAndBrush) {
    // Rectangle (10, 10, 20, 15) with every pen and brush combination.
    struct CASE {
        const char* pszName;
        PEN pen;
        BRUSH brush;
        RECT rcPen;  // bounds of the pen's pixels
        int nPen;    // how many
        RECT rcBrush;
        int nBrush;
    } aCases[] = {
        {"null pen leaves the right column and bottom row", Null_Pen(), Solid_Brush(BLUE), {}, 0, {10, 10, 19, 14}, 36},
        {"pen outlines the whole rectangle",
         Solid_Pen(RED),
         Solid_Brush(BLUE),
         {10, 10, 20, 15},
         26,
         {11, 11, 19, 14},
         24},
        {"hollow brush leaves the inside", Solid_Pen(RED), Hollow_Brush(), {10, 10, 20, 15}, 26, {}, 0},
        {"null pen and hollow brush paint nothing", Null_Pen(), Hollow_Brush(), {}, 0, {}, 0},
    };
    for (const CASE& c : aCases) {
        SCOPED_TRACE(c.pszName);
        Clear_Screen(WHITE);
        Select_Pen(hdc, c.pen);
        Select_Brush(hdc, c.brush);
        Draw_Rectangle(hdc, 10, 10, 20, 15);
        EXPECT_EQ(Bounds_Of(RED), c.rcPen);
        EXPECT_EQ(Count_Of(RED), c.nPen);
        EXPECT_EQ(Bounds_Of(BLUE), c.rcBrush);
        EXPECT_EQ(Count_Of(BLUE), c.nBrush);
    }
}

TEST_F(ScreenTest, FillRectPaintsUpToButExcludingRightAndBottom) {
    Select_Pen(hdc, Solid_Pen(RED));  // a fill ignores the pen
    Fill_Rect(hdc, RECT{3, 4, 8, 6}, Solid_Brush(BLUE));
    EXPECT_EQ(Bounds_Of(BLUE), (RECT{3, 4, 8, 6}));
    EXPECT_EQ(Count_Of(BLUE), 10);
    EXPECT_EQ(Count_Of(RED), 0);
    Fill_Rect(hdc, RECT{20, 20, 20, 30}, Solid_Brush(RED));  // empty
    Fill_Rect(hdc, RECT{20, 20, 10, 30}, Solid_Brush(RED));  // inverted
    EXPECT_EQ(Count_Of(RED), 0);
}

TEST_F(ScreenTest, OriginAndClipPlaceAndBoundEveryCall) {
    HDC hWindow = Create_Dc(POINT{100, 50}, RECT{100, 50, 150, 80});
    Fill_Rect(hWindow, RECT{-1000, -1000, 1000, 1000}, Solid_Brush(BLUE));
    EXPECT_EQ(Bounds_Of(BLUE), (RECT{100, 50, 150, 80}));
    EXPECT_EQ(Get_Dc_Clip(hWindow), (RECT{0, 0, 50, 30}));

    Intersect_Dc_Clip(hWindow, RECT{10, 10, 20, 200});
    Select_Pen(hWindow, Solid_Pen(RED));
    Move_To(hWindow, 0, 15);
    Line_To(hWindow, 50, 15);
    EXPECT_EQ(Bounds_Of(RED), (RECT{110, 65, 120, 66}));
    Release_Dc(hWindow);

    // A clip partly off the screen keeps to the screen.
    HDC hEdge = Create_Dc(POINT{600, 470}, RECT{600, 470, 700, 500});
    Fill_Rect(hEdge, RECT{0, 0, 100, 30}, Solid_Brush(RED));
    EXPECT_EQ(Bounds_Of(RED, RECT{590, 460, 640, 480}), (RECT{600, 470, 640, 480}));
    Release_Dc(hEdge);

    // A released or unknown handle draws nothing.
    Clear_Screen(WHITE);
    EXPECT_FALSE(Is_Valid_Dc(hWindow));
    Fill_Rect(hWindow, RECT{0, 0, 640, 480}, Solid_Brush(BLUE));
    Fill_Rect(0, RECT{0, 0, 640, 480}, Solid_Brush(BLUE));
    EXPECT_EQ(Count_Of(BLUE), 0);
}

TEST_F(ScreenTest, DcStartsWithInterfaceDefaultsAndSelectsReturnThePrevious) {
    EXPECT_EQ(Get_Dc_Font(hdc), Get_Baked_Font(FONT_INTERFACE));
    EXPECT_EQ(Get_Bk_Mode(hdc), OPAQUE);
    EXPECT_EQ(Set_Text_Color(hdc, RED), BLACK);
    EXPECT_EQ(Set_Text_Color(hdc, BLUE), RED);
    EXPECT_EQ(Set_Bk_Color(hdc, RED), WHITE);
    EXPECT_EQ(Set_Bk_Mode(hdc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(Set_Bk_Mode(hdc, 7), TRANSPARENT);  // an unknown mode changes nothing
    EXPECT_EQ(Get_Bk_Mode(hdc), TRANSPARENT);
    EXPECT_EQ(Select_Font(hdc, Get_Baked_Font(3)), Get_Baked_Font(FONT_INTERFACE));
    EXPECT_EQ(Select_Font(hdc, 0), Get_Baked_Font(3));  // no font keeps the current one
    EXPECT_EQ(Get_Dc_Font(hdc), Get_Baked_Font(3));
}

TEST_F(ScreenTest, LinesLeaveOutTheirEndPoint) {
    Select_Pen(hdc, Solid_Pen(RED));
    struct CASE {
        POINT ptFrom, ptTo;
        RECT rcBounds;
        int nPixels;
    } aCases[] = {
        {{10, 10}, {20, 10}, {10, 10, 20, 11}, 10},  // right
        {{20, 10}, {10, 10}, {11, 10, 21, 11}, 10},  // left
        {{10, 10}, {10, 15}, {10, 10, 11, 15}, 5},   // down
        {{10, 10}, {15, 15}, {10, 10, 15, 15}, 5},   // diagonal
        {{10, 10}, {30, 15}, {10, 10, 30, 16}, 20},  // shallow: one pixel per column, rounded
        {{10, 10}, {10, 10}, {}, 0},                 // zero length
    };
    for (const CASE& c : aCases) {
        Clear_Screen(WHITE);
        Move_To(hdc, c.ptFrom.x, c.ptFrom.y);
        Line_To(hdc, c.ptTo.x, c.ptTo.y);
        EXPECT_EQ(Bounds_Of(RED), c.rcBounds)
            << c.ptFrom.x << "," << c.ptFrom.y << " to " << c.ptTo.x << "," << c.ptTo.y;
        EXPECT_EQ(Count_Of(RED), c.nPixels);
        EXPECT_EQ(Move_To(hdc, 0, 0), c.ptTo);  // the end became the current position
    }
    // The null pen moves without drawing.
    Clear_Screen(WHITE);
    Select_Pen(hdc, Null_Pen());
    Move_To(hdc, 5, 5);
    Line_To(hdc, 50, 5);
    EXPECT_EQ(Count_Of(RED), 0);
    EXPECT_EQ(Move_To(hdc, 0, 0), (POINT{50, 5}));
}

TEST_F(ScreenTest, RoundRectCutsItsCornersSymmetrically) {
    Select_Pen(hdc, Solid_Pen(RED));
    Select_Brush(hdc, Solid_Brush(BLUE));
    Draw_Round_Rect(hdc, 10, 10, 50, 30, 10, 10);
    EXPECT_EQ(Bounds_Of(RED), (RECT{10, 10, 50, 30}));
    // Corners are cut, edge midpoints are outline, the middle is brush.
    for (POINT pt : {POINT{10, 10}, POINT{49, 10}, POINT{10, 29}, POINT{49, 29}}) {
        EXPECT_EQ(Get_Screen_Pixel(pt.x, pt.y), WHITE) << pt.x << "," << pt.y;
    }
    for (POINT pt : {POINT{30, 10}, POINT{30, 29}, POINT{10, 20}, POINT{49, 20}}) {
        EXPECT_EQ(Get_Screen_Pixel(pt.x, pt.y), RED) << pt.x << "," << pt.y;
    }
    EXPECT_EQ(Get_Screen_Pixel(30, 20), BLUE);
    // Mirror symmetry left to right and top to bottom.
    for (int y = 10; y < 30; ++y) {
        for (int x = 10; x < 50; ++x) {
            ASSERT_EQ(Get_Screen_Pixel(x, y), Get_Screen_Pixel(59 - x, y)) << x << "," << y;
            ASSERT_EQ(Get_Screen_Pixel(x, y), Get_Screen_Pixel(x, 39 - y)) << x << "," << y;
        }
    }
    // Without rounding it is the rectangle; with the null pen one pixel smaller.
    Clear_Screen(WHITE);
    Draw_Round_Rect(hdc, 10, 10, 20, 15, 0, 0);
    EXPECT_EQ(Count_Of(RED), 26);
    EXPECT_EQ(Count_Of(BLUE), 24);
    Clear_Screen(WHITE);
    Select_Pen(hdc, Null_Pen());
    Draw_Round_Rect(hdc, 10, 10, 50, 30, 10, 10);
    EXPECT_EQ(Bounds_Of(BLUE), (RECT{10, 10, 49, 29}));
}

// The two sizes are those of the ellipse whose quarters make the corners:
// a corner of radius r takes an ellipse 2r across. Pixels whose centres lie
// well outside the circle of radius r about the corner's centre stay
// unpainted, those well inside are painted, for radii 5 and 10.
TEST_F(ScreenTest, RoundRectCornersAreQuartersOfTheGivenEllipse) {
    for (const int r : {5, 10}) {
        SCOPED_TRACE(r);
        Clear_Screen(WHITE);
        Select_Pen(hdc, Solid_Pen(RED));
        Select_Brush(hdc, Solid_Brush(BLUE));
        Draw_Round_Rect(hdc, 10, 10, 70, 50, 2 * r, 2 * r);
        for (int y = 10; y < 10 + r; ++y) {
            for (int x = 10; x < 10 + r; ++x) {
                const double dx = x + 0.5 - (10 + r);
                const double dy = y + 0.5 - (10 + r);
                const double d = dx * dx + dy * dy;
                if (d > (r + 0.75) * (r + 0.75)) EXPECT_EQ(Get_Screen_Pixel(x, y), WHITE) << x << "," << y;
                if (d < (r - 1.0) * (r - 1.0)) EXPECT_NE(Get_Screen_Pixel(x, y), WHITE) << x << "," << y;
            }
        }
        // The straight edges begin where the corners end.
        EXPECT_EQ(Get_Screen_Pixel(10 + r, 10), RED);
        EXPECT_EQ(Get_Screen_Pixel(10, 10 + r), RED);
    }
}

TEST_F(ScreenTest, RecordingKeepsEachCallWithItsState) {
    HDC hWindow = Create_Dc(POINT{20, 30}, RECT{0, 0, 640, 480});
    RECT rcBefore{0, 0, 100, 20};
    Draw_Text_Format(hWindow, "not recorded", rcBefore, DT_LEFT);
    Start_Draw_Recording();
    Select_Font(hWindow, Get_Baked_Font(3));
    Set_Text_Color(hWindow, RED);
    Set_Bk_Mode(hWindow, TRANSPARENT);
    RECT rc{5, 6, 200, 40};
    Draw_Text_Format(hWindow, "Won", rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    RECT rcMeasure{0, 0, 100, 100};
    Draw_Text_Format(hWindow, "measured only", rcMeasure, DT_CALCRECT);
    Fill_Rect(hWindow, RECT{1, 2, 3, 4}, Solid_Brush(BLUE));
    Select_Pen(hWindow, Null_Pen());
    Draw_Rectangle(hWindow, 7, 8, 9, 10);
    Text_Out(hWindow, 50, 60, "Lost");
    Stop_Draw_Recording();
    Fill_Rect(hWindow, RECT{1, 2, 3, 4}, Solid_Brush(BLUE));
    Release_Dc(hWindow);

    const std::vector<DRAW_CALL>& calls = Recorded_Draw_Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].sKind, "text");
    EXPECT_EQ(calls[0].sText, "Won");
    EXPECT_EQ(calls[0].rc, rc);
    EXPECT_EQ(calls[0].ptOrigin, (POINT{20, 30}));
    EXPECT_EQ(calls[0].nFont, 3);
    EXPECT_EQ(calls[0].crText, RED);
    EXPECT_EQ(calls[0].nBkMode, TRANSPARENT);
    EXPECT_EQ(calls[0].nFormat, static_cast<unsigned>(DT_CENTER | DT_VCENTER | DT_SINGLELINE));
    EXPECT_EQ(calls[1].sKind, "fill");
    EXPECT_EQ(calls[1].crBack, BLUE);
    EXPECT_EQ(calls[2].sKind, "rectangle");
    EXPECT_TRUE(calls[2].bNullPen);
    EXPECT_EQ(calls[2].rc, (RECT{7, 8, 9, 10}));
    EXPECT_EQ(calls[3].sKind, "text");
    EXPECT_EQ(calls[3].sText, "Lost");
    EXPECT_EQ(calls[3].rc.left, 50);
    EXPECT_EQ(calls[3].rc.bottom - calls[3].rc.top, 16);
}

TEST_F(ScreenTest, FocusRectDotsItsFrameInTheTextColour) {
    Set_Text_Color(hdc, RED);
    Draw_Focus_Rect(hdc, RECT{10, 10, 17, 14});
    // Frame pixels alternate, starting painted at the top-left corner; the
    // inside is left alone.
    for (int y = 10; y < 14; ++y) {
        for (int x = 10; x < 17; ++x) {
            bool bFrame = x == 10 || x == 16 || y == 10 || y == 13;
            COLORREF crWanted = bFrame && (x + y) % 2 == 0 ? RED : WHITE;
            EXPECT_EQ(Get_Screen_Pixel(x, y), crWanted) << x << "," << y;
        }
    }
    EXPECT_EQ(Bounds_Of(RED), (RECT{10, 10, 17, 14}));
}

TEST_F(ScreenTest, ScaledFrameRepeatsEachPixelIntoASquare) {
    // Every pixel distinct, so a shifted row or column shows.
    uint32_t* pScreen = Screen_Pixels();
    for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; ++i) pScreen[i] = static_cast<uint32_t>(i);
    constexpr uint32_t PADDING = 0xDEADBEEF;
    for (int nScale : {2, 3}) {
        // Rows of the target picture are longer than the scaled screen.
        const int nWidth = SCREEN_WIDTH * nScale;
        const int nPitch = nWidth + 5;
        std::vector<uint32_t> aTarget(static_cast<size_t>(nPitch) * SCREEN_HEIGHT * nScale, PADDING);
        Scale_Screen(aTarget.data(), nPitch * 4, nScale);
        int nWrong = 0, nPaddingTouched = 0;
        for (int y = 0; y < SCREEN_HEIGHT * nScale; ++y) {
            for (int x = 0; x < nPitch; ++x) {
                uint32_t nPixel = aTarget[static_cast<size_t>(y) * nPitch + x];
                if (x >= nWidth)
                    nPaddingTouched += nPixel != PADDING;
                else
                    nWrong += nPixel != pScreen[(y / nScale) * SCREEN_WIDTH + x / nScale];
            }
        }
        EXPECT_EQ(nWrong, 0) << "scale " << nScale;
        EXPECT_EQ(nPaddingTouched, 0) << "scale " << nScale;
    }
}
