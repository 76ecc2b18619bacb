#include "season/strategy_settings.h"

#include "engine/pitcher_stamina.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/team_totals.h"
#include "model/universe.h"
#include "players/player_value.h"
#include "players/ratings.h"

static constexpr int LAST_BENCH_SLOT = LAST_ACTIVE_BATTER_SLOT;

// Starting fielders sit in the slot one below their position number.
static constexpr int CATCHER_SLOT = CATCHER - 1;
static constexpr int SECOND_BASE_SLOT = SECOND_BASEMAN - 1;
static constexpr int SHORTSTOP_SLOT = SHORTSTOP - 1;

using SLOT_VALUE = int (*)(int nTeam, int nSlot);

static int Age(int nTeam, int nSlot) { return Get_Player_Attribute(nTeam, nSlot, PA_AGE); }
static int Pitching_Value(int nTeam, int nSlot) { return Evaluate_Season_Pitching(nTeam, nSlot, PERIOD_PREDICTED); }
static int Offense_Value(int nTeam, int nSlot) { return Evaluate_Season_Offense(nTeam, nSlot, PERIOD_PREDICTED); }

// Sum over the slots from nFirst to nLast divided by a fixed count: an empty
// slot adds nothing but still counts.
static int Slot_Average(int nTeam, int nFirst, int nLast, int nCount, SLOT_VALUE pValue) {
    int nSum = 0;
    for (int s = nFirst; s <= nLast; ++s) {
        if (Player_Exists(nTeam, s)) nSum += pValue(nTeam, s);
    }
    return nSum / nCount;
}

static int Slot_Value(int nTeam, int nSlot, SLOT_VALUE pValue) {
    return Player_Exists(nTeam, nSlot) ? pValue(nTeam, nSlot) : 0;
}

static int Team_Rate(int nTeam, int nStat) { return Get_Team_Derived_Stat(nTeam, PERIOD_PREDICTED, nStat); }

// The bench runs from the first slot after the line-up to slot 13.
static int First_Bench_Slot(int nTeam) { return Get_Lineup_Size(nTeam); }
static int Bench_Count(int nTeam) { return Max_Int(LAST_BENCH_SLOT + 1 - First_Bench_Slot(nTeam), 1); }

// Short rest pays off when the top two starters are much better than the
// back of the rotation.
static int Short_Rest_Base(int nTeam) {
    int nTop = Slot_Value(nTeam, 40, Pitching_Value) + Slot_Value(nTeam, 41, Pitching_Value);
    int nBack = Slot_Value(nTeam, 43, Pitching_Value) + Slot_Value(nTeam, 44, Pitching_Value);
    return 500 + Mul_Div(500, nTop / 5, Max_Int(nBack, 500));
}

// The steps of one setting: each pair (a, b) scales the value by a / b.
struct STEP {
    int a, b;
};

template <int N>
static int Apply_Steps(int v, const STEP (&aSteps)[N]) {
    for (const STEP& step : aSteps) v = Mul_Div(v, step.a, step.b);
    return v;
}

static int Raw_Setting(int nTeam, int nSetting) {
    const int OBP = Team_Rate(nTeam, DS_OBP);
    const int AVG = Team_Rate(nTeam, DS_AVG);
    const int ISO = Team_Rate(nTeam, DS_ISO);
    const int SLG = ISO + AVG;
    const int OPS = SLG + OBP;
    const int SPD = Team_Rate(nTeam, DS_SPEED);
    const int OSLG = Team_Rate(nTeam, DS_OPP_SLG);
    const int HRF = Get_Team_Stadium_Factor(nTeam, PF_HOME_RUNS);
    const int DH = Uses_Designated_Hitter(nTeam) ? 1 : 0;

    switch (nSetting) {
        case TS_HIT_AND_RUN:
            return Apply_Steps(1000, {{329, OBP}, {154, ISO}, {100, HRF}, {115 - 30 * DH, 100}, {1000, 810}});
        case TS_SACRIFICE_BUNT: return Apply_Steps(1000, {{77, ISO - 77}, {1000, 820}});
        case TS_SQUEEZE_PLAY: return Apply_Steps(1000, {{154, ISO}, {135, AVG - 135}, {1000, 850}});
        case TS_EXTRA_BASES: return Apply_Steps(1000, {{424, SLG}, {100, HRF}, {SPD - 150, 150}, {1000, 840}});
        case TS_STEAL_BASES: return Apply_Steps(1000, {{77, ISO - 77}, {AVG, 270}, {1000, 830}});
        case TS_TAG_UP: return Apply_Steps(1000, {{ISO, 154}, {270, AVG}, {SPD - 150, 150}});
        case TS_PITCHOUT: {
            int nArm = Slot_Value(nTeam, CATCHER_SLOT, Get_Arm_Rating);
            return Apply_Steps(1000, {{37, nArm - 37}, {Get_Rotation_Average_Control(nTeam) - 37, 37}});
        }
        case TS_INTENTIONAL_WALK:
            return Apply_Steps(1000,
                               {{20, Get_Rotation_Average_Stamina(nTeam)}, {OSLG - 212, 212}, {HRF, 100}, {1000, 630}});
        case TS_PITCH_AROUND:
            return Apply_Steps(1000, {{Get_Rotation_Average_Stamina(nTeam), 20},
                                      {OSLG, 424},
                                      {Get_Rotation_Average_Control(nTeam), 75},
                                      {1000, 1130}});
        case TS_INFIELD_IN:
            return Apply_Steps(1000, {{Slot_Value(nTeam, SECOND_BASE_SLOT, Get_Range_Rating), 75},
                                      {Slot_Value(nTeam, SHORTSTOP_SLOT, Get_Range_Rating), 75}});
        case TS_GUARD_LINES:
            return Apply_Steps(
                1000, {{75, Get_Outfield_Average_Range(nTeam)}, {Get_Infield_Average_Range(nTeam), 75}, {1000, 960}});
        case TS_CUTOFF_THROWS: return Apply_Steps(1000, {{37, Get_Outfield_Average_Arm(nTeam) - 37}, {1000, 870}});
        case TS_PINCH_HIT:
            return Apply_Steps(1000, {{753, OPS}, {424, SLG}, {Get_Bench_Average_Offense(nTeam), 800}, {1000, 850}});
        case TS_PINCH_RUN: return Apply_Steps(1000, {{HRF, 100}, {1000, 1040}});
        case TS_DEFENSIVE_REPLACEMENTS:
            return Apply_Steps(1000 + Get_Bench_Average_Defense(nTeam),
                               {{Get_Bullpen_Average_Value(nTeam), 1500}, {100, HRF}, {1000, 600}});
        case TS_START_ON_SHORT_REST:
            return Apply_Steps(Short_Rest_Base(nTeam), {{Slot_Value(nTeam, 40, Get_Pitcher_Stamina), 20},
                                                        {Get_Player_Attribute(nTeam, 40, PA_HEALTH), 780},
                                                        {1000, 1178}});
        case TS_PITCH_THROUGH_TROUBLE:
            return Apply_Steps(1000, {{1500, Get_Bullpen_Average_Value(nTeam)}, {1000, 1377}});
        case TS_HIGH_PITCH_COUNTS:
            return Apply_Steps(1000, {{1500, Get_Bullpen_Average_Value(nTeam)},
                                      {Get_Rotation_Average_Age(nTeam), 29},
                                      {1000, Compute_Strategy_Setting(nTeam, TS_START_ON_SHORT_REST)},
                                      {1000, 1176}});
        default: return 1000;
    }
}

void Reset_Team_Strategies(int nTeam) {
    if (!Club_Ok(nTeam, "Reset_Team_Strategies")) return;
    for (int n = TS_HIT_AND_RUN; n <= TS_HIGH_PITCH_COUNTS; ++n) Set_Team_Stat(nTeam, n, 1000);
}

void Reset_All_Team_Strategies() {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) Reset_Team_Strategies(t);
}

void Set_All_Computer_Team_Strategies() {
    int nTeams = Count_Teams();
    for (int t = 0; t < nTeams; ++t) {
        if (!Is_Human_Team(t)) Set_Computer_Team_Strategies(t);
    }
}

void Set_Computer_Team_Strategies(int nTeam) {
    if (!Club_Ok(nTeam, "Set_Computer_Team_Strategies")) return;
    for (int n = TS_HIT_AND_RUN; n <= TS_HIGH_PITCH_COUNTS; ++n) {
        Set_Team_Stat(nTeam, n, Compute_Strategy_Setting(nTeam, n));
    }
}

int Compute_Strategy_Setting(int nTeam, int nSetting) {
    if (nSetting < TS_HIT_AND_RUN || nSetting > TS_HIGH_PITCH_COUNTS) return 1000;
    if (!Club_Ok(nTeam, "Compute_Strategy_Setting")) return 1000;
    return Soften_Strategy_Setting(Raw_Setting(nTeam, nSetting));
}

int Soften_Strategy_Setting(int nValue) {
    if (nValue >= 1501) return Min_Int((nValue + 1500) / 2, 1900);
    if (nValue < 500) return Max_Int((nValue + 500) / 2, 100);
    return nValue;
}

int Get_Rotation_Average_Age(int nTeam) { return Slot_Average(nTeam, FIRST_ROTATION_SLOT, LAST_ROTATION_SLOT, 5, Age); }

int Get_Rotation_Average_Control(int nTeam) {
    return Slot_Average(nTeam, FIRST_ROTATION_SLOT, LAST_ROTATION_SLOT, 5, Get_Control_Rating);
}

int Get_Rotation_Average_Stamina(int nTeam) {
    return Slot_Average(nTeam, FIRST_ROTATION_SLOT, LAST_ROTATION_SLOT, 5, Get_Pitcher_Stamina);
}

int Get_Rotation_Average_Value(int nTeam) {
    return Slot_Average(nTeam, FIRST_ROTATION_SLOT, LAST_ROTATION_SLOT, 5, Pitching_Value);
}

int Get_Bullpen_Average_Value(int nTeam) {
    return Slot_Average(nTeam, FIRST_BULLPEN_SLOT, LAST_BULLPEN_SLOT, 6, Pitching_Value);
}

int Get_Bench_Average_Defense(int nTeam) {
    return Slot_Average(nTeam, First_Bench_Slot(nTeam), LAST_BENCH_SLOT, Bench_Count(nTeam), Get_Defensive_Value);
}

int Get_Bench_Average_Offense(int nTeam) {
    return Slot_Average(nTeam, First_Bench_Slot(nTeam), LAST_BENCH_SLOT, Bench_Count(nTeam), Offense_Value);
}

int Get_Infield_Average_Range(int nTeam) {
    return Slot_Average(nTeam, FIRST_BASEMAN - 1, SHORTSTOP - 1, 4, Get_Range_Rating);
}

int Get_Outfield_Average_Range(int nTeam) {
    return Slot_Average(nTeam, LEFT_FIELDER - 1, RIGHT_FIELDER - 1, 3, Get_Range_Rating);
}

int Get_Outfield_Average_Arm(int nTeam) {
    return Slot_Average(nTeam, LEFT_FIELDER - 1, RIGHT_FIELDER - 1, 3, Get_Arm_Rating);
}
