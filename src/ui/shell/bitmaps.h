// Pictures, fonts and the small drawing helpers of the pages and dialogs.
// Pictures are read once into a cache of 106 slots and drawn by name: no
// caller ever holds the cache's memory, so a later load cannot pull a
// picture from under a drawing.
#pragma once

#include <string>
#include <string_view>

#include "platform/draw.h"
#include "platform/window_types.h"

constexpr int BITMAP_CACHE_SLOTS = 106;
constexpr int BITMAP_SMALL_SLOTS = 100;      // slots 0-99
constexpr int BITMAP_SMALL_BYTES = 40960;    // data (file size - 14) up to this
constexpr int BITMAP_MEDIUM_BYTES = 204800;  // slots 100-104; larger ones use slot 105
constexpr size_t BITMAP_NAME_CHARS = 128;    // a slot keeps this much of the name asked for

void Init_Bitmap_Cache();
// Reads the picture into the cache (a hit only ages the slots) and returns
// the offset of its pixels from the end of the file header. A name that
// cannot be opened is tried with every 'l' read as 'r', then "nophoto.bmp" of
// the working folder is; -1 when none opens, or when the first that opens
// is no picture that can be read.
int Load_Bitmap(std::string_view sFile);
bool Draw_Bitmap(HDC hdc, std::string_view sFile, int x, int y);
// Nothing in the game calls this yet.
bool Draw_Bitmap_Cropped(HDC hdc, std::string_view sFile, int x, int y);
void Get_Bitmap_Size(std::string_view sFile, int* pnWidth, int* pnHeight);
// "photos/<code>.bmp" with the code as stored; empty for a code that is no
// safe picture name.
std::string Photo_Path(std::string_view sCode);
// Draws the code's photo, or "photos/nophoto.bmp" when it cannot be drawn
// (a code that is no safe picture name included).
void Draw_Player_Photo(HDC hdc, std::string_view sCode, int x, int y);
void Draw_Story_Photo(HDC hdc, std::string_view sCode, int x, int y);
// logos\<nickname>.bmp with the club's nickname as stored; empty for a
// nickname that is no safe picture name. Nothing in the game calls this yet.
std::string Format_Logo_Path(int nTeam);
bool Is_Palette_Display();
// Nothing in the game calls this yet.
void Free_Bitmap_Cache();
// What the cache holds, for tests: the slot a name occupies (-1 when none),
// and how many files were read since start-up.
int Find_Bitmap_Slot(std::string_view sFile);
int Count_Bitmap_Reads();
// A name from the game data goes into a picture's path whole, or not at all:
// false for one holding a path separator or a control character, which could
// lead the path out of its folder or make it something else.
bool Is_Safe_Picture_Name(std::string_view sName);

// The twelve fonts of the pages: Load_Fonts (called once at start-up) fills
// the table Get_Font answers from; Unload_Fonts empties it, so that Get_Font
// answers no font until they are loaded again, and tells every top-level
// window (WM_FONTCHANGE). Nothing in the game unloads them.
int Load_Fonts();
HFONT Get_Font(int n);
void Unload_Fonts();

void Fill_Rectangle(HDC hdc, const RECT& rc, COLORREF cr);
void Draw_Text_Box(HDC hdc, std::string_view sText, COLORREF crText, const RECT& rc, COLORREF crBack, unsigned nFormat);
void Draw_Shadowed_Text_Box(HDC hdc, std::string_view sText, COLORREF crText, const RECT& rc, COLORREF crBack,
                            unsigned nFormat);
void Draw_Centered_Text(HDC hdc, std::string_view sText, COLORREF cr, const RECT& rc);
void Draw_Text(HDC hdc, std::string_view sText, COLORREF cr, const RECT& rc, unsigned nFormat);
// Nothing in the game calls this yet.
void Draw_Shadowed_Text(HDC hdc, std::string_view sText, int nLength, const RECT& rc, unsigned nFormat);
// Nothing in the game calls this yet.
void Draw_Line(HDC hdc, int x1, int y1, int x2, int y2);

POINT Dialog_Units_To_Pixels(int x, int y);
POINT Get_Centered_Dialog_Point(int nWidth, int nHeight, int x, int y);
// The place of a picture laid out as nWidth x nHeight centred on the
// dialog-unit point (x, y): its top left stays where the layout puts it, and
// it reaches as far as the picture itself when that is larger, since the
// picture is drawn whole, in its own size. Dialogs invalidate it to redraw.
RECT Get_Dialog_Picture_Rect(std::string_view sFile, int nWidth, int nHeight, int x, int y);
