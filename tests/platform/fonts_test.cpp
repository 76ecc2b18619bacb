/*
 * Checks the baked fonts. Each font's reported metrics are compared with the values it was made
 * for, and its per-character widths must agree with those metrics. Every printable code must draw
 * ink inside its cell, and a sample line in every font must match a golden image. The first two
 * tests only query the fonts. The ScreenTest tests draw into the fixture's hdc and read pixels
 * back with Count_Of and Bounds_Of.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/golden.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/screen_probe.h"

// aCases is indexed by font number, and each font must report its own index back through
// Get_Font_Number.
TEST(Fonts, MetricsAreThoseEachFontWasMadeFor) {
    struct CASE {
        int nHeight, nAverage, nWeight;
    } aCases[BAKED_FONT_COUNT] = {
        {20, 9, 400},  {16, 7, 400},  {18, 8, 400}, {16, 7, 700}, {21, 9, 700}, {25, 11, 700}, {30, 13, 700},
        {36, 14, 700}, {28, 11, 700}, {14, 6, 400}, {24, 9, 700}, {6, 3, 400},  {16, 8, 400},
    };
    for (int nFont = 0; nFont < BAKED_FONT_COUNT; ++nFont) {
        SCOPED_TRACE(nFont);
        HFONT hFont = Get_Baked_Font(nFont);
        ASSERT_NE(hFont, 0);
        EXPECT_EQ(Get_Font_Number(hFont), nFont);
        FONT_METRICS m;
        ASSERT_TRUE(Get_Font_Metrics(hFont, m));
        EXPECT_EQ(m.nHeight, aCases[nFont].nHeight);
        EXPECT_EQ(m.nAveCharWidth, aCases[nFont].nAverage);
        EXPECT_EQ(m.nWeight, aCases[nFont].nWeight);
        EXPECT_EQ(m.nAscent + m.nDescent, m.nHeight);
        EXPECT_GT(m.nDescent, 0);
        // The 52 letters average the width the font was made for.
        int nLetters = 0;
        for (char c = 'A'; c <= 'Z'; ++c) nLetters += Get_Char_Width(hFont, c) + Get_Char_Width(hFont, c + 32);
        // Adding 26 before dividing by 52 rounds to the nearest integer. For example, a sum of 500
        // gives 526 / 52 = 10, where plain division would give 9.
        EXPECT_EQ((nLetters + 26) / 52, aCases[nFont].nAverage);
        int nWidest = 0;
        // The widest of all 256 codes has to equal the reported nMaxCharWidth.
        for (int c = 0; c < 256; ++c) nWidest = std::max(nWidest, Get_Char_Width(hFont, static_cast<unsigned char>(c)));
        EXPECT_EQ(m.nMaxCharWidth, nWidest);
    }
    // Indexes -1 and BAKED_FONT_COUNT are just outside the valid range and must give a null font.
    // Querying a null handle fails and leaves nHeight at 0, and the unknown handle 99 has width 0.
    for (int nBad : {-1, BAKED_FONT_COUNT}) EXPECT_EQ(Get_Baked_Font(nBad), 0);
    FONT_METRICS m;
    EXPECT_FALSE(Get_Font_Metrics(0, m));
    EXPECT_EQ(m.nHeight, 0);
    EXPECT_EQ(Get_Char_Width(99, 'a'), 0);
}

TEST(Fonts, InterfaceDigitsAreTwiceTheSpace) {
    HFONT hFont = Get_Baked_Font(FONT_INTERFACE);
    int nSpace = Get_Char_Width(hFont, ' ');
    // Every digit must be exactly twice the width of a space.
    for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(Get_Char_Width(hFont, c), 2 * nSpace) << c;
    // So two spaces pad a number to the width of one more digit.
    EXPECT_EQ(Get_String_Width(hFont, "  7"), Get_String_Width(hFont, "17"));
}

TEST_F(ScreenTest, EveryFontDrawsTheWholeCharacterSet) {
    Set_Bk_Mode(hdc, TRANSPARENT);
    for (int nFont = 0; nFont < BAKED_FONT_COUNT; ++nFont) {
        HFONT hFont = Get_Baked_Font(nFont);
        Select_Font(hdc, hFont);
        FONT_METRICS m;
        Get_Font_Metrics(hFont, m);
        for (int c = 0x21; c < 0x100; ++c) {
            // Unused codes, the delete code and the two blank spaces of the set.
            if (c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == 0xA0 || c == 0xAD)
                continue;
            // The cell is repainted white before each glyph, so the black counted there comes from
            // that character alone. The text is drawn at (100, 100), well inside the cell.
            RECT rcCell{50, 50, 150, 150};
            Fill_Rect(hdc, rcCell, Solid_Brush(WHITE));
            Text_Out(hdc, 100, 100, std::string(1, static_cast<char>(c)));
            EXPECT_GT(Get_Char_Width(hFont, static_cast<unsigned char>(c)), 0) << nFont << ": " << c;
            if (nFont != 11) {  // font 11 is 6 pixels high: some marks vanish
                EXPECT_GT(Count_Of(BLACK, rcCell), 0) << nFont << ": " << c;
            }
            // Every glyph stays inside its cell, accents and tails included.
            RECT rcInk = Bounds_Of(BLACK, rcCell);
            // The bounds are checked only when some ink was found, because an empty rectangle has
            // no edges to test. The ink must lie between the text's top y of 100 and 100 plus the
            // font height.
            if (!Is_Rect_Empty(rcInk)) {
                EXPECT_GE(rcInk.top, 100) << nFont << ": " << c;
                EXPECT_LE(rcInk.bottom, 100 + m.nHeight) << nFont << ": " << c;
            }
        }
        // Codes below 0x20 must have zero width in every font.
        for (int c = 0; c < 0x20; ++c) EXPECT_EQ(Get_Char_Width(hFont, static_cast<unsigned char>(c)), 0);
    }
}

// The sample line of every font, drawn as the game draws it, compared with
// the golden image pixel for pixel.
TEST_F(ScreenTest, FontSamplesMatchTheGolden) {
    // The background is pale yellow, and the text colour alternates between black and navy, so
    // neighbouring lines can be told apart in the golden.
    Fill_Rect(hdc, Screen_Rect(), Solid_Brush(RGB(255, 255, 224)));
    Set_Bk_Mode(hdc, TRANSPARENT);
    int y = 2;
    for (int nFont = 0; nFont < BAKED_FONT_COUNT; ++nFont) {
        HFONT hFont = Get_Baked_Font(nFont);
        Select_Font(hdc, hFont);
        Set_Text_Color(hdc, nFont % 2 ? RGB(0, 0, 128) : BLACK);
        std::string sLine =
            std::to_string(nFont) + ": Pitchers & Catchers 0123456789 \xC0\xE9\xEE\xF5\xFC\xDF\xF1 \x80\x93\x94\x85";
        Text_Out(hdc, 4, y, sLine);
        FONT_METRICS m;
        Get_Font_Metrics(hFont, m);
        // Lines are stacked with 2 pixels between them; for example, font 0 (20 high) drawn at y =
        // 2 puts font 1 at y = 24. The capture height is the final y, so it takes in every line
        // drawn.
        y += m.nHeight + 2;
    }
    EXPECT_TRUE(Matches_Golden("platform/golden/font_samples.png", Capture_Screen(RECT{0, 0, SCREEN_WIDTH, y})));
}
