/*
 * Builds the computer's depth chart by swapping players between roster slots and batting-order
 * spots. Auto_Manage_Team first runs the line-up pass (defense, batting order, bench) and then the
 * pitching pass (rotation picks, rotation order, bullpen). Most choices are greedy: slots or spots
 * are visited in a fixed order and the best remaining candidate by a role value or score swaps in,
 * so earlier slots get first pick. Bench lookups, used-bench flags and position strings serve the
 * in-game substitution code.
 */
#include "engine/lineup_manager.h"

#include "engine/engine_state.h"
#include "engine/game_record.h"
#include "engine/role_value.h"
#include "model/arithmetic.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "model/text.h"
#include "model/universe.h"
#include "players/injuries.h"
#include "players/player_value.h"
#include "players/position_ability.h"

// Starting floor for best-value searches. Get_Player_Primary_Role_Value also reads a role value
// equal to it as an empty slot.
static constexpr int WORST_VALUE = -2147483647;

// Batting-order weights in per cent of OBP, AVG, SLG and speed by spot.
static const int anOrderWeights[9][4] = {
    {80, -20, -20, 60}, {40, 40, 0, 20}, {0, 60, 40, 0}, {20, -20, 120, -20}, {0, 20, 100, -20},
    {0, 20, 100, -20},  {0, 0, 100, 0},  {0, 0, 100, 0}, {50, 0, 0, 50},
};
// Spots are filled fourth (index 3) first, then third, leadoff, fifth and second, then sixth to
// ninth, so these spots get first pick of the batters.
static const int anSpotFillOrder[9] = {3, 2, 0, 4, 1, 5, 6, 7, 8};
// Bench slots cycle through these roles starting with the first slot after the line-up, so the
// seventh bench slot is again a power pinch hitter.
static const int anBenchRoles[6] = {ROLE_POWER_PINCH_HITTER, ROLE_PINCH_RUNNER, ROLE_UTILITY_OUTFIELDER,
                                    ROLE_UTILITY_INFIELDER,  CATCHER,           ROLE_PINCH_HITTER};
// From the closer slot on, the roles repeat every six slots: closer, set-up, reliever, middle
// reliever, then two long relievers.
static const int anBullpenRoles[6] = {ROLE_CLOSER,          ROLE_SETUP_RELIEVER, ROLE_RELIEVER,
                                      ROLE_MIDDLE_RELIEVER, ROLE_LONG_RELIEVER,  ROLE_LONG_RELIEVER};

static bool Is_Available(int nTeam, int nSlot) {
    return Player_Exists(nTeam, nSlot) && !Is_Player_Injured(nTeam, nSlot);
}

// The uninjured player of nFirst..nLast with the highest positive value for
// the role swaps into nFirst; nobody qualifying leaves nFirst as it is.
static void Fill_Slot_With_Best(int nTeam, int nFirst, int nLast, int nRole) {
    int nBest = -1;
    int nBestValue = 0;
    for (int nSlot = nFirst; nSlot <= nLast; ++nSlot) {
        if (!Is_Available(nTeam, nSlot)) continue;
        int nValue = Get_Player_Role_Value(nTeam, nSlot, nRole);
        if (nValue > nBestValue) {
            nBest = nSlot;
            nBestValue = nValue;
        }
    }
    // A swap rather than a copy, so the displaced player lands in the winner's old slot and stays
    // within the range searched for the next, later slot.
    if (nBest >= 0 && nBest != nFirst) Swap_Players(nTeam, nFirst, nTeam, nBest);
}

void Auto_Manage_All_Teams() {
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) Auto_Manage_Team(nTeam);
}

void Auto_Manage_Computer_Teams() {
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        if (!Is_Human_Team(nTeam)) Auto_Manage_Team(nTeam);
    }
    // After the clubs, each pool from free-agent batters to Hall of Fame pitchers is compacted,
    // passed by its number as a team.
    for (int nPool = FREE_AGENT_BATTERS; nPool <= HALL_OF_FAME_PITCHERS; ++nPool) Compact_Team_Roster(nPool);
}

void Auto_Manage_Team(int nTeam) {
    // Human clubs, out-of-range numbers and a nonzero commissioner setting leave the roster
    // untouched, so Auto_Manage_All_Teams also skips human clubs.
    if (nTeam < 0 || nTeam >= MAX_LEAGUE_TEAMS || Is_Human_Team(nTeam)) return;
    if (Get_Universe_Value(UV_COMMISSIONER) != 0) return;
    Auto_Set_Lineup(nTeam);
    Auto_Set_Pitching_Staff(nTeam);
}

void Auto_Set_Lineup(int nTeam) {
    // Defense runs first because it decides who holds the line-up slots that the batting order
    // then ranks; the bench sort works on the slots after them.
    Auto_Set_Defense(nTeam);
    Auto_Set_Batting_Order(nTeam);
    Sort_Bench(nTeam);
}

void Auto_Set_Pitching_Staff(int nTeam) {
    // Starters are claimed before the bullpen pass, which fills the slots from the closer on out
    // of whoever is left.
    Auto_Set_Rotation(nTeam);
    Sort_Rotation(nTeam);
    Auto_Set_Bullpen(nTeam);
}

void Auto_Set_Defense(int nTeam) {
    bool bDH = Uses_Designated_Hitter(nTeam);
    int nLastPosition = bDH ? DESIGNATED_HITTER : RIGHT_FIELDER;
    for (int p = CATCHER; p <= nLastPosition; ++p) {
        // Only existing, uninjured players; when all are hurt the current one stays.
        int nBest = -1;
        int nBestValue = WORST_VALUE;
        // Starting at slot p - 1 leaves the slots below it out of this position's search.
        for (int nSlot = p - 1; nSlot <= LAST_BATTER_SLOT; ++nSlot) {
            if (!Is_Available(nTeam, nSlot)) continue;
            int nValue = Get_Player_Role_Value(nTeam, nSlot, p);
            // Unlike Fill_Slot_With_Best, the first available player is taken even with a negative
            // value.
            if (nBest < 0 || nValue > nBestValue) {
                nBest = nSlot;
                nBestValue = nValue;
            }
        }
        if (nBest >= 0) Set_Fielder_Slot(nTeam, p, nBest);
    }
    if (!bDH) return;

    int nBest = -1;
    int nBestValue = WORST_VALUE;
    for (int nSlot = DH_SLOT; nSlot <= LAST_BATTER_SLOT; ++nSlot) {
        if (!Is_Available(nTeam, nSlot)) continue;
        int nValue = Evaluate_Season_Offense(nTeam, nSlot, PERIOD_PREDICTED);
        if (nBest < 0 || nValue > nBestValue) {
            nBest = nSlot;
            nBestValue = nValue;
        }
    }
    if (nBest < 0) return;
    Set_Fielder_Slot(nTeam, DESIGNATED_HITTER, nBest);
    // The better fielder of two players of one position takes the field.
    int nOwn = Get_Player_Attribute(nTeam, DH_SLOT, PA_POSITION);
    if (nOwn < CATCHER || nOwn > RIGHT_FIELDER) return;
    int nRegular = nOwn - 1;
    if (Get_Player_Attribute(nTeam, nRegular, PA_POSITION) != nOwn) return;
    if (Get_Fielding_Value(nTeam, DH_SLOT) > Get_Fielding_Value(nTeam, nRegular)) {
        Swap_Players(nTeam, DH_SLOT, nTeam, nRegular);
    }
}

int Get_Batting_Order_Score(int nTeam, int nSlot, int nSpot) {
    if (nSpot < 0 || nSpot > 8) return 0;
    const int anStats[4] = {DS_OBP, DS_AVG, DS_SLG, DS_SPEED};
    int nScore = 1000;
    for (int n = 0; n < 4; ++n) {
        // For example, leadoff weights 80, -20, -20 and 60 with OBP 350, AVG 280, SLG 420 and
        // speed 500 give 1000 + 280 - 56 - 84 + 300 = 1440.
        nScore += Mul_Div(Get_Player_Stat(nTeam, nSlot, PERIOD_PREDICTED, anStats[n]), anOrderWeights[nSpot][n], 100);
    }
    return nScore;
}

void Auto_Set_Batting_Order(int nTeam) {
    int n = Get_Lineup_Size(nTeam);
    Reset_Batting_Order(nTeam);
    bool abPlaced[9] = {};
    for (int k = 0; k < n; ++k) {
        int nSpot = anSpotFillOrder[k];
        int nBest = -1;
        int nBestScore = WORST_VALUE;
        for (int nSlot = 0; nSlot < n; ++nSlot) {
            if (abPlaced[nSlot]) continue;
            int nScore = Get_Batting_Order_Score(nTeam, nSlot, nSpot);
            if (nBest < 0 || nScore > nBestScore) {
                nBest = nSlot;
                nBestScore = nScore;
            }
        }
        // Only reached when every line-up slot is already placed.
        if (nBest < 0) break;
        abPlaced[nBest] = true;
        Swap_Batting_Order(nTeam, nSpot, nBest);
    }
}

void Sort_Bench(int nTeam) {
    int n = Get_Lineup_Size(nTeam);
    for (int s = n; s <= LAST_BATTER_SLOT; ++s)
        Fill_Slot_With_Best(nTeam, s, LAST_BATTER_SLOT, anBenchRoles[(s - n) % 6]);
}

void Auto_Set_Rotation(int nTeam) {
    for (int s = FIRST_PITCHER_SLOT; s < CLOSER_SLOT; ++s) {
        Fill_Slot_With_Best(nTeam, s, LAST_PITCHER_SLOT, ROLE_STARTING_PITCHER);
    }
}

void Sort_Rotation(int nTeam) {
    for (int s = FIRST_PITCHER_SLOT; s < CLOSER_SLOT; ++s) {
        int nBest = -1;
        int nBestValue = 0;
        for (int nSlot = s; nSlot < CLOSER_SLOT; ++nSlot) {
            int nValue = Get_Player_Role_Value(nTeam, nSlot, ROLE_STARTING_PITCHER);
            // With a floor of 0 and >=, a value of 0 still qualifies; only negative values are
            // passed over.
            if (nValue >= nBestValue) {  // the last of equal values
                nBest = nSlot;
                nBestValue = nValue;
            }
        }
        if (nBest >= 0 && nBest != s) Swap_Players(nTeam, s, nTeam, nBest);
    }
}

void Auto_Set_Bullpen(int nTeam) {
    for (int s = CLOSER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
        // Each slot searches through the last pitcher slot, so reserves beyond the active staff
        // can be pulled up.
        Fill_Slot_With_Best(nTeam, s, LAST_PITCHER_SLOT, anBullpenRoles[(s - CLOSER_SLOT) % 6]);
    }
}

int Find_Best_Bench_Player(int nTeam, int nRole, const bool* pbUsed) {
    int n = Get_Lineup_Size(nTeam);
    int nBest = -1;
    int nBestValue = WORST_VALUE;
    // Only the active bench is searched, and flags are indexed by slot minus line-up size.
    for (int nSlot = n; nSlot <= LAST_ACTIVE_BATTER_SLOT; ++nSlot) {
        if (pbUsed != nullptr && pbUsed[nSlot - n]) continue;
        if (!Player_Exists(nTeam, nSlot) || Engine_Is_Injured(nTeam, nSlot)) continue;
        int nValue = Engine_Role_Value(nTeam, nSlot, nRole);
        // The first eligible player is taken whatever his value, so the result is -1 only when
        // nobody is eligible.
        if (nBest < 0 || nValue > nBestValue) {
            nBest = nSlot;
            nBestValue = nValue;
        }
    }
    return nBest;
}

void Get_Used_Bench_Flags(const GAME* pGame, int nSide, bool abUsed[NUM_BENCH_FLAGS]) {
    // All flags are cleared first; only the active bench slots are then set, so the rest stay
    // false.
    for (int n = 0; n < NUM_BENCH_FLAGS; ++n) abUsed[n] = false;
    int nTeam = pGame->nTeam[nSide];
    int n = Get_Lineup_Size(nTeam);
    for (int nSlot = n; nSlot <= LAST_ACTIVE_BATTER_SLOT; ++nSlot) {
        abUsed[nSlot - n] = Game_Batter_Played(pGame, nSide, nSlot);
    }
}

std::string Format_Player_Positions(int nTeam, int nSlot, int nMax) {
    if (Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == PITCHER) return "P";
    int anProfile[NUM_ROSTER_ROLES] = {};
    Get_Player_Role_Profile(nTeam, nSlot, anProfile);
    bool abListed[NUM_ROSTER_ROLES] = {};
    std::string text;
    for (int nCount = 0; nCount < nMax; ++nCount) {
        int nBest = -1;
        for (int nRole = CATCHER; nRole <= ROLE_UTILITY_INFIELDER; ++nRole) {
            if (abListed[nRole] || anProfile[nRole] <= 0) continue;
            // Strict > keeps the lower role number on ties. For example, profile values SS 80 and
            // 2B 60 with nMax 2 give "SS,2B".
            if (nBest < 0 || anProfile[nRole] > anProfile[nBest]) nBest = nRole;
        }
        if (nBest < 0) break;
        abListed[nBest] = true;
        text += Get_Position_Abbrev(nBest) + ",";
    }
    // No role with a positive profile value falls back to the primary position's abbreviation.
    if (text.empty()) return Get_Position_Abbrev(Get_Player_Attribute(nTeam, nSlot, PA_POSITION));
    // Drops the comma left after the last role.
    text.pop_back();
    return text;
}

int Get_Player_Primary_Role_Value(int nTeam, int nSlot, int nRole) {
    int nValue = Get_Player_Role_Value(nTeam, nSlot, nRole);
    if (nValue == WORST_VALUE) return nValue;  // an empty slot
    // With a primary value of 500 and an off-position value of 90,000, the latter becomes -10,000
    // and ranks below.
    if (nRole != Get_Player_Attribute(nTeam, nSlot, PA_POSITION)) nValue = Max_Int(WORST_VALUE, nValue - 100000);
    return nValue;
}
