// The Standings page of the default league painted whole, as on every paint
// message, and its rows alone, as after every simulated day, into a DC over
// the screen. Reported in microseconds per paint (target: under 2 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/universe.h"
#include "platform/draw.h"
#include "platform/window.h"
#include "ui/bitmaps.h"
#include "ui/game_services.h"
#include "ui/pages/standings_page.h"

static void Prepare_Default_League() {
    std::filesystem::current_path(ZURBO_GAME_DIR);
    Reset_Window_System();
    Install_Game_Services();
    Init_Bitmap_Cache();
    Load_Universe_File("Universe.dat");
    Update_Standings();
    const int anColumns[] = {2, 0, 5, 11};
    for (int k = 0; k < 4; ++k) Set_Universe_Value(UV_STANDINGS_COL1 + k, anColumns[k]);
    Set_Universe_Value(UV_PAGE_LEAGUE, 1);  // the larger league: 16 clubs
}

static void Paint_Loop(benchmark::State& state, void (*pPaint)(HDC)) {
    Prepare_Default_League();
    for (auto _ : state) {
        HDC hdc = Create_Screen_Dc();
        pPaint(hdc);
        Release_Dc(hdc);
    }
}

static void BM_Standings_Page(benchmark::State& state) { Paint_Loop(state, &Paint_Standings_Page); }
static void BM_Standings_Rows(benchmark::State& state) { Paint_Loop(state, &Paint_Standings_Rows); }
BENCHMARK(BM_Standings_Page)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Standings_Rows)->Unit(benchmark::kMicrosecond);
