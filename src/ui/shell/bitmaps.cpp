#include "ui/shell/bitmaps.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "model/game_state.h"
#include "model/team.h"
#include "model/text.h"
#include "platform/bmp.h"
#include "platform/dialog.h"
#include "platform/error_log.h"
#include "platform/message_loop.h"

struct BITMAP_CACHE_ENTRY {
    std::vector<uint8_t> aFile;  // the whole file, checked; empty in a free slot
    BMP_INFO info;
    std::string sName = "!NeverLoadThis!";
    int nUseCount = 0;
    int nSize = 0;  // bytes after the file header
};

static BITMAP_CACHE_ENTRY gBitmapCache[BITMAP_CACHE_SLOTS];
static int gnBitmapAge[BITMAP_CACHE_SLOTS];
static int gnBitmapReads = 0;

void Init_Bitmap_Cache() {
    for (int i = 0; i < BITMAP_CACHE_SLOTS; ++i) {
        gBitmapCache[i] = BITMAP_CACHE_ENTRY{};
        gnBitmapAge[i] = 0;
    }
    gnBitmapReads = 0;
}

int Find_Bitmap_Slot(std::string_view sFile) {
    for (int i = 0; i < BITMAP_CACHE_SLOTS; ++i)
        if (!gBitmapCache[i].aFile.empty() && gBitmapCache[i].sName == sFile) return i;
    return -1;
}

int Count_Bitmap_Reads() { return gnBitmapReads; }

static bool Read_Picture(const std::string& sPath, std::vector<uint8_t>& aFile, BMP_INFO& info) {
    ++gnBitmapReads;
    return Read_Bmp_File(sPath, aFile, info);
}

// The requested name in lower case, then with every 'l' read as 'r', then
// the stand-in picture of the game folder.
static bool Read_With_Fallbacks(std::string_view sFile, std::vector<uint8_t>& aFile, BMP_INFO& info) {
    std::string sLower(sFile);
    Str_Lower(sLower);
    if (Read_Picture(sLower, aFile, info)) return true;
    std::string sSwapped = sLower;
    std::replace(sSwapped.begin(), sSwapped.end(), 'l', 'r');
    if (sSwapped != sLower && Read_Picture(sSwapped, aFile, info)) return true;
    return Read_Picture("nophoto.bmp", aFile, info);
}

static int Choose_Victim(int nSize) {
    int nFirst = 0, nLast = BITMAP_SMALL_SLOTS - 1;
    if (nSize > BITMAP_MEDIUM_BYTES) {
        nFirst = nLast = BITMAP_CACHE_SLOTS - 1;
    } else if (nSize > BITMAP_SMALL_BYTES) {
        nFirst = BITMAP_SMALL_SLOTS;
        nLast = BITMAP_CACHE_SLOTS - 2;
    }
    int nVictim = nFirst;
    for (int i = nFirst; i <= nLast; ++i)
        if (gnBitmapAge[i] > gnBitmapAge[nVictim]) nVictim = i;
    return nVictim;
}

int Load_Bitmap(std::string_view sFile) {
    int nHit = Find_Bitmap_Slot(sFile);
    for (int& nAge : gnBitmapAge) ++nAge;
    if (nHit >= 0) {
        gnBitmapAge[nHit] = 0;
        ++gBitmapCache[nHit].nUseCount;
        return static_cast<int>(gBitmapCache[nHit].info.nBitsOffset - BMP_FILE_HEADER_BYTES);
    }
    std::vector<uint8_t> aFile;
    BMP_INFO info;
    if (!Read_With_Fallbacks(sFile, aFile, info)) return -1;
    int nSize = static_cast<int>(info.nFileSize - BMP_FILE_HEADER_BYTES);
    int nSlot = Choose_Victim(nSize);
    BITMAP_CACHE_ENTRY& entry = gBitmapCache[nSlot];
    entry.aFile = std::move(aFile);
    entry.info = info;
    entry.sName = std::string(sFile.substr(0, 127));
    entry.nUseCount = 1;
    entry.nSize = nSize;
    gnBitmapAge[nSlot] = 0;
    return static_cast<int>(info.nBitsOffset - BMP_FILE_HEADER_BYTES);
}

static const BITMAP_CACHE_ENTRY* Cached_Bitmap(std::string_view sFile) {
    if (Load_Bitmap(sFile) < 0) return nullptr;
    int nSlot = Find_Bitmap_Slot(sFile.substr(0, 127));
    return nSlot < 0 ? nullptr : &gBitmapCache[nSlot];
}

bool Draw_Bitmap(HDC hdc, std::string_view sFile, int x, int y) {
    const BITMAP_CACHE_ENTRY* pEntry = Cached_Bitmap(sFile);
    if (pEntry == nullptr) return false;
    Blit_Bmp(hdc, x, y, pEntry->aFile.data(), pEntry->info, sFile);
    return true;
}

bool Draw_Bitmap_Cropped(HDC hdc, std::string_view sFile, int x, int y) {
    const BITMAP_CACHE_ENTRY* pEntry = Cached_Bitmap(sFile);
    if (pEntry == nullptr || pEntry->info.nWidth <= 16) return false;
    // Source from x 8, 16 pixels narrower: clip the full picture drawn 8 to
    // the left, then give the caller its clip back.
    RECT rcCallerClip = Get_Dc_Clip(hdc);
    Intersect_Dc_Clip(hdc, RECT{x, y, x + pEntry->info.nWidth - 16, y + pEntry->info.nHeight});
    Blit_Bmp(hdc, x - 8, y, pEntry->aFile.data(), pEntry->info, sFile);
    Restore_Dc_Clip(hdc, rcCallerClip);
    return true;
}

void Get_Bitmap_Size(std::string_view sFile, int* pnWidth, int* pnHeight) {
    const BITMAP_CACHE_ENTRY* pEntry = Cached_Bitmap(sFile);
    *pnWidth = pEntry ? pEntry->info.nWidth : 0;
    *pnHeight = pEntry ? pEntry->info.nHeight : 0;
}

std::string Safe_Picture_Name(std::string_view sName) {
    std::string s;
    for (char c : sName) {
        char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if ((l >= 'a' && l <= 'z') || (l >= '0' && l <= '9') || l == '_' || l == '-') s += l;
    }
    return s;
}

std::string Photo_Path(std::string_view sCode) { return "photos/" + Safe_Picture_Name(sCode) + ".bmp"; }

void Draw_Player_Photo(HDC hdc, std::string_view sCode, int x, int y) {
    if (!Draw_Bitmap(hdc, Photo_Path(sCode), x, y)) Draw_Bitmap(hdc, "photos/nophoto.bmp", x, y);
}

void Draw_Story_Photo(HDC hdc, std::string_view sCode, int x, int y) { Draw_Player_Photo(hdc, sCode, x, y); }

std::string Format_Logo_Path(int nTeam) {
    return "logos/" + Safe_Picture_Name(Get_Team_String(nTeam, TSTR_NICKNAME)) + ".bmp";
}

// The virtual screen is true colour.
bool Is_Palette_Display() { return false; }

void Free_Bitmap_Cache() {
    for (BITMAP_CACHE_ENTRY& entry : gBitmapCache) {
        entry.aFile.clear();
        entry.aFile.shrink_to_fit();
        entry.sName = "!ThisWasFreed!";
    }
}

int Load_Fonts() { return 1; }

HFONT Get_Font(int n) {
    if (n < 0 || n > 11) return 0;
    return Get_Baked_Font(n);
}

void Unload_Fonts() {}

void Fill_Rectangle(HDC hdc, const RECT& rc, COLORREF cr) {
    BRUSH previous = Select_Brush(hdc, Solid_Brush(cr));
    Select_Pen(hdc, Null_Pen());
    Draw_Rectangle(hdc, rc.left, rc.top, rc.right, rc.bottom);
    Select_Brush(hdc, previous);
}

void Draw_Text_Box(HDC hdc, std::string_view sText, COLORREF crText, const RECT& rc, COLORREF crBack,
                   unsigned nFormat) {
    Fill_Rectangle(hdc, rc, crBack);
    Set_Bk_Mode(hdc, OPAQUE);
    Set_Bk_Color(hdc, crBack);
    Set_Text_Color(hdc, crText);
    RECT r = rc;
    Draw_Text_Format(hdc, sText, r, nFormat);
}

void Draw_Shadowed_Text_Box(HDC hdc, std::string_view sText, COLORREF crText, const RECT& rc, COLORREF crBack,
                            unsigned nFormat) {
    Fill_Rectangle(hdc, rc, crBack);
    Set_Bk_Mode(hdc, OPAQUE);
    Set_Bk_Color(hdc, crBack);
    Set_Text_Color(hdc, RGB(0, 0, 0));
    RECT rShadow{rc.left + 1, rc.top + 1, rc.right + 1, rc.bottom + 1};
    Draw_Text_Format(hdc, sText, rShadow, nFormat);
    Set_Bk_Mode(hdc, TRANSPARENT);
    Set_Text_Color(hdc, crText);
    RECT r = rc;
    Draw_Text_Format(hdc, sText, r, nFormat);
}

void Draw_Text(HDC hdc, std::string_view sText, COLORREF cr, const RECT& rc, unsigned nFormat) {
    Set_Bk_Mode(hdc, TRANSPARENT);
    Set_Text_Color(hdc, cr);
    RECT r = rc;
    Draw_Text_Format(hdc, sText, r, nFormat);
}

void Draw_Centered_Text(HDC hdc, std::string_view sText, COLORREF cr, const RECT& rc) {
    Draw_Text(hdc, sText, cr, rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void Draw_Shadowed_Text(HDC hdc, std::string_view sText, int nLength, const RECT& rc, unsigned nFormat) {
    std::string_view s =
        sText.substr(0, static_cast<size_t>(std::clamp<int>(nLength, 0, static_cast<int>(sText.size()))));
    Draw_Text(hdc, s, RGB(0, 0, 0), RECT{rc.left + 1, rc.top + 1, rc.right + 1, rc.bottom + 1}, nFormat);
    Draw_Text(hdc, s, RGB(255, 255, 191), rc, nFormat);
}

void Draw_Line(HDC hdc, int x1, int y1, int x2, int y2) {
    Move_To(hdc, x1, y1);
    Line_To(hdc, x2, y2);
}

POINT Dialog_Units_To_Pixels(int x, int y) {
    long nUnits = Get_Dialog_Base_Units();
    return POINT{x * LOWORD(static_cast<uintptr_t>(nUnits)) / 4, y * HIWORD(static_cast<uintptr_t>(nUnits)) / 8};
}

POINT Get_Centered_Dialog_Point(int nWidth, int nHeight, int x, int y) {
    POINT pt = Dialog_Units_To_Pixels(x, y);
    return POINT{pt.x - nWidth / 2, pt.y - nHeight / 2};
}
