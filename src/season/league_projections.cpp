#include "season/league_projections.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "platform/progress_window.h"

static constexpr int MIN_OPPONENT_HITS_PER_OUT = 220;
static constexpr int MAX_AVERAGE = 350;
static constexpr int MAX_HOME_RUNS_PER_AT_BAT = 70;

static int Predicted_Batting(int nTeam, int nSlot, int nStat) {
    return Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
}

static int Predicted_Pitching(int nTeam, int nSlot, int nStat) {
    return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
}

// The batting average of the league's regulars (slots 0-13) last season.
static int League_Average_Last_Season() {
    long long nHits = 0, nAtBats = 0;
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        for (int s = 0; s <= LAST_ACTIVE_BATTER_SLOT; ++s) {
            if (!Player_Exists(t, s)) continue;
            nHits += Get_Player_Batting_Stat(t, s, PERIOD_LAST_SEASON, BAT_H);
            nAtBats += Get_Player_Batting_Stat(t, s, PERIOD_LAST_SEASON, BAT_AB);
        }
    }
    if (nAtBats == 0) return -1;
    return static_cast<int>((nHits * 1000 + nAtBats / 2) / nAtBats);
}

// A high league average lets pitchers face more batters, a low one fewer.
static int Batters_Faced_Factor(int nAverage) {
    if (nAverage >= 276) return 1000 + 4 * nAverage - 1100;
    if (nAverage < 270) return 1000 + (270 - nAverage) * 4;
    return 1000;
}

void Cap_Projected_Line(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) return;
    int nOuts = Predicted_Pitching(nTeam, nSlot, PIT_OUTS);
    if (nOuts >= 1 && Mul_Div(Predicted_Pitching(nTeam, nSlot, PIT_H), 1000, nOuts) < MIN_OPPONENT_HITS_PER_OUT) {
        Set_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_H,
                                 Mul_Div(nOuts, MIN_OPPONENT_HITS_PER_OUT, 1000));
    }
    int nAtBats = Predicted_Batting(nTeam, nSlot, BAT_AB);
    if (nAtBats < 1) return;
    if (Mul_Div(Predicted_Batting(nTeam, nSlot, BAT_H), 1000, nAtBats) > MAX_AVERAGE) {
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_H, Mul_Div(nAtBats, MAX_AVERAGE, 1000));
    }
    if (Mul_Div(Predicted_Batting(nTeam, nSlot, BAT_HR), 1000, nAtBats) > MAX_HOME_RUNS_PER_AT_BAT) {
        Set_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_HR,
                                Mul_Div(nAtBats, MAX_HOME_RUNS_PER_AT_BAT, 1000));
    }
}

void Normalize_League_Projections() {
    Open_Progress_Window("Renewing Contracts...", 1, MAX_LEAGUE_TEAMS);
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) Cap_Projected_Line(t, s);
        Step_Progress_Once();
    }
    // With no at bats last season there is no league average to scale by.
    int nAverage = League_Average_Last_Season();
    if (nAverage >= 0) {
        int nFactor = Batters_Faced_Factor(nAverage);
        for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
            for (int s = FIRST_PITCHER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
                if (!Player_Exists(t, s)) continue;
                int nFaced = Predicted_Pitching(t, s, PIT_BF);
                Set_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_BF, Mul_Div(nFaced, nFactor, 1000));
            }
        }
    }
    Close_Progress_Window();
}
