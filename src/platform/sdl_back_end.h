// The SDL2 back end's side of the seam (back_end.cpp calls these).
#pragma once

#include <cstdint>

bool Sdl_Is_Open();
bool Sdl_Wait_Input();
void Sdl_Poll_Input();
// Called by the back end after drawing: shows the screen unless a frame was
// shown less than a frame's time ago (the screen then stays marked and goes
// out with the next frame, or when the program waits for input).
void Sdl_Present();
// Shows a marked screen at once.
void Sdl_Present_Now();
// Text typed as UTF-8 becomes Windows-1252 characters; what that code page
// cannot hold is dropped. Answers -1 for such a code point.
int Windows_1252_Of(unsigned nCodePoint);
void Type_Utf8_Text(const char* szText);
// The character an Alt chord delivers for an SDL key code: the key as a US
// keyboard types it, shifted when Shift is held (Alt+Shift+/ gives '?'); 0
// when the key types nothing printable.
int Alt_Key_Char(int nKeycode, bool bShift);
// Where the virtual screen sits in a window of the given size: scaled by the
// largest whole factor that fits (at least 1) and centred, the rest black.
struct SDL_PLACEMENT {
    int nScale = 1;
    int x = 0;
    int y = 0;
};
SDL_PLACEMENT Sdl_Placement_For(int nWindowWidth, int nWindowHeight);
// Shows one of the standard cursors or a picture cursor (cursor.h) over the
// window.
void Sdl_Show_Cursor(int nShape);
// Sets the icon the desktop shows for the window: nWidth x nHeight pixels
// 0xAARRGGBB, top row first. Nothing happens while the window is closed.
void Sdl_Set_Window_Icon(const uint32_t* pArgb, int nWidth, int nHeight);

// The video player's use of the window (video.h). Begin switches it to full
// screen, black and without a cursor; End restores its size and cursor and
// shows the game's screen again.
void Sdl_Begin_Video();
void Sdl_End_Video();
// The window's size in pixels while the clip plays.
void Sdl_Video_Area(int* pnWidth, int* pnHeight);
// Shows a picture of nWidth x nHeight pixels 0x00RRGGBB centred on black.
void Sdl_Show_Video_Picture(const uint32_t* pPixels, int nWidth, int nHeight);
// Takes the input that came while the clip plays away from the windows: true
// when the space bar was pressed or the desktop asked to close the game (its
// request is passed on to the game when the clip has ended).
bool Sdl_Video_Stop_Asked();
