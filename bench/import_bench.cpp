// The two imports that read a file of any size, fed 50 MB each against the
// default league: the statistics import (every league player's line again
// and again, eight numbers a line, with a line of a name nobody has now and
// then) and Input Rosters (the rosters as Output Rosters writes them, again
// and again). Reported in seconds per import (target: under 5 s in the
// Release build).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/roster_file.h"
#include "exchange/stats_import.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "platform/headless.h"
#include "platform/message_box.h"
#include "ui/shell/game_services.h"

namespace {

constexpr size_t FILE_BYTES = 50u << 20;

std::string gsFolder;

void Write_Bytes(const std::filesystem::path& path, const std::string& sBytes) {
    FILE* pFile = std::fopen(path.c_str(), "wb");
    if (pFile == nullptr) return;
    std::fwrite(sBytes.data(), 1, sBytes.size(), pFile);
    std::fclose(pFile);
}

// The text repeated until the file holds FILE_BYTES.
std::string Repeat_To_Size(const std::string& sUnit) {
    std::string s;
    s.reserve(FILE_BYTES + sUnit.size());
    while (s.size() < FILE_BYTES) s += sUnit;
    return s;
}

// The default league loaded, and a working folder of its own with the input
// and output folders, so the game folder stays as built.
bool Prepare() {
    if (!gsFolder.empty()) return true;
    std::filesystem::current_path(ZURBO_GAME_DIR);
    Install_Game_Services();
    if (!Load_Universe_File("Universe.dat")) return false;
    char szTemplate[] = "/tmp/zurbo-import-XXXXXX";
    if (mkdtemp(szTemplate) == nullptr) return false;
    gsFolder = szTemplate;
    std::filesystem::create_directories(gsFolder + "/input");
    std::filesystem::create_directories(gsFolder + "/output");
    std::filesystem::current_path(gsFolder);
    // Every box the imports show is answered at once.
    Headless_Set_Responder([](const UI_CALL&) -> std::optional<int> { return IDOK; });
    return true;
}

void Write_Stats_File() {
    std::string sUnit;
    int n = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (!Player_Exists(t, s)) continue;
            sUnit += Get_Player_Full_Name(t, s) + ",512,140,31,4,22,80,61,12\r\n";
            if (++n % 50 == 0) sUnit += "Nobody Known,1,2,3\r\n";
        }
    }
    Write_Bytes(std::filesystem::path(gsFolder) / "input" / "stats.csv", Repeat_To_Size(sUnit));
}

void BM_Stats_Import(benchmark::State& state) {
    if (!Prepare()) {
        state.SkipWithError("the default league did not load");
        return;
    }
    Write_Stats_File();
    const int anCategory[IMPORT_FIELDS] = {IC_AT_BATS, IC_HITS, IC_DOUBLES, IC_TRIPLES,
                                           IC_HOMERS,  IC_RBIS, IC_WALKS,   IC_STOLEN_BASES};
    IMPORT_RESULT result;
    for (auto _ : state) {
        result = Import_Stats_From_File("stats.csv", anCategory, PERIOD_THIS_SEASON);
        Headless_Clear_Calls();
    }
    state.counters["lines"] = result.nLines;
    state.counters["MB"] = double(FILE_BYTES) / (1 << 20);
}
BENCHMARK(BM_Stats_Import)->Unit(benchmark::kSecond)->Iterations(1);

void BM_Roster_Import(benchmark::State& state) {
    if (!Prepare()) {
        state.SkipWithError("the default league did not load");
        return;
    }
    Output_Rosters();
    std::vector<unsigned char> written;
    FILE* pFile = std::fopen((std::filesystem::path(gsFolder) / "output" / "rosters.txt").c_str(), "rb");
    if (pFile == nullptr) {
        state.SkipWithError("the rosters were not written");
        return;
    }
    std::string sUnit;
    char buffer[65536];
    size_t nRead;
    while ((nRead = std::fread(buffer, 1, sizeof buffer, pFile)) > 0) sUnit.append(buffer, nRead);
    std::fclose(pFile);
    std::filesystem::create_directories(gsFolder + "/INPUT");
    Write_Bytes(std::filesystem::path(gsFolder) / "INPUT" / "ROSTERS.TXT", Repeat_To_Size(sUnit));
    for (auto _ : state) {
        Input_Rosters();
        Headless_Clear_Calls();
    }
    state.counters["MB"] = double(FILE_BYTES) / (1 << 20);
}
BENCHMARK(BM_Roster_Import)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
