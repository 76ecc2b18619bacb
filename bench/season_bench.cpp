// One whole year of the default league with no window, as the Play command
// runs it: a new game with one human club, the regular season, the
// post-season and the off-season into the next season. Prints the seconds
// of each phase on one core, the games played and the league's line per
// team-game of the regular season.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "league_totals.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "platform/crc32.h"
#include "platform/error_log.h"
#include "platform/headless.h"
#include "season/manager_hall_of_fame.h"
#include "season/season_driver.h"

namespace {

constexpr unsigned SEED = 2024;
constexpr int HUMAN_TEAM = 5;
// Innings replace the start time of a game that was played.
constexpr int LAST_INNINGS = 99;

// CPU time of this thread: the year on one core, whatever else runs.
double Thread_Seconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

int Count_Played_Games() {
    int n = 0;
    for (int t = 0; t < Count_Teams(); ++t) {
        for (const SCHEDULE_ENTRY& e : gU.aTeams[t].aSchedule) n += e.nOpponent > 0 && e.nTime <= LAST_INNINGS;
    }
    return n;
}

void Print_League_Line(int nRegularGames) {
    const auto B = League_Batting_Total;
    const auto P = League_Pitching_Total;
    const auto F = League_Fielding_Total;
    const double dTeamGames = 2.0 * nRegularGames;
    const double dAB = B(BAT_AB), dH = B(BAT_H), dBB = B(BAT_BB), dHBP = B(BAT_HBP), dSF = B(BAT_SF);
    const double dTB = dH + B(BAT_2B) + 2 * B(BAT_3B) + 3 * B(BAT_HR);
    std::printf(
        "per team-game: R %.2f  H %.2f  2B %.2f  3B %.2f  HR %.2f  BB %.2f  SO %.2f  SB %.2f  CS %.2f  E %.2f  GIDP "
        "%.2f\n",
        B(BAT_R) / dTeamGames, dH / dTeamGames, B(BAT_2B) / dTeamGames, B(BAT_3B) / dTeamGames, B(BAT_HR) / dTeamGames,
        dBB / dTeamGames, B(BAT_K) / dTeamGames, B(BAT_SB) / dTeamGames, B(BAT_CS) / dTeamGames, F(FLD_E) / dTeamGames,
        B(BAT_GIDP) / dTeamGames);
    std::printf("AVG %.3f  OBP %.3f  SLG %.3f  ERA %.2f\n", dH / dAB, (dH + dBB + dHBP) / (dAB + dBB + dHBP + dSF),
                dTB / dAB, 27.0 * P(PIT_ER) / P(PIT_OUTS));
}

void One_Whole_Year(benchmark::State& state) {
    const std::filesystem::path folder = Make_Run_Folder("zurbo-season-bench");
    if (folder.empty() || !Prepare_Season_Folder(folder.string())) {
        state.SkipWithError("cannot copy the game folder");
        return;
    }
    Install_Season_Responder();
    for (auto _ : state) {
        Forget_Hall_Of_Fame();
        Clear_Reported_Errors();
        Start_Driven_Game(SEED, HUMAN_TEAM);
        Headless_Clear_Calls();
        const double d0 = Thread_Seconds();
        Play_Regular_Season();
        const double d1 = Thread_Seconds();
        int nRegularGames = 0;
        for (int t = 0; t < Count_Teams(); ++t) nRegularGames += Get_Team_Wins(t);
        Play_Post_Season();
        const double d2 = Thread_Seconds();
        const int nGames = Count_Played_Games();
        state.PauseTiming();
        Print_League_Line(nRegularGames);
        state.ResumeTiming();
        const double d3 = Thread_Seconds();
        Play_Off_Season();
        const double d4 = Thread_Seconds();
        std::printf("regular season %.3f s  post-season %.3f s  off-season %.3f s  whole year %.3f s\n", d1 - d0,
                    d2 - d1, d4 - d3, (d1 - d0) + (d2 - d1) + (d4 - d3));
        std::printf("games played %d (regular season %d, post-season %d)  internal errors reported %zu\n", nGames,
                    nRegularGames, nGames - nRegularGames, Get_Reported_Errors().size());
        // The same seed gives the same year: the checksum of the game state
        // shows that a faster build plays the same games.
        std::printf("game state checksum %08x\n",
                    Crc32(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(&gU), sizeof gU)));
        state.counters["regular_s"] = d1 - d0;
        state.counters["post_s"] = d2 - d1;
        state.counters["off_s"] = d4 - d3;
        state.counters["games"] = nGames;
        Headless_Clear_Calls();
    }
    std::error_code ec;
    std::filesystem::current_path(folder.parent_path(), ec);
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(One_Whole_Year)->Iterations(1)->Unit(benchmark::kSecond);
