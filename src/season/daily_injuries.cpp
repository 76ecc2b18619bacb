// The league's injuries day by day: the rolls before the games, the story of
// each injury and the word to a human club, healing across the league, and
// the depth chart of a computer club re-set when a player is hurt or healed.
#include "season/daily_injuries.h"

#include <cstdint>

#include "engine/lineup_manager.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/schedule.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/universe.h"
#include "news/story_writers.h"
#include "players/development.h"
#include "players/injuries.h"
#include "season/simulation_stop.h"

static bool Valid_Kind(int nKind) { return nKind >= 0 && nKind < NUM_INJURY_KINDS; }

static int Attr(int nTeam, int nSlot, int n) { return Get_Player_Attribute(nTeam, nSlot, n); }

// ---------------------------------------------------------------------------
// The depth chart of a computer club
// ---------------------------------------------------------------------------
static bool Is_Pitcher_Slot(int nSlot) { return nSlot >= FIRST_PITCHER_SLOT; }

// A computer club plays without its injured players and brings its healed
// ones back: a change among its batters re-sets its line-up, one among its
// pitchers its staff. A human club's depth chart stays as its manager set it;
// the pools have none.
void Reset_Computer_Depth_Chart(int nTeam, bool bBatters, bool bPitchers) {
    if (nTeam >= MAX_LEAGUE_TEAMS || Is_Human_Team(nTeam)) return;
    if (bBatters) Auto_Set_Lineup(nTeam);
    if (bPitchers) Auto_Set_Pitching_Staff(nTeam);
}

static void Reset_Depth_Chart_For(int nTeam, int nSlot) {
    Reset_Computer_Depth_Chart(nTeam, !Is_Pitcher_Slot(nSlot), Is_Pitcher_Slot(nSlot));
}

// Whose injury or healing changed a club's depth chart during a walk over its
// slots. The walk re-sets the chart once it is over: re-set at once, the
// chart would move players the walk has passed into slots it has still to
// visit, and one player would be rolled, healed or rested twice in a day.
struct DEPTH_CHART_CHANGE {
    bool bBatters = false;
    bool bPitchers = false;
};

static void Note_Change(DEPTH_CHART_CHANGE& change, int nSlot) {
    (Is_Pitcher_Slot(nSlot) ? change.bPitchers : change.bBatters) = true;
}

// ---------------------------------------------------------------------------
// Daily checks
// ---------------------------------------------------------------------------
static bool Roll_Batter_Injury(int nTeam, int nSlot);
static bool Roll_Pitcher_Injury(int nTeam, int nSlot);
static bool Hurt_Player(int nTeam, int nSlot, int nColumn);

void Check_Daily_Injuries() {
    int nToday = Get_Current_Day();
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        if (Get_Scheduled_Game_Kind(nTeam, nToday) == 0) continue;
        DEPTH_CHART_CHANGE change;
        int nLineup = Get_Lineup_Size(nTeam);
        for (int nSlot = 0; nSlot < nLineup; ++nSlot) {
            if (Player_Exists(nTeam, nSlot) && !Is_Player_Injured(nTeam, nSlot) && Roll_Batter_Injury(nTeam, nSlot)) {
                Note_Change(change, nSlot);
            }
        }
        for (int nSlot = FIRST_PITCHER_SLOT; nSlot <= LAST_PITCHER_SLOT; ++nSlot) {
            if (Player_Exists(nTeam, nSlot) && Get_Pitcher_Tiredness(nTeam, nSlot) != 0 &&
                !Is_Player_Injured(nTeam, nSlot) && Roll_Pitcher_Injury(nTeam, nSlot)) {
                Note_Change(change, nSlot);
            }
        }
        Reset_Computer_Depth_Chart(nTeam, change.bBatters, change.bPitchers);
    }
}

// Per-mille chance of an injury in one game day, before the extra risk of
// starting pitchers: poor health raises it, a good medical staff lowers it.
static int Base_Injury_Chance(int nTeam, int nSlot) {
    int n = Count_Teams();
    int nRank = Get_Team_Financial_Rank(nTeam, FS_MEDICAL_QUALITY);
    int nMedical = Mul_Div(2000, n - nRank, n);
    return Mul_Div((1000 - Attr(nTeam, nSlot, PA_HEALTH)) / 14, 2000, nMedical + 1000);
}

// The roll of one batter; true when he was hurt.
static bool Roll_Batter_Injury(int nTeam, int nSlot) {
    int x = Random_Int(1000);
    int nSide = Random_Int(2);
    int p = Base_Injury_Chance(nTeam, nSlot);
    return x < p && Hurt_Player(nTeam, nSlot, nSide == 0 ? INJURY_COLUMN_ANY : INJURY_COLUMN_BATTER);
}

// The roll of one pitcher; true when he was hurt.
static bool Roll_Pitcher_Injury(int nTeam, int nSlot) {
    int x = Random_Int(1000);
    int nSide = Random_Int(2);
    int p = Base_Injury_Chance(nTeam, nSlot);
    // Starters run extra risk that the pitching strategies raise or lower.
    if (nSlot >= FIRST_ROTATION_SLOT && nSlot <= LAST_ROTATION_SLOT) {
        p = Mul_Div(2 * p, Get_Team_Stat(nTeam, TS_HIGH_PITCH_COUNTS) + 1000, 2000);
    }
    if (nSlot >= FIRST_ROTATION_SLOT && nSlot < LAST_ROTATION_SLOT) {
        int i = nSlot - FIRST_ROTATION_SLOT;
        p = Mul_Div(p, 1000 * i + 1000 + Get_Team_Stat(nTeam, TS_START_ON_SHORT_REST), 1000 * i + 2000);
    }
    return x < p && Hurt_Player(nTeam, nSlot, nSide == 0 ? INJURY_COLUMN_ANY : INJURY_COLUMN_PITCHER);
}

void Check_Batter_Injury(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Check_Batter_Injury")) return;
    if (Roll_Batter_Injury(nTeam, nSlot)) Reset_Depth_Chart_For(nTeam, nSlot);
}

void Check_Pitcher_Injury(int nTeam, int nSlot) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Check_Pitcher_Injury")) return;
    if (Roll_Pitcher_Injury(nTeam, nSlot)) Reset_Depth_Chart_For(nTeam, nSlot);
}

// The injury itself, the news of it and the word to a human club; the depth
// chart is left to the caller. True when the player was hurt.
static bool Hurt_Player(int nTeam, int nSlot, int nColumn) {
    int nKind = Choose_Injury_Kind(nTeam, nSlot, nColumn);
    if (!Valid_Kind(nKind)) return false;
    int nDays = Get_Injury_Table_Value(nKind, IT_DAYS_OUT);
    int nMaxDamage = Get_Injury_Table_Value(nKind, IT_MAX_DAMAGE);
    int x = Random_Int(1000);
    Set_Player_Attribute(nTeam, nSlot, PA_INJURY, nKind);
    Set_Player_Attribute(nTeam, nSlot, PA_INJURY_DAYS, nDays);
    // Long injuries are the likely ones to leave lasting damage.
    if (x < 2 * nDays) {
        int d = Random_Int(nMaxDamage);
        Modify_Predicted_Player_Stats(nTeam, nSlot, -d, Get_Injury_Region(nKind));
        Set_Player_Attribute(nTeam, nSlot, PA_INJURY_DAMAGE, d);
    }
    Consider_Injury_News_Story(nTeam, nSlot);
    if (Is_Human_Team(nTeam)) Report_Injury_To_User(nTeam, nSlot, nKind, nDays);
    return true;
}

void Injure_Player(int nTeam, int nSlot, int nColumn) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Injure_Player")) return;
    if (Hurt_Player(nTeam, nSlot, nColumn)) Reset_Depth_Chart_For(nTeam, nSlot);
}

// ---------------------------------------------------------------------------
// Telling the user
// ---------------------------------------------------------------------------
void Report_Injury_To_User(int nTeam, int nSlot, [[maybe_unused]] int nKind, int nDays) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Report_Injury_To_User")) return;
    if (!Is_Human_Team(nTeam)) return;
    int nStopDays = Get_Universe_Value(UV_INJURY_STOP_DAYS);
    if (nStopDays > 0 && nDays - 1 >= nStopDays) {
        Set_Universe_Value(UV_PENDING_INJURY, Get_Player_ID(nTeam, nSlot));
        Stop_Simulation();
    }
}

// ---------------------------------------------------------------------------
// Healing
// ---------------------------------------------------------------------------
void Heal_Player_Injury(int nTeam, int nSlot, int nDays) {
    if (!Roster_Address_Ok(nTeam, nSlot, "Heal_Player_Injury")) return;
    if (Count_Down_Injury(nTeam, nSlot, nDays)) Reset_Depth_Chart_For(nTeam, nSlot);
}

void Recover_All_Players(int nDays) {
    for (int nTeam = 0; nTeam < NUM_TEAM_SLOTS; ++nTeam) {
        DEPTH_CHART_CHANGE change;
        for (int nSlot = 0; nSlot < ROSTER_SLOTS; ++nSlot) {
            if (!Player_Exists(nTeam, nSlot)) continue;
            Rest_Pitcher(nTeam, nSlot, nDays);
            if (Count_Down_Injury(nTeam, nSlot, nDays)) Note_Change(change, nSlot);
        }
        Reset_Computer_Depth_Chart(nTeam, change.bBatters, change.bPitchers);
    }
}

void Clear_Injuries() { Recover_All_Players(1000); }
