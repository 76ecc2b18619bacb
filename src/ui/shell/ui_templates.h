// The layouts of the About box and the Welcome dialog, and the table that
// registers every dialog's layout with its procedure.
#pragma once

#include "platform/dialog.h"

DIALOG_TEMPLATE About_Template();
DIALOG_TEMPLATE Welcome_Template();
// Puts these templates, New Game's and the Standings column chooser's, with
// their procedures into the window layer's stores.
void Register_Ui_Templates();
