// How a club rates a trade: what it receives against what it gives, each
// player weighted by the club's needs, cash by its wealth, and a human
// counterpart judged by difficulty and trade reputation.
#pragma once

#include "model/trade_offer.h"
#include "season/team_needs.h"

// A club takes an offer it rates at this or more.
constexpr int TRADE_ACCEPTED_SCORE = 1001;
// An offer that is always refused: a human side that gives nothing.
constexpr int REFUSED_TRADE_RATING = -2147483647;

// The rating of the offer for its side 1, per mille: 1000 is an even trade.
int Evaluate_Trade(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds);
// Side 0's players valued by side 1, discounted for a surplus at one role.
int Get_Trade_Value_Received(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds);
// Side 1's own players valued by side 1; a regular never counts below par.
int Get_Trade_Value_Given(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds);
// Cash from a human side counts less, and cash to one more, at higher levels.
int Adjust_Trade_Cash_For_Difficulty(int nCashValue, int nDifficulty);

// The player of club nTeam, slot nSlot, as club nEvaluator values him: his
// projected rating by age, less the cost of his contract.
int Get_Player_Trade_Value(int nEvaluator, int nTeam, int nSlot);
int Apply_Age_To_Player_Value(int nTeam, int nSlot, int nValue);
// Whether club nEvaluator would take the player as a starter, a backup or a
// prospect.
int Get_Player_Need_Category(int nEvaluator, int nTeam, int nSlot);
// The slot a club uses for a role; -1 when no bench player fits roles 10-14.
int Get_Role_Incumbent_Slot(int nTeam, int nRole);
