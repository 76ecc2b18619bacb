// The player rating, the season evaluations it is built from, and the
// future views.

#include "players/player_value.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/universe.h"
#include "players/development.h"
#include "players/position_ability.h"
#include "players/ratings.h"

// One term of a season evaluation: a rate compared with its norm, where the
// norm gives 1000 and a spread's distance on the bad side gives 0.
struct EVALUATION_TERM {
    int nStat;
    int nSpread;
    int nWeight;  // per cent
};

static const EVALUATION_TERM aOffenseTerm[3] = {{DS_AVG, 50, 20}, {DS_SLG, 110, 60}, {DS_OBP, 55, 20}};

// Offense norms by primary position C..DH.
static const int anOffenseNorm[3][9] = {
    {260, 270, 260, 270, 250, 270, 265, 270, 270},
    {410, 425, 405, 425, 395, 425, 420, 425, 425},
    {330, 330, 325, 330, 320, 330, 325, 330, 330},
};

static const EVALUATION_TERM aPitchingTerm[3] = {{DS_OPP_AVG, 35, 20}, {DS_OPP_SLG, 85, 50}, {DS_OPP_OBP, 40, 30}};
static const int anPitchingNorm[3] = {270, 425, 330};

// Value of roles 0-11: the positions P..DH, utility outfielder, utility infielder.
static const int anPositionValue[12] = {0, 750, 50, 400, 200, 400, 100, 300, 200, 0, 150, 200};

// Fielding-value weights of arm, range and fielding by primary position P..DH.
static const int anFieldingWeight[3][10] = {
    {50, 400, 50, 150, 300, 200, 100, 200, 200, 50},
    {50, 50, 100, 550, 150, 650, 150, 500, 200, 50},
    {50, 100, 200, 250, 150, 250, 100, 200, 100, 50},
};

static const int anPotentialThreshold[9] = {50, 150, 300, 500, 800, 1300, 2000, 3000, 4500};

// The career that the future views assume: six seasons of service and a
// veteran's games (batters) or outs (pitchers).
static constexpr int VETERAN_SEASONS = 6;
static constexpr int VETERAN_BATTER_GAMES = 125;
static constexpr int VETERAN_PITCHER_OUTS = 750;

static int Position_Of(int nTeam, int nSlot) { return Get_Player_Attribute(nTeam, nSlot, PA_POSITION); }

static bool Is_Pitcher_Position(int nTeam, int nSlot) { return Position_Of(nTeam, nSlot) == PITCHER; }

static int Games_Per_Season() { return Get_League_Setting(LS_GAMES_PER_SEASON); }

// Evaluations and ratings are worked out in 64 bits and held to +-2^23: far
// beyond what any season's line earns, and small enough that the sums of
// them the game forms (a season's value, a pool's ratings) stay in 32 bits
// whatever lines a loaded file holds.
static constexpr int64_t MAX_EVALUATION = int64_t{1} << 23;

static int Hold_Evaluation(int64_t v) { return static_cast<int>(std::clamp(v, -MAX_EVALUATION, MAX_EVALUATION)); }

// Squared above 700 per mille, linear below; the pieces meet at 490 and the
// linear piece keeps the sign of a rate worse than the spread.
static int64_t Shape_Term(int64_t q) { return q > 700 ? Mul_Div64(q, q, 1000) : Mul_Div64(q, 490, 700); }

// ---------------------------------------------------------------------------
// Season evaluations
// ---------------------------------------------------------------------------
static int64_t Offense_Evaluation(int nTeam, int nSlot, int nPeriod) {
    int nPosition = Position_Of(nTeam, nSlot);
    if (nPosition == PITCHER) return 0;
    if (!Check_Bounds(nPosition, CATCHER, DESIGNATED_HITTER, "PA_POSITION", "Evaluate_Season_Offense")) return 0;
    // A Peak line's counts fill the 32-bit range: their sums are taken in 64
    // bits and keep their low 32 bits, as 32-bit arithmetic does.
    int nSteals = Wrap32(int64_t{Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_SB)} -
                         Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_CS) - 10);
    int nAppearances = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, DS_PA);
    int nGames = Games_Per_Season();

    int64_t nSum = 0;
    for (int i = 0; i < 3; i++) {
        const EVALUATION_TERM& t = aOffenseTerm[i];
        int64_t nValue = Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, t.nStat);
        int64_t q = Mul_Div64(1000, nValue - anOffenseNorm[i][nPosition - 1] + t.nSpread, t.nSpread);
        q = Shape_Term(q);
        if (t.nStat == DS_OBP) q = Mul_Div64(q, nSteals + 100, 100);
        if (nAppearances < nGames) q = Mul_Div64(q, nAppearances, nGames);
        nSum += Mul_Div64(q, t.nWeight, 100);
    }
    if (nPeriod != PERIOD_PREDICTED) {
        nSum = Mul_Div64(nSum, Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_R), 85);
        nSum = Mul_Div64(nSum, Get_Player_Batting_Stat(nTeam, nSlot, nPeriod, BAT_RBI), 85);
    }
    return nSum;
}

int Evaluate_Season_Offense(int nTeam, int nSlot, int nPeriod) {
    return Hold_Evaluation(Offense_Evaluation(nTeam, nSlot, nPeriod));
}

static int64_t Pitching_Evaluation(int nTeam, int nSlot, int nPeriod) {
    auto P = [&](int nStat) { return int64_t{Get_Player_Pitching_Stat(nTeam, nSlot, nPeriod, nStat)}; };
    auto D = [&](int nStat) { return int64_t{Get_Player_Derived_Stat(nTeam, nSlot, nPeriod, nStat)}; };
    int64_t nSum = 0;
    for (int i = 0; i < 3; i++) {
        const EVALUATION_TERM& t = aPitchingTerm[i];
        int64_t q = Shape_Term(Mul_Div64(1000, anPitchingNorm[i] + t.nSpread - D(t.nStat), t.nSpread));
        nSum += Mul_Div64(q, t.nWeight, 100);
    }
    if (nPeriod == PERIOD_PREDICTED) {
        nSum = Mul_Div64(nSum, int64_t{Get_Closer_Score(nTeam, nSlot)} + 100, 100);
    } else {
        // Blown saves count for the pitcher: he was trusted with the lead.
        int nDecisions = Wrap32(3 * P(PIT_W) - P(PIT_L) + P(PIT_SV) + 2 * P(PIT_BS));
        nSum = Mul_Div64(nSum, nDecisions, 40);
        int64_t b = Get_League_Run_Base(nTeam);
        nSum = Mul_Div64(nSum, b, b / 3 + D(DS_ERA));
    }
    nSum = Mul_Div64(nSum, P(PIT_OUTS), 525);
    return Mul_Div64(nSum, D(DS_K_PER_9) + 4500, 5000);
}

int Evaluate_Season_Pitching(int nTeam, int nSlot, int nPeriod) {
    return Hold_Evaluation(Pitching_Evaluation(nTeam, nSlot, nPeriod));
}

// A rating of 95 earns the whole weight, 75 nothing, 55 loses it.
static int Fielding_Value_For_Split(int nTeam, int nSlot, int nPeriod) {
    int nPosition = Position_Of(nTeam, nSlot);
    if (!Check_Bounds(nPosition, PITCHER, DESIGNATED_HITTER, "PA_POSITION", "Get_Fielding_Value")) return 0;
    const int anRating[3] = {
        Get_Arm_Rating_For_Split(nTeam, nSlot, nPeriod),
        Get_Range_Rating_For_Split(nTeam, nSlot, nPeriod),
        Get_Fielding_Rating_For_Split(nTeam, nSlot, nPeriod),
    };
    int nSum = 0;
    for (int i = 0; i < 3; i++) {
        nSum += Mul_Div(anFieldingWeight[i][nPosition], Mul_Div(1000, anRating[i] - 75, 20), 1000);
    }
    return nSum;
}

int Get_Fielding_Value(int nTeam, int nSlot) { return Fielding_Value_For_Split(nTeam, nSlot, PERIOD_PREDICTED); }

// The fielding value of the period is read straight from that period's
// fielding line, so the player's predicted line is never touched.
int Evaluate_Season_Defense(int nTeam, int nSlot, int nPeriod) {
    // A Peak line's starts fill the 32-bit range: summed in 64 bits, kept to
    // their low 32 bits as 32-bit arithmetic keeps them.
    int64_t nStartSum = 0;
    for (int p = PITCHER; p <= RIGHT_FIELDER; p++) {
        nStartSum += Get_Player_Fielding_Stat(nTeam, nSlot, nPeriod, p, FLD_GS);
    }
    int nStarts = Wrap32(nStartSum);
    if (nSlot >= FIRST_PITCHER_SLOT) nStarts = Wrap32(int64_t{nStarts} * 4);

    int nGames = Games_Per_Season();
    if (nStarts < nGames / 2) return 0;
    int nValue = Fielding_Value_For_Split(nTeam, nSlot, nPeriod) + Get_Fielding_Value(nTeam, nSlot);
    return Mul_Div(nValue, nStarts, nGames);
}

// ---------------------------------------------------------------------------
// Defensive value and experience
// ---------------------------------------------------------------------------
int Get_Position_Value(int nTeam, int nSlot) {
    int nPosition = Position_Of(nTeam, nSlot);
    if (nPosition == PITCHER) return 0;
    if (!Check_Bounds(nPosition, CATCHER, DESIGNATED_HITTER, "PA_POSITION", "Get_Position_Value")) return 0;
    int anProfile[NUM_ROSTER_ROLES];
    std::memset(anProfile, 0, sizeof anProfile);
    Get_Player_Role_Profile(nTeam, nSlot, anProfile);

    // A full 25 games in another role earn that role's whole value.
    int nValue = anPositionValue[nPosition];
    for (int nRole = 0; nRole <= ROLE_UTILITY_INFIELDER; nRole++) {
        if (nRole == nPosition || anProfile[nRole] == 0) continue;
        int nShare = Min_Int(Mul_Div(1000, anProfile[nRole], 25), 1000);
        nValue += Mul_Div(anPositionValue[nRole], nShare, 1000);
    }
    return nValue;
}

int Get_Defensive_Value(int nTeam, int nSlot) {
    return Adjust_Rating_For_Experience(nTeam, nSlot,
                                        Get_Position_Value(nTeam, nSlot) + Get_Fielding_Value(nTeam, nSlot));
}

static int Experience_Factor_Of(int nCareerGames) {
    if (nCareerGames >= 240) return 1000;
    return Mul_Div(1000, nCareerGames + 80, 320);
}

// Batters count career games; pitchers a game for every 1.9 innings.
static int Career_Games(int nTeam, int nSlot) {
    if (Is_Pitcher_Position(nTeam, nSlot)) return Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_CAREER, DS_IP) / 19;
    return Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_CAREER, BAT_G);
}

static int64_t Adjust_For_Experience(int64_t nValue, int nSeasons, int nCareerGames) {
    if (nSeasons < 6) nValue = Mul_Div64(nValue, nSeasons + 9, 15);
    int nFactor = Experience_Factor_Of(nCareerGames);
    if (nFactor < 1000) nValue = Mul_Div64(nValue, nFactor, 1000);
    return nValue;
}

int Get_Experience_Factor(int nTeam, int nSlot) { return Experience_Factor_Of(Career_Games(nTeam, nSlot)); }

int Adjust_Rating_For_Experience(int nTeam, int nSlot, int nValue) {
    return Hold_Evaluation(
        Adjust_For_Experience(nValue, Get_Player_Attribute(nTeam, nSlot, PA_SEASONS), Career_Games(nTeam, nSlot)));
}

// ---------------------------------------------------------------------------
// The player rating
// ---------------------------------------------------------------------------

// The rating as it would be with the given service and career games; the
// defensive part passes the experience adjustment twice.
static int Compute_Rating_With_Experience(int nTeam, int nSlot, int nSeasons, int nCareerGames) {
    if (!Player_Exists(nTeam, nSlot)) return 0;
    int64_t nBase = Is_Pitcher_Position(nTeam, nSlot) ? Pitching_Evaluation(nTeam, nSlot, PERIOD_PREDICTED)
                                                      : Offense_Evaluation(nTeam, nSlot, PERIOD_PREDICTED);
    int64_t nDefense = Adjust_For_Experience(
        int64_t{Get_Position_Value(nTeam, nSlot)} + Get_Fielding_Value(nTeam, nSlot), nSeasons, nCareerGames);
    int64_t v = Mul_Div64(nBase + nDefense, Get_Player_Attribute(nTeam, nSlot, PA_HEALTH), 1000);
    int nAge = Get_Player_Attribute(nTeam, nSlot, PA_AGE);
    if (nAge > 32) v = Mul_Div64(v, 46 - nAge, 14);
    return Hold_Evaluation(Adjust_For_Experience(v, nSeasons, nCareerGames));
}

// Everything the rating of a slot's player is computed from: his predicted
// lines, the attributes it reads, his experience factor, his closer score
// (pitchers) and the season's length. Equal inputs give an equal rating.
struct RATING_INPUTS {
    int16_t anBatting[NUM_BATTING_STATS];
    int16_t anPitching[NUM_PITCHING_STATS];
    int16_t anFielding[NUM_FIELDING_POSITIONS][NUM_FIELDING_STATS];
    int16_t nPosition, nSeasons, nHealth, nAge;
    int16_t nReserved;  // keeps the record free of padding, so memcmp compares it whole
    int32_t nExperience;
    int32_t nCloserScore;
    int32_t nGamesPerSeason;
};
static_assert(sizeof(RATING_INPUTS) == sizeof(int16_t) * (int{NUM_BATTING_STATS} + NUM_PITCHING_STATS +
                                                          NUM_FIELDING_POSITIONS * NUM_FIELDING_STATS + 5) +
                                           sizeof(int32_t) * 3);

// The last rating computed for each slot with the inputs it came from. The
// rating is asked for many times between changes to a player's lines; a
// changed input of any kind (a game's credits, an injury, development, a
// trade into the slot, an edit, a load) simply fails the comparison.
struct RATING_MEMO {
    bool bValid;
    int nRating;
    RATING_INPUTS Inputs;
};

static RATING_MEMO aRatingMemo[NUM_TEAM_SLOTS][ROSTER_SLOTS];

static void Read_Rating_Inputs(int nTeam, int nSlot, RATING_INPUTS* pInputs) {
    const PLAYER& p = gU.aTeams[nTeam].aRoster[nSlot];
    std::memset(pInputs, 0, sizeof *pInputs);
    std::memcpy(pInputs->anBatting, p.anBatting[PERIOD_PREDICTED], sizeof pInputs->anBatting);
    std::memcpy(pInputs->anPitching, p.anPitching[PERIOD_PREDICTED], sizeof pInputs->anPitching);
    std::memcpy(pInputs->anFielding, p.anFielding[PERIOD_PREDICTED], sizeof pInputs->anFielding);
    pInputs->nPosition = p.anAttribute[PA_POSITION];
    pInputs->nSeasons = p.anAttribute[PA_SEASONS];
    pInputs->nHealth = p.anAttribute[PA_HEALTH];
    pInputs->nAge = p.anAttribute[PA_AGE];
    pInputs->nExperience = Get_Experience_Factor(nTeam, nSlot);
    if (pInputs->nPosition == PITCHER) pInputs->nCloserScore = Get_Closer_Score(nTeam, nSlot);
    pInputs->nGamesPerSeason = Games_Per_Season();
}

void Forget_Kept_Ratings() { std::memset(aRatingMemo, 0, sizeof aRatingMemo); }

int Compute_Player_Rating(int nTeam, int nSlot) {
    if (!Player_Exists(nTeam, nSlot)) return 0;
    // A position outside the table is reported on every computation: never kept.
    int nPosition = Position_Of(nTeam, nSlot);
    if (nPosition < PITCHER || nPosition > DESIGNATED_HITTER) {
        return Compute_Rating_With_Experience(nTeam, nSlot, Get_Player_Attribute(nTeam, nSlot, PA_SEASONS),
                                              Career_Games(nTeam, nSlot));
    }
    RATING_INPUTS Inputs;
    Read_Rating_Inputs(nTeam, nSlot, &Inputs);
    RATING_MEMO& m = aRatingMemo[nTeam][nSlot];
    if (m.bValid && std::memcmp(&m.Inputs, &Inputs, sizeof Inputs) == 0) return m.nRating;
    m.nRating = Compute_Rating_With_Experience(nTeam, nSlot, Inputs.nSeasons, Career_Games(nTeam, nSlot));
    m.Inputs = Inputs;
    m.bValid = true;
    return m.nRating;
}

int Get_Player_Rating(int nTeam, int nSlot) { return Max_Int(1, Compute_Player_Rating(nTeam, nSlot)); }

int Get_Player_Split_Rating(int nTeam, int nSlot, int nPeriod) {
    int64_t nBase = Is_Pitcher_Position(nTeam, nSlot) ? Pitching_Evaluation(nTeam, nSlot, nPeriod)
                                                      : Offense_Evaluation(nTeam, nSlot, nPeriod);
    return Hold_Evaluation(nBase + Get_Defensive_Value(nTeam, nSlot));
}

// ---------------------------------------------------------------------------
// Future views
// ---------------------------------------------------------------------------

// The rating with a veteran's service and career in place of his own.
static int Compute_Veteran_Rating(int nTeam, int nSlot) {
    int nCareerGames = VETERAN_BATTER_GAMES;
    if (Is_Pitcher_Position(nTeam, nSlot)) {
        int nInnings = VETERAN_PITCHER_OUTS / 3 * 10 + VETERAN_PITCHER_OUTS % 3;  // as shown, 250.0
        nCareerGames = nInnings / 19;
    }
    return Compute_Rating_With_Experience(nTeam, nSlot, VETERAN_SEASONS, nCareerGames);
}

static int Years_Of_Growth(int nTeam, int nSlot) {
    return Max_Int(Get_Player_Attribute(nTeam, nSlot, PA_PEAK_START) - Get_Player_Attribute(nTeam, nSlot, PA_AGE), 0);
}

int Get_Player_Future_Rating(int nTeam, int nSlot) {
    int r = Compute_Veteran_Rating(nTeam, nSlot);
    int k = Years_Of_Growth(nTeam, nSlot);
    int64_t nGrowth = Mul_Div64(100 * k, 100, Get_Player_Attribute(nTeam, nSlot, PA_GROWTH_RATE));
    return Hold_Evaluation(r + Mul_Div64(int64_t{r} + 1500, nGrowth, 1000));
}

// Development steps work on the player's own slot, so the grown player is a
// scratch copy that stands in the slot only while it is rated; the real
// record goes back byte for byte before this returns.
int Get_Player_Peak_Rating(int nTeam, int nSlot) {
    if (!Check_Bounds(nSlot, 0, ROSTER_SLOTS - 1, "nSlot", "Get_Player_Peak_Rating")) return 0;
    if (!Player_Exists(nTeam, nSlot)) return 0;
    PLAYER Saved;
    Copy_Player_To_Memory(&Saved, nTeam, nSlot);
    int k = Years_Of_Growth(nTeam, nSlot);
    for (int i = 0; i < k; i++) Progress_Player(nTeam, nSlot);  // below his peak: growth steps, no draws
    int r = Compute_Veteran_Rating(nTeam, nSlot);
    Copy_Player_From_Memory(nTeam, nSlot, &Saved);
    return r;
}

int Get_Potential_Tier(int nTeam, int nSlot) {
    int nFuture = Get_Player_Future_Rating(nTeam, nSlot);
    int nTier = 0;
    for (int nThreshold : anPotentialThreshold) {
        if (nFuture > nThreshold) nTier++;
    }
    return nTier;
}
