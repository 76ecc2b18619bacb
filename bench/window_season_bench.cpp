// Entire Season in the main window against the same regular season with no
// window. Both start the same seeded new game of the default league; the
// windowed run opens the main window as start-up does, shows the Standings
// page and chooses Entire Season from the Play menu, so every page, button
// and frame a player's run draws is drawn here. Where the SDL window would
// show the screen the benchmark does the same frame's work (the screen
// scaled 2x into a window-sized picture, at most one frame every 16 ms and
// every waiting frame when the run ends). Prints the CPU seconds of each run
// on one core, the frames shown, the ratio, and the game-state checksum of
// both runs (painting never changes a result).
//
// Usage: bench_window_season_bench [PAIRS (3)] [sdl-scaler]
// (sdl-scaler: frames through SDL's general scaler, as for a window whose
// pixel layout differs from the screen's)
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/crc32.h"
#include "platform/error_log.h"

#include "platform/headless.h"
#include "platform/message_loop.h"
#include "platform/screen.h"
#include "platform/window.h"
#include "season/day_loop_screen.h"
#include "season/manager_hall_of_fame.h"
#include "season/season_driver.h"
#include "ui/pages/page_dispatcher.h"
#include "ui/shell/bitmaps.h"
#include "ui/shell/game_services.h"
#include "ui/shell/menus.h"
#include "ui/shell/page_ids.h"
#include "ui/shell/start_up.h"

namespace {

constexpr unsigned SEED = 2024;
constexpr int HUMAN_TEAM = 5;
constexpr int WINDOW_SCALE = 2;
constexpr long long MIN_FRAME_MILLISECONDS = 16;
// More Entire Season commands than a regular season can need.
constexpr int MAX_COMMANDS = 20;

double Thread_Seconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

long long Milliseconds_Now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The SDL window's frame: the framebuffer scaled into a window-sized picture
// of the screen's own pixel layout, as the back end does.
struct FRAMES {
    SDL_Surface* pScreen = nullptr;
    SDL_Surface* pWindow = nullptr;
    long long nLastMs = 0;
    int nShown = 0;
    bool bSdlScaler = false;  // SDL's general scaler, for a window of another pixel layout
};
FRAMES gFrames;

void Show_Frame(bool bEvenSoon) {
    if (!Is_Screen_Dirty()) return;
    long long nNow = Milliseconds_Now();
    if (!bEvenSoon && gFrames.nLastMs != 0 && nNow - gFrames.nLastMs < MIN_FRAME_MILLISECONDS) return;
    gFrames.nLastMs = nNow;
    if (gFrames.bSdlScaler) {
        SDL_Rect rcTarget{0, 0, SCREEN_WIDTH * WINDOW_SCALE, SCREEN_HEIGHT * WINDOW_SCALE};
        SDL_BlitScaled(gFrames.pScreen, nullptr, gFrames.pWindow, &rcTarget);
    } else {
        Scale_Screen(static_cast<uint32_t*>(gFrames.pWindow->pixels), gFrames.pWindow->pitch, WINDOW_SCALE);
    }
    Clear_Screen_Dirty();
    ++gFrames.nShown;
}

bool Open_Frames() {
    gFrames.pScreen = SDL_CreateRGBSurfaceFrom(Screen_Pixels(), SCREEN_WIDTH, SCREEN_HEIGHT, 32, SCREEN_WIDTH * 4,
                                               0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    gFrames.pWindow = SDL_CreateRGBSurface(0, SCREEN_WIDTH * WINDOW_SCALE, SCREEN_HEIGHT * WINDOW_SCALE, 32, 0x00FF0000,
                                           0x0000FF00, 0x000000FF, 0);
    return gFrames.pScreen != nullptr && gFrames.pWindow != nullptr;
}

// The pictures, fonts' neighbours and texts the window reads stay in the
// game folder; the run's folder links to them beside its own copies.
bool Link_Game_Content(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(ZURBO_GAME_DIR, ec)) {
        fs::path target = folder / entry.path().filename();
        if (fs::exists(target)) continue;
        if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), target, ec);
        else
            fs::create_symlink(entry.path(), target, ec);
        if (ec) return false;
    }
    return !ec;
}

// The game state as a checksum; the page shown is the window's own.
uint32_t Game_State_Checksum() {
    int32_t nPage = gU.anUniverseValues[UV_NEWS_PAGE];
    gU.anUniverseValues[UV_NEWS_PAGE] = 0;
    uint32_t nCrc = Crc32(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(&gU), sizeof gU));
    gU.anUniverseValues[UV_NEWS_PAGE] = nPage;
    return nCrc;
}

struct RUN {
    double dSeconds = 0;
    uint32_t nChecksum = 0;
    int nFrames = 0;
    int nDays = 0;
    uint32_t nScreenChecksum = 0;  // what the window shows at the end
};

void Start_Game() {
    Forget_Hall_Of_Fame();
    Clear_Reported_Errors();
    Start_Driven_Game(SEED, HUMAN_TEAM);
    Headless_Clear_Calls();
}

// The regular season as the headless season benchmark plays it.
RUN Play_Without_Window() {
    Reset_Window_System();
    Install_Day_Loop_Screen(DAY_LOOP_SCREEN{});
    Set_Pump_Dispatcher(nullptr);
    Headless_Set_Present_Hook(nullptr);
    Start_Game();
    RUN run;
    int nFirstDay = Get_Current_Day();
    double d0 = Thread_Seconds();
    Play_Regular_Season();
    run.dSeconds = Thread_Seconds() - d0;
    run.nDays = Get_Current_Day() - nFirstDay;
    run.nChecksum = Game_State_Checksum();
    return run;
}

// Start-up's window, a new game on the Standings page, then Entire Season
// from the Play menu; after each command the main loop paints what is left
// and shows the screen before it waits.
RUN Play_In_Window() {
    Reset_Window_System();
    Register_Main_Window_Class();
    Install_Game_Services();
    Load_Fonts();
    Load_Cursors();
    Init_Bitmap_Cache();
    Headless_Set_Present_Hook([] { Show_Frame(false); });
    Create_Main_Window(SW_SHOWNORMAL);
    Load_Main_Accelerators();
    Start_Game();
    Set_News_Page(ID_STANDINGS);
    Process_Pending_Messages();
    Show_Frame(true);
    gFrames.nShown = 0;
    HWND hwnd = Get_Main_Window();
    RUN run;
    int nFirstDay = Get_Current_Day();
    double d0 = Thread_Seconds();
    for (int n = 0; n < MAX_COMMANDS && Get_Current_Day() < Get_Playoff_Start_Day(); ++n) {
        Send_Message(hwnd, WM_COMMAND, IDM_PLAY_REST);
        Process_Pending_Messages();
        Show_Frame(true);
    }
    run.dSeconds = Thread_Seconds() - d0;
    run.nDays = Get_Current_Day() - nFirstDay;
    run.nFrames = gFrames.nShown;
    run.nScreenChecksum = Crc32(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(Screen_Pixels()),
                                                         sizeof(uint32_t) * SCREEN_WIDTH * SCREEN_HEIGHT));
    run.nChecksum = Game_State_Checksum();
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    int nPairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    gFrames.bSdlScaler = argc > 2 && std::string(argv[2]) == "sdl-scaler";
    const std::string sFolder = Make_Run_Folder("zurbo-window-season-bench");
    if (sFolder.empty() || !Prepare_Season_Folder(sFolder) || !Link_Game_Content(sFolder)) {
        std::fprintf(stderr, "cannot prepare the game folder\n");
        return 1;
    }
    if (!Open_Frames()) {
        std::fprintf(stderr, "cannot make the frame pictures: %s\n", SDL_GetError());
        return 1;
    }
    Install_Season_Responder();
    std::vector<double> aRatios;
    bool bSame = true;
    for (int i = 0; i < nPairs; ++i) {
        RUN plain = Play_Without_Window();
        RUN window = Play_In_Window();
        double dRatio = window.dSeconds / plain.dSeconds;
        aRatios.push_back(dRatio);
        bSame = bSame && plain.nChecksum == window.nChecksum && plain.nDays == window.nDays;
        std::printf(
            "pair %d: regular season (%d days) without window %.3f s, in the window %.3f s with %d frames shown; "
            "ratio %.2f; checksums %08x %08x; screen at the end %08x\n",
            i + 1, plain.nDays, plain.dSeconds, window.dSeconds, window.nFrames, dRatio, plain.nChecksum,
            window.nChecksum, window.nScreenChecksum);
    }
    std::sort(aRatios.begin(), aRatios.end());
    std::printf("window cost ratio: best %.2f, median %.2f (goal at most 1.30); %s\n", aRatios.front(),
                aRatios[aRatios.size() / 2], bSame ? "both runs play the same season" : "THE RUNS DIFFER");
    std::printf("internal errors reported %zu\n", Get_Reported_Errors().size());
    Reset_Window_System();
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::path(sFolder).parent_path(), ec);
    std::filesystem::remove_all(sFolder, ec);
    return bSame ? 0 : 1;
}
