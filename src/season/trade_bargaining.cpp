#include "season/trade_bargaining.h"

#include "model/arithmetic.h"
#include "model/game_state.h"
#include "model/universe.h"
#include "season/computer_trades.h"
#include "season/team_needs.h"
#include "season/trade_offers.h"
#include "season/trade_valuation.h"

static constexpr int COUNTER_OFFER_TRIES = 1000;  // failed additions before the counter offer gives up
static constexpr int REPUTATION_STEP = 150;       // per difficulty level, for each answer
static constexpr int MIN_REPUTATION = -2000;
static constexpr int MAX_REPUTATION = 2000;

int Rate_Trade_For_Partner(const TRADE_OFFER* pOffer) {
    NEEDS_MATRIX anNeeds;
    Compute_Team_Needs(pOffer->nTeam[1], anNeeds);
    return Evaluate_Trade(pOffer, anNeeds);
}

// One more of side 0's players drawn by the weights; false when a thousand
// draws in a row added none.
static bool Add_Wanted_Player(TRADE_OFFER* pOffer, int anWeights[ROSTER_SLOTS]) {
    for (int nFailures = 0; nFailures < COUNTER_OFFER_TRIES; ++nFailures) {
        if (Add_Random_Player_To_Trade(pOffer, 1, anWeights)) return true;
    }
    return false;
}

bool Find_Counter_Offer(TRADE_OFFER* pOffer) {
    const TRADE_OFFER saved = *pOffer;
    NEEDS_MATRIX anUserNeeds;
    NEEDS_MATRIX anPartnerNeeds;
    Compute_Team_Needs(pOffer->nTeam[0], anUserNeeds);
    Compute_Team_Needs(pOffer->nTeam[1], anPartnerNeeds);
    int anWeights[ROSTER_SLOTS];
    Rate_Trade_Candidates(pOffer->nTeam[0], pOffer->nTeam[1], anUserNeeds, anPartnerNeeds, anWeights);
    while (Add_Wanted_Player(pOffer, anWeights)) {
        if (Evaluate_Trade(pOffer, anPartnerNeeds) >= ACCEPTED_TRADE_SCORE) return true;
    }
    *pOffer = saved;
    return false;
}

bool Balance_Trade_Offer_Cash(TRADE_OFFER* pOffer) {
    NEEDS_MATRIX anNeeds;
    Compute_Team_Needs(pOffer->nTeam[1], anNeeds);
    pOffer->nCash = Get_Trade_Offer_Cash(pOffer);
    int nScore = Evaluate_Trade(pOffer, anNeeds);
    if (nScore >= ACCEPTED_TRADE_SCORE) {
        // Evaluation holds the cash to 999 either way, so the search stops there.
        while (nScore >= ACCEPTED_TRADE_SCORE && pOffer->nCash > -MAX_TRADE_CASH) {
            --pOffer->nCash;
            nScore = Evaluate_Trade(pOffer, anNeeds);
        }
        if (nScore < ACCEPTED_TRADE_SCORE) ++pOffer->nCash;
        return true;
    }
    // The user adds a million at a time while a million more stays below his
    // cash; past 999 the rating would no longer see the difference.
    const int nLimit = Get_Trade_Cash_Limit(pOffer->nTeam[0]);
    while (nScore < ACCEPTED_TRADE_SCORE && pOffer->nCash + 1 < nLimit && pOffer->nCash < MAX_TRADE_CASH) {
        ++pOffer->nCash;
        nScore = Evaluate_Trade(pOffer, anNeeds);
    }
    return nScore >= ACCEPTED_TRADE_SCORE;
}

void Change_Trade_Reputation(int nDirection) {
    const int nDifficulty = Get_Universe_Value(UV_DIFFICULTY);
    Add_Universe_Value(UV_TRADE_REPUTATION, nDirection * REPUTATION_STEP * nDifficulty, MIN_REPUTATION, MAX_REPUTATION);
}
