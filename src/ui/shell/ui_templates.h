// The dialogs of the start-up and file commands: the About box, the Welcome
// dialog, Resume Game and Save Game, with their layouts and procedures.
#pragma once

#include "platform/dialog.h"

DIALOG_TEMPLATE About_Template();
DIALOG_TEMPLATE Welcome_Template();
DIALOG_TEMPLATE Resume_Game_Template();
DIALOG_TEMPLATE Save_Game_Template();
// Puts these templates, New Game's and the Standings column chooser's, with
// their procedures into the window layer's stores.
void Register_Ui_Templates();
