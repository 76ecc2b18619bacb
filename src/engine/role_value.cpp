/*
 * Scores each player for a roster role from the engine's per-game rating, position ability and
 * stamina, and picks the best-scoring slot in a range. Field roles use ability at the position,
 * and a player at his own listed position scores rating plus 5000, which puts him ahead of anyone
 * playing out of position. Bench batting roles read one predicted rate, and pitching roles weigh
 * rating against stamina. Find_Best_In scans the slots in order and keeps the first highest score,
 * so an empty slot, with the lowest possible score, is never chosen.
 */
#include "engine/role_value.h"

#include <cstdint>

#include "engine/engine_state.h"
#include "engine/pitcher_stamina.h"
#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "players/player_value.h"
#include "players/position_ability.h"

// Equal to -INT32_MAX, the lowest value Clamp_To_Int can return. Find_Best_In starts from this
// value and needs a strictly greater one, so an empty slot never wins.
static constexpr int EMPTY_SLOT_VALUE = -2147483647;

static int Predicted(int nTeam, int nSlot, int nStat) { return Get_Player_Stat(nTeam, nSlot, PERIOD_PREDICTED, nStat); }

// Saturates a 64-bit product at ±INT32_MAX. The low bound is -INT32_MAX rather than INT32_MIN, so
// no role value falls below the empty-slot value.
static int Clamp_To_Int(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < -INT32_MAX) return -INT32_MAX;
    return static_cast<int>(v);
}

int Get_Player_Role_Value(int nTeam, int nSlot, int nRole) {
    if (!Player_Exists(nTeam, nSlot)) return EMPTY_SLOT_VALUE;
    // Read through the engine's per-game values: the same as computing them
    // directly, and cheap when a game asks again and again.
    auto R = [&] { return Engine_Player_Rating(nTeam, nSlot); };
    auto A = [&](int nPosition) { return Engine_Position_Ability(nTeam, nSlot, nPosition); };
    auto S = [&] { return Max_Int(1, Engine_Pitcher_Stamina(nTeam, nSlot)); };

    // Field roles share their numbers with positions, so the role is also the position looked up.
    // For example, rating 400 at his own position gives 5400; at another position with ability 900
    // he scores 900 + Round_Sqrt(400) = 920.
    if (nRole >= PITCHER && nRole <= RIGHT_FIELDER) {
        if (nRole == Get_Player_Attribute(nTeam, nSlot, PA_POSITION)) return R() + 5000;
        return A(nRole) + Round_Sqrt(R());
    }
    switch (nRole) {
        case DESIGNATED_HITTER: return Evaluate_Season_Offense(nTeam, nSlot, PERIOD_PREDICTED);
        case ROLE_UTILITY_OUTFIELDER:
            return A(CENTER_FIELDER) + A(RIGHT_FIELDER) / 2 + A(LEFT_FIELDER) / 2 + Round_Sqrt(R());
        case ROLE_UTILITY_INFIELDER: return A(SHORTSTOP) + A(SECOND_BASEMAN) + A(THIRD_BASEMAN) / 2 + Round_Sqrt(R());
        case ROLE_PINCH_HITTER: return Predicted(nTeam, nSlot, DS_OBP);
        case ROLE_POWER_PINCH_HITTER: return Predicted(nTeam, nSlot, DS_SLG);
        case ROLE_PINCH_RUNNER: return Predicted(nTeam, nSlot, DS_SPEED);
        // Rating plus 2000 (at least 1), times the stamina beyond 10 in tenths. Rating 500 and
        // stamina 30 give 2500 * 20 / 10 = 5000, and stamina 10 or less gives 0. The 64-bit
        // product keeps large ratings from overflowing.
        case ROLE_STARTING_PITCHER: return Clamp_To_Int(int64_t{Max_Int(1, R() + 2000)} * Max_Int(0, S() - 10) / 10);
        case ROLE_CLOSER: {
            int nGames = Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_G);
            int nSaves = Get_Player_Pitching_Stat(nTeam, nSlot, PERIOD_PREDICTED, PIT_SV);
            // Rating per unit of stamina, then scaled by (games + saves) / games and by (K/9 +
            // 900) / 900. With R 1000 and S 30: 3000 * 20 / 30 = 2000. Then 60 games and 30 saves
            // give 3000, and a K/9 of 900 gives 6000.
            int x = Clamp_To_Int(int64_t{R() + 2000} * 20 / S());
            x = Mul_Div(x, nGames + nSaves, nGames);
            return Mul_Div(x, Predicted(nTeam, nSlot, DS_K_PER_9) + 900, 900);
        }
        case ROLE_SETUP_RELIEVER:
        // The division is done before the multiply, so values move in steps of 20. R 1000 and S 30
        // give 33 * 20 = 660.
        case ROLE_RELIEVER: return R() / S() * 20;
        case ROLE_MIDDLE_RELIEVER: {
            int nStamina = S();
            // The full rating applies only for stamina 10 to 20. Below that range it is cut in
            // proportion, so stamina 5 gives half; above it the rating is divided down, so stamina
            // 40 gives half.
            if (nStamina < 10) return Mul_Div(R(), nStamina, 10);
            if (nStamina > 20) return Mul_Div(R(), 20, nStamina);
            return R();
        }
        case ROLE_LONG_RELIEVER: return R();
        default: return 0;
    }
}

// The slot of nFirst..nLast with the highest role value, the first of equal
// values; nNone when every slot is empty.
static int Find_Best_In(int nTeam, int nRole, int nFirst, int nLast, int nNone) {
    int nBest = nNone;
    int nBestValue = EMPTY_SLOT_VALUE;
    for (int nSlot = nFirst; nSlot <= nLast; ++nSlot) {
        int nValue = Get_Player_Role_Value(nTeam, nSlot, nRole);
        if (nValue > nBestValue) {
            nBest = nSlot;
            nBestValue = nValue;
        }
    }
    return nBest;
}

int Find_Best_Reliever(int nTeam, int nRole) {
    return Find_Best_In(nTeam, nRole, CLOSER_SLOT, LAST_ACTIVE_PITCHER_SLOT, 49);
}

int Find_Best_Reserve_Batter(int nTeam, int nRole) {
    // The search starts at the line-up size, so the slots holding today's line-up are left out.
    return Find_Best_In(nTeam, nRole, Get_Lineup_Size(nTeam), LAST_BATTER_SLOT, 14);
}
