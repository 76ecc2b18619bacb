// Device contexts and drawing into the virtual screen. A device context (DC)
// carries a font, a brush, a pen, text and background colours, a background
// mode, an origin (where its (0, 0) lies on the screen) and a clip rectangle;
// every call below draws in the DC's own coordinates and never outside its
// clip. Texts are Windows-1252 bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/colors.h"
#include "platform/fonts.h"
#include "platform/geometry.h"

// A DC handle: 0 is no DC.
using HDC = int;

// Background modes: a transparent text leaves the pixels between glyph
// strokes alone, an opaque one first fills its cell with the background colour.
enum BK_MODE { TRANSPARENT = 1, OPAQUE = 2 };

// Brushes and pens are plain values: nothing to create or delete.
struct BRUSH {
    bool bHollow = true;  // a hollow brush paints nothing
    COLORREF crColor = 0;
};
struct PEN {
    bool bNull = true;  // the null pen draws no outline and no line
    COLORREF crColor = 0;
};
inline BRUSH Solid_Brush(COLORREF cr) { return BRUSH{false, cr}; }
inline BRUSH Hollow_Brush() { return BRUSH{}; }
inline PEN Solid_Pen(COLORREF cr) { return PEN{false, cr}; }
inline PEN Null_Pen() { return PEN{}; }

// Called by the window code for a window's client area or whole frame (and
// for paint, outside paint and the screen): ptOrigin is where the DC's (0, 0)
// lies and rcClip what it may paint, both in screen pixels. A new DC has the
// interface font, a white brush, a black pen, black text on white, opaque.
HDC Create_Dc(POINT ptOrigin, const RECT& rcClip);
// A DC over the whole screen.
HDC Create_Screen_Dc();
// Called when painting ends; the handle is then invalid.
void Release_Dc(HDC hdc);
bool Is_Valid_Dc(HDC hdc);

POINT Get_Dc_Origin(HDC hdc);                     // screen pixels
RECT Get_Dc_Clip(HDC hdc);                        // in the DC's coordinates
void Intersect_Dc_Clip(HDC hdc, const RECT& rc);  // narrows the clip, DC coordinates
// Gives back a clip read with Get_Dc_Clip (it never widens the DC's first clip).
void Restore_Dc_Clip(HDC hdc, const RECT& rcSaved);

// Each Select/Set returns what was selected before.
HFONT Select_Font(HDC hdc, HFONT hFont);  // 0 keeps the current font
BRUSH Select_Brush(HDC hdc, BRUSH brush);
PEN Select_Pen(HDC hdc, PEN pen);
COLORREF Set_Text_Color(HDC hdc, COLORREF cr);
COLORREF Set_Bk_Color(HDC hdc, COLORREF cr);
int Set_Bk_Mode(HDC hdc, int nMode);
HFONT Get_Dc_Font(HDC hdc);
COLORREF Get_Text_Color(HDC hdc);
COLORREF Get_Bk_Color(HDC hdc);
int Get_Bk_Mode(HDC hdc);

// Shapes. Fill_Rect paints left..right-1 by top..bottom-1 with the brush and
// ignores the pen. Draw_Rectangle outlines left..right-1 by top..bottom-1
// with the pen and fills the inside with the brush; with the null pen the
// brush fills only left..right-2 by top..bottom-2 (the right column and the
// bottom row stay unpainted). Draw_Round_Rect is the same with corners cut
// by quarter ellipses nEllipseWidth x nEllipseHeight.
void Fill_Rect(HDC hdc, const RECT& rc, BRUSH brush);
void Draw_Rectangle(HDC hdc, int nLeft, int nTop, int nRight, int nBottom);
void Draw_Round_Rect(HDC hdc, int nLeft, int nTop, int nRight, int nBottom, int nEllipseWidth, int nEllipseHeight);
void Set_Pixel(HDC hdc, int x, int y, COLORREF cr);
// Lines in the pen's colour from the current position, excluding the end
// point, which becomes the current position.
POINT Move_To(HDC hdc, int x, int y);  // returns the previous position
void Line_To(HDC hdc, int x, int y);
// A dotted frame of alternate pixels around rc's inside edge (focus mark).
void Draw_Focus_Rect(HDC hdc, const RECT& rc);

// One line of text with its cell's top-left corner at (x, y); control
// characters are not drawn and take no room.
void Text_Out(HDC hdc, int x, int y, std::string_view text);
// Width and height of one line of text in the DC's font.
SIZE Get_Text_Extent(HDC hdc, std::string_view text);
// One line whose tabs move to the next tab stop (pixels from nTabOrigin,
// ascending); past the last stop, or with none, a tab moves to the next
// multiple of eight average character widths. Returns the line's extent.
SIZE Tabbed_Text_Out(HDC hdc, int x, int y, std::string_view text, std::span<const int> anTabStops, int nTabOrigin);
SIZE Get_Tabbed_Text_Extent(HDC hdc, std::string_view text, std::span<const int> anTabStops);

// Layout flags of Draw_Text_Format.
enum DRAW_TEXT_FORMAT : unsigned {
    DT_LEFT = 0x0000,
    DT_TOP = 0x0000,
    DT_CENTER = 0x0001,  // each line centred between left and right
    DT_RIGHT = 0x0002,
    DT_VCENTER = 0x0004,     // single line only: centred between top and bottom
    DT_BOTTOM = 0x0008,      // single line only
    DT_WORDBREAK = 0x0010,   // lines broken between words to fit the width
    DT_SINGLELINE = 0x0020,  // line breaks do not break
    DT_EXPANDTABS = 0x0040,  // tabs to multiples of eight average character widths
    DT_NOCLIP = 0x0100,      // may paint outside the rectangle
    DT_CALCRECT = 0x0400,    // measure only: right and bottom of the rectangle are set
    DT_MNEMONICS = 0x0800,   // "&x" draws x underlined and "&&" draws "&" (menus, controls)
};

// Lays text out in rc and draws it in the DC's font, text colour and
// background mode. Lines end at "\r\n", "\n" or "\r" (unless single line)
// and, with word break, where the next word would pass the right edge (a
// word wider than the rectangle is broken between characters); spaces at
// such a break are dropped. Returns the height of the text; with DT_CALCRECT
// nothing is drawn and rc gets the width of the widest line and that height.
int Draw_Text_Format(HDC hdc, std::string_view text, RECT& rc, unsigned nFormat);

// The mnemonic of a control or menu text: the lower-case character after the
// first single '&', or 0.
char Get_Mnemonic_Char(std::string_view text);
// The text as shown: "&x" becomes "x" and "&&" becomes "&".
std::string Strip_Mnemonics(std::string_view text);
