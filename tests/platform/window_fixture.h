// Shared fixture of the window-layer tests: an empty window system, no
// responder, failures of the headless back end collected, no script left.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_kit.h"
#include "platform/headless.h"
#include "platform/message_loop.h"
#include "platform/window.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_Window_System();
        Headless_Clear_Calls();
        Headless_Clear_Script();
        Headless_Set_Responder(nullptr);
        Headless_Set_Failure_Hook([this](const std::string& s) { failures.push_back(s); });
    }
    void TearDown() override {
        Reset_Window_System();
        Headless_Clear_Script();
        Headless_Set_Responder(nullptr);
        Headless_Set_Failure_Hook(nullptr);
    }
    std::vector<std::string> failures;
};

// A window class whose procedure logs every message it gets.
struct LOGGED {
    HWND hwnd;
    unsigned nMessage;
    WPARAM wParam;
    LPARAM lParam;
};
inline std::vector<LOGGED> gLog;

inline LRESULT Logging_Proc(HWND hwnd, unsigned nMessage, WPARAM wParam, LPARAM lParam) {
    gLog.push_back(LOGGED{hwnd, nMessage, wParam, lParam});
    return Def_Window_Proc(hwnd, nMessage, wParam, lParam);
}

inline void Register_Logging_Class() {
    WINDOW_CLASS c;
    c.sName = "Logging";
    c.pProc = Logging_Proc;
    c.nBackground = 2;  // the window colour
    Register_Class(c);  // a second registration is refused, harmlessly
    gLog.clear();
}

inline std::vector<unsigned> Logged_Messages(HWND hwnd, std::initializer_list<unsigned> aWanted) {
    std::vector<unsigned> a;
    for (const LOGGED& l : gLog)
        if (l.hwnd == hwnd && std::find(aWanted.begin(), aWanted.end(), l.nMessage) != aWanted.end())
            a.push_back(l.nMessage);
    return a;
}
