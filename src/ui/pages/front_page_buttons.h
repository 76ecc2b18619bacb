// The five buttons along the bottom of the Headlines page: children of the
// main window with control id 0 that exist only while that page is current.
#pragma once

#include "platform/window_types.h"

constexpr int FRONT_PAGE_BUTTONS = 5;

// Called before every page change and after a game is resumed: destroys the
// buttons that exist and forgets their handles.
void Destroy_Front_Page_Buttons();

// The Headlines page makes and updates its buttons itself; until that page
// is built there are none, so these do nothing.
void Create_Headlines_Buttons();
void Update_Headlines_Buttons();

// Called by the main window for every command that carries a control's
// handle, before the command table: performs the button of that handle;
// nothing for a handle that is not one of the buttons.
void Handle_Front_Page_Button(HWND hButton);
