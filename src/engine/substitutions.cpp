/*
 * Decides in-game substitutions: pinch hitters, pinch runners and defensive replacements. Each is
 * judged by a gain score set against a threshold. Each Consider_ function takes the best unused
 * bench player for a role; when it acts, it calls Make_Substitution, records the change in the
 * play through Log_Substitution, and returns true. Make_Substitution updates the batting order,
 * the field and the games credited. When a pitcher leaves or enters, it also handles the side's
 * current pitcher, fatigue, quality start and hold credits, the save candidate and inherited
 * runners.
 */
#include "engine/substitutions.h"

#include <cstdlib>

#include "engine/engine_state.h"
#include "engine/game_record.h"
#include "engine/game_situation.h"
#include "engine/lineup_manager.h"
#include "engine/pitching_changes.h"
#include "engine/stats_credit.h"
#include "model/arithmetic.h"
#include "model/team.h"
#include "players/player_value.h"
#include "players/ratings.h"

// Rows are outs (0, 1, two or more) and columns the base state from Get_Base_State. Each entry is
// the role whose best bench player is tried.
static const int anPinchRoles[3][8] = {
    {12, 12, 9, 9, 9, 13, 13, 13}, {12, 9, 9, 9, 13, 13, 13, 13}, {9, 9, 9, 13, 9, 13, 13, 13}};
// Indexed the same way. A pinch hitter goes in when 100 minus his gain is at most the entry, so a
// higher entry makes a change easier.
static const int anPinchThresholds[3][8] = {
    {20, 30, 40, 40, 30, 40, 50, 50}, {10, 30, 50, 50, 40, 50, 60, 70}, {10, 30, 60, 60, 60, 70, 80, 90}};
// Rows are outs and columns the lead runner's base, 1 to 3. The weight multiplies the speed
// difference.
static const int anPinchRunWeights[3][3] = {{20, 15, 10}, {30, 35, 40}, {25, 45, 0}};

// Two or more outs share each table's last row.
static int Outs_Row(const GAME* g) { return Min_Int(2, Get_Game_Outs(g)); }

static int Best_Bench(const GAME* g, int nSide, int nRole) {
    bool abUsed[NUM_BENCH_FLAGS];
    Get_Used_Bench_Flags(g, nSide, abUsed);
    return Find_Best_Bench_Player(g->nTeam[nSide], nRole, abUsed);
}

static void Log_Substitution(PLAY_RESULT* pPlay, int nCode, int nTeam, int nNew, int nOld) {
    pPlay->nResult = static_cast<int8_t>(nCode);
    pPlay->nTeam = static_cast<int8_t>(nTeam);
    pPlay->nPlayer = static_cast<int8_t>(nNew);
    pPlay->nFielder2 = static_cast<int8_t>(nOld);
}

// Squares the ability in thousandths, then scales it by the defense rating over 75: ability 900
// and rating 75 give 810. It returns 0 with no bench option, and 1000 for the designated hitter,
// which leaves a gain unchanged when the value is used as a per-mille factor.
int Get_Replacement_Defense_Value(const GAME* g, int nSide, int nPosition) {
    if (nPosition == DESIGNATED_HITTER) return 1000;  // the designated hitter fields nowhere
    int nTeam = g->nTeam[nSide];
    int nBest = Best_Bench(g, nSide, nPosition);
    if (nBest < 0) return 0;
    int a = Engine_Position_Ability(nTeam, nBest, nPosition);
    return Mul_Div(Mul_Div(a, a, 1000), Engine_Defense_Rating(nTeam, nBest), 75);
}

bool Consider_Pinch_Hitter(GAME* g, PLAY_RESULT* pPlay) {
    int nInning = Get_Inning(g);
    if (nInning < 6 || gEngine.bPinchHitLast) return false;
    int B = Get_Batting_Side(g);
    int nTeam = g->nTeam[B];
    int b = g->nBase[0];
    int i = Min_Int(10, nInning);
    bool bPitcherBats = b >= FIRST_PITCHER_SLOT;
    int nPitcher = g->nPitcher[B];
    int bf = g->nBattersFaced[B];
    // The batters the pitcher has left: his stamina plus one per 8 batters faced, minus the runs
    // he allowed. A starting pitcher due up loses 10 gain points per batter still to spare.
    int nLeft = Engine_Pitcher_Stamina(nTeam, nPitcher) + bf / 8 - g->nRunsAllowed[B];
    int nState = Get_Base_State(g);
    int nRole = anPinchRoles[Outs_Row(g)][nState];
    int ph = Best_Bench(g, B, nRole);
    if (ph < 0) return false;
    int nStat = nRole == ROLE_POWER_PINCH_HITTER ? DS_SLG : DS_OBP;
    // Half the difference in the predicted stat, slugging for the power role and on-base
    // otherwise. Then it adds 10 per inning past 7, with innings capped at 10, and subtracts 10
    // per run by which the side's runs plus 2 differ from the other side's. A 60-point difference
    // in the ninth while trailing by 2 gives 30 + 20 - 0 = 50.
    int gain = (Engine_Predicted_Stat(nTeam, ph, nStat) - Engine_Predicted_Stat(nTeam, b, nStat)) / 2;
    if (bPitcherBats && b == Get_Game_Starting_Pitcher(g, B) && bf < nLeft) gain -= (nLeft - bf) * 10;
    gain += (i - 7) * 10 - std::abs(Get_Side_Runs(g, B) + 2 - Get_Side_Runs(g, 1 - B)) * 10;
    // Scaled by (team pinch-hit stat + 1000) / 2000: a stat of 1000 leaves the gain unchanged, and
    // 0 halves it.
    gain = Mul_Div(gain, Get_Team_Stat(nTeam, TS_PINCH_HIT) + 1000, 2000);
    if (Is_All_Star_Game(g)) {
        gain += 50;
        if (bPitcherBats) gain = 100;
    }
    // A pitcher due for removal gets gain 100, which passes every threshold in the table.
    if (bPitcherBats && Should_Remove_Pitcher(g, B)) gain = 100;
    if (!bPitcherBats && gain >= 1) {
        // A position player's gain is scaled per mille by the defense the bench can replace him
        // with; a replacement value of 500 halves it.
        gain = Mul_Div(gain, Get_Replacement_Defense_Value(g, B, Find_Game_Fielder_Position(g, B, b)), 1000);
    }
    // With outs row 0 and base state 0, the threshold is 20, so the gain must reach 80.
    if (100 - gain > anPinchThresholds[Outs_Row(g)][nState]) return false;
    // This runs before base 0 is overwritten, because it finds the replaced batter's order spot
    // and position by his slot.
    Make_Substitution(g, B, b, ph);
    Set_Game_Position(g, B, ph, BOX_POSITION_PINCH_HITTER);
    g->nBase[0] = static_cast<int8_t>(ph);
    Log_Substitution(pPlay, PR_PINCH_HITTER, nTeam, ph, b);
    return true;
}

bool Consider_Pinch_Runner(GAME* g, PLAY_RESULT* pPlay) {
    int nInning = Get_Inning(g);
    int B = Get_Batting_Side(g);
    if (nInning < 7 || !Is_Close_Game(g) || Get_Side_Runs(g, B) > Get_Side_Runs(g, 1 - B)) return false;
    int nTeam = g->nTeam[B];
    int pr = Best_Bench(g, B, ROLE_PINCH_RUNNER);
    int nBase = 0;
    // Finds the lead runner, searching from third down; nBase stays 0 when the bases are empty.
    for (int b = 3; b >= 1 && nBase == 0; --b) {
        if (g->nBase[b] != NO_PLAYER) nBase = b;
    }
    if (pr < 0 || nBase == 0) return false;
    int nRunner = g->nBase[nBase];
    // The speed difference times the weight, divided by 50 times the innings left to the tenth (at
    // least 2). A difference of 200 with weight 40 in the ninth gives 200 * 40 / 100 = 80. The two
    // lines after this scale it by ((stat + 1500) / 2500) squared.
    int gain = Mul_Div(Engine_Predicted_Stat(nTeam, pr, DS_SPEED) - Engine_Predicted_Stat(nTeam, nRunner, DS_SPEED),
                       anPinchRunWeights[Outs_Row(g)][nBase - 1], Max_Int(2, 11 - nInning) * 50);
    gain = Mul_Div(gain, Get_Team_Stat(nTeam, TS_PINCH_RUN) + 1500, 2500);
    gain = Mul_Div(gain, Get_Team_Stat(nTeam, TS_PINCH_RUN) + 1500, 2500);
    if (Is_All_Star_Game(g)) gain += 30;
    if (gain <= 100) return false;
    g->nBase[nBase] = static_cast<int8_t>(pr);
    Make_Substitution(g, B, nRunner, pr);
    Set_Game_Position(g, B, pr, BOX_POSITION_PINCH_RUNNER);
    Log_Substitution(pPlay, PR_PINCH_RUNNER, nTeam, pr, nRunner);
    return true;
}

bool Consider_Defensive_Replacement(GAME* g, PLAY_RESULT* pPlay) {
    if (!Is_Clean_Inning_Start(g)) return false;
    int F = Get_Fielding_Side(g);
    int nTeam = g->nTeam[F];
    int nInning = Get_Inning(g);
    int d = Get_Team_Stat(nTeam, TS_DEFENSIVE_REPLACEMENTS);
    int k = Max_Int(1, 10 - nInning);
    int nLead = Get_Side_Runs(g, F) - Get_Side_Runs(g, 1 - F);
    int m = std::abs(nLead);
    if (Is_All_Star_Game(g)) d += 2000;
    for (int nPos = CATCHER; nPos <= RIGHT_FIELDER; ++nPos) {
        int nCur = g->nFielder[F][nPos];
        bool bReplace = false;
        int nSub = -1;
        // When protecting a lead of 1 to 3 from the seventh on, each player is worth his defensive
        // value (at least 100) times (ability - 800) / 200. The sub's worth is then cut for
        // earlier innings and bigger leads and scaled by the team's tendency. For a sub with
        // defensive value 100 and ability 1000: 100, then 90 in the ninth, 75 with a 1-run lead,
        // and 75 with d = 1600.
        if (nLead >= 1 && nLead <= 3 && nInning >= 7) {
            nSub = Best_Bench(g, F, nPos);
            if (nSub < 0) continue;
            int cv = Mul_Div(Max_Int(100, Engine_Defensive_Value(nTeam, nCur)),
                             Engine_Position_Ability(nTeam, nCur, nPos) - 800, 200);
            int nSubAbility = Engine_Position_Ability(nTeam, nSub, nPos);
            if (nSubAbility < 800) continue;
            int sv = Max_Int(0, Mul_Div(Max_Int(100, Engine_Defensive_Value(nTeam, nSub)), nSubAbility - 800, 200));
            sv = Mul_Div(sv, Max_Int(0, 10 - k), 10);
            sv = Mul_Div(sv, 5, m + 5);
            sv = Mul_Div(sv, d + 2400, 4000);
            bReplace = cv < sv;
        } else {
            // Otherwise only a fielder below 800 ability who did not start is considered. He is
            // replaced when the bench player's role value at the position is higher.
            if (Engine_Position_Ability(nTeam, nCur, nPos) >= 800 || Game_Batter_Started(g, F, nCur)) continue;
            nSub = Best_Bench(g, F, nPos);
            if (nSub < 0) continue;
            bReplace = Engine_Role_Value(nTeam, nSub, nPos) > Engine_Role_Value(nTeam, nCur, nPos);
        }
        if (!bReplace) continue;
        Make_Substitution(g, F, nCur, nSub);
        Log_Substitution(pPlay, PR_DEFENSIVE_SUB, nTeam, nSub, nCur);
        pPlay->nLocation = static_cast<int8_t>(nPos);
        // At most one replacement is made per call, at the first qualifying position from CATCHER
        // on.
        return true;
    }
    return false;
}

void Make_Substitution(GAME* g, int nSide, int nOld, int nNew) {
    int nTeam = g->nTeam[nSide];
    int P = g->nPitcher[nSide];
    bool bPitcherOut = nOld == P && P >= FIRST_PITCHER_SLOT;
    bool bNewPitcher = nNew >= FIRST_PITCHER_SLOT;
    // A player not in the batting order gives a negative spot, and the order is left unchanged.
    int nSpot = Find_Batting_Order_Spot(g, nSide, nOld);
    if (nSpot >= 0) {
        g->nOrder[nSide][nSpot] = static_cast<int8_t>(nNew);
        Set_Game_Batting_Spot(g, nSide, nNew, nSpot);
    }
    Set_Game_Batter_Played(g, nSide, nNew);
    if (bNewPitcher) {
        Credit_Pitcher_For_Game(g, nTeam, nNew, PIT_G);
    } else {
        Credit_Batter_For_Game(g, nTeam, nNew, BAT_G);
    }
    int nPos = Find_Game_Fielder_Position(g, nSide, nOld);
    Set_Game_Fielder(g, nSide, nPos, nNew);
    Credit_Fielder_For_Game(g, nTeam, nNew, nPos, FLD_G);
    // These are read before a pitching change resets them, for the leaving pitcher's fatigue and
    // quality-start test.
    int nFaced = g->nBattersFaced[nSide];
    int nAllowed = g->nRunsAllowed[nSide];
    if (bPitcherOut || bNewPitcher) {
        g->nPitcher[nSide] = static_cast<int8_t>(nNew);
        g->nBattersFaced[nSide] = 0;
        g->nRunsAllowed[nSide] = 0;
    }
    if (bPitcherOut) {
        bool bStarter = P == Get_Game_Starting_Pitcher(g, nSide);
        Apply_Outing_Fatigue(nTeam, P, Is_Complete_Game(g, nSide), nFaced, Engine_Pitcher_Stamina(nTeam, P));
        // The starter earns a quality start when he leaves in the seventh or later having allowed
        // fewer than 4 runs.
        if (bStarter && Get_Inning(g) >= 7 && nAllowed < 4) Credit_Pitcher_For_Game(g, nTeam, P, PIT_QS);
        if (gEngine.nSaveCandidate[nSide] == P && Get_Side_Runs(g, nSide) > Get_Side_Runs(g, 1 - nSide)) {
            Credit_Pitcher_For_Game(g, nTeam, P, PIT_HLD);
        }
        g->nPrevPitcher[nSide] = static_cast<int8_t>(P);
    }
    if (bNewPitcher) {
        gEngine.nSaveCandidate[nSide] = Is_Save_Situation(g, nSide) ? nNew : -1;
        // A pitcher entering a tied game becomes his side's pitcher of record.
        if (Get_Side_Runs(g, 0) == Get_Side_Runs(g, 1)) g->nPitcherOfRecord[nSide] = static_cast<int8_t>(nNew);
        Set_Game_Fielder(g, nSide, PITCHER, nNew);
        Set_Game_Pitcher_Appeared(g, nSide, nNew);
        Note_Pitcher_Used(nSide, nNew);
    }
    // On a pitching change by the fielding side, the runners on base become inherited runners.
    // Credit_Runs charges their runs to nPrevPitcher.
    if (bPitcherOut && bNewPitcher && nSide == Get_Fielding_Side(g)) {
        g->nInheritedRunners = static_cast<uint8_t>(Count_Runners_On_Base(g));
    }
}
