#include "platform/bmp.h"

#include <algorithm>
#include <bit>
#include <cstdio>

#include "platform/draw_internal.h"
#include "platform/files.h"
#include "platform/screen.h"

static uint32_t Read_U16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

static uint32_t Read_U32(const uint8_t* p) { return Read_U16(p) | (Read_U16(p + 2) << 16); }

static int32_t Read_I32(const uint8_t* p) { return static_cast<int32_t>(Read_U32(p)); }

constexpr size_t INFO_HEADER_MIN = 40;
constexpr size_t MASK_BYTES = 12;  // red, green and blue masks after a 40-byte header

// Where each colour lies in a pixel; false for a mask whose bits are not one run.
static bool Describe_Channels(const uint32_t anMasks[3], BMP_CHANNEL aChannels[3]) {
    for (int i = 0; i < 3; ++i) {
        BMP_CHANNEL& ch = aChannels[i];
        ch = BMP_CHANNEL{anMasks[i], 0, 0};
        if (ch.nMask == 0) continue;  // that colour is always 0
        ch.nShift = std::countr_zero(ch.nMask);
        ch.nBits = std::popcount(ch.nMask);
        if (std::countr_one(ch.nMask >> ch.nShift) != ch.nBits) return false;
    }
    return true;
}

// The masks of a 16- or 32-bit picture: given inside a header of 52 bytes or
// more, or after a 40-byte one (the caller has checked they are in the file);
// otherwise 5-5-5 for 16 bits and a byte each for 32.
static bool Read_Channels(const uint8_t* pInfo, uint32_t nCompression, uint32_t nBitCount, BMP_CHANNEL aChannels[3]) {
    uint32_t anMasks[3] = {0x7C00, 0x03E0, 0x001F};
    if (nBitCount == 32) {
        anMasks[0] = 0xFF0000;
        anMasks[1] = 0x00FF00;
        anMasks[2] = 0x0000FF;
    }
    if (nCompression == BMP_BIT_FIELDS) {
        for (int i = 0; i < 3; ++i) anMasks[i] = Read_U32(pInfo + INFO_HEADER_MIN + 4 * i);
    }
    return Describe_Channels(anMasks, aChannels);
}

// The bit counts and compressions that go together, and the header sizes
// that say where the masks of bit fields are. The core header's pictures
// are of 1, 4, 8 or 24 bits, never compressed.
static bool Is_Known_Kind(uint32_t nBitCount, uint32_t nCompression, uint64_t nHeaderSize, bool bTopDown) {
    if (nHeaderSize == BMP_CORE_HEADER_BYTES)
        return nCompression == BMP_UNCOMPRESSED &&
               (nBitCount == 1 || nBitCount == 4 || nBitCount == 8 || nBitCount == 24);
    switch (nCompression) {
        case BMP_UNCOMPRESSED:
            return nBitCount == 1 || nBitCount == 4 || nBitCount == 8 || nBitCount == 16 || nBitCount == 24 ||
                   nBitCount == 32;
        case BMP_RLE8:
            return nBitCount == 8 && !bTopDown;
        case BMP_RLE4:
            return nBitCount == 4 && !bTopDown;
        case BMP_BIT_FIELDS:
            return (nBitCount == 16 || nBitCount == 32) &&
                   (nHeaderSize == 40 || nHeaderSize == 52 || nHeaderSize == 56 || nHeaderSize == 108 ||
                    nHeaderSize == 124);
        default:
            return false;
    }
}

// Walks the runs of an RLE8 or RLE4 picture from the bottom row up, calling
// put(x, stored row, palette index) for every pixel they set. False when the
// runs are damaged: a code or its pixels beyond the file's end, a run or a
// move that leaves the picture, or the file ending before the picture does.
template <typename PUT>
static bool Walk_Runs(const uint8_t* pFile, const BMP_INFO& info, PUT put) {
    const bool bNibbles = info.nCompression == BMP_RLE4;
    const uint64_t nEnd = info.nFileSize;
    uint64_t i = info.nBitsOffset;
    int x = 0, y = 0;
    // Pixel k of bytes of indexes: RLE4 holds two in a byte, the high nibble first.
    auto Index_In = [bNibbles](const uint8_t* pBytes, int k) -> uint32_t {
        if (!bNibbles) return pBytes[k];
        return k % 2 == 0 ? pBytes[k / 2] >> 4 : pBytes[k / 2] & 0x0F;
    };
    while (y < info.nHeight) {
        if (i + 2 > nEnd) return false;
        const int nCount = pFile[i];
        const uint8_t bCode = pFile[i + 1];
        i += 2;
        if (nCount > 0) {  // nCount pixels of the index (RLE4: two alternating ones) in bCode
            if (x + nCount > info.nWidth) return false;
            for (int k = 0; k < nCount; ++k) put(x + k, y, Index_In(&bCode, bNibbles ? k % 2 : 0));
            x += nCount;
        } else if (bCode == 0) {  // end of line
            x = 0;
            ++y;
        } else if (bCode == 1) {  // end of picture
            return true;
        } else if (bCode == 2) {  // move right and up
            if (i + 2 > nEnd) return false;
            const int dx = pFile[i];
            const int dy = pFile[i + 1];
            i += 2;
            if (x + dx > info.nWidth || y + dy > info.nHeight) return false;
            x += dx;
            y += dy;
        } else {  // bCode pixels given one by one, padded to a whole word
            const int nPixels = bCode;
            const uint64_t nBytes = bNibbles ? (nPixels + 1) / 2 : nPixels;
            const uint64_t nPadded = (nBytes + 1) & ~uint64_t{1};
            if (i + nPadded > nEnd || x + nPixels > info.nWidth) return false;
            for (int k = 0; k < nPixels; ++k) put(x + k, y, Index_In(pFile + i, k));
            x += nPixels;
            i += nPadded;
        }
    }
    return true;  // the last row was left
}

// The header fields the reader uses, from the info header (40 bytes or
// more) or from the older 12-byte core header.
struct BMP_HEADER_FIELDS {
    int64_t nWidth = 0;
    int64_t nHeight = 0;  // as stored: negative for rows from the top
    uint32_t nBitCount = 0;
    uint32_t nCompression = BMP_UNCOMPRESSED;
    uint64_t nColoursUsed = 0;  // the info header's palette length; 0 for every index
};

// The core header holds 16-bit unsigned sides (so always bottom-up) and a
// bit count, and no compression or palette length.
static BMP_HEADER_FIELDS Read_Header_Fields(const uint8_t* pInfo, uint64_t nHeaderSize) {
    BMP_HEADER_FIELDS fields;
    if (nHeaderSize == BMP_CORE_HEADER_BYTES) {
        fields.nWidth = Read_U16(pInfo + 4);
        fields.nHeight = Read_U16(pInfo + 6);
        fields.nBitCount = Read_U16(pInfo + 10);
        return fields;
    }
    fields.nWidth = Read_I32(pInfo + 4);
    fields.nHeight = Read_I32(pInfo + 8);
    fields.nBitCount = Read_U16(pInfo + 14);
    fields.nCompression = Read_U32(pInfo + 16);
    fields.nColoursUsed = Read_U32(pInfo + 32);
    return fields;
}

// How many colours the palette of a 1-, 4- or 8-bit picture holds, or -1
// when it does not fit. The info header gives the count (0 for one colour
// per index); the core header gives none, and its palette of 3-byte entries
// fills the room before the pixels, up to one colour per index, as writers
// that store only the colours used rely on. Either way it lies inside the
// file, before the pixels, and holds at least one colour.
static int64_t Palette_Count(uint64_t nPaletteOffset, uint64_t nBitsOffset, uint64_t nFileSize, uint64_t nHeaderSize,
                             const BMP_HEADER_FIELDS& fields) {
    const uint64_t nIndexes = uint64_t{1} << fields.nBitCount;
    uint64_t nCount = fields.nColoursUsed == 0 ? nIndexes : fields.nColoursUsed;
    uint64_t nEntryBytes = 4;
    if (nHeaderSize == BMP_CORE_HEADER_BYTES) {
        nEntryBytes = 3;
        if (nBitsOffset < nPaletteOffset) return -1;
        nCount = std::min(nIndexes, (nBitsOffset - nPaletteOffset) / nEntryBytes);
        if (nCount == 0) return -1;
    }
    if (nCount > nIndexes || nPaletteOffset + nEntryBytes * nCount > nFileSize) return -1;
    return static_cast<int64_t>(nCount);
}

bool Parse_Bmp(const uint8_t* pFile, size_t nBytes, BMP_INFO& info) {
    info = BMP_INFO{};
    constexpr uint64_t HEADERS_MIN = BMP_FILE_HEADER_BYTES + BMP_CORE_HEADER_BYTES;
    if (pFile == nullptr || nBytes < HEADERS_MIN) return false;
    if (pFile[0] != 'B' || pFile[1] != 'M') return false;
    uint64_t nFileSize = Read_U32(pFile + 2);
    uint64_t nBitsOffset = Read_U32(pFile + 10);
    if (nFileSize < HEADERS_MIN || nFileSize > nBytes || nFileSize > BMP_MAX_FILE_BYTES) return false;
    const uint8_t* pInfo = pFile + BMP_FILE_HEADER_BYTES;
    uint64_t nHeaderSize = Read_U32(pInfo);
    const bool bCore = nHeaderSize == BMP_CORE_HEADER_BYTES;
    if ((!bCore && nHeaderSize < INFO_HEADER_MIN) || BMP_FILE_HEADER_BYTES + nHeaderSize > nFileSize) return false;
    const BMP_HEADER_FIELDS fields = Read_Header_Fields(pInfo, nHeaderSize);
    int64_t nWidth = fields.nWidth;
    int64_t nHeight = fields.nHeight;
    bool bTopDown = nHeight < 0;
    if (bTopDown) nHeight = -nHeight;
    if (nWidth < 1 || nWidth > BMP_MAX_SIDE || nHeight < 1 || nHeight > BMP_MAX_SIDE) return false;
    const uint32_t nBitCount = fields.nBitCount;
    const uint32_t nCompression = fields.nCompression;
    if (!Is_Known_Kind(nBitCount, nCompression, nHeaderSize, bTopDown)) return false;
    // Bit fields after a 40-byte header come before the palette.
    uint64_t nPaletteOffset = BMP_FILE_HEADER_BYTES + nHeaderSize;
    if (nCompression == BMP_BIT_FIELDS && nHeaderSize == INFO_HEADER_MIN) nPaletteOffset += MASK_BYTES;
    if (nPaletteOffset > nFileSize) return false;
    BMP_INFO checked;
    checked.nPaletteEntryBytes = bCore ? 3 : 4;
    uint64_t nPaletteCount = 0;
    if (nBitCount <= 8) {
        const int64_t nCount = Palette_Count(nPaletteOffset, nBitsOffset, nFileSize, nHeaderSize, fields);
        if (nCount < 0) return false;
        nPaletteCount = static_cast<uint64_t>(nCount);
    } else if (!Read_Channels(pInfo, nCompression, nBitCount, checked.aChannels)) {
        return false;
    }
    if (nBitsOffset < nPaletteOffset + static_cast<uint64_t>(checked.nPaletteEntryBytes) * nPaletteCount) return false;
    const bool bRuns = nCompression == BMP_RLE8 || nCompression == BMP_RLE4;
    uint64_t nStride = bRuns ? 0 : ((static_cast<uint64_t>(nWidth) * nBitCount + 31) / 32) * 4;
    if (!bRuns && nBitsOffset + nStride * static_cast<uint64_t>(nHeight) > nFileSize) return false;
    checked.nFileSize = static_cast<uint32_t>(nFileSize);
    checked.nBitsOffset = static_cast<uint32_t>(nBitsOffset);
    checked.nHeaderSize = static_cast<uint32_t>(nHeaderSize);
    checked.nWidth = static_cast<int>(nWidth);
    checked.nHeight = static_cast<int>(nHeight);
    checked.bTopDown = bTopDown;
    checked.nBitCount = static_cast<int>(nBitCount);
    checked.nCompression = nCompression;
    checked.nStride = static_cast<uint32_t>(nStride);
    checked.nPaletteOffset = static_cast<uint32_t>(nPaletteOffset);
    checked.nPaletteCount = static_cast<int>(nPaletteCount);
    if (bRuns && !Walk_Runs(pFile, checked, [](int, int, uint32_t) {})) return false;
    info = checked;
    return true;
}

bool Read_Bmp_File(std::string_view sPath, std::vector<uint8_t>& aFile, BMP_INFO& info, bool* pbOpened) {
    aFile.clear();
    info = BMP_INFO{};
    FILE* pFile = Open_File(sPath, "rb");
    if (pbOpened != nullptr) *pbOpened = pFile != nullptr;
    if (pFile == nullptr) return false;
    // Read the whole file, but never more than the cap allows a picture to use.
    uint8_t abChunk[65536];
    size_t n;
    while (aFile.size() < BMP_MAX_FILE_BYTES && (n = std::fread(abChunk, 1, sizeof abChunk, pFile)) > 0) {
        aFile.insert(aFile.end(), abChunk, abChunk + n);
    }
    bool bReadOk = !std::ferror(pFile);
    std::fclose(pFile);
    if (!bReadOk || !Parse_Bmp(aFile.data(), aFile.size(), info)) {
        aFile.clear();
        info = BMP_INFO{};
        return false;
    }
    aFile.resize(info.nFileSize);
    return true;
}

static COLORREF Palette_Colour(const uint8_t* pFile, const BMP_INFO& info, uint32_t nIndex) {
    if (nIndex >= static_cast<uint32_t>(info.nPaletteCount)) return RGB(0, 0, 0);
    const uint8_t* p = pFile + info.nPaletteOffset + static_cast<size_t>(info.nPaletteEntryBytes) * nIndex;
    return RGB(p[2], p[1], p[0]);
}

// A colour of nBits bits widened to 8: narrower ones repeat their bits, so
// that their brightest value is 255; wider ones keep their top 8.
static uint32_t Widen_To_Byte(uint32_t nValue, int nBits) {
    if (nBits == 0) return 0;
    if (nBits >= 8) return nValue >> (nBits - 8);
    uint32_t nByte = 0;
    for (int nShift = 8 - nBits; nShift > -nBits; nShift -= nBits)
        nByte |= nShift >= 0 ? nValue << nShift : nValue >> -nShift;
    return nByte & 0xFF;
}

static COLORREF Masked_Colour(const BMP_INFO& info, uint32_t nPixel) {
    uint32_t anRgb[3];
    for (int i = 0; i < 3; ++i) {
        const BMP_CHANNEL& ch = info.aChannels[i];
        anRgb[i] = Widen_To_Byte((nPixel & ch.nMask) >> ch.nShift, ch.nBits);
    }
    return RGB(anRgb[0], anRgb[1], anRgb[2]);
}

// Pixel x of an uncompressed stored row.
static COLORREF Row_Pixel(const uint8_t* pFile, const BMP_INFO& info, const uint8_t* pRow, int x) {
    switch (info.nBitCount) {
        case 1:
            return Palette_Colour(pFile, info, (pRow[x / 8] >> (7 - x % 8)) & 1);
        case 4:
            return Palette_Colour(pFile, info, x % 2 == 0 ? pRow[x / 2] >> 4 : pRow[x / 2] & 0x0F);
        case 8:
            return Palette_Colour(pFile, info, pRow[x]);
        case 16:
            return Masked_Colour(info, Read_U16(pRow + 2 * x));
        case 24: {
            const uint8_t* p = pRow + 3 * x;
            return RGB(p[2], p[1], p[0]);
        }
        default:
            return Masked_Colour(info, Read_U32(pRow + 4 * x));
    }
}

static bool Is_Run_Length(const BMP_INFO& info) {
    return info.nCompression == BMP_RLE8 || info.nCompression == BMP_RLE4;
}

static const uint8_t* Stored_Row(const uint8_t* pFile, const BMP_INFO& info, int nRow) {
    int nStored = info.bTopDown ? nRow : info.nHeight - 1 - nRow;
    return pFile + info.nBitsOffset + static_cast<size_t>(nStored) * info.nStride;
}

std::vector<COLORREF> Bmp_Pixels(const uint8_t* pFile, const BMP_INFO& info) {
    if (pFile == nullptr || info.nWidth <= 0) return {};
    const size_t nWidth = static_cast<size_t>(info.nWidth);
    std::vector<COLORREF> aPixels(nWidth * static_cast<size_t>(info.nHeight));
    if (Is_Run_Length(info)) {
        std::fill(aPixels.begin(), aPixels.end(), Palette_Colour(pFile, info, 0));
        Walk_Runs(pFile, info, [&](int x, int nStored, uint32_t nIndex) {
            aPixels[static_cast<size_t>(info.nHeight - 1 - nStored) * nWidth + static_cast<size_t>(x)] =
                Palette_Colour(pFile, info, nIndex);
        });
        return aPixels;
    }
    for (int y = 0; y < info.nHeight; ++y) {
        const uint8_t* pRow = Stored_Row(pFile, info, y);
        for (int x = 0; x < info.nWidth; ++x)
            aPixels[static_cast<size_t>(y) * nWidth + static_cast<size_t>(x)] = Row_Pixel(pFile, info, pRow, x);
    }
    return aPixels;
}

// The runs drawn into the part of the screen that rcScreen leaves, the
// picture's top-left at (nLeft, nTop): first the skipped pixels' colour, then
// every pixel a run sets.
static void Blit_Runs(const uint8_t* pFile, const BMP_INFO& info, int nLeft, int nTop, const RECT& rcScreen) {
    uint32_t* pScreen = Screen_Pixels();
    const COLORREF crSkipped = Palette_Colour(pFile, info, 0);
    for (int sy = rcScreen.top; sy < rcScreen.bottom; ++sy)
        for (int sx = rcScreen.left; sx < rcScreen.right; ++sx) pScreen[sy * SCREEN_WIDTH + sx] = crSkipped;
    Walk_Runs(pFile, info, [&](int x, int nStored, uint32_t nIndex) {
        const int sx = nLeft + x;
        const int sy = nTop + info.nHeight - 1 - nStored;
        if (sx >= rcScreen.left && sx < rcScreen.right && sy >= rcScreen.top && sy < rcScreen.bottom)
            pScreen[sy * SCREEN_WIDTH + sx] = Palette_Colour(pFile, info, nIndex);
    });
}

void Blit_Bmp(HDC hdc, int x, int y, const uint8_t* pFile, const BMP_INFO& info, std::string_view sName) {
    const DC_STATE& dc = Dc_Of(hdc);
    RECT rcPicture{x, y, x + info.nWidth, y + info.nHeight};
    if (Is_Draw_Recording()) {
        DRAW_CALL call = Make_Draw_Call(dc, "picture", rcPicture);
        call.sText = std::string(sName);
        Record_Draw_Call(call);
    }
    if (pFile == nullptr || info.nWidth <= 0) return;
    RECT rcScreen = Intersect_Rect(Offset_Rect(rcPicture, dc.ptOrigin.x, dc.ptOrigin.y), dc.rcClip);
    if (Is_Rect_Empty(rcScreen)) return;
    int nLeft = x + dc.ptOrigin.x;
    int nTop = y + dc.ptOrigin.y;
    if (Is_Run_Length(info)) {
        Blit_Runs(pFile, info, nLeft, nTop, rcScreen);
    } else {
        uint32_t* pScreen = Screen_Pixels();
        for (int sy = rcScreen.top; sy < rcScreen.bottom; ++sy) {
            const uint8_t* pRow = Stored_Row(pFile, info, sy - nTop);
            for (int sx = rcScreen.left; sx < rcScreen.right; ++sx)
                pScreen[sy * SCREEN_WIDTH + sx] = Row_Pixel(pFile, info, pRow, sx - nLeft);
        }
    }
    Mark_Screen_Dirty();
}
