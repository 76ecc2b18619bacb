// What is still owed on a player's contract.
#pragma once

// Thousands of dollars: the salary of the years left, this season counted by
// the part of it still to be played.
int Get_Remaining_Contract_Money(int nTeam, int nSlot);
