#include "platform/cursor.h"

#include <algorithm>
#include <string>

#include "platform/bmp.h"
#include "platform/colors.h"
#include "platform/sdl_back_end.h"

// Picture cursors take handles from here on, in the order they were loaded.
constexpr HCURSOR FIRST_PICTURE_CURSOR = 100;

struct LOADED_CURSOR {
    std::string sPath;
    int nAskedHotX = 0;
    int nAskedHotY = 0;
    CURSOR_PICTURE picture;
};

static HCURSOR ghCursor = CURSOR_ARROW;
static std::vector<LOADED_CURSOR> gaPictureCursors;

HCURSOR Load_Cursor(int nShape) { return nShape >= CURSOR_ARROW && nShape <= CURSOR_SIZE_ALL ? nShape : 0; }

static bool Is_Known_Cursor(HCURSOR hCursor) { return Load_Cursor(hCursor) != 0 || Cursor_Picture(hCursor) != nullptr; }

const CURSOR_PICTURE* Cursor_Picture(HCURSOR hCursor) {
    int nIndex = hCursor - FIRST_PICTURE_CURSOR;
    if (nIndex < 0 || nIndex >= static_cast<int>(gaPictureCursors.size())) return nullptr;
    return &gaPictureCursors[static_cast<size_t>(nIndex)].picture;
}

HCURSOR Load_Cursor_Picture(std::string_view sPath, int nHotX, int nHotY) {
    for (size_t i = 0; i < gaPictureCursors.size(); ++i) {
        const LOADED_CURSOR& c = gaPictureCursors[i];
        if (c.sPath == sPath && c.nAskedHotX == nHotX && c.nAskedHotY == nHotY)
            return FIRST_PICTURE_CURSOR + static_cast<HCURSOR>(i);
    }
    std::vector<uint8_t> aFile;
    BMP_INFO info;
    if (!Read_Bmp_File(sPath, aFile, info) || info.nWidth > CURSOR_MAX_SIDE || info.nHeight > CURSOR_MAX_SIDE)
        return CURSOR_ARROW;
    LOADED_CURSOR loaded;
    loaded.sPath = std::string(sPath);
    loaded.nAskedHotX = nHotX;
    loaded.nAskedHotY = nHotY;
    loaded.picture.nWidth = info.nWidth;
    loaded.picture.nHeight = info.nHeight;
    loaded.picture.nHotX = std::clamp(nHotX, 0, info.nWidth - 1);
    loaded.picture.nHotY = std::clamp(nHotY, 0, info.nHeight - 1);
    for (COLORREF cr : Bmp_Pixels(aFile.data(), info))
        loaded.picture.anArgb.push_back(cr == CURSOR_KEY_COLOUR ? 0 : 0xFF000000u | cr);
    gaPictureCursors.push_back(loaded);
    return FIRST_PICTURE_CURSOR + static_cast<HCURSOR>(gaPictureCursors.size() - 1);
}

HCURSOR Load_Game_Cursor(int nResourceId, int nHotX, int nHotY) {
    return Load_Cursor_Picture("cursors/" + std::to_string(nResourceId) + ".bmp", nHotX, nHotY);
}

HCURSOR Set_Cursor(HCURSOR hCursor) {
    HCURSOR hOld = ghCursor;
    if (!Is_Known_Cursor(hCursor)) return hOld;
    ghCursor = hCursor;
    if (hCursor != hOld) Sdl_Show_Cursor(hCursor);
    return hOld;
}

HCURSOR Get_Cursor() { return ghCursor; }
