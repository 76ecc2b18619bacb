/*
 * Tests of text layout and drawing on the screen, mostly with the monospaced baked font so every
 * position can be worked out by hand. The TextLayout fixture builds on ScreenTest, selects that
 * font and transparent background mode, then checks a layout in one of two ways. Expect_Lines
 * draws the text once through Draw_Text_Format and once as separate Text_Out calls at the expected
 * points, compares the two screens, and checks the returned height. Measure reads the size that
 * DT_CALCRECT writes back into the rectangle. The tests cover alignment, line breaking, measuring,
 * mnemonics, opaque backgrounds, clipping and tab stops.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/screen.h"
#include "platform/screen_probe.h"

namespace {

constexpr int MONO = 9;  // every character of this font is 6 pixels wide, cells 14 high
constexpr int MONO_W = 6;
constexpr int MONO_H = 14;

// Copies the whole screen so that two drawings can be compared with == after the screen is cleared
// between them.
std::vector<uint32_t> Snapshot() {
    return std::vector<uint32_t>(Screen_Pixels(), Screen_Pixels() + SCREEN_WIDTH * SCREEN_HEIGHT);
}

// One expected line of output and the point where Text_Out must start it to match the layout.
struct LINE_AT {
    std::string sText;
    int x, y;
};

class TextLayout : public ScreenTest {
protected:
    // Selecting the monospaced font here makes MONO_W and MONO_H hold for every test that does not
    // select another font.
    void SetUp() override {
        ScreenTest::SetUp();
        Set_Bk_Mode(hdc, TRANSPARENT);
        Select_Font(hdc, Get_Baked_Font(MONO));
    }
    // Draws the text laid out, then the expected lines one by one with
    // Text_Out, and compares the two screens pixel for pixel.
    void Expect_Lines(const std::string& sText, RECT rc, unsigned nFormat, const std::vector<LINE_AT>& lines) {
        Clear_Screen(WHITE);
        RECT rcLayout = rc;
        // The returned height must be the line count times the font's cell height, so an empty
        // text still counts as one line.
        int nHeight = Draw_Text_Format(hdc, sText, rcLayout, nFormat);
        std::vector<uint32_t> laidOut = Snapshot();
        Clear_Screen(WHITE);
        for (const LINE_AT& line : lines) Text_Out(hdc, line.x, line.y, line.sText);
        EXPECT_TRUE(laidOut == Snapshot()) << "\"" << sText << "\" format " << nFormat;
        FONT_METRICS m;
        Get_Font_Metrics(Get_Dc_Font(hdc), m);
        EXPECT_EQ(nHeight, static_cast<int>(lines.size()) * m.nHeight) << sText;
    }
    // The rectangle starts at (10, 20) with no height; DT_CALCRECT makes Draw_Text_Format write
    // the measured extent back into rc instead of drawing.
    SIZE Measure(const std::string& sText, int nWidth, unsigned nFormat) {
        RECT rc{10, 20, 10 + nWidth, 20};
        Draw_Text_Format(hdc, sText, rc, nFormat | DT_CALCRECT);
        return SIZE{Rect_Width(rc), Rect_Height(rc)};
    }
};

}  // namespace

TEST_F(TextLayout, AlignmentPlacesEachLineInTheRectangle) {
    RECT rc{100, 100, 220, 160};  // 120 x 60
    // With "Hello" 30 pixels wide in the 120 x 60 rectangle, centring gives 100 + (120 - 30) / 2 =
    // 145, right alignment gives 220 - 30 = 190, vertical centring gives 100 + (60 - 14) / 2 =
    // 123, and bottom alignment gives 160 - 14 = 146.
    struct CASE {
        unsigned nFormat;
        int x, y;  // where the line "Hello" (30 pixels) starts
    } aCases[] = {
        {DT_LEFT, 100, 100},
        {DT_CENTER, 145, 100},
        {DT_RIGHT, 190, 100},
        {DT_LEFT | DT_VCENTER | DT_SINGLELINE, 100, 123},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, 145, 123},
        {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE, 190, 146},
        {DT_CENTER | DT_VCENTER, 145, 100},  // vertical placement needs a single line
        {DT_RIGHT | DT_BOTTOM, 190, 100},
    };
    for (const CASE& c : aCases) Expect_Lines("Hello", rc, c.nFormat, {{"Hello", c.x, c.y}});
    // Every line of a broken text is aligned on its own.
    Expect_Lines("ab\nabcd", rc, DT_CENTER, {{"ab", 154, 100}, {"abcd", 148, 114}});
    // "ab" is 12 pixels and "abcd" is 24, so centring puts them at 154 and 148 and right alignment
    // at 208 and 196, the second line one cell lower at 114.
    Expect_Lines("ab\nabcd", rc, DT_RIGHT, {{"ab", 208, 100}, {"abcd", 196, 114}});
}

TEST_F(TextLayout, LinesBreakAtLineEndsAndBetweenWords) {
    RECT rc{0, 0, 7 * MONO_W, 200};  // room for seven characters
    struct CASE {
        const char* pszText;
        unsigned nFormat;
        std::vector<LINE_AT> lines;
    } aCases[] = {
        {"a\nb\r\nc\rd", DT_LEFT, {{"a", 0, 0}, {"b", 0, 14}, {"c", 0, 28}, {"d", 0, 42}}},
        {"one\n\ntwo", DT_LEFT, {{"one", 0, 0}, {"", 0, 14}, {"two", 0, 28}}},
        {"a\nb", DT_SINGLELINE, {{"ab", 0, 0}}},              // line ends take no room on one line
        {"aaa bbb ccc", DT_NOCLIP, {{"aaa bbb ccc", 0, 0}}},  // no word break: one long line
        {"aaa bbb ccc", DT_WORDBREAK, {{"aaa bbb", 0, 0}, {"ccc", 0, 14}}},
        {"aaa    bbb", DT_WORDBREAK, {{"aaa", 0, 0}, {"bbb", 0, 14}}},       // spaces at the break go
        {"  aa bbbbbb", DT_WORDBREAK, {{"  aa", 0, 0}, {"bbbbbb", 0, 14}}},  // leading spaces stay
        {"abcdefghijklmnop", DT_WORDBREAK, {{"abcdefg", 0, 0}, {"hijklmn", 0, 14}, {"op", 0, 28}}},
        {"ab abcdefghij", DT_WORDBREAK, {{"ab", 0, 0}, {"abcdefg", 0, 14}, {"hij", 0, 28}}},
        {"aaa bbb\nccc ddd eee", DT_WORDBREAK, {{"aaa bbb", 0, 0}, {"ccc ddd", 0, 14}, {"eee", 0, 28}}},
        {"", DT_LEFT, {{"", 0, 0}}},
    };
    for (const CASE& c : aCases) Expect_Lines(c.pszText, rc, c.nFormat, c.lines);
}

TEST_F(TextLayout, CalcRectMeasuresWithoutDrawing) {
    struct CASE {
        const char* pszText;
        int nWidth;
        unsigned nFormat;
        SIZE size;
    } aCases[] = {
        {"aaa bbb ccc", 42, DT_WORDBREAK, {42, 2 * MONO_H}},
        {"aaa bbb ccc", 42, DT_LEFT, {66, MONO_H}},
        {"aaa    bbb", 40, DT_WORDBREAK, {18, 2 * MONO_H}},
        {"x\nlonger", 0, DT_LEFT, {36, 2 * MONO_H}},
        {"", 50, DT_WORDBREAK, {0, MONO_H}},
        {"a\tb", 0, DT_EXPANDTABS, {8 * MONO_W + MONO_W, MONO_H}},
    };
    for (const CASE& c : aCases) {
        EXPECT_EQ(Measure(c.pszText, c.nWidth, c.nFormat), c.size) << c.pszText;
    }
    // No black pixel appeared, so none of the measuring calls drew text.
    EXPECT_EQ(Count_Of(BLACK), 0);
}

TEST_F(TextLayout, MnemonicsOnlyWhenAsked) {
    Select_Font(hdc, Get_Baked_Font(FONT_INTERFACE));
    FONT_METRICS m;
    Get_Font_Metrics(Get_Baked_Font(FONT_INTERFACE), m);
    RECT rc{10, 10, 300, 40};
    // Asked: "&Save" is "Save" with S underlined one row below the baseline,
    // "&&" is one ampersand.
    HFONT hFont = Get_Baked_Font(FONT_INTERFACE);
    int nUnderline = 10 + m.nAscent + 1;
    struct SHOWN {
        const char* pszText;
        const char* pszShown;
        int nUnderlineLeft;  // after this many shown characters
        char chUnderlined;
    } aShown[] = {{"&Save", "Save", 0, 'S'}, {"Fish && &Chips", "Fish & Chips", 7, 'C'}};
    for (const SHOWN& c : aShown) {
        Clear_Screen(WHITE);
        Draw_Text_Format(hdc, c.pszText, rc, DT_LEFT | DT_MNEMONICS);
        std::vector<uint32_t> laidOut = Snapshot();
        Clear_Screen(WHITE);
        Text_Out(hdc, 10, 10, c.pszShown);
        // The underline starts after the shown characters before the marked one, for example "Fish
        // & " for the C in "Fish & Chips".
        int x = 10 + Get_String_Width(hFont, std::string(c.pszShown).substr(0, c.nUnderlineLeft));
        Fill_Rect(hdc, RECT{x, nUnderline, x + Get_Char_Width(hFont, c.chUnderlined), nUnderline + 1},
                  Solid_Brush(BLACK));
        EXPECT_TRUE(laidOut == Snapshot()) << c.pszText;
    }
    Clear_Screen(WHITE);
    // Not asked: the ampersand is a character like any other.
    Expect_Lines("&Save", rc, DT_LEFT, {{"&Save", 10, 10}});
    // Without DT_MNEMONICS the ampersand takes room of its own.
    EXPECT_GT(Get_Text_Extent(hdc, "&Save").cx, Get_Text_Extent(hdc, "Save").cx);

    struct CASE {
        const char* pszText;
        char chMnemonic;
        const char* pszShown;
    } aCases[] = {
        {"E&xit", 'x', "Exit"},
        {"&Save", 's', "Save"},
        {"R&&D &Budget", 'b', "R&D Budget"},
        {"No mnemonic", 0, "No mnemonic"},
        {"Trailing&", 0, "Trailing"},
        {"&&", 0, "&"},
    };
    // The mnemonic comes back in lower case; "&&" is an escaped ampersand, not a marker, and a
    // trailing ampersand marks nothing but is still dropped from the shown text.
    for (const CASE& c : aCases) {
        EXPECT_EQ(Get_Mnemonic_Char(c.pszText), c.chMnemonic) << c.pszText;
        EXPECT_EQ(Strip_Mnemonics(c.pszText), c.pszShown) << c.pszText;
    }
}

TEST_F(TextLayout, OpaqueModeFillsTheTextCellsOnly) {
    Set_Bk_Color(hdc, BLUE);
    Set_Bk_Mode(hdc, OPAQUE);
    Text_Out(hdc, 20, 30, "abc");
    // Three cells of 6 x 14 at (20, 30) give the box 20..38 by 30..44 that the blue fill and black
    // ink together cover.
    EXPECT_EQ(Union_Rect(Bounds_Of(BLUE), Bounds_Of(BLACK)), (RECT{20, 30, 20 + 3 * MONO_W, 30 + MONO_H}));
    // A laid-out text fills each line's own width, not the whole rectangle.
    Clear_Screen(WHITE);
    RECT rc{0, 100, 200, 200};
    // Background is still opaque blue here; right-aligned in 200 pixels, "ab" fills 188..200 and
    // "abcd" fills 176..200, one row each.
    Draw_Text_Format(hdc, "ab\nabcd", rc, DT_RIGHT);
    EXPECT_EQ(Bounds_Of(BLUE, RECT{0, 100, 640, 114}), (RECT{188, 100, 200, 114}));
    EXPECT_EQ(Bounds_Of(BLUE, RECT{0, 114, 640, 128}), (RECT{176, 114, 200, 128}));
    EXPECT_EQ(Count_Of(BLUE, RECT{0, 128, 640, 480}), 0);
    // Transparent text leaves the background alone.
    Clear_Screen(WHITE);
    Set_Bk_Mode(hdc, TRANSPARENT);
    Text_Out(hdc, 20, 30, "abc");
    EXPECT_EQ(Count_Of(BLUE), 0);
    EXPECT_GT(Count_Of(BLACK), 0);
}

TEST_F(TextLayout, LayoutClipsToItsRectangleUnlessTold) {
    RECT rc{10, 10, 40, 24};
    // The ten characters need 60 pixels but the rectangle is only 30 wide.
    Draw_Text_Format(hdc, "WWWWWWWWWW", rc, DT_LEFT);
    RECT rcInk = Bounds_Of(BLACK);
    EXPECT_GE(rcInk.left, 10);
    EXPECT_LE(rcInk.right, 40);
    Clear_Screen(WHITE);
    Draw_Text_Format(hdc, "WWWWWWWWWW", rc, DT_LEFT | DT_NOCLIP);
    // Unclipped, the ink runs on toward 10 + 60 = 70.
    EXPECT_GT(Bounds_Of(BLACK).right, 60);
}

TEST_F(TextLayout, TabsMoveToStopsAndControlsTakeNoRoom) {
    std::vector<int> anStops{50, 90};
    Tabbed_Text_Out(hdc, 10, 10, "a\tb\tc\td", anStops, 10);
    std::vector<uint32_t> tabbed = Snapshot();
    Clear_Screen(WHITE);
    // Stops count from the tab origin; past the last stop tabs go to multiples
    // of eight average widths (48 pixels).
    Text_Out(hdc, 10, 10, "a");
    Text_Out(hdc, 60, 10, "b");
    Text_Out(hdc, 100, 10, "c");
    // "c" ends 96 pixels from the origin; past the last stop the tab goes to the next multiple of
    // 48, which is 144.
    Text_Out(hdc, 10 + 144, 10, "d");
    EXPECT_TRUE(tabbed == Snapshot());
    // The tab carries "b" to the first stop at 50, and its 6 pixels give 56.
    EXPECT_EQ(Get_Tabbed_Text_Extent(hdc, "a\tb", anStops), (SIZE{50 + MONO_W, MONO_H}));
    EXPECT_EQ(Get_Tabbed_Text_Extent(hdc, "a\tb", {}), (SIZE{48 + MONO_W, MONO_H}));
    // Neither the control character nor the tab takes width in an untabbed measure.
    EXPECT_EQ(Get_Text_Extent(hdc, "a\x01\tb"), Get_Text_Extent(hdc, "ab"));
}
