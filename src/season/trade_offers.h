// Trade offers: resetting them, filling their lists and checking that a trade
// keeps both rosters within their limits.
#pragma once

#include <string>

#include "model/trade_offer.h"

// The offer being edited in the Trades dialog and proposed to the user.
extern TRADE_OFFER gTradeOffer;

// Largest cash amount of an offer either way, in millions.
constexpr int MAX_TRADE_CASH = 999;
// From this day (August 1) no trade is made while the deadline is on.
constexpr int TRADING_DEADLINE_DAY = 122;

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
// Takes the place out of the side's list; the places after it move up.
void Remove_From_Trade_Offer(TRADE_OFFER* pOffer, int nSide, int nPlace);

// 1 when after the trade each club keeps 14-40 batters and 11-30 pitchers;
// otherwise 0, with the first broken limit described in the reason (when
// one is given).
int Check_Trade_Roster_Limits(const TRADE_OFFER* pOffer, std::string* pReason = nullptr);
// 1 when the human club in focus on side 0 can pay for the offer: a club in
// debt may not take on payroll, any other must hold the cash it adds.
// Otherwise 0 with the reason. Offers from any other side 0 pass.
int Check_Trade_Cash(const TRADE_OFFER* pOffer, std::string* pReason);

// The club the user trades for: the human club in focus, or in commissioner
// mode the viewed club.
int Get_Trade_User_Team();
// Whole millions a club can pay in a trade; below 0 for a club in debt.
int Get_Trade_Cash_Limit(int nTeam);

// True after the trading deadline (August 1) while the season is still on
// and the deadline is set, outside commissioner mode: no trade may be made.
bool Are_Trades_Closed();
