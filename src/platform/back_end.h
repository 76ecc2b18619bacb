// The one seam between the platform services and whatever shows them: the
// SDL2 window for players or the headless back end for tests and
// benchmarks. Message loops ask it for input and to present the screen;
// modal services ask it first whether a scripted answer stands in for the
// window the player would see.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/headless.h"

UI_CALL Make_Ui_Call(std::string_view kind, std::string_view caption, std::string_view text);

// Called by every service that shows something and needs no answer.
void Back_End_Show(const UI_CALL& call);
// Called by every modal service before it opens its window. The headless
// back end records the call and returns the responder's answer; with no
// answer and no scripted input to drive the window, the failure hook hears of
// it and nFallback is the answer. Nothing means: run the real window.
std::optional<int> Back_End_Answer_Modal(const UI_CALL& call, int nFallback);
// The same for services that have no window of their own yet: always an answer.
int Back_End_Modal(const UI_CALL& call, int nFallback);

// True while the headless back end serves (the default until the SDL back
// end is opened).
bool Back_End_Is_Headless();
// Called by message loops when they would wait: turns at least one input
// event into messages and answers true, or answers false when no input will
// ever come (headless with nothing scripted).
bool Back_End_Wait_Input();
// Turns any input already waiting into messages, without waiting.
void Back_End_Poll_Input();
// Called by a message loop that waited and got nothing: the headless back
// end fails the test when a modal loop is left idle.
void Back_End_Idle();
// Shows the screen when something was drawn since it was last shown.
void Back_End_Present();
// True while drawing done since the last frame shown still waits for the
// next frame (the SDL window between two frames, or a headless run that
// presents frames through a hook); a long run's repaints can wait for it.
// False when every drawing counts as seen (headless).
bool Back_End_Frame_Waiting();
// Called by Set_Window_Icon: the SDL back end sets the icon on its window;
// the headless one keeps it (Headless_Window_Icon).
void Back_End_Set_Window_Icon(const WINDOW_ICON& icon);

// The SDL2 back end: opens the window on the display; false with a reason
// when there is no display or SDL cannot start.
bool Sdl_Open(std::string* psError);
void Sdl_Close();
