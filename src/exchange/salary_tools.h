// Salaries in bulk: fresh contracts for everyone, and salaries rounded to the
// units of leagues that count money in classes of 170 (thousands).
#pragma once

// Called by the Advanced Tools' "Calculate Salaries" button: every player of
// clubs 0-39 gets a fresh salary demand as his salary and contract.
void Calculate_All_Salaries();

void Quantize_All_Salaries();
// A salary (thousands) as a multiple of 170 from 170 to 17000.
int Quantize_Salary(int nSalary);
int Salary_To_Units(int nDollars);
int Salary_To_Unit_Class(int nDollars);
int Unit_Class_To_Salary(int nClass);
int Salary_To_Game_Units(int nDollars);
int Game_Units_To_Salary(int nUnits);
void Raise_Low_Salaries();
