// The player statistics export of the default league: every player's career
// batting line and every player's vital statistics, sorted, in each of the
// four file forms. Reported in milliseconds per file (target: under 50 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "exchange/stats_export.h"
#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "ui/shell/game_services.h"

static std::string gsFolder;

static void Prepare_Default_League() {
    std::filesystem::current_path(ZURBO_GAME_DIR);
    Install_Game_Services();
    Load_Universe_File("Universe.dat");
    char szTemplate[] = "/tmp/zurbo-export-XXXXXX";
    if (gsFolder.empty() && mkdtemp(szTemplate) != nullptr) gsFolder = szTemplate;
}

// Every club: a selection past both leagues.
static constexpr int ALL_CLUBS = 127;

static void BM_Export(benchmark::State& state) {
    Prepare_Default_League();
    const int nPage = static_cast<int>(state.range(0));
    const int nForm = static_cast<int>(state.range(1));
    const int32_t nKey = nPage == STATS_BATTING ? DS_AVG : SORT_BY_LAST_NAME;
    const std::string sPath = gsFolder + "/stats";
    for (auto _ : state) {
        if (Output_Player_Stats(sPath, ALL_CLUBS, PERIOD_CAREER, nPage, nKey, nForm) != 1) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    std::filesystem::remove(sPath);
}
BENCHMARK(BM_Export)
    ->ArgNames({"page", "form"})
    ->ArgsProduct({{STATS_BATTING, STATS_VITALS},
                   {STATS_TAB_SEPARATED, STATS_COMMA_SEPARATED, STATS_FIXED_WIDTH, STATS_HTML}})
    ->Unit(benchmark::kMillisecond);
