#include "season/team_needs.h"

#include <climits>

#include "engine/player_role.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/standings.h"
#include "model/team.h"
#include "players/player_value.h"
#include "players/position_ability.h"

static constexpr int FIRST_RESERVE_BATTER_SLOT = 8;
static constexpr int FIRST_RESERVE_PITCHER_SLOT = 50;

static int Rating(int nTeam, int nSlot) { return Get_Player_Rating(nTeam, nSlot); }

static int Age(int nTeam, int nSlot) { return Get_Player_Attribute(nTeam, nSlot, PA_AGE); }

static bool Is_Fielding_Role(int nRole) { return nRole >= CATCHER && nRole <= RIGHT_FIELDER; }

static bool Is_Staff_Role(int nRole) { return nRole >= ROLE_STARTING_PITCHER && nRole <= ROLE_LONG_RELIEVER; }

// A player counts for a role when it is his best role or his position.
static bool Fits_Role(int nTeam, int nSlot, int nRole) {
    return Get_Player_Best_Role(nTeam, nSlot) == nRole || Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == nRole;
}

// ---------------------------------------------------------------------------
// The matrix
// ---------------------------------------------------------------------------

void Compute_Team_Needs(int nTeam, NEEDS_MATRIX anNeeds) {
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
        for (int r = 0; r < NUM_ROSTER_ROLES; ++r) anNeeds[c][r] = Get_Team_Need(nTeam, c, r);
    }
}

// Needs below 1200 are pulled halfway up to 600, needs above 1400 halfway
// down towards it, and nothing leaves 600..2000.
static int Soften_Need(int v) {
    if (v < 1200) return Max_Int(v / 2 + 600, 600);
    if (v > 1400) return Min_Int((v - 1400) / 2 + 1400, 2000);
    return v;
}

int Get_Team_Need(int nTeam, int nCategory, int nRole) {
    if (!Team_Slot_Ok(nTeam, "Get_Team_Need") ||
        !Check_Bounds(nCategory, 0, NUM_NEED_CATEGORIES - 1, "nCategory", "Get_Team_Need") ||
        !Check_Bounds(nRole, 0, NUM_ROSTER_ROLES - 1, "nRole", "Get_Team_Need")) {
        return 0;
    }
    // The factor is unbounded (a club 100 games out has one of 900), so the
    // scaled needs are worked in 64 bits.
    int64_t r = Get_Team_Rebuild_Factor(nTeam);
    int v = 0;
    switch (nCategory) {
        case NEED_STARTER: v = Mul_Div_Wide(Get_Starter_Need(nTeam, nRole), 1000 - r, 1000); break;
        case NEED_DEPTH: v = Get_Depth_Need(nTeam, nRole); break;
        default: v = Mul_Div_Wide(Get_Future_Need(nTeam, nRole), 1000 + r, 1000); break;
    }
    return Soften_Need(v);
}

// Games behind are counted in half games; a club with no standing answers
// the largest int, which must not wrap into a contender.
int Get_Team_Rebuild_Factor(int nTeam) {
    return Saturate32(5 * static_cast<int64_t>(Get_Wild_Card_Games_Behind(nTeam)) - 100);
}

// ---------------------------------------------------------------------------
// Starters
// ---------------------------------------------------------------------------

int Get_Best_Rating_At_Role(int nTeam, int nRole) {
    int nFirst = nRole < ROLE_STARTING_PITCHER ? FIRST_RESERVE_BATTER_SLOT : FIRST_RESERVE_PITCHER_SLOT;
    int nLast = nRole < ROLE_STARTING_PITCHER ? LAST_BATTER_SLOT : LAST_PITCHER_SLOT;
    int nBest = 0;
    for (int s = nFirst; s <= nLast; ++s) {
        if (!Player_Exists(nTeam, s) || Get_Player_Best_Role(nTeam, s) != nRole) continue;
        nBest = Max_Int(nBest, Rating(nTeam, s));
    }
    return nBest;
}

int Get_Starter_Need(int nTeam, int nRole) {
    int v = 0;
    if (Is_Fielding_Role(nRole)) {
        v = 2000 - Rating(nTeam, Get_Fielder_Slot(nTeam, nRole));
    } else if (nRole == DESIGNATED_HITTER) {
        if (!Uses_Designated_Hitter(nTeam)) return 0;
        v = 2000 - Rating(nTeam, DH_SLOT);
    } else if (nRole == ROLE_STARTING_PITCHER) {
        int nSum = 0;
        for (int s = FIRST_PITCHER_SLOT; s <= LAST_ROTATION_SLOT; ++s) nSum += Rating(nTeam, s);
        v = 2500 - Max_Int(nSum / 5, 0);
    } else if (nRole == ROLE_CLOSER) {
        v = 2000 - Max_Int(Rating(nTeam, 45), 0);
    } else if (nRole == ROLE_SETUP_RELIEVER) {
        v = 1700 - Max_Int(Rating(nTeam, 46), 0);
    } else if (nRole == ROLE_RELIEVER) {
        v = 1500 - Max_Int(Rating(nTeam, 47), 0);
    } else if (nRole == ROLE_MIDDLE_RELIEVER) {
        v = 1500 - Max_Int(Rating(nTeam, 48), 0);
    } else if (nRole == ROLE_LONG_RELIEVER) {
        v = 1500 - Max_Int((Rating(nTeam, 49) + Rating(nTeam, 50)) / 2, 0);
    } else {
        return 0;  // pitcher as a fielder, utility and pinch roles
    }
    // A strong reserve at the role keeps the need up: he would start elsewhere.
    return Max_Int(v, 1200 - Get_Best_Rating_At_Role(nTeam, nRole) / 3);
}

// ---------------------------------------------------------------------------
// Backups
// ---------------------------------------------------------------------------

int Get_Depth_Need(int nTeam, int nRole) {
    int nSum = 0;
    if (Is_Fielding_Role(nRole)) {
        for (int s = FIRST_RESERVE_BATTER_SLOT; s <= LAST_BATTER_SLOT; ++s) {
            if (!Player_Exists(nTeam, s)) continue;
            if (Fits_Role(nTeam, s, nRole)) {
                nSum += 500;
            } else {
                nSum += Max_Int((Get_Player_Position_Ability(nTeam, s, nRole) - 500) / 2, 0);
            }
        }
        return 2200 - nSum;
    }
    if (Is_Staff_Role(nRole)) {
        for (int s = CLOSER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
            if (!Player_Exists(nTeam, s)) continue;
            nSum += Fits_Role(nTeam, s, nRole) ? 500 : 100;
        }
        return 2200 - nSum;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Prospects
// ---------------------------------------------------------------------------

int Get_Role_Incumbent_Age(int nTeam, int nRole) {
    switch (nRole) {
        case ROLE_STARTING_PITCHER: {
            int nOldest = Age(nTeam, FIRST_PITCHER_SLOT);
            for (int s = FIRST_PITCHER_SLOT + 1; s <= 43; ++s) nOldest = Max_Int(nOldest, Age(nTeam, s));
            return nOldest;
        }
        case ROLE_CLOSER: return Age(nTeam, 45);
        case ROLE_SETUP_RELIEVER: return Age(nTeam, 46);
        case ROLE_RELIEVER: return Age(nTeam, 47);
        case ROLE_MIDDLE_RELIEVER: return Age(nTeam, 48);
        case ROLE_LONG_RELIEVER: return Min_Int(Age(nTeam, 49), Age(nTeam, 50));
        default: return INT_MAX;
    }
}

// A prospect past 24 is worth less each year until 34.
static int Age_Prospect_Value(int nValue, int nAge) {
    if (nAge > 24) nValue = Mul_Div(nValue, 34 - nAge, 10);
    return nValue;
}

// The prospects' values are summed in 64 bits: an age the editor may store
// (any the field holds) makes one prospect's value reach the 32-bit range.
int Get_Future_Need(int nTeam, int nRole) {
    if (Is_Fielding_Role(nRole)) {
        int nBase = (Age(nTeam, Get_Fielder_Slot(nTeam, nRole)) - 18) * 100;
        int64_t nSum = 0;
        for (int s = FIRST_RESERVE_BATTER_SLOT; s <= LAST_BATTER_SLOT; ++s) {
            if (!Player_Exists(nTeam, s) || !Fits_Role(nTeam, s, nRole)) continue;
            int nValue = (Rating(nTeam, s) + Get_Player_Future_Rating(nTeam, s)) / 2 + 250;
            nSum += Max_Int(Age_Prospect_Value(nValue, Age(nTeam, s)), 100);
        }
        return Saturate32(nBase - nSum);
    }
    if (Is_Staff_Role(nRole)) {
        int nBase = (Get_Role_Incumbent_Age(nTeam, nRole) - 18) * 100;
        int64_t nSum = 0;
        for (int s = FIRST_PITCHER_SLOT; s <= LAST_PITCHER_SLOT; ++s) {
            if (!Player_Exists(nTeam, s)) continue;
            int nAge = Age(nTeam, s);
            if (Get_Player_Best_Role(nTeam, s) == nRole || Get_Player_Second_Role(nTeam, s) == nRole) {
                int nValue = (Rating(nTeam, s) + Get_Player_Peak_Rating(nTeam, s)) / 2 + 250;
                nSum += Max_Int(Age_Prospect_Value(nValue, nAge), 100);
            } else {
                // Any young arm may grow into the role; his own age decides.
                int nValue = 200;
                if (nAge > 24) nValue = Mul_Div(nValue, 29 - nAge, 5);
                nSum += Max_Int(nValue, 0);
            }
        }
        return Saturate32(nBase - nSum);
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Roles of a player
// ---------------------------------------------------------------------------

int Get_Player_Second_Role(int nTeam, int nSlot) {
    int p = Get_Player_Attribute(nTeam, nSlot, PA_POSITION);
    if (!Check_Bounds(p, PITCHER, DESIGNATED_HITTER, "PA_POSITION", "Get_Player_Second_Role")) return PITCHER;
    int w[NUM_ROSTER_ROLES] = {};
    Get_Player_Role_Profile(nTeam, nSlot, w);
    int b = Get_Player_Best_Role(nTeam, nSlot);
    int m = Max_Int(w[p], w[b]);
    w[p] = 0;
    w[b] = 0;
    int s = DESIGNATED_HITTER;
    int nBest = 0;
    for (int r = 0; r < NUM_ROSTER_ROLES; ++r) {
        if (w[r] > nBest) {
            s = r;
            nBest = w[r];
        }
    }
    return w[s] > m / 2 ? s : p;
}
