// Ticket and concession prices, broadcast policy and budgets of a club run by
// the computer.
#pragma once

// Draws one random number, the price jitter (which is 0 at the highest
// difficulty).
void Set_Computer_Team_Prices(int nTeam);
