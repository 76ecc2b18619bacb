/*
 * Makes the fielding and batting managers' calls before a pitch: infield in or guarding the lines,
 * an ordered walk, and a bunt. Each call starts from a weight or threshold in a table indexed by
 * outs (row) and Get_Base_State (column). A zero entry ends the decision before any player stat is
 * read. Surviving weights are scaled by predicted batter stats, the club's tendency settings, the
 * score and the inning, then compared with a fixed bar. Only pPlay is written, and only by
 * Check_Defensive_Alignment.
 */
#include "engine/tactics.h"

#include "engine/engine_state.h"
#include "engine/game_record.h"
#include "engine/game_situation.h"
#include "model/arithmetic.h"
#include "model/team.h"

static const int anWalkWeights[3][8] = {
    {0, 0, 30, 0, 25, 0, 20, 0}, {0, 0, 55, 0, 45, 0, 35, 0}, {15, 0, 60, 0, 50, 0, 40, 0}};
static const int anBuntThresholds[3][8] = {
    {0, 75, 30, 75, 15, 30, 10, 0}, {0, 60, 0, 60, 30, 45, 15, 0}, {0, 0, 0, 0, 0, 0, 0, 0}};
static const int anInfieldInWeights[3][8] = {
    {0, 0, 0, 0, 40, 10, 20, 0}, {0, 0, 0, 0, 50, 25, 35, 5}, {0, 0, 0, 0, 0, 0, 0, 0}};
static const int anGuardLinesWeights[3][8] = {
    {20, 15, 0, 0, 0, 0, 0, 0}, {25, 20, 0, 0, 0, 0, 0, 0}, {30, 25, 0, 0, 0, 0, 0, 0}};

// Outs above two share row 2, so each table needs just three rows.
static int Outs_Row(const GAME* pGame) { return Min_Int(2, Get_Game_Outs(pGame)); }

// Slot 0 of nBase holds the batter at the plate; Wants_Bunt reads slots 1-3 against NO_PLAYER.
static int Batter(const GAME* pGame) { return pGame->nBase[0]; }

// The alignment weight scaled by the batter's average, the club's setting,
// the score and the inning.
static bool Wants_Alignment(const GAME* pGame, const int anWeights[3][8], int nSetting) {
    int nBatTeam = Get_Batting_Team(pGame);
    int nFldTeam = Get_Fielding_Team(pGame);
    int w = anWeights[Outs_Row(pGame)][Get_Base_State(pGame)];
    if (w == 0) return false;
    int nAvg = Engine_Predicted_Stat(nBatTeam, Batter(pGame), DS_AVG);
    // The weight is scaled by 270 over the batter's predicted average, then by the club setting
    // over 1000. With w 40, a .300 average and setting 1000, w becomes 40*270/300 = 36.
    w = Mul_Div(Mul_Div(w, 270, nAvg), Get_Team_Stat(nFldTeam, nSetting), 1000);
    // A blowout zeroes the weight, and no later multiplier can raise it again.
    if (Is_Blowout(pGame)) w = 0;
    if (Is_Close_Game(pGame)) {
        // The lead is taken from the batting side here, so a positive nLead means the batting side
        // is ahead.
        int nLead = Get_Side_Runs(pGame, Get_Batting_Side(pGame)) - Get_Side_Runs(pGame, Get_Fielding_Side(pGame));
        if (nLead == 0) w = w * 170 / 100;
        if (nLead > 0) w = w * 140 / 100;
        if (nLead < 0) w = w * 200 / 100;
    }
    int nInning = Get_Inning(pGame);
    // From the sixth inning the weight grows 10% for each inning past the fifth: ×110/100 in the
    // sixth and ×140/100 in the ninth.
    if (nInning > 5) w = w * (10 * nInning + 50) / 100;
    return w > 100;
}

bool Wants_Infield_In(const GAME* pGame) { return Wants_Alignment(pGame, anInfieldInWeights, TS_INFIELD_IN); }

bool Wants_Guard_Lines(const GAME* pGame) { return Wants_Alignment(pGame, anGuardLinesWeights, TS_GUARD_LINES); }

bool Check_Defensive_Alignment(GAME* pGame, PLAY_RESULT* pPlay) {
    int nCode = -1;
    // Infield in is tried first, so it wins when both alignments would fire.
    if (Wants_Infield_In(pGame)) {
        nCode = PR_INFIELD_IN;
    } else if (Wants_Guard_Lines(pGame)) {
        nCode = PR_GUARD_LINES;
    }
    if (nCode < 0) return false;
    pPlay->nResult = static_cast<int8_t>(nCode);
    pPlay->nTeam = static_cast<int8_t>(Get_Fielding_Team(pGame));
    return true;
}

bool Wants_Intentional_Walk(const GAME* pGame) {
    int w = anWalkWeights[Outs_Row(pGame)][Get_Base_State(pGame)];
    if (w == 0) return false;
    int B = Get_Batting_Side(pGame);
    // The other side is 1 - B, which holds because sides are numbered 0 and 1.
    int F = 1 - B;
    int nBatTeam = pGame->nTeam[B];
    // Unlike Wants_Alignment, this lead is taken from the fielding side's view.
    int nLead = Get_Side_Runs(pGame, F) - Get_Side_Runs(pGame, B);
    int nTotal = Get_Side_Runs(pGame, F) + Get_Side_Runs(pGame, B);
    // Innings past the eleventh count as the eleventh.
    int i = Min_Int(11, Get_Inning(pGame));
    // The on-deck batter is the next order entry, wrapping over the nine lineup spots.
    int nNext = pGame->nOrder[B][(pGame->nOrderIdx[B] + 1) % 9];
    // The factor is the batter's slugging above 212, over 212. A .424 slugger doubles w, a .212
    // one zeroes it, and lower slugging turns w negative.
    w = Mul_Div(w, Engine_Predicted_Stat(nBatTeam, Batter(pGame), DS_SLG) - 212, 212);
    // A weaker on-deck hitter raises the weight. A .424 next batter leaves it unchanged.
    w = Mul_Div(w, 424, Engine_Predicted_Stat(nBatTeam, nNext, DS_SLG));
    w = Mul_Div(w, Get_Team_Stat(pGame->nTeam[F], TS_INTENTIONAL_WALK), 1000);
    if (Is_Blowout(pGame)) w = 0;
    if (nLead == 1) w = w * 140 / 100;
    if (nLead == 2) w = w * 130 / 100;
    if (nLead == 0) w = w * 120 / 100;
    // In the ninth inning the weight is ×9/6 before the run-total factor.
    if (i > 6) w = w * i / 6;
    // Low-scoring games keep more weight: in the ninth inning with 5 runs in all, w is ×29/25.
    w = Mul_Div(w, i + 20, nTotal + 20);
    return w > 100;
}

bool Wants_Bunt(const GAME* pGame) {
    // t is the bar to beat, and a zero entry means no bunt in that situation.
    int t = anBuntThresholds[Outs_Row(pGame)][Get_Base_State(pGame)];
    if (t < 1 || Is_Blowout(pGame)) return false;
    int B = Get_Batting_Side(pGame);
    int nTeam = pGame->nTeam[B];
    int nBatter = Batter(pGame);
    // The score rises with leadoff rating and speed/10 and falls with slugging/5. It also gains 5
    // points per inning after the seventh, or loses 5 per inning before it.
    int w = Engine_Leadoff_Rating(nTeam, nBatter) + Engine_Predicted_Stat(nTeam, nBatter, DS_SPEED) / 10 -
            Engine_Predicted_Stat(nTeam, nBatter, DS_SLG) / 5 + (Get_Inning(pGame) - 7) * 5;
    if (Get_Side_Runs(pGame, 0) == Get_Side_Runs(pGame, 1)) w += 12;
    w -= 5 * Get_Side_Runs(pGame, B);
    if (Is_Late_And_Close(pGame)) w += 50;
    // A runner on the second or third slot brings in the sacrifice tendency. One on slot 3 also
    // applies the squeeze tendency, so both can apply. A tendency of 1000 leaves w unchanged; 0
    // cuts it to a fifth.
    if (pGame->nBase[1] != NO_PLAYER || pGame->nBase[2] != NO_PLAYER) {
        w = Mul_Div(w, Get_Team_Stat(nTeam, TS_SACRIFICE_BUNT) + 250, 1250);
    }
    if (pGame->nBase[3] != NO_PLAYER) w = Mul_Div(w, Get_Team_Stat(nTeam, TS_SQUEEZE_PLAY) + 250, 1250);
    // A bunt is chosen when w exceeds 100 - t: with t 75, any w above 25 bunts.
    return 100 - w < t;
}
