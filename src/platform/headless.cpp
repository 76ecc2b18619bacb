/*
 * Keeps a log of every user-interface call and answers modal ones, trying the installed responder
 * first, then letting scripted input drive the real window, and otherwise passing a description to
 * the failure hook, which by default prints it and aborts. Scripted input sits in one queue of
 * events that the message loops drain one at a time through Headless_Feed_Input, or that the video
 * player drains through Headless_Take_Key_Press. A present hook, when installed, does a frame's
 * work each time a loop would show the screen.
 */
#include "platform/headless.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>

#include "platform/dialog.h"
#include "platform/message_loop.h"
#include "platform/png_capture.h"
#include "platform/screen.h"
#include "platform/window.h"

// Every recorded call in order, modal or not; only Headless_Clear_Calls empties it.
static std::vector<UI_CALL> gHeadlessCalls;
static UI_RESPONDER gHeadlessResponder;
static std::function<void(const std::string&)> gHeadlessFailureHook;
static std::function<void()> gHeadlessPresentHook;
static std::optional<WINDOW_ICON> gHeadlessWindowIcon;

enum SCRIPT_KIND { SCRIPT_MOUSE, SCRIPT_KEY_DOWN, SCRIPT_KEY_UP, SCRIPT_CHAR, SCRIPT_DESKTOP_CLOSE };
// nButton is read only for mouse events, nKey only for key and character events.
struct SCRIPT_EVENT {
    SCRIPT_KIND nKind;
    INPUT_BUTTON nButton;
    int x;
    int y;
    int nKey;
};
// First in, first out; the Headless_Script_ functions append and the two take functions remove
// from the front.
static std::deque<SCRIPT_EVENT> gScript;

// With no hook installed an unanswered modal call ends the run: a scripted run
// must never wait for input nobody will give.
static void Default_Failure_Hook(const std::string& sWhat) {
    std::fprintf(stderr, "headless: unanswered modal call: %s\n", sWhat.c_str());
    std::abort();
}

// When an installed hook returns instead of ending the run, the caller goes on with its fallback
// answer.
static void Fail(const std::string& sWhat) {
    if (gHeadlessFailureHook) {
        gHeadlessFailureHook(sWhat);
    } else {
        Default_Failure_Hook(sWhat);
    }
}

static std::string Describe_Modal_Call(const UI_CALL& call) {
    // Dialogs are told apart by template id and caption, every other kind by caption and text.
    if (call.sKind == "dialog") return "dialog " + std::to_string(call.nId) + " \"" + call.sCaption + "\"";
    return call.sCaption + ": " + call.sText;
}

void Headless_Set_Responder(UI_RESPONDER responder) { gHeadlessResponder = std::move(responder); }

void Headless_Set_Failure_Hook(std::function<void(const std::string&)> hook) { gHeadlessFailureHook = std::move(hook); }

const std::vector<UI_CALL>& Headless_Calls() { return gHeadlessCalls; }

void Headless_Clear_Calls() {
    gHeadlessCalls.clear();
    gHeadlessWindowIcon.reset();
}

void Headless_Set_Window_Icon(const WINDOW_ICON& icon) { gHeadlessWindowIcon = icon; }

const WINDOW_ICON* Headless_Window_Icon() { return gHeadlessWindowIcon ? &*gHeadlessWindowIcon : nullptr; }

void Headless_Record(const UI_CALL& call) { gHeadlessCalls.push_back(call); }

std::optional<int> Headless_Answer_Modal(const UI_CALL& call, int nFallback) {
    gHeadlessCalls.push_back(call);
    if (gHeadlessResponder) {
        std::optional<int> answer = gHeadlessResponder(call);
        if (answer.has_value()) return *answer;
    }
    // Responder first: only when it gives no answer does waiting script input make the real window
    // run, returning nothing.
    if (!gScript.empty()) return std::nullopt;
    Fail(Describe_Modal_Call(call));
    return nFallback;
}

int Headless_Modal(const UI_CALL& call, int nFallback) {
    gHeadlessCalls.push_back(call);
    if (gHeadlessResponder) {
        std::optional<int> answer = gHeadlessResponder(call);
        if (answer.has_value()) return *answer;
    }
    Fail(Describe_Modal_Call(call));
    return nFallback;
}

static void Script_Mouse(INPUT_BUTTON nButton, int x, int y) {
    gScript.push_back(SCRIPT_EVENT{SCRIPT_MOUSE, nButton, x, y, 0});
}

void Headless_Script_Click(int x, int y) {
    Script_Mouse(INPUT_LEFT_DOWN, x, y);
    Script_Mouse(INPUT_LEFT_UP, x, y);
}

void Headless_Script_Double_Click(int x, int y) {
    // Four mouse events in all: down, up, then a double-click press and its release at the same
    // point.
    Headless_Script_Click(x, y);
    Script_Mouse(INPUT_LEFT_DOUBLE, x, y);
    Script_Mouse(INPUT_LEFT_UP, x, y);
}

void Headless_Script_Key_Down(int nVirtualKey) {
    gScript.push_back(SCRIPT_EVENT{SCRIPT_KEY_DOWN, INPUT_LEFT_DOWN, 0, 0, nVirtualKey});
}

void Headless_Script_Key_Up(int nVirtualKey) {
    gScript.push_back(SCRIPT_EVENT{SCRIPT_KEY_UP, INPUT_LEFT_DOWN, 0, 0, nVirtualKey});
}

void Headless_Script_Key(int nVirtualKey) {
    Headless_Script_Key_Down(nVirtualKey);
    Headless_Script_Key_Up(nVirtualKey);
}

void Headless_Script_Text(std::string_view sText) {
    for (char c : sText)
        gScript.push_back(SCRIPT_EVENT{SCRIPT_CHAR, INPUT_LEFT_DOWN, 0, 0, static_cast<unsigned char>(c)});
}

void Headless_Script_Desktop_Close() {
    gScript.push_back(SCRIPT_EVENT{SCRIPT_DESKTOP_CLOSE, INPUT_LEFT_DOWN, 0, 0, 0});
}

void Headless_Set_Present_Hook(std::function<void()> hook) { gHeadlessPresentHook = std::move(hook); }

void Headless_Present() {
    if (gHeadlessPresentHook) gHeadlessPresentHook();
}

bool Headless_Presents_Frames() { return static_cast<bool>(gHeadlessPresentHook); }

bool Headless_Has_Script() { return !gScript.empty(); }

void Headless_Clear_Script() { gScript.clear(); }

bool Headless_Feed_Input() {
    if (gScript.empty()) return false;
    // Copied before pop_front, which destroys the front element.
    SCRIPT_EVENT e = gScript.front();
    gScript.pop_front();
    switch (e.nKind) {
        case SCRIPT_MOUSE:
            // The pointer is moved first so the window under the point is the one that receives
            // the button.
            Input_Mouse_Move(e.x, e.y);
            Input_Mouse_Button(e.nButton, e.x, e.y);
            break;
        case SCRIPT_KEY_DOWN: Input_Key(e.nKey, true); break;
        case SCRIPT_KEY_UP: Input_Key(e.nKey, false); break;
        case SCRIPT_CHAR: Input_Char(static_cast<unsigned char>(e.nKey)); break;
        case SCRIPT_DESKTOP_CLOSE: Post_Desktop_Close(); break;
    }
    return true;
}

int Headless_Take_Key_Press() {
    if (gScript.empty()) return -1;
    SCRIPT_EVENT e = gScript.front();
    gScript.pop_front();
    // The event is consumed whatever its kind, so a key-up or a click is dropped here and answers
    // 0.
    return e.nKind == SCRIPT_KEY_DOWN ? e.nKey : 0;
}

void Headless_Idle() {
    // Outside any modal loop an idle wait is allowed and nothing happens.
    if (Modal_Depth() == 0) return;
    std::string sCaption = Window_Text_Field(Get_Active_Window());
    Fail("idle modal loop with nothing scripted: \"" + sCaption + "\"");
}

bool Headless_Capture_Window(int hwnd, const std::string& sPath) {
    // hwnd 0 selects the whole screen's rectangle.
    RECT rc = hwnd == 0 ? Screen_Rect() : Get_Window_Rect(hwnd);
    return Save_Screen_Png(sPath, rc);
}
