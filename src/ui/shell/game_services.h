// What the game installs into the platform's services at start-up: its dialog
// dispatcher, the calendar that names the progress window's days, the Help
// button's topic, and what a Play run shows on screen.
#pragma once

#include "model/dialog_ids.h"

// Called once by start-up before the first window opens, and by test
// fixtures before each test.
void Install_Game_Services();

// The dialog dispatcher: the game's rules around every modal dialog.
int Dispatch_Dialog(int nTemplateId);
