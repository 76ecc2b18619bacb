// Baseball Zurbo: start-up.
#include <cstdio>
#include <string>

#include "platform/back_end.h"
#include "platform/colors.h"
#include "platform/message_loop.h"
#include "platform/screen.h"

int main() {
    std::string sError;
    if (!Sdl_Open(&sError)) {
        std::fprintf(stderr, "%s\n", sError.c_str());
        return 1;
    }
    Clear_Screen(Get_Sys_Color(COLOR_DESKTOP));
    MSG msg;
    while (Get_Message(&msg)) Dispatch_Window_Message(&msg);
    Sdl_Close();
    return static_cast<int>(msg.wParam);
}
