// The layout of the baked glyphs, shared by the generated font tables and
// the text renderer. Not for callers outside the drawing code.
#pragma once

#include <cstdint>

struct BAKED_GLYPH {
    int16_t nAdvance;  // pen movement
    int16_t nLeft;     // bitmap's left column relative to the pen
    int16_t nTop;      // bitmap's top row relative to the cell top
    uint8_t nWidth;    // bitmap size in pixels
    uint8_t nHeight;
    uint32_t nBits;  // offset of the first row in the font's bit array; rows are
                     // (nWidth + 7) / 8 bytes, most significant bit leftmost
};

struct BAKED_FONT {
    int nHeight;
    int nAscent;
    int nAveCharWidth;
    int nMaxCharWidth;
    int nWeight;
    const BAKED_GLYPH* pGlyphs;  // 256 glyphs, indexed by the Windows-1252 code
    const uint8_t* pBits;
};

// The baked fonts, 0 to BAKED_FONT_COUNT - 1.
extern const BAKED_FONT gaBakedFonts[];

// The baked font behind a handle, or nullptr.
const BAKED_FONT* Baked_Font_Of(int hFont);
