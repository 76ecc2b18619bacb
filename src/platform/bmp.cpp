#include "platform/bmp.h"

#include <cstdio>

#include "platform/draw_internal.h"
#include "platform/files.h"
#include "platform/screen.h"

static uint32_t Read_U16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8); }

static uint32_t Read_U32(const uint8_t* p) { return Read_U16(p) | (Read_U16(p + 2) << 16); }

static int32_t Read_I32(const uint8_t* p) { return static_cast<int32_t>(Read_U32(p)); }

constexpr size_t INFO_HEADER_MIN = 40;

bool Parse_Bmp(const uint8_t* pFile, size_t nBytes, BMP_INFO& info) {
    info = BMP_INFO{};
    if (pFile == nullptr || nBytes < BMP_FILE_HEADER_BYTES + INFO_HEADER_MIN) return false;
    if (pFile[0] != 'B' || pFile[1] != 'M') return false;
    uint64_t nFileSize = Read_U32(pFile + 2);
    uint64_t nBitsOffset = Read_U32(pFile + 10);
    if (nFileSize < BMP_FILE_HEADER_BYTES + INFO_HEADER_MIN || nFileSize > nBytes || nFileSize > BMP_MAX_FILE_BYTES) {
        return false;
    }
    const uint8_t* pInfo = pFile + BMP_FILE_HEADER_BYTES;
    uint64_t nHeaderSize = Read_U32(pInfo);
    if (nHeaderSize < INFO_HEADER_MIN || BMP_FILE_HEADER_BYTES + nHeaderSize > nFileSize) return false;
    int64_t nWidth = Read_I32(pInfo + 4);
    int64_t nHeight = Read_I32(pInfo + 8);
    bool bTopDown = nHeight < 0;
    if (bTopDown) nHeight = -nHeight;
    if (nWidth < 1 || nWidth > BMP_MAX_SIDE || nHeight < 1 || nHeight > BMP_MAX_SIDE) return false;
    uint32_t nBitCount = Read_U16(pInfo + 14);
    uint32_t nCompression = Read_U32(pInfo + 16);
    if ((nBitCount != 8 && nBitCount != 24) || nCompression != 0) return false;
    uint64_t nPaletteOffset = BMP_FILE_HEADER_BYTES + nHeaderSize;
    uint64_t nPaletteCount = 0;
    if (nBitCount == 8) {
        nPaletteCount = Read_U32(pInfo + 32);
        if (nPaletteCount == 0) nPaletteCount = 256;
        if (nPaletteCount > 256 || nPaletteOffset + 4 * nPaletteCount > nFileSize) return false;
    }
    if (nBitsOffset < nPaletteOffset + 4 * nPaletteCount) return false;
    uint64_t nStride = ((static_cast<uint64_t>(nWidth) * nBitCount + 31) / 32) * 4;
    if (nBitsOffset + nStride * static_cast<uint64_t>(nHeight) > nFileSize) return false;
    info.nFileSize = static_cast<uint32_t>(nFileSize);
    info.nBitsOffset = static_cast<uint32_t>(nBitsOffset);
    info.nHeaderSize = static_cast<uint32_t>(nHeaderSize);
    info.nWidth = static_cast<int>(nWidth);
    info.nHeight = static_cast<int>(nHeight);
    info.bTopDown = bTopDown;
    info.nBitCount = static_cast<int>(nBitCount);
    info.nStride = static_cast<uint32_t>(nStride);
    info.nPaletteOffset = static_cast<uint32_t>(nPaletteOffset);
    info.nPaletteCount = static_cast<int>(nPaletteCount);
    return true;
}

bool Read_Bmp_File(std::string_view sPath, std::vector<uint8_t>& aFile, BMP_INFO& info) {
    aFile.clear();
    info = BMP_INFO{};
    FILE* pFile = Open_File(sPath, "rb");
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

static uint32_t Pixel_At(const uint8_t* pFile, const BMP_INFO& info, const uint8_t* pRow, int x) {
    if (info.nBitCount == 24) {
        const uint8_t* p = pRow + 3 * x;
        return RGB(p[2], p[1], p[0]);
    }
    int nIndex = pRow[x];
    if (nIndex >= info.nPaletteCount) return RGB(0, 0, 0);
    const uint8_t* p = pFile + info.nPaletteOffset + 4 * nIndex;
    return RGB(p[2], p[1], p[0]);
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
    uint32_t* pScreen = Screen_Pixels();
    int nLeft = x + dc.ptOrigin.x;
    int nTop = y + dc.ptOrigin.y;
    for (int sy = rcScreen.top; sy < rcScreen.bottom; ++sy) {
        int nRow = sy - nTop;
        int nStored = info.bTopDown ? nRow : info.nHeight - 1 - nRow;
        const uint8_t* pRow = pFile + info.nBitsOffset + static_cast<size_t>(nStored) * info.nStride;
        for (int sx = rcScreen.left; sx < rcScreen.right; ++sx) {
            pScreen[sy * SCREEN_WIDTH + sx] = Pixel_At(pFile, info, pRow, sx - nLeft);
        }
    }
    Mark_Screen_Dirty();
}
