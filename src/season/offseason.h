// The off-season and the pieces of a new season that it provides.
#pragma once

// Writes every club's contract requests when two or more clubs are human and
// the user asks for them; true when written (the off-season then waits).
bool Offer_Contracts_Output();
void Run_Offseason();
void Develop_Players_Randomly();
void Refill_Free_Agent_Pools();
