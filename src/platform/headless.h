// The headless back end: every user-interface call is recorded, and modal ones
// (message boxes, dialogs) are answered by a responder that a test or a
// scripted run installs. A modal call nobody answers goes to the failure hook.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct UI_CALL {
    std::string sKind;     // "message", "dialog", "progress-open", "progress-step",
                           // "progress-close", "title", "redraw", ...
    std::string sCaption;  // caption of a box, title of a window
    std::string sText;     // text of a box, progress text
    int nId = 0;           // dialog template id
    unsigned nStyle = 0;   // message-box style bits
};

// Returns the answer to a modal call, or nothing when it does not expect it.
using UI_RESPONDER = std::function<std::optional<int>(const UI_CALL&)>;

void Headless_Set_Responder(UI_RESPONDER responder);
void Headless_Set_Failure_Hook(std::function<void(const std::string&)> hook);
const std::vector<UI_CALL>& Headless_Calls();
void Headless_Clear_Calls();

// Records a call that needs no answer.
void Headless_Record(const UI_CALL& call);
// Records a modal call and returns the responder's answer; with no answer the
// failure hook receives the caption and text and nFallback is returned.
int Headless_Modal(const UI_CALL& call, int nFallback);
