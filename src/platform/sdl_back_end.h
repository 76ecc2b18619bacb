// The SDL2 back end's side of the seam (back_end.cpp calls these).
#pragma once

bool Sdl_Is_Open();
bool Sdl_Wait_Input();
void Sdl_Poll_Input();
void Sdl_Present();
// Text typed as UTF-8 becomes Windows-1252 characters; what that code page
// cannot hold is dropped. Answers -1 for such a code point.
int Windows_1252_Of(unsigned nCodePoint);
void Type_Utf8_Text(const char* szText);
// Shows one of the standard cursors (cursor.h) over the window.
void Sdl_Show_Cursor(int nShape);
