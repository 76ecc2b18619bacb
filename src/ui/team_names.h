// Clubs without a nickname are named at start-up, one league at a time, and
// the league database is saved back when anything was entered.
#pragma once

// The valid league clubs whose nickname is empty.
int Count_Blank_Team_Names();
// Called by start-up right after the league database is loaded.
void Check_Team_Names();
