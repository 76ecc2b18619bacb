/*
 * Rates a trade offer from the view of its side 1, the evaluator. Evaluate_Trade sums what side 0
 * hands over (Get_Trade_Value_Received) and what the evaluator hands over (Get_Trade_Value_Given),
 * adds the cash to one of the two, and returns the received amount per mille of the given amount.
 * Both sides' players are priced by Get_Player_Trade_Value, which scales the projected rating by
 * age and subtracts a contract cost scaled by the evaluator's finances. Each price is then
 * weighted by the needs matrix at the player's need category and best role.
 * Get_Player_Need_Category compares the player with the evaluator's man at his role, found by
 * Get_Role_Incumbent_Slot. When side 0 is human, the difficulty level and trade reputation shift
 * the rating further.
 */
#include "season/trade_valuation.h"

#include <cstdlib>

#include "engine/lineup_manager.h"
#include "engine/player_role.h"
#include "model/arithmetic.h"
#include "model/bounds.h"
#include "model/finances.h"
#include "model/game_state.h"
#include "model/player.h"
#include "model/player_stats.h"
#include "model/roster.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/error_log.h"
#include "players/player_value.h"
#include "players/projected_rating.h"
#include "season/trade_offers.h"

// Age factor (per cent) and bonus of a player's trade value, from 20 to 44.
static const int anAgeFactor[25] = {150, 145, 140, 135, 130, 125, 120, 115, 110, 105, 100, 95, 90,
                                    85,  80,  75,  70,  65,  60,  55,  50,  40,  30,  20,  10};
// Only the first seven bonuses are listed, so the rest of the array is zero and from age 27 on a
// player gets the age factor alone. Example: age 25 is index 5, which gives factor 125 and bonus
// 50.
static const int anAgeBonus[25] = {150, 150, 125, 100, 75, 50, 25};

static int Difficulty() { return Get_Universe_Value(UV_DIFFICULTY); }

// False for an empty place (NO_TRADE_SLOT) or for a slot with no player, so both value sums skip
// it.
static bool Holds_Player(const TRADE_OFFER* pOffer, int nSide, int nPlace) {
    int nSlot = pOffer->nPlayer[nSide][nPlace];
    return nSlot != NO_TRADE_SLOT && Player_Exists(pOffer->nTeam[nSide], nSlot);
}

// Both clubs must lie in 0 to NUM_TEAM_SLOTS - 1, because they index team data. Otherwise each
// caller returns its neutral answer: 0, or REFUSED_TRADE_RATING.
static bool Clubs_Ok(const TRADE_OFFER* pOffer, const char* pszFunction) {
    return Check_Bounds(pOffer->nTeam[0], 0, NUM_TEAM_SLOTS - 1, "nTeam", pszFunction) &&
           Check_Bounds(pOffer->nTeam[1], 0, NUM_TEAM_SLOTS - 1, "nTeam", pszFunction);
}

// ---------------------------------------------------------------------------
// The rating of a whole offer
// ---------------------------------------------------------------------------

int Evaluate_Trade(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds) {
    if (!Clubs_Ok(pOffer, "Evaluate_Trade")) return REFUSED_TRADE_RATING;
    // Side 1 judges the offer. Side 0 is the counterpart, and only its being human brings in the
    // difficulty terms.
    int nEvaluator = pOffer->nTeam[1];
    bool bHumanOther = Is_Human_Team(pOffer->nTeam[0]);
    int d = Difficulty();

    int nGiven = Get_Trade_Value_Given(pOffer, anNeeds);
    int nReceived = Get_Trade_Value_Received(pOffer, anNeeds);

    // A poor club values a million at 1500, a rich one at 600.
    int nCash = Get_Trade_Offer_Cash(pOffer);
    int nWealth = Get_Team_Financial_Stat(nEvaluator, FS_WEALTH);
    // Wealth above 3000 counts as 3000, so the divisor runs from 2000 to 5000. Example: at wealth
    // 500 one unit of cash gives 1000 x 3000 / 2500 = 1200.
    int c = Mul_Div(nCash * 1000, 3000, Min_Int(nWealth, 3000) + 2000);
    if (bHumanOther) c = Adjust_Trade_Cash_For_Difficulty(c, d);
    // Cash paid counts half on the given side, cash received a quarter.
    int nCashValue = c < 1 ? c / 2 : c / 4;
    if (nCashValue < 1) {
        nGiven += -nCashValue;
    } else {
        nReceived += nCashValue;
    }

    // Measured against at least a twentieth of what is received, whatever its
    // sign: a deal that loses on both sides can never rate above 0. Nothing
    // given against less than twenty received leaves no base and rates 0.
    int nBase = Max_Int(nGiven, std::abs(nReceived) / 20);
    // Mul_Div_Wide keeps the product from overflowing 32 bits. Example: given 2000 against
    // received 2500 rates 1250, which reaches TRADE_ACCEPTED_SCORE; received 1800 rates 900.
    int nRating = Mul_Div_Wide(1000, nReceived, nBase);

    if (!bHumanOther) return nRating;
    // Each difficulty level takes away 200, so level 1 is neutral here. Example: level 2 with
    // reputation 500 shifts the rating by -400 + 200 + 50 = -150.
    nRating = nRating - 200 * d + 200 + Get_Universe_Value(UV_TRADE_REPUTATION) / 10;
    // This test comes after the shift. No difficulty or reputation term can then lift an offer
    // whose first place on side 0 is empty and whose cash is not positive.
    if (pOffer->nPlayer[0][0] == NO_TRADE_SLOT && nCash * 1000 < 1) return REFUSED_TRADE_RATING;
    return nRating;
}

int Adjust_Trade_Cash_For_Difficulty(int nCashValue, int nDifficulty) {
    // Negative values grow and positive ones shrink by 20 per cent per level. Example: level 2
    // turns 1000 into 600 and -1000 into -1400.
    if (nCashValue < 1) return Mul_Div(nCashValue, 100 + 20 * nDifficulty, 100);
    return Mul_Div(nCashValue, 100 - 20 * nDifficulty, 100);
}

// Surplus at one role: beyond one player at a fielding position, beyond two
// at any other role.
static int Count_Surplus(const int anCount[NUM_NEED_CATEGORIES][NUM_ROSTER_ROLES]) {
    int nExtra = 0;
    for (int c = 0; c < NUM_NEED_CATEGORIES; ++c) {
        for (int r = 0; r < NUM_ROSTER_ROLES; ++r) {
            // Roles up to RIGHT_FIELDER allow one player each, and every later role allows two,
            // counted separately per need category. Example: three received players in one
            // category at a role past RIGHT_FIELDER count 3 - 2 = 1 extra.
            int nAllowed = r <= RIGHT_FIELDER ? 1 : 2;
            if (anCount[c][r] > nAllowed) nExtra += anCount[c][r] - nAllowed;
        }
    }
    return nExtra;
}

int Get_Trade_Value_Received(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds) {
    if (!Clubs_Ok(pOffer, "Get_Trade_Value_Received")) return 0;
    int nEvaluator = pOffer->nTeam[1];
    int nOther = pOffer->nTeam[0];
    bool bHumanOther = Is_Human_Team(nOther);
    int anCount[NUM_NEED_CATEGORIES][NUM_ROSTER_ROLES] = {};
    int nSum = 0;
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        if (!Holds_Player(pOffer, 0, i)) continue;
        int nSlot = pOffer->nPlayer[0][i];
        // The player is read from the other club's data, but the value is judged with the
        // evaluator's finances.
        int v = Get_Player_Trade_Value(nEvaluator, nOther, nSlot);
        int nRole = Get_Player_Best_Role(nOther, nSlot);
        int nCategory = Get_Player_Need_Category(nEvaluator, nOther, nSlot);
        // The needs weight is per mille: 1000 leaves the value as it is, and 1500 raises it by
        // half.
        v = Mul_Div(v, anNeeds[nCategory][nRole], 1000);
        // A human club may not pass on the free agent it signed this year.
        if (bHumanOther && Get_Player_Attribute(nOther, nSlot, PA_FA_SIGNED) != 0) v = Min_Int(v, 0);
        nSum += v;
        anCount[nCategory][nRole]++;
    }
    // Each surplus player cuts the whole sum, not only his own value. One extra leaves 5/6 of the
    // sum, two extra leave 5/7.
    return Mul_Div(nSum, 5, Count_Surplus(anCount) + 5);
}

int Get_Trade_Value_Given(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds) {
    if (!Clubs_Ok(pOffer, "Get_Trade_Value_Given")) return 0;
    int nEvaluator = pOffer->nTeam[1];
    int nLineup = Get_Lineup_Size(nEvaluator);
    int nSum = 0;
    for (int i = 0; i < TRADE_SIDE_PLAYERS; ++i) {
        if (!Holds_Player(pOffer, 1, i)) continue;
        int nSlot = pOffer->nPlayer[1][i];
        // Both team arguments are the evaluator. The contract cost therefore uses its own
        // finances, and the computer-club easing depends on whether the evaluator is human.
        int v = Get_Player_Trade_Value(nEvaluator, nEvaluator, nSlot);
        int nCategory = Get_Player_Need_Category(nEvaluator, nEvaluator, nSlot);
        int w = anNeeds[nCategory][Get_Player_Best_Role(nEvaluator, nSlot)];
        // A regular (line-up, rotation, late relief) is never valued below par.
        if (nSlot < nLineup || (nSlot >= FIRST_PITCHER_SLOT && nSlot <= 47)) w = Mul_Div(w - 600, 1000, 1400) + 1000;
        nSum += Mul_Div(v, w, 1000);
    }
    return nSum;
}

// ---------------------------------------------------------------------------
// One player
// ---------------------------------------------------------------------------

int Get_Player_Trade_Value(int nEvaluator, int nTeam, int nSlot) {
    // The projected rating is scaled by age first; the designated-hitter cut and the contract cost
    // act on that result.
    int r = Apply_Age_To_Player_Value(nTeam, nSlot, Get_Player_Projected_Rating(nTeam, nSlot));
    if (!Uses_Designated_Hitter(nEvaluator) && Get_Player_Attribute(nTeam, nSlot, PA_POSITION) == DESIGNATED_HITTER) {
        // When the evaluator plays without a designated hitter, a positive value drops to a fifth.
        // Min_Int leaves a negative value unchanged.
        r = Min_Int(r, r / 5);
    }
    // What is left of his contract, weighed by the evaluator's finances.
    int y = Max_Int(1, Get_Player_Attribute(nTeam, nSlot, PA_CONTRACT_YEARS));
    // Contract years below 1 count as 1, and the salary is scaled by y / (y + 1). So one year left
    // gives half the salary and three years give three quarters.
    int nCost = Get_Player_Attribute(nTeam, nSlot, PA_SALARY) * y / (y + 1);
    // Each of the three financial statistics is neutral at 1000. Example: wealth 0 doubles the
    // cost, while a payroll ratio and a value ratio of 1000 leave it as it is.
    nCost = Mul_Div(nCost, 2000, Get_Team_Financial_Stat(nEvaluator, FS_WEALTH) + 1000);
    nCost = Mul_Div(nCost, Get_Team_Financial_Stat(nEvaluator, FS_PAYROLL_RATIO) + 2000, 3000);
    nCost = Mul_Div(nCost, 3000, Get_Team_Financial_Stat(nEvaluator, FS_VALUE_RATIO) + 2000);
    int nHalf = nCost / 2;
    if (Is_Human_Team(nTeam)) return r - nHalf;
    // For a computer club the half cost is divided by 1200 + 200 per level, per mille. Example: at
    // level 1 a half cost of 1400 becomes 1000.
    return r - Mul_Div(nHalf, 1000, 1200 + 200 * Difficulty());
}

int Apply_Age_To_Player_Value(int nTeam, int nSlot, int nValue) {
    // Ages under 20 use the first entry, and ages over 44 use the last.
    int i = Clamp_Int(0, Get_Player_Attribute(nTeam, nSlot, PA_AGE) - 20, 24);
    return Mul_Div(nValue, anAgeFactor[i], 100) + anAgeBonus[i];
}

int Get_Player_Need_Category(int nEvaluator, int nTeam, int nSlot) {
    int nRole = Get_Player_Role(nTeam, nSlot);
    int nIncumbent = Get_Role_Incumbent_Slot(nEvaluator, nRole);
    // With no one at the role the player would start.
    bool bDepth = nIncumbent >= 0 && Get_Player_Rating(nTeam, nSlot) < Get_Player_Rating(nEvaluator, nIncumbent);
    // This test comes before depth, so a player below full experience and younger than his peak
    // start is a prospect even if he would start.
    if (Get_Experience_Factor(nTeam, nSlot) < 1000 &&
        Get_Player_Attribute(nTeam, nSlot, PA_AGE) < Get_Player_Attribute(nTeam, nSlot, PA_PEAK_START)) {
        return NEED_PROSPECT;
    }
    return bDepth ? NEED_DEPTH : NEED_STARTER;
}

int Get_Role_Incumbent_Slot(int nTeam, int nRole) {
    // Roles from CATCHER to DESIGNATED_HITTER are found through Get_Fielder_Slot. The pitcher and
    // reliever roles below answer fixed slots.
    if (nRole >= CATCHER && nRole <= DESIGNATED_HITTER) return Get_Fielder_Slot(nTeam, nRole);
    switch (nRole) {
        case PITCHER:
        case ROLE_STARTING_PITCHER: return 43;
        case ROLE_UTILITY_OUTFIELDER:
        case ROLE_UTILITY_INFIELDER:
        case ROLE_PINCH_HITTER:
        case ROLE_POWER_PINCH_HITTER:
        // The bench roles take the best bench player for the role, and the result may be none.
        case ROLE_PINCH_RUNNER: return Find_Best_Bench_Player(nTeam, nRole, nullptr);
        case ROLE_CLOSER: return 45;
        case ROLE_SETUP_RELIEVER: return 46;
        case ROLE_RELIEVER: return 47;
        case ROLE_MIDDLE_RELIEVER: return 48;
        case ROLE_LONG_RELIEVER: return 50;
        // An unknown role logs an error and answers -1, which Get_Player_Need_Category treats as a
        // vacant role.
        default: Report_Error("nRole out of bounds in Get_Role_Incumbent_Slot()"); return -1;
    }
}
