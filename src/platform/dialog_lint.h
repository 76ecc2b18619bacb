// The layout lint: checks a dialog template the way a player would see it.
// Called by the test that runs over every template the program has.
#pragma once

#include <string>
#include <vector>

#include "platform/dialog.h"

// What is wrong with the layout, one line each; empty when nothing is:
// the dialog with its caption and frame fits the screen; every control lies
// inside the client area; no two visible controls overlap (group boxes
// aside, as they frame others); every label fits its control in the
// interface font.
std::vector<std::string> Lint_Dialog_Template(const DIALOG_TEMPLATE& dialogTemplate);
