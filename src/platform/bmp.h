// Pictures: Windows bitmap files of every kind their info header describes
// (1, 4 and 8 bits with a palette, 16 and 32 bits with default or given
// colour masks, 24 bits, 8- and 4-bit run-length encoded; bottom-up or
// top-down) or the older 12-byte core header describes (1, 4, 8 and 24
// bits), read without trusting anything in them, and drawn 1:1 into a
// device context.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/draw.h"

constexpr size_t BMP_FILE_HEADER_BYTES = 14;
constexpr size_t BMP_CORE_HEADER_BYTES = 12;  // 16-bit sides, 3-byte palette entries, no compression
constexpr size_t BMP_MAX_FILE_BYTES = 64u * 1024u * 1024u;  // larger files are not read
constexpr int BMP_MAX_SIDE = 4096;

// How the pixels are stored, as the info header's compression field gives it.
constexpr uint32_t BMP_UNCOMPRESSED = 0;
constexpr uint32_t BMP_RLE8 = 1;        // 8-bit indexes in runs
constexpr uint32_t BMP_RLE4 = 2;        // 4-bit indexes in runs
constexpr uint32_t BMP_BIT_FIELDS = 3;  // 16 or 32 bits, colour masks given

// Where one colour lies in a 16- or 32-bit pixel: a run of nBits bits from nShift.
struct BMP_CHANNEL {
    uint32_t nMask = 0;
    int nShift = 0;
    int nBits = 0;
};

// What a checked file holds; offsets count from the start of the file.
struct BMP_INFO {
    uint32_t nFileSize = 0;    // the size the file header gives; the bytes used
    uint32_t nBitsOffset = 0;  // first row of pixels, or the runs
    uint32_t nHeaderSize = 0;  // the info header after the file header
    int nWidth = 0;
    int nHeight = 0;              // always positive
    bool bTopDown = false;        // rows stored from the top
    int nBitCount = 0;            // 1, 4, 8, 16, 24 or 32
    uint32_t nCompression = 0;    // BMP_UNCOMPRESSED, BMP_RLE8, BMP_RLE4 or BMP_BIT_FIELDS
    uint32_t nStride = 0;         // bytes per stored row, a multiple of 4; 0 for runs
    uint32_t nPaletteOffset = 0;  // 1-, 4- and 8-bit pictures
    int nPaletteCount = 0;
    int nPaletteEntryBytes = 4;  // blue, green, red and a spare byte; 3 under a core header
    BMP_CHANNEL aChannels[3];  // red, green and blue of 16- and 32-bit pixels
};

// Checks a file held in memory: "BM"; a size within the bytes given and the
// cap; a core header of 12 bytes or an info header of at least 40 inside the
// file; width and height within 1 to 4,096; a bit count and compression that
// go together (a core header: 1, 4, 8 or 24 bits, uncompressed; runs only
// bottom-up; colour masks, each one run of bits, only with the 40-byte header
// followed by them or a header of 52, 56, 108 or 124 bytes that holds them);
// the palette (no longer than the indexes can reach; under a core header the
// room before the pixels, at least one colour) and every row inside the file,
// or runs that stay inside the picture and end, by an end-of-picture code or
// by leaving the last row, before the file does. False when the picture
// cannot be read.
bool Parse_Bmp(const uint8_t* pFile, size_t nBytes, BMP_INFO& info);
// Called by the picture cache and the cursors: reads the whole file (through
// the game's path rules) and checks it. False, with aFile empty, when it
// cannot be read; *pbOpened (when given) tells whether the file could be
// opened at all.
bool Read_Bmp_File(std::string_view sPath, std::vector<uint8_t>& aFile, BMP_INFO& info, bool* pbOpened = nullptr);
// Every pixel of a checked picture, rows from the top, each row left to right.
std::vector<COLORREF> Bmp_Pixels(const uint8_t* pFile, const BMP_INFO& info);
// Draws a checked picture with its top-left corner at (x, y), clipped by the
// DC; sName is what the draw recording shows. Every pixel is drawn opaque:
// palette indexes beyond the palette draw black, the alpha of 32-bit pixels
// is not used, and pixels that runs skip draw in the palette's first colour.
void Blit_Bmp(HDC hdc, int x, int y, const uint8_t* pFile, const BMP_INFO& info, std::string_view sName);
