#include "platform/main_window.h"

#include "platform/back_end.h"
#include "platform/message_loop.h"
#include "platform/window.h"

static HWND ghwndPlatformMain = 0;

void Set_Platform_Main_Window(HWND hwnd) { ghwndPlatformMain = hwnd; }

HWND Platform_Main_Window() { return Is_Window(ghwndPlatformMain) ? ghwndPlatformMain : 0; }

void Redraw_Main_Window() {
    Back_End_Show(Make_Ui_Call("redraw", "", ""));
    HWND hwnd = Platform_Main_Window();
    if (hwnd == 0) return;
    Invalidate_Rect(hwnd, nullptr, false);
    Update_Window(hwnd);
}

void Set_Main_Window_Text(std::string_view title) {
    Back_End_Show(Make_Ui_Call("title", title, ""));
    if (HWND hwnd = Platform_Main_Window()) Set_Window_Text(hwnd, title);
}
