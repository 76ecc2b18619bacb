// A team's stored and derived financial statistics.
#pragma once

#include <cstdint>

// Corporate income tax, in percent of a club's net income.
constexpr int INCOME_TAX_PERCENT = 35;
// A club's cash when a new game starts, in dollars; the wealth figures
// measure cash against it.
constexpr int STARTING_CASH = 15000000;

int Get_Team_Financial_Stat(int nTeam, int n);
void Set_Team_Financial_Stat(int nTeam, int n, int nValue);
// A figure worked out in 64 bits, stored held to the 32-bit range: sums of
// money can pass it in a large market.
void Set_Team_Financial_Stat_Saturated(int nTeam, int n, int64_t nValue);
// Adds to a stored figure; season totals are held at the top of the 32-bit
// range rather than wrap.
void Add_Team_Financial_Stat(int nTeam, int n, int64_t nAmount);
int Get_Team_Financial_Rank(int nTeam, int n);
int Get_Ticket_Price(int nTeam);
void Clear_Previous_Financial_Stats(int nTeam);

// A price or budget rounded down (toward zero) to a whole number of steps.
int Round_Down(int nValue, int nStep);
// A season total spread over its games, truncating. With no games the figures
// differ in what they show, so the caller names it: most show the total itself,
// the tax a game and the ticket sales a game show 0.
int64_t Per_Game(int64_t nTotal, int64_t nGames, int64_t nNoGames);
