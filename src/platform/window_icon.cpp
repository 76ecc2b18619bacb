#include "platform/window_icon.h"

#include "platform/back_end.h"
#include "platform/bmp.h"

bool Set_Window_Icon(std::string_view sPath) {
    std::vector<uint8_t> aFile;
    BMP_INFO info;
    if (!Read_Bmp_File(sPath, aFile, info) || info.nWidth > WINDOW_ICON_MAX_SIDE ||
        info.nHeight > WINDOW_ICON_MAX_SIDE)
        return false;
    WINDOW_ICON icon;
    icon.nWidth = info.nWidth;
    icon.nHeight = info.nHeight;
    for (COLORREF cr : Bmp_Pixels(aFile.data(), info)) icon.anArgb.push_back(0xFF000000u | cr);
    Back_End_Set_Window_Icon(icon);
    return true;
}
