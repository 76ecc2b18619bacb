// The headless back end: every user-interface call is recorded, and modal ones
// (message boxes, dialogs) are answered by a responder that a test or a
// scripted run installs. A modal call nobody answers goes to the failure hook.
// Input can be scripted instead: the message loops take it one event at a
// time, so a real dialog or message box is driven as a player would.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_icon.h"

struct UI_CALL {
    std::string sKind;     // "message", "dialog", "progress-open", "progress-step",
                           // "progress-close", "title", "redraw", "sound", "shell", ...
    std::string sCaption;  // caption of a box, title of a window
    std::string sText;     // text of a box, progress text
    int nId = 0;           // dialog template id; the pictures of a clip played
    unsigned nStyle = 0;   // message-box style bits
};

// Returns the answer to a modal call, or nothing when it does not expect it.
using UI_RESPONDER = std::function<std::optional<int>(const UI_CALL&)>;

void Headless_Set_Responder(UI_RESPONDER responder);
void Headless_Set_Failure_Hook(std::function<void(const std::string&)> hook);
const std::vector<UI_CALL>& Headless_Calls();
// Forgets the calls, and the window's icon.
void Headless_Clear_Calls();
// Keeps the icon the back end gives the window; Headless_Window_Icon answers
// the last one, or nullptr while the window has none.
void Headless_Set_Window_Icon(const WINDOW_ICON& icon);
const WINDOW_ICON* Headless_Window_Icon();

// Records a call that needs no answer.
void Headless_Record(const UI_CALL& call);
// Records a modal call and returns the responder's answer; with no answer the
// failure hook receives the caption and text and nFallback is returned.
int Headless_Modal(const UI_CALL& call, int nFallback);
// Like Headless_Modal, except that with no answer but scripted input waiting
// nothing is returned: the real window runs and the script drives it.
std::optional<int> Headless_Answer_Modal(const UI_CALL& call, int nFallback);

// Called by the message loops where the SDL back end would show the screen:
// a benchmark installs a hook that does a frame's work (null removes it).
void Headless_Set_Present_Hook(std::function<void()> hook);
void Headless_Present();
bool Headless_Presents_Frames();

// Saves what a window (or, for 0, the whole screen) shows as a PNG file;
// false when it cannot be written.
bool Headless_Capture_Window(int hwnd, const std::string& sPath);

// Scripted input, in screen coordinates, taken one event per wait of a
// message loop.
void Headless_Script_Click(int x, int y);
void Headless_Script_Double_Click(int x, int y);
void Headless_Script_Key(int nVirtualKey);  // pressed and released
void Headless_Script_Key_Down(int nVirtualKey);
void Headless_Script_Key_Up(int nVirtualKey);
void Headless_Script_Text(std::string_view sText);
// The desktop's close request, as the SDL back end passes it on.
void Headless_Script_Desktop_Close();
bool Headless_Has_Script();
void Headless_Clear_Script();
// Hands the next scripted event to the window layer; false when none is left.
bool Headless_Feed_Input();
// Called by the video player between pictures, which takes input away from
// the windows while a clip plays: removes the next scripted event and
// answers the virtual key it presses, 0 for any other event, -1 when nothing
// is scripted.
int Headless_Take_Key_Press();
// Called when a message loop waits with nothing scripted: inside a modal loop
// this is a failure (the test would otherwise hang); the loop then ends.
void Headless_Idle();
