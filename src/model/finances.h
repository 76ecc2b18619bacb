// A team's stored and derived financial statistics.
#pragma once

int Get_Team_Financial_Stat(int nTeam, int n);
void Set_Team_Financial_Stat(int nTeam, int n, int nValue);
int Get_Team_Financial_Rank(int nTeam, int n);
int Get_Ticket_Price(int nTeam);
void Clear_Previous_Financial_Stats(int nTeam);
