// What a league's history shows a player who checks it: every fielder's
// career line at a position he has played for a while holds the plays and
// the fielding average of that position, and every club's last season drew
// no more fans to a game than its park holds. Checked on the default league
// as built and on a league that has played seasons.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/arithmetic.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "players/rate_factors.h"

// A career at a position counts from this many games.
constexpr int HISTORY_CAREER_GAMES = 100;
// Plays (putouts and assists) per game, in per mille of the position's norm.
constexpr int HISTORY_PLAYS_LOW = 650;
constexpr int HISTORY_PLAYS_HIGH = 1350;
// The error rate (1000 - fielding average) at most this, in per mille of the
// position's; a sure glove may make none at all.
constexpr int HISTORY_ERRORS_HIGH = 2500;

inline void Expect_Fielding_Careers_In_Band(const std::string& sWhen) {
    int nLines = 0;
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < FIRST_PITCHER_SLOT; ++s) {
            if (!Player_Exists(t, s)) continue;
            for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
                auto F = [&](int nStat) { return Get_Player_Fielding_Stat(t, s, PERIOD_CAREER, p, nStat); };
                const int nGames = F(FLD_G);
                if (nGames < HISTORY_CAREER_GAMES) continue;
                ++nLines;
                const int nPlays = F(FLD_PO) + F(FLD_A);
                const int nChances = nPlays + F(FLD_E);
                const std::string sWho = sWhen + ": " + Get_Team_String(t, TSTR_ABBREV) + " slot " + std::to_string(s) +
                                         " position " + std::to_string(p) + ", " + std::to_string(nGames) + " games, " +
                                         std::to_string(F(FLD_PO)) + " PO " + std::to_string(F(FLD_A)) + " A " +
                                         std::to_string(F(FLD_E)) + " E";
                const int nRange = Get_Range_Factor_For_Split(t, s, p, PERIOD_CAREER);
                EXPECT_GE(nRange, HISTORY_PLAYS_LOW) << sWho;
                EXPECT_LE(nRange, HISTORY_PLAYS_HIGH) << sWho;
                ASSERT_GT(nChances, 0) << sWho;
                const int nErrorRate = 1000 - Mul_Div(1000, nPlays, nChances);
                const int nLeagueRate = 1000 - Get_League_Fielding_Pct(p);
                EXPECT_LE(Mul_Div(1000, nErrorRate, nLeagueRate), HISTORY_ERRORS_HIGH) << sWho;
            }
        }
    }
    EXPECT_GT(nLines, 200) << sWhen << ": the league's veterans have careers in the field";
}

inline void Expect_Last_Season_Crowds_Fit_Parks(const std::string& sWhen) {
    for (int t = 0; t < Count_Teams(); ++t) {
        const int nHomeGames = Get_Team_Financial_Stat(t, FS_HOME_GAMES_LAST_SEASON);
        const int nCrowds = Get_Team_Financial_Stat(t, FS_ATTENDANCE_LAST_SEASON);
        const int nGate = Get_Team_Financial_Stat(t, FS_GATE_LAST_SEASON);
        const std::string sWho = sWhen + ": " + Get_Team_String(t, TSTR_ABBREV);
        ASSERT_GT(nHomeGames, 0) << sWho;
        EXPECT_GT(nCrowds, 0) << sWho;
        EXPECT_LE(int64_t{nCrowds}, int64_t{Get_Team_Stadium_Stat(t, SA_CAPACITY)} * nHomeGames)
            << sWho << ": " << nCrowds / nHomeGames << " a game";
        EXPECT_GT(nGate, 0) << sWho;
    }
}
