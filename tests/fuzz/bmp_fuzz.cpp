// Fuzz target: the picture reader on arbitrary bytes, starting from a small
// picture of every kind it takes. Whatever it accepts is drawn, at a place
// taken from the input, into a DC partly off the screen, and (when small)
// turned into pixels as the cursors do, so that a check the reader missed
// shows as a read outside the bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/bmp.h"
#include "platform/draw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    // An exact copy, so that the sanitizer sees the input's true end.
    std::vector<uint8_t> aFile(pData, pData + nSize);
    BMP_INFO info;
    if (!Parse_Bmp(aFile.data(), aFile.size(), info)) return 0;
    int x = nSize > 6 ? static_cast<int8_t>(pData[6]) * 8 : 0;
    int y = nSize > 7 ? static_cast<int8_t>(pData[7]) * 4 : 0;
    HDC hdc = Create_Dc(POINT{-20, 400}, RECT{0, 0, 640, 480});
    Blit_Bmp(hdc, x, y, aFile.data(), info, "fuzz.bmp");
    Release_Dc(hdc);
    if (info.nWidth * info.nHeight <= 65536) Bmp_Pixels(aFile.data(), info);
    return 0;
}
