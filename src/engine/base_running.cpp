/*
 * Rolls per-mille chances for runner events between pitches (steals, pickoffs, balks, wild pitches
 * and passed balls) and writes each outcome into a PLAY_RESULT as result code, player, location,
 * fielders, outs and per-base advances. Try_Baserunning_Event tries these in a fixed order and
 * stops at the first that fires. After a batting result, Advance_Runners_For_Result sets the outs
 * and then calls Advance_Runners with per-base chances. Advance_Runners rolls one possible extra
 * base per runner from speed, arm, outs, score and team settings. Fix_Runner_Order keeps runners
 * from passing each other, and Try_Runner_Extra_Play may replace the play with a tag-up,
 * doubled-off or thrown-out event.
 */
#include "engine/base_running.h"

#include "engine/engine_state.h"
#include "engine/fielding.h"
#include "engine/game_record.h"
#include "engine/game_situation.h"
#include "engine/tactics.h"
#include "model/arithmetic.h"
#include "model/player_stats.h"
#include "model/team.h"
#include "platform/error_log.h"

// Single advance chances of the runners on first, second, third by location.
static const int anSingleAdvance[NUM_LOCATIONS][3] = {
    {100, 80, 50},   {100, 70, 70},   {100, 100, 80},  {100, 100, 100}, {100, 80, 80},   {100, 100, 100},
    {115, 170, 100}, {140, 170, 100}, {165, 170, 100}, {120, 200, 100}, {100, 140, 100}, {100, 140, 100},
    {120, 140, 100}, {190, 200, 100}, {190, 200, 100}, {180, 200, 100}, {190, 200, 100}, {200, 200, 100},
    {200, 200, 100}, {200, 200, 100}, {200, 200, 100},
};
// Indexed by Get_Base_State, so state 0 (bases empty) has weight 0 and can never balk; per mille
// before the pitcher's balk rate scales it.
static const int anBalkWeights[8] = {0, 1000, 800, 700, 300, 600, 200, 100};
// Per mille by the catching fielder's position; runners on first, second, third.
static const int anDoubledOff[9][3] = {{50, 50, 25}, {50, 50, 25}, {100, 75, 15}, {75, 75, 15}, {25, 75, 50},
                                       {25, 75, 40}, {5, 50, 40},  {15, 40, 10},  {50, 35, 5}};
// Rows by outfielder (nPos - LEFT_FIELDER), columns by the tagging runner's base; per mille before
// speed, arm and tag-up setting scale it.
static const int anTagUpSafe[3][3] = {{5, 75, 450}, {5, 175, 650}, {5, 300, 550}};
// Per mille by the tagging runner's base, multiplied by the fielder's arm factor over 1000.
static const int anTagUpOut[3] = {1, 12, 30};
// Rows by outfielder, columns by base d - 1 where d is the base the checked runner stands on.
static const int anThrownOutAfterHit[3][3] = {{20, 20, 25}, {15, 15, 20}, {20, 20, 25}};

// Thin wrappers so the formulas read by side and base; Runner_Speed indexes g->nBase, so i = 0
// rates the batter.
static int Batting_Team(const GAME* g) { return Get_Batting_Team(g); }
static int Fielding_Team(const GAME* g) { return Get_Fielding_Team(g); }
static int Fielder_At(const GAME* g, int nPosition) { return Get_Side_Fielder(g, Get_Fielding_Side(g), nPosition); }
static int Pitcher(const GAME* g) { return g->nPitcher[Get_Fielding_Side(g)]; }
// Every formula below is built so that a team setting of 1000 leaves a chance unchanged, e.g. (s +
// 1000) / 2000 or (3500 - s) / 2500.
static int Setting(int nTeam, int n) { return Get_Team_Stat(nTeam, n); }
static int Runner_Speed(const GAME* g, int i) { return Engine_Speed_Rating(Batting_Team(g), g->nBase[i]); }

// Fills only result, batting team, the runner on base nIndex and the base played at; callers set
// outs, advances and fielders themselves.
static void Start_Runner_Play(const GAME* g, PLAY_RESULT* pPlay, int nCode, int nIndex, int nLocation) {
    pPlay->nResult = static_cast<int8_t>(nCode);
    pPlay->nTeam = static_cast<int8_t>(Batting_Team(g));
    pPlay->nPlayer = g->nBase[nIndex];
    pPlay->nLocation = static_cast<int8_t>(nLocation);
}

// Second base is covered by the second baseman on an even draw, the shortstop on an odd one.
static int Cover_Second(const GAME* g, int r) { return Fielder_At(g, r % 2 == 0 ? SECOND_BASEMAN : SHORTSTOP); }

// Bases 2, 3 and 4 (home) map to their covering fielder; any other value, 1 included, gives the
// first baseman. r is the caller's own roll, reused to pick coverage at second.
static int Cover_Base(const GAME* g, int nBase, int r) {
    if (nBase == 2) return Cover_Second(g, r);
    if (nBase == 3) return Fielder_At(g, THIRD_BASEMAN);
    if (nBase == 4) return Fielder_At(g, CATCHER);
    return Fielder_At(g, FIRST_BASEMAN);
}

// Charges the event to the fielding team, records no outs and pushes every runner up exactly one
// base (100 each) while the batter gets no chance and stays at the plate.
static void Pitcher_Event(GAME* g, PLAY_RESULT* pPlay, int nCode, int nPlayer) {
    pPlay->nResult = static_cast<int8_t>(nCode);
    pPlay->nTeam = static_cast<int8_t>(Fielding_Team(g));
    pPlay->nPlayer = static_cast<int8_t>(nPlayer);
    Set_Play_Outs(pPlay, 0);
    Advance_Runners(pPlay, g, 0, 100, 100, 100);
}

static int Predicted_Pitching(const GAME* g, int nStat) {
    return Get_Player_Pitching_Stat(Fielding_Team(g), Pitcher(g), PERIOD_PREDICTED, nStat);
}

bool Is_Runner_Result_Final(const PLAY_RESULT* pPlay, int nIndex) { return Is_Final_Advance(pPlay->nAdvance[nIndex]); }

// Per mille: steals per time on base times 1000, then scaled by catcher arm ((2000 - arm) / 1000,
// so a stronger arm lowers it), pitchout setting, target base and steal setting. Example: 20 SB in
// 200 times on base gives 100; with arm 1000 and neutral settings, a steal of second is 120, i.e.
// 12%.
int Get_Steal_Chance(const GAME* g, int nBase) {
    int nBat = Batting_Team(g);
    int nRunner = g->nBase[nBase];
    int nArm = Engine_Arm_Factor(Fielding_Team(g), Fielder_At(g, CATCHER), CATCHER);
    int x = Mul_Div(1000, Get_Player_Batting_Stat(nBat, nRunner, PERIOD_PREDICTED, BAT_SB),
                    Engine_Predicted_Stat(nBat, nRunner, DS_ON_BASE));
    x = Mul_Div(x, 2000 - nArm, 1000);
    x = Mul_Div(x, 5000 - Setting(Fielding_Team(g), TS_PITCHOUT), 4000);
    // Steals of second get 120%, steals of third only 35%.
    x = nBase == 1 ? x * 120 / 100 : x * 35 / 100;
    return Mul_Div(x, Setting(nBat, TS_STEAL_BASES) + 500, 1500);
}

// Per mille; the arm factor multiplies directly here, the opposite of Get_Steal_Chance, and a
// blowout returns 0.
int Get_Caught_Stealing_Chance(const GAME* g, int nBase) {
    if (Is_Blowout(g)) return 0;
    int nBat = Batting_Team(g);
    int nRunner = g->nBase[nBase];
    int nSB = Get_Player_Batting_Stat(nBat, nRunner, PERIOD_PREDICTED, BAT_SB);
    // At least SB / 6 + 1, so a runner with steals but no recorded caught stealing can still be
    // caught.
    int cs = Max_Int(Get_Player_Batting_Stat(nBat, nRunner, PERIOD_PREDICTED, BAT_CS), nSB / 6 + 1);
    int nArm = Engine_Arm_Factor(Fielding_Team(g), Fielder_At(g, CATCHER), CATCHER);
    int x = Mul_Div(1000, cs, Engine_Predicted_Stat(nBat, nRunner, DS_ON_BASE));
    x = Mul_Div(Mul_Div(x, Setting(Fielding_Team(g), TS_PITCHOUT) + 1000, 2000), nArm, 1000);
    // Only with first occupied and the bases not loaded; the hit-and-run setting shifts the chance
    // by (setting - 1000) / 50 per mille.
    if (Is_First_Occupied_Not_Loaded(g)) x += (Setting(nBat, TS_HIT_AND_RUN) - 1000) / 50;
    x = nBase == 1 ? x * 120 / 100 : x * 35 / 100;
    int s = Setting(nBat, TS_STEAL_BASES);
    int y = Mul_Div(x, s + 250, 1250);
    // Above 1200 the steal setting scales twice: s = 1500 gives x * 1750 / 1250 = 1.4x, then *
    // 1500 / 1200 = 1.75x.
    if (s > 1200) y = Mul_Div(y, s, 1200);
    return y;
}

int Get_Pickoff_Chance(const GAME* g, int nBase) { return Get_Caught_Stealing_Chance(g, nBase) / 6; }

// Weight by base state times balks per batter faced, then scaled by 100 / 60. Example: 6 BK in
// 1000 BF with weight 1000 gives 6, then 10 per mille.
int Get_Balk_Chance(const GAME* g) {
    return Mul_Div(
        Mul_Div(anBalkWeights[Get_Base_State(g)], Predicted_Pitching(g, PIT_BK), Predicted_Pitching(g, PIT_BF)), 100,
        60);
}

// Wild pitches per batter faced in per mille, scaled by 100 / 60: 30 WP in 1000 BF gives 50.
int Get_Wild_Pitch_Chance(const GAME* g) {
    return Mul_Div(Mul_Div(1000, Predicted_Pitching(g, PIT_WP), Predicted_Pitching(g, PIT_BF)), 100, 60);
}

int Get_Passed_Ball_Chance(const GAME* g) {
    int nTeam = Fielding_Team(g);
    int nCatcher = Fielder_At(g, CATCHER);
    int nGames = Get_Player_Fielding_Stat(nTeam, nCatcher, PERIOD_PREDICTED, CATCHER, FLD_G);
    // A catcher with no predicted games gets a fixed 20 per mille; otherwise it is 40 times passed
    // balls per game, e.g. 5 PB in 100 G gives 2.
    if (nGames <= 0) return 20;
    return Mul_Div(40, Get_Player_Fielding_Stat(nTeam, nCatcher, PERIOD_PREDICTED, CATCHER, FLD_PB), nGames);
}

// Each Try_ call draws its own number and the first success short-circuits the rest, so at most
// one event is recorded per call; empty bases return before any draw.
bool Try_Baserunning_Event(GAME* g, PLAY_RESULT* pPlay) {
    if (Get_Base_State(g) == 0) return false;
    return Try_Stolen_Base(g, pPlay) || Try_Pickoff(g, pPlay) || Try_Balk(g, pPlay) || Try_Wild_Pitch(g, pPlay) ||
           Try_Passed_Ball(g, pPlay);
}

// One draw r is split into bands: r < S is a steal, S <= r < S + C is caught stealing. Example: S
// = 120, C = 40 gives 0-119 safe, 120-159 out, the rest no attempt.
bool Try_Stolen_Base(GAME* g, PLAY_RESULT* pPlay) {
    int r = Random_Int(1000);
    int nFrom = 0;
    int S = 0;
    int C = 0;
    switch (Get_Base_State(g)) {
        case 1:
            nFrom = 1;
            S = Get_Steal_Chance(g, 1);
            C = Get_Caught_Stealing_Chance(g, 1);
            break;
        case 2:
            nFrom = 2;
            S = Get_Steal_Chance(g, 2);
            C = Get_Caught_Stealing_Chance(g, 2);
            break;
        // First and second: the lead runner on second tries for third at reduced chances.
        case 3:
            nFrom = 2;
            S = Get_Steal_Chance(g, 2) / 3;
            C = Get_Caught_Stealing_Chance(g, 2) / 4;
            break;
        // First and third: only the runner on first tries, at reduced chances.
        case 5:
            nFrom = 1;
            S = Get_Steal_Chance(g, 1) / 2;
            C = Get_Caught_Stealing_Chance(g, 1) / 5;
            break;
        // Every other base state, such as third alone or loaded bases, has no steal attempt.
        default: return false;
    }
    if (r >= S + C) return false;
    // nLocation is the base being stolen, nFrom + 1.
    Start_Runner_Play(g, pPlay, r < S ? PR_STOLEN_BASE : PR_CAUGHT_STEALING, nFrom, nFrom + 1);
    if (r < S) {
        pPlay->nAdvance[nFrom] = 1;
        Set_Play_Outs(pPlay, 0);
        return true;
    }
    pPlay->nAdvance[nFrom] = ADV_THROWN_OUT;
    Set_Play_Outs(pPlay, 1);
    pPlay->nFielder1 = static_cast<int8_t>(Fielder_At(g, CATCHER));
    // Catcher to the second-base cover chosen by r's parity, or to the third baseman.
    pPlay->nFielder2 = static_cast<int8_t>(nFrom == 1 ? Cover_Second(g, r) : Fielder_At(g, THIRD_BASEMAN));
    return true;
}

bool Try_Pickoff(GAME* g, PLAY_RESULT* pPlay) {
    int r = Random_Int(1000);
    int nState = Get_Base_State(g);
    int nOn = 0;
    // States 1 and 5 pick off the runner on first; states 2 and 3 the runner on second; other
    // states return before the roll is used.
    if (nState == 1 || nState == 5) nOn = 1;
    if (nState == 2 || nState == 3) nOn = 2;
    if (nOn == 0 || r >= Get_Pickoff_Chance(g, nOn)) return false;
    Start_Runner_Play(g, pPlay, PR_PICKED_OFF, nOn, nOn);
    Set_Play_Outs(pPlay, 1);
    pPlay->nFielder1 = static_cast<int8_t>(Pitcher(g));
    // Clearing every advance first leaves the picked-off runner as the only one whose result
    // changes.
    for (int8_t& n : pPlay->nAdvance) n = 0;
    pPlay->nAdvance[nOn] = ADV_THROWN_OUT;
    pPlay->nFielder2 = static_cast<int8_t>(nOn == 1 ? Fielder_At(g, FIRST_BASEMAN) : Cover_Second(g, r));
    return true;
}

bool Try_Balk(GAME* g, PLAY_RESULT* pPlay) {
    if (Random_Int(1000) >= Get_Balk_Chance(g)) return false;
    Pitcher_Event(g, pPlay, PR_BALK, Pitcher(g));
    return true;
}

bool Try_Wild_Pitch(GAME* g, PLAY_RESULT* pPlay) {
    if (Random_Int(1000) >= Get_Wild_Pitch_Chance(g)) return false;
    Pitcher_Event(g, pPlay, PR_WILD_PITCH, Pitcher(g));
    return true;
}

bool Try_Passed_Ball(GAME* g, PLAY_RESULT* pPlay) {
    if (Random_Int(1000) >= Get_Passed_Ball_Chance(g)) return false;
    Pitcher_Event(g, pPlay, PR_PASSED_BALL, Fielder_At(g, CATCHER));
    return true;
}

// Each chance splits into whole bases (chance / 100) and a per-cent chance of one more (chance %
// 100). Example: c1 = 170 gives the runner on first one sure base and about 70% for a second,
// after speed, arm and situation adjustments. A chance such as 100 or 200 has no per-cent part and
// skips every adjustment.
void Advance_Runners(PLAY_RESULT* pPlay, const GAME* g, int c0, int c1, int c2, int c3) {
    // One draw serves all runners, so their extra bases are linked: every runner whose pct exceeds
    // r takes the extra base together.
    int r = Random_Int(100);
    int nTotal = Get_Game_Outs(g) + Get_Play_Outs(pPlay);
    // With the play's outs ending the inning, advances are left as the caller set them.
    if (nTotal == 3) return;  // the third out ends the play
    if (nTotal > 3) Report_Error("Too many outs in one inning");
    // With c0 = 0 the batter's existing mark, such as an out, is kept.
    if (c0 > 0) pPlay->nAdvance[0] = 0;
    const int anChance[4] = {c0, c1, c2, c3};
    int nBat = Batting_Team(g);
    int nFld = Fielding_Team(g);
    for (int i = 0; i <= 3; ++i) {
        // Empty bases and advances already final are skipped, so outs set before the call stay.
        if (g->nBase[i] == NO_PLAYER || Is_Final_Advance(pPlay->nAdvance[i])) continue;
        int nAdvance = anChance[i] / 100;
        int pct = anChance[i] % 100;
        if (pct != 0) {
            pct += Runner_Speed(g, i) - 75;
            // The arm of the fielder who made the play counts against the runner, around a neutral
            // rating of 75.
            if (pPlay->nFielder1 != NO_PLAYER) pct -= Engine_Arm_Rating(nFld, pPlay->nFielder1) - 75;
            if (Get_Game_Outs(g) == 2) pct += 25;
            // With the infield in on a ground out, the runner from third loses 50 points.
            if (i == 3 && pPlay->nResult == PR_GROUND_OUT && Wants_Infield_In(g)) pct -= 50;
            if (Is_Close_Game(g)) {
                pct = pct * 130 / 100;
            } else if (Is_Blowout(g)) {
                pct /= 2;
            }
            // Both settings are neutral at 1000; hit-and-run applies only with first occupied and
            // the bases not loaded.
            pct = Mul_Div(pct, Setting(nBat, TS_EXTRA_BASES) + 1000, 2000);
            if (Is_First_Occupied_Not_Loaded(g)) pct = Mul_Div(pct, Setting(nBat, TS_HIT_AND_RUN) + 1000, 2000);
            if (r < pct) ++nAdvance;
        }
        pPlay->nAdvance[i] = static_cast<int8_t>(nAdvance);
    }
}

// r is drawn before the two-out check, so every call uses one draw.
bool Is_Double_Play(const GAME* g, int nForceBase) {
    int r = Random_Int(100);
    if (Get_Game_Outs(g) == 2) return false;
    // Base chance 50 for a force at second, 10 elsewhere, plus 150 minus twice the batter's speed,
    // scaled by the ground-ball factor of g->nTeam[1]'s stadium. Example: force at second, speed
    // 75 gives 50 + 150 - 150 = 50%, at factor 100.
    int t = nForceBase == 2 ? 50 : 10;
    int nBat = Batting_Team(g);
    int p = Mul_Div(t + 150 - 2 * Engine_Speed_Rating(nBat, g->nBase[0]),
                    Get_Team_Stadium_Factor(g->nTeam[1], PF_GROUND_BALLS), 100);
    if (Is_First_Occupied_Not_Loaded(g)) p = Mul_Div(p, 4000 - Setting(nBat, TS_HIT_AND_RUN), 3000);
    return r < p;
}

// Outs are set before each Advance_Runners call so its three-out check sees them.
void Advance_Runners_For_Result(GAME* g, PLAY_RESULT* pPlay) {
    int F = Get_Fielding_Side(g);
    int8_t* a = pPlay->nAdvance;
    switch (pPlay->nResult) {
        case PR_GROUND_OUT: {
            // The force base decides the covering fielder together with the position of the
            // fielder who fielded the ball.
            int fb = Choose_Force_Base(g);
            int nCover = Get_Base_Coverer(fb, Find_Game_Fielder_Position(g, F, pPlay->nFielder1));
            pPlay->nFielder2 = static_cast<int8_t>(Get_Side_Fielder(g, F, nCover));
            // Out at first: runners from first move one base, from second 70% to reach third, from
            // third 50% to score.
            if (fb == 1) {
                a[0] = ADV_OUT;
                Set_Play_Outs(pPlay, 1);
                Advance_Runners(pPlay, g, 0, 100, 70, 50);
                return;
            }
            // Force at second, third or home: the runner from fb - 1 is out,
            // and the batter too when it is a double play.
            int nForced = fb - 1;
            // Double play: the batter and the forced runner are out, the first baseman takes the
            // relay, and the others move one base.
            if (Is_Double_Play(g, fb)) {
                a[0] = ADV_OUT;
                a[nForced] = ADV_OUT;
                pPlay->nFielder3 = static_cast<int8_t>(Get_Side_Fielder(g, F, FIRST_BASEMAN));
                Set_Play_Outs(pPlay, 2);
                if (fb == 2) Advance_Runners(pPlay, g, 0, 0, 100, 100);
                if (fb == 3) Advance_Runners(pPlay, g, 0, 100, 0, 100);
                if (fb == 4) Advance_Runners(pPlay, g, 0, 100, 100, 0);
                return;
            }
            // Force only: the batter reaches first, the forced runner is out and the rest move by
            // the force base.
            a[nForced] = ADV_OUT;
            Set_Play_Outs(pPlay, 1);
            if (fb == 2) Advance_Runners(pPlay, g, 100, 0, 100, 70);
            if (fb == 3) Advance_Runners(pPlay, g, 100, 100, 0, 100);
            if (fb == 4) Advance_Runners(pPlay, g, 100, 100, 100, 0);
            return;
        }
        case PR_FLY_OUT:
            a[0] = ADV_CAUGHT_OUT;
            Set_Play_Outs(pPlay, 1);
            Advance_Runners(pPlay, g, 0, 0, 0, 0);
            return;
        case PR_LINE_OUT:
            Random_Int(100);  // the line-drive double play that never happens
            a[0] = ADV_CAUGHT_OUT;
            Set_Play_Outs(pPlay, 1);
            Advance_Runners(pPlay, g, 0, 0, 0, 0);
            return;
        case PR_SINGLE: {
            // A location outside the table is clamped to its first or last row.
            int nLocation = Clamp_Int(0, pPlay->nLocation, NUM_LOCATIONS - 1);
            const int* c = anSingleAdvance[nLocation];
            Advance_Runners(pPlay, g, 100, c[0], c[1], c[2]);
            return;
        }
        // The whole-base parts give sure bases; e.g. 230 moves the runner from first two bases
        // with about 30% to score.
        case PR_DOUBLE: Advance_Runners(pPlay, g, 200, 230, 200, 100); return;
        case PR_TRIPLE: Advance_Runners(pPlay, g, 300, 300, 200, 100); return;
        case PR_HOME_RUN: Advance_Runners(pPlay, g, 400, 300, 200, 100); return;
        case PR_WALK:
        case PR_HIT_BY_PITCH:
        // Runners get 0 here; Fix_Runner_Order later pushes forced runners ahead of the batter.
        case PR_INTENTIONAL_WALK: Advance_Runners(pPlay, g, 100, 0, 0, 0); return;
        // No Advance_Runners call, so runner advances are not set by this case.
        case PR_STRIKEOUT:
            a[0] = ADV_STRIKEOUT;
            Set_Play_Outs(pPlay, 1);
            return;
        case PR_SACRIFICE_BUNT:
            pPlay->nFielder2 = static_cast<int8_t>(Get_Side_Fielder(g, F, FIRST_BASEMAN));
            a[0] = ADV_OUT;
            Set_Play_Outs(pPlay, 1);
            Advance_Runners(pPlay, g, 0, 100, 100, 100);
            return;
        // Only the credited player changes, to the catcher.
        case PR_PASSED_BALL: pPlay->nPlayer = static_cast<int8_t>(Get_Side_Fielder(g, F, CATCHER)); return;
        default: return;
    }
}

// First pass, from second down to first: when the runner ahead stops short of home, the trailing
// runner may go no farther than he did. Example: a[2] = 1 and a[1] = 2 become a[1] = 1. The second
// pass pushes each runner up one base at a time until he lands beyond every runner behind him,
// batter included. Example on a walk: a[0] = 1, a[1] = 0 gives 1 + 0 <= 0 + 1, so a[1] becomes 1
// and then 2. Final advances are left alone in both passes.
void Fix_Runner_Order(const GAME* g, PLAY_RESULT* pPlay) {
    int8_t* a = pPlay->nAdvance;
    auto On = [&](int i) { return g->nBase[i] != NO_PLAYER; };
    for (int i = 2; i >= 1; --i) {
        if (On(i) && On(i + 1) && a[i + 1] < 3 - i && !Is_Final_Advance(a[i + 1])) {
            a[i] = static_cast<int8_t>(Min_Int(a[i], a[i + 1]));
        }
    }
    for (int i = 1; i <= 3; ++i) {
        if (!On(i)) continue;
        for (int j = 0; j < i; ++j) {
            if (!On(j) || Is_Final_Advance(a[i]) || Is_Final_Advance(a[j])) continue;
            while (i + a[i] <= j + a[j]) ++a[i];
        }
    }
}

// The fielder of the play at an outfield or any field position; -1 when he is off the field.
static int Play_Fielder_Position(const GAME* g, const PLAY_RESULT* pPlay) {
    int nPos = Find_Game_Fielder_Position(g, Get_Fielding_Side(g), pPlay->nFielder1);
    return nPos >= 0 && nPos <= 8 ? nPos : -1;
}

// Overwrites the result code, clears every advance and records one out, leaving only the runner at
// nIndex moved.
static void Runner_Out(PLAY_RESULT* pPlay, int nCode, int nIndex, int nAdvanceCode) {
    pPlay->nResult = static_cast<int8_t>(nCode);
    for (int8_t& n : pPlay->nAdvance) n = 0;
    pPlay->nAdvance[nIndex] = static_cast<int8_t>(nAdvanceCode);
    Set_Play_Outs(pPlay, 1);
}

// Runners are checked second, first, third against one draw, and the first whose chance exceeds r
// is out. The table value is multiplied by arm and divided by 1000 * (speed - 25) / 50, which is
// 1000 at speed 75, so faster runners are caught less. Example: row {25, 75, 40}, runner on
// second, arm 1000, speed 75 and setting 1000 give 75 per mille.
static bool Try_Doubled_Off(GAME* g, PLAY_RESULT* pPlay) {
    int nPos = Play_Fielder_Position(g, pPlay);
    if (nPos < 0) return false;
    int A = Engine_Arm_Factor(Fielding_Team(g), pPlay->nFielder1, nPos);
    int r = Random_Int(1000);
    const int anOrder[3] = {2, 1, 3};
    for (int b : anOrder) {
        if (g->nBase[b] == NO_PLAYER) continue;
        int p = Mul_Div(anDoubledOff[nPos][b - 1], A, Mul_Div(1000, Runner_Speed(g, b) - 25, 50));
        // A higher extra-bases setting raises the chance of being doubled off.
        p = Mul_Div(p, Setting(Batting_Team(g), TS_EXTRA_BASES) + 500, 1500);
        if (r >= p) continue;
        // Runner_Out then rewrites the result and clears the advances set elsewhere in the play.
        Start_Runner_Play(g, pPlay, PR_DOUBLED_OFF, b, b);
        Runner_Out(pPlay, PR_DOUBLED_OFF, b, ADV_DOUBLED_OFF);
        pPlay->nFielder2 = static_cast<int8_t>(b == 1 ? Fielder_At(g, FIRST_BASEMAN) : Cover_Base(g, b, r));
        return true;
    }
    return false;
}

// Only outfielders' catches give a tag-up. A runner tags only when the next base is empty, and
// third always qualifies. The bands on one draw are r < s safe and s <= r < s + o out. Example:
// runner on third, table 450, speed 85 gives a bonus of 100 and s = 550 at arm 1000; o = 30, so r
// 550-579 is out.
static bool Try_Tag_Up(GAME* g, PLAY_RESULT* pPlay) {
    int nPos = Play_Fielder_Position(g, pPlay);
    if (nPos < LEFT_FIELDER) return false;
    int A = Engine_Arm_Factor(Fielding_Team(g), pPlay->nFielder1, nPos);
    int r = Random_Int(1000);
    int T = Setting(Batting_Team(g), TS_TAG_UP);
    for (int b = 1; b <= 3; ++b) {
        if (g->nBase[b] == NO_PLAYER) continue;
        if (b < 3 && g->nBase[b + 1] != NO_PLAYER) continue;  // only to an empty base
        int nSafe = anTagUpSafe[nPos - LEFT_FIELDER][b - 1];
        // The speed bonus is capped at the table value and turns negative below speed 75.
        int nBonus = Min_Int(nSafe, (Runner_Speed(g, b) - 75) * 10);
        int s = Mul_Div(nSafe + nBonus, 1000, A);
        int o = Mul_Div(anTagUpOut[b - 1], A, 1000);
        s = Mul_Div(s, T + 1000, 2000);
        o = Mul_Div(o, T + 1000, 2000);
        o = Mul_Div(o, T + 1000, 2000);
        if (r < s) {
            Start_Runner_Play(g, pPlay, PR_TAG_UP_SAFE, b, b + 1);
            pPlay->nAdvance[b] = 1;
            Set_Play_Outs(pPlay, 0);
            return true;
        }
        // r - s < o places the out band just above the safe band.
        if (r - s < o) {
            Start_Runner_Play(g, pPlay, PR_TAG_UP_OUT, b, b + 1);
            pPlay->nAdvance[b] = ADV_THROWN_OUT;
            Set_Play_Outs(pPlay, 1);
            pPlay->nFielder2 = static_cast<int8_t>(Cover_Base(g, b + 1, r));
            return true;
        }
    }
    return false;
}

// Runners from second down to the batter are checked; for each advance a from 1 to nMax, derived
// from the result code, d = i + a must be a base that is now occupied. The out is then recorded
// against the player on base d heading for d + 1. A high cutoff setting lowers the chance at d = 3
// and raises it at d = 1; a close game multiplies it by 1.5 and a blowout sets it to 0.
static bool Try_Thrown_Out_After_Hit(GAME* g, PLAY_RESULT* pPlay) {
    int nPos = Play_Fielder_Position(g, pPlay);
    if (nPos < LEFT_FIELDER) return false;
    int A = Engine_Arm_Factor(Fielding_Team(g), pPlay->nFielder1, nPos);
    int r = Random_Int(1000);
    int nMax = pPlay->nResult - 2;
    int nCutoff = Setting(Fielding_Team(g), TS_CUTOFF_THROWS);
    for (int i = 2; i >= 0; --i) {
        int a = pPlay->nAdvance[i];
        if (a <= 0 || a > nMax) continue;
        int d = i + a;
        if (d > 3 || g->nBase[d] == NO_PLAYER) continue;
        int p = Mul_Div(Mul_Div(anThrownOutAfterHit[nPos - LEFT_FIELDER][d - 1], A, 1000),
                        Setting(Batting_Team(g), TS_EXTRA_BASES), 1000);
        if (d == 3) p = Mul_Div(p, 3500 - nCutoff, 2500);
        if (d == 1) p = Mul_Div(p, nCutoff + 500, 1500);
        if (Is_Close_Game(g)) p = p * 150 / 100;
        if (Is_Blowout(g)) p = 0;
        if (r >= p) continue;
        Start_Runner_Play(g, pPlay, PR_THROWN_OUT, d, d + 1);
        Runner_Out(pPlay, PR_THROWN_OUT, d, ADV_THROWN_OUT);
        pPlay->nFielder2 = static_cast<int8_t>(Cover_Base(g, d + 1, r));
        return true;
    }
    return false;
}

// Only fly outs, line outs, singles, doubles and triples can add a runner play, and never with
// three outs or empty bases.
bool Try_Runner_Extra_Play(GAME* g, PLAY_RESULT* pPlay) {
    if (Get_Game_Outs(g) >= 3 || Get_Base_State(g) == 0) return false;
    switch (pPlay->nResult) {
        case PR_FLY_OUT: return Try_Tag_Up(g, pPlay);
        case PR_LINE_OUT: return Try_Doubled_Off(g, pPlay);
        case PR_SINGLE:
        case PR_DOUBLE:
        case PR_TRIPLE: return Try_Thrown_Out_After_Hit(g, pPlay);
        default: return false;
    }
}
