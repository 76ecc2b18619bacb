// Carrying out a trade: the players change clubs, the cash changes hands,
// the trade is logged, and the clubs set their rosters anew.
#pragma once

#include <string>

#include "model/trade_offer.h"

// Called by the Trades dialog and by computer-to-computer trades: 1 when the
// trade was carried out; 0 when it would break a roster limit (the reason
// then names it, when one is given) and nothing changed.
int Implement_Trade(const TRADE_OFFER* pOffer, std::string* pReason = nullptr);
// The human club in focus plays a received player at his role when he is
// better there than the incumbent.
void Fix_Lineup_After_Trade(int nTeam, int nSlot);
// Appends the trade to "output\trades.txt".
void Log_Trade(const TRADE_OFFER* pOffer);
// The rating still to come from a player's contract, less his years past
// his peak. No game routine uses it.
// Nothing in the game calls this yet.
int Get_Contract_Value(int nTeam, int nSlot);
