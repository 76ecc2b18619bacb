// Changes of the league structure made by the commissioner: a new club, its
// stadium, and the inflation factor of a chosen start year.
#pragma once

// The inflation factor of a league starting in the year: 3 in 1876, doubled
// every whole ten years, then 7.2 % a year.
int Get_Start_Year_Inflator(int nYear);
// A computer-run club with a fabricated roster in the next free club slot,
// made the current club; its number, or -1 when the league is full.
int Add_League_Team();
// The plain stadium every new club starts with.
void Set_Default_Stadium(int nTeam);
