#include "engine/fielding.h"

#include "engine/base_running.h"
#include "engine/engine_state.h"
#include "engine/game_record.h"
#include "engine/tactics.h"
#include "model/arithmetic.h"
#include "platform/error_log.h"

// Per mille by location (rows) for the result codes 0-6 (columns).
static const int anHitLocations[NUM_LOCATIONS][7] = {
    {45, 3, 3, 10, 0, 0, 0},      {15, 110, 0, 0, 0, 0, 0},      {125, 40, 60, 20, 0, 0, 0},
    {265, 160, 110, 30, 0, 0, 0}, {230, 27, 47, 35, 0, 0, 0},    {320, 170, 120, 35, 0, 0, 0},
    {0, 150, 210, 150, 20, 0, 0}, {0, 190, 250, 130, 10, 40, 0}, {0, 150, 200, 110, 20, 70, 0},
    {0, 0, 0, 100, 160, 0, 0},    {0, 0, 0, 120, 0, 0, 0},       {0, 0, 0, 140, 0, 0, 0},
    {0, 0, 0, 80, 0, 0, 0},       {0, 0, 0, 0, 30, 30, 0},       {0, 0, 0, 30, 230, 50, 0},
    {0, 0, 0, 30, 130, 230, 0},   {0, 0, 0, 50, 120, 350, 0},    {0, 0, 0, 20, 180, 100, 0},
    {0, 0, 0, 0, 40, 30, 460},    {0, 0, 0, 0, 30, 50, 250},     {0, 0, 0, 0, 30, 70, 290},
};

static int Bunt_Weight(int nLocation, int nCode) {
    switch (nLocation) {
        case PITCHER: {
            const int a[7] = {290, 300, 400, 150, 0, 0, 0};
            return a[nCode];
        }
        case CATCHER: {
            const int a[7] = {50, 100, 0, 50, 0, 0, 0};
            return a[nCode];
        }
        case FIRST_BASEMAN: {
            const int a[7] = {250, 300, 300, 400, 0, 0, 0};
            return a[nCode];
        }
        case THIRD_BASEMAN: {
            const int a[7] = {410, 300, 300, 400, 0, 0, 0};
            return a[nCode];
        }
        case LOC_THIRD_BASE_LINE:
        case LOC_FIRST_BASE_LINE: {
            const int a[7] = {0, 0, 0, 0, 500, 500, 500};
            return a[nCode];
        }
        default: return 0;
    }
}

static const int anCatchWeights[9] = {300, 1500, 650, 2000, 650, 1400, 200, 515, 385};
static const int anMissWeights[9] = {60, 300, 300, 350, 320, 700, 210, 265, 245};

static bool Is_Bad_Location(int nLocation) { return nLocation < 0 || nLocation >= NUM_LOCATIONS; }

static void Set_Result(PLAY_RESULT* pPlay, int nCode, int nLocation) {
    pPlay->nResult = static_cast<int8_t>(nCode);
    pPlay->nLocation = static_cast<int8_t>(nLocation);
}

// A ball the outfielder at nPos (6-8) missed: a single at him, a double down
// the line or gap on his left or on his right, or a triple over him.
static void Outfield_Miss(PLAY_RESULT* pPlay, int nPos, int r2) {
    int nOnHisLeft = LOC_LEFT_FIELD_LINE + nPos - LEFT_FIELDER;
    if (r2 < 600) {
        Set_Result(pPlay, PR_SINGLE, nPos);
    } else if (r2 < 750) {
        Set_Result(pPlay, PR_DOUBLE, nOnHisLeft);
    } else if (r2 < 900) {
        Set_Result(pPlay, PR_DOUBLE, nOnHisLeft + 1);
    } else {
        Set_Result(pPlay, PR_TRIPLE, LOC_OVER_LEFT_FIELDER + nPos - LEFT_FIELDER);
    }
}

static void Set_Error(GAME* pGame, PLAY_RESULT* pPlay, int nCode, int c0, int c1, int c2, int c3) {
    pPlay->nResult = static_cast<int8_t>(nCode);
    Set_Play_Outs(pPlay, 0);
    for (int8_t& n : pPlay->nAdvance) n = 0;
    Advance_Runners(pPlay, pGame, c0, c1, c2, c3);
    Fix_Runner_Order(pGame, pPlay);
}

int Get_Side_Fielder(const GAME* pGame, int nSide, int nPosition) {
    if (nSide < 0 || nSide > 1 || nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) return NO_PLAYER;
    return pGame->nFielder[nSide][nPosition];
}

int Pick_Hit_Location(int nCode) {
    if (nCode < 0 || nCode > 6) return CATCHER;
    int r = Random_Int(1000);
    int anWeights[NUM_LOCATIONS];
    for (int nLocation = 0; nLocation < NUM_LOCATIONS; ++nLocation)
        anWeights[nLocation] = anHitLocations[nLocation][nCode];
    int nLocation = First_Running_Sum_Passing(anWeights, r);
    if (nLocation >= 0) return nLocation;
    Report_Error("Field Location table error!");
    return LOC_OVER_RIGHT_FIELDER;
}

int Pick_Bunt_Location(int nCode) {
    if (nCode < 0 || nCode > 6) return CATCHER;
    int r = Random_Int(1000);
    int anWeights[NUM_LOCATIONS];
    for (int nLocation = 0; nLocation < NUM_LOCATIONS; ++nLocation)
        anWeights[nLocation] = Bunt_Weight(nLocation, nCode);
    int nLocation = First_Running_Sum_Reaching(anWeights, r);
    if (nLocation >= 0) return nLocation;
    Report_Error("Field Location table error!");
    return LOC_OVER_RIGHT_FIELDER;
}

int Get_Key_Fielder(int nLocation) {
    int r = Random_Int(100);
    if (Is_Bad_Location(nLocation)) {
        Report_Error("Get_Key_Fielder() failed - invalid location parameter!");
        return NO_FIELDER_POSITION;
    }
    switch (nLocation) {
        case LOC_THIRD_BASE_LINE: return THIRD_BASEMAN;
        case LOC_HOLE: return r >= 40 ? SHORTSTOP : THIRD_BASEMAN;
        case LOC_UP_THE_MIDDLE: return r >= 50 ? SECOND_BASEMAN : SHORTSTOP;
        case LOC_RIGHT_SIDE: return r >= 60 ? FIRST_BASEMAN : SECOND_BASEMAN;
        case LOC_FIRST_BASE_LINE: return FIRST_BASEMAN;
        case LOC_LEFT_FIELD_LINE:
        case LOC_OVER_LEFT_FIELDER: return LEFT_FIELDER;
        case LOC_LEFT_CENTER_GAP: return r >= 40 ? CENTER_FIELDER : LEFT_FIELDER;
        case LOC_RIGHT_CENTER_GAP: return r >= 40 ? CENTER_FIELDER : RIGHT_FIELDER;
        case LOC_RIGHT_FIELD_LINE:
        case LOC_OVER_RIGHT_FIELDER: return RIGHT_FIELDER;
        case LOC_OVER_CENTER_FIELDER: return CENTER_FIELDER;
        default: return nLocation;  // 0-8: the position itself
    }
}

int Get_Play_Fielder(int nLocation) {
    int r = Random_Int(100);
    if (Is_Bad_Location(nLocation)) {
        Report_Error("Get_Key_Fielder() failed - invalid location parameter!");
        return NO_FIELDER_POSITION;
    }
    switch (nLocation) {
        case LOC_THIRD_BASE_LINE:
        case LOC_HOLE:
        case LOC_LEFT_FIELD_LINE:
        case LOC_OVER_LEFT_FIELDER: return LEFT_FIELDER;
        case LOC_UP_THE_MIDDLE:
        case LOC_OVER_CENTER_FIELDER: return CENTER_FIELDER;
        case LOC_RIGHT_SIDE:
        case LOC_FIRST_BASE_LINE:
        case LOC_RIGHT_FIELD_LINE:
        case LOC_OVER_RIGHT_FIELDER: return RIGHT_FIELDER;
        case LOC_LEFT_CENTER_GAP: return r >= 40 ? CENTER_FIELDER : LEFT_FIELDER;
        case LOC_RIGHT_CENTER_GAP: return r >= 40 ? CENTER_FIELDER : RIGHT_FIELDER;
        default: return nLocation;
    }
}

int Get_Range_Catch_Chance(int nTeam, int nSlot, int nPosition) {
    if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) return 0;
    int nRF = Engine_Range_Factor(nTeam, nSlot, nPosition);
    return nRF <= 1000 ? 0 : Mul_Div(nRF - 1000, anCatchWeights[nPosition], 1000);
}

int Get_Range_Miss_Chance(int nTeam, int nSlot, int nPosition) {
    if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) return 0;
    int nRF = Engine_Range_Factor(nTeam, nSlot, nPosition);
    return nRF >= 1000 ? 0 : Mul_Div(1000 - nRF, anMissWeights[nPosition], 1000);
}

void Resolve_Fielding_Play(GAME* pGame, PLAY_RESULT* pPlay, int nKeyPosition) {
    int r1 = Random_Int(1000);
    int r2 = Random_Int(1000);
    int nSlot = Get_Side_Fielder(pGame, Get_Fielding_Side(pGame), nKeyPosition);
    if (nSlot == NO_PLAYER) return;  // no fielder to judge
    int nTeam = Get_Fielding_Team(pGame);
    int pos = nKeyPosition;
    switch (pPlay->nResult) {
        case PR_GROUND_OUT: {
            if (r1 >= Get_Range_Miss_Chance(nTeam, nSlot, pos)) return;
            int nLocation = pPlay->nLocation;
            if (pos == PITCHER) nLocation = r2 < 700 ? LOC_UP_THE_MIDDLE : PITCHER;
            if (pos == FIRST_BASEMAN) nLocation = r2 < 700 ? RIGHT_FIELDER : FIRST_BASEMAN;
            if (pos == SECOND_BASEMAN)
                nLocation = r2 < 250 ? RIGHT_FIELDER : (r2 < 700 ? CENTER_FIELDER : SECOND_BASEMAN);
            if (pos == THIRD_BASEMAN) nLocation = r2 < 700 ? LEFT_FIELDER : THIRD_BASEMAN;
            if (pos == SHORTSTOP) nLocation = r2 < 250 ? LEFT_FIELDER : (r2 < 700 ? CENTER_FIELDER : SHORTSTOP);
            Set_Result(pPlay, PR_SINGLE, nLocation);
            return;
        }
        case PR_FLY_OUT:
            if (r1 >= Get_Range_Miss_Chance(nTeam, nSlot, pos)) return;
            if (pos <= LAST_INFIELD_LOCATION) {
                pPlay->nLocation = static_cast<int8_t>(r2 % (LAST_INFIELD_LOCATION + 1));
            } else {
                Outfield_Miss(pPlay, pos, r2);
            }
            return;
        case PR_LINE_OUT:
            if (r1 >= Get_Range_Miss_Chance(nTeam, nSlot, pos)) return;
            switch (pos) {
                case PITCHER: Set_Result(pPlay, PR_SINGLE, LOC_UP_THE_MIDDLE); break;
                case CATCHER: break;
                case FIRST_BASEMAN:
                    r2 < 500 ? Set_Result(pPlay, PR_SINGLE, RIGHT_FIELDER)
                             : Set_Result(pPlay, PR_DOUBLE, LOC_RIGHT_FIELD_LINE);
                    break;
                case SECOND_BASEMAN:
                    if (r2 < 400)
                        Set_Result(pPlay, PR_SINGLE, RIGHT_FIELDER);
                    else if (r2 < 800)
                        Set_Result(pPlay, PR_SINGLE, CENTER_FIELDER);
                    else
                        Set_Result(pPlay, PR_DOUBLE, LOC_RIGHT_CENTER_GAP);
                    break;
                case THIRD_BASEMAN:
                    r2 < 500 ? Set_Result(pPlay, PR_SINGLE, LEFT_FIELDER)
                             : Set_Result(pPlay, PR_DOUBLE, LOC_LEFT_FIELD_LINE);
                    break;
                case SHORTSTOP:
                    if (r2 < 400)
                        Set_Result(pPlay, PR_SINGLE, LEFT_FIELDER);
                    else if (r2 < 800)
                        Set_Result(pPlay, PR_SINGLE, CENTER_FIELDER);
                    else
                        Set_Result(pPlay, PR_DOUBLE, LOC_LEFT_CENTER_GAP);
                    break;
                default: Outfield_Miss(pPlay, pos, r2); break;
            }
            return;
        case PR_SINGLE:
            if (r1 >= Get_Range_Catch_Chance(nTeam, nSlot, pos)) return;
            if (pos == CATCHER)
                Set_Result(pPlay, PR_FLY_OUT, pos);
            else if (pos >= LEFT_FIELDER)
                Set_Result(pPlay, PR_LINE_OUT, pos);
            else
                Set_Result(pPlay, r2 < 700 ? PR_GROUND_OUT : PR_LINE_OUT, pos);
            return;
        case PR_DOUBLE:
        case PR_TRIPLE: {
            int nCatch = Get_Range_Catch_Chance(nTeam, nSlot, pos);
            if (r1 < nCatch) {
                Set_Result(pPlay, (pos == CATCHER || pos >= LEFT_FIELDER) ? PR_FLY_OUT : PR_LINE_OUT, pos);
            } else if (r1 < 2 * nCatch) {
                if (pPlay->nResult == PR_TRIPLE)
                    pPlay->nResult = PR_DOUBLE;
                else if (pos != CATCHER)
                    pPlay->nResult = PR_SINGLE;
            }
            return;
        }
        case PR_HOME_RUN:
            if (r1 < Mul_Div(Get_Range_Catch_Chance(nTeam, nSlot, pos), 70, 1000)) Set_Result(pPlay, PR_FLY_OUT, pos);
            return;
        case PR_SACRIFICE_BUNT:
            if (r1 < Get_Range_Catch_Chance(nTeam, nSlot, pos)) Set_Result(pPlay, PR_GROUND_OUT, pos);
            return;
        default: return;
    }
}

bool Is_Fielding_Error(int nTeam, int nSlot, int nPosition) {
    if (nSlot == NO_PLAYER || nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) return false;
    int D = 0;
    int E = 0;
    Engine_Error_Chance(nTeam, nSlot, nPosition, &D, &E);
    return Random_Int(D) < E;
}

bool Batter_Forces_Error(int nTeam, int nBatter) {
    int s = Engine_Speed_Rating(nTeam, nBatter);
    int r = Random_Int(1000);
    return s >= 76 && r < s - 75;
}

void Try_Fielding_Error(GAME* pGame, PLAY_RESULT* pPlay) {
    if (Get_Play_Outs(pPlay) == 2) return;
    int F = Get_Fielding_Side(pGame);
    int nFld = pGame->nTeam[F];
    int f1 = pPlay->nFielder1;
    int f2 = pPlay->nFielder2;
    int pos1 = Find_Game_Fielder_Position(pGame, F, f1);
    int pos2 = Find_Game_Fielder_Position(pGame, F, f2);
    bool bOutfielder = pos1 > 5;
    switch (pPlay->nResult) {
        case PR_GROUND_OUT:
            if (Is_Fielding_Error(nFld, f1, pos1)) {
                Set_Error(pGame, pPlay, PR_FIELDING_ERROR, 100, 100, 100, 100);
            } else if (Batter_Forces_Error(Get_Batting_Team(pGame), pGame->nBase[0])) {
                Set_Error(pGame, pPlay, PR_FIELDING_ERROR, 100, 100, 100, 100);
            } else if (f1 != f2) {
                if (Is_Fielding_Error(nFld, f1, pos1)) {
                    Set_Error(pGame, pPlay, PR_THROWING_ERROR, 130, 150, 160, 100);
                } else if (Is_Fielding_Error(nFld, f2, pos2)) {
                    Set_Error(pGame, pPlay, PR_RECEIVING_ERROR, 105, 115, 130, 100);
                }
            }
            return;
        case PR_FLY_OUT:
            if (Is_Fielding_Error(nFld, f1, pos1)) {
                if (bOutfielder)
                    Set_Error(pGame, pPlay, PR_FIELDING_ERROR, 180, 150, 150, 100);
                else
                    Set_Error(pGame, pPlay, PR_FIELDING_ERROR, 100, 100, 100, 100);
            }
            return;
        case PR_LINE_OUT:
            if (Is_Fielding_Error(nFld, f1, pos1)) {
                if (bOutfielder)
                    Set_Error(pGame, pPlay, PR_FIELDING_ERROR, 120, 140, 160, 100);
                else
                    Set_Error(pGame, pPlay, PR_FIELDING_ERROR, 100, 100, 100, 100);
            }
            return;
        default: return;
    }
}

int Choose_Force_Base(const GAME* pGame) {
    int r = Random_Int(100);
    int nTeam = Get_Batting_Team(pGame);
    auto Speed = [&](int i) { return Engine_Speed_Rating(nTeam, pGame->nBase[i]); };
    bool b1 = pGame->nBase[1] != NO_PLAYER;
    bool b2 = pGame->nBase[2] != NO_PLAYER;
    bool b3 = pGame->nBase[3] != NO_PLAYER;
    int nOuts = Get_Game_Outs(pGame);
    if (nOuts == 2) return 1;
    if (b3 && Wants_Infield_In(pGame) && r + 25 > Speed(3)) return 4;
    if (nOuts == 1 && b1 && r + 35 > Speed(0)) return 2;
    if (b1 && b2 && b3 && r + 25 > Speed(3)) return 4;
    if (b1 && b2 && r + 20 > Speed(2)) return 3;
    if (b1 && r + 35 > Speed(1)) return 2;
    if (b3 && 2 * r - 100 > Speed(3)) return 4;
    if (!b2) return 1;
    return 2 * r - 100 > Speed(2) ? 3 : 1;
}

int Get_Base_Coverer(int nBase, int nFielderPosition) {
    int r = Random_Int(100);
    switch (nBase) {
        case 1: return (nFielderPosition == 2 && r < 50) ? 0 : 2;
        case 2:
            switch (nFielderPosition) {
                case 0:
                case 1:
                case 7: return r >= 50 ? 5 : 3;
                case 2:
                case 8: return 5;
                case 3: return r >= 15 ? 5 : 3;
                case 4:
                case 6: return 3;
                case 5: return r >= 90 ? 5 : 3;
                default: return 4;
            }
        case 3: return 4;
        case 4: return 1;
        default: Report_Error("Invalid parameter to Get_Base_Coverer()"); return NO_FIELDER_POSITION;
    }
}
