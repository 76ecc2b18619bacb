// Computer clubs in the free-agent market: the daily moves of one club, the
// bidding rounds among all of them, and the trim of overfull rosters.
#pragma once

// Once a day for a club drawn at random by the day loop: a club the computer
// runs (and only outside Commissioner Mode) looks at one free agent, then
// sets its prices and budgets.
void Computer_Team_Moves(int nTeam);
// The club may sign the free agent of one randomly drawn pool slot of each
// pool when the deal rates well for it.
void Sign_Wanted_Free_Agents(int nTeam);

// nRounds auctions of a free agent among the computer clubs.
void Run_Free_Agent_Bidding(int nRounds);
// One auction: a free agent near the top of a pool asking a million or more
// goes to the computer club that bids the most for him.
void Free_Agent_Bidding_Round();

// A computer club keeps at most 37 batters and 27 pitchers: up to three of
// each from the end of the roster go to free agency.
void Trim_Computer_Roster(int nTeam);
