// A club's market and franchise value and its fixed costs per game.
#pragma once

// The club's city income, never below 0 (the city editor sets no bounds).
int Get_Market_Income(int nTeam);
// The city income that counts as average, against which prices and values scale.
constexpr int AVERAGE_INCOME = 22500;
int Get_Market_Competition(int nTeam);
int Get_Market_Size(int nTeam);
int Get_Team_Draw_Rating(int nTeam);
int Get_Franchise_Value(int nTeam);
int Get_Operating_Expenses_Per_Game(int nTeam);
int Get_Payroll_Per_Game(int nTeam);
