// Development and aging of players: the in-season development step and the
// weighted changes of a predicted line.
#include "players/development.h"
#include "model/bounds.h"

#include <cstdlib>
#include <string>

#include "model/arithmetic.h"
#include "model/calendar.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "players/player_value.h"

// ---------------------------------------------------------------------------
// Change weights in per cent of the modifier, by statistic and change type
// (legs, arm, trunk, growth, decline). A negative weight moves the statistic
// against the modifier: a better pitcher allows fewer hits.
// ---------------------------------------------------------------------------
static const int BATTING_WEIGHTS[NUM_BATTING_STATS][NUM_CHANGE_TYPES] = {
    {0, 0, 0, 0, 0},            // G
    {0, 0, 0, 0, 0},            // AB
    {50, 200, 100, 100, 100},   // H
    {200, 150, 150, 100, 200},  // 2B
    {200, 100, 150, 100, 300},  // 3B
    {0, 200, 150, 200, 200},    // HR
    {0, 50, 0, 100, 50},        // BB
    {0, 50, 0, 100, 50},        // 7
    {0, -50, 0, -50, -50},      // K
    {0, 0, 0, 50, 0},           // HBP
    {-200, 0, -100, 0, -200},   // GIDP
    {0, 0, 0, 100, 0},          // SH
    {0, 0, 0, 0, 0},            // SF
    {50, 200, 125, 150, 150},   // RBI
    {200, 150, 100, 150, 250},  // R
    {200, 0, 100, 50, 300},     // SB
    {100, 0, 50, 0, 100},       // CS
    {0, 0, 0, 0, 0},           {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
};

// Rows follow the pitching statistics named beside them, and columns follow the change types legs,
// arm, trunk, growth and decline. Most weights here are negative, so a positive modifier shrinks
// hits, walks and runs allowed, losses and blown saves. An all-zero row leaves its statistic
// exactly as it was, since a zero weight gives a factor of 1000.
static const int PITCHING_WEIGHTS[NUM_PITCHING_STATS][NUM_CHANGE_TYPES] = {
    {0, 0, 0, 0, 0},                // G
    {0, 0, 0, 0, 0},                // BF
    {-30, -120, -30, -40, -60},     // H
    {-30, -120, -30, -40, -60},     // 2B
    {-30, -120, -30, -40, -60},     // 3B
    {-30, -120, -30, -40, -100},    // HR
    {-20, -100, -20, -40, -40},     // BB
    {0, 0, 0, 0, 0},                // 7
    {0, 0, 0, 0, 0},                // K
    {0, -50, 0, 0, 0},              // HBP
    {0, 0, 0, 0, 0},                // GIDP
    {0, 0, 0, 0, 0},                // OUTS
    {-50, -150, -100, -100, -200},  // R
    {-50, -150, -100, -100, -200},  // ER
    {0, 0, 0, 0, 0},                // pickoffs
    {0, 0, 0, 0, 0},                // GS
    {100, 200, 200, 100, 200},      // CG
    {50, 150, 100, 200, 200},       // SHO
    {50, 150, 100, 100, 100},       // SV
    {50, 150, 100, 200, 200},       // W
    {-50, -150, -100, -200, -200},  // L
    {50, 150, 100, 100, 100},       // GF
    {50, 150, 100, 100, 100},       // QS
    {-50, -150, -100, -100, -100},  // BS
    {0, 0, 0, 0, 0},                // WP
    {0, 0, 0, 0, 0},                // BK
    {50, 150, 100, 100, 100},       // HLD
    {0, 0, 0, 0, 0},
};

// The same row is applied to every fielding position of the predicted line. Putouts, assists and
// double plays grow with a positive modifier. Errors and passed balls have weight -50 under every
// change type, so they shrink.
static const int FIELDING_WEIGHTS[NUM_FIELDING_STATS][NUM_CHANGE_TYPES] = {
    {0, 0, 0, 0, 0},            // G
    {0, 0, 0, 0, 0},            // GS
    {300, 100, 150, 50, 300},   // PO
    {200, 300, 150, 50, 200},   // A
    {100, 200, 50, 100, 100},   // DP
    {-50, -50, -50, -50, -50},  // E
    {-50, -50, -50, -50, -50},  // PB
};

// Guards the column index of every weight-table lookup in this file.
static bool Valid_Change_Type(int nType) { return nType >= 0 && nType < NUM_CHANGE_TYPES; }

// Out-of-range input is reported and yields 0. Change_Factor turns a weight of 0 into a factor of
// 1000, so the statistic stays unchanged.
int Get_Batting_Change_Weight(int nStat, int nChangeType) {
    if (nStat < 0 || nStat >= NUM_BATTING_STATS || !Valid_Change_Type(nChangeType)) {
        Report_Error("Stat or change type out of bounds in Get_Batting_Change_Weight()");
        return 0;
    }
    return BATTING_WEIGHTS[nStat][nChangeType];
}

// The bounds rule is the same as for the batting lookup, checked over the pitching statistics.
int Get_Pitching_Change_Weight(int nStat, int nChangeType) {
    if (nStat < 0 || nStat >= NUM_PITCHING_STATS || !Valid_Change_Type(nChangeType)) {
        Report_Error("Stat or change type out of bounds in Get_Pitching_Change_Weight()");
        return 0;
    }
    return PITCHING_WEIGHTS[nStat][nChangeType];
}

// The bounds rule is the same, checked over the fielding statistics. The position is not an
// argument because one row serves every position.
int Get_Fielding_Change_Weight(int nStat, int nChangeType) {
    if (nStat < 0 || nStat >= NUM_FIELDING_STATS || !Valid_Change_Type(nChangeType)) {
        Report_Error("Stat or change type out of bounds in Get_Fielding_Change_Weight()");
        return 0;
    }
    return FIELDING_WEIGHTS[nStat][nChangeType];
}

// ---------------------------------------------------------------------------
// Changing a predicted line
// ---------------------------------------------------------------------------
// A gain of k per mille multiplies by (1000 + k); a loss of k divides by it.
static int Change_Factor(int nModifier, int nWeight) {
    // k is the change in per mille: the modifier scaled by the weight in per cent. For a modifier
    // of 50 and the growth weight 200 on home runs, k is 50*200/100 = 100. A negative weight or a
    // negative modifier makes k negative, and both negative make it a gain.
    int k = Mul_Div(nModifier, nWeight, 100);
    if (k >= 1) return 1000 + k;
    // A k of zero also lands here and gives 1000000/1000 = 1000, which is no change. A loss of 100
    // gives 1000000/1100 = 909 rather than 900, so a gain and a loss of the same size undo each
    // other: 20 home runs become 22, then about 20 again.
    return Mul_Div(1000, 1000, 1000 + std::abs(k));
}

// The changed value is stored back into 16 bits; a large gain saturates.
static int16_t Apply_Factor(int nValue, int nFactor) { return Saturate16(Mul_Div(nValue, nFactor, 1000)); }

// Every batting, pitching and fielding statistic in the PERIOD_PREDICTED row is rescaled by its
// own factor, and other periods are untouched. A bad address or change type leaves the line as it
// was.
void Modify_Predicted_Player_Stats(int nTeam, int nSlot, int nModifier, int nChangeType) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Modify_Predicted_Player_Stats")) return;
    if (!Valid_Change_Type(nChangeType)) {
        Report_Error("Change type out of bounds in Modify_Predicted_Player_Stats()");
        return;
    }
    PLAYER& p = gU.aTeams[nTeam].aRoster[nSlot];
    for (int s = 0; s < NUM_BATTING_STATS; ++s) {
        int16_t& v = p.anBatting[PERIOD_PREDICTED][s];
        // The stored value is read, scaled and written back in place, so repeated calls compound:
        // two growth steps with factor 1100 turn 20 into 24.
        v = Apply_Factor(v, Change_Factor(nModifier, BATTING_WEIGHTS[s][nChangeType]));
    }
    for (int s = 0; s < NUM_PITCHING_STATS; ++s) {
        int16_t& v = p.anPitching[PERIOD_PREDICTED][s];
        v = Apply_Factor(v, Change_Factor(nModifier, PITCHING_WEIGHTS[s][nChangeType]));
    }
    // One weight row serves all positions, so the line at a position the player never fields is
    // scaled too. A zero entry stays zero whatever the factor.
    for (int nPos = 0; nPos < NUM_FIELDING_POSITIONS; ++nPos) {
        for (int s = 0; s < NUM_FIELDING_STATS; ++s) {
            int16_t& v = p.anFielding[PERIOD_PREDICTED][nPos][s];
            v = Apply_Factor(v, Change_Factor(nModifier, FIELDING_WEIGHTS[s][nChangeType]));
        }
    }
}

// ---------------------------------------------------------------------------
// Rates of change
// ---------------------------------------------------------------------------
static int Attr(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }

// Before the peak the rate is positive and falls as the growth rate rises: 30*100/100 = 30, or 60
// for a growth rate of 50. After the peak it is negative and grows with each year past the end:
// age 35, peak end 32 and decline rate 100 give 8*(-3)*100/100 = -24. From peak start to peak end
// inclusive the rate is 0.
int Get_Aging_Rate(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Get_Aging_Rate")) return 0;
    int nAge = Attr(nTeam, nSlot, PA_AGE);
    if (nAge < Attr(nTeam, nSlot, PA_PEAK_START)) return Mul_Div(30, 100, Attr(nTeam, nSlot, PA_GROWTH_RATE));
    int nPeakEnd = Attr(nTeam, nSlot, PA_PEAK_END);
    if (nAge > nPeakEnd) return Mul_Div(8, (nPeakEnd - nAge) * 100, Attr(nTeam, nSlot, PA_DECLINE_RATE));
    return 0;
}

// Playing time is compared with half a season's games and clamped. A player who barely plays still
// develops at 700, and heavy use is capped at 1200.
int Get_Development_Pace(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Get_Development_Pace")) return 0;
    int nPlayingTime;
    // A pitcher's minor-league games and starts count double, and this season's count once each. A
    // start is also a game, so it counts in both terms.
    if (Attr(nTeam, nSlot, PA_POSITION) == PITCHER) {
        nPlayingTime = 2 * Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_MINORS, PIT_G) +
                       2 * Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_MINORS, PIT_GS) +
                       Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_G) +
                       Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, PIT_GS);
    } else {
        // A batter's minor-league games count in full and this season's games at half. For
        // example, 60 and 40 give 80, which in a 162-game season is 1000*80/81 = 987.
        nPlayingTime = Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_MINORS, BAT_G) +
                       Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_THIS_SEASON, BAT_G) / 2;
    }
    int nGames = Get_League_Setting(LS_GAMES_PER_SEASON);
    return Clamp_Int(700, Mul_Div(1000, nPlayingTime, nGames / 2), 1200);
}

// ---------------------------------------------------------------------------
// Development
// ---------------------------------------------------------------------------
void Progress_Player(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Progress_Player")) return;
    // Age is compared with the peak bounds the same way Get_Aging_Rate does. Growth therefore gets
    // a positive rate and decline a negative one, and the peak branch never uses the rate.
    int nRate = Get_Aging_Rate(nTeam, nSlot);
    int nPace = Get_Development_Pace(nTeam, nSlot);
    int nAge = Attr(nTeam, nSlot, PA_AGE);
    if (nAge < Attr(nTeam, nSlot, PA_PEAK_START)) {
        // The pace damps or boosts growth: a rate of 30 becomes 21 at pace 700 and 36 at pace
        // 1200.
        Modify_Predicted_Player_Stats(nTeam, nSlot, Mul_Div(nRate, nPace, 1000), CHANGE_GROWTH);
    } else if (nAge > Attr(nTeam, nSlot, PA_PEAK_END)) {
        // Decline ignores pace. Each decline step also cuts health by 4 per cent, so 900 becomes
        // 864.
        Modify_Predicted_Player_Stats(nTeam, nSlot, nRate, CHANGE_DECLINE);
        Set_Player_Attribute(nTeam, nSlot, PA_HEALTH, Mul_Div(Attr(nTeam, nSlot, PA_HEALTH), 960, 1000));
    } else {
        // Inside his peak a star may lose a little.
        int nRating = Compute_Player_Rating(nTeam, nSlot);
        // Only a rating above 3000 risks a loss. With a rating of 3700, k is 10, and a draw x
        // below 10 takes away k - x per mille, between 1 and 10, as a trunk change.
        if (nRating > 3000) {
            int k = (nRating - 3000) / 70;
            int x = Random_Int(1000);
            if (x < k) Modify_Predicted_Player_Stats(nTeam, nSlot, -(k - x), CHANGE_TRUNK);
        }
    }
}

// Development runs only on the day that ends each tenth of the season, and the first tenth is
// skipped. In a 180-day season the tenth is 18, so steps fall on days 36, 54 and so on up to 180.
void Run_In_Season_Development() {
    int nElapsed = Get_Days_Elapsed();
    int nTenth = Get_Season_Length() / 10;
    // A season shorter than ten days has no tenths to tick on.
    if (nTenth <= 0) return;
    if (nElapsed % nTenth != 0 || nElapsed <= nTenth) return;
    // The chance per 1000 rises as the season goes on, so a player passed over early becomes
    // likelier to develop later. Progress 0 gives 100000/900 = 111, progress 500 gives 250, and
    // progress 800 or more gives 1000, a certain step.
    int nChance = Mul_Div(1000, 100, 900 - Min_Int(Get_Season_Progress(), 800));
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            // A player whose PA_DEVELOPED flag is set is skipped, and the flag is set right after
            // his step. Each player therefore takes at most one step while the flag stays set.
            if (!Player_Exists(nTeam, nSlot) || Attr(nTeam, nSlot, PA_DEVELOPED) != 0) continue;
            if (Random_Int(1000) < nChance) {
                Progress_Player(nTeam, nSlot);
                Set_Player_Attribute(nTeam, nSlot, PA_DEVELOPED, 1);
            }
        }
    }
}
