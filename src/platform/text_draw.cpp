// Text: single lines, tabbed lines and the rectangle layout with alignment,
// line breaks, word breaks and mnemonics.
#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/draw.h"
#include "platform/draw_internal.h"
#include "platform/font_data.h"

struct TEXT_CHAR {
    unsigned char ch;
    bool bUnderline;
};

using TEXT_LINE = std::vector<TEXT_CHAR>;

constexpr unsigned char TAB = '\t';

static bool Is_Control(unsigned char ch) { return ch < 0x20; }

// The characters as shown; with mnemonics "&x" marks x and "&&" is one '&'
// (a lone '&' at the end shows nothing).
static TEXT_LINE Decode_Text(std::string_view text, bool bMnemonics) {
    TEXT_LINE chars;
    chars.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char ch = static_cast<unsigned char>(text[i]);
        if (bMnemonics && ch == '&') {
            if (i + 1 >= text.size()) break;
            ++i;
            unsigned char next = static_cast<unsigned char>(text[i]);
            chars.push_back(TEXT_CHAR{next, next != '&'});
            continue;
        }
        chars.push_back(TEXT_CHAR{ch, false});
    }
    return chars;
}

static int Tab_Width(const BAKED_FONT& font) { return 8 * font.nAveCharWidth; }

// Advance of a character at nX pixels from the line's start.
static int Advance_At(const BAKED_FONT& font, unsigned char ch, int nX, bool bExpandTabs) {
    if (ch == TAB && bExpandTabs) {
        int nTab = Tab_Width(font);
        if (nTab <= 0) return 0;
        return nTab - nX % nTab;
    }
    if (Is_Control(ch)) return 0;
    return font.pGlyphs[ch].nAdvance;
}

static int Line_Width(const BAKED_FONT& font, const TEXT_LINE& line, bool bExpandTabs) {
    int nX = 0;
    for (const TEXT_CHAR& c : line) nX += Advance_At(font, c.ch, nX, bExpandTabs);
    return nX;
}

static void Draw_Glyph(const DC_STATE& dc, const BAKED_FONT& font, unsigned char ch, int x, int y) {
    const BAKED_GLYPH& glyph = font.pGlyphs[ch];
    int nRowBytes = (glyph.nWidth + 7) / 8;
    const uint8_t* pRow = font.pBits + glyph.nBits;
    for (int r = 0; r < glyph.nHeight; ++r, pRow += nRowBytes) {
        for (int c = 0; c < glyph.nWidth; ++c) {
            if (pRow[c / 8] & (0x80 >> (c % 8))) Paint_Pixel(dc, x + glyph.nLeft + c, y + glyph.nTop + r, dc.crText);
        }
    }
}

// Draws one laid-out line with its cell's top-left corner at (x, y).
static void Draw_Line_Of_Text(const DC_STATE& dc, const BAKED_FONT& font, const TEXT_LINE& line, int x, int y,
                              bool bExpandTabs) {
    if (dc.nBkMode == OPAQUE) {
        int nWidth = Line_Width(font, line, bExpandTabs);
        RECT rc{x + dc.ptOrigin.x, y + dc.ptOrigin.y, x + nWidth + dc.ptOrigin.x, y + font.nHeight + dc.ptOrigin.y};
        Paint_Span_Rect(dc.rcClip, rc, dc.crBack);
    }
    int nX = 0;
    for (const TEXT_CHAR& c : line) {
        int nAdvance = Advance_At(font, c.ch, nX, bExpandTabs);
        if (!Is_Control(c.ch)) {
            Draw_Glyph(dc, font, c.ch, x + nX, y);
            if (c.bUnderline) {
                RECT rcUnder{x + nX, y + font.nAscent + 1, x + nX + nAdvance, y + font.nAscent + 2};
                Paint_Span_Rect(dc.rcClip, Offset_Rect(rcUnder, dc.ptOrigin.x, dc.ptOrigin.y), dc.crText);
            }
        }
        nX += nAdvance;
    }
}

// Splits at "\r\n", "\n" and "\r".
static std::vector<TEXT_LINE> Split_Paragraphs(const TEXT_LINE& chars) {
    std::vector<TEXT_LINE> paragraphs(1);
    for (size_t i = 0; i < chars.size(); ++i) {
        unsigned char ch = chars[i].ch;
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < chars.size() && chars[i + 1].ch == '\n') ++i;
            paragraphs.emplace_back();
            continue;
        }
        paragraphs.back().push_back(chars[i]);
    }
    return paragraphs;
}

// Breaks one paragraph into lines no wider than nMaxWidth where it can:
// between words, dropping the spaces at the break; a word wider than the
// whole width is broken between characters; every line holds at least one
// character.
static void Break_Paragraph(const BAKED_FONT& font, const TEXT_LINE& para, int nMaxWidth, bool bExpandTabs,
                            std::vector<TEXT_LINE>& lines) {
    size_t nPos = 0;
    const size_t n = para.size();
    if (n == 0) {
        lines.emplace_back();
        return;
    }
    while (nPos < n) {
        int nWidth = 0;
        size_t nBreak = SIZE_MAX;  // a space after some word of this line
        bool bSeenWord = false;
        size_t i = nPos;
        for (; i < n; ++i) {
            int nAdvance = Advance_At(font, para[i].ch, nWidth, bExpandTabs);
            if (nWidth + nAdvance > nMaxWidth && i > nPos) break;
            nWidth += nAdvance;
            if (para[i].ch == ' ') {
                if (bSeenWord && (i == 0 || para[i - 1].ch != ' ')) nBreak = i;
            } else {
                bSeenWord = true;
            }
        }
        size_t nEnd = i;
        if (i < n) {
            if (para[i].ch == ' ' && bSeenWord)
                nEnd = i;
            else if (nBreak != SIZE_MAX)
                nEnd = nBreak;
        }
        size_t nNext = nEnd;
        if (nEnd < n) {
            while (nEnd > nPos && para[nEnd - 1].ch == ' ') --nEnd;
            while (nNext < n && para[nNext].ch == ' ') ++nNext;
        }
        lines.emplace_back(para.begin() + static_cast<long>(nPos), para.begin() + static_cast<long>(nEnd));
        nPos = nNext;
    }
}

static std::vector<TEXT_LINE> Lay_Out_Lines(const BAKED_FONT& font, std::string_view text, const RECT& rc,
                                            unsigned nFormat) {
    TEXT_LINE chars = Decode_Text(text, (nFormat & DT_MNEMONICS) != 0);
    bool bExpandTabs = (nFormat & DT_EXPANDTABS) != 0;
    std::vector<TEXT_LINE> lines;
    if (nFormat & DT_SINGLELINE) {
        lines.push_back(chars);
        return lines;
    }
    for (const TEXT_LINE& para : Split_Paragraphs(chars)) {
        if (nFormat & DT_WORDBREAK) {
            Break_Paragraph(font, para, Rect_Width(rc), bExpandTabs, lines);
        } else {
            lines.push_back(para);
        }
    }
    return lines;
}

// Tabbed lines: next stop after nX (pixels from the tab origin).
static int Next_Tab_Stop(const BAKED_FONT& font, int nX, std::span<const int> anTabStops) {
    for (int nStop : anTabStops) {
        if (nStop > nX) return nStop;
    }
    int nTab = Tab_Width(font);
    if (nTab <= 0) return nX;
    return (nX / nTab + 1) * nTab;
}

// Draws (when dc is given) or measures a tabbed line; returns its width.
static int Tabbed_Line(const DC_STATE* pDc, const BAKED_FONT& font, int x, int y, std::string_view text,
                       std::span<const int> anTabStops, int nTabOrigin) {
    int nX = x;
    for (char c : text) {
        unsigned char ch = static_cast<unsigned char>(c);
        if (ch == TAB) {
            nX = nTabOrigin + Next_Tab_Stop(font, nX - nTabOrigin, anTabStops);
            continue;
        }
        if (Is_Control(ch)) continue;
        if (pDc != nullptr) Draw_Glyph(*pDc, font, ch, nX, y);
        nX += font.pGlyphs[ch].nAdvance;
    }
    return nX - x;
}

static void Record_Text(const DC_STATE& dc, std::string_view text, const RECT& rc, unsigned nFormat) {
    if (!Is_Draw_Recording()) return;
    DRAW_CALL call = Make_Draw_Call(dc, "text", rc);
    call.sText = std::string(text);
    call.nFormat = nFormat;
    Record_Draw_Call(call);
}

void Text_Out(HDC hdc, int x, int y, std::string_view text) {
    const DC_STATE& dc = Dc_Of(hdc);
    const BAKED_FONT* pFont = Baked_Font_Of(dc.hFont);
    if (pFont == nullptr) return;
    TEXT_LINE line = Decode_Text(text, false);
    Record_Text(dc, text, RECT{x, y, x + Line_Width(*pFont, line, false), y + pFont->nHeight}, 0);
    Draw_Line_Of_Text(dc, *pFont, line, x, y, false);
}

SIZE Get_Text_Extent(HDC hdc, std::string_view text) {
    const BAKED_FONT* pFont = Baked_Font_Of(Dc_Of(hdc).hFont);
    if (pFont == nullptr) return SIZE{};
    return SIZE{Line_Width(*pFont, Decode_Text(text, false), false), pFont->nHeight};
}

SIZE Tabbed_Text_Out(HDC hdc, int x, int y, std::string_view text, std::span<const int> anTabStops, int nTabOrigin) {
    const DC_STATE& dc = Dc_Of(hdc);
    const BAKED_FONT* pFont = Baked_Font_Of(dc.hFont);
    if (pFont == nullptr) return SIZE{};
    int nWidth = Tabbed_Line(nullptr, *pFont, x, y, text, anTabStops, nTabOrigin);
    Record_Text(dc, text, RECT{x, y, x + nWidth, y + pFont->nHeight}, 0);
    if (dc.nBkMode == OPAQUE) {
        RECT rc{x, y, x + nWidth, y + pFont->nHeight};
        Paint_Span_Rect(dc.rcClip, Offset_Rect(rc, dc.ptOrigin.x, dc.ptOrigin.y), dc.crBack);
    }
    Tabbed_Line(&dc, *pFont, x, y, text, anTabStops, nTabOrigin);
    return SIZE{nWidth, pFont->nHeight};
}

SIZE Get_Tabbed_Text_Extent(HDC hdc, std::string_view text, std::span<const int> anTabStops) {
    const BAKED_FONT* pFont = Baked_Font_Of(Dc_Of(hdc).hFont);
    if (pFont == nullptr) return SIZE{};
    return SIZE{Tabbed_Line(nullptr, *pFont, 0, 0, text, anTabStops, 0), pFont->nHeight};
}

int Draw_Text_Format(HDC hdc, std::string_view text, RECT& rc, unsigned nFormat) {
    const DC_STATE& dc = Dc_Of(hdc);
    const BAKED_FONT* pFont = Baked_Font_Of(dc.hFont);
    if (pFont == nullptr) return 0;
    bool bExpandTabs = (nFormat & DT_EXPANDTABS) != 0;
    std::vector<TEXT_LINE> lines = Lay_Out_Lines(*pFont, text, rc, nFormat);
    int nHeight = static_cast<int>(lines.size()) * pFont->nHeight;
    if (nFormat & DT_CALCRECT) {
        int nWidest = 0;
        for (const TEXT_LINE& line : lines) nWidest = std::max(nWidest, Line_Width(*pFont, line, bExpandTabs));
        rc.right = rc.left + nWidest;
        rc.bottom = rc.top + nHeight;
        return nHeight;
    }
    Record_Text(dc, text, rc, nFormat);
    DC_STATE dcText = dc;
    if (!(nFormat & DT_NOCLIP)) {
        dcText.rcClip = Intersect_Rect(dc.rcClip, Offset_Rect(rc, dc.ptOrigin.x, dc.ptOrigin.y));
    }
    int y = rc.top;
    if (nFormat & DT_SINGLELINE) {
        if (nFormat & DT_BOTTOM)
            y = rc.bottom - pFont->nHeight;
        else if (nFormat & DT_VCENTER)
            y = (rc.top + rc.bottom - pFont->nHeight) / 2;
    }
    for (const TEXT_LINE& line : lines) {
        int nWidth = Line_Width(*pFont, line, bExpandTabs);
        int x = rc.left;
        if (nFormat & DT_RIGHT)
            x = rc.right - nWidth;
        else if (nFormat & DT_CENTER)
            x = (rc.left + rc.right - nWidth) / 2;
        Draw_Line_Of_Text(dcText, *pFont, line, x, y, bExpandTabs);
        y += pFont->nHeight;
    }
    return nHeight;
}

char Get_Mnemonic_Char(std::string_view text) {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        ++i;
    }
    return 0;
}

std::string Strip_Mnemonics(std::string_view text) {
    std::string sShown;
    for (const TEXT_CHAR& c : Decode_Text(text, true)) sShown += static_cast<char>(c.ch);
    return sShown;
}
