// Contract demands and the contract negotiation with the user.
#pragma once

#include <string>

// The salary the player asks (thousands of dollars): his rating and his
// seasons' values, scaled by difficulty for the user's club and the pools.
int Get_Salary_Demand(int nTeam, int nSlot);
// A salary rounded down to its step and held between the minimum and the maximum.
int Round_Salary(int nAmount);
// A value above 6666 counts half beyond it.
int Soften_High_Value(int nValue);

// Stores the terms the player asks for: PA_ASK_YEARS and PA_ASK_SALARY.
void Set_Player_Contract_Demand(int nTeam, int nSlot);
// A contract of the asked terms already partly served: a random number of
// its years is taken off.
void Randomize_Player_Contract(int nTeam, int nSlot);

// Prices PA_ASK_SALARY again for the years now in PA_ASK_YEARS: longer deals
// for young players and shorter ones for old players cost more a year, and a
// mid-season extension folds in the rest of this season's salary.
void Reprice_Contract_Demand(int nTeam, int nSlot);

// The price of the k-th year beyond the asked length for a player who will
// be nAgeAtEnd when the deal ends: nearer the peak price nPeak the later the
// year, and cheap past 31.
int Get_Extra_Year_Salary(int nAgeAtEnd, int k, int nSalary, int nPeak);

// Sets the asking terms and lets the user negotiate them in the Contract
// Offer dialog: 1 when the user accepted, 0 when he declined or released.
int Open_Contract_Offer(int nTeam, int nSlot);

// The two texts of the Contract Offer dialog: the offer (renewal, extension
// or free agent) and the player's age and salary.
std::string Format_Contract_Offer_Text(int nTeam, int nSlot);
std::string Format_Contract_Player_Text(int nTeam, int nSlot);
