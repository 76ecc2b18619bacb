// Pictures: Windows bitmap files (8-bit palette or 24-bit, bottom-up or
// top-down, uncompressed), read without trusting anything in them, and drawn
// 1:1 into a device context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/draw.h"

constexpr size_t BMP_FILE_HEADER_BYTES = 14;
constexpr size_t BMP_MAX_FILE_BYTES = 64u * 1024u * 1024u;  // larger files are not read
constexpr int BMP_MAX_SIDE = 4096;

// What a checked file holds; offsets count from the start of the file.
struct BMP_INFO {
    uint32_t nFileSize = 0;    // the size the file header gives; the bytes used
    uint32_t nBitsOffset = 0;  // first row of pixels
    uint32_t nHeaderSize = 0;  // the info header after the file header
    int nWidth = 0;
    int nHeight = 0;              // always positive
    bool bTopDown = false;        // rows stored from the top
    int nBitCount = 0;            // 8 or 24
    uint32_t nStride = 0;         // bytes per stored row, a multiple of 4
    uint32_t nPaletteOffset = 0;  // 8-bit pictures
    int nPaletteCount = 0;
};

// Checks a file held in memory: "BM"; a size within the bytes given and the
// cap; an info header of at least 40 bytes inside the file; width and height
// within 1 to 4,096; 8 or 24 bits per pixel, uncompressed; the palette and
// every row inside the file. False when the picture cannot be read.
bool Parse_Bmp(const uint8_t* pFile, size_t nBytes, BMP_INFO& info);
// Called by the picture cache: reads the whole file (through the game's path
// rules) and checks it. False, with aFile empty, when it cannot be read.
bool Read_Bmp_File(std::string_view sPath, std::vector<uint8_t>& aFile, BMP_INFO& info);
// The colour of one pixel of a checked picture, x and y from its top-left.
COLORREF Bmp_Pixel(const uint8_t* pFile, const BMP_INFO& info, int x, int y);
// Draws a checked picture with its top-left corner at (x, y), clipped by the
// DC; sName is what the draw recording shows. Palette indexes beyond the
// palette draw black.
void Blit_Bmp(HDC hdc, int x, int y, const uint8_t* pFile, const BMP_INFO& info, std::string_view sName);
