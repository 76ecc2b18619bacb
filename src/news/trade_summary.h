// The trade summary a trade story keeps in its game record, and the lists of
// traded players written from a trade.
#pragma once

#include <string>

#include "model/game_state.h"
#include "model/trade_offer.h"

constexpr int TRADE_SUMMARY_PLAYERS = 9;  // roster slots a side keeps in the summary

// Writes the two clubs, each side's first nine slots into nOrder and their
// counts into nRuns.
void Copy_Trade_Into_Story(const TRADE_OFFER* pOffer, NEWS_STORY* pStory);

// "pitcher First Last, catcher ..." (form 0, stories) or "First Last (P), ..."
// (form 1, the trades report) of one side's players: from the nine-a-side
// summary of a stored story, or from the whole offer.
std::string Get_Trade_List_String(const GAME* pSummary, int nSide, int nForm);
std::string Get_Offer_Trade_List_String(const TRADE_OFFER* pOffer, int nSide, int nForm);
int Count_Offer_Players(const TRADE_OFFER* pOffer, int nSide);

// While a trade story is being written its offer is known, and the story's
// counts and lists come from the whole offer rather than the summary.
void Set_Story_Trade_Offer(const TRADE_OFFER* pOffer);
int Count_Story_Traded_Players(const NEWS_STORY* pStory, int nSide);
std::string Get_Story_Trade_List(const NEWS_STORY* pStory, int nSide);
