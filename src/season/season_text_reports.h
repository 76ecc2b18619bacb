// The season's text reports, appended under the Output folder at the start of
// the off-season while their options are set: the final standings with the
// post-season's series, and every club's finances. Each season adds a block.
#pragma once

#include <string>

// Appends the standings block to "Output\Standings.txt" when the standings
// option is set.
void Write_Standings_Text();
// Appends the finances block to "Output\Finances.txt" when the finances
// option is set.
void Write_Finances_Text();
// The leaders' step of the reports; there is no leaders report, so it writes
// nothing.
void Write_Leaders_Text();
// "First Last (ABR)": the player's full name and his club's abbreviation.
std::string Format_Player_And_Team(int nTeam, int nSlot);
