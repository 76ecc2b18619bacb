// Time and size of saving and loading a game in progress, raw and compressed.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/saved_game.h"
#include "model/universe.h"
#include "platform/headless.h"

namespace {

// A league of 30 clubs with full rosters, career and season lines, schedules
// and finances, the way a game looks in mid-season.
void Build_Game_State() {
    std::memset(&gU, 0, sizeof gU);
    Seed_Random(2027);
    gU.anLeagueSettings[LS_GAMES_PER_SEASON] = 162;
    gU.anLeagueSettings[LS_START_YEAR] = 2027;
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        TEAM& team = gU.aTeams[nTeam];
        if (nTeam >= 30 && nTeam < MAX_LEAGUE_TEAMS) {
            team.anTeamStats[TS_CONTROL] = CONTROL_EMPTY;
            continue;
        }
        std::snprintf(team.aszStrings[TSTR_CITY], 32, "City %d", nTeam);
        std::snprintf(team.aszStrings[TSTR_NICKNAME], 32, "Club %d", nTeam);
        team.anTeamStats[TS_DIVISION] = nTeam / 5;
        team.anTeamStats[TS_CITY] = nTeam;
        for (int nSlot = 0; nSlot < 60; ++nSlot) {
            PLAYER& player = team.aRoster[nSlot];
            std::snprintf(player.szLastName, sizeof player.szLastName, "Surname%d", Random_Int(1500));
            std::snprintf(player.szFirstName, sizeof player.szFirstName, "Name%d", Random_Int(400));
            player.nPlayerID = nTeam * 70 + nSlot + 1;
            player.anAttribute[PA_POSITION] = static_cast<int16_t>(nSlot >= 40 ? PITCHER : 1 + nSlot % 8);
            player.anAttribute[PA_AGE] = static_cast<int16_t>(21 + Random_Int(16));
            player.anAttribute[PA_SALARY] = static_cast<int16_t>(170 + Random_Int(9000));
            for (int nPeriod = 0; nPeriod < NUM_STORED_PERIODS; ++nPeriod) {
                int nScale = nPeriod == PERIOD_CAREER ? 8 : 1;
                int16_t* pBat = player.anBatting[nPeriod];
                pBat[BAT_G] = static_cast<int16_t>(nScale * Random_Int(160));
                pBat[BAT_AB] = static_cast<int16_t>(nScale * Random_Int(600));
                pBat[BAT_H] = static_cast<int16_t>(pBat[BAT_AB] * (220 + Random_Int(100)) / 1000);
                pBat[BAT_2B] = static_cast<int16_t>(pBat[BAT_H] / 5);
                pBat[BAT_HR] = static_cast<int16_t>(nScale * Random_Int(35));
                pBat[BAT_BB] = static_cast<int16_t>(nScale * Random_Int(80));
                pBat[BAT_K] = static_cast<int16_t>(nScale * Random_Int(150));
                if (nSlot >= 40) {
                    int16_t* pPit = player.anPitching[nPeriod];
                    pPit[PIT_G] = static_cast<int16_t>(nScale * Random_Int(60));
                    pPit[PIT_OUTS] = static_cast<int16_t>(nScale * Random_Int(600));
                    pPit[PIT_H] = static_cast<int16_t>(pPit[PIT_OUTS] / 3);
                    pPit[PIT_K] = static_cast<int16_t>(pPit[PIT_OUTS] / 4);
                    pPit[PIT_ER] = static_cast<int16_t>(pPit[PIT_OUTS] / 7);
                }
            }
        }
        for (int nDay = 5; nDay < 185; ++nDay) {
            team.aSchedule[nDay].nOpponent = (nDay % 2 ? 1 : -1) * (1 + (nTeam + nDay) % 30);
            team.aSchedule[nDay].nTime = 705;
        }
        for (int n = 0; n < NUM_STORED_FINANCIAL_STATS; ++n) team.anFinancialStats[n] = Random_Int(3000000);
    }
}

// One file per run, so two runs at once do not overwrite each other's.
const std::string& Save_Path() {
    static const std::string path = "/tmp/zurbo_bench_save_" + std::to_string(getpid()) + ".zrb";
    return path;
}

void Report_Size(benchmark::State& state) {
    FILE* pFile = std::fopen(Save_Path().c_str(), "rb");
    if (pFile == nullptr) return;
    std::fseek(pFile, 0, SEEK_END);
    state.counters["file_bytes"] = static_cast<double>(std::ftell(pFile));
    std::fclose(pFile);
}

// Changes one byte in every chunk of the saved image, as playing on between
// two saves changes most of them, so each save compresses every chunk.
void Touch_Every_Chunk() {
    uint8_t* pImage = reinterpret_cast<uint8_t*>(&gU);
    for (size_t nOffset = 100; nOffset < sizeof gU; nOffset += SAVE_CHUNK_BYTES) pImage[nOffset] ^= 1;
}

// A save after play (every chunk changed since the last one).
void BM_Save(benchmark::State& state) {
    Build_Game_State();
    Set_Universe_Value(UV_COMPRESS_SAVES, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Touch_Every_Chunk();
        benchmark::DoNotOptimize(Save_Game(Save_Path()));
        Headless_Clear_Calls();
    }
    Report_Size(state);
    std::remove(Save_Path().c_str());
}

// The same game saved again with nothing changed.
void BM_Save_Unchanged(benchmark::State& state) {
    Build_Game_State();
    Set_Universe_Value(UV_COMPRESS_SAVES, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Save_Game(Save_Path()));
        Headless_Clear_Calls();
    }
    Report_Size(state);
    std::remove(Save_Path().c_str());
}

// Loads the game saved once; a save that fails or a file refused ends the
// run with the reason rather than timing a failure.
void BM_Load(benchmark::State& state) {
    Build_Game_State();
    Set_Universe_Value(UV_COMPRESS_SAVES, static_cast<int>(state.range(0)));
    if (Save_Game(Save_Path()) != SAVE_OK) {
        state.SkipWithError("the game could not be saved");
        return;
    }
    for (auto _ : state) {
        if (Load_Universe_File(Save_Path()) != 1) {
            state.SkipWithError("the saved game did not load");
            break;
        }
        Headless_Clear_Calls();
    }
    Report_Size(state);
    std::remove(Save_Path().c_str());
}

}  // namespace

BENCHMARK(BM_Save)->Arg(0)->Arg(1)->ArgName("compressed")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save_Unchanged)->Arg(0)->Arg(1)->ArgName("compressed")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load)->Arg(0)->Arg(1)->ArgName("compressed")->Unit(benchmark::kMillisecond);
