// The SDL2 back end's side of the seam (back_end.cpp calls these).
#pragma once

bool Sdl_Is_Open();
bool Sdl_Wait_Input();
void Sdl_Poll_Input();
void Sdl_Present();
