// Message boxes: one-sentence notices and yes/no questions over the main
// window.
#pragma once

#include <string_view>

#include "platform/window_types.h"

// Message-box styles and answers.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_YESNO = 0x0004;
constexpr unsigned MB_ICONINFORMATION = 0x0040;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_TASKMODAL = 0x2000;
// Which button is the default, taking Enter and drawn with the heavy frame:
// the first unless the style names another.
constexpr unsigned MB_DEFBUTTON1 = 0x0000;
constexpr unsigned MB_DEFBUTTON2 = 0x0100;
constexpr unsigned MB_DEFBUTTON3 = 0x0200;
constexpr unsigned MB_DEFMASK = 0x0F00;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Called wherever the player must know of a problem: a task-modal OK box
// with an information icon.
void Show_Message(std::string_view caption, std::string_view text);
// Called for short notices: an OK box captioned "Quick Message".
void Quick_Message(std::string_view text);
// Any message box, owned by hOwner (0: the innermost modal window running,
// else the main window); returns IDOK, IDCANCEL, IDYES or IDNO. A box closed
// without a choice answers with its cancelling button.
int Message_Box(std::string_view caption, std::string_view text, unsigned nStyle, HWND hOwner = 0);
