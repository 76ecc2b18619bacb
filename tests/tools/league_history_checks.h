// What a league's history shows a player who checks it: every fielder's
// career line at a position he has played for a while holds the plays and
// the fielding average of that position, every club's last season drew no
// more fans to a game than its park holds, and no career or season reaches
// beyond the real ones. Checked on the default league
// as built and on a league that has played seasons.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/team.h"

// A career at a position counts from this many games.
constexpr int HISTORY_CAREER_GAMES = 100;
// A regular started at least three of every four of those games; a line
// made mostly of late innings in the field holds fewer plays a game, as a
// real one does, and is held only to the upper bounds.
constexpr int HISTORY_REGULAR_STARTS = 750;
// Plays (putouts and assists) per game, in per mille of the league's
// regulars at the position. The engine's outfielders make fewer plays a game
// than the built history's norms, so a poor glove who played a full season
// in the engine's hands, measured against a league still mostly history,
// comes out below two thirds of the norm; the floor leaves him room.
constexpr int HISTORY_PLAYS_LOW = 600;
constexpr int HISTORY_PLAYS_HIGH = 1350;
// The error rate (1000 - fielding average) at most this, in per mille of the
// league's at the position (a poor glove at first base, where errors are
// rare, makes three times as many, and more when he was projected for a
// part-time season's chances: the engine's error chance grows as projected
// chances fall, whatever games he plays); a sure glove may make none at all.
constexpr int HISTORY_ERRORS_HIGH = 3500;

// A position's career totals over the whole league.
struct HISTORY_POSITION {
    int64_t nRegularGames = 0;
    int64_t nRegularPlays = 0;
    int64_t nPlays = 0;
    int64_t nErrors = 0;
};

inline int History_Fielding(int nTeam, int nSlot, int nPosition, int nStat) {
    return Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_CAREER, nPosition, nStat);
}

inline bool Is_History_Regular(int nTeam, int nSlot, int nPosition) {
    const int nGames = History_Fielding(nTeam, nSlot, nPosition, FLD_G);
    const int nStarts = History_Fielding(nTeam, nSlot, nPosition, FLD_GS);
    return nGames >= HISTORY_CAREER_GAMES && int64_t{nStarts} * 1000 >= int64_t{nGames} * HISTORY_REGULAR_STARTS;
}

// The norms a career is measured against are the league's own: the engine's
// seasons and the league builder's history count alike.
inline HISTORY_POSITION Sum_History_Position(int nPosition) {
    HISTORY_POSITION sum;
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < FIRST_PITCHER_SLOT; ++s) {
            if (!Player_Exists(t, s)) continue;
            auto F = [&](int nStat) { return int64_t{History_Fielding(t, s, nPosition, nStat)}; };
            sum.nPlays += F(FLD_PO) + F(FLD_A);
            sum.nErrors += F(FLD_E);
            if (!Is_History_Regular(t, s, nPosition)) continue;
            sum.nRegularGames += F(FLD_G);
            sum.nRegularPlays += F(FLD_PO) + F(FLD_A);
        }
    }
    return sum;
}

inline void Expect_Fielding_Careers_In_Band(const std::string& sWhen) {
    int nLines = 0;
    for (int p = CATCHER; p <= RIGHT_FIELDER; ++p) {
        const HISTORY_POSITION league = Sum_History_Position(p);
        ASSERT_GT(league.nRegularGames, 0) << sWhen << ": position " << p;
        const int64_t nLeagueErrorRate = 1000 - league.nPlays * 1000 / (league.nPlays + league.nErrors);
        for (int t = 0; t < Count_Teams(); ++t) {
            for (int s = 0; s < FIRST_PITCHER_SLOT; ++s) {
                if (!Player_Exists(t, s)) continue;
                auto F = [&](int nStat) { return History_Fielding(t, s, p, nStat); };
                const int nGames = F(FLD_G);
                if (nGames < HISTORY_CAREER_GAMES) continue;
                ++nLines;
                const int64_t nPlays = F(FLD_PO) + F(FLD_A);
                const int64_t nChances = nPlays + F(FLD_E);
                const std::string sWho = sWhen + ": " + Get_Team_String(t, TSTR_ABBREV) + " slot " + std::to_string(s) +
                                         " position " + std::to_string(p) + ", " + std::to_string(nGames) + " games (" +
                                         std::to_string(F(FLD_GS)) + " started), " + std::to_string(F(FLD_PO)) +
                                         " PO " + std::to_string(F(FLD_A)) + " A " + std::to_string(F(FLD_E)) + " E";
                // Plays a game in per mille of the league's regulars.
                const int64_t nRange = nPlays * 1000 * league.nRegularGames / (int64_t{nGames} * league.nRegularPlays);
                if (Is_History_Regular(t, s, p)) {
                    EXPECT_GE(nRange, HISTORY_PLAYS_LOW) << sWho;
                }
                EXPECT_LE(nRange, HISTORY_PLAYS_HIGH) << sWho;
                ASSERT_GT(nChances, 0) << sWho;
                const int64_t nErrorRate = 1000 - nPlays * 1000 / nChances;
                EXPECT_LE(nErrorRate * 1000, nLeagueErrorRate * HISTORY_ERRORS_HIGH) << sWho;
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

// The real records a league's history stays within: the highest career
// batting, on-base and slugging averages over 4,000 at bats and more
// (.366, .482, .690), the most relief appearances in a season (106) and the
// most appearances in a career (1,252).
constexpr int HISTORY_LONG_CAREER_AT_BATS = 4000;

struct HISTORY_BOUND {
    const char* pszWhat;
    int nPeriod;
    bool bLongCareerBatters;  // only batters of long careers count
    int (*pValue)(int nTeam, int nSlot, int nPeriod);
    int nHighest;
};

inline const HISTORY_BOUND aHistoryBounds[] = {
    {"career batting average", PERIOD_CAREER, true,
     [](int t, int s, int p) { return Get_Player_Derived_Stat(t, s, p, DS_AVG); }, 366},
    {"career on-base average", PERIOD_CAREER, true,
     [](int t, int s, int p) { return Get_Player_Derived_Stat(t, s, p, DS_OBP); }, 482},
    {"career slugging average", PERIOD_CAREER, true,
     [](int t, int s, int p) { return Get_Player_Derived_Stat(t, s, p, DS_SLG); }, 690},
    {"relief appearances last season", PERIOD_LAST_SEASON, false,
     [](int t, int s, int p) {
         return Get_Player_Pitching_Stat(t, s, p, PIT_G) - Get_Player_Pitching_Stat(t, s, p, PIT_GS);
     },
     106},
    {"career appearances", PERIOD_CAREER, false,
     [](int t, int s, int p) { return Get_Player_Pitching_Stat(t, s, p, PIT_G); }, 1252},
};

inline void Expect_Careers_Within_Real_Records(const std::string& sWhen) {
    for (const HISTORY_BOUND& bound : aHistoryBounds) {
        int nLines = 0;
        for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
            for (int s = 0; s < ROSTER_SLOTS; ++s) {
                if (!Player_Exists(t, s)) continue;
                if (bound.bLongCareerBatters &&
                    Get_Player_Batting_Stat(t, s, bound.nPeriod, BAT_AB) < HISTORY_LONG_CAREER_AT_BATS)
                    continue;
                ++nLines;
                EXPECT_LE(bound.pValue(t, s, bound.nPeriod), bound.nHighest)
                    << sWhen << ": " << bound.pszWhat << " of team " << t << " slot " << s;
            }
        }
        EXPECT_GT(nLines, 20) << sWhen << ": " << bound.pszWhat;
    }
}
