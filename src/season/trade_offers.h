// Trade offers: resetting them, filling their lists and checking that a trade
// keeps both rosters within their limits.
#pragma once

#include <string>

#include "model/trade_offer.h"

// The offer being edited in the Trades dialog and proposed to the user.
extern TRADE_OFFER gTradeOffer;

// Largest cash amount of an offer either way, in millions.
constexpr int MAX_TRADE_CASH = 999;

// Every field zero, then both lists free and both clubs NO_TEAM.
void Init_Trade_Offer(TRADE_OFFER* pOffer);
// Both lists free and no cash; the clubs stay.
void Clear_Trade_Offer_Players(TRADE_OFFER* pOffer);
void Clear_Trade_Offer_Side(TRADE_OFFER* pOffer, int nSide);
// Copies a whole offer into gTradeOffer.
void Set_Trade_Offer(const TRADE_OFFER* pOffer);
// Exchanges the clubs and the lists; the cash changes sign.
void Swap_Trade_Sides(TRADE_OFFER* pOffer);
// The offer's cash, held to MAX_TRADE_CASH either way.
int Get_Trade_Offer_Cash(const TRADE_OFFER* pOffer);

// Index of the first free place of the side's list; 15 when it is full.
int Count_Trade_Offer_Players(const TRADE_OFFER* pOffer, int nSide);
// True when the slot is a slot, is not yet on that side and the side has room.
bool Can_Add_To_Trade_Offer(const TRADE_OFFER* pOffer, int nSide, int nSlot);
// Writes the slot into the side's first free place.
void Add_To_Trade_Offer(TRADE_OFFER* pOffer, int nSide, int nSlot);

// 1 when after the trade each club keeps 14-40 batters and 11-30 pitchers;
// otherwise 0, with the first broken limit described in the reason (when
// one is given).
int Check_Trade_Roster_Limits(const TRADE_OFFER* pOffer, std::string* pReason = nullptr);
