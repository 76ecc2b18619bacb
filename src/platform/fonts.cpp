/*
 * Turns font handles into baked font tables and answers metrics and widths from them. A handle is
 * the font number plus one, so 0 means no font; every lookup goes through Get_Font_Number's range
 * check, so an unknown handle yields nullptr, false or 0.
 */
#include "platform/fonts.h"

#include "platform/font_data.h"

const BAKED_FONT* Baked_Font_Of(int hFont) {
    int nFont = Get_Font_Number(hFont);
    if (nFont < 0) return nullptr;
    return &gaBakedFonts[nFont];
}

HFONT Get_Baked_Font(int nFont) {
    if (nFont < 0 || nFont >= BAKED_FONT_COUNT) return 0;
    // For example, the interface font 12 gets handle 13.
    return nFont + 1;
}

int Get_Font_Number(HFONT hFont) {
    if (hFont < 1 || hFont > BAKED_FONT_COUNT) return -1;
    return hFont - 1;
}

bool Get_Font_Metrics(HFONT hFont, FONT_METRICS& metrics) {
    metrics = FONT_METRICS{};
    const BAKED_FONT* pFont = Baked_Font_Of(hFont);
    if (pFont == nullptr) return false;
    metrics.nHeight = pFont->nHeight;
    metrics.nAscent = pFont->nAscent;
    metrics.nDescent = pFont->nHeight - pFont->nAscent;
    metrics.nAveCharWidth = pFont->nAveCharWidth;
    metrics.nMaxCharWidth = pFont->nMaxCharWidth;
    metrics.nWeight = pFont->nWeight;
    return true;
}

int Get_Char_Width(HFONT hFont, unsigned char ch) {
    const BAKED_FONT* pFont = Baked_Font_Of(hFont);
    // Characters below 0x20 add no width.
    if (pFont == nullptr || ch < 0x20) return 0;
    return pFont->pGlyphs[ch].nAdvance;
}

int Get_String_Width(HFONT hFont, std::string_view text) {
    int nWidth = 0;
    for (char c : text) nWidth += Get_Char_Width(hFont, static_cast<unsigned char>(c));
    return nWidth;
}
