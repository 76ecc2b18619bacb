// Bargaining over a trade the user puts to a computer general manager: the
// counter offer he asks for, the cash that makes an offer just acceptable to
// him, and the human manager's trade reputation, which each answer changes.
#pragma once

#include "model/trade_offer.h"

// How side 1 rates the offer, against its needs as they are now.
int Rate_Trade_For_Partner(const TRADE_OFFER* pOffer);

// Grows side 0 with players of its club that side 1 wants, one weighted
// draw at a time, until side 1 accepts: true then. False when no further
// player could be added (a thousand draws failed in a row); the offer is
// then as it was.
bool Find_Counter_Offer(TRADE_OFFER* pOffer);

// Sets the offer's cash to the amount that makes it just acceptable to side
// 1: an accepted offer gives back a million at a time while it stays
// accepted (side 1 may end up paying, at most MAX_TRADE_CASH); a refused one
// adds a million at a time while the amount plus one million stays below
// side 0's cash in whole millions (and the amount below MAX_TRADE_CASH).
// True when the offer ends accepted.
bool Balance_Trade_Offer_Cash(TRADE_OFFER* pOffer);

// After an answer to an accepted offer: a deal signed (+1) raises the human
// manager's trade reputation, one backed out of (-1) lowers it, by 150 per
// difficulty level and within -2000..2000.
void Change_Trade_Reputation(int nDirection);
