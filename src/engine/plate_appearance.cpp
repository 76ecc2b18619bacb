#include "engine/plate_appearance.h"

#include "engine/engine_state.h"
#include "engine/fielding.h"
#include "engine/game_record.h"
#include "engine/game_situation.h"
#include "engine/tactics.h"
#include "model/arithmetic.h"
#include "model/league.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "model/universe.h"
#include "players/rate_factors.h"

// The play log holds MAX_PLAY_EVENTS entries: past this many a tied game is
// ended by a home run, so that the last plays still fit in the log.
static constexpr int OVERLONG_GAME_EVENTS = 224;

// League norms of the ten classes by the fielding club's league.
static const int anNorms[2][10] = {{145, 95, 49, 94, 27, 3, 16, 55, 105, 7}, {144, 96, 48, 93, 27, 3, 16, 56, 107, 7}};

// Bunt weights by result code; codes not listed weigh 0.
static int Bunt_Weight(int nCode, int L, int E, int nSpeed) {
    switch (nCode) {
        case PR_GROUND_OUT: return 300;
        case PR_FLY_OUT: return 100;
        case PR_LINE_OUT: return 100;
        case PR_SINGLE: return Mul_Div(nSpeed, L, 75);
        case PR_WALK: return E;
        case PR_STRIKEOUT: return 150 - E - L;
        case PR_SACRIFICE_BUNT: return Mul_Div(1000, L, 75);
        default: return 0;
    }
}

int Get_Batter_Side(int nBatTeam, int nBatter, int nFldTeam, int nPitcher) {
    int nBats = Get_Player_Attribute(nBatTeam, nBatter, PA_BATS);
    if (nBats == 2) return 1 - Get_Player_Attribute(nFldTeam, nPitcher, PA_THROWS);
    return nBats;
}

// What the ten class adjustments of one plate appearance share.
struct OUTCOME_CONTEXT {
    const GAME* g;
    int nHome, nBat, nFld, nBatter, nPitcher, nFatigue, nCloser;
    bool bHomeBats, bSideRight, bRelief, bGuardLines, bInfieldIn, bFirstNotLoaded;
};

static OUTCOME_CONTEXT Make_Context(const GAME* g) {
    OUTCOME_CONTEXT c;
    int B = Get_Batting_Side(g);
    int F = 1 - B;
    c.g = g;
    c.nHome = g->nTeam[1];
    c.nBat = g->nTeam[B];
    c.nFld = g->nTeam[F];
    c.nBatter = g->nBase[0];
    c.nPitcher = g->nPitcher[F];
    c.bHomeBats = B == 1;
    c.bSideRight = Get_Batter_Side(c.nBat, c.nBatter, c.nFld, c.nPitcher) == 1;
    // Rest runs up to 1000 for a fresh pitcher and 975 is the zero point: a
    // fully rested one pitches a little better, a tired one gives up more hits
    // and walks and strikes out fewer.
    c.nFatigue = 975 - Get_Player_Attribute(c.nFld, c.nPitcher, PA_REST);
    c.nCloser = Engine_Closer_Score(c.nFld, c.nPitcher);
    c.bRelief = c.nPitcher == gEngine.nSaveCandidate[F] && Is_Save_Situation(g, F);
    c.bGuardLines = Wants_Guard_Lines(g);
    c.bInfieldIn = Wants_Infield_In(g);
    c.bFirstNotLoaded = Is_First_Occupied_Not_Loaded(g);
    return c;
}

// Park factors and strategy settings can take any 32-bit value (typed in the
// editors or read from a league file), so the adjustment is summed in 64 bits.
static int64_t Adjust_With_Context(const OUTCOME_CONTEXT& c, int i) {
    auto PF = [&](int n) { return int64_t{Get_Team_Stadium_Factor(c.nHome, n)}; };
    auto Setting = [](int nTeam, int n) { return int64_t{Get_Team_Stat(nTeam, n)}; };
    int64_t a = 100;
    switch (i) {
        case PR_GROUND_OUT:
        case PR_FLY_OUT:
        case PR_LINE_OUT: a = 100 + (c.bHomeBats ? 0 : 3); break;
        case PR_SINGLE:
            a = PF(PF_SINGLES) + (c.bHomeBats ? 3 : 0);
            a += c.bSideRight ? PF(PF_SINGLES_SIDE) : -PF(PF_SINGLES_SIDE);
            if (c.bGuardLines || c.bInfieldIn) a += 10;
            a += c.nFatigue / 10;
            a += c.bRelief ? -c.nCloser / 2 : c.nCloser / 2;
            break;
        case PR_DOUBLE:
            a = PF(PF_DOUBLES) + (c.bHomeBats ? 3 : 0);
            if (c.bGuardLines) a -= 20;
            a += c.nFatigue / 10;
            break;
        case PR_TRIPLE:
            a = PF(PF_TRIPLES) + (c.bHomeBats ? 3 : 0);
            if (c.bGuardLines) a -= 50;
            a += c.nFatigue / 10;
            break;
        case PR_HOME_RUN: {
            a = PF(PF_HOME_RUNS);
            a += c.bSideRight ? PF(PF_HR_SIDE) : -PF(PF_HR_SIDE);
            if (c.bHomeBats) a += 3;
            int nBatExp = Engine_Experience_Factor(c.nBat, c.nBatter);
            if (nBatExp < 1000) a -= (1000 - nBatExp) / 10;
            a += (900 - int64_t{Engine_Experience_Factor(c.nFld, c.nPitcher)}) / 10;
            a += c.bRelief ? -int64_t{c.nCloser} : c.nCloser;
            if (c.bFirstNotLoaded) a -= (Setting(c.nBat, TS_HIT_AND_RUN) - 1000) / 66;
            a += c.nFatigue / 10;
            break;
        }
        case PR_WALK: {
            a = 100 + (c.bHomeBats ? 3 : 0);
            int64_t nSlg = Engine_Predicted_Stat(c.nBat, c.nBatter, DS_SLG);
            a += Mul_Div64(Mul_Div64(10, nSlg - 212, 212), Setting(c.nFld, TS_PITCH_AROUND) - 1000, 1000);
            a += (Setting(c.nFld, TS_PITCHOUT) - 1000) / 100;
            if (c.bFirstNotLoaded) a -= (Setting(c.nBat, TS_HIT_AND_RUN) - 1000) / 100;
            a += c.nFatigue / 10;
            break;
        }
        case PR_STRIKEOUT: a = PF(PF_STRIKEOUTS) + (c.bHomeBats ? 0 : 3) - c.nFatigue / 10; break;
        default: a = 100; break;
    }
    int d = Get_Difficulty_Offset();
    int nHuman = Get_Human_Team();
    if (c.nBat == nHuman) {
        if (i <= PR_LINE_OUT || i == PR_STRIKEOUT) a += d;
    } else if (c.nFld == nHuman) {
        if (i >= PR_SINGLE && i <= PR_WALK) a += d;
    }
    // Held to 32 bits, the product with a batter's rate stays within 64.
    return Saturate32(a);
}

int Adjust_Outcome_Rate(const GAME* g, int i) { return static_cast<int>(Adjust_With_Context(Make_Context(g), i)); }

// Each weight is worked out in 64 bits and held to 32, so that a park far out
// of the ordinary weighs its most rather than wrapping into a false share.
void Get_Outcome_Weights(const GAME* g, int anWeights[10]) {
    int B = Get_Batting_Side(g);
    int F = 1 - B;
    const int* b = Engine_Batter_Rates(g->nTeam[B], g->nBase[0]);
    const int* p = Engine_Pitcher_Rates(g->nTeam[F], g->nPitcher[F]);
    const int* n = anNorms[Get_Team_League(g->nTeam[F]) == 1 ? 1 : 0];
    OUTCOME_CONTEXT context = Make_Context(g);
    for (int i = 0; i < 10; ++i)
        anWeights[i] = Mul_Div_Wide(int64_t{b[i]} * Adjust_With_Context(context, i), p[i], n[i]);
}

int Pick_At_Bat_Result(const GAME* g) {
    int anWeights[10];
    Get_Outcome_Weights(g, anWeights);
    // A negative weight takes its share from the classes after it; a sum
    // below 1 draws 0, which the first class whose running sum reaches it
    // takes. Ten weights can sum past the 32-bit range: the sum is kept in
    // 64 bits and the draw is made over it held to 32.
    int64_t nSum = 0;
    for (int w : anWeights) nSum += w;
    if (nSum != 0) {
        int nClass = First_Running_Sum_Reaching(anWeights, Random_Int(Saturate32(nSum)));
        return nClass < 0 ? 9 : nClass;
    }
    int nBatTeam = Get_Batting_Team(g);
    if (Get_Player_Batting_Stat(nBatTeam, g->nBase[0], PERIOD_PREDICTED, BAT_H) == 0) return PR_STRIKEOUT;
    return Random_Int(8);
}

int Pick_Bunt_Result(int nTeam, int nBatter) {
    int L = Engine_Leadoff_Rating(nTeam, nBatter) - 37;
    int E = Engine_Eye_Rating(nTeam, nBatter) - 37;
    int nSpeed = Engine_Predicted_Stat(nTeam, nBatter, DS_SPEED);
    int anWeights[PR_NONE];
    int nTotal = 0;
    for (int nCode = 0; nCode < PR_NONE; ++nCode) {
        anWeights[nCode] = Bunt_Weight(nCode, L, E, nSpeed);
        nTotal += anWeights[nCode];
    }
    int r = Random_Int(nTotal);
    if (nTotal <= 0) return PR_GROUND_OUT;
    int nCode = First_Running_Sum_Reaching(anWeights, r);
    return nCode < 0 ? PR_GROUND_OUT : nCode;
}

void Choose_Play_Result(GAME* g, PLAY_RESULT* pPlay) {
    int B = Get_Batting_Side(g);
    int F = 1 - B;
    pPlay->nTeam = static_cast<int8_t>(g->nTeam[B]);
    pPlay->nPlayer = g->nBase[0];
    if (Wants_Intentional_Walk(g)) {
        pPlay->nResult = PR_INTENTIONAL_WALK;
        pPlay->nLocation = NO_LOCATION;
        return;
    }
    int nCode;
    int nLocation;
    if (Wants_Bunt(g)) {
        nCode = Pick_Bunt_Result(g->nTeam[B], g->nBase[0]);
        nLocation = Pick_Bunt_Location(nCode);
    } else {
        int nOuts = Get_Game_Outs(g);
        if (g->nEvent > OVERLONG_GAME_EVENTS && Get_Side_Runs(g, 0) == Get_Side_Runs(g, 1)) {
            nCode = PR_HOME_RUN;  // an overlong game ends
        } else if (Get_Half_Runs(g) >= nOuts + 4) {
            nCode = nOuts == 0 ? PR_GROUND_OUT : (nOuts == 1 ? PR_FLY_OUT : PR_STRIKEOUT);
        } else {
            nCode = Pick_At_Bat_Result(g);
        }
        nLocation = Pick_Hit_Location(nCode);
    }
    pPlay->nResult = static_cast<int8_t>(nCode);
    pPlay->nLocation = static_cast<int8_t>(nLocation);
    int nKey = Get_Key_Fielder(nLocation);
    Resolve_Fielding_Play(g, pPlay, nKey);
    pPlay->nFielder1 = static_cast<int8_t>(Get_Side_Fielder(g, F, Get_Play_Fielder(pPlay->nLocation)));
}

void Draw_Play_Count(const GAME* g, PLAY_RESULT* pPlay) {
    int F = Get_Fielding_Side(g);
    int nFld = g->nTeam[F];
    int nPitcher = g->nPitcher[F];
    int nStrikes = Mul_Div(130, Get_Pitcher_Strikeout_Factor(nFld, nPitcher), 1000);
    int nBalls = Mul_Div(Mul_Div(140, Get_Pitcher_Walk_Factor(nFld, nPitcher), 1000),
                         Get_Batter_Walk_Factor(Get_Batting_Team(g), g->nBase[0]), 1000);
    int nCode = pPlay->nResult;
    if (nCode == PR_GROUND_OUT || nCode == PR_FLY_OUT || nCode == PR_LINE_OUT) {
        nStrikes += 30;
        nBalls -= 30;
    } else if (Is_Hit_Result(nCode)) {
        nStrikes -= 50;
        nBalls += 50;
    }
    // Counts in hundredths of a pitch: a spread of one pitch either way.
    nStrikes += Random_Spread(100);
    nBalls += Random_Spread(100);
    int s = Clamp_Int(0, nStrikes / 100, 2);
    int b = Clamp_Int(0, nBalls / 100, 3);
    if (nCode == PR_STRIKEOUT) s = 3;
    if (nCode == PR_WALK) b = 4;
    Set_Play_Count(pPlay, b, s);
}
