// The player-market dialogs open one another: a scouting report opened from
// the Trades or Free Agents dialog hands its "Go Get" player back to that
// dialog instead of opening a second copy of it.
#pragma once

// Which market dialog is open behind the current one (innermost wins).
enum MARKET_HOST { MARKET_HOST_NONE = 0, MARKET_HOST_TRADES = 1, MARKET_HOST_FREE_AGENTS = 2 };

// A host dialog pushes itself when it opens and pops itself when it ends.
void Push_Market_Host(int nHost);
void Pop_Market_Host();
// The innermost open host, MARKET_HOST_NONE when none is open.
int Get_Market_Host();

// Remembers the player (with his ID) for the open host to take over.
void Offer_Market_Adoption(int nTeam, int nSlot);
// Hands over and forgets the remembered player; false when there is none
// or he is no longer in that slot (found again by ID when he moved).
bool Take_Market_Adoption(int* pnTeam, int* pnSlot);

// A fresh offer in gTradeOffer: side 0 the club the user trades for (the
// human club in focus, the viewed club in commissioner mode), side 1 the
// given club with the given slot as its first player; UV_TRADE_PARTNER is
// cleared so that the Trades dialog keeps this offer.
void Start_Trade_For_Player(int nTeam, int nSlot);
