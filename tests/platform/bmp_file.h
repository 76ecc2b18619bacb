// Pictures the tests put into a game folder: BMP files made in code, of any
// kind a bitmap file's info header, or its older core header, describes.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// How a picture is written.
struct BMP_LAYOUT {
    int nBits = 24;              // 1, 4, 8, 16, 24 or 32
    uint32_t nCompression = 0;   // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    uint32_t nHeaderBytes = 40;  // 40 (bit-field masks follow it), or 52, 56, 108, 124 (masks inside), or
                                 // 12: the core header (1, 4, 8 or 24 bits, bottom-up, 3-byte palette entries)
    bool bTopDown = false;
    bool bShortPalette = false;       // only the colours used, their count given (a core header: the
                                      // pixels' offset tells); else every index
    uint32_t anMasks[3] = {0, 0, 0};  // red, green, blue of bit fields; plain 16 bits are 5-5-5, 32 a byte each
};

namespace bmp_file_detail {

inline void Put_U16(std::string& s, uint32_t n) { s += {static_cast<char>(n), static_cast<char>(n >> 8)}; }

inline void Put_U32(std::string& s, uint32_t n) {
    Put_U16(s, n & 0xFFFF);
    Put_U16(s, n >> 16);
}

// An 8-bit colour value placed under a mask: cut to its bits, or its top 8
// bits where the mask is wider.
inline uint32_t Under_Mask(uint32_t nMask, uint32_t nByte) {
    if (nMask == 0) return 0;
    const int nShift = std::countr_zero(nMask);
    const int nBits = std::popcount(nMask);
    uint32_t nValue = nBits >= 8 ? nByte << (nBits - 8) : nByte >> (8 - nBits);
    return (nValue << nShift) & nMask;
}

// The runs of an RLE8 or RLE4 picture of palette indexes, rows bottom first:
// index 0 is never written but skipped (by a move within a row, an early end
// of line, a move up over blank rows, or an early end of picture); other
// pixels go in runs of one index, or given one by one where three or more
// differ.
inline std::string Runs(const std::vector<std::vector<uint8_t>>& aRows, int nBits) {
    auto Byte = [nBits](uint8_t n) { return static_cast<char>(nBits == 4 ? (n << 4) | n : n); };
    auto Blank = [&](size_t y) {
        for (uint8_t n : aRows[y])
            if (n != 0) return false;
        return true;
    };
    std::string s;
    size_t y = 0;
    while (true) {
        size_t nBlank = 0;
        while (y + nBlank < aRows.size() && Blank(y + nBlank)) ++nBlank;
        if (y + nBlank == aRows.size()) {
            s += {0, 1};
            return s;
        }
        if (nBlank > 0) s += {0, 2, 0, static_cast<char>(nBlank)};
        y += nBlank;
        const std::vector<uint8_t>& row = aRows[y];
        const size_t nWidth = row.size();
        size_t x = 0;
        while (x < nWidth) {
            size_t n = 0;
            if (row[x] == 0) {
                while (x + n < nWidth && row[x + n] == 0) ++n;
                if (x + n == nWidth) break;
                s += {0, 2, static_cast<char>(n), 0};
            } else {
                while (x + n < nWidth && row[x + n] == row[x] && n < 255) ++n;
                if (n == 1) {  // pixels that each differ from the next one
                    while (x + n < nWidth && row[x + n] != 0 && n < 255 &&
                           !(x + n + 1 < nWidth && row[x + n + 1] == row[x + n]))
                        ++n;
                    if (n < 3) n = 1;
                }
                if (n >= 3 && row[x + 1] != row[x]) {
                    s += {0, static_cast<char>(n)};
                    std::string sBytes;
                    for (size_t k = 0; k < n; ++k) {
                        if (nBits == 8) {
                            sBytes += static_cast<char>(row[x + k]);
                        } else if (k % 2 == 0) {
                            sBytes += static_cast<char>(row[x + k] << 4);
                        } else {
                            sBytes.back() = static_cast<char>(sBytes.back() | row[x + k]);
                        }
                    }
                    if (sBytes.size() % 2 == 1) sBytes += '\0';  // to a whole word
                    s += sBytes;
                } else {
                    s += {static_cast<char>(n), Byte(row[x])};
                }
            }
            x += n;
        }
        ++y;
        s += {0, static_cast<char>(y == aRows.size() ? 1 : 0)};
        if (y == aRows.size()) return s;
    }
}

// A picture of aRgb (0xRRGGBB, rows from the bottom) written as the layout says.
inline std::string Bmp_File_Of(const BMP_LAYOUT& layout, int nWidth, int nHeight, const std::vector<uint32_t>& aRgb) {
    const int nBits = layout.nBits;
    // The palette: the colours in the order they first appear.
    std::vector<uint32_t> aColours;
    std::vector<std::vector<uint8_t>> aIndexes(static_cast<size_t>(nHeight));
    if (nBits <= 8) {
        for (int yUp = 0; yUp < nHeight; ++yUp) {
            for (int x = 0; x < nWidth; ++x) {
                const uint32_t nRgb = aRgb[static_cast<size_t>(yUp * nWidth + x)];
                size_t i = 0;
                while (i < aColours.size() && aColours[i] != nRgb) ++i;
                if (i == aColours.size()) aColours.push_back(nRgb);
                aIndexes[static_cast<size_t>(yUp)].push_back(static_cast<uint8_t>(i));
            }
        }
    }
    uint32_t anMasks[3] = {layout.anMasks[0], layout.anMasks[1], layout.anMasks[2]};
    if (layout.nCompression != 3) {
        anMasks[0] = nBits == 16 ? 0x7C00 : 0xFF0000;
        anMasks[1] = nBits == 16 ? 0x03E0 : 0x00FF00;
        anMasks[2] = nBits == 16 ? 0x001F : 0x0000FF;
    }
    // Bits no mask covers (an alpha byte, the top bit of 5-5-5) hold noise.
    const uint32_t nNoise = ~(anMasks[0] | anMasks[1] | anMasks[2]) & 0xA5A5A5A5u & (nBits == 16 ? 0xFFFFu : ~0u);

    std::string sPixels;
    if (layout.nCompression == 1 || layout.nCompression == 2) {
        sPixels = Runs(aIndexes, nBits);
    } else {
        const size_t nStride = ((static_cast<size_t>(nWidth) * static_cast<size_t>(nBits) + 31) / 32) * 4;
        for (int r = 0; r < nHeight; ++r) {
            const int yUp = layout.bTopDown ? nHeight - 1 - r : r;
            std::string row(nStride, '\0');
            for (int x = 0; x < nWidth; ++x) {
                const uint32_t nRgb = aRgb[static_cast<size_t>(yUp * nWidth + x)];
                const uint32_t nPixel = Under_Mask(anMasks[0], (nRgb >> 16) & 0xFF) |
                                        Under_Mask(anMasks[1], (nRgb >> 8) & 0xFF) |
                                        Under_Mask(anMasks[2], nRgb & 0xFF) | nNoise;
                const uint32_t nIndex = nBits <= 8 ? aIndexes[static_cast<size_t>(yUp)][static_cast<size_t>(x)] : 0;
                switch (nBits) {
                    case 1: row[x / 8] = static_cast<char>(row[x / 8] | (nIndex << (7 - x % 8))); break;
                    case 4: row[x / 2] = static_cast<char>(row[x / 2] | (nIndex << (x % 2 == 0 ? 4 : 0))); break;
                    case 8: row[x] = static_cast<char>(nIndex); break;
                    case 16:
                        row.replace(2 * x, 2, std::string{static_cast<char>(nPixel), static_cast<char>(nPixel >> 8)});
                        break;
                    case 24:
                        row.replace(3 * x, 3, std::string{static_cast<char>(nRgb), static_cast<char>(nRgb >> 8),
                                                          static_cast<char>(nRgb >> 16)});
                        break;
                    default: {
                        std::string s4;
                        Put_U32(s4, nPixel);
                        row.replace(4 * x, 4, s4);
                    }
                }
            }
            sPixels += row;
        }
    }

    const bool bCore = layout.nHeaderBytes == 12;
    const size_t nPalette = nBits > 8 ? 0 : layout.bShortPalette ? aColours.size() : size_t{1} << nBits;
    const size_t nEntryBytes = bCore ? 3 : 4;
    const size_t nMaskBytes = layout.nCompression == 3 && layout.nHeaderBytes == 40 ? 12 : 0;
    const uint32_t nOffset = static_cast<uint32_t>(14 + layout.nHeaderBytes + nMaskBytes + nEntryBytes * nPalette);
    std::string s = "BM";
    Put_U32(s, nOffset + static_cast<uint32_t>(sPixels.size()));
    Put_U32(s, 0);
    Put_U32(s, nOffset);
    Put_U32(s, layout.nHeaderBytes);
    if (bCore) {
        Put_U16(s, static_cast<uint32_t>(nWidth));
        Put_U16(s, static_cast<uint32_t>(nHeight));
    } else {
        Put_U32(s, static_cast<uint32_t>(nWidth));
        Put_U32(s, static_cast<uint32_t>(layout.bTopDown ? -nHeight : nHeight));
    }
    Put_U16(s, 1);
    Put_U16(s, static_cast<uint32_t>(nBits));
    if (!bCore) {
        Put_U32(s, layout.nCompression);
        Put_U32(s, static_cast<uint32_t>(sPixels.size()));
        Put_U32(s, 0);
        Put_U32(s, 0);
        Put_U32(s, static_cast<uint32_t>(layout.bShortPalette ? nPalette : 0));
        Put_U32(s, 0);
    }
    if (layout.nCompression == 3)
        for (uint32_t nMask : anMasks) Put_U32(s, nMask);
    s.resize(14 + layout.nHeaderBytes + nMaskBytes, '\0');
    for (size_t i = 0; i < nPalette; ++i) {
        const uint32_t nRgb = i < aColours.size() ? aColours[i] : 0;
        std::string sEntry;
        Put_U32(sEntry, nRgb & 0xFFFFFF);  // blue, green, red, then (not under a core header) a zero byte
        s += sEntry.substr(0, nEntryBytes);
    }
    return s + sPixels;
}

}  // namespace bmp_file_detail

// A BMP file of nWidth x nHeight written as the layout says, whose pixel at
// (x, yUp), rows counted from the bottom, is rgb(x, yUp) as 0xRRGGBB. A
// picture with a palette may use no more colours than its indexes reach.
template <typename RGB>
std::string Bmp_File(const BMP_LAYOUT& layout, int nWidth, int nHeight, RGB rgb) {
    std::vector<uint32_t> aRgb;
    for (int yUp = 0; yUp < nHeight; ++yUp)
        for (int x = 0; x < nWidth; ++x) aRgb.push_back(rgb(x, yUp));
    return bmp_file_detail::Bmp_File_Of(layout, nWidth, nHeight, aRgb);
}

// A 24-bit BMP file, bottom-up, of the pixel rule.
template <typename RGB>
std::string Bmp_File(int nWidth, int nHeight, RGB rgb) {
    return Bmp_File(BMP_LAYOUT{}, nWidth, nHeight, rgb);
}

// A 24-bit picture of one colour.
inline std::string Solid_Bmp(int nWidth, int nHeight, uint32_t nRgb) {
    return Bmp_File(nWidth, nHeight, [nRgb](int, int) { return nRgb; });
}
