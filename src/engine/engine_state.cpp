#include "engine/engine_state.h"

#include <climits>
#include <cstring>

#include "engine/pitcher_stamina.h"
#include "engine/role_value.h"
#include "model/arithmetic.h"
#include "model/player_stats.h"
#include "players/injuries.h"
#include "players/player_value.h"
#include "players/position_ability.h"
#include "players/rate_factors.h"
#include "players/ratings.h"

ENGINE_STATE gEngine;

static constexpr int UNSET = INT_MIN;
static constexpr int FIRST_DERIVED = DS_TB;
static constexpr int NUM_DERIVED = DS_CG_PCT - DS_TB + 1;
static const int anErrorWeights[9] = {50, 500, 180, 60, 60, 60, 150, 150, 150};

struct SLOT_CACHE {
    uint32_t nGeneration;  // the game the values below belong to
    int nRating;
    uint32_t nExperienceKey;  // the career outs and games nExperience was read at
    int nSpeedRating, nArmRating, nStamina, nExperience, nLeadoff, nEye, nInjured, nDefensiveValue, nDefenseRating;
    int anRange[10], anArm[9], anAbility[9], anErrorD[9], anErrorE[9];
    int anRole[21];
    int anDerived[NUM_DERIVED];
    int anBatRates[10], anPitRates[10];
    bool bBatRates, bPitRates;
};

static SLOT_CACHE aCache[2][ROSTER_SLOTS];
static uint32_t gGeneration = 0;

// Values are cleared lazily: a slot first read in a new game starts empty.
static void Clear_Slot(SLOT_CACHE& c) {
    c.nRating = c.nSpeedRating = c.nArmRating = c.nStamina = c.nExperience = c.nLeadoff = c.nEye = c.nInjured = UNSET;
    c.nDefensiveValue = c.nDefenseRating = UNSET;
    for (int& n : c.anRange) n = UNSET;
    for (int& n : c.anArm) n = UNSET;
    for (int& n : c.anAbility) n = UNSET;
    for (int& n : c.anErrorD) n = UNSET;
    for (int& n : c.anRole) n = UNSET;
    for (int& n : c.anDerived) n = UNSET;
    c.bBatRates = c.bPitRates = false;
    c.nGeneration = gGeneration;
}

static SLOT_CACHE* Find_Cache(int nTeam, int nSlot) {
    if (!gEngine.bActive || nSlot < 0 || nSlot >= ROSTER_SLOTS) return nullptr;
    SLOT_CACHE* p = nullptr;
    if (nTeam == gEngine.nTeam[0]) p = &aCache[0][nSlot];
    if (nTeam == gEngine.nTeam[1]) p = &aCache[1][nSlot];
    if (p != nullptr && p->nGeneration != gGeneration) Clear_Slot(*p);
    return p;
}

// Returns the cached value, computing it on first use.
template <class F>
static int Cached(int* pValue, F compute) {
    if (pValue == nullptr) return compute();
    if (*pValue == UNSET) *pValue = compute();
    return *pValue;
}

static int Predicted(int nTeam, int nSlot, int nStat) { return Get_Player_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat); }
static int Batting(int nTeam, int nSlot, int nStat) {
    return Get_Player_Batting_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
}
static int Pitching(int nTeam, int nSlot, int nStat) {
    return Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat);
}

static void Compute_Batter_Rates(int nTeam, int nSlot, int anRates[10]) {
    int nOuts = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_BIP_OUTS);
    anRates[0] = Mul_Div(nOuts, 50, 100);
    anRates[1] = Mul_Div(nOuts - anRates[0], 2, 3);
    anRates[2] = Mul_Div(anRates[1], 1, 2);
    anRates[3] = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_SINGLES);
    anRates[4] = Batting(nTeam, nSlot, BAT_2B);
    anRates[5] = Batting(nTeam, nSlot, BAT_3B);
    anRates[6] = Batting(nTeam, nSlot, BAT_HR);
    anRates[7] = Batting(nTeam, nSlot, BAT_BB);
    anRates[8] = Batting(nTeam, nSlot, BAT_K);
    anRates[9] = Batting(nTeam, nSlot, BAT_HBP);
}

static void Compute_Pitcher_Rates(int nTeam, int nSlot, int anRates[10]) {
    int nOuts = Get_Player_Derived_Stat(nTeam, nSlot, PERIOD_PREDICTED, DS_BIP_OUTS_AGAINST);
    int nHR = Pitching(nTeam, nSlot, PIT_HR);
    anRates[0] = Max_Int(Mul_Div(nOuts, 655, 1000) - 3 * nHR, 3);
    anRates[1] = Mul_Div(nOuts - anRates[0], 2, 3);
    anRates[2] = Mul_Div(anRates[1], 1, 2);
    anRates[3] = Mul_Div(Pitching(nTeam, nSlot, PIT_H) - nHR, 84, 111);
    anRates[4] = Mul_Div(anRates[3], 24, 84);
    anRates[5] = Mul_Div(anRates[3], 3, 84);
    anRates[6] = nHR;
    anRates[7] = Pitching(nTeam, nSlot, PIT_BB);
    anRates[8] = Pitching(nTeam, nSlot, PIT_K);
    anRates[9] = Pitching(nTeam, nSlot, PIT_HBP);
}

// The error chance of a fielder at a position, from his projected chances
// there; a fielder who never played it is judged by the league rate.
static void Compute_Error_Chance(int nTeam, int nSlot, int nPosition, int* pnD, int* pnE) {
    auto F = [&](int nStat) { return Get_Player_Fielding_Stat(nTeam, nSlot, PERIOD_PREDICTED, nPosition, nStat); };
    int nE = F(FLD_E);
    int nC = F(FLD_A) + F(FLD_PO) + nE;
    int nOwn = Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
    int nLeaguePct = Get_League_Fielding_Pct(nPosition);
    auto Factor = [&] {
        int f = Get_Error_Factor(nTeam, nSlot, nOwn);
        if (f > 1000) f = (f - 1000) / 2 + 1000;
        return f;
    };
    if (nC == 0) {
        int f = Factor();
        nE = 1000 - nLeaguePct;
        nC = Mul_Div(Get_Player_Position_Ability(nTeam, nSlot, nPosition), f, 1000);
    }
    if (nC > 0 && nC < 150) {
        int f = Factor();
        nE += Mul_Div(1, 1000 - nLeaguePct, 10);
        nC = Mul_Div(nC + 100, nC + 850, 1000);
        if (nPosition != nOwn) nC = Mul_Div(nC, f + 1000, 2000);
    }
    nE = Max_Int(nC / 300, nE);
    int nD = Mul_Div(nC, 100, anErrorWeights[nPosition]);
    if (nD <= 0) {
        // No chances and no ability at all: the league rate, not an error on every ball.
        nE = Max_Int(1000 / 300, 1000 - nLeaguePct);
        nD = Mul_Div(1000, 100, anErrorWeights[nPosition]);
    }
    *pnD = nD;
    *pnE = nE;
}

void Begin_Engine_Game(int nVisitors, int nHome) {
    std::memset(&gEngine, 0, sizeof gEngine);
    gEngine.nTeam[0] = nVisitors;
    gEngine.nTeam[1] = nHome;
    gEngine.nSaveCandidate[0] = gEngine.nSaveCandidate[1] = -1;
    ++gGeneration;
    if (gGeneration == 0) {  // after a wrap no slot may look current
        for (auto& side : aCache) {
            for (SLOT_CACHE& c : side) c.nGeneration = ~0u;
        }
        gGeneration = 1;
    }
    gEngine.bActive = true;
}

void End_Engine_Game() { gEngine.bActive = false; }

void Note_Pitcher_Used(int nSide, int nSlot) {
    if (nSide != 0 && nSide != 1) return;
    for (int n = 0; n < gEngine.nPitchers[nSide]; ++n) {
        if (gEngine.anPitchers[nSide][n] == nSlot) return;
    }
    if (gEngine.nPitchers[nSide] < NUM_TEAM_SLOTS) gEngine.anPitchers[nSide][gEngine.nPitchers[nSide]++] = nSlot;
}

int Engine_Speed_Rating(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nSpeedRating : nullptr, [&] { return Get_Speed_Rating(nTeam, nSlot); });
}

int Engine_Arm_Rating(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nArmRating : nullptr, [&] { return Get_Arm_Rating(nTeam, nSlot); });
}

int Engine_Range_Factor(int nTeam, int nSlot, int nPosition) {
    if (nPosition < 0 || nPosition > 9) return Get_Range_Factor(nTeam, nSlot, nPosition);
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->anRange[nPosition] : nullptr, [&] { return Get_Range_Factor(nTeam, nSlot, nPosition); });
}

int Engine_Arm_Factor(int nTeam, int nSlot, int nPosition) {
    if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) return Get_Arm_Factor(nTeam, nSlot, nPosition);
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->anArm[nPosition] : nullptr, [&] { return Get_Arm_Factor(nTeam, nSlot, nPosition); });
}

int Engine_Position_Ability(int nTeam, int nSlot, int nPosition) {
    if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) return Get_Player_Position_Ability(nTeam, nSlot, nPosition);
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->anAbility[nPosition] : nullptr,
                  [&] { return Get_Player_Position_Ability(nTeam, nSlot, nPosition); });
}

int Engine_Role_Value(int nTeam, int nSlot, int nRole) {
    if (nRole < 0 || nRole > 20) return Get_Player_Role_Value(nTeam, nSlot, nRole);
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->anRole[nRole] : nullptr, [&] { return Get_Player_Role_Value(nTeam, nSlot, nRole); });
}

int Engine_Predicted_Stat(int nTeam, int nSlot, int nStat) {
    if (nStat < FIRST_DERIVED || nStat >= FIRST_DERIVED + NUM_DERIVED) return Predicted(nTeam, nSlot, nStat);
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->anDerived[nStat - FIRST_DERIVED] : nullptr, [&] { return Predicted(nTeam, nSlot, nStat); });
}

int Engine_Pitcher_Stamina(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nStamina : nullptr, [&] { return Get_Pitcher_Stamina(nTeam, nSlot); });
}

int Engine_Closer_Score(int nTeam, int nSlot) { return Get_Closer_Score(nTeam, nSlot); }

// Career games and outs are credited as the game goes on, so the factor is
// kept together with the career line it was worked out from and worked out
// again once that line has moved (a pitcher's outs, a batter's games).
int Engine_Experience_Factor(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    if (p == nullptr) return Get_Experience_Factor(nTeam, nSlot);
    const PLAYER& player = gU.aTeams[nTeam].aRoster[nSlot];
    uint32_t nKey = uint32_t{static_cast<uint16_t>(player.anPitching[PERIOD_CAREER][PIT_OUTS])} << 16 |
                    static_cast<uint16_t>(player.anBatting[PERIOD_CAREER][BAT_G]);
    if (p->nExperience == UNSET || p->nExperienceKey != nKey) {
        p->nExperience = Get_Experience_Factor(nTeam, nSlot);
        p->nExperienceKey = nKey;
    }
    return p->nExperience;
}

int Engine_Leadoff_Rating(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nLeadoff : nullptr, [&] { return Get_Leadoff_Rating(nTeam, nSlot); });
}

int Engine_Eye_Rating(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nEye : nullptr, [&] { return Get_Eye_Rating(nTeam, nSlot); });
}

bool Engine_Is_Injured(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nInjured : nullptr, [&] { return Is_Player_Injured(nTeam, nSlot) ? 1 : 0; }) != 0;
}

const int* Engine_Batter_Rates(int nTeam, int nSlot) {
    static int anScratch[10];
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    if (p == nullptr) {
        Compute_Batter_Rates(nTeam, nSlot, anScratch);
        return anScratch;
    }
    if (!p->bBatRates) {
        Compute_Batter_Rates(nTeam, nSlot, p->anBatRates);
        p->bBatRates = true;
    }
    return p->anBatRates;
}

const int* Engine_Pitcher_Rates(int nTeam, int nSlot) {
    static int anScratch[10];
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    if (p == nullptr) {
        Compute_Pitcher_Rates(nTeam, nSlot, anScratch);
        return anScratch;
    }
    if (!p->bPitRates) {
        Compute_Pitcher_Rates(nTeam, nSlot, p->anPitRates);
        p->bPitRates = true;
    }
    return p->anPitRates;
}

void Engine_Error_Chance(int nTeam, int nSlot, int nPosition, int* pnD, int* pnE) {
    if (nPosition < 0 || nPosition >= NUM_FIELDING_POSITIONS) {
        *pnD = 0;
        *pnE = 0;
        return;
    }
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    if (p == nullptr) {
        Compute_Error_Chance(nTeam, nSlot, nPosition, pnD, pnE);
        return;
    }
    if (p->anErrorD[nPosition] == UNSET) {
        Compute_Error_Chance(nTeam, nSlot, nPosition, &p->anErrorD[nPosition], &p->anErrorE[nPosition]);
    }
    *pnD = p->anErrorD[nPosition];
    *pnE = p->anErrorE[nPosition];
}

int Engine_Defensive_Value(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nDefensiveValue : nullptr, [&] { return Get_Defensive_Value(nTeam, nSlot); });
}

int Engine_Defense_Rating(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nDefenseRating : nullptr, [&] { return Get_Defense_Rating(nTeam, nSlot); });
}

int Engine_Career_ERA(int nTeam, int nSlot) {
    if (nTeam < 0 || nTeam >= NUM_TEAM_SLOTS || nSlot < 0 || nSlot >= ROSTER_SLOTS) return 0;
    const int16_t* anCareer = gU.aTeams[nTeam].aRoster[nSlot].anPitching[PERIOD_CAREER];
    // No career outs is no record at all, not a perfect one.
    if (anCareer[PIT_OUTS] <= 0) return NO_RECORD_CAREER_ERA;
    return Mul_Div(100, anCareer[PIT_ER] * 27, anCareer[PIT_OUTS]);
}

int Engine_Player_Rating(int nTeam, int nSlot) {
    SLOT_CACHE* p = Find_Cache(nTeam, nSlot);
    return Cached(p ? &p->nRating : nullptr, [&] { return Get_Player_Rating(nTeam, nSlot); });
}
