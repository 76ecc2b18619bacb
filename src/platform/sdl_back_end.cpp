#include "platform/sdl_back_end.h"

#include <string>

#include "platform/back_end.h"

static bool gbSdlOpen = false;

bool Sdl_Is_Open() { return gbSdlOpen; }
bool Sdl_Wait_Input() { return false; }
void Sdl_Poll_Input() {}
void Sdl_Present() {}

bool Sdl_Open(std::string* psError) {
    if (psError) *psError = "This build has no display support.";
    return false;
}

void Sdl_Close() { gbSdlOpen = false; }
