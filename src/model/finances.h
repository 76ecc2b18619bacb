// A team's stored and derived financial statistics.
#pragma once

// Corporate income tax, in percent of a club's net income.
constexpr int INCOME_TAX_PERCENT = 35;
// A club's cash when a new game starts, in dollars; the wealth figures
// measure cash against it.
constexpr int STARTING_CASH = 15000000;

int Get_Team_Financial_Stat(int nTeam, int n);
void Set_Team_Financial_Stat(int nTeam, int n, int nValue);
int Get_Team_Financial_Rank(int nTeam, int n);
int Get_Ticket_Price(int nTeam);
void Clear_Previous_Financial_Stats(int nTeam);
