// Handing files and web pages to the desktop: opening goes through xdg-open
// and printing through lp, each started directly with an argument list
// (never through a shell), so no name can turn into a command. Under the
// headless back end nothing is started; each call is recorded as a
// user-interface call ("shell-open" or "shell-print" with the target).
#pragma once

#include <string>
#include <string_view>

// An address starting "http://", "https://" or "mailto:" is passed as it
// is; anything else is a file, passed as its absolute path on disk.
std::string Shell_Target(std::string_view sTarget);
// True when the opener was started and did not fail at once (it fails when
// the desktop has no program for the file).
bool Shell_Open(std::string_view sTarget);
// Called by tests: whether the headless back end's opener succeeds (true
// until a test says otherwise).
void Set_Headless_Opener_Present(bool bPresent);
// True when lp was found and started; false when it is not installed.
bool Shell_Print(std::string_view sPath);
