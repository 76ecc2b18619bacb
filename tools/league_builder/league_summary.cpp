#include "league_summary.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "model/finances.h"
#include "model/game_state.h"
#include "model/league.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/new_players.h"
#include "players/player_value.h"

namespace {

std::string Format(const char* pszFormat, auto... args) {
    char sz[256];
    std::snprintf(sz, sizeof sz, pszFormat, args...);
    return sz;
}

bool Is_Active_Slot(int nSlot) {
    return nSlot <= LAST_ACTIVE_BATTER_SLOT || (nSlot >= FIRST_PITCHER_SLOT && nSlot <= LAST_ACTIVE_PITCHER_SLOT);
}

// Sums of predicted counts over the active players of the league clubs.
struct LINE_TOTALS {
    long nAtBats = 0, nHits = 0, nDoubles = 0, nTriples = 0, nHomeRuns = 0, nWalks = 0, nHitByPitch = 0,
         nStrikeouts = 0, nBatters = 0, nOuts = 0, nEarned = 0;
};

std::string Batting_Line(const LINE_TOTALS& t) {
    long nPlate = t.nAtBats + t.nWalks + t.nHitByPitch;
    long nBases = t.nHits + t.nDoubles + 2 * t.nTriples + 3 * t.nHomeRuns;
    double d = 596.0 / static_cast<double>(std::max(1L, nPlate));
    return Format("  batters  %.3f/%.3f/%.3f  per 596 PA: H %.1f 2B %.1f 3B %.1f HR %.1f BB %.1f K %.1f HBP %.1f\n",
                  t.nHits / static_cast<double>(std::max(1L, t.nAtBats)),
                  (t.nHits + t.nWalks + t.nHitByPitch) / static_cast<double>(std::max(1L, nPlate)),
                  nBases / static_cast<double>(std::max(1L, t.nAtBats)), t.nHits * d, t.nDoubles * d, t.nTriples * d,
                  t.nHomeRuns * d, t.nWalks * d, t.nStrikeouts * d, t.nHitByPitch * d);
}

std::string Pitching_Line(const LINE_TOTALS& t) {
    long nAgainst = t.nBatters - t.nWalks - t.nHitByPitch;
    long nBases = t.nHits + t.nDoubles + 2 * t.nTriples + 3 * t.nHomeRuns;
    double d = 596.0 / static_cast<double>(std::max(1L, t.nBatters));
    return Format("  pitchers %.3f/%.3f/%.3f against, ERA %.2f  per 596 BF: H %.1f HR %.1f BB %.1f K %.1f HBP %.1f\n",
                  t.nHits / static_cast<double>(std::max(1L, nAgainst)),
                  (t.nHits + t.nWalks + t.nHitByPitch) / static_cast<double>(std::max(1L, t.nBatters)),
                  nBases / static_cast<double>(std::max(1L, nAgainst)), 27.0 * t.nEarned / std::max(1L, t.nOuts),
                  t.nHits * d, t.nHomeRuns * d, t.nWalks * d, t.nStrikeouts * d, t.nHitByPitch * d);
}

void Add_Batter(LINE_TOTALS& t, int nTeam, int nSlot) {
    auto B = [&](int n) { return Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, n); };
    t.nAtBats += B(BAT_AB);
    t.nHits += B(BAT_H);
    t.nDoubles += B(BAT_2B);
    t.nTriples += B(BAT_3B);
    t.nHomeRuns += B(BAT_HR);
    t.nWalks += B(BAT_BB);
    t.nHitByPitch += B(BAT_HBP);
    t.nStrikeouts += B(BAT_K);
}

void Add_Pitcher(LINE_TOTALS& t, int nTeam, int nSlot) {
    auto P = [&](int n) { return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, n); };
    t.nBatters += P(PIT_BF);
    t.nHits += P(PIT_H);
    t.nDoubles += P(PIT_2B);
    t.nTriples += P(PIT_3B);
    t.nHomeRuns += P(PIT_HR);
    t.nWalks += P(PIT_BB);
    t.nHitByPitch += P(PIT_HBP);
    t.nStrikeouts += P(PIT_K);
    t.nOuts += P(PIT_OUTS);
    t.nEarned += P(PIT_ER);
}

}  // namespace

std::string Format_League_Summary() {
    std::string s;
    int nTeams = Count_Teams();
    s += Format("Clubs: %d in %d leagues (%s %d, %s %d), %d cities\n", nTeams, Count_Leagues(),
                Get_League_Name(0).c_str(), Get_Teams_In_League(0), Get_League_Name(1).c_str(), Get_Teams_In_League(1),
                Count_Cities());
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        s += Format("  %-10s", Get_Division_Name(d).c_str());
        for (int t = 0; t < nTeams; ++t) {
            if (Get_Team_Division(t) == d) s += " " + Get_Team_String(t, TSTR_ABBREV);
        }
        s += "\n";
    }

    int nLeague = 0;
    int nActive = 0;
    int anPool[4] = {};
    LINE_TOTALS batting;
    LINE_TOTALS pitching;
    std::vector<int> ratings;
    for (int t = 0; t < NUM_TEAM_SLOTS; ++t) {
        for (int p = 0; p < ROSTER_SLOTS; ++p) {
            if (!Player_Exists(t, p)) continue;
            if (t >= MAX_LEAGUE_TEAMS) {
                ++anPool[t - MAX_LEAGUE_TEAMS];
                continue;
            }
            ++nLeague;
            ratings.push_back(Get_Player_Rating(t, p));
            if (!Is_Active_Slot(p)) continue;
            ++nActive;
            if (p < FIRST_PITCHER_SLOT) {
                Add_Batter(batting, t, p);
            } else {
                Add_Pitcher(pitching, t, p);
            }
        }
    }
    s += Format("Players: %d on the clubs (%d active), free agents %d batters and %d pitchers, hall of fame %d\n",
                nLeague, nActive, anPool[0], anPool[1], anPool[2] + anPool[3]);
    s += "League-average predicted lines of the active players:\n";
    s += Batting_Line(batting);
    s += Pitching_Line(pitching);

    std::sort(ratings.begin(), ratings.end());
    if (!ratings.empty()) {
        auto Percentile = [&](int n) { return ratings[(ratings.size() - 1) * n / 100]; };
        s += Format("Player ratings: min %d, 10%% %d, 25%% %d, median %d, 75%% %d, 90%% %d, 99%% %d, max %d\n",
                    ratings.front(), Percentile(10), Percentile(25), Percentile(50), Percentile(75), Percentile(90),
                    Percentile(99), ratings.back());
        const int anBands[] = {0, 250, 500, 1000, 2000, 3000, 4500, 6000};
        s += "  by band:";
        for (size_t i = 0; i < std::size(anBands); ++i) {
            int nLow = anBands[i];
            int nHigh = i + 1 < std::size(anBands) ? anBands[i + 1] : 1 << 30;
            long n = std::count_if(ratings.begin(), ratings.end(), [&](int r) { return r >= nLow && r < nHigh; });
            s += i + 1 < std::size(anBands) ? Format(" %d-%d: %ld", nLow, nHigh - 1, n) : Format(" %d+: %ld", nLow, n);
        }
        s += "\n";
    }

    int nLowPayroll = 0;
    int nHighPayroll = 0;
    long nSum = 0;
    int nMaxSalary = 0;
    for (int t = 0; t < nTeams; ++t) {
        int nPayroll = Get_Team_Financial_Stat(t, FS_PAYROLL_TOTAL);
        if (t == 0 || nPayroll < nLowPayroll) nLowPayroll = nPayroll;
        if (t == 0 || nPayroll > nHighPayroll) nHighPayroll = nPayroll;
        nSum += nPayroll;
        for (int p = 0; p < ROSTER_SLOTS; ++p) {
            if (Player_Exists(t, p)) nMaxSalary = std::max(nMaxSalary, Get_Player_Attribute(t, p, PA_SALARY));
        }
    }
    s += Format("Payrolls (thousands): lowest %d, average %ld, highest %d; top salary %d\n", nLowPayroll,
                nSum / std::max(1, nTeams), nHighPayroll, nMaxSalary);

    Build_Player_Templates();
    int anTemplates[10] = {};
    for (const PLAYER_TEMPLATE& t : aPlayerTemplates) {
        if (t.anAttribute[PA_AGE] != 0) ++anTemplates[t.anAttribute[PA_POSITION]];
    }
    s += "Player templates by position (P C 1B 2B 3B SS LF CF RF):";
    for (int p = PITCHER; p <= RIGHT_FIELDER; ++p) s += Format(" %d", anTemplates[p]);
    s += "\n";
    return s;
}
