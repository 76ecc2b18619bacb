// The off-season: the league turned over to the next year in one pass, and
// the pieces of it the new season calls.
#pragma once

// The whole off-season; today ends on the first day of the next season.
void Run_Offseason();
// The year-end step of every player of a club or pool whose year has not
// ended yet (PA_MARK clear; the off-season clears the marks before its first
// club, and the step marks each player it takes).
void Process_Team_Year_End(int nTeam);
// The season's books closed into the club's history.
void Close_Team_Finances(int nTeam);
void Archive_Team_Season(int nTeam);
// The season's financial figures and team totals cleared for the next one.
void Clear_Team_Season_Figures(int nTeam);
// Drops the oldest season row of every club's history.
void Shift_Team_History();
void Age_Hall_Of_Fame_Pools();
void Reassign_Primary_Positions();
// Pulls extreme predicted lines back towards the league.
void Regress_Projected_Stats();
// Losing clubs' players improve, winning clubs' decline.
void Apply_Record_Development();
void Develop_Team_Players(int nTeam, int nModifier);
// Called by the new season: random development and the free-agent pools.
void Develop_Players_Randomly();
void Refill_Free_Agent_Pools();
void Sort_Free_Agent_Pools();
// With two or more human clubs, offers to write every club's contract
// requests first; true when they were written (the off-season then waits).
bool Offer_Contracts_Output();
// False when the file could not be written.
bool Write_Contract_Requests();
