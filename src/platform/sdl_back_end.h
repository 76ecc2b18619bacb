// The SDL2 back end's side of the seam (back_end.cpp calls these).
#pragma once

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
