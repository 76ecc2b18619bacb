// Fielding, walk and strikeout factors: the player's predicted rates in per
// mille of built-in league norms.

#include "players/rate_factors.h"

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/player_stats.h"
#include "players/position_ability.h"
#include "players/ratings.h"

// League norms by position P..RF, in thousandths per game.
static const int anArmNorm[9] = {1161, 488, 1402, 2260, 1898, 3235, 67, 55, 71};
static const int anRangeNorm[9] = {1796, 7018, 9581, 5146, 2668, 4573, 2013, 2586, 2055};
static const int anLeagueFieldingPct[9] = {958, 990, 993, 983, 949, 971, 978, 986, 979};

// League walk and strikeout rates per thousand batters faced or plate appearances.
static constexpr int WALK_NORM = 93;
static constexpr int STRIKEOUT_NORM = 157;

// Widened: the Peak period's values fill the 32-bit range, so sums of them
// are taken in 64 bits and keep their low 32 bits (Wrap32), as the 32-bit
// arithmetic these rules are written in does.
static int64_t Fielding(int nTeam, int nSlot, int nPeriod, int nPosition, int nStat) {
    return Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, nPosition, nStat);
}

static bool Is_Primary_Position(int nTeam, int nSlot, int nPosition) {
    return Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == nPosition;
}

int Get_League_Fielding_Pct(int nPosition) {
    if (!Check_Bounds(nPosition, PITCHER, RIGHT_FIELDER, "nPosition", "Get_League_Fielding_Pct")) return 0;
    return anLeagueFieldingPct[nPosition];
}

// Assists and double plays per game at his own position; elsewhere what his
// own arm would be worth there.
int Get_Arm_Factor_For_Split(int nTeam, int nSlot, int nPosition, int nPeriod) {
    if (!Check_Bounds(nPosition, PITCHER, RIGHT_FIELDER, "nPosition", "Get_Arm_Factor")) return 0;
    if (Is_Primary_Position(nTeam, nSlot, nPosition)) {
        int nGames = Wrap32(Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_G));
        int nThrows = Wrap32(Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_A) +
                             Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_DP));
        int nRate = nGames == 0 ? 0 : Mul_Div(nThrows, 1000, nGames);
        return Mul_Div(nRate, 1000, anArmNorm[nPosition]);
    }
    int nAbility = Get_Player_Position_Ability(nTeam, nSlot, nPosition);
    return Mul_Div(nAbility, Get_Arm_Rating_For_Split(nTeam, nSlot, nPeriod), 75);
}

int Get_Arm_Factor(int nTeam, int nSlot, int nPosition) {
    return Get_Arm_Factor_For_Split(nTeam, nSlot, nPosition, PERIOD_PREDICTED);
}

// Putouts and assists per game; few games are shrunk toward a prior of 800,
// and a position he never played is judged from his own.
int Get_Range_Factor_For_Split(int nTeam, int nSlot, int nPosition, int nPeriod) {
    if (!Check_Bounds(nPosition, PITCHER, DESIGNATED_HITTER, "nPosition", "Get_Range_Factor")) return 0;
    if (nPosition == DESIGNATED_HITTER) return 800;

    bool bPrimary = Is_Primary_Position(nTeam, nSlot, nPosition);
    int nGames = Wrap32(Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_G));
    int nPlays =
        Wrap32(Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_PO) + Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_A));
    int nRate = Mul_Div(1000, Mul_Div(1000, nPlays, nGames), anRangeNorm[nPosition]);
    if (nGames >= 21) return nRate;

    if (nGames == 0 && bPrimary) return 900;
    int nOwn = bPrimary
                   ? 0
                   : Get_Range_Factor_For_Split(nTeam, nSlot, Get_Player_Attribute(nTeam, nSlot, PA_POSITION), nPeriod);
    if (nGames == 0) {
        if (nOwn > 1000) nOwn = Wrap32((int64_t{nOwn} + 1000) / 2);
        return Mul_Div(nOwn, Get_Player_Position_Ability(nTeam, nSlot, nPosition), 1000);
    }
    int nPrior = Wrap32(800 + int64_t{Mul_Div(200, nGames, 20)});
    int nShrunk = Wrap32(int64_t{Mul_Div(nRate, nGames, 20)} + Mul_Div(nPrior, Wrap32(20 - int64_t{nGames}), 20));
    return bPrimary ? nShrunk : Wrap32((int64_t{nShrunk} + nOwn) / 2);
}

int Get_Range_Factor(int nTeam, int nSlot, int nPosition) {
    return Get_Range_Factor_For_Split(nTeam, nSlot, nPosition, PERIOD_PREDICTED);
}

// The league's error rate in per mille of the player's, at most 4000; a
// small number of chances caps it.
int Get_Error_Factor_For_Split(int nTeam, int nSlot, int nPosition, int nPeriod) {
    if (!Check_Bounds(nPosition, PITCHER, DESIGNATED_HITTER, "nPosition", "Get_Error_Factor")) return 0;
    int nErrors = Wrap32(Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_E));
    int nChances = Wrap32(Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_PO) +
                          Fielding(nTeam, nSlot, nPeriod, nPosition, FLD_A) + nErrors);
    int x;
    if (nChances == 0) {
        x = Is_Primary_Position(nTeam, nSlot, nPosition) ? 1500 : 5000;
    } else {
        int nErrorRate = Mul_Div(nErrors, 1000, nChances);
        x = Max_Int(250, Mul_Div(1000, nErrorRate, 1000 - Get_League_Fielding_Pct(nPosition)));
    }
    int nFactor = Mul_Div(1000, 1000, x);
    if (nChances < 220) nFactor = Min_Int(nFactor, Wrap32(5 * int64_t{nChances} + 900));
    return nFactor;
}

int Get_Error_Factor(int nTeam, int nSlot, int nPosition) {
    return Get_Error_Factor_For_Split(nTeam, nSlot, nPosition, PERIOD_PREDICTED);
}

static int Pitching(int nTeam, int nSlot, int nStat) {
    return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
}

static int Batting(int nTeam, int nSlot, int nStat) {
    return Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
}

// A rate per thousand, or a stand-in when there is nothing to divide by.
static int Rate_Or(int nCount, int nTotal, int nWhenEmpty) {
    return nTotal == 0 ? nWhenEmpty : Mul_Div(nCount, 1000, nTotal);
}

int Get_Pitcher_Walk_Factor(int nTeam, int nSlot) {
    int nRate = Rate_Or(Pitching(nTeam, nSlot, PIT_BB), Pitching(nTeam, nSlot, PIT_BF), 279);
    return Mul_Div(1000, nRate, WALK_NORM);
}

int Get_Pitcher_Strikeout_Factor(int nTeam, int nSlot) {
    int nRate = Rate_Or(Pitching(nTeam, nSlot, PIT_K), Pitching(nTeam, nSlot, PIT_BF), 0);
    return Mul_Div(1000, nRate, STRIKEOUT_NORM);
}

int Get_Batter_Walk_Factor(int nTeam, int nSlot) {
    int nAppearances = Batting(nTeam, nSlot, BAT_AB) + Batting(nTeam, nSlot, BAT_BB);
    int nRate = Rate_Or(Batting(nTeam, nSlot, BAT_BB), nAppearances, 0);
    return Mul_Div(1000, nRate, WALK_NORM);
}

int Get_Batter_Strikeout_Factor(int nTeam, int nSlot) {
    int nAppearances = Batting(nTeam, nSlot, BAT_AB) + Batting(nTeam, nSlot, BAT_BB);
    int nRate = Rate_Or(Batting(nTeam, nSlot, BAT_K), nAppearances, 314);
    return Mul_Div(1000, nRate, STRIKEOUT_NORM);
}
