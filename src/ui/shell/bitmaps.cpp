#include "ui/shell/bitmaps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "model/game_state.h"
#include "model/team.h"
#include "model/text.h"
#include "platform/accessibility.h"
#include "platform/bmp.h"
#include "platform/dialog.h"
#include "platform/error_log.h"
#include "platform/message_loop.h"

struct BITMAP_CACHE_ENTRY {
    std::vector<uint8_t> aFile;  // the whole file, checked; empty in a free slot
    BMP_INFO info;
    std::string sName = "!NeverLoadThis!";
    int nUseCount = 0;
    int nSize = 0;          // bytes after the file header
    bool bNameCut = false;  // the name asked for was longer than the key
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
        if (!gBitmapCache[i].aFile.empty() && !gBitmapCache[i].bNameCut && gBitmapCache[i].sName == sFile) return i;
    return -1;
}

int Count_Bitmap_Reads() { return gnBitmapReads; }

// Reads one file; *pbOpened tells whether it could be opened at all.
static bool Read_Picture(const std::string& sPath, std::vector<uint8_t>& aFile, BMP_INFO& info, bool* pbOpened) {
    ++gnBitmapReads;
    return Read_Bmp_File(sPath, aFile, info, pbOpened);
}

// The requested name in lower case, then with every 'l' read as 'r', then
// the stand-in picture of the game folder: each only when the one before
// cannot be opened. A file that opens but is no picture stops the search,
// so that the caller draws its own stand-in instead.
static bool Read_With_Fallbacks(std::string_view sFile, std::vector<uint8_t>& aFile, BMP_INFO& info) {
    std::string sLower(sFile);
    Str_Lower(sLower);
    std::string sSwapped = sLower;
    std::replace(sSwapped.begin(), sSwapped.end(), 'l', 'r');
    std::vector<std::string> asPaths = {sLower};
    if (sSwapped != sLower) asPaths.push_back(sSwapped);
    asPaths.push_back("nophoto.bmp");
    for (const std::string& sPath : asPaths) {
        bool bOpened = false;
        const bool bRead = Read_Picture(sPath, aFile, info, &bOpened);
        if (bOpened) return bRead;
    }
    return false;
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

// Loads the picture (a hit only ages the slots) and answers the slot that
// holds it, or -1. A name longer than the slot's key is stored cut and marked
// so, and such a slot never hits: the long name is read again on every call,
// and neither it nor a name that equals its cut is ever served the other's
// picture.
static int Load_Bitmap_Slot(std::string_view sFile) {
    int nHit = Find_Bitmap_Slot(sFile);
    for (int& nAge : gnBitmapAge) ++nAge;
    if (nHit >= 0) {
        gnBitmapAge[nHit] = 0;
        ++gBitmapCache[nHit].nUseCount;
        return nHit;
    }
    std::vector<uint8_t> aFile;
    BMP_INFO info;
    if (!Read_With_Fallbacks(sFile, aFile, info)) return -1;
    int nSize = static_cast<int>(info.nFileSize - BMP_FILE_HEADER_BYTES);
    int nSlot = Choose_Victim(nSize);
    BITMAP_CACHE_ENTRY& entry = gBitmapCache[nSlot];
    entry.aFile = std::move(aFile);
    entry.info = info;
    entry.sName = std::string(sFile.substr(0, BITMAP_NAME_CHARS));
    entry.bNameCut = sFile.size() > BITMAP_NAME_CHARS;
    entry.nUseCount = 1;
    entry.nSize = nSize;
    gnBitmapAge[nSlot] = 0;
    return nSlot;
}

int Load_Bitmap(std::string_view sFile) {
    int nSlot = Load_Bitmap_Slot(sFile);
    if (nSlot < 0) return -1;
    return static_cast<int>(gBitmapCache[nSlot].info.nBitsOffset - BMP_FILE_HEADER_BYTES);
}

static const BITMAP_CACHE_ENTRY* Cached_Bitmap(std::string_view sFile) {
    int nSlot = Load_Bitmap_Slot(sFile);
    return nSlot < 0 ? nullptr : &gBitmapCache[nSlot];
}

// The scouting report's pictures of words, and the words a screen reader can
// speak in their place ("\n" breaks the line).
struct SCREEN_READER_LABEL {
    const char* szFile;
    const char* szLabel;
};

static const SCREEN_READER_LABEL gaScreenReaderLabels[] = {
    {"dialogs/scouting/BatR2.bmp", "Arm\nRange\nFielding\nHealth"},
    {"dialogs/scouting/BatRat.bmp", "Contact\nPower\nSpeed\nEye"},
    {"dialogs/scouting/BatStat1.bmp",
     "G    AB    H    AVG    2B    3B    HR    BB    K    SB    CS    SAC    R    RBI"},
    {"dialogs/scouting/BatStat2.bmp", "OBA    SLG"},
    {"dialogs/scouting/Fielding.bmp", "G    GA    A    DP    E    Pct"},
    {"dialogs/scouting/FieldRat.bmp", "Arm\nRange\nHealth\nFielding"},
    {"dialogs/scouting/PB.bmp", "PB"},
    {"dialogs/scouting/PitBat.bmp", "AB  H  AVG  BB  SAC  R  RBI"},
    {"dialogs/scouting/PitBut-0.bmp", "Batting\nFIELDING"},
    {"dialogs/scouting/PitBut-1.bmp", "BATTING\nFielding"},
    {"dialogs/scouting/PitRat.bmp", "Endurance\nControl\nPower\nMovement"},
    {"dialogs/scouting/PitStat1.bmp", "G    GS    W    L    Pct    ERA    IP    R    ER    H    HR    BB    K    OBA"},
    {"dialogs/scouting/PitStat2.bmp", "CG    SO"},
    {"dialogs/scouting/PitStat3.bmp", "SV    BS"},
    {"dialogs/scouting/Pos0.bmp", "C"},
    {"dialogs/scouting/Pos1.bmp", "1B"},
    {"dialogs/scouting/Pos2.bmp", "2B"},
    {"dialogs/scouting/Pos3.bmp", "3B"},
    {"dialogs/scouting/Pos4.bmp", "SS"},
    {"dialogs/scouting/Pos5.bmp", "LF"},
    {"dialogs/scouting/Pos6.bmp", "CF"},
    {"dialogs/scouting/Pos7.bmp", "RF"},
    {"dialogs/scouting/Pos-0.bmp", "P"},
    {"dialogs/scouting/Pos-1.bmp", "C"},
    {"dialogs/scouting/Pos-2.bmp", "1B"},
    {"dialogs/scouting/Pos-3.bmp", "2B"},
    {"dialogs/scouting/Pos-4.bmp", "3B"},
    {"dialogs/scouting/Pos-5.bmp", "SS"},
    {"dialogs/scouting/Pos-6.bmp", "LF"},
    {"dialogs/scouting/Pos-7.bmp", "CF"},
    {"dialogs/scouting/Pos-8.bmp", "RF"},
};

static constexpr COLORREF SCREEN_READER_BACK = RGB(127, 127, 127);

// The words of a picture of words, its name matched without regard to case;
// nullptr for any other picture.
static const char* Screen_Reader_Label(std::string_view sFile) {
    for (const SCREEN_READER_LABEL& label : gaScreenReaderLabels) {
        if (Str_Compare_No_Case(label.szFile, sFile) == 0) return label.szLabel;
    }
    return nullptr;
}

// While a screen reader runs, a picture of words is drawn as those words,
// black on grey over the picture's own place; true when it was.
static bool Draw_Screen_Reader_Label(HDC hdc, std::string_view sFile, int x, int y) {
    if (!Is_Screen_Reader_Active()) return false;
    const char* szLabel = Screen_Reader_Label(sFile);
    if (szLabel == nullptr) return false;
    int nWidth = 0, nHeight = 0;
    Get_Bitmap_Size(sFile, &nWidth, &nHeight);
    Draw_Text_Box(hdc, szLabel, RGB(0, 0, 0), RECT{x, y, x + nWidth, y + nHeight}, SCREEN_READER_BACK, DT_CENTER);
    return true;
}

bool Draw_Bitmap(HDC hdc, std::string_view sFile, int x, int y) {
    if (Draw_Screen_Reader_Label(hdc, sFile, x, y)) return true;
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

bool Is_Safe_Picture_Name(std::string_view sName) {
    for (char c : sName) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::string Photo_Path(std::string_view sCode) {
    if (!Is_Safe_Picture_Name(sCode)) return "";
    return "photos/" + std::string(sCode) + ".bmp";
}

void Draw_Player_Photo(HDC hdc, std::string_view sCode, int x, int y) {
    const std::string sPath = Photo_Path(sCode);
    if (sPath.empty() || !Draw_Bitmap(hdc, sPath, x, y)) Draw_Bitmap(hdc, "photos/nophoto.bmp", x, y);
}

void Draw_Story_Photo(HDC hdc, std::string_view sCode, int x, int y) { Draw_Player_Photo(hdc, sCode, x, y); }

std::string Format_Logo_Path(int nTeam) {
    const std::string sNickname = Get_Team_String(nTeam, TSTR_NICKNAME);
    if (!Is_Safe_Picture_Name(sNickname)) return "";
    return "logos\\" + sNickname + ".bmp";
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

constexpr int GAME_FONT_COUNT = 12;

// The fonts of the pages, made at build time in the sizes, weights and faces
// the pages ask for: font n of the table is baked font n.
static HFONT Create_Font(int n) { return Get_Baked_Font(n); }

static std::array<HFONT, GAME_FONT_COUNT> Create_Fonts() {
    std::array<HFONT, GAME_FONT_COUNT> ahFonts{};
    for (int n = 0; n < GAME_FONT_COUNT; ++n) ahFonts[static_cast<size_t>(n)] = Create_Font(n);
    return ahFonts;
}

// Loaded from the first, so that a page drawn before start-up (a test's)
// draws in its fonts as well.
static std::array<HFONT, GAME_FONT_COUNT> gahFonts = Create_Fonts();

// The font files are baked into the program, so there are none to add.
int Load_Fonts() {
    gahFonts = Create_Fonts();
    return 1;
}

HFONT Get_Font(int n) {
    if (n < 0 || n >= GAME_FONT_COUNT) return 0;
    return gahFonts[static_cast<size_t>(n)];
}

// The font files are baked into the program, so there are none to remove.
void Unload_Fonts() {
    gahFonts.fill(0);
    Broadcast_Message(WM_FONTCHANGE);
}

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

RECT Get_Dialog_Picture_Rect(std::string_view sFile, int nWidth, int nHeight, int x, int y) {
    const POINT pt = Get_Centered_Dialog_Point(nWidth, nHeight, x, y);
    int nPictureWidth = 0;
    int nPictureHeight = 0;
    if (!sFile.empty()) Get_Bitmap_Size(sFile, &nPictureWidth, &nPictureHeight);
    return RECT{pt.x, pt.y, pt.x + std::max(nWidth, nPictureWidth), pt.y + std::max(nHeight, nPictureHeight)};
}
