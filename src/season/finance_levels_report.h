// A table of every club's fan loyalty, cash, ticket price and farm, scouting
// and medical levels at the end of a season. Kept for the season reports;
// nothing calls it at present.
#pragma once

// Appends the table to "output\finances.txt".
// Nothing in the game calls this yet.
void Write_Finance_Levels_Text();
