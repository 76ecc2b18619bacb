// A club's market demand, dividends, opening budgets and franchise rank.
#pragma once

// The league's average cash against the reference of 15,000,000 dollars, per
// mille, never below 500.
int Get_League_Cash_Factor();

// A revenue figure cut for a club holding more than 100,000,000 dollars and
// raised for one more than 15,000,000 dollars in debt.
int Damp_Revenue_By_Cash(int nValue, int nTeam);

// Demand raised for a computer club whose payroll total is below 20,000
// (thousands).
int Adjust_Demand_For_Payroll(int nValue, int nTeam);

// The price, in cents, that the club's average fan will pay; at least 1.
int Get_Market_Demand(int nTeam);

// A tenth of the franchise value a season, spread over the games.
int Get_Owner_Dividends_Per_Game(int nTeam);

// The national broadcast money of one game, the same for every club.
int Get_National_Broadcast_Revenue();

// Opening cash, quality levels, budgets and dividends of a club at a new game.
void Init_Team_Budgets(int nTeam);

// New-game set-up of every league club, then the franchise ranks.
void Init_Season_Finances();
// One club's concession prices, budgets, last-season figures and computer
// prices from its city; also for a club the league editor adds.
void Init_Team_Finances(int nTeam);
// Hot dog, beer and ice cream prices (cents) from the city income.
void Init_Concession_Prices(int nTeam);
// Last season's figures of a club that has none, from its market. Draws two
// numbers (the local broadcast money of a home and of a road game).
void Estimate_Previous_Season(int nTeam);
// Last season's gate, crowd and concessions from the market at the club's
// ticket price, the crowd held to the park's seats; part of the estimate
// above, and used alone by the league database builder.
void Estimate_Previous_Gate(int nTeam);

// FS_FRANCHISE_RANK of every league club: +100 for the smallest franchise
// value down to -100 for the largest.
void Rank_Franchise_Values();
