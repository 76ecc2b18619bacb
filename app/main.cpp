// Baseball Zurbo: start-up.
#include <cstdio>
#include <string>

#include "platform/back_end.h"
#include "platform/back_end_kind.h"
#include "platform/sound.h"
#include "ui/shell/start_up.h"

int main() {
    std::string sError;
    // When SDL cannot open, its message goes to standard error and the process exits with 1 before
    // any window or sound is started.
    if (!Sdl_Open(&sError)) {
        std::fprintf(stderr, "%s\n", sError.c_str());
        return 1;
    }
    Set_Back_End_Kind(BACK_END_KIND::SDL);
    int nExitCode = Win_Main();
    // Sound is shut down before SDL closes, and the exit code of Win_Main becomes the exit code of
    // the process.
    Shut_Down_Sound();
    Sdl_Close();
    return nExitCode;
}
