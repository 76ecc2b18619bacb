// Bakes the game's bitmap fonts at build time: renders every character of
// the Windows-1252 set of a free TrueType font in monochrome at the cell
// height and average width each font asks for, and writes the glyphs as C++
// tables that are compiled into the program.
//
// Usage: font_baker <output.cpp> <folder holding the Liberation fonts>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct FONT_SPEC {
    int nHeight;   // cell height in pixels
    int nAverage;  // average character width in pixels
    int nWeight;
    const char* pszFile;
    bool bHalfSpace;  // space exactly half the width of a digit
};

// Fonts 0 to 11 of the game and the interface font (12).
const FONT_SPEC gaSpecs[] = {
    {20, 9, 400, "LiberationSans-Regular.ttf", false}, {16, 7, 400, "LiberationSans-Regular.ttf", false},
    {18, 8, 400, "LiberationSans-Regular.ttf", false}, {16, 7, 700, "LiberationSans-Bold.ttf", false},
    {21, 9, 700, "LiberationSans-Bold.ttf", false},    {25, 11, 700, "LiberationSans-Bold.ttf", false},
    {30, 13, 700, "LiberationSans-Bold.ttf", false},   {36, 14, 700, "LiberationSerif-Bold.ttf", false},
    {28, 11, 700, "LiberationSerif-Bold.ttf", false},  {14, 6, 400, "LiberationMono-Regular.ttf", false},
    {24, 9, 700, "LiberationSerif-Bold.ttf", false},   {6, 3, 400, "LiberationSans-Regular.ttf", false},
    {16, 8, 400, "LiberationSans-Regular.ttf", true},
};

// Unicode of the Windows-1252 codes 0x80 to 0x9F; 0 where the code is unused.
const uint16_t gaHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

unsigned Unicode_Of(int nCode) {
    if (nCode < 0x20 || nCode == 0x7F) return 0;
    if (nCode >= 0x80 && nCode < 0xA0) return gaHighControls[nCode - 0x80];
    return static_cast<unsigned>(nCode);
}

struct GLYPH {
    int nAdvance = 0;
    int nLeft = 0;
    int nTop = 0;
    int nWidth = 0;
    int nHeight = 0;
    std::vector<uint8_t> aRows;  // (nWidth + 7) / 8 bytes per row
};

[[noreturn]] void Fail(const std::string& sWhat) {
    std::fprintf(stderr, "font_baker: %s\n", sWhat.c_str());
    std::exit(1);
}

void Set_Size(FT_Face face, long nWidth64, long nHeight64) {
    if (FT_Set_Char_Size(face, nWidth64, nHeight64, 72, 72) != 0) Fail("cannot set a size");
}

int Hinted_Advance(FT_Face face, unsigned nUnicode) {
    if (FT_Load_Char(face, nUnicode, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return 0;
    return static_cast<int>((face->glyph->advance.x + 32) >> 6);
}

// Sum of the advances of the 52 letters, the measure of a font's average width.
int Letters_Width(FT_Face face) {
    int nSum = 0;
    for (unsigned c = 'A'; c <= 'Z'; ++c) nSum += Hinted_Advance(face, c) + Hinted_Advance(face, c + 32);
    return nSum;
}

// The horizontal size (in 1/64 pixel) whose letters come closest to the
// wanted average width.
long Find_Width_Size(FT_Face face, long nHeight64, int nAverage) {
    int nTarget = 52 * nAverage;
    long nLow = nHeight64 / 8;
    long nHigh = nHeight64 * 3;
    while (nLow < nHigh) {
        long nMid = (nLow + nHigh) / 2;
        Set_Size(face, nMid, nHeight64);
        if (Letters_Width(face) < nTarget)
            nLow = nMid + 1;
        else
            nHigh = nMid;
    }
    Set_Size(face, nLow, nHeight64);
    int nAbove = std::abs(Letters_Width(face) - nTarget);
    Set_Size(face, nLow - 1, nHeight64);
    int nBelow = std::abs(Letters_Width(face) - nTarget);
    return nBelow < nAbove ? nLow - 1 : nLow;
}

// Renders one character; rows that would fall outside the cell (an accent
// above a capital, a cedilla's tail) are cut, so that every glyph stays
// inside its cell like the glyphs of a bitmap font.
GLYPH Render_Glyph(FT_Face face, unsigned nUnicode, int nAscent, int nCellHeight) {
    GLYPH glyph;
    if (FT_Load_Char(face, nUnicode, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) return glyph;
    FT_GlyphSlot slot = face->glyph;
    glyph.nAdvance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_MONO || bm.width == 0 || bm.rows == 0) return glyph;
    int nTop = nAscent - slot->bitmap_top;
    int nFirst = std::max(0, -nTop);
    int nLast = std::min(static_cast<int>(bm.rows), nCellHeight - nTop);
    if (nFirst >= nLast) return glyph;
    glyph.nLeft = slot->bitmap_left;
    glyph.nTop = nTop + nFirst;
    glyph.nWidth = static_cast<int>(bm.width);
    glyph.nHeight = nLast - nFirst;
    if (glyph.nWidth > 255 || glyph.nHeight > 255) Fail("glyph too large");
    int nRowBytes = (glyph.nWidth + 7) / 8;
    for (int r = nFirst; r < nLast; ++r) {
        const uint8_t* pRow = bm.buffer + r * bm.pitch;
        glyph.aRows.insert(glyph.aRows.end(), pRow, pRow + nRowBytes);
    }
    return glyph;
}

struct BAKED {
    int nHeight = 0;
    int nAscent = 0;
    int nAverage = 0;
    int nMax = 0;
    int nWeight = 0;
    std::vector<GLYPH> aGlyphs;
};

BAKED Bake_Font(FT_Library library, const std::string& sFolder, const FONT_SPEC& spec) {
    FT_Face face = nullptr;
    std::string sPath = sFolder + "/" + spec.pszFile;
    if (FT_New_Face(library, sPath.c_str(), 0, &face) != 0) Fail("cannot open " + sPath);
    // The cell (ascender to descender) fills the wanted height exactly.
    long nUnits = face->ascender - face->descender;
    long nHeight64 = std::lround(64.0 * spec.nHeight * face->units_per_EM / static_cast<double>(nUnits));
    BAKED baked;
    baked.nHeight = spec.nHeight;
    baked.nAscent = static_cast<int>(std::lround(spec.nHeight * face->ascender / static_cast<double>(nUnits)));
    baked.nAverage = spec.nAverage;
    baked.nWeight = spec.nWeight;
    long nWidth64 = Find_Width_Size(face, nHeight64, spec.nAverage);
    Set_Size(face, nWidth64, nHeight64);
    baked.aGlyphs.resize(256);
    int nSpace = 0;
    for (int nCode = 0; nCode < 256; ++nCode) {
        unsigned nUnicode = Unicode_Of(nCode);
        if (nUnicode == 0) continue;
        baked.aGlyphs[nCode] = Render_Glyph(face, nUnicode, baked.nAscent, baked.nHeight);
        if (nCode == ' ') nSpace = baked.aGlyphs[nCode].nAdvance;
    }
    // Unused codes show as blanks of a space's width.
    for (int nCode = 0x7F; nCode < 0xA0; ++nCode) {
        if (Unicode_Of(nCode) == 0) baked.aGlyphs[nCode].nAdvance = nSpace;
    }
    if (spec.bHalfSpace) {
        // Digits share one even advance and the space is exactly half of it,
        // so two spaces pad a number column by one digit.
        int nDigit = 0;
        for (int c = '0'; c <= '9'; ++c) nDigit = std::max(nDigit, baked.aGlyphs[c].nAdvance);
        nDigit += nDigit % 2;
        for (int c = '0'; c <= '9'; ++c) baked.aGlyphs[c].nAdvance = nDigit;
        baked.aGlyphs[' '].nAdvance = nDigit / 2;
        baked.aGlyphs[0xA0].nAdvance = nDigit / 2;
    }
    for (const GLYPH& g : baked.aGlyphs) baked.nMax = std::max(baked.nMax, g.nAdvance);
    FT_Done_Face(face);
    return baked;
}

void Write_Font(FILE* pOut, int nFont, const BAKED& baked) {
    std::fprintf(pOut, "static const uint8_t gaBits%d[] = {", nFont);
    size_t nCount = 0;
    std::vector<uint32_t> aOffsets;
    for (const GLYPH& g : baked.aGlyphs) {
        aOffsets.push_back(static_cast<uint32_t>(nCount));
        for (uint8_t b : g.aRows) {
            std::fprintf(pOut, "%s%u,", nCount % 24 == 0 ? "\n    " : "", b);
            ++nCount;
        }
    }
    if (nCount == 0) std::fprintf(pOut, "0");
    std::fprintf(pOut, "\n};\nstatic const BAKED_GLYPH gaGlyphs%d[256] = {\n", nFont);
    for (size_t i = 0; i < baked.aGlyphs.size(); ++i) {
        const GLYPH& g = baked.aGlyphs[i];
        std::fprintf(pOut, "    {%d, %d, %d, %d, %d, %u},\n", g.nAdvance, g.nLeft, g.nTop, g.nWidth, g.nHeight,
                     aOffsets[i]);
    }
    std::fprintf(pOut, "};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Fail("usage: font_baker <output.cpp> <font folder>");
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) Fail("cannot start FreeType");
    std::vector<BAKED> aFonts;
    for (const FONT_SPEC& spec : gaSpecs) aFonts.push_back(Bake_Font(library, argv[2], spec));
    FT_Done_FreeType(library);
    std::string sTemp = std::string(argv[1]) + ".tmp";
    FILE* pOut = std::fopen(sTemp.c_str(), "w");
    if (pOut == nullptr) Fail("cannot write " + sTemp);
    std::fprintf(pOut, "// Generated by font_baker at build time; do not edit.\n#include \"platform/font_data.h\"\n\n");
    for (size_t i = 0; i < aFonts.size(); ++i) Write_Font(pOut, static_cast<int>(i), aFonts[i]);
    std::fprintf(pOut, "const BAKED_FONT gaBakedFonts[] = {\n");
    for (size_t i = 0; i < aFonts.size(); ++i) {
        const BAKED& b = aFonts[i];
        std::fprintf(pOut, "    {%d, %d, %d, %d, %d, gaGlyphs%zu, gaBits%zu},\n", b.nHeight, b.nAscent, b.nAverage,
                     b.nMax, b.nWeight, i, i);
    }
    std::fprintf(pOut, "};\n");
    if (std::fclose(pOut) != 0 || std::rename(sTemp.c_str(), argv[1]) != 0)
        Fail("cannot write " + std::string(argv[1]));
    return 0;
}
