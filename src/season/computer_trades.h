// Trades the computer general managers make: with each other every fifth day
// before the deadline, and as offers to the human managers after a Play
// command. One builder grows both kinds, a player at a time.
#pragma once

#include "model/game_state.h"
#include "model/trade_offer.h"
#include "season/team_needs.h"

// Called by the day loop: two random computer clubs build a trade and carry
// it out when both rate it above 1200. True when a trade was made.
bool Try_Computer_Trade();
// Called after each Play command: computer clubs offer trades to human clubs.
void Propose_Computer_Trades();
// Shows a computer club's offer to the human club of side 1 (dialog 152) and,
// when he wants to talk, opens the Trades dialog with it.
void Propose_Trade_To_User(const TRADE_OFFER* pOffer);

// Grows an offer whose clubs are set and whose lists are empty.
void Build_Computer_Trade(TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds0, const NEEDS_MATRIX anNeeds1);
// One weight per roster slot of the giving club: how gladly it offers him
// and how much the taker wants him (0 = never offered).
void Rate_Trade_Candidates(int nGiver, int nTaker, const NEEDS_MATRIX anGiverNeeds, const NEEDS_MATRIX anTakerNeeds,
                           int anWeights[ROSTER_SLOTS]);
// Scores for the builder: the product of both ratings, and their balance.
// Both set the side that should receive more.
int Fully_Evaluate_Computer_Trade(const TRADE_OFFER* pOffer, int* pnSide, const NEEDS_MATRIX anNeeds0,
                                  const NEEDS_MATRIX anNeeds1);
int Fully_Evaluate_Computer_Trade_Balance(const TRADE_OFFER* pOffer, int* pnSide, const NEEDS_MATRIX anNeeds0,
                                          const NEEDS_MATRIX anNeeds1);
// Adds a weighted-random player of the giving side (1 - nSide); 1 when one
// was added.
int Add_Random_Player_To_Trade(TRADE_OFFER* pOffer, int nSide, int anWeights[ROSTER_SLOTS]);
// A slot drawn with probability weight / total; -1 when every weight is 0.
int Pick_Weighted_Slot(const int anWeights[ROSTER_SLOTS]);
// Sum of the projected ratings of every traded player.
int Get_Trade_Size(const TRADE_OFFER* pOffer);

// True when side 1 does not rate the offer higher than side 0 does. No game
// routine uses it.
bool Trade_Favors_Team_One(const TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds);
// Moves the cash a million at a time until the favoured side changes. No
// game routine uses it.
// Nothing in the game calls this yet.
void Balance_Trade_With_Cash(TRADE_OFFER* pOffer, const NEEDS_MATRIX anNeeds);
