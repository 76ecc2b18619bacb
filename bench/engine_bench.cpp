// A season's worth of games of the default league: 2,430 games, every club
// once a day with a day off after every ninth, 81 at home and 81 away, with
// full statistics credit and no files. Prints how fast the engine plays and
// the league's line per team-game.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <utility>

#include "engine/game_loop.h"
#include "engine/game_record.h"
#include "league_totals.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/saved_game.h"
#include "model/standings.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "players/injuries.h"
#include "season/daily_injuries.h"

namespace {

constexpr int GAMES = 2430;

// CPU time of this thread: games per second on one core, whatever else runs.
double Thread_Seconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct TALLY {
    long nGames = 0, nHomeWins = 0, nExtra = 0, nStarts = 0, nComplete = 0, nDoublePlays = 0;
};

void Count_Game(const GAME* g, TALLY& t) {
    ++t.nGames;
    if (Home_Team_Won(g)) ++t.nHomeWins;
    if (Get_Half_Inning(g) >= 18) ++t.nExtra;
    for (int nSide = 0; nSide < 2; ++nSide) {
        ++t.nStarts;
        if (Is_Complete_Game(g, nSide)) ++t.nComplete;
    }
    for (int n = 0; n < g->nEvent; ++n) {
        const PLAY_RESULT& p = g->aPlay[n];
        if ((p.nResult == PR_GROUND_OUT && Get_Play_Outs(&p) == 2) || p.nResult == PR_DOUBLED_OFF ||
            p.nResult == PR_TAG_UP_OUT) {
            ++t.nDoublePlays;
        }
    }
}

// The k-th pairing of a round of a round robin (the circle method): the
// last club meets the round's club, the others pair off around it.
void Pair_Clubs(int nTeams, int nRound, int k, int& nHome, int& nVisitor) {
    int nOthers = nTeams - 1;
    if (k == 0) {
        nHome = nRound;
        nVisitor = nOthers;
        return;
    }
    nHome = (nRound + k) % nOthers;
    nVisitor = (nRound - k + nOthers) % nOthers;
}

}  // namespace

int main() {
    std::memset(&gU, 0, sizeof gU);
    if (Load_Universe_File(std::string(ZURBO_GAME_DIR) + "/Universe.dat") != 1) {
        std::fprintf(stderr, "cannot load the default league\n");
        return 1;
    }
    Seed_Random(2024);
    gU.anSeasonDates[SD_ALL_STAR_DAY] = 250;  // no All-Star break in this run
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) Clear_Team_Totals(t);
    auto pGame = std::make_unique<GAME>();
    TALLY tally;
    double dSeconds = 0;
    int nGamesPerDay = nTeams / 2;
    int nGameDays = GAMES / nGamesPerDay;
    for (int n = 0; n < GAMES; ++n) {
        int nGameDay = n / nGamesPerDay;
        // Every club plays once a day, and a day off follows every ninth day
        // of games, as a season spreads its games over games + games / 9 days.
        int nDay = nGameDay + nGameDay / 9;
        if (n % nGamesPerDay == 0) {
            Set_Current_Day(nDay);
            Recover_All_Players(nGameDay > 0 && nGameDay % 9 == 0 ? 2 : 1);
        }
        // The second half of the season plays the rounds of the first again
        // with every visit returned.
        int nHalf = nGameDays / 2;
        int nHome, nVisitor;
        Pair_Clubs(nTeams, nGameDay % nHalf % (nTeams - 1), n % nGamesPerDay, nHome, nVisitor);
        if (nGameDay >= nHalf) std::swap(nHome, nVisitor);
        std::memset(pGame.get(), 0, sizeof(GAME));
        double dStart = Thread_Seconds();
        Play_Game(nHome, nVisitor, nDay, pGame.get());
        dSeconds += Thread_Seconds() - dStart;
        Count_Game(pGame.get(), tally);
        for (int t : {nHome, nVisitor}) Set_Next_Starter(t, (Get_Next_Starter(t) + 1) % 5);
    }

    const auto B = League_Batting_Total;
    const auto P = League_Pitching_Total;
    const auto F = League_Fielding_Total;
    double dTeamGames = 2.0 * tally.nGames;
    double dAB = B(BAT_AB), dH = B(BAT_H), dBB = B(BAT_BB), dHBP = B(BAT_HBP), dSF = B(BAT_SF);
    double dTB = dH + B(BAT_2B) + 2 * B(BAT_3B) + 3 * B(BAT_HR);
    std::printf("games %ld in %.3f s: %.0f games per second\n", tally.nGames, dSeconds, tally.nGames / dSeconds);
    std::printf(
        "per team-game: R %.2f  H %.2f  2B %.2f  3B %.2f  HR %.2f  BB %.2f  SO %.2f  SB %.2f  CS %.2f  E %.2f  DP "
        "%.2f\n",
        B(BAT_R) / dTeamGames, dH / dTeamGames, B(BAT_2B) / dTeamGames, B(BAT_3B) / dTeamGames, B(BAT_HR) / dTeamGames,
        dBB / dTeamGames, B(BAT_K) / dTeamGames, B(BAT_SB) / dTeamGames, B(BAT_CS) / dTeamGames, F(FLD_E) / dTeamGames,
        tally.nDoublePlays / dTeamGames);
    std::printf("AVG %.3f  OBP %.3f  SLG %.3f  ERA %.2f\n", dH / dAB, (dH + dBB + dHBP) / (dAB + dBB + dHBP + dSF),
                dTB / dAB, 27.0 * P(PIT_ER) / P(PIT_OUTS));
    std::printf("complete games per start %.3f  home win share %.3f  extra-inning share %.3f\n",
                double(tally.nComplete) / tally.nStarts, double(tally.nHomeWins) / tally.nGames,
                double(tally.nExtra) / tally.nGames);
    std::printf("internal errors reported: %zu\n", Get_Reported_Errors().size());
    for (size_t n = 0; n < Get_Reported_Errors().size() && n < 5; ++n)
        std::printf("  %s\n", Get_Reported_Errors()[n].c_str());
    return 0;
}
