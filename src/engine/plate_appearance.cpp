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

namespace {

// League norms of the ten classes by the fielding club's league.
const int anNorms[2][10] = {{145, 95, 49, 94, 27, 3, 16, 55, 105, 7}, {144, 96, 48, 93, 27, 3, 16, 56, 107, 7}};

// Bunt weights by result code; codes not listed weigh 0.
int Bunt_Weight(int nCode, int L, int E, int nSpeed) {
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

}  // namespace

int Get_Batter_Side(int nBatTeam, int nBatter, int nFldTeam, int nPitcher) {
    int nBats = Get_Player_Attribute(nBatTeam, nBatter, PA_BATS);
    if (nBats == 2) return 1 - Get_Player_Attribute(nFldTeam, nPitcher, PA_THROWS);
    return nBats;
}

int Adjust_Outcome_Rate(const GAME* g, int i) {
    int nHome = g->nTeam[1];
    int B = Get_Batting_Side(g);
    int F = 1 - B;
    int nBat = g->nTeam[B];
    int nFld = g->nTeam[F];
    int nBatter = g->nBase[0];
    int nPitcher = g->nPitcher[F];
    bool bHomeBats = B == 1;
    auto PF = [&](int n) { return Get_Team_Stadium_Factor(nHome, n); };
    auto Side = [&] { return Get_Batter_Side(nBat, nBatter, nFld, nPitcher); };
    int Fat = 975 - Get_Player_Attribute(nFld, nPitcher, PA_REST);
    auto Closer = [&] { return Engine_Closer_Score(nFld, nPitcher); };
    auto Relief = [&] { return nPitcher == gEngine.nSaveCandidate[F] && Is_Save_Situation(g, F); };
    int a = 100;
    switch (i) {
        case 0:
        case 1:
        case 2: a = 100 + (bHomeBats ? 0 : 3); break;
        case 3:
            a = PF(PF_SINGLES) + (bHomeBats ? 3 : 0);
            a += Side() == 1 ? PF(PF_SINGLES_SIDE) : -PF(PF_SINGLES_SIDE);
            if (Wants_Guard_Lines(g) || Wants_Infield_In(g)) a += 10;
            a += Fat / 10;
            a += Relief() ? -Closer() / 2 : Closer() / 2;
            break;
        case 4:
            a = PF(PF_DOUBLES) + (bHomeBats ? 3 : 0);
            if (Wants_Guard_Lines(g)) a -= 20;
            a += Fat / 10;
            break;
        case 5:
            a = PF(PF_TRIPLES) + (bHomeBats ? 3 : 0);
            if (Wants_Guard_Lines(g)) a -= 50;
            a += Fat / 10;
            break;
        case 6: {
            a = PF(PF_HOME_RUNS);
            a += Side() == 1 ? PF(PF_HR_SIDE) : -PF(PF_HR_SIDE);
            if (bHomeBats) a += 3;
            int nBatExp = Engine_Experience_Factor(nBat, nBatter);
            if (nBatExp < 1000) a -= (1000 - nBatExp) / 10;
            a += (900 - Engine_Experience_Factor(nFld, nPitcher)) / 10;
            a += Relief() ? -Closer() : Closer();
            if (Is_First_Occupied_Not_Loaded(g)) a -= (Get_Team_Stat(nBat, TS_HIT_AND_RUN) - 1000) / 66;
            a += Fat / 10;
            break;
        }
        case 7: {
            a = 100 + (bHomeBats ? 3 : 0);
            int nSlg = Engine_Predicted_Stat(nBat, nBatter, DS_SLG);
            a += Mul_Div(Mul_Div(10, nSlg - 212, 212), Get_Team_Stat(nFld, TS_PITCH_AROUND) - 1000, 1000);
            a += (Get_Team_Stat(nFld, TS_PITCHOUT) - 1000) / 100;
            if (Is_First_Occupied_Not_Loaded(g)) a -= (Get_Team_Stat(nBat, TS_HIT_AND_RUN) - 1000) / 100;
            a += Fat / 10;
            break;
        }
        case 8: a = PF(PF_STRIKEOUTS) + (bHomeBats ? 0 : 3) - Fat / 10; break;
        default: a = 100; break;
    }
    int d = Get_Difficulty_Offset();
    int nHuman = Get_Human_Team();
    if (nBat == nHuman) {
        if (i <= 2 || i == 8) a += d;
    } else if (nFld == nHuman) {
        if (i >= 3 && i <= 7) a += d;
    }
    return a;
}

void Get_Outcome_Weights(const GAME* g, int anWeights[10]) {
    int B = Get_Batting_Side(g);
    int F = 1 - B;
    const int* b = Engine_Batter_Rates(g->nTeam[B], g->nBase[0]);
    const int* p = Engine_Pitcher_Rates(g->nTeam[F], g->nPitcher[F]);
    const int* n = anNorms[Get_Team_League(g->nTeam[F]) == 1 ? 1 : 0];
    for (int i = 0; i < 10; ++i) {
        // A negative weight would take its share from the next classes.
        anWeights[i] = Max_Int(0, Mul_Div(b[i] * Adjust_Outcome_Rate(g, i), p[i], n[i]));
    }
}

int Pick_At_Bat_Result(const GAME* g) {
    int anWeights[10];
    Get_Outcome_Weights(g, anWeights);
    int anSum[10];
    int nSum = 0;
    for (int i = 0; i < 10; ++i) {
        nSum += anWeights[i];
        anSum[i] = nSum;
    }
    if (nSum != 0) {
        int r = Random_Int(nSum);
        for (int i = 0; i < 10; ++i) {
            if (r <= anSum[i]) return i;
        }
        return 9;
    }
    int nBatTeam = Get_Batting_Team(g);
    if (Get_Player_Batting_Stat(nBatTeam, g->nBase[0], PERIOD_PREDICTED, BAT_H) == 0) return PR_STRIKEOUT;
    return Random_Int(8);
}

int Pick_Bunt_Result(int nTeam, int nBatter) {
    int L = Engine_Leadoff_Rating(nTeam, nBatter) - 37;
    int E = Engine_Eye_Rating(nTeam, nBatter) - 37;
    int nSpeed = Engine_Predicted_Stat(nTeam, nBatter, DS_SPEED);
    int nTotal = 0;
    for (int nCode = 0; nCode < PR_NONE; ++nCode) nTotal += Bunt_Weight(nCode, L, E, nSpeed);
    int r = Random_Int(nTotal);
    if (nTotal <= 0) return PR_GROUND_OUT;
    int nSum = 0;
    for (int nCode = 0; nCode < PR_NONE; ++nCode) {
        nSum += Bunt_Weight(nCode, L, E, nSpeed);
        if (nSum >= r) return nCode;
    }
    return PR_GROUND_OUT;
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
        if (g->nEvent > 224 && Get_Side_Runs(g, 0) == Get_Side_Runs(g, 1)) {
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
