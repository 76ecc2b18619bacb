/*
 * Sends each platform request to the headless back end or to the SDL window, checking the back-end
 * kind afresh on every call. Shows and modal answers act only while headless. Input, presenting
 * and the icon go to SDL otherwise.
 */
#include "platform/back_end.h"

#include "platform/back_end_kind.h"
#include "platform/screen.h"
#include "platform/sdl_back_end.h"

UI_CALL Make_Ui_Call(std::string_view kind, std::string_view caption, std::string_view text) {
    UI_CALL call;
    call.sKind = kind;
    call.sCaption = caption;
    call.sText = text;
    return call;
}

bool Back_End_Is_Headless() { return Is_Headless(); }

void Back_End_Show(const UI_CALL& call) {
    if (Back_End_Is_Headless()) Headless_Record(call);
}

std::optional<int> Back_End_Answer_Modal(const UI_CALL& call, int nFallback) {
    // Nothing outside headless tells the caller to open its real window.
    if (!Back_End_Is_Headless()) return std::nullopt;
    return Headless_Answer_Modal(call, nFallback);
}

int Back_End_Modal(const UI_CALL& call, int nFallback) {
    // Outside headless there is no window for these services, so nFallback is the answer.
    if (!Back_End_Is_Headless()) return nFallback;
    return Headless_Modal(call, nFallback);
}

bool Back_End_Wait_Input() {
    if (Back_End_Is_Headless()) return Headless_Feed_Input();
    return Sdl_Wait_Input();
}

void Back_End_Poll_Input() {
    if (Back_End_Is_Headless()) {
        Headless_Feed_Input();
        return;
    }
    Sdl_Poll_Input();
}

void Back_End_Idle() {
    if (Back_End_Is_Headless()) Headless_Idle();
}

void Back_End_Present() {
    if (Back_End_Is_Headless()) {
        Headless_Present();
        return;
    }
    Sdl_Present();
}

void Back_End_Set_Window_Icon(const WINDOW_ICON& icon) {
    if (Back_End_Is_Headless()) {
        Headless_Set_Window_Icon(icon);
        return;
    }
    Sdl_Set_Window_Icon(icon.anArgb.data(), icon.nWidth, icon.nHeight);
}

bool Back_End_Frame_Waiting() {
    // While headless, a drawing waits only when frames go out through a hook.
    if (Back_End_Is_Headless()) return Headless_Presents_Frames() && Is_Screen_Dirty();
    return Is_Screen_Dirty();
}
