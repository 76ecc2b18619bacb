// The five buttons along the bottom of the Headlines page: children of the
// main window with control id 0 that exist only while that page is current.
#pragma once

#include "platform/window_types.h"

constexpr int FRONT_PAGE_BUTTONS = 5;
enum FRONT_PAGE_BUTTON : int {
    PREVIOUS_STORY_BUTTON = 0,
    NEXT_STORY_BUTTON = 1,
    SCOUTING_BUTTON = 2,
    BOX_SCORE_BUTTON = 3,
    GAME_RECAP_BUTTON = 4,
};

// Called by the page change to Headlines: creates the buttons with their
// states for the current story.
void Create_Front_Page_Buttons();
// Called before every page change and after a game is resumed: destroys the
// buttons that exist and forgets their handles.
void Destroy_Front_Page_Buttons();
// Enables each button for the current story; every button is disabled when
// no story is current. Called after every action, on every paint of the
// page, when a Play command empties the stories and after each of its days.
void Update_Front_Page_Buttons();
// Called by the main window for every command that carries a control
// handle: performs the button with that handle; any other handle, or no
// buttons, does nothing.
void Handle_Front_Page_Button(HWND hButton);
// The handle of button i, 0 while the buttons do not exist.
HWND Get_Front_Page_Button(int i);
// The scouting report of the current story's key player, when he is on a roster.
void Show_Key_Player_Scouting();
