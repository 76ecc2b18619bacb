// Pictures the tests put into a game folder: 24-bit BMP files made in code.
#pragma once

#include <cstdint>
#include <string>

// A 24-bit BMP file of nWidth x nHeight whose pixel at (x, yUp), rows counted
// from the bottom as the file stores them, is rgb(x, yUp) as 0xRRGGBB.
template <typename RGB>
std::string Bmp_File(int nWidth, int nHeight, RGB rgb) {
    const int nStride = (nWidth * 3 + 3) & ~3;
    auto U32 = [](uint32_t n) {
        return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                           static_cast<char>(n >> 24)};
    };
    auto U16 = [](uint16_t n) { return std::string{static_cast<char>(n), static_cast<char>(n >> 8)}; };
    std::string s = "BM" + U32(static_cast<uint32_t>(54 + nStride * nHeight)) + U32(0) + U32(54);
    s += U32(40) + U32(static_cast<uint32_t>(nWidth)) + U32(static_cast<uint32_t>(nHeight)) + U16(1) + U16(24) +
         U32(0) + U32(static_cast<uint32_t>(nStride * nHeight)) + U32(0) + U32(0) + U32(0) + U32(0);
    for (int yUp = 0; yUp < nHeight; ++yUp) {
        std::string row;
        for (int x = 0; x < nWidth; ++x) {
            const uint32_t nRgb = rgb(x, yUp);
            row += {static_cast<char>(nRgb), static_cast<char>(nRgb >> 8), static_cast<char>(nRgb >> 16)};
        }
        row.resize(static_cast<size_t>(nStride), '\0');
        s += row;
    }
    return s;
}

// A 24-bit picture of one colour.
inline std::string Solid_Bmp(int nWidth, int nHeight, uint32_t nRgb) {
    return Bmp_File(nWidth, nHeight, [nRgb](int, int) { return nRgb; });
}
