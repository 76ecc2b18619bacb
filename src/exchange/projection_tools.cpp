/*
 * Maintenance passes that build and repair a league's predicted lines and player attributes, each
 * walking filled slots through For_Each_Player and working through the player accessors. A career
 * projection scales career fielding down to about one season, fills the gap with a position
 * template and then applies an age term. Later passes read what earlier ones wrote.
 * Fill_Missing_Fielding_Projections goes by derived chances, Build_Missing_Projections by
 * predicted batters faced or at-bats, and the batters-faced estimate by predicted outs, hits and
 * walks. The age estimates touch only players whose stored age is below 2.
 */
#include "exchange/projection_tools.h"

#include <cstdint>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "players/development.h"
#include "players/new_players.h"
#include "players/player_value.h"
#include "players/projections.h"
#include "players/ratings.h"

// Fielding lines by position 0-8: games, games started, putouts, assists,
// double plays, errors, passed balls.
static constexpr int16_t aanFieldingTemplate[NUM_FIELDING_POSITIONS][NUM_FIELDING_STATS] = {
    {32, 32, 19, 34, 3, 3, 0},       {150, 150, 976, 67, 6, 11, 8},   {150, 150, 1327, 97, 112, 11, 0},
    {150, 150, 320, 400, 88, 14, 0}, {150, 150, 105, 262, 21, 20, 0}, {150, 150, 234, 402, 82, 21, 0},
    {150, 150, 292, 8, 1, 7, 0},     {150, 150, 379, 7, 1, 6, 0},     {150, 150, 297, 8, 1, 6, 0}};
// Statistics in the order of the fielding template.
static constexpr int anFieldingTemplateStats[NUM_FIELDING_STATS] = {FLD_G,  FLD_GS, FLD_PO, FLD_A,
                                                                    FLD_DP, FLD_E,  FLD_PB};

// Heights (inches) of each position 0-9.
static constexpr int anBaseHeight[NUM_FIELDING_POSITIONS + 1] = {74, 71, 72, 68, 71, 70, 72, 71, 72, 72};

// Age terms (per mille) of the ages 20-39.
static constexpr int MIN_TERM_AGE = 20;
// The table is indexed by age minus 20: age 29 gives 0, age 36 gives -10 and age 21 gives 20.
static constexpr int MAX_TERM_AGE = 39;
static constexpr int anAgeTerm[MAX_TERM_AGE - MIN_TERM_AGE + 1] = {25, 20, 20, 15, 15, 10, 10,  5,   5,   0,
                                                                   0,  0,  0,  0,  0,  0,  -10, -20, -30, -40};

// Batter or pitcher is told by Is_Pitcher throughout: by the half of the
// roster on a league club, by the player's position in the free-agent pools
// and the hall of fame, where either kind may stand in any slot.
template <typename F>
static void For_Each_Player(int nTeams, F f) {
    // Visits the first nTeams club slots in order and skips empty slots, so f only ever sees
    // filled ones.
    for (int t = 0; t < nTeams; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            if (Player_Exists(t, s)) f(t, s);
        }
    }
}

static int Player_Position(int nTeam, int nSlot) {
    // A stored position outside PITCHER..DESIGNATED_HITTER is read as the nearer end of that
    // range.
    return Clamp_Int(PITCHER, Get_Player_Attribute(nTeam, nSlot, PA_POSITION), DESIGNATED_HITTER);
}

void Set_Position_Fielding_Template(int nTeam, int nSlot) {
    int nPosition = Player_Position(nTeam, nSlot);
    if (nPosition >= NUM_FIELDING_POSITIONS) return;  // a designated hitter has no fielding line
    const int16_t* pLine = aanFieldingTemplate[nPosition];
    for (int k = 0; k < NUM_FIELDING_STATS; ++k) {
        int nValue = pLine[k];
        // Games and games started are copied exactly. The later counts are scaled by 970 +
        // Random_Int(30) per mille: at a factor of 985, a catcher's 976 putouts become about 961.
        if (k > FLD_GS) {
            int nFactor = Random_Int(30) + 970;
            nValue = Mul_Div(nValue, nFactor, 1000);
        }
        Set_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, nPosition, anFieldingTemplateStats[k], nValue);
    }
}

// Ages outside 20-39 take the nearest end, so 17 gets 25 and 42 gets -40.
int Get_Projection_Age_Term(int nAge) { return anAgeTerm[Clamp_Int(MIN_TERM_AGE, nAge, MAX_TERM_AGE) - MIN_TERM_AGE]; }

static void Build_Career_Projection(int t, int s) {
    bool bPitcher = Is_Pitcher(t, s);
    int nTotal = bPitcher ? Get_Player_Pitching_Stat(t, s, PERIOD_CAREER, PIT_BF)
                          : Get_Player_Batting_Stat(t, s, PERIOD_CAREER, BAT_G);
    // Per-season use is averaged with a full season and given a floor. A batter with 1000 career
    // games over 10 seasons has u = 100, then max(131, 110) = 131. A pitcher with 5000 batters
    // faced over 5 seasons has u = 1000, which stays 1000.
    int u = nTotal / Max_Int(Get_Player_Attribute(t, s, PA_SEASONS), 1);
    u = bPitcher ? Max_Int((1000 + u) / 2, 700) : Max_Int((162 + u) / 2, 110);
    // A player without a career has a scale of 0 (Mul_Div by 0), not a fault.
    int nScale = Mul_Div(1000, u, nTotal);
    // A large share is cut back to about 500, with the template filling the rest. For 100 career
    // games, u = 131 gives nScale about 1310, so k = 1000 - 763/2 = about 619, and nScale becomes
    // 1310 * 381 / 1000, about 499.
    if (nScale > 500) {
        int k = 1000 - Mul_Div(1000, 1000, nScale) / 2;
        Add_Position_Stat_Template(t, s, false, k);
        nScale = Mul_Div(nScale, 1000 - k, 1000);
    }
    // A pitcher's games in the field come from his predicted pitching: 60 games with 0 starts give
    // 10.
    int nPredictedPitcherGames = Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_G) / 6 +
                                 Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_GS) / 2;
    for (int p = 0; p < NUM_FIELDING_POSITIONS; ++p) {
        for (int k = 0; k < NUM_FIELDING_STATS; ++k) {
            if (p == PITCHER && (k == FLD_G || k == FLD_GS)) {
                Set_Player_Fielding_Stat(t, s, PERIOD_PREDICTED, p, k, nPredictedPitcherGames);
                continue;
            }
            // The arithmetic is done in 64 bits and the sum is clamped to 16 bits, so a large
            // career cannot wrap.
            int64_t nAdd = int64_t{Get_Player_Fielding_Stat(t, s, PERIOD_CAREER, p, k)} * nScale / 1000;
            Set_Player_Fielding_Stat(t, s, PERIOD_PREDICTED, p, k,
                                     Saturate16(Get_Player_Fielding_Stat(t, s, PERIOD_PREDICTED, p, k) + nAdd));
        }
    }
    int nTerm = Get_Projection_Age_Term(Get_Player_Attribute(t, s, PA_AGE));
    // A zero term is skipped; a positive term counts as growth and a negative one as decline.
    if (nTerm != 0) Modify_Predicted_Player_Stats(t, s, nTerm, nTerm > 0 ? CHANGE_GROWTH : CHANGE_DECLINE);
    if (bPitcher) Add_Two_Batting_Templates(t, s);
}

void Build_Career_Projections() { For_Each_Player(NUM_TEAM_SLOTS, Build_Career_Projection); }

// Every slot of the league clubs, filled or not, takes its draws, so the
// draws of a player do not hang on how many slots before him are empty. An
// empty slot keeps nothing of them: a saved game holds empty slots empty.
void Randomize_Player_Physicals() {
    for (int t = 0; t < MAX_LEAGUE_TEAMS; ++t) {
        for (int s = 0; s < ROSTER_SLOTS; ++s) {
            int nVariant = Random_Int(3) == 0 ? 1 : 0;
            int nPeakStart = 24 + Random_Spread(4);
            int nPeakEnd = 30 + Random_Spread(6);
            // Every draw is taken before the empty-slot test below.
            int nGrowth = 1000 / (10 + Random_Spread(7));
            int nDecline = 1000 / (10 + Random_Spread(7));
            if (!Player_Exists(t, s)) continue;
            Set_Player_Attribute(t, s, PA_PHOTO_VARIANT, nVariant);
            int nLean = Is_Pitcher(t, s) ? Get_Control_Rating(t, s) : Get_Speed_Rating(t, s);
            // A quick runner or a control pitcher stands shorter. At base height 68 with a lean
            // rating of 95, the height is 68 - 2 = 66.
            int nHeight = anBaseHeight[Player_Position(t, s)] - (nLean - 75) / 10;
            Set_Player_Attribute(t, s, PA_HEIGHT, nHeight);
            // At a height of 66 and a power rating of 85, the weight is 0 + 155 + 10 = 165.
            Set_Player_Attribute(t, s, PA_WEIGHT, (nHeight - 66) * 5 + 155 + (Get_Power_Rating(t, s) - 75));
            // The peak never starts after the player's current age.
            Set_Player_Attribute(t, s, PA_PEAK_START, Min_Int(nPeakStart, Get_Player_Attribute(t, s, PA_AGE)));
            Set_Player_Attribute(t, s, PA_PEAK_END, nPeakEnd);
            Set_Player_Attribute(t, s, PA_GROWTH_RATE, nGrowth);
            Set_Player_Attribute(t, s, PA_DECLINE_RATE, nDecline);
            Set_Player_Attribute(t, s, PA_INJURY, -1);
            Set_Player_Attribute(t, s, PA_REST, 1000);
        }
    }
}

void Estimate_Player_Ages() {
    For_Each_Player(MAX_LEAGUE_TEAMS, [](int t, int s) {
        // Players with a stored age of 2 or more keep it. A batter with 850 games gets 21 + 10 =
        // 31, and a pitcher with 200 games also gets 31.
        if (Get_Player_Attribute(t, s, PA_AGE) >= 2) return;
        int nGames = Max_Int(Get_Player_Batting_Stat(t, s, PERIOD_CAREER, BAT_G),
                             Get_Player_Pitching_Stat(t, s, PERIOD_CAREER, PIT_G));
        Set_Player_Attribute(t, s, PA_AGE, 21 + nGames / (Is_Pitcher(t, s) ? 20 : 85));
    });
}

void Estimate_Missing_Ages() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) {
        if (Get_Player_Attribute(t, s, PA_AGE) > 1) return;
        // Pitchers' games count four times, so 21 games (84) make one season and age 23, while 80
        // batter games give no season and age 22.
        int nGames = Is_Pitcher(t, s) ? 4 * Get_Player_Pitching_Stat(t, s, PERIOD_CAREER, PIT_G)
                                      : Get_Player_Batting_Stat(t, s, PERIOD_CAREER, BAT_G);
        int nSeasons = nGames >= 81 ? 1 : 0;
        Set_Player_Attribute(t, s, PA_SEASONS, nSeasons);
        Set_Player_Attribute(t, s, PA_AGE, 22 + nSeasons);
        Make_Player_Photo_Name(t, s);
    });
}

void Set_Primary_Positions_All() {
    For_Each_Player(MAX_LEAGUE_TEAMS, [](int t, int s) {
        // Pitchers are always listed at PITCHER; other players take their best fielding position
        // over their career.
        int nPosition = Is_Pitcher(t, s) ? PITCHER : Get_Best_Fielding_Position(t, s, PERIOD_CAREER);
        Set_Player_Attribute(t, s, PA_POSITION, nPosition);
    });
}

void Clear_All_Minor_Lines() {
    For_Each_Player(MAX_LEAGUE_TEAMS, [](int t, int s) { Clear_Player_Stat_Period(t, s, PERIOD_MINORS); });
}

void Fill_Missing_Fielding_Projections() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) {
        if (Get_Player_Derived_Stat(t, s, PERIOD_PREDICTED, DS_CHANCES_PER_GAME) == 0) {
            Set_Position_Fielding_Template(t, s);
        }
    });
}

void Adjust_Inexperienced_Projections() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) {
        int f = Get_Experience_Factor(t, s);
        // Players with 100 or more all-star games or a full experience factor are skipped. At age
        // 22 with f = 400, nYouth = 5 * 25 = 125 and the growth change is -75. The factor of 2
        // keeps players aged 25 and over at 50.
        if (Get_Player_Attribute(t, s, PA_ALL_STAR_GAMES) >= 100 || f >= 1000) return;
        int nYouth = Max_Int(27 - Get_Player_Attribute(t, s, PA_AGE), 2) * 25;
        Modify_Predicted_Player_Stats(t, s, -Mul_Div(nYouth, 1000 - f, 1000), CHANGE_GROWTH);
    });
}

static constexpr int RELIEVER_TARGET_OUTS = 200;
static constexpr int STARTER_TARGET_OUTS = 450;
static constexpr int TARGET_AT_BATS = 600;

void Top_Up_Projections() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) {
        if (Is_Pitcher(t, s)) {
            int nTarget = Is_Starting_Pitcher(t, s) ? STARTER_TARGET_OUTS : RELIEVER_TARGET_OUTS;
            int nOuts = Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_OUTS);
            // The template weight rises with the shortfall: a starter with 300 outs gets 400 * 150
            // / 450, about 133.
            if (nOuts < nTarget) Add_Position_Stat_Template(t, s, false, Mul_Div(400, nTarget - nOuts, nTarget));
            return;
        }
        int nAtBats = Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, BAT_AB);
        if (nAtBats < TARGET_AT_BATS) {
            // A batter with 450 at-bats gets 500 * 150 / 600 = 125.
            Add_Position_Stat_Template(t, s, true, Mul_Div(500, TARGET_AT_BATS - nAtBats, TARGET_AT_BATS));
        }
    });
}

void Project_Fielding_From_Career() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) {
        int nGames = Is_Pitcher(t, s) ? Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_G)
                                      : Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, BAT_G);
        int nAge = Get_Player_Attribute(t, s, PA_AGE);
        for (int p = 0; p < NUM_FIELDING_POSITIONS; ++p) {
            auto Career = [&](int k) { return int64_t{Get_Player_Fielding_Stat(t, s, PERIOD_CAREER, p, k)}; };
            // nBase is the mean of career games and starts at position p. With 150 predicted games
            // against an nBase of 500, the factor is min(1000, 300) = 300.
            int nBase = static_cast<int>((Career(FLD_G) + Career(FLD_GS)) / 2);
            // No career at the position: a factor of 0 (Mul_Div by 0).
            int nFactor = Min_Int(1000, Mul_Div(1000, nGames, nBase));
            int64_t anLine[NUM_FIELDING_STATS];
            for (int k = 0; k < NUM_FIELDING_STATS; ++k) anLine[k] = Career(k) * nFactor / 1000;
            // Past age 30 putouts shrink: at 34 they keep 96 per cent.
            if (nAge > 30) anLine[FLD_PO] = anLine[FLD_PO] * (130 - nAge) / 100;
            int64_t nMean = (anLine[FLD_G] + anLine[FLD_GS]) / 2;
            // A short history raises games slightly: an nBase of 100 adds 4 per cent.
            if (nBase < 500) nMean = nMean * (100 + (500 - nBase) / 100) / 100;
            anLine[FLD_G] = anLine[FLD_GS] = nMean;
            for (int k = 0; k < NUM_FIELDING_STATS; ++k) {
                Set_Player_Fielding_Stat(t, s, PERIOD_PREDICTED, p, k, Saturate16(anLine[k]));
            }
        }
    });
}

void Complete_All_Projections() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) {
        if (Is_Pitcher(t, s)) {
            Complete_Pitching_Projection(t, s);
        } else {
            Complete_Batting_Projection(t, s);
        }
    });
}

void Build_Missing_Projections() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) {
        int nUse = Is_Pitcher(t, s) ? Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, PIT_BF)
                                    : Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, BAT_AB);
        // Only players with no predicted batters faced (pitchers) or at-bats (batters) are
        // rebuilt.
        if (nUse == 0) Build_Player_Projection(t, s);
    });
}

void Estimate_Pitcher_Derived_Stats(int nTeam, int nSlot, int nPeriod) {
    if (!Is_Pitcher(nTeam, nSlot)) return;
    auto P = [&](int nStat) { return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat); };
    // The order matters: hit batsmen are written first so that batters faced reads the new value.
    // Walks of 40 give 5 hit batsmen, and home runs of 20 give 24 doubles.
    Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_HBP, P(PIT_BB) / 8);
    Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_2B, Mul_Div(P(PIT_HR), 120, 100));
    Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_3B, Mul_Div(P(PIT_HR), 14, 100));
    Set_Player_Pitching_Stat(nTeam, nSlot, nPeriod, PIT_BF,
                             Saturate16(int64_t{P(PIT_OUTS)} + P(PIT_H) + P(PIT_BB) + P(PIT_HBP)));
}

void Estimate_All_Pitcher_Stats() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) { Estimate_Pitcher_Derived_Stats(t, s, PERIOD_PREDICTED); });
}

static constexpr int DAMP_PER_MILLE = 960;
static constexpr int DAMP_TEMPLATE_PER_MILLE = 30;

void Damp_All_Projections() {
    For_Each_Player(NUM_TEAM_SLOTS, [](int t, int s) {
        for (int k = 0; k < NUM_PITCHING_STATS; ++k) {
            int nValue = Get_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, k);
            // Integer division truncates, so 200 becomes 192 and 1 becomes 0.
            Set_Player_Pitching_Stat(t, s, PERIOD_PREDICTED, k, nValue * DAMP_PER_MILLE / 1000);
        }
        for (int k = 0; k < NUM_BATTING_STATS; ++k) {
            int nValue = Get_Player_Batting_Stat(t, s, PERIOD_PREDICTED, k);
            Set_Player_Batting_Stat(t, s, PERIOD_PREDICTED, k, nValue * DAMP_PER_MILLE / 1000);
        }
        // The template is added after the damping, so it is not damped itself.
        Add_Position_Stat_Template(t, s, false, DAMP_TEMPLATE_PER_MILLE);
    });
}

bool Has_Projected_Playing_Time(int nTeam, int nSlot) {
    return Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, BAT_AB) > 0 ||
           Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_OUTS) > 0;
}
