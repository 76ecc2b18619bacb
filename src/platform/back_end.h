// The one seam between the platform services and whatever shows them. Every
// service below (message boxes, dialogs, the progress window, the main
// window) reaches the screen through these calls; the headless back end
// records them and answers modal ones from its responder.
#pragma once

#include <string_view>

#include "platform/headless.h"

UI_CALL Make_Ui_Call(std::string_view kind, std::string_view caption, std::string_view text);

// Called by every service that shows something and needs no answer.
void Back_End_Show(const UI_CALL& call);
// Called by every modal service; returns the answer, or nFallback when the
// call is closed without one.
int Back_End_Modal(const UI_CALL& call, int nFallback);
