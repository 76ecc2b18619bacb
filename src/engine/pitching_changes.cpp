/*
 * Decides when the fielding side's pitcher leaves and who replaces him. Check_Pitching_Change asks
 * Should_Remove_Pitcher, which compares batters faced with a stamina figure adjusted for role,
 * runs, pitch count and game situation. It then takes the All-Star rotation slot or walks the
 * staff from a slot chosen by inning and situation, records the substitution and fills the play
 * result. Apply_Outing_Fatigue charges the rest lost after an outing.
 */
#include "engine/pitching_changes.h"

#include <climits>

#include "engine/engine_state.h"
#include "engine/game_pitchers.h"
#include "engine/game_record.h"
#include "engine/game_situation.h"
#include "engine/substitutions.h"
#include "model/arithmetic.h"
#include "model/pitcher_roles.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/team.h"

// In the All-Star game's first six innings a tired pitcher gives way to
// the rotation slot 41 + inning mod 4.
static constexpr int ALL_STAR_FIRST_RELIEF_SLOT = 41;

// Rows are the situation as Check_Pitching_Change sets it (0 save, 1 close, 2 other, 3 blowout)
// and columns are innings 1-10, with later innings using the tenth; the value is the first slot
// tried, e.g. a ninth-inning save starts at 45.
static const int anReliefStart[4][10] = {
    {50, 49, 49, 48, 48, 47, 47, 46, 45, 45},
    {50, 50, 49, 49, 48, 48, 47, 46, 46, 45},
    {50, 50, 50, 50, 49, 48, 47, 46, 45, 46},
    {50, 50, 50, 50, 50, 49, 49, 48, 48, 48},
};

// The closer can come in: he exists, is healthy and has not pitched; a tired
// closer comes in all the same.
static bool Closer_Available(const GAME* g, int nSide) {
    int nTeam = g->nTeam[nSide];
    return Player_Exists(nTeam, CLOSER_SLOT) && !Engine_Is_Injured(nTeam, CLOSER_SLOT) &&
           !Game_Pitcher_Appeared(g, nSide, CLOSER_SLOT);
}

static bool Is_Fit_Reliever(const GAME* g, int nSide, int nSlot) {
    int nTeam = g->nTeam[nSide];
    if (Game_Pitcher_Appeared(g, nSide, nSlot) || Engine_Is_Injured(nTeam, nSlot)) return false;
    // A bullpen pitcher needs rest of at least 850 and a rotation pitcher 1000: rest 900 gives
    // fatigue 100 in the bullpen but 250 in the rotation.
    int nFatigue = 1000 - Get_Player_Attribute(nTeam, nSlot, PA_REST);
    if (nSlot < CLOSER_SLOT) nFatigue += 150;
    return nFatigue <= 150;
}

// The most rested healthy pitcher who has not pitched; -1 when none.
static int Most_Rested_Unused_Pitcher(const GAME* g, int nSide) {
    int nTeam = g->nTeam[nSide];
    int nBest = -1;
    int nBestRest = INT_MIN;
    for (int nSlot = FIRST_PITCHER_SLOT; nSlot <= LAST_PITCHER_SLOT; ++nSlot) {
        if (!Player_Exists(nTeam, nSlot) || Engine_Is_Injured(nTeam, nSlot)) continue;
        if (Game_Pitcher_Appeared(g, nSide, nSlot)) continue;
        int nRest = Get_Player_Attribute(nTeam, nSlot, PA_REST);
        if (nRest > nBestRest) {
            nBest = nSlot;
            nBestRest = nRest;
        }
    }
    return nBest;
}

int Get_Reliever_Start_Slot(int nInning, int nSituation) {
    int nColumn = Clamp_Int(1, nInning, 10) - 1;
    return anReliefStart[Clamp_Int(0, nSituation, 3)][nColumn];
}

int Choose_Relief_Pitcher(const GAME* g, int nSide, int nStart) {
    int nTeam = g->nTeam[nSide];
    int anOrder[3 * ROSTER_SLOTS];
    int nCount = 0;
    // Up from nStart to the last active slot, then back down to the rotation, then the reserves;
    // the downward pass revisits the slots above nStart.
    for (int s = nStart; s <= LAST_ACTIVE_PITCHER_SLOT; ++s) anOrder[nCount++] = s;
    for (int s = LAST_ACTIVE_PITCHER_SLOT; s >= FIRST_PITCHER_SLOT; --s) anOrder[nCount++] = s;
    for (int s = LAST_ACTIVE_PITCHER_SLOT + 1; s <= LAST_PITCHER_SLOT; ++s) anOrder[nCount++] = s;
    for (int n = 0; n < nCount; ++n) {
        int s = anOrder[n];
        if (!Player_Exists(nTeam, s)) {
            // An empty slot at or beyond the closer ends the search with -1.
            if (s < CLOSER_SLOT) continue;  // an empty rotation slot is passed over
            return -1;
        }
        if (Is_Fit_Reliever(g, nSide, s)) return s;
    }
    return -1;
}

bool Should_Remove_Pitcher(const GAME* g, int nSide) {
    int nTeam = g->nTeam[nSide];
    int P = g->nPitcher[nSide];
    if (P < FIRST_PITCHER_SLOT) return true;  // a position player never stays on the mound
    int st = Engine_Pitcher_Stamina(nTeam, P);
    int nEra = Engine_Career_ERA(nTeam, P);
    int bf = g->nBattersFaced[nSide];
    int ra = g->nRunsAllowed[nSide];
    int oh = g->nHits[1 - nSide];
    bool cg = Is_Complete_Game(g, nSide);
    // He stays until he has faced a batter.
    if (bf == 0) return false;
    // Under a complete game a starter or long man below 30 is raised halfway toward 30 (20 becomes
    // 25) and relievers get a floor. Otherwise the slot decides, e.g. slot 45 with 12 gives 7.
    if (cg) {
        int nRole = Get_Pitcher_Role(nTeam, P);
        if (nRole == ROLE_STARTING_PITCHER || nRole == ROLE_LONG_RELIEVER) {
            if (st < 30) st = st / 2 + 15;
        } else if (nRole == ROLE_CLOSER || nRole == ROLE_SETUP_RELIEVER) {
            st = Max_Int(8, st);
        } else if (nRole == ROLE_RELIEVER || nRole == ROLE_MIDDLE_RELIEVER) {
            st = Max_Int(12, st);
        }
    } else if (P == 45 || P == 46) {
        if (st > 4) st = st / 3 + 3;
    } else if (P == 47 || P == 48) {
        if (st > 5) st = st / 3 + 4;
    } else if (P == 49 || P == 50) {
        if (st >= 9) st = st / 3 + 5;
    }
    // Batters 20, runs 2 and ERA 400 give 500 - 400 + 800 - 800 = 100; a trouble stat of 1000
    // keeps 100, and /100 adds 1. At 2000 the adjustment is zero.
    st += Mul_Div(
        Mul_Div(25 * bf - 200 * ra + 2 * nEra - 800, 2000 - Get_Team_Stat(nTeam, TS_PITCH_THROUGH_TROUBLE), 1000), 1,
        100);
    if (cg) {
        int h = Get_Team_Stat(nTeam, TS_HIGH_PITCH_COUNTS);
        // A stat of 1000 keeps the stamina and sets the limit at 120 pitches; 150 pitches then
        // scale it by 120/150.
        st = Mul_Div(st, h + 9000, 10000);
        int pc = Get_Game_Pitch_Count(g, nSide, P);
        int nLimit = h / 100 + 110;
        if (pc > nLimit) st = Mul_Div(st, nLimit, pc);
    }
    if (nTeam != Get_Fielding_Team(g)) {
        st -= 5;
    } else if (Is_Clean_Inning_Start(g)) {
        st -= 3;
    }
    // Stamina 0 means any batter faced removes him for the closer.
    if (Get_Inning(g) == 9 && Is_Save_Situation(g, nSide) && !cg && Closer_Available(g, nSide)) st = 0;
    // INT_MAX keeps him in, but the All-Star cap below still applies.
    if (cg && oh == 0) st = INT_MAX;
    if (Is_All_Star_Game(g)) {
        st = Min_Int(st, 11);
        if (Is_Clean_Inning_Start(g)) st -= 3;
    }
    // He leaves only once batters faced exceeds stamina.
    return bf > st;
}

bool Check_Pitching_Change(GAME* g, PLAY_RESULT* pPlay) {
    int F = Get_Fielding_Side(g);
    int P = g->nPitcher[F];
    if (!Should_Remove_Pitcher(g, F)) return false;
    int nInning = Get_Inning(g);
    int nNew = -1;
    if (Is_All_Star_Game(g) && nInning < 7) {
        // Innings 1-6 give slots 42, 43, 44, 41, 42 and 43.
        int nSlot = ALL_STAR_FIRST_RELIEF_SLOT + nInning % 4;
        if (nSlot == P) return false;  // his own turn: he stays
        // A pitcher who has already left does not come back, and an empty
        // slot sends nobody: the bullpen is asked instead.
        if (Player_Exists(g->nTeam[F], nSlot) && !Game_Pitcher_Appeared(g, F, nSlot)) nNew = nSlot;
    }
    if (nNew < 0) {
        // A save is checked before closeness, so a one-run save lead uses row 0.
        int nSituation = 2;
        if (Is_Save_Situation(g, F)) {
            nSituation = 0;
        } else if (Is_Close_Game(g)) {
            nSituation = 1;
        } else if (Is_Blowout(g)) {
            nSituation = 3;
        }
        nNew = Choose_Relief_Pitcher(g, F, Get_Reliever_Start_Slot(nInning, nSituation));
    }
    // Nobody rested: a position player is not left on the mound.
    if (nNew < 0 && P < FIRST_PITCHER_SLOT) nNew = Most_Rested_Unused_Pitcher(g, F);
    if (nNew < 0 || nNew == P) return false;
    Make_Substitution(g, F, P, nNew);
    pPlay->nResult = PR_PITCHING_CHANGE;
    pPlay->nTeam = static_cast<int8_t>(g->nTeam[F]);
    pPlay->nPlayer = static_cast<int8_t>(nNew);
    // nPlayer is the new pitcher and nFielder2 the one leaving.
    pPlay->nFielder2 = static_cast<int8_t>(P);
    return true;
}

int Apply_Outing_Fatigue(int nTeam, int nSlot, bool bStarter, int nBattersFaced, int nStamina) {
    // The draw comes before the slot check, so the random sequence advances even when 0 is
    // returned.
    int r = Random_Int(100);
    if (nSlot < FIRST_PITCHER_SLOT || nSlot > LAST_PITCHER_SLOT) return 0;
    int nLoss;
    if (bStarter) {
        nLoss = r + 500;
        // A starter loses 500-599; a short outing scales it, e.g. 540 with stamina 20 and 10
        // batters gives 540 × 30 / 40 = 405.
        if (nBattersFaced < nStamina) nLoss = Mul_Div(nLoss, nStamina + nBattersFaced, 2 * nStamina);
    } else {
        nLoss = 40 * nBattersFaced;
        // Five batters cost 200, and stamina 30 scales that to 200 × 20 / 40 = 100.
        if (nStamina > 10) nLoss = Mul_Div(nLoss, 20, nStamina + 10);
    }
    // Rest never drops below 450, but the full loss is still returned.
    Set_Player_Attribute(nTeam, nSlot, PA_REST, Max_Int(Get_Player_Attribute(nTeam, nSlot, PA_REST) - nLoss, 450));
    return nLoss;
}
