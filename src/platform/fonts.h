// The bitmap fonts: the game's twelve fonts (0-11) and the interface font
// (12) that dialogs, controls, menus and message boxes use. They are baked
// at build time into monochrome glyphs of the Windows-1252 character set, so
// every run draws the same pixels.
#pragma once

#include <string_view>

// A font handle: 0 is no font; font n has the handle n + 1.
using HFONT = int;

constexpr int BAKED_FONT_COUNT = 13;
constexpr int FONT_INTERFACE = 12;  // average character 8 x 16: a dialog unit is 2 x 2 pixels

struct FONT_METRICS {
    int nHeight = 0;  // cell height: ascent + descent, also the line spacing
    int nAscent = 0;  // cell top to baseline
    int nDescent = 0;
    int nAveCharWidth = 0;  // the width the font was made for
    int nMaxCharWidth = 0;
    int nWeight = 0;  // 400 regular, 700 bold
};

// Called by the game's font table and by the window code: the handle of font
// n, or 0 when n is outside 0 to 12.
HFONT Get_Baked_Font(int nFont);
// The font number of a handle, or -1 for 0 and unknown handles.
int Get_Font_Number(HFONT hFont);
// Metrics of a font; false (and zeros) for an unknown handle.
bool Get_Font_Metrics(HFONT hFont, FONT_METRICS& metrics);
// Advance of one character, 0 for an unknown handle.
int Get_Char_Width(HFONT hFont, unsigned char ch);
// Sum of the advances of a text drawn on one line (no tabs, no mnemonics).
int Get_String_Width(HFONT hFont, std::string_view text);
