#include "ui/shell/shell_helpers.h"

#include "platform/shell.h"

// The platform starts the opener and the printer with an argument list, so
// whatever a name holds it stays one argument and never becomes a command.
bool Open_With_Shell(HWND /*hwnd*/, std::string_view sTarget) { return Shell_Open(sTarget); }

bool Print_With_Shell(HWND /*hwnd*/, std::string_view sPath) { return Shell_Print(sPath); }
