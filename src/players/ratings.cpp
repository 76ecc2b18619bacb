// Player ratings. Most share one shape, a stretch around the league norm:
// a rate q in per mille of its norm becomes k * (q - 1000) / 1000 + 75.

#include "players/ratings.h"
#include "model/bounds.h"

#include <string>

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "players/rate_factors.h"

// A rate of zero on a real record (no walks, no hits on balls in play)
// inverts to this, four times the norm, so a perfect record never rates as
// the worst, which the zero divisor of the plain inversion would give.
static constexpr int ZERO_RATE_INVERTED = 4000;

// The Peak period's values fill the 32-bit range: sums and differences of
// them are taken in 64 bits and keep their low 32 bits (Wrap32), as the
// 32-bit arithmetic these rules are written in does.
static int Stretch(int q, int k) { return Mul_Div(k, Wrap32(int64_t{q} - 1000), 1000) + 75; }

static int Batting(int nTeam, int nSlot, int nPeriod, int nStat) {
    return Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, nStat);
}

static int Pitching(int nTeam, int nSlot, int nPeriod, int nStat) {
    return Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat);
}

static int Derived(int nTeam, int nSlot, int nPeriod, int nStat) {
    return Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, nStat);
}

static int Primary_Position(int nTeam, int nSlot) { return Get_Player_Attribute(nTeam, nSlot, PA_POSITION); }

// 1000 * 1000 / rate, for a rate in per mille of its norm, unclamped; no
// record at all (a zero or negative denominator behind the rate) inverts to 0.
static int Invert_Rate(int nRate, bool bHasRecord) {
    if (!bHasRecord) return 0;
    if (nRate == 0) return ZERO_RATE_INVERTED;
    return Mul_Div(1000, 1000, nRate);
}

// ---------------------------------------------------------------------------
// Batting
// ---------------------------------------------------------------------------
int Get_Contact_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nHits = Batting(nTeam, nSlot, nPeriod, BAT_H);
    int nStrikeouts = Batting(nTeam, nSlot, nPeriod, BAT_K);
    int r = Mul_Div(1000, Wrap32(int64_t{nHits} - nStrikeouts / 6), Batting(nTeam, nSlot, nPeriod, BAT_AB));
    return Stretch(Mul_Div(1000, r, 240), 80);
}

int Get_Contact_Rating(int nTeam, int nSlot) { return Get_Contact_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

// The speed term always comes from the predicted line, whatever the period.
int Get_Power_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int q = Mul_Div(1000, Derived(nTeam, nSlot, nPeriod, DS_ISO), 154);
    return Stretch(q, 23) - (Get_Speed_Rating(nTeam, nSlot) - 75) / 8;
}

int Get_Power_Rating(int nTeam, int nSlot) { return Get_Power_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

int Get_Speed_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    return Clamp_Int(50, (Derived(nTeam, nSlot, nPeriod, DS_SPEED) - 300) / 8 + 75, 100);
}

int Get_Speed_Rating(int nTeam, int nSlot) { return Get_Speed_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

int Get_Eye_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nWalks = Batting(nTeam, nSlot, nPeriod, BAT_BB);
    int nStrikeouts = Batting(nTeam, nSlot, nPeriod, BAT_K);
    if (nStrikeouts == 0) return Min_Int(Wrap32(10 * int64_t{nWalks} + 50), 100);
    int q = Mul_Div(1000, Mul_Div(1000, nWalks, nStrikeouts), 590);
    return Min_Int(Stretch(q, 20), 100);
}

int Get_Eye_Rating(int nTeam, int nSlot) { return Get_Eye_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

int Get_Leadoff_Rating(int nTeam, int nSlot) {
    return Get_Contact_Rating(nTeam, nSlot) + Get_Speed_Rating(nTeam, nSlot) / 3 + Get_Eye_Rating(nTeam, nSlot) / 6 -
           Get_Power_Rating(nTeam, nSlot) / 2;
}

// Runs driven in besides the batter's own home runs per total base; .247 is
// the norm and the scale is proportional.
int Get_RBI_Rating(int nTeam, int nSlot) {
    int nDrivenIn = Batting(nTeam, nSlot, PERIOD_PREDICTED, BAT_RBI) - Batting(nTeam, nSlot, PERIOD_PREDICTED, BAT_HR);
    int nPerBase = Mul_Div(1000, nDrivenIn, Derived(nTeam, nSlot, PERIOD_PREDICTED, DS_TB));
    return Mul_Div(75, Mul_Div(1000, nPerBase, 247), 1000);
}

// ---------------------------------------------------------------------------
// Pitching
// ---------------------------------------------------------------------------
int Get_Pitcher_Power_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nRate = Mul_Div(1000, Pitching(nTeam, nSlot, nPeriod, PIT_K), Pitching(nTeam, nSlot, nPeriod, PIT_BF));
    return Stretch(Mul_Div(1000, nRate, 157), 35);
}

int Get_Pitcher_Power_Rating(int nTeam, int nSlot) {
    return Get_Pitcher_Power_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED);
}

// Free passes (wild pitches count three times) and opponents' slugging, both
// inverted so that fewer is better, averaged.
int Get_Control_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nBattersFaced = Pitching(nTeam, nSlot, nPeriod, PIT_BF);
    int nWalks = Pitching(nTeam, nSlot, nPeriod, PIT_BB);
    int nHitBatters = Pitching(nTeam, nSlot, nPeriod, PIT_HBP);
    int nFreePasses = Wrap32(int64_t{nWalks} + 3 * int64_t{Pitching(nTeam, nSlot, nPeriod, PIT_WP)} + nHitBatters);
    int a = Mul_Div(1000, Mul_Div(1000, nFreePasses, nBattersFaced), 119);
    int b = Mul_Div(1000, Derived(nTeam, nSlot, nPeriod, DS_OPP_SLG), 357);
    int aInverted = Invert_Rate(a, nBattersFaced > 0);
    int bInverted = Invert_Rate(b, Wrap32(int64_t{nBattersFaced} - nWalks - nHitBatters) > 0);
    return Stretch((aInverted + bInverted) / 2, 50);
}

int Get_Control_Rating(int nTeam, int nSlot) { return Get_Control_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

// Hits per out on balls in play, inverted.
int Get_Movement_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nOuts = Derived(nTeam, nSlot, nPeriod, DS_BIP_OUTS_AGAINST);
    int m = Mul_Div(1000, Mul_Div(1000, Pitching(nTeam, nSlot, nPeriod, PIT_H), nOuts), 469);
    return Stretch(Invert_Rate(m, nOuts > 0), 95);
}

int Get_Movement_Rating(int nTeam, int nSlot) { return Get_Movement_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

int Get_Endurance_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nGames = Pitching(nTeam, nSlot, nPeriod, PIT_G);
    // Taken in 64 bits: the quotient of the smallest 32-bit number by -1
    // has no 32-bit form and would stop the program.
    int nPerGame = nGames == 0 ? 0 : Wrap32(int64_t{Pitching(nTeam, nSlot, nPeriod, PIT_BF)} / nGames);
    return Stretch(Mul_Div(1000, nPerGame, 20), 40);
}

int Get_Endurance_Rating(int nTeam, int nSlot) {
    return Get_Endurance_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED);
}

int Get_Pitcher_Hitting_Rating(int nTeam, int nSlot) {
    int nAverage = Derived(nTeam, nSlot, PERIOD_PREDICTED, DS_AVG);
    int nSlugging = Derived(nTeam, nSlot, PERIOD_PREDICTED, DS_SLG);
    return Clamp_Int(50, 50 + Mul_Div(25, nAverage, 250) + Mul_Div(25, nSlugging, 350), 100);
}

// ---------------------------------------------------------------------------
// Fielding
// ---------------------------------------------------------------------------
static bool Check_Position(int nPosition, const char* szFunction) {
    return Check_Bounds(nPosition, PITCHER, DESIGNATED_HITTER, "nPosition", szFunction);
}

// A player who seldom plays a position cannot rate high there.
static int Games_Cap(int nTeam, int nSlot, int nPosition, int nPeriod) {
    return Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, FLD_G) / 2 + 75;
}

static int Fielding_Rating_At(int nTeam, int nSlot, int nPosition, int nPeriod) {
    if (nPosition == DESIGNATED_HITTER) return 65;
    int nRating = Stretch(Get_Error_Factor_For_Split(nTeam, nSlot, nPosition, nPeriod), 25);
    return Clamp_Int(50, Min_Int(Games_Cap(nTeam, nSlot, nPosition, nPeriod), nRating), 100);
}

static int Reshape_Range_Factor(int nFactor, int nPosition) {
    const int64_t x = nFactor;
    switch (nPosition) {
        case PITCHER: return Wrap32((x + 1000) / 2);
        case CATCHER:
        case LEFT_FIELDER:
        case RIGHT_FIELDER: return Wrap32((2 * x + 1000) / 3);
        case CENTER_FIELDER: return Wrap32((2 * (x + 60) + 1000) / 3);
        case SECOND_BASEMAN:
        case SHORTSTOP: return Wrap32(int64_t{Mul_Div(nFactor, 3, 2)} - 440);
        default: return nFactor;  // first and third base
    }
}

// Not a stretch around 75: the range scale is centred on 81.
static int Range_Rating_At(int nTeam, int nSlot, int nPosition, int nPeriod) {
    if (nPosition == DESIGNATED_HITTER) return 59;
    int x = Reshape_Range_Factor(Get_Range_Factor_For_Split(nTeam, nSlot, nPosition, nPeriod), nPosition);
    int nRating = Mul_Div(190, Wrap32(int64_t{x} - 1000), 1000) + 81;
    return Clamp_Int(50, Min_Int(Games_Cap(nTeam, nSlot, nPosition, nPeriod), nRating), 100);
}

static int Reshape_Arm_Factor(int nFactor, int nPosition) {
    const int64_t x = nFactor;
    switch (nPosition) {
        case PITCHER: return Wrap32((x + 975) / 2);
        case CATCHER: return Wrap32(x + 75);
        case FIRST_BASEMAN:
        case SECOND_BASEMAN:
        case LEFT_FIELDER: return Wrap32((x + 900) / 2);
        case THIRD_BASEMAN:
        case SHORTSTOP: return Wrap32((3 * x - 1000) / 2 + 40);
        case CENTER_FIELDER: return Wrap32((x + 1000) / 2);
        default: return Wrap32((x + 1150) / 2);  // right field
    }
}

// Not clamped: only the primary-position form is held to 50..100.
static int Arm_Rating_At(int nTeam, int nSlot, int nPosition, int nPeriod) {
    if (nPosition == DESIGNATED_HITTER) return 62;
    int x = Reshape_Arm_Factor(Get_Arm_Factor_For_Split(nTeam, nSlot, nPosition, nPeriod), nPosition);
    return Min_Int(Games_Cap(nTeam, nSlot, nPosition, nPeriod), Stretch(x, 40));
}

int Get_Fielding_Rating_At(int nTeam, int nSlot, int nPosition) {
    if (!Check_Position(nPosition, "Get_Fielding_Rating_At")) return 0;
    return Fielding_Rating_At(nTeam, nSlot, nPosition, PERIOD_PREDICTED);
}

int Get_Range_Rating_At(int nTeam, int nSlot, int nPosition) {
    if (!Check_Position(nPosition, "Get_Range_Rating_At")) return 0;
    return Range_Rating_At(nTeam, nSlot, nPosition, PERIOD_PREDICTED);
}

int Get_Arm_Rating_At(int nTeam, int nSlot, int nPosition) {
    if (!Check_Position(nPosition, "Get_Arm_Rating_At")) return 0;
    return Arm_Rating_At(nTeam, nSlot, nPosition, PERIOD_PREDICTED);
}

int Get_Arm_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nPosition = Primary_Position(nTeam, nSlot);
    if (!Check_Position(nPosition, "Get_Arm_Rating")) return 0;
    return Clamp_Int(50, Arm_Rating_At(nTeam, nSlot, nPosition, nPeriod), 100);
}

int Get_Range_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nPosition = Primary_Position(nTeam, nSlot);
    if (!Check_Position(nPosition, "Get_Range_Rating")) return 0;
    return Clamp_Int(50, Range_Rating_At(nTeam, nSlot, nPosition, nPeriod), 100);
}

int Get_Fielding_Rating_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nPosition = Primary_Position(nTeam, nSlot);
    if (!Check_Position(nPosition, "Get_Fielding_Rating")) return 0;
    return Clamp_Int(50, Fielding_Rating_At(nTeam, nSlot, nPosition, nPeriod), 100);
}

int Get_Arm_Rating(int nTeam, int nSlot) { return Get_Arm_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

int Get_Range_Rating(int nTeam, int nSlot) { return Get_Range_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

int Get_Fielding_Rating(int nTeam, int nSlot) { return Get_Fielding_Rating_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

// Weights (per cent) of arm, range and fielding by primary position P..RF.
static const int anDefenseWeight[3][9] = {
    {30, 50, 15, 20, 50, 30, 20, 30, 40},
    {30, 20, 30, 50, 30, 40, 50, 50, 40},
    {40, 30, 55, 30, 20, 30, 30, 20, 20},
};

int Get_Defense_Rating(int nTeam, int nSlot) {
    int nPosition = Primary_Position(nTeam, nSlot);
    if (!Check_Position(nPosition, "Get_Defense_Rating")) return 0;
    if (nPosition == DESIGNATED_HITTER) return 50;
    int s = Mul_Div(Get_Arm_Rating(nTeam, nSlot), anDefenseWeight[0][nPosition], 100) +
            Mul_Div(Get_Range_Rating(nTeam, nSlot), anDefenseWeight[1][nPosition], 100) +
            Mul_Div(Get_Fielding_Rating(nTeam, nSlot), anDefenseWeight[2][nPosition], 100);
    // Every position but shortstop is spread out around the norm.
    if (nPosition != SHORTSTOP) s = (3 * s - 75) / 2;
    return Clamp_Int(50, s, 100);
}
